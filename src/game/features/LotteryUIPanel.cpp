/*
 * Shows the lottery wheel and plays a spin whose result is already stored. Start builds the
 * segments and InitUI fills them from LotteryWheel. OnS_Button gets the finished spin from
 * LotteryWheel::Start, keeps the prize in the panel's fields and hands the segment to Turn, whose
 * last tween calls Over to show the prize and renew price and marks. bStart and bruning guard this
 * path: the spin button needs the first set and the second clear, and while bruning is set the
 * panel can be neither refreshed nor closed by its buttons.
 */
#include "game/features/LotteryUIPanel.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/features/LotteryWheel.h"
#include "game/features/ZhuanpanPrice.h"
#include "game/features/ZhuanpanPrize.h"
#include "game/features/zhuanpan.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"
#include "game/ui/UISound.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "LotteryUIPanel";
constexpr const char* kTokenIcon = "Img/SigninUI/signin_icon_13";
constexpr const char* kGoldIcon = "Img/ui/icon_coin";
constexpr const char* kDiamondIcon = "Img/ui/icon_diamond";

// The path of segment j, counted from 1. Start gives the nodes these names, so the two must change
// together.
std::string Segment(int j) {
    return "bg/wheel/disc/seg" + std::to_string(j);
}

}  // namespace

void LotteryUIPanel::Awake() {
    panel = this;
}

// A newer panel may have taken the pointer over already, so only the registered one clears it.
void LotteryUIPanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

// The segments have to be built and named before InitUI runs, because ShowSegments and LoadOld
// find them by path.
void LotteryUIPanel::Start() {
    const PanelBind b(node(), kOwner);
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    b.Button("bg/wheel/S_Button", [this] { OnS_Button(); });
    b.Button("bg/btnRes", [this] { OnResBtn(); });
    disc_ = b.Node("bg/wheel/disc");
    // At rest the wheel stands as a spin leaves it, kLastTurnOffset past segment 1 at the top.
    if (eng::Node* disc = disc_.get()) disc->SetLocalRotation(kLastTurnOffset);
    pointer_ = b.Node("bg/wheel/pointer");
    finger_ = b.Node("bg/wheel/finger");
    if (eng::Node* disc = disc_.get()) {
        for (int j = 1; j <= LotteryWheel::kSegments; ++j) {
            eng::Node* seg = eng::Instantiate(kSegmentTemplate, disc);
            if (!seg) {
                eng::Log::Error(std::string("UI error LotteryUIPanel: ") + kSegmentTemplate +
                                " could not be built");
                break;
            }
            // Segment j sits clockwise from the top, 45 degrees apart, facing outwards.
            const float deg = -kSegmentDegrees * static_cast<float>(j - 1);
            // Adding 90 turns "clockwise from the top" into the angle cos and sin expect: segment
            // 1 gets 90 degrees and stands at (0, 160), segment 3 gets 0 and stands at (160, 0).
            const float rad = (90.0f + deg) * 3.14159265f / 180.0f;
            seg->SetName("seg" + std::to_string(j));
            seg->SetLocalPosition({kSegmentRadius * std::cos(rad), kSegmentRadius * std::sin(rad), 0});
            seg->SetLocalRotation(deg);
            // The children carry the segment's number as well, since they are looked up later as
            // RIcon1, b1 and so on.
            if (eng::Node* n = seg->Find("RIcon")) n->SetName("RIcon" + std::to_string(j));
            if (eng::Node* n = seg->Find("b")) n->SetName("b" + std::to_string(j));
        }
    }
    InitUI();
}

void LotteryUIPanel::InitUI() {
    DataManager& dm = DataManager::Instance();
    const PanelBind b(node(), kOwner);
    b.Label("bg/title", "Zhuanpanwenben");
    b.Label("bg/text1", "zhuanpantext1");
    b.Label("bg/btnRes/Text", "zhuanpantext3");
    b.Label("bg/price/Sub", "zhuanpantext4");
    b.Label("bg/tokens/Label", "zhuanpantext6");
    if (eng::Text* t = b.Text("bg/btnRes/Price")) t->SetText(std::to_string(LotteryWheel::kRefreshPrice));
    sTime = LotteryWheel::sTime();
    if (eng::Node* row = b.Node("bg/tokens")) row->SetActive(dm.bGooglePay);
    if (!Util::CheckOnline()) {
        // No network date: the wheel is not offered.
        if (UI::Instance().GetTopPanelType() == UIPanelType::LotteryUI)
            UI::Instance().ClosePanel(false, false);
        // Leaving here also keeps RandomList from storing a layout under a key built without a
        // network date.
        return;
    }
    try {
        // Makes sure a layout is stored before ShowSegments reads it segment by segment.
        LotteryWheel::RandomList(false);
        ShowSegments();
        RefreshTokens();
        LoadOld();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("UI error LotteryUIPanel: ") + e.what());
    }
    zhuanpan::RefreshAll();
    ifinger = true;
    ifingercount = 0;
    if (eng::Node* f = finger_.get()) f->SetActive(true);
}

void LotteryUIPanel::ShowSegments() {
    const PanelBind b(node(), kOwner);
    for (int j = 1; j <= LotteryWheel::kSegments; ++j) {
        const ZhuanpanPrize p = ZhuanpanPrize::Read(LotteryWheel::GetZPIndex(j));
        const std::string seg = Segment(j);
        if (eng::Image* icon = b.Image(seg + "/Icon")) icon->SetSprite(kIconBase + std::to_string(p.icon));
        b.Label(seg + "/Name", p.LabelKey());
        if (eng::Text* t = b.Text(seg + "/Num")) t->SetText("x" + std::to_string(p.inumber));
        if (eng::Node* n = b.Node(seg + "/RIcon" + std::to_string(j))) n->SetActive(p.TimeLimited());
    }
}

void LotteryUIPanel::RefreshTokens() {
    iZhuanpanFreeCount = LotteryWheel::Tokens();
    iZhuanpanClickCount = LotteryWheel::Tier();
    const PanelBind b(node(), kOwner);
    if (eng::Text* t = b.Text("bg/tokens/Count")) t->SetText("x" + std::to_string(iZhuanpanFreeCount));
    // During a turn the stored count already names the next spin's tier, so the price area waits
    // for Over.
    if (!bruning) ResFreeCount();
}

void LotteryUIPanel::ResFreeCount() {
    const PanelBind b(node(), kOwner);
    eng::Image* icon = b.Image("bg/price/Icon");
    eng::Node* sub = b.Node("bg/price/Sub");
    iZhuanpanClickCount = LotteryWheel::Tier();
    const ZhuanpanPrice price = ZhuanpanPrice::Read(iZhuanpanClickCount);
    b.Label("bg/wheel/S_Button/Text", price.UpText);
    // A token goes before the tier's price, in the same order in which CheckZhuan takes the
    // payment.
    if (LotteryWheel::PaysWithToken()) {
        if (icon) icon->SetSprite(kTokenIcon);
        if (sub) sub->SetActive(true);
        b.Label("bg/price/Text", "ZhuanpanTokenPrice");
        return;
    }
    if (sub) sub->SetActive(false);
    if (icon) icon->SetSprite(price.Gold() ? kGoldIcon : kDiamondIcon);
    const std::string money = std::to_string(price.money);
    if (DataManager::Instance().bGooglePay)
        b.Label("bg/price/Text", "zhuanpantext5", money);
    else
        b.Label("bg/price/Text", price.Gold() ? "ZhuanpanPriceGold" : "ZhuanpanPriceDiamond", money);
}

void LotteryUIPanel::LoadOld() {
    // After the eighth win this stores a new layout and an empty won list, so the segments are
    // filled anew before the marks are read.
    if (LotteryWheel::ClearIfDone()) ShowSegments();
    const std::vector<int> won = LotteryWheel::Won();
    const PanelBind b(node(), kOwner);
    for (int j = 1; j <= LotteryWheel::kSegments; ++j) {
        // Won segments count from 0 and the nodes from 1: a stored 2 marks segment 3.
        const bool mark = std::find(won.begin(), won.end(), j - 1) != won.end();
        if (eng::Node* n = b.Node(Segment(j) + "/b" + std::to_string(j))) n->SetActive(mark);
    }
}

void LotteryUIPanel::OnS_Button() {
    // Both flags are tested because Over sets bStart at its beginning but clears bruning only near
    // its end.
    if (!bStart || bruning || exiting()) return;
    LotteryWheel::Spin spin;
    try {
        // When this returns with a paid spin, payment, draw and reward are done, and the code
        // below may only show them. A throw leaves both flags unchanged, so the button still
        // answers.
        spin = LotteryWheel::Start();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("UI error LotteryUIPanel spin: ") + e.what());
        return;
    }
    DataManager& dm = DataManager::Instance();
    // A refused payment returns before the flags change, so the player can spin at once after a
    // visit to the shop.
    switch (spin.payment) {
        case LotteryWheel::Payment::TooFewGold:
            dm.ChinaShopOpendaoju = true;
            UI::Instance().OpenPanel(UIPanelType::ChinaShop);
            return;
        case LotteryWheel::Payment::TooFewDiamonds:
            dm.ChinaShopOpenZuanshi = true;
            UI::Instance().OpenPanel(UIPanelType::ChinaShop);
            return;
        default:
            break;
    }
    // Has to be set before RefreshTokens below, which tests it to leave the price area alone.
    bruning = true;
    bStart = false;
    UISound::Play("ui_wheel_button_down");
    UISound::Play("ui_wheel_rot_start");
    StartCoroutine(EndSound());
    Resutl = spin.segment;
    iRewardID = spin.prize.icon;
    iRewardInumber = spin.prize.inumber;
    ifinger = false;
    ifingercount = 0;
    if (eng::Node* f = finger_.get()) f->SetActive(false);
    RefreshTokens();
    Turn(Resutl);
}

eng::Task LotteryUIPanel::EndSound() {
    co_await eng::Wait(kEndSoundSeconds);
    UISound::Play("ui_wheel_rot_end_1");
}

void LotteryUIPanel::Turn(int segment) {
    eng::Node* disc = disc_.get();
    // Without a disc there is nothing to turn, but Over must still run to show the prize and
    // release the flags.
    if (!disc) {
        Over();
        return;
    }
    // Turns are measured from where the last spin stopped, brought into (-360, 0].
    float start = std::fmod(disc->localRotation(), 360.0f);
    // A spin that ended at -3871 gives -271 here, the same position on screen.
    if (start > 0) start -= 360.0f;
    disc->SetLocalRotation(start);
    // Takes over the present sector, so that the pointer does not tick before a segment edge has
    // really passed.
    lastSector_ = static_cast<int>(std::floor(start / kSegmentDegrees));
    // Segment k, counted from 0, sits at -45 x k on the disc, so turning the disc by -45 x (8 - k)
    // brings it to the top: k = 2 gives -270.
    const float stop = -kSegmentDegrees * static_cast<float>(LotteryWheel::kSegments - segment);
    const float first = start + kFirstTurnDegrees;
    // The second turn goes on clockwise from the first and overshoots the stop by
    // (kLastTurnOffset - kSecondTurnOffset) mod 360; the last one settles back onto it.
    const float coast = 0.5f * (2.0f * -kFirstTurnDegrees / kFirstTurnSeconds) * kSecondTurnSeconds;
    const float target2 = stop + kSecondTurnOffset;
    // Whole turns are added to target2 until it lies nearest to first - coast, where the second
    // stage sets off about as fast as the first one ends. From rest at -1 with segment 2, first is
    // -2521, coast 1209.6 and target2 -1015; the quotient -7.54 rounds to -8, and second becomes
    // -3895.
    const float second = target2 + 360.0f * std::round((first - coast - target2) / 360.0f);
    // fmod(744, 360) is 24, so the wheel swings back by 24 degrees. In the example it ends at
    // -3871, which equals -271, one degree past the stop of -270.
    const float back = std::fmod(kLastTurnOffset - kSecondTurnOffset, 360.0f);
    const float last = second + back;
    // The sequence may finish after the panel is gone; the Ref lets the callback notice that.
    eng::Ref<LotteryUIPanel> self(this);
    eng::NewSequence()
        ->Append(eng::DOLocalRotate(disc, first, kFirstTurnSeconds)->SetEase(eng::Ease::InQuad))
        ->Append(eng::DOLocalRotate(disc, second, kSecondTurnSeconds)->SetEase(eng::Ease::OutQuad))
        ->Append(eng::DOLocalRotate(disc, last, kLastTurnSeconds)->SetEase(eng::Ease::InOutSine))
        ->SetTarget(disc)
        ->OnComplete([self] {
            if (self) self->Over();
        });
}

void LotteryUIPanel::Over() {
    bStart = true;
    // A failure is logged and goes no further, because bruning has to be cleared below: while it
    // is set, the close and refresh buttons and the back key are refused.
    try {
        ResFreeCount();
        BaseUIAnimation::ShowProp({{iRewardID, iRewardInumber}});
        // Replaces the layout if this spin won the last open segment, so it comes after everything
        // else that belongs to the finished spin.
        LoadOld();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("UI error LotteryUIPanel: ") + e.what());
    }
    bruning = false;
    zhuanpan::RefreshAll();
}

void LotteryUIPanel::TickPointer() {
    eng::Node* disc = disc_.get();
    eng::Node* pointer = pointer_.get();
    if (!disc || !pointer) return;
    // floor keeps the sectors equally wide across zero: -1 lies in sector -1 and 44 in sector 0,
    // while a plain cast would put both in 0.
    const int sector = static_cast<int>(std::floor(disc->localRotation() / kSegmentDegrees));
    if (sector == lastSector_) return;
    lastSector_ = sector;
    // At the top speed of 2016 degrees a second an edge passes about every 0.022 s, well within
    // the 0.09 s a tick takes, so the running tween is dropped and the pointer is knocked aside
    // afresh.
    eng::KillTweens(pointer);
    pointer->SetLocalRotation(kPointerTickDegrees);
    eng::DOLocalRotate(pointer, 0, kPointerTickSeconds)->SetEase(eng::Ease::OutQuad);
}

void LotteryUIPanel::OnUpdate() {
    // Turning time does not count as idle: the finger's clock, set to 0 by the spin, starts only
    // after Over.
    if (bruning) {
        TickPointer();
        return;
    }
    if (ifinger) return;
    ifingercount += node()->world()->time().deltaTime();
    if (ifingercount < kFingerIdleSeconds) return;
    ifinger = true;
    if (eng::Node* f = finger_.get()) f->SetActive(true);
}

void LotteryUIPanel::OnResBtn() {
    if (bruning || exiting()) return;
    try {
        // A refused refresh has changed neither the layout nor the marks, so there is nothing to
        // redraw.
        if (LotteryWheel::Res() == LotteryWheel::Refresh::TooFewDiamonds) {
            DataManager::Instance().ChinaShopOpenZuanshi = true;
            UI::Instance().OpenPanel(UIPanelType::ChinaShop);
            return;
        }
        ShowSegments();
        // Res has emptied the won list, so this takes the old marks off the new prizes.
        LoadOld();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("UI error LotteryUIPanel refresh: ") + e.what());
    }
}

void LotteryUIPanel::OnCloseButton() {
    if (bruning || exiting()) return;
    // ClosePanel is not told which panel to close, so the test keeps a press from closing another
    // one that lies on top.
    if (UI::Instance().GetTopPanelType() == UIPanelType::LotteryUI) UI::Instance().ClosePanel(true, false);
}

}  // namespace hexpop
