// The flower garden's side of UserManager: reachable from every screen, working from the profile.
#include "game/profile/UserManager.h"
#include "game/rules/HuaGarden.h"
#include "game/rules/HuaPeriod.h"

namespace hexpop {

int UserManager::bOpenHua() {
    return HuaPeriod::bOpenHua();
}

bool UserManager::bOpenHuaUI() {
    return HuaPeriod::bOpenHuaUI();
}

std::string UserManager::getHuaBuyID() {
    return HuaPeriod::getHuaBuyID();
}

void UserManager::KillHua() {
    HuaGarden::KillHua();
}

void UserManager::AddFeiliaoDouble(int iCount) {
    HuaGarden::AddFeiliaoDouble(iCount);
}

void UserManager::CutDouble(int iType) {
    HuaGarden::CutDouble(iType);
}

bool UserManager::ResFeiliaoDouble() {
    return HuaGarden::ResFeiliaoDouble();
}

}  // namespace hexpop
