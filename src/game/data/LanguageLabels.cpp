/*
 * Keeps a registry of labels with the recipe for their text, so that Refill can produce the text
 * again. Show stores table lookup arguments and Compose stores a function; both end in Put, which
 * records the shown text, sets it and fits the font. Refill compares that record with the label's
 * current text to tell whether other code has taken the label over.
 */
#include "game/data/LanguageLabels.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"

namespace hexpop {
namespace {

struct Entry {
    eng::Ref<eng::Text> label;
    LanguageLabels::Fill fill;
    std::string shown;
    int fontSize = 0;
    std::function<std::string()> compose;  // set for composed texts, which ignore `fill`
};

// By object id: an address is soon another object's, an id never.
struct Registry {
    std::unordered_map<uint64_t, Entry> entries;
    size_t pruneAt = 64;

    // The limit follows the number of survivors, so the full sweep stays rare: 64 entries with 50
    // live ones move it to 100.
    void PruneIfGrown() {
        if (entries.size() < pruneAt) return;
        std::erase_if(entries, [](const auto& e) { return !e.second.label; });
        pruneAt = std::max<size_t>(64, entries.size() * 2);
    }
};

Registry& R() {
    static Registry r;
    return r;
}

void FitLine(eng::Text* t, int fontSize) {
    // Measuring starts from the full size, so a label shrunk for a long text grows back for a
    // shorter one.
    t->SetFontSize(fontSize);
    if (t->horizontalOverflow() != eng::HorizontalWrapMode::Overflow) return;
    // With size 40, room 200 and width 320 the first estimate is 25.
    const float room = t->node()->size().x;
    const float wide = t->preferredWidth();
    if (room <= 0 || wide <= room) return;
    // Glyph widths do not scale exactly with the size: estimate, then step down until it fits.
    int size = std::max(LanguageLabels::kMinFitSize, static_cast<int>(fontSize * room / wide));
    t->SetFontSize(size);
    while (size > LanguageLabels::kMinFitSize && t->preferredWidth() > room) t->SetFontSize(--size);
}

void Put(Entry& e, eng::Text* label, const std::string& text) {
    e.shown = text;
    label->SetText(text);
    FitLine(label, e.fontSize);
}

}  // namespace

void LanguageLabels::Show(eng::Text* label, const Fill& fill, const std::string& text) {
    Registry& r = R();
    r.PruneIfGrown();
    Entry& e = r.entries[label->id()];
    // Only a new entry reads the font size; on later calls the label may already be shrunk.
    if (!e.label) {
        e.label = label;
        e.fontSize = label->fontSize();
    }
    e.fill = fill;
    e.compose = nullptr;
    Put(e, label, text);
}

void LanguageLabels::Compose(eng::Text* label, std::function<std::string()> make) {
    if (!label || !make) return;
    Registry& r = R();
    r.PruneIfGrown();
    Entry& e = r.entries[label->id()];
    if (!e.label) {
        e.label = label;
        e.fontSize = label->fontSize();
    }
    e.compose = std::move(make);
    Put(e, label, e.compose());
}

void LanguageLabels::Refill() {
    Registry& r = R();
    // All erasing is finished before the stored pointers are used, because erasing an entry would
    // leave its pointer dangling.
    std::vector<Entry*> live;
    for (auto it = r.entries.begin(); it != r.entries.end();) {
        eng::Text* t = it->second.label.get();
        if (!t || t->text() != it->second.shown) {
            it = r.entries.erase(it);
            continue;
        }
        live.push_back(&it->second);
        ++it;
    }
    for (Entry* e : live) {
        if (e->compose) {
            Put(*e, e->label.get(), e->compose());
            continue;
        }
        const Fill& f = e->fill;
        BaseUIAnimation::ApplyLanguageText(f.key.c_str(), f.LEVELID, f.isLoginData, f.needStyle,
                                           [e](const std::string& text) { Put(*e, e->label.get(), text); });
    }
}

size_t LanguageLabels::Count() {
    return R().entries.size();
}

void LanguageLabels::Clear() {
    R().entries.clear();
}

}  // namespace hexpop
