#pragma once
#include <vector>

namespace sfx {

// The final stage every effect and track goes through.
struct Mastering {
    double peak = 0.7;        // normalised peak, linear full scale
    double reverbMix = 0;     // wet share, 0..1
    double reverbSize = 0.5;  // 0..1
    double reverbDamp = 0.5;  // 0..1
    bool loop = false;        // the buffer is one period of a loop

    // Adds the reverb, removes DC, normalises to `peak`. A one-shot grows by the reverb tail, is
    // trimmed where it falls below audibility and gets short fades at both ends; a loop keeps its
    // length and is processed as if it had been playing forever, so its end runs into its start.
    void Apply(std::vector<float>& samples) const;
};

}  // namespace sfx
