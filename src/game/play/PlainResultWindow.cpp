/*
 * Shows the outcome of a finished level and saves it to the profile. Start fills in the texts and
 * buttons; a loss is recorded there, while a win waits until Update sees the fireworks finished,
 * then is recorded and, if still hidden, revealed. The score and stars are polled each update, so
 * they follow LevelManager while the window exists. Replay and NextLevel also call Record, and
 * recorded_ keeps the result from being saved twice.
 */
#include "game/play/PlainResultWindow.h"

#include <string>

#include "engine/core/Button.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/board/BubbleSpawner.h"
#include "game/data/LevelManager.h"
#include "game/play/GameScene.h"
#include "game/play/PassLevel.h"
#include "game/play/PlaySound.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserLevelManager.h"
#include "game/profile/UserManager.h"

namespace hexpop {

namespace {

constexpr int kSoundOpen = 4, kSoundClose = 5;
constexpr float kRevealFrom = 0.6f, kRevealSeconds = 0.25f;

// Wires a button by its path; a template without that node or without a Button on it is silently
// accepted.
void OnClick(eng::Node* root, const char* path, std::function<void()> fn) {
    eng::Node* n = root->Find(path);
    if (!n) return;
    if (auto* b = n->GetComponent<eng::Button>()) b->onClick.AddListener(std::move(fn));
}

}  // namespace

void PlainResultWindow::Start() {
    eng::Node* root = node();
    // A won level's window waits for the fireworks, so that they are seen.
    if (won && !FireworksOver()) {
        // The children are switched off rather than the window's own node, because Update still
        // has to notice the end of the fireworks and call Reveal.
        for (size_t i = 0; i < root->ChildCount(); ++i) root->Child(i)->SetActive(false);
        hidden_ = true;
    } else {
        Reveal();
    }
    if (eng::Node* t = root->Find("panel/title"))
        if (auto* text = t->GetComponent<eng::Text>()) text->SetText(won ? kWonTitle : kLostTitle);
    if (eng::Node* t = root->Find("panel/level"))
        if (auto* text = t->GetComponent<eng::Text>())
            text->SetText("Level " + std::to_string(LevelManager::Instance().iNowSelectLevelIndex));
    if (eng::Node* t = root->Find("panel/score")) score_ = t->GetComponent<eng::Text>();
    stars_ = root->Find("panel/stars");
    eng::Ref<PlainResultWindow> self(this);
    OnClick(root, "panel/replay", [self] {
        if (PlainResultWindow* w = self.get()) w->Replay();
    });
    if (eng::Node* next = root->Find("panel/next")) next->SetActive(won);
    OnClick(root, "panel/next", [self] {
        if (PlainResultWindow* w = self.get()) w->NextLevel();
    });
    if (!won) {
        if (PassLevel* flow = PassLevel::action) flow->SwitchoverElfAni("cry");
        Record();
    }
    ShowScore();
}

bool PlainResultWindow::FireworksOver() const {
    const BubbleSpawner* board = BubbleSpawner::Instance;
    // With no board there is nothing to wait for, so the window cannot stay hidden for want of
    // one.
    return !board || board->bFireworksDone;
}

void PlainResultWindow::Reveal() {
    hidden_ = false;
    eng::Node* root = node();
    for (size_t i = 0; i < root->ChildCount(); ++i) root->Child(i)->SetActive(true);
    // The loop above activates the direct children only, so the next button inside the panel gets
    // its own state again: shown after a win, hidden after a loss.
    if (eng::Node* next = root->Find("panel/next")) next->SetActive(won);
    PlaySound::Numbered(kSoundOpen);
    PlaySound::Effect(won ? "ui_win" : "ui_lose");
    if (eng::Node* panel = root->FindChild("panel")) {
        panel->SetLocalScale(kRevealFrom);
        // OutBack carries the panel slightly past full size before it settles at 1.
        eng::DOScale(panel, 1.0f, kRevealSeconds)->SetEase(eng::Ease::OutBack)->SetTarget(panel);
    }
}

void PlainResultWindow::Update() {
    ShowScore();
    if (won && FireworksOver()) {
        if (!recorded_) Record();
        if (hidden_) Reveal();
    }
}

void PlainResultWindow::ShowScore() {
    const LevelManager& lm = LevelManager::Instance();
    // The cached values start at -1, so the first call writes the text even for a score of 0;
    // after that, only a change touches the nodes.
    if (eng::Text* t = score_.get(); t && shownScore_ != lm.iNowScore) {
        shownScore_ = lm.iNowScore;
        t->SetText("Score " + std::to_string(lm.iNowScore));
    }
    if (eng::Node* s = stars_.get(); s && shownStars_ != lm.iNowStar) {
        shownStars_ = lm.iNowStar;
        // Child k holds its lit star as its own first child. With 2 stars, children 0 and 1 are
        // lit and child 2 is not.
        for (size_t k = 0; k < s->ChildCount(); ++k)
            if (s->Child(k)->ChildCount() > 0)
                s->Child(k)->Child(0)->SetActive(static_cast<int>(k) < lm.iNowStar);
    }
}

void PlainResultWindow::Record() {
    if (recorded_) return;
    // Set before the profile check, so a result reached while the profile is closed is not saved
    // by a later call either.
    recorded_ = true;
    if (!TestScript::Instance().IsOpen()) return;
    LevelManager& lm = LevelManager::Instance();
    TestScript::Transaction t;
    if (won) {
        lm.iFailureAll = 0;
        UserManager& um = UserManager::Instance();
        um.SetPassTask("PassLevel", 1);
        UserLevelManager::Instance().GameWin();
        // The life is given back only when no unlimited-lives time is running.
        if (um.getLoveInfinite() <= 0) lm.AddLove(1);
        if (PassLevel* flow = PassLevel::action) flow->SaveUserTask();
        um.SetLevelStarAndScore(lm.iNowSelectLevelIndex, lm.iNowStar, lm.iNowScore);
    } else {
        UserLevelManager::Instance().Gamelose();
    }
    t.Commit();
}

void PlainResultWindow::Replay() {
    PlaySound::Numbered(kSoundClose);
    Record();
    eng::World::Current().LoadScene(GameScene::kName);
}

void PlainResultWindow::NextLevel() {
    PlaySound::Numbered(kSoundClose);
    // Must come before the index moves on, because Record stores stars and score under
    // iNowSelectLevelIndex: after level 12 the result goes to 12, then 13 is loaded.
    Record();
    LevelManager::Instance().iNowSelectLevelIndex += 1;
    eng::World::Current().LoadScene(GameScene::kName);
}

}  // namespace hexpop
