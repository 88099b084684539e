/*
 * Fills one day item in a single Init: it binds the parts, resets the marks, restores the claimed
 * state and builds one icon per reward. ShowClaimed and ShowNext change the look later through the
 * nodes bound there, so before Init they do nothing.
 */
#include "game/features/qiandaobj.h"

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "game/rules/Qiandao7.h"
#include "game/rules/SignTables.h"
#include "game/ui/PanelBind.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "qiandaobj";
}

// Call once per item: icons are added under patObj and none are removed.
void qiandaobj::Init(int d) {
    day = d;
    const PanelBind b(node(), kOwner);
    okimg1 = b.Node("okimg1");
    okimg2 = b.Node("okimg2");
    patObj = b.Node("patObj");
    next_ = b.Node("next");
    NbText1 = b.Label("head/NbText1", kDayKey, std::to_string(d));
    NbText2 = b.Text("okimg2/NbText2");
    if (NbText2) NbText2->SetText(std::to_string(d));
    if (okimg1) okimg1->SetActive(false);
    if (okimg2) okimg2->SetActive(false);
    ShowNext(false);
    if (Qiandao7::DayClaimed(d)) ShowClaimed();
    const RewardList* rewards = SignTables::Instance().Qiandao7Day(d);
    // Comes after the number and the claimed marks, so a day without readable rewards still shows
    // both.
    if (!rewards || !patObj) return;
    const float pitch = patObj->size().x / static_cast<float>(rewards->size());
    for (size_t i = 0; i < rewards->size(); ++i) {
        eng::Node* icon = eng::Instantiate(LineIconObj, patObj.get());
        if (!icon) {
            eng::Log::Error(std::string("qiandaobj: ") + LineIconObj + " could not be built");
            return;
        }
        const auto& [code, amount] = (*rewards)[i];
        // Centres the row around x = 0: three rewards on a width of 300 give a pitch of 100 and
        // icons at -100, 0 and 100.
        icon->SetLocalPosition({(static_cast<float>(i) - (rewards->size() - 1) / 2.0f) * pitch, 0, 0});
        if (auto* img = icon->GetComponent<eng::Image>()) img->SetSprite(kIconBase + std::to_string(code));
        if (eng::Node* n = icon->FindChild("Number"))
            if (auto* t = n->GetComponent<eng::Text>()) t->SetText("x" + std::to_string(amount));
    }
}

void qiandaobj::ShowClaimed() {
    if (okimg1) okimg1->SetActive(true);
    if (okimg2) okimg2->SetActive(true);
    // A claimed day can no longer be the next one, so its frame goes off with the marks.
    ShowNext(false);
}

void qiandaobj::ShowNext(bool on) {
    if (next_) next_->SetActive(on);
}

}  // namespace hexpop
