/*
 * Builds the 31-square board for today, claims today's reward and previews the rewards of a tapped
 * square. Build takes the day from SignBoard31 and fills squares_ and btnPos, which the claim and
 * the previews use later. A successful claim marks the square, reports the change to SignInMap and
 * calls Close after a delay. The holder sets Close, and bWindow if wanted, before it calls Build.
 */
#include "game/features/SignRewardBoard.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Image.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/features/SignBoard31.h"
#include "game/features/SignInMap.h"
#include "game/features/sigimg.h"
#include "game/rules/SignDay.h"
#include "game/rules/SignTables.h"
#include "game/ui/PanelBind.h"

namespace hexpop {
namespace {

constexpr const char* kOwner = "SignRewardBoard";

// Gives the square's index in SigImgL: square 14 gives 1, the second picture. A result of -1 marks
// a plain square.
int BoxIndex(int square) {
    switch (square) {
        case 6:
            return 0;
        case 14:
            return 1;
        case 27:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

bool SignRewardBoard::claimed() const {
    return SignBoard31::ClaimedToday();
}

void SignRewardBoard::Build() {
    const PanelBind b(node(), kOwner);
    // The titles' sizes come first: a one-line label shrinks from its own size to fit.
    for (const auto& [path, key, size] : {std::tuple{"title0", "SignRewardUI0", kTitleSize},
                                          std::tuple{"title1", "SignRewardUI1", kSubtitleSize}}) {
        if (eng::Text* t = b.Text(path)) {
            t->SetFontSize(size);
            BaseUIAnimation::SetLanguageFont(key, t, "");
        }
    }
    b.Button("btnSign", [this] { OnSigninButton(); });
    button_ = b.Image("btnSign");
    b.Label("btnSign/Text", "SignRewardUIBtn");
    HidePreviews();
    const SignBoard31::Day day = SignBoard31::Today();
    iNowDay = day.iNowDay;
    iAllDay = day.iAllDay;
    i31 = day.i31;
    sTime = SignDay::Today();
    eng::Node* squares = b.Node("squares");
    // A return here or inside the loop leaves built_ false, though the day fields are already set
    // and the claim button is bound.
    if (!squares) return;
    PlaceDots(squares);
    eng::Node* marker = b.Node("marker");
    // Sized for the whole board first, so a square without a table point keeps a zero position and
    // the others still sit at square - 1.
    btnPos.assign(SignBoard31::kSquares, eng::Vec3{});
    for (int s = 1; s <= SignBoard31::kSquares; ++s) {
        const SignPoint* p = SignTables::Instance().Square(s);
        if (!p) continue;
        eng::Node* n = eng::Instantiate(kSquareTemplate, squares);
        if (!n) {
            eng::Log::Error(std::string("SignRewardBoard: ") + kSquareTemplate + " could not be built");
            return;
        }
        n->SetName("sig" + std::to_string(s));
        // Table positions count down from the top, so y is flipped: a point at y = 300 lands at
        // 1024 - 300 = 724.
        btnPos[s - 1] = {static_cast<float>(p->x), kBoardTop - p->y, 0};
        n->SetLocalPosition(btnPos[s - 1]);
        auto* square = n->GetComponent<sigimg>();
        if (!square) continue;
        const int box = BoxIndex(s);
        square->Init(s, box >= 0 ? SigImgL[box] : nullptr);
        squares_.emplace_back(square);
        if (s == iNowDay && marker) {
            marker->SetParent(n);
            marker->SetLocalPosition({0, kMarkerY, 0});
            marker->SetActive(true);
        } else if (s > iNowDay) {
            // Only plain squares go blank. A box square that lies ahead, or was passed without a
            // claim, keeps the picture Init gave it.
            if (box < 0) square->ShowBlank();
        } else if (SignBoard31::SquareClaimed(s, day)) {
            LRewardOk.push_back(s);
            square->ShowClaimed();
        } else if (box < 0) {
            square->ShowBlank();
        }
    }
    if (SignBoard31::ClaimedToday()) {
        if (button_) button_->SetSprite(SinOkImg);
        b.Label("btnSign/Text", "SignRewardUIBtnDone");
    }
    built_ = true;
}

void SignRewardBoard::PlaceDots(eng::Node* squares) {
    // Ends at square 30, since each step joins s to s + 1.
    for (int s = 1; s < SignBoard31::kSquares; ++s) {
        const SignPoint* a = SignTables::Instance().Square(s);
        const SignPoint* c = SignTables::Instance().Square(s + 1);
        if (!a || !c) continue;
        for (int k = 1; k <= kDotsBetween; ++k) {
            // With two dots t is 1/3 and 2/3, so between squares at x = 100 and x = 400 the dots
            // stand at 200 and 300, clear of both ends.
            const float t = static_cast<float>(k) / (kDotsBetween + 1);
            eng::Node* dot = eng::Instantiate(kDotTemplate, squares);
            // Ends the dots only; Build still goes on to place the squares.
            if (!dot) return;
            dot->SetLocalPosition({a->x + (c->x - a->x) * t, kBoardTop - (a->y + (c->y - a->y) * t), 0});
        }
    }
}

void SignRewardBoard::OnSigninButton() {
    // Set by a successful claim, so further taps during the delay neither claim again nor close
    // the screen early.
    if (closing_) return;
    if (!Util::CheckOnline() || SignBoard31::ClaimedToday()) {
        // Only the window closes on a refused claim; in the panel the tap has no effect.
        if (bWindow && Close) Close();
        return;
    }
    const RewardList credited = SignBoard31::Claim();
    // Nothing was credited: the board stays open and closing_ stays false, so the button can be
    // tapped again.
    if (credited.empty()) return;
    b4 = SignTables::IsBoxDay(iAllDay);
    BaseUIAnimation::ShowProp(credited);
    for (const auto& s : squares_)
        if (s && s->sid == iNowDay) s->ShowClaimed();
    SignInMap::Changed();
    closing_ = true;
    // The wait leaves the credited rewards on view: 2.8 seconds after a box day, otherwise 1.8.
    StartCoroutine(CloseLater(b4 ? kBoxCloseSeconds : kCloseSeconds));
}

eng::Task SignRewardBoard::CloseLater(double seconds) {
    co_await eng::Wait(seconds);
    if (Close) Close();
}

// A code of 0 means an empty slot: its icon and text are hidden and the picture is left as it was.
void SignRewardBoard::FillSlot(eng::Node* preview, int slot, int code, int amount) {
    const std::string k = std::to_string(slot);
    if (eng::Node* icon = preview->FindChild("icon" + k)) {
        icon->SetActive(code > 0);
        if (auto* img = icon->GetComponent<eng::Image>(); img && code > 0)
            img->SetSprite(kIconBase + std::to_string(code));
    }
    if (eng::Node* text = preview->FindChild("text" + k)) {
        text->SetActive(code > 0);
        if (auto* t = text->GetComponent<eng::Text>()) t->SetText("x" + std::to_string(amount));
    }
}

void SignRewardBoard::ClickSignShowBox(int id) {
    bshowWindows = true;
    // A first tap on square 5 stores 5 and shows its preview; a second tap resets iLastId to 0 and
    // hides it. Tapping square 6 instead moves the preview there.
    if (iLastId == 0 || iLastId != id) {
        iLastId = id;
    } else {
        iLastId = 0;
        bshowWindows = false;
    }
    const PanelBind b(node(), kOwner);
    eng::Node* big = b.Node("previews/boxPreview");
    eng::Node* small = b.Node("previews/smallPreview");
    if (!bshowWindows || id < 1 || id > SignBoard31::kSquares || !big || !small) {
        HidePreviews();
        return;
    }
    // Table days run on across laps of 31 squares: with i31 = 1, square 6 reads day 1 * 31 + 6 =
    // 37.
    const RewardList* rewards = SignTables::Instance().CycleDay(i31 * SignBoard31::kSquares + id);
    const auto pair = [&](size_t i) {
        // A missing list or entry becomes {0, 0}, which FillSlot shows as an empty slot.
        return rewards && i < rewards->size() ? (*rewards)[i] : std::pair<int, int>{0, 0};
    };
    const eng::Vec3 at = btnPos.size() >= static_cast<size_t>(id) ? btnPos[id - 1] : eng::Vec3{};
    eng::Node* shown = small;
    bool below = false;
    if (SignTables::IsBoxSquare(id)) {
        for (int k = 1; k <= SignTables::kGiftSlots; ++k)
            FillSlot(big, k, pair(k - 1).first, pair(k - 1).second);
        below = id == kLowBoxSquare;
        shown = big;
    } else {
        FillSlot(small, kSmallSlot, pair(0).first, pair(0).second);
        // Plain squares 27 and up would have their preview below them; as 27 is a box square, this
        // means 28 to 31.
        below = id > kLastUpperSquare;
    }
    const float dy = shown == big ? (below ? kBoxPreviewDown : kBoxPreviewUp)
                                  : (below ? kSmallPreviewDown : kSmallPreviewUp);
    // Kept on the board: a preview wider than the space beside its square slides inwards.
    const float half = shown->size().x / 2;
    // Here x counts from the board's left edge: with half = 150, a square at x = 60 gets its
    // preview at 150. The inner max keeps the clamp's bounds in order when the preview is wider
    // than the board.
    const float x = std::clamp(at.x, half, std::max(half, SignTables::kBoardWidth - half));
    shown->SetLocalPosition({x, at.y + dy, 0});
    if (auto* bubble = shown->GetComponent<eng::Image>())
        bubble->SetSprite(shown == big ? (below ? kBoxTipUp : kBoxTip) : (below ? kSmallTipUp : kSmallTip));
    big->SetActive(shown == big);
    small->SetActive(shown == small);
}

void SignRewardBoard::HidePreviews() {
    for (const char* path : {"previews/boxPreview", "previews/smallPreview"})
        if (eng::Node* n = node()->Find(path)) n->SetActive(false);
}

void SignRewardBoard::Update() {
    if (!bWindow) return;
    if (eng::Input::GetMouseButtonDown(0)) bshowWindows = false;
    if (eng::Input::GetMouseButtonUp(0) && !bshowWindows) {
        // A press clears bshowWindows and a square's tap that shows a preview sets it, so a
        // release that finds it false hides the preview. Forgetting the last square lets its next
        // tap show the preview again.
        iLastId = 0;
        HidePreviews();
    }
}

}  // namespace hexpop
