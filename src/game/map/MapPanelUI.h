#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/BasePanel.h"

namespace eng {
class Node;
}

namespace hexpop {

class MapObjChina;

// The map list (panel maplistPanel): an entry for each of the 26 maps, scrolled with the
// finger; an entry shows its map, its reward opens the map's reward panel. The entries' red
// dots are refreshed whenever the list is on top again.
class MapPanelUI : public BasePanel {
public:
    static inline MapPanelUI* panel = nullptr;
    static constexpr const char* kEntryTemplate = "Prefabs/UI/Parts/MapObjChina";
    static constexpr float kEntryPitch = 190;   // layout pixels between entries
    static constexpr float kFirstEntryY = 300;  // the first entry's place with the list at its top
    static constexpr float kViewHeight = 900;   // the list's visible height below the header
    static constexpr float kDragPixels = 12;    // a press that moves this far is a scroll

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnUpdate() override;
    void OnResume() override;

    // An entry was tapped: its map is shown (the list closes first).
    void Pick(int map, eng::Node* entry);
    // The list's scroll (layout pixels from its top) and its farthest.
    float Scroll() const;
    void SetScroll(float y);
    float MaxScroll() const;
    // The finger moved the list since the press: taps on entries are scrolls.
    bool dragged() const { return dragged_; }
    const std::vector<eng::Ref<MapObjChina>>& entries() const { return entries_; }

private:
    eng::Ref<eng::Node> content_;
    std::vector<eng::Ref<MapObjChina>> entries_;
    bool pressed_ = false, dragged_ = false;
    eng::Vec2 pressAt_{}, last_{};
    bool picked_ = false;
};

}  // namespace hexpop
