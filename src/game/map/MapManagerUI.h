#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/map/MapCloud.h"
#include "game/rules/MapLayout.h"

namespace eng {
class Node;
}

namespace hexpop {

// The map container: the node that holds a map's background, buttons and cloud, moved by drags
// and scaled by pinches. It knows each map's zoom (default, least and most) and how far the
// view may travel, clears or lays the cloud over a map, scrolls to the marker, resets the view
// on a double tap, and opens the level window a result asked for when the scene starts.
//
// Positions are the container's local position on the map's canvas in layout pixels: the view's
// centre shows the point -position / scale of the picture frame centred on the container. At
// zoom 1 the picture is the layout's width across and drawn unscaled; zoomed out it shows more
// of the strip (its sides on the scene's backdrop).
class MapManagerUI : public eng::Behaviour {
public:
    static inline MapManagerUI* instance = nullptr;

    static constexpr float kZoomMax = 1.0f;        // the usual view: the picture across the screen
    static constexpr float kOverviewZoom = 0.75f;  // the default (double tap) zoom, at most
    static constexpr float kZoomMin = 0.5f;        // the farthest a pinch reaches, at most
    static constexpr float kViewHalfWidth = 360, kViewHalfHeight = 640;  // layout pixels
    // Before the first map is shown.
    static constexpr float kStartZoom = 0.4f, kStartZoomMin = 0.4f, kStartZoomMax = 1.0f;
    // Double tap: two presses within this distance (layout pixels, each axis) and time.
    static constexpr float kDoubleTapPixels = 50;
    static constexpr int64_t kDoubleTapMillis = 249;
    static constexpr const char* kDoubleTapArea = "MapUIDoubleClick";
    static constexpr const char* kCloudContainer = "CloudMain";
    // Seconds: the level window a result asked for; the run's first-display flag; the zoom-in.
    static constexpr double kReopenDelay = 0.3;
    static constexpr double kCloudFlagDelay = 1.0;
    static constexpr double kZoomStartDelay = 0.1, kZoomStepSeconds = 0.01, kZoomWindowDelay = 0.5;
    static constexpr int kZoomSteps = 30;

    int iMapIndex = 0;
    std::array<float, MapLayout::kMapCount> MapSale{}, MapSaleMin{}, MapSaleMax{};
    // Half the picture's size (layout pixels at zoom 1) of each map: how far the view travels.
    std::array<eng::Vec2, MapLayout::kMapCount> MapBorder{};
    float NowMapSale = kStartZoom, NowMapSaleMin = kStartZoomMin, NowMapSaleMax = kStartZoomMax;
    eng::Vec2 NowMapBorder{50, 50};
    eng::Vec3 OldPos{};
    eng::Vec2 DoubleCliclOldPos{-100, -100};
    int64_t DoubleCliclOldTime = 1000;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The zoom arrays of every map.
    void InitMapSale();
    // Zoom, position and cloud for map i; without binit the loading cover shows first.
    void GoMap(int iIndex, bool binit);
    // The cloud step of a map (unlocked: cleared, the run's first display clearing it in
    // view; locked: a cloud over it).
    void LoadCloud(int iMapID);
    // The cloud over map m clears away, then the zoom-in runs.
    void PlayMapCloud(int iMapID);
    // Scrolls to a point of the button container (the marker's button), or remembers it while
    // the view is to follow a map change.
    void SetMapGirlPos(eng::Vec3 vPos);
    void SetMapMax();
    void SetMapStock();
    void DoubleClickMap();

    // The container's position for showing point v of the picture at the view's centre at
    // scale s, kept inside the picture.
    eng::Vec3 CentreOn(eng::Vec3 v, float s) const;
    // A position kept inside the picture at scale s.
    eng::Vec3 Clamp(eng::Vec3 p, float s) const;
    float scale() const;
    void SetScale(float s);
    eng::Node* container() const { return node(); }
    MapCloud* cloud() const { return cloud_.get(); }
    // The zoom-in after a cloud cleared is running; a cloud is clearing or the zoom-in runs.
    bool zooming() const { return zooming_; }
    bool clearing() const { return clearing_; }

private:
    eng::Task IEZoomIn();
    eng::Task SetCloudFlagLater();
    eng::Task ReopenLevel(bool next);
    void CheckDoubleTap();
    MapCloud* NewCloud(int iMapID, bool unlock);

    eng::Ref<eng::Node> cloudMain_;
    eng::Ref<MapCloud> cloud_;
    bool zooming_ = false;
    bool clearing_ = false;
};

}  // namespace hexpop
