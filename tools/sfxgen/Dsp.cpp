/*
 * Filters and delays sound one sample at a time, and turns note names and effect names into
 * numbers. Svf and Reverb carry state from sample to sample, so an object serves one signal, fed
 * in order, and an Svf needs Set before Process. The two text functions keep no state.
 */
#include "Dsp.h"

#include <cctype>
#include <cstdlib>

namespace sfx {

void Svf::Set(double cutoffHz, double q) {
    // tan grows without limit towards half the sample rate, so the cutoff stops at 0.45 * 44100 =
    // 19845 Hz. The integrator state is left alone, so the cutoff can move mid-sound.
    const double fc = std::min(std::max(cutoffHz, 10.0), kSampleRate * 0.45);
    g_ = std::tan(kPi * fc / kSampleRate);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

double Svf::Process(double x, Mode mode) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (mode) {
        case Mode::Low:
            return v2;
        case Mode::Band:
            return v1;
        case Mode::High:
            return x - k_ * v1 - v2;
    }
    return v2;
}

Reverb::Reverb(double size, double damp) : damp_(damp) {
    static const int kComb[] = {1116, 1188, 1277, 1356, 1422, 1491};
    static const int kAllpass[] = {556, 441, 341};
    const double scale = 0.5 + size;
    for (int len : kComb) combs_.push_back({std::vector<float>(static_cast<size_t>(len * scale), 0.f)});
    for (int len : kAllpass)
        allpasses_.push_back({std::vector<float>(static_cast<size_t>(len * scale), 0.f)});
    // The loop gain runs from 0.7 to 0.96 for sizes 0 to 1; at 1 or above the tail would not die
    // away.
    feedback_ = 0.7 + 0.26 * size;
}

double Reverb::Process(double x) {
    double out = 0;
    for (Comb& c : combs_) {
        // Reads the oldest sample before overwriting it, so the output is the delayed signal alone
        // and the dry one is left for the caller to add.
        const double y = c.buf[c.pos];
        c.store = y * (1 - damp_) + c.store * damp_;
        c.buf[c.pos] = static_cast<float>(x + c.store * feedback_);
        if (++c.pos == c.buf.size()) c.pos = 0;
        out += y;
    }
    out *= 1.0 / combs_.size();
    for (Allpass& a : allpasses_) {
        const double b = a.buf[a.pos];
        a.buf[a.pos] = static_cast<float>(out + b * 0.5);
        out = b - out;
        if (++a.pos == a.buf.size()) a.pos = 0;
    }
    return out;
}

double ParseFrequency(const std::string& text) {
    if (text.empty()) return -1;
    if (std::isdigit(static_cast<unsigned char>(text[0]))) {
        char* end = nullptr;
        const double hz = std::strtod(text.c_str(), &end);
        return (end && *end == 0 && hz > 0) ? hz : -1;
    }
    static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int semi = kSemis[letter - 'A'];
    size_t i = 1;
    while (i < text.size() && (text[i] == '#' || text[i] == 'b')) semi += text[i++] == '#' ? 1 : -1;
    if (i >= text.size()) return -1;
    char* end = nullptr;
    const long octave = std::strtol(text.c_str() + i, &end, 10);
    if (!end || *end != 0) return -1;
    // Octaves turn at C and A4 is 69: "Bb2" gives 11 - 1 = 10, then 3 * 12 + 10 = 46, about 116.5
    // Hz.
    const int midi = static_cast<int>((octave + 1) * 12 + semi);
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

uint64_t HashName(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace sfx
