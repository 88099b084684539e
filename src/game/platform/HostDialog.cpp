/*
 * Builds the desktop host's purchase question and video countdown out of engine nodes at run time.
 * Build makes the frame they share, then Confirm or Video fills the panel and stores the caller's
 * callback in `answer_`. The buttons and the end of the countdown all finish in Answer, which lets
 * the first outcome win. InstallScreens connects both screens to DesktopHost, which reaches them
 * only through its `screens` functions.
 */
#include "game/platform/HostDialog.h"

#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "game/platform/DesktopHost.h"
#include "game/platform/HostLanguage.h"

namespace hexpop {
namespace {

constexpr eng::Vec2 kPanelSize{620, 460};
constexpr eng::Vec2 kButtonSize{240, 110};
constexpr eng::Color kDim{1, 1, 1, 1};  // the mask picture is already dark and see-through
constexpr eng::Color kInk{0.22f, 0.16f, 0.10f, 1};
constexpr eng::Color kButtonInk{1, 1, 1, 1};
constexpr eng::Color kButtonOutline{0.05f, 0.25f, 0.1f, 1};

eng::Node* Child(eng::Node* parent, const char* name, eng::Vec2 at, eng::Vec2 size) {
    eng::Node* n = eng::Node::Create(name, parent);
    n->SetLocalPosition({at.x, at.y, 0});
    n->SetSize(size);
    return n;
}

eng::Text* Label(eng::Node* parent, const char* name, const std::string& text, eng::Vec2 at, eng::Vec2 size,
                 int fontSize, eng::Color color) {
    auto* t = Child(parent, name, at, size)->AddComponent<eng::Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->SetAlignment(eng::TextAnchor::MiddleCenter);
    // A button's label covers the button, so it must not be a tap target itself or it could catch
    // the tap meant for the button.
    t->SetRaycastTarget(false);
    return t;
}

eng::Button* AddButton(eng::Node* parent, const char* name, const char* sprite, const std::string& text,
                       eng::Vec2 at, eng::Vec2 size) {
    eng::Node* n = Child(parent, name, at, size);
    auto* img = n->AddComponent<eng::Image>();
    img->SetSprite(sprite);
    img->SetType(eng::Image::Type::Sliced);
    auto* b = n->AddComponent<eng::Button>();
    b->SetTransition(eng::Button::Transition::Scale);
    // An empty text makes a button that is only its picture, as the video's close button is.
    if (!text.empty()) {
        eng::Text* t = Label(n, "Label", text, {0, 4}, size, 40, kButtonInk);
        t->SetOutline(kButtonOutline, 3);
    }
    return b;
}

// The canvas, the dimmed screen that takes every tap, and the panel.
HostDialog* Build(const char* name, eng::Node*& panel) {
    eng::World& world = eng::World::Current();
    eng::Node* root = eng::Node::Create(name, world.sceneRoot());
    // Keeps the screen through a scene change, so a question that is still open can be answered
    // afterwards.
    world.DontDestroyOnLoad(root);
    root->AddComponent<eng::Canvas>()->SetSortingOrder(HostDialog::kSortingOrder);
    eng::Node* dim =
        Child(root, "Dim", {0, 0}, {eng::Canvas::kReferenceWidth, eng::Canvas::kReferenceHeight});
    auto* dimImage = dim->AddComponent<eng::Image>();
    dimImage->SetSprite("Img/ui/mask");
    dimImage->SetColor(kDim);
    dimImage->SetRaycastTarget(true);
    panel = Child(root, "Panel", {0, 0}, kPanelSize);
    auto* bg = panel->AddComponent<eng::Image>();
    bg->SetSprite("Img/ui/panel");
    bg->SetType(eng::Image::Type::Sliced);
    return root->AddComponent<HostDialog>();
}

}  // namespace

HostDialog* HostDialog::Confirm(const std::string& question, std::function<void(bool)> answer) {
    eng::Node* panel = nullptr;
    HostDialog* d = Build("HostPayDialog", panel);
    d->answer_ = std::move(answer);
    Label(panel, "Question", question, {0, 70}, {540, 220}, 40, kInk);
    // The listeners test this reference before using it, so a click that comes after the dialog is
    // gone does nothing.
    eng::Ref<HostDialog> self(d);
    AddButton(panel, "Buy", "Img/ui/btn_green", HostLanguage::LanguageText("HostPayBuy", "Buy"), {-140, -140},
              kButtonSize)
        ->onClick.AddListener([self] {
            if (self) self->Answer(true);
        });
    AddButton(panel, "Cancel", "Img/ui/btn_red", HostLanguage::LanguageText("HostPayCancel", "Cancel"),
              {140, -140}, kButtonSize)
        ->onClick.AddListener([self] {
            if (self) self->Answer(false);
        });
    return d;
}

HostDialog* HostDialog::Video(std::function<void(bool)> done) {
    eng::Node* panel = nullptr;
    HostDialog* d = Build("HostVideo", panel);
    d->answer_ = std::move(done);
    d->video_ = true;
    d->secondsLeft_ = kVideoSeconds;
    Label(panel, "Title", HostLanguage::LanguageText("HostVideoTitle", "Rewarded video"), {0, 120}, {540, 80},
          42, kInk);
    d->seconds_ = Label(panel, "Seconds", "", {0, -40}, {540, 160}, 96, kInk);
    // Fills the empty label with the starting 5; Countdown first writes to it a second later.
    d->ShowSeconds();
    eng::Ref<HostDialog> self(d);
    // The position follows the panel's size: 620 / 2 - 40 and 460 / 2 - 40 give {270, 190}.
    AddButton(panel, "Close", "Img/ui/btn_close", "", {kPanelSize.x / 2 - 40, kPanelSize.y / 2 - 40},
              {72, 72})
        ->onClick.AddListener([self] {
            if (self) self->Answer(false);
        });
    return d;
}

void HostDialog::InstallScreens() {
    DesktopHost::screens.Confirm = [](const std::string& q, std::function<void(bool)> answer) {
        Confirm(q, std::move(answer));
    };
    DesktopHost::screens.Video = [](std::function<void(bool)> done) { Video(std::move(done)); };
}

void HostDialog::Start() {
    // Video sets `video_` only after AddComponent has returned, so the countdown depends on Start
    // being called later than that. A purchase question leaves the flag false and waits for a
    // button.
    if (video_) StartCoroutine(Countdown());
}

eng::Task HostDialog::Countdown() {
    // Real time: a paused game does not stop the video.
    while (secondsLeft_ > 0) {
        co_await eng::WaitRealtime(1.0);
        --secondsLeft_;
        ShowSeconds();
    }
    Answer(true);
}

void HostDialog::ShowSeconds() {
    if (seconds_) seconds_->SetText(std::to_string(secondsLeft_));
}

void HostDialog::Answer(bool yes) {
    // A tap on Close and the end of the countdown can both get here; the second is dropped, so a
    // video cannot report twice.
    if (answered_) return;
    answered_ = true;
    // The callback is moved to a local first, so calling it does not depend on the member once the
    // node has been given up for destruction.
    auto answer = std::move(answer_);
    Destroy(node());
    if (answer) answer(yes);
}

}  // namespace hexpop
