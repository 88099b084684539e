#pragma once
#include <any>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "game/core/EnumUIType.h"
#include "game/ui/UIInfoData.h"

namespace eng {
class Node;
}

namespace hexpop {

class BaseUI;

// The window manager: the open windows by type, created from their templates under the
// scene's "Canvas" through a pending stack that is loaded in one step. Return slots remember
// a window to reopen when another one closes; `DataManager.bUiIsOpen` keeps a second window
// from opening over the first.
class UIManager : public eng::Singleton<UIManager> {
public:
    static const char* TypeName() { return "UIManager"; }

    // Return slots 0..4 are used; 0 and -1 mean empty.
    static constexpr int kReturnSlots = 5;
    static inline std::array<EnumUIType, 10> oldUI = [] {
        std::array<EnumUIType, 10> a{};
        a.fill(EnumUIType::None);
        return a;
    }();
    static inline EnumUIType MemoryUI = EnumUIType::None;

    EnumUIType OtherOpenUI = EnumUIType::None;

    // Answers Util's window question while it lives.
    UIManager();
    ~UIManager() override;
    void Init();

    // Opens every type of the list that is not open; the second type, when given, goes into
    // the first empty return slot.
    void OpenUI(const std::vector<EnumUIType>& uiTypes);
    // The single-window entry: edition and state rules, its sound, the stacking guard, then
    // the window.
    void OpenUI(EnumUIType uiType, const std::vector<std::any>& uiObjParams = {});
    void OpenUI(bool _isCloseOthers, const std::vector<EnumUIType>& _uiTypes,
                const std::vector<std::any>& _uiParams = {});
    void OpenUICloseOthers(const std::vector<EnumUIType>& _uiTypes,
                           const std::vector<std::any>& _uiParams = {});

    // Closes an open window by type, then reopens the window of the highest filled return
    // slot. Unless the type is GuideMinUI or bDouble, the open-window gate is cleared.
    void CloseUI(EnumUIType _uiType, bool bDouble = false);
    void CloseUI(const std::vector<EnumUIType>& _uiTypes);
    void CloseUI(EnumUIType _uiType, eng::Node* _uiObj);
    // Closes every open window except the loading overlay.
    void CloseUIAll();

    // The open window's object; throws std::runtime_error when the type is not open.
    eng::Node* GetUIObject(EnumUIType _uiType);
    // The open window's component, or null.
    BaseUI* GetUI(EnumUIType _uiType);
    bool IsOpen(EnumUIType _uiType);
    int OpenCount();
    // Reads the templates of these types so that opening them later finds them loaded.
    void PreloadUI(const std::vector<EnumUIType>& _uiTypes);

    // Creates every pending window, in one step.
    void AsyncLoadData();

    const std::vector<UIInfoData>& PendingWindows() const { return stackOpenUIs; }

private:
    void Push(EnumUIType type, const std::vector<std::any>& params);
    void AfterPush();
    void Forget(EnumUIType type);
    void ReturnRule(EnumUIType closed);

    std::map<EnumUIType, eng::Ref<eng::Node>> dicOpenUIs;
    std::vector<UIInfoData> stackOpenUIs;
};

}  // namespace hexpop
