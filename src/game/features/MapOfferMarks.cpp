/*
 * Draws the marks of five kinds of menu button with one component, the kind string choosing the
 * branch in Refresh. Start reports an unknown kind, sets the shop badge swinging and draws once;
 * Update then draws again on a timer. The shop and luxury kinds remember what they drew last and
 * skip the work while it is unchanged, whereas the dots are set anew on each tick.
 */
#include "game/features/MapOfferMarks.h"

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/features/MapOffers.h"
#include "game/features/VideoReward.h"
#include "game/map/rightdown.h"

namespace hexpop {

bool MapOfferMarks::SetVideoRewardRedDot() {
    return VideoReward::IsFree();
}

void MapOfferMarks::Start() {
    // An unknown kind is only logged: the component keeps ticking, and Refresh matches no branch.
    if (kind != "shangdian" && kind != "haohualibao" && kind != "shipingjiangli" && kind != "Time24libao" &&
        kind != "rightdown")
        eng::Log::Error("MapOfferMarks: no marks of kind \"" + kind + "\"");
    if (kind == "shangdian")
        if (eng::Node* badge = node()->FindChild("discoun_icon")) {
            // The swing starts at one end, so the yoyo runs evenly between -8 and +8 degrees;
            // there and back takes 1.2 seconds.
            badge->SetLocalRotation(-kBadgeDegrees);
            eng::DOLocalRotate(badge, kBadgeDegrees, kBadgeSeconds)
                ->SetEase(eng::Ease::InOutSine)
                ->SetLoops(-1, eng::LoopType::Yoyo)
                ->SetUnscaled();
        }
    Refresh();
    nextTick_ = node()->world()->time().unscaledTime() + kTickSeconds;
}

bool MapOfferMarks::MenuOpen() {
    return rightdown::action && rightdown::action->IsOpen();
}

// The badge follows the menu on each frame, because waiting for the one-second tick would leave it
// visibly late.
void MapOfferMarks::Update() {
    // The badge stands out of its button: on the folded menu it would sit on the toggle.
    if (kind == "shangdian")
        if (eng::Node* badge = node()->FindChild("discoun_icon"))
            if (badge->activeSelf() != MenuOpen()) badge->SetActive(MenuOpen());
    const double now = node()->world()->time().unscaledTime();
    if (now < nextTick_) return;
    nextTick_ = now + kTickSeconds;
    Refresh();
}

void MapOfferMarks::Dot(bool on) {
    if (eng::Node* dot = node()->FindChild("hongdian")) dot->SetActive(on);
}

void MapOfferMarks::Refresh() {
    if (kind == "shangdian") {
        const std::string skin = MapOffers::ShopBadgeSkin();
        if (skin == badge_) return;
        badge_ = skin;
        if (eng::Node* badge = node()->FindChild("discoun_icon"))
            if (auto* image = badge->GetComponent<eng::Image>()) image->SetSprite(skin);
    } else if (kind == "haohualibao") {
        const int o = MapOffers::LuxuryNumber();
        if (o == luxury_) return;
        // The initial -1 lets a stored number of 0 still draw its picture on the first pass.
        luxury_ = o;
        if (auto* image = node()->GetComponent<eng::Image>()) image->SetSprite(MapOffers::LuxuryPicture(o));
        if (eng::Node* icon = node()->FindChild("icon")) icon->SetActive(false);
    } else if (kind == "shipingjiangli") {
        Dot(SetVideoRewardRedDot());
    } else if (kind == "Time24libao") {
        if (!MapOffers::Reward24Shown()) {
            // Nothing in this class shows the button again.
            node()->SetActive(false);
            return;
        }
        Dot(MapOffers::Reward24Dot());
    } else if (kind == "rightdown") {
        // Reward24Shown comes first, so a gift already taken cannot light the toggle through its
        // own dot.
        Dot(SetVideoRewardRedDot() || (MapOffers::Reward24Shown() && MapOffers::Reward24Dot()) ||
            MapOffers::NoviceDot());
    }
}

}  // namespace hexpop
