/*
 * Manages pop-up panels as a stack with a waiting queue beside it. The constructor reads a
 * catalogue that maps panel types to template paths; OpenPanel gets a panel through GetPanel,
 * pauses the old top and pushes the new one, and ClosePanel pops it and moves on to the panel
 * below or to the queue. Panels, canvas and mask are held by refs that test false once their
 * object is destroyed, so the stack is pruned before it is read and the canvas and mask are looked
 * up again when needed.
 */
#include "game/ui/UI.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/core/Util.h"
#include "game/ui/BasePanel.h"
#include "game/ui/Leftdown.h"
#include "game/ui/MapHooks.h"
#include "game/ui/ScreenToast.h"
#include "game/ui/UIAnalytics.h"
#include "game/ui/UIStacking.h"

namespace hexpop {

UI::TemplateLoader UI::DefaultLoader() {
    return [](const std::string& path, eng::Node* parent) { return eng::Instantiate(path, parent); };
}

UI::UI() {
    ParseUIPanelTypeJson();
    // The hook captures this object, so the destructor has to clear it; a call after that would
    // reach a dead UI.
    Util::Hooks.IsGuidePanelOpen = [this] {
        return IsPanelOpen(UIPanelType::GuideMaxPanel) || IsPanelOpen(UIPanelType::GuideMinPanel);
    };
}

UI::~UI() {
    Util::Hooks.IsGuidePanelOpen = nullptr;
}

std::vector<UIPanelInfo> UI::ParseCatalogue(const std::string& text, const std::string& source) {
    std::vector<UIPanelInfo> out;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        eng::Log::Error("UI error " + source + ": not JSON: " + e.what());
        return out;
    }
    // The object test comes first, so that the key lookups after it run on an object only.
    if (!doc.is_object() || !doc.contains("infoList") || !doc["infoList"].is_array()) {
        eng::Log::Error("UI error " + source + ": no array \"infoList\"");
        return out;
    }
    const auto& list = doc["infoList"];
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        const std::string where = source + ": infoList[" + std::to_string(i) + "]";
        // A bad entry is logged and skipped while the rest still load. The position counts from 0,
        // so the third entry is reported as infoList[2].
        if (!e.is_object() || !e.contains("panelTypeString") || !e["panelTypeString"].is_string()) {
            eng::Log::Error("UI error " + where + ": no string \"panelTypeString\"");
            continue;
        }
        UIPanelInfo info;
        info.panelTypeString = e["panelTypeString"].get<std::string>();
        const auto type = ParseUIPanelType(info.panelTypeString);
        if (!type) {
            eng::Log::Error("UI error " + where + ": unknown panel type \"" + info.panelTypeString + "\"");
            continue;
        }
        if (!e.contains("path") || !e["path"].is_string() || e["path"].get<std::string>().empty()) {
            eng::Log::Error("UI error " + where + " (" + info.panelTypeString + "): no string \"path\"");
            continue;
        }
        info.panelType = *type;
        info.path = e["path"].get<std::string>();
        out.push_back(std::move(info));
    }
    return out;
}

void UI::ParseUIPanelTypeJson() {
    panelPathDict.clear();
    std::string text;
    try {
        text = eng::Resources::LoadText(kCatalogue);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("UI error ") + e.what());
        return;
    }
    // When a type is listed twice, the later entry's path replaces the earlier one.
    for (UIPanelInfo& info : ParseCatalogue(text, kCatalogue))
        panelPathDict[info.panelType] = std::move(info.path);
}

eng::Node* UI::CanvasTransform() {
    // Found once and cached. After the canvas is destroyed the ref tests false, and the next call
    // searches the current world again; with no world the result is null.
    if (!canvasTransform && eng::World::HasCurrent()) {
        eng::World& world = eng::World::Current();
        canvasTransform = world.Find(kCanvas);
        if (!canvasTransform) canvasTransform = MakeCanvas(world);
    }
    return canvasTransform.get();
}

eng::Node* UI::MakeCanvas(eng::World& world) {
    eng::Node* canvas = eng::Node::Create(kCanvas, world.sceneRoot());
    canvas->AddComponent<eng::Canvas>()->SetSortingOrder(kMadeCanvasOrder);
    // MaskTransform finds this child by its name. It starts inactive, and OpenPanel switches it
    // on.
    eng::Node* mask = eng::Node::Create(kMask, canvas);
    mask->SetSize({eng::Canvas::kReferenceWidth, eng::Canvas::kReferenceHeight * 1.25f});
    mask->AddComponent<eng::Image>()->SetSprite(std::string(kMaskSprite));
    mask->SetActive(false);
    return canvas;
}

eng::Node* UI::MaskTransform() {
    if (!maskTransform) {
        // A scene's own canvas may have no mask child, so callers test the result for null.
        if (eng::Node* canvas = CanvasTransform()) maskTransform = canvas->FindChild(kMask);
    }
    return maskTransform.get();
}

void UI::PruneDeadPanels() {
    panelStack.erase(
        std::remove_if(panelStack.begin(), panelStack.end(), [](const eng::Ref<BasePanel>& p) { return !p; }),
        panelStack.end());
}

void UI::FoldSideMenus() {
    if (Leftdown::action) Leftdown::action->Fold();
    MapHooks::Call(MapHooks::CloseRightMenu);
}

BasePanel* UI::GetPanel(UIPanelType panelType) {
    // A live panel is reused unless it is on its way out; in that case a new one is built and
    // takes its place in panelDict while the old one finishes leaving.
    if (auto it = panelDict.find(panelType); it != panelDict.end() && it->second && !it->second->exiting())
        return it->second.get();
    const std::string name = UIPanelTypeName(panelType);
    const auto path = panelPathDict.find(panelType);
    if (path == panelPathDict.end()) {
        eng::Log::Error("UI error panel " + name + ": not in the catalogue " + kCatalogue);
        return nullptr;
    }
    eng::Node* canvas = CanvasTransform();
    if (!canvas) {
        eng::Log::Error("UI error panel " + name + " (" + path->second + "): the scene has no \"Canvas\"");
        return nullptr;
    }
    if (!LoadTemplate) {
        eng::Log::Error("UI error panel " + name + " (" + path->second + "): no template loader");
        return nullptr;
    }
    eng::Node* obj = nullptr;
    try {
        obj = LoadTemplate(path->second, canvas);
    } catch (const std::exception& e) {
        eng::Log::Error("UI error panel " + name + " (" + path->second + "): " + e.what());
        return nullptr;
    }
    if (!obj) {
        eng::Log::Error("UI error panel " + name + " (" + path->second +
                        "): the template could not be built");
        return nullptr;
    }
    BasePanel* panel = obj->GetComponent<BasePanel>();
    if (!panel) {
        eng::Log::Error("UI error panel " + name + " (" + path->second +
                        "): the template has no panel component");
        // The tree was already built under the canvas, so it is removed here; otherwise each
        // failed attempt would leave one behind.
        eng::World::Current().DestroyImmediate(obj);
        return nullptr;
    }
    obj->SetActive(false);
    panelDict[panelType] = panel;
    return panel;
}

void UI::OpenPanel(UIPanelType panelType, const std::vector<UIPanelType>& list) {
    PruneDeadPanels();
    // This return also skips the queue: a list passed along with the panel already on top is not
    // added.
    if (!panelStack.empty() && panelStack.back()->GetUIPanelType() == panelType) return;
    // Fetched before the stack, mask or queue is touched, so a panel that cannot be built leaves
    // them as they were.
    BasePanel* panel = GetPanel(panelType);
    if (!panel) {
        // The player asked for something: say that it cannot come.
        ScreenToast::Unavailable();
        return;
    }

    FoldSideMenus();
    if (eng::Node* mask = MaskTransform()) {
        const bool guide = panelType == UIPanelType::GuideMinPanel || panelType == UIPanelType::GuideMaxPanel;
        mask->SetActive(!guide);
    }
    // A panel opened again while deeper in the stack moves to the top.
    panelStack.erase(std::remove(panelStack.begin(), panelStack.end(), eng::Ref<BasePanel>(panel)),
                     panelStack.end());
    // With A below B, opening A again first takes A out, then pauses B and enters A, which leaves
    // B below A.
    if (!panelStack.empty()) panelStack.back()->OnPauseBase();

    panel->OnEnterBase(panelType);
    UIStacking::Raise(panel->node());
    // Comes after the raise, so that the mask is placed against the panel's new position. For a
    // guide panel the mask is inactive and is left where it is.
    if (eng::Node* mask = MaskTransform(); mask && mask->activeSelf())
        UIStacking::PlaceUnder(mask, panel->node());
    listType.insert(listType.end(), list.begin(), list.end());
    panelStack.emplace_back(panel);
    UIAnalytics::PanelOpened(panelType);
}

void UI::ClosePanel(bool isShowExit, bool clearAllUI) {
    PruneDeadPanels();
    if (panelStack.empty()) return;
    eng::Ref<BasePanel> top = panelStack.back();
    panelStack.pop_back();
    // Worked out after the pop and before the queue is read, so it is true only when nothing is
    // left to show. With A open and B, C queued, closing A gives false and opens B, closing B
    // gives false and opens C, and closing C gives true.
    const bool closeMsk = panelStack.empty() && listType.empty();
    top->OnExitBase(isShowExit, closeMsk);
    // Leaving here keeps the queue as it is and the panel below still paused; ClearUI is what
    // empties both lists.
    if (clearAllUI) return;
    // Pruned again because OnExitBase has run in between and the code below uses the last entry
    // without a test.
    PruneDeadPanels();
    if (panelStack.empty() && !listType.empty()) {
        const UIPanelType next = listType.front();
        // Taken off the queue before opening, so a type that cannot be built is not tried again at
        // the next close.
        listType.erase(listType.begin());
        OpenPanel(next);
    } else if (!panelStack.empty()) {
        panelStack.back()->OnResumeBase();
        if (eng::Node* mask = MaskTransform()) UIStacking::PlaceUnder(mask, panelStack.back()->node());
    }
}

int UI::GetPanelCount() {
    PruneDeadPanels();
    return static_cast<int>(panelStack.size());
}

bool UI::IsPanelOpen(UIPanelType panelType) {
    PruneDeadPanels();
    // Looks through the whole stack, so a paused panel beneath others counts as open too.
    for (const eng::Ref<BasePanel>& p : panelStack)
        if (p->GetUIPanelType() == panelType) return true;
    return false;
}

UIPanelType UI::GetTopPanelType() {
    BasePanel* top = TopPanel();
    return top ? top->GetUIPanelType() : UIPanelType::NONE;
}

BasePanel* UI::TopPanel() {
    PruneDeadPanels();
    return panelStack.empty() ? nullptr : panelStack.back().get();
}

// panelDict keeps its entries; those whose panel was destroyed test false, and GetPanel builds
// them anew.
void UI::ClearUI() {
    panelStack.clear();
    listType.clear();
}

}  // namespace hexpop
