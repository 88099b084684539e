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

// A sprite property: a resource path that must name a picture.
SpritePtr ReadSprite(TemplateProps& p, const char* key) {
    const std::string path = p.String(key);
    if (path.empty()) return nullptr;
    try {
        return Sprite::Load(path);
    } catch (const ResourceError& e) {
        p.Error(key, e.what());
        return nullptr;
    }
}

void ReadGraphic(Graphic& g, TemplateProps& p) {
    g.SetColor(p.GetColor("color", g.color()));
    g.SetRaycastTarget(p.Bool("raycastTarget", g.raycastTarget()));
}

template <class T>
void Add(const std::function<void(const std::string&, ComponentRegistry::Loader)>& add, const char* name,
         void (*read)(T&, TemplateProps&)) {
    add(name, [read](Node& node, TemplateProps& props) -> Component* {
        T* c = node.AddComponent<T>();
        read(*c, props);
        return c;
    });
}

void ReadSpriteRenderer(SpriteRenderer& s, TemplateProps& p) {
    ReadGraphic(s, p);
    if (SpritePtr sp = ReadSprite(p, "sprite")) s.SetSprite(sp);
    s.SetFlipX(p.Bool("flipX", s.flipX()));
    s.SetFlipY(p.Bool("flipY", s.flipY()));
    s.SetSortingOrder(p.Int("sortingOrder", s.sortingOrder()));
    s.SetDrawMode(
        p.Enum("drawMode",
               {{"simple", SpriteRenderer::DrawMode::Simple}, {"sliced", SpriteRenderer::DrawMode::Sliced}},
               s.drawMode()));
    s.SetSize(p.GetVec2("size", s.size()));
}

void ReadImage(Image& img, TemplateProps& p) {
    ReadGraphic(img, p);
    if (SpritePtr sp = ReadSprite(p, "sprite")) img.SetSprite(sp);
    img.SetType(p.Enum(
        "imageType",
        {{"simple", Image::Type::Simple}, {"sliced", Image::Type::Sliced}, {"filled", Image::Type::Filled}},
        img.type()));
    img.SetFillMethod(p.Enum("fillMethod",
                             {{"horizontal", Image::FillMethod::Horizontal},
                              {"vertical", Image::FillMethod::Vertical},
                              {"radial360", Image::FillMethod::Radial360}},
                             img.fillMethod()));
    img.SetFillAmount(p.Float("fillAmount", img.fillAmount()));
    img.SetFillOrigin(p.Int("fillOrigin", img.fillOrigin()));
    img.SetFillClockwise(p.Bool("fillClockwise", img.fillClockwise()));
    img.SetPreserveAspect(p.Bool("preserveAspect", img.preserveAspect()));
    img.SetFillCenter(p.Bool("fillCenter", img.fillCenter()));
    if (p.Bool("nativeSize", false)) img.SetNativeSize();
}

void ReadText(Text& t, TemplateProps& p) {
    ReadGraphic(t, p);
    t.SetText(p.String("text", t.text()));
    t.SetFontSize(p.Int("fontSize", t.fontSize()));
    t.SetAlignment(p.Enum("alignment",
                          {{"upperLeft", TextAnchor::UpperLeft},
                           {"upperCenter", TextAnchor::UpperCenter},
                           {"upperRight", TextAnchor::UpperRight},
                           {"middleLeft", TextAnchor::MiddleLeft},
                           {"middleCenter", TextAnchor::MiddleCenter},
                           {"middleRight", TextAnchor::MiddleRight},
                           {"lowerLeft", TextAnchor::LowerLeft},
                           {"lowerCenter", TextAnchor::LowerCenter},
                           {"lowerRight", TextAnchor::LowerRight}},
                          t.alignment()));
    t.SetLineSpacing(p.Float("lineSpacing", t.lineSpacing()));
    t.SetSupportRichText(p.Bool("richText", t.supportRichText()));
    t.SetHorizontalOverflow(
        p.Enum("horizontalOverflow",
               {{"wrap", HorizontalWrapMode::Wrap}, {"overflow", HorizontalWrapMode::Overflow}},
               t.horizontalOverflow()));
    t.SetVerticalOverflow(
        p.Enum("verticalOverflow",
               {{"overflow", VerticalWrapMode::Overflow}, {"truncate", VerticalWrapMode::Truncate}},
               t.verticalOverflow()));
    p.Object("outline", [&](TemplateProps& o) {
        t.SetOutline(o.GetColor("color", Color::Black()), o.Float("width", 2));
    });
    p.Object("shadow", [&](TemplateProps& o) {
        t.SetShadow(o.GetColor("color", {0, 0, 0, 0.5f}), o.GetVec2("offset", {2, -2}));
    });
}

void ReadCanvas(Canvas& c, TemplateProps& p) {
    c.SetSortingOrder(p.Int("sortingOrder", c.sortingOrder()));
}

void ReadCanvasGroup(CanvasGroup& g, TemplateProps& p) {
    g.SetAlpha(p.Float("alpha", g.alpha()));
    g.SetInteractable(p.Bool("interactable", g.interactable()));
    g.SetBlocksRaycasts(p.Bool("blocksRaycasts", g.blocksRaycasts()));
}

void ReadButton(Button& b, TemplateProps& p) {
    b.SetInteractable(p.Bool("interactable", b.interactable()));
    b.SetTransition(p.Enum("transition",
                           {{"none", Button::Transition::None},
                            {"colorTint", Button::Transition::ColorTint},
                            {"scale", Button::Transition::Scale},
                            {"spriteSwap", Button::Transition::SpriteSwap}},
                           b.transition()));
    b.SetPressedColor(p.GetColor("pressedColor", b.pressedColor()));
    b.SetDisabledColor(p.GetColor("disabledColor", b.disabledColor()));
    b.SetPressedScale(p.Float("pressedScale", b.pressedScale()));
    if (SpritePtr sp = ReadSprite(p, "pressedSprite")) b.SetPressedSprite(sp->path());
}

}  // namespace

void RegisterRenderComponents(const std::function<void(const std::string&, ComponentRegistry::Loader)>& add) {
    Add<SpriteRenderer>(add, "SpriteRenderer", ReadSpriteRenderer);
    Add<Image>(add, "Image", ReadImage);
    Add<Text>(add, "Text", ReadText);
    Add<Canvas>(add, "Canvas", ReadCanvas);
    Add<CanvasGroup>(add, "CanvasGroup", ReadCanvasGroup);
    Add<Button>(add, "Button", ReadButton);
}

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
