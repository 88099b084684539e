#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "game/ui/UIPanelInfo.h"
#include "game/ui/UIPanelType.h"

namespace eng {
class Node;
class World;
}  // namespace eng

namespace hexpop {

class BasePanel;

// The panel stack: a strict stack of pop-up panels. Opening a panel pauses the one below it;
// closing the top resumes the one below, or opens the next queued panel once the stack is
// empty. Panels are built from the templates named by the catalogue "UIPanelType" under the
// scene's "Canvas"; a scene change destroys them, and the loading scene clears the stack.
class UI : public eng::Singleton<UI> {
public:
    static const char* TypeName() { return "UI"; }
    static constexpr const char* kCatalogue = "UIPanelType";
    static constexpr const char* kCanvas = "Canvas";
    static constexpr const char* kMask = "Mask";
    static constexpr const char* kMaskSprite = "Img/ui/mask";
    // A scene without a "Canvas" of its own gets one, above the scene's other canvases.
    static constexpr int kMadeCanvasOrder = 50;

    // Builds a template's node tree under a parent: null (or an exception) when the template is
    // missing or malformed. The engine's template loader unless a test installs another.
    using TemplateLoader = std::function<eng::Node*(const std::string& path, eng::Node* parent)>;
    static TemplateLoader DefaultLoader();
    static inline TemplateLoader LoadTemplate = DefaultLoader();

    // Answers Util's guide-panel question while it lives.
    UI();
    ~UI() override;

    // Opens `panelType` on top, pausing the current top; queues `list` to open once the stack
    // is empty. Opening the panel that is already on top does nothing. A panel that cannot be
    // built is logged with its type and path and changes nothing.
    void OpenPanel(UIPanelType panelType, const std::vector<UIPanelType>& list = {});
    // Closes the top panel (sliding it out when isShowExit); then opens the next queued panel
    // when the stack became empty, or resumes the new top. clearAllUI skips both.
    void ClosePanel(bool isShowExit = true, bool clearAllUI = false);
    // The live panel of a type, built (inactive, not entered) when there is none; null (and an
    // error in the log) when it cannot be built.
    BasePanel* GetPanel(UIPanelType panelType);
    int GetPanelCount();
    // True while a panel of this type is in the stack.
    bool IsPanelOpen(UIPanelType panelType);
    UIPanelType GetTopPanelType();
    // The live panel on top, or null.
    BasePanel* TopPanel();
    // Forgets the stack and the queue without closing anything (their panels went with the
    // scene).
    void ClearUI();
    const std::vector<UIPanelType>& GetListUIType() const { return listType; }

    // The scene's "Canvas" (made when the scene has none) and its "Mask".
    eng::Node* CanvasTransform();
    eng::Node* MaskTransform();

    // Rebuilds the catalogue from the resource. Entries with an unknown type or no path are
    // logged with their position and left out; a resource that is missing or not the expected
    // JSON leaves the catalogue empty and says why in the log.
    void ParseUIPanelTypeJson();
    // Parses catalogue text; `source` names it in messages.
    static std::vector<UIPanelInfo> ParseCatalogue(const std::string& text, const std::string& source);
    const std::map<UIPanelType, std::string>& PanelPaths() const { return panelPathDict; }

private:
    static eng::Node* MakeCanvas(eng::World& world);
    void PruneDeadPanels();
    void FoldSideMenus();

    std::vector<UIPanelType> listType;
    eng::Ref<eng::Node> canvasTransform;
    eng::Ref<eng::Node> maskTransform;
    std::map<UIPanelType, std::string> panelPathDict;
    std::map<UIPanelType, eng::Ref<BasePanel>> panelDict;
    std::vector<eng::Ref<BasePanel>> panelStack;
};

}  // namespace hexpop
