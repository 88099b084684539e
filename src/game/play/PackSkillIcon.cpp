/*
 * Draws one bag cell from a BackPackSKILL and keeps its remaining time current. Set is the single
 * drawing path: the panel calls it with new contents, and the CountDown coroutine calls it with
 * the cell's own data after each tick. Bind looks up the parts once, on whichever of Awake and Set
 * comes first. A tap hides the remarks of the whole bag, then shows this cell's after a short
 * delay.
 */
#include "game/play/PackSkillIcon.h"

#include <cstdio>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Task.h"
#include "engine/core/Text.h"
#include "game/core/InitGame.h"
#include "game/play/PackSkillIconUIPanel.h"
#include "game/profile/ChinaPay.h"

namespace hexpop {

namespace {

// Takes a minute off at each tick and stops at zero: 90 seconds become 30, then 0. The Ref is read
// again after every wait, since the cell may have been destroyed meanwhile.
eng::Task CountDown(eng::Ref<PackSkillIcon> self) {
    for (;;) {
        co_await eng::Wait(PackSkillIcon::kTickSeconds);
        PackSkillIcon* p = self.get();
        if (!p) co_return;
        p->data.iTime =
            p->data.iTime > PackSkillIcon::kTickSeconds ? p->data.iTime - PackSkillIcon::kTickSeconds : 0;
        // Passing the cell's own data makes Set see a redraw; with a copy it would stop this
        // coroutine and start a new one.
        p->Set(p->data);
        if (p->data.iTime == 0) co_return;
    }
}

eng::Task ShowRemarkLater(eng::Ref<eng::Node> remark) {
    co_await eng::Wait(PackSkillIcon::kRemarkDelay);
    if (eng::Node* r = remark.get()) r->SetActive(true);
}

}  // namespace

std::string PackSkillIcon::IconPath(int t) {
    return kIconBase + std::to_string(ChinaPay::BoosterCode(t));
}

std::string PackSkillIcon::TimeText(int seconds) {
    if (seconds < 0) seconds = 0;
    char buf[16];
    // Leftover seconds are dropped: 3725 gives "01:02", and anything under a minute shows "00:00".
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 3600, seconds % 3600 / 60);
    return buf;
}

void PackSkillIcon::Awake() {
    Bind();
    if (auto* b = node()->GetComponent<eng::Button>()) {
        eng::Ref<PackSkillIcon> self(this);
        b->onClick.AddListener([self] {
            if (PackSkillIcon* p = self.get()) p->OnClick();
        });
    }
}

void PackSkillIcon::Bind() {
    // Besides saving the lookups, the guard keeps a redraw from reaching the line below that hides
    // the remark, so an open description survives the minute tick.
    if (bound_) return;
    bound_ = true;
    eng::Node* n = node();
    auto text = [n](const char* path) -> eng::Text* {
        eng::Node* c = n->Find(path);
        return c ? c->GetComponent<eng::Text>() : nullptr;
    };
    if (eng::Node* i = n->Find("Icon")) icon_ = i->GetComponent<eng::Image>();
    count_ = text("Count");
    timeBadge_ = n->Find("Time");
    time_ = text("Time/Text");
    remarkObj_ = n->Find("Remark");
    remarkTitle_ = text("Remark/Title");
    remark_ = text("Remark/Text");
    if (eng::Node* r = remarkObj_.get()) r->SetActive(false);
    if (InitGame::bEnios)
        if (eng::Node* t = timeBadge_.get())
            if (auto* img = t->GetComponent<eng::Image>()) img->SetSprite(std::string(SpEn));
}

void PackSkillIcon::Set(const BackPackSKILL& d) {
    Bind();
    // A new cell starts its own count-down; the count-down itself only redraws.
    const bool restart = &d != &data;
    data = d;
    if (eng::Image* i = icon_.get()) {
        i->node()->SetActive(!d.bisNull);
        if (!d.bisNull) {
            i->SetSprite(IconPath(d.skillID));
            i->node()->SetSize({kIconWidth, kIconHeight});
        }
    }
    if (eng::Text* c = count_.get()) {
        // A filled cell shows either its count or its time badge, as btime decides; an empty cell
        // shows neither.
        c->node()->SetActive(!d.bisNull && !d.btime);
        c->SetText("x" + std::to_string(d.iCount));
    }
    if (eng::Node* t = timeBadge_.get()) t->SetActive(!d.bisNull && d.btime);
    ShowTime();
    if (eng::Text* t = remarkTitle_.get()) t->SetText(d.remarkTitle);
    if (eng::Text* t = remark_.get()) t->SetText(d.remark);
    if (d.bisNull) HideRemark();
    if (restart) {
        // Ends the count-down of the previous contents, and with it a remark still waiting for its
        // delay.
        StopAllCoroutines();
        if (data.btime && data.iTime > 0) StartCoroutine(CountDown(this));
    }
}

void PackSkillIcon::ShowTime() {
    if (eng::Text* t = time_.get()) t->SetText(TimeText(data.iTime));
}

void PackSkillIcon::OnClick() {
    if (data.bisNull) return;
    // This also hides the tapped cell's own remark, so tapping it again makes it vanish and return
    // after kRemarkDelay.
    if (PackSkillIconUIPanel* p = PackSkillIconUIPanel::panel) p->HideRemarks();
    StartCoroutine(ShowRemarkLater(remarkObj_));
}

void PackSkillIcon::HideRemark() {
    if (eng::Node* r = remarkObj_.get()) r->SetActive(false);
}

}  // namespace hexpop
