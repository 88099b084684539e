/*
 * Turns the template properties of drawing and UI components into setter calls to be run on
 * component instances. RegisterRenderComponents hands over one compiler per component name; when a
 * compiler runs, its reader takes values from TemplateProps and queues them in a ComponentSteps,
 * whose Build gives the result. Values are therefore read once, at compile time, and applied later
 * when a step is given a component. Sprites are loaded during that reading too, but their steps
 * check the sprite revision again on each run. SetNodeSprite stands outside this path and changes
 * the picture of an existing node directly.
 */
#include "engine/core/RenderComponents.h"

#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/TemplateProps.h"
#include "engine/core/Text.h"

namespace eng {
namespace {

// A sprite property: a resource path that must name a picture. It is checked at load; the
// sprite found is kept while the sprite cache's revision stands, so a cleared cache or a
// changed border is honoured.
template <class T>
void ReadSprite(ComponentSteps<T>& s, const char* key, void (*set)(T&, SpritePtr)) {
    TemplateProps& p = s.props();
    const std::string path = p.String(key);
    // An empty path adds no step, so the setter is not called and the component keeps the picture
    // it already has.
    if (path.empty()) return;
    SpritePtr sprite;
    try {
        // Loading here rather than in the step ties a bad path to its key while the template is
        // being compiled. No step is added for the property in that case.
        sprite = Sprite::Load(path);
    } catch (const ResourceError& e) {
        p.Error(key, e.what());
        return;
    }
    // The lambda is mutable because it updates its own sprite and revision. With revision 4
    // captured, runs at revision 4 reuse the sprite; the first run at 5 loads the path again and
    // stores 5, so further runs at 5 reuse the new sprite.
    s.Add([path, set, sprite, revision = Sprite::Revision()](T& c) mutable {
        if (revision != Sprite::Revision()) {
            // This load is outside the try above: a ResourceError goes to whoever runs the step.
            // The old sprite and revision are then still in place, so the next run tries the load
            // again.
            sprite = Sprite::Load(path);
            revision = Sprite::Revision();
        }
        set(c, sprite);
    });
}

// Shared by the readers of SpriteRenderer, Image and Text; T must offer SetColor and
// SetRaycastTarget.
template <class T>
void ReadGraphic(ComponentSteps<T>& s) {
    s.Read("color", props::GetColor, [](T& g, Color c) { g.SetColor(c); });
    s.Read("raycastTarget", props::Bool, [](T& g, bool v) { g.SetRaycastTarget(v); });
}

// Adapts a typed reader to the registry's Compiler form. The reader is a function pointer captured
// by value, so the compiler can outlive the registration call. Each compile gets its own
// ComponentSteps, which Build consumes as an rvalue, so every step must be added before it.
template <class T>
void Add(const std::function<void(const std::string&, ComponentRegistry::Compiler)>& add, const char* name,
         void (*read)(ComponentSteps<T>&)) {
    add(name, [read](TemplateProps& props) {
        ComponentSteps<T> s(props);
        read(s);
        return std::move(s).Build();
    });
}

void ReadSpriteRenderer(ComponentSteps<SpriteRenderer>& s) {
    ReadGraphic(s);
    // The template argument is written out because a lambda's conversion to a function pointer is
    // not considered while T is being deduced.
    ReadSprite<SpriteRenderer>(
        s, "sprite", [](SpriteRenderer& r, SpritePtr sprite) { r.SetSprite(std::move(sprite)); });
    s.Read("flipX", props::Bool, [](SpriteRenderer& r, bool v) { r.SetFlipX(v); });
    s.Read("flipY", props::Bool, [](SpriteRenderer& r, bool v) { r.SetFlipY(v); });
    s.Read("sortingOrder", props::Int, [](SpriteRenderer& r, int v) { r.SetSortingOrder(v); });
    s.Enum<SpriteRenderer::DrawMode>(
        "drawMode",
        {{"simple", SpriteRenderer::DrawMode::Simple}, {"sliced", SpriteRenderer::DrawMode::Sliced}},
        [](SpriteRenderer& r, SpriteRenderer::DrawMode m) { r.SetDrawMode(m); });
    s.Read("size", props::GetVec2, [](SpriteRenderer& r, Vec2 v) { r.SetSize(v); });
}

void ReadImage(ComponentSteps<Image>& s) {
    ReadGraphic(s);
    ReadSprite<Image>(s, "sprite",
                      [](Image& img, SpritePtr sprite) { img.SetSprite(std::move(sprite)); });
    s.Enum<Image::Type>(
        "imageType",
        {{"simple", Image::Type::Simple}, {"sliced", Image::Type::Sliced}, {"filled", Image::Type::Filled}},
        [](Image& img, Image::Type t) { img.SetType(t); });
    s.Enum<Image::FillMethod>("fillMethod",
                              {{"horizontal", Image::FillMethod::Horizontal},
                               {"vertical", Image::FillMethod::Vertical},
                               {"radial360", Image::FillMethod::Radial360}},
                              [](Image& img, Image::FillMethod m) { img.SetFillMethod(m); });
    s.Read("fillAmount", props::Float, [](Image& img, float v) { img.SetFillAmount(v); });
    s.Read("fillOrigin", props::Int, [](Image& img, int v) { img.SetFillOrigin(v); });
    s.Read("fillClockwise", props::Bool, [](Image& img, bool v) { img.SetFillClockwise(v); });
    s.Read("preserveAspect", props::Bool, [](Image& img, bool v) { img.SetPreserveAspect(v); });
    s.Read("fillCenter", props::Bool, [](Image& img, bool v) { img.SetFillCenter(v); });
    // An action rather than a stored setting: true calls SetNativeSize, while false does nothing
    // and does not undo an earlier call.
    s.Read("nativeSize", props::Bool, [](Image& img, bool v) {
        if (v) img.SetNativeSize();
    });
}

void ReadText(ComponentSteps<Text>& s) {
    ReadGraphic(s);
    s.Read("text", props::String, [](Text& t, const std::string& v) { t.SetText(v); });
    s.Read("fontSize", props::Int, [](Text& t, int v) { t.SetFontSize(v); });
    s.Enum<TextAnchor>("alignment",
                       {{"upperLeft", TextAnchor::UpperLeft},
                        {"upperCenter", TextAnchor::UpperCenter},
                        {"upperRight", TextAnchor::UpperRight},
                        {"middleLeft", TextAnchor::MiddleLeft},
                        {"middleCenter", TextAnchor::MiddleCenter},
                        {"middleRight", TextAnchor::MiddleRight},
                        {"lowerLeft", TextAnchor::LowerLeft},
                        {"lowerCenter", TextAnchor::LowerCenter},
                        {"lowerRight", TextAnchor::LowerRight}},
                       [](Text& t, TextAnchor a) { t.SetAlignment(a); });
    s.Read("lineSpacing", props::Float, [](Text& t, float v) { t.SetLineSpacing(v); });
    s.Read("richText", props::Bool, [](Text& t, bool v) { t.SetSupportRichText(v); });
    s.Enum<HorizontalWrapMode>(
        "horizontalOverflow",
        {{"wrap", HorizontalWrapMode::Wrap}, {"overflow", HorizontalWrapMode::Overflow}},
        [](Text& t, HorizontalWrapMode m) { t.SetHorizontalOverflow(m); });
    s.Enum<VerticalWrapMode>(
        "verticalOverflow",
        {{"overflow", VerticalWrapMode::Overflow}, {"truncate", VerticalWrapMode::Truncate}},
        [](Text& t, VerticalWrapMode m) { t.SetVerticalOverflow(m); });
    // Colour and width share one setter, so both are read before a single step is added; an
    // outline giving just a colour gets width 2. The step copies the two values because these
    // locals are gone by the time it runs.
    s.props().Object("outline", [&](TemplateProps& o) {
        const Color color = o.GetColor("color", Color::Black());
        const float width = o.Float("width", 2);
        s.Add([color, width](Text& t) { t.SetOutline(color, width); });
    });
    // Built like the outline: one step for both values, with half-transparent black as the
    // fallback colour.
    s.props().Object("shadow", [&](TemplateProps& o) {
        const Color color = o.GetColor("color", {0, 0, 0, 0.5f});
        const Vec2 offset = o.GetVec2("offset", {2, -2});
        s.Add([color, offset](Text& t) { t.SetShadow(color, offset); });
    });
}

void ReadCanvas(ComponentSteps<Canvas>& s) {
    s.Read("sortingOrder", props::Int, [](Canvas& c, int v) { c.SetSortingOrder(v); });
}

void ReadCanvasGroup(ComponentSteps<CanvasGroup>& s) {
    s.Read("alpha", props::Float, [](CanvasGroup& g, float v) { g.SetAlpha(v); });
    s.Read("interactable", props::Bool, [](CanvasGroup& g, bool v) { g.SetInteractable(v); });
    s.Read("blocksRaycasts", props::Bool, [](CanvasGroup& g, bool v) { g.SetBlocksRaycasts(v); });
}

void ReadButton(ComponentSteps<Button>& s) {
    s.Read("interactable", props::Bool, [](Button& b, bool v) { b.SetInteractable(v); });
    s.Enum<Button::Transition>("transition",
                               {{"none", Button::Transition::None},
                                {"colorTint", Button::Transition::ColorTint},
                                {"scale", Button::Transition::Scale},
                                {"spriteSwap", Button::Transition::SpriteSwap}},
                               [](Button& b, Button::Transition t) { b.SetTransition(t); });
    s.Read("pressedColor", props::GetColor, [](Button& b, Color c) { b.SetPressedColor(c); });
    s.Read("disabledColor", props::GetColor, [](Button& b, Color c) { b.SetDisabledColor(c); });
    s.Read("pressedScale", props::Float, [](Button& b, float v) { b.SetPressedScale(v); });
    // The button's setter takes a path, so the loaded sprite is turned back into one. Going
    // through ReadSprite still gets the path checked at compile time.
    ReadSprite<Button>(s, "pressedSprite",
                       [](Button& b, SpritePtr sprite) { b.SetPressedSprite(sprite->path()); });
}

}  // namespace

// The strings are the names templates use, so renaming one breaks the templates that mention it.
// `add` is used during this call and not kept.
void RegisterRenderComponents(
    const std::function<void(const std::string&, ComponentRegistry::Compiler)>& add) {
    Add<SpriteRenderer>(add, "SpriteRenderer", ReadSpriteRenderer);
    Add<Image>(add, "Image", ReadImage);
    Add<Text>(add, "Text", ReadText);
    Add<Canvas>(add, "Canvas", ReadCanvas);
    Add<CanvasGroup>(add, "CanvasGroup", ReadCanvasGroup);
    Add<Button>(add, "Button", ReadButton);
}

// The SpriteRenderer is tried first: on a node with both components it alone gets the picture, and
// the Image is left as it was.
bool SetNodeSprite(Node& node, const std::string& path) {
    if (auto* s = node.GetComponent<SpriteRenderer>()) {
        s->SetSprite(path);
        return true;
    }
    if (auto* img = node.GetComponent<Image>()) {
        img->SetSprite(path);
        return true;
    }
    return false;
}

}  // namespace eng
