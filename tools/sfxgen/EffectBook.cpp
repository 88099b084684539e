/*
 * Reads the effect presets and renders an effect to samples. LoadEffects goes line by line: a
 * sound line starts an effect and passes its settings to ParseMastering, and the layer lines after
 * it go to that latest effect. Render then mixes the layers into one buffer and applies the
 * mastering last.
 */
#include "EffectBook.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "Dsp.h"

namespace sfx {

void ParseMastering(const std::vector<std::string>& words, size_t first, const std::string& where,
                    Mastering& m, double* length) {
    for (size_t i = first; i < words.size(); ++i) {
        const std::string& w = words[i];
        const size_t eq = w.find('=');
        if (eq == std::string::npos) throw PresetError(where + ": expected key=value, got \"" + w + "\"");
        const std::string key = w.substr(0, eq), val = w.substr(eq + 1);
        char* end = nullptr;
        const double v = std::strtod(val.c_str(), &end);
        const size_t colon = val.find(':');
        const bool isPair = key == "reverb" && colon != std::string::npos;
        // A pair such as reverb=0.3:0.6 stops strtod at the colon, so it skips this check; its
        // halves, mix and size, are read below.
        if (!isPair && (val.empty() || *end != 0)) throw PresetError(where + ": " + w + " needs a number");
        // A null length means the caller has no use for len=, which then counts as an unknown key.
        if (key == "peak")
            m.peak = v;
        else if (key == "reverb") {
            m.reverbMix = std::strtod(val.c_str(), nullptr);
            if (isPair) m.reverbSize = std::strtod(val.c_str() + colon + 1, nullptr);
        } else if (key == "damp")
            m.reverbDamp = v;
        else if (key == "loop")
            m.loop = v != 0;
        else if (key == "len" && length)
            *length = v;
        else
            throw PresetError(where + ": unknown key \"" + key + "\"");
    }
    // Checked after the loop, so a peak that came in with m is tested too.
    if (m.peak <= 0 || m.peak > 0.98) throw PresetError(where + ": peak must be in (0, 0.98]");
}

std::vector<Effect> LoadEffects(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw PresetError(file + ": cannot be read");
    std::vector<Effect> effects;
    std::set<std::string> names;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = file + ":" + std::to_string(number);
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty()) continue;
        if (words[0] == "sound") {
            if (words.size() < 2) throw PresetError(where + ": sound needs a name");
            if (!names.insert(words[1]).second)
                throw PresetError(where + ": sound \"" + words[1] + "\" twice");
            Effect e;
            e.name = words[1];
            ParseMastering(words, 2, where, e.master, &e.length);
            effects.push_back(std::move(e));
            continue;
        }
        if (effects.empty()) throw PresetError(where + ": layer before the first sound line");
        for (Layer& l : ParseLayers(words, where)) effects.back().layers.push_back(std::move(l));
    }
    // An effect's layers follow its sound line, so only now is it known whether any came.
    for (const Effect& e : effects) {
        if (e.layers.empty()) throw PresetError(file + ": sound \"" + e.name + "\" has no layers");
        if (e.master.loop && e.length <= 0) throw PresetError(file + ": loop \"" + e.name + "\" needs len=");
    }
    return effects;
}

std::vector<float> Effect::Render() const {
    double span = length;
    // A given length wins even if the layers run longer: a loop folds the rest onto its start,
    // another effect cuts it off.
    if (span <= 0) {
        span = 0;
        for (const Layer& l : layers) span = std::max(span, l.Span());
    }
    std::vector<float> out(static_cast<size_t>(std::lround(span * kSampleRate)), 0.f);
    // One generator serves the layers in turn, so adding random draws to one layer changes the
    // noise of those after it.
    eng::Rng rng(HashName(name));
    for (const Layer& l : layers) l.Render(out, 0, master.loop, rng);
    master.Apply(out);
    return out;
}

}  // namespace sfx
