#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "game/board/BubbleSpawner.h"

namespace hexpop {

class BubbleObj;

// The aim guide: while the pointer is held, a row of dots from the launcher along the aim, folded
// at the walls like the shot, in the colour of the front bubble, crawling slowly toward the
// board, ending where the shot would touch it; a tip marker shows the cell the shot would take.
// By default the line ends 1.5 units of sideways travel after the first rebound; the board's
// long-line flag (useyanchangxian) lets it follow the whole path. It only shows: it never changes
// the board or the shot. Releasing the pointer hides it.
class DrawLine : public eng::Behaviour {
public:
    static constexpr int kDefaultDots = 30;
    static constexpr const char* kDotTemplate = "Prefabs/Shooting/shoot_guide_dot";
    static constexpr const char* kTipTemplate = "Prefabs/Shooting/shoot_guide_tip";
    // Dot pictures: the neutral one for non-colour kinds, then one per colour type 1..5.
    static constexpr const char* kNeutralDot = "Img/pointer/pointer0";
    static constexpr const char* kColourDot = "Img/pointer/pointer";
    static constexpr const char* kNeutralTip = "Img/pointer/tip0";
    static constexpr const char* kColourTip = "Img/pointer/tip";
    // The line is redrawn at most this often (game seconds).
    static constexpr double kRedrawSeconds = 0.01;
    // The dots crawl a hundredth of a direction per drawing and jump back after fifty.
    static constexpr int kCrawlSteps = 50;
    static constexpr float kCrawlDivisor = 100.0f;
    // The obstacle list holds the bubbles from this many rows above the lowest row down.
    static constexpr int kListRows = 13;
    // Without the long line, the line ends once its unreflected x is beyond this (1.5 units of
    // sideways travel after the first rebound).
    static constexpr float kShortEndX = 4.5f - BubbleSpawner::offsetStep + 0.6f;

    // --- scene values -------------------------------------------------------------------------
    eng::Ref<eng::Node> readyBubbleParent;  // the line starts at its position
    std::string pointer = kDotTemplate;     // template of one dot
    eng::Ref<eng::Node> tipPoint;           // landing-cell marker (made from kTipTemplate if unset)
    int dotCount = kDefaultDots;

    // --- state --------------------------------------------------------------------------------
    std::vector<eng::Ref<eng::Node>> pointers;
    eng::Vec3 direction;
    std::vector<eng::Ref<BubbleObj>> gameobj;  // the obstacle list, built once per aim gesture
    eng::Vec3 endpos;
    bool isDownAnim = false;
    bool isReadyAnim = false;
    int colorindex = 0;
    int index = 0;
    eng::Vec3 oldmovepos;
    eng::Vec2 oldmovepos2;
    double time = 0;

    DrawLine();

    // A dot is drawn (its sprite shows).
    bool DotShown(int i) const;
    // The picture the dots show.
    std::string DotSprite() const;

    void Start() override;
    void Update() override;

protected:
    // How a variant of the line differs.
    struct Style {
        bool guideGates = true;        // guide, path search and panel gates; else the UI-open flag
        float aimShiftX = 0;           // the aim point is moved this many layout pixels right
        float stepFraction = 0.1f;     // march step as a fraction of the direction
        int stepsPerDot = 5;           // a dot every this many steps
        int stepsPerSlot = 10;         // the march has at most dots x this many steps
        float touchRadius = 0;         // 0: 0.4, and 0.6 for indented edge bubbles beside a wall
        float shortEndX = kShortEndX;  // where the short line ends (unreflected x)
        bool tip = true;
    };
    explicit DrawLine(const Style& style) : style_(style) {}

private:
    bool GatesOpen() const;
    void HideAll();
    void ShowDot(int i, bool on);
    void SetColour(int type);
    // Fills the obstacle list; false when the frame must end here.
    bool FillObstacles(const BubbleSpawner& board);
    void Draw(const BubbleSpawner& board, eng::Vec2 pointerPos);
    void PlaceTip(const BubbleSpawner& board, const BubbleObj* ref, eng::Vec2 refPos);
    void Cancelled();

    Style style_;
};

}  // namespace hexpop
