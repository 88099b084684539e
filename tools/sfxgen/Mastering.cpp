#include "Mastering.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace sfx {

void Mastering::Apply(std::vector<float>& s) const {
    if (s.empty()) return;
    const size_t n = s.size();
    if (!loop && reverbMix > 0)
        s.resize(n + static_cast<size_t>((0.4 + 1.6 * reverbSize) * kSampleRate), 0.f);
    const size_t len = s.size();
    Reverb reverb(reverbSize, reverbDamp);
    DcBlocker dc;
    std::vector<float> out(len);
    // A loop is run through twice and the second pass kept: the reverb and the DC filter then
    // start from the state the loop's end leaves behind.
    const int passes = loop ? 2 : 1;
    for (int p = 0; p < passes; ++p) {
        for (size_t i = 0; i < len; ++i) {
            double x = s[i];
            if (reverbMix > 0) x = x * (1 - reverbMix) + reverb.Process(x) * reverbMix * 2.5;
            out[i] = static_cast<float>(dc.Process(x));
        }
    }
    float top = 0;
    for (float v : out) top = std::max(top, std::fabs(v));
    if (top > 0) {
        const float k = static_cast<float>(peak / top);
        for (float& v : out) v *= k;
    }
    if (!loop) {
        // Trim the inaudible tail (below -66 dBFS), keeping at least the dry length's start.
        size_t end = out.size();
        while (end > 1 && std::fabs(out[end - 1]) < 5e-4f) --end;
        out.resize(std::max<size_t>(end, 1));
        const size_t fade = std::min<size_t>(out.size() / 4, kSampleRate / 200);
        for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
        const size_t fadeIn = std::min<size_t>(out.size() / 4, kSampleRate / 2000);
        for (size_t i = 0; i < fadeIn; ++i) out[i] *= static_cast<float>(i) / fadeIn;
    }
    s.swap(out);
}

}  // namespace sfx
