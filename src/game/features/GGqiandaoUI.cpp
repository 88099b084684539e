/*
 * Shows the week's seven rewards and passes a tap on a day to WeeklySignIn, which decides whether
 * it can be claimed. Show copies the state from WeeklySignIn::Show into the fields, then sets
 * icons, amounts, backgrounds and masks from them. After a claim the window is not filled again:
 * ClickQiandaoGG masks the tapped day and informs the map.
 */
#include "game/features/GGqiandaoUI.h"

#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/core/InitGame.h"
#include "game/data/BaseUIAnimation.h"
#include "game/features/SignInMap.h"
#include "game/features/WeeklySignIn.h"
#include "game/rules/SignDay.h"
#include "game/rules/SignTables.h"
#include "game/ui/PanelBind.h"

namespace hexpop {
namespace {

constexpr const char* kOwner = "GGqiandaoUI";

void SetIcon(eng::Node* n, int code) {
    // A missing node or component is passed over, so a template without that part still shows the
    // rest.
    if (auto* img = n ? n->GetComponent<eng::Image>() : nullptr)
        img->SetSprite(GGqiandaoUI::kIconBase + std::to_string(code));
}

void SetAmount(eng::Node* n, int amount) {
    if (auto* t = n ? n->GetComponent<eng::Text>() : nullptr) t->SetText("x" + std::to_string(amount));
}

}  // namespace

void GGqiandaoUI::Awake() {
    BaseUI::Awake();
    action = this;
}

void GGqiandaoUI::OnDestroy() {
    if (action == this) action = nullptr;
}

eng::Node* GGqiandaoUI::Day(int d) const {
    return PanelBind(node(), kOwner).Node("Panel/DayObj/BtnDay" + std::to_string(d));
}

void GGqiandaoUI::OnStart() {
    const PanelBind b(node(), kOwner);
    b.Label("Panel/titleText", "signintext1");
    b.Button("Panel/CloseBtn", [this] { CloseUI(); });
    for (int d = 1; d <= WeeklySignIn::kDays; ++d) {
        // The day is captured by value, so each button keeps its own number after the loop has
        // moved on.
        b.Button("Panel/DayObj/BtnDay" + std::to_string(d), [this, d] { ClickQiandaoGG(d); });
        b.Label("Panel/DayObj/BtnDay" + std::to_string(d) + "/day", "Qiandao7Day", std::to_string(d));
    }
    Show();
}

void GGqiandaoUI::Show() {
    nowTime = SignDay::Today();
    const WeeklySignIn::View v = WeeklySignIn::Show();
    iType = v.iType;
    iNowQiandao = v.iNowQiandao;
    iNowQiandaoCount = v.iNowQiandaoCount;
    SignTables& tables = SignTables::Instance();
    for (int d = 1; d <= WeeklySignIn::kDays; ++d) {
        eng::Node* day = Day(d);
        if (!day) continue;
        auto* bg = day->GetComponent<eng::Image>();
        eng::Node* mask = day->FindChild("mask");
        // The mask starts hidden, and the branches below turn it on where it is needed.
        if (mask) mask->SetActive(false);
        // The row can be null when the table lacks it; the day then keeps the template's icon and
        // amount.
        const RewardList* row = tables.WeekRow(WeeklySignIn::Row(iType, d));
        if (d == WeeklySignIn::kDays) {
            // The last day shows two rewards side by side, so it needs a row of at least two and
            // uses its own child names.
            if (row && row->size() > 1) {
                SetIcon(day->FindChild("imageday1"), (*row)[0].first);
                SetIcon(day->FindChild("imageday2"), (*row)[1].first);
                SetAmount(day->FindChild("number1"), (*row)[0].second);
                SetAmount(day->FindChild("number2"), (*row)[1].second);
            }
            if (iNowQiandaoCount == WeeklySignIn::kDays - 1) {
                if (iNowQiandao == 0) {
                    if (bg) bg->SetSprite(bgSprite[1]);
                } else if (mask) {
                    mask->SetActive(true);
                }
            }
            continue;
        }
        if (row && !row->empty()) {
            SetIcon(day->FindChild("imageday"), (*row)[0].first);
            SetAmount(day->FindChild("number"), (*row)[0].second);
        }
        // With iNowQiandaoCount 2 and iNowQiandao 0, days 1 and 2 get the "on" background and the
        // mask, day 3 gets the background alone, and days 4 to 6 keep the template's look. With
        // iNowQiandao at 1, day 3 keeps it too.
        if (d <= iNowQiandaoCount) {
            if (bg) bg->SetSprite(bgSprite[0]);
            if (mask) mask->SetActive(true);
        } else if (d == iNowQiandaoCount + 1 && iNowQiandao == 0) {
            if (bg) bg->SetSprite(bgSprite[0]);
        }
    }
}

void GGqiandaoUI::ClickQiandaoGG(int day) {
    // Without a network date the tap ends in a notice and Claim is not called.
    if (InitGame::sNetTime.empty()) return SignInMap::OfflineNotice();
    const RewardList credited = WeeklySignIn::Claim(day);
    // An empty result means nothing was credited, so neither the window nor the map changes.
    if (credited.empty()) return;
    if (eng::Node* d = Day(day))
        if (eng::Node* mask = d->FindChild("mask")) mask->SetActive(true);
    BaseUIAnimation::ShowProp(credited);
    // The flag is lowered before Changed is called, so whatever reacts to that call reads the new
    // value.
    SignInMap::isCanQiandao = false;
    SignInMap::Changed();
}

}  // namespace hexpop
