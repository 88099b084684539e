/*
 * Registers the sign-in screens' component classes under the names that templates use to ask for
 * them. Registration has to come before a template naming one of them is built.
 */
#include "game/features/SignComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/features/GGqiandaoUI.h"
#include "game/features/Qiandao7Panel.h"
#include "game/features/RewardBtnUI.h"
#include "game/features/SignInMapButtons.h"
#include "game/features/SignReward7UIPanel.h"
#include "game/features/SignRewardBoard.h"
#include "game/features/SignRewardUI.h"
#include "game/features/SignRewardUIPanel.h"
#include "game/features/qiandao.h"
#include "game/features/qiandaoBtn.h"
#include "game/features/qiandaobj.h"
#include "game/features/sigimg.h"

namespace hexpop {

void SignComponents::Register() {
    // The flag is kept for the whole process, so a second call changes nothing.
    static bool done = false;
    if (done) return;
    done = true;
    using eng::ComponentRegistry;
    // The string is what templates refer to, so renaming a class does not require a new string,
    // while changing the string means changing the templates that use it.
    ComponentRegistry::Register<Qiandao7Panel>("Qiandao7Panel");
    ComponentRegistry::Register<qiandaobj>("qiandaobj");
    ComponentRegistry::Register<SignReward7UIPanel>("SignReward7UIPanel");
    ComponentRegistry::Register<SignRewardBoard>("SignRewardBoard");
    ComponentRegistry::Register<SignRewardUIPanel>("SignRewardUIPanel");
    ComponentRegistry::Register<SignRewardUI>("SignRewardUI");
    ComponentRegistry::Register<sigimg>("sigimg");
    ComponentRegistry::Register<GGqiandaoUI>("GGqiandaoUI");
    ComponentRegistry::Register<RewardBtnUI>("RewardBtnUI");
    ComponentRegistry::Register<qiandao>("qiandao");
    ComponentRegistry::Register<qiandaoBtn>("qiandaoBtn");
    ComponentRegistry::Register<SignInMapButtons>("SignInMapButtons");
}

}  // namespace hexpop
