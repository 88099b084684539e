#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Rng.h"

namespace sfx {

// A fault in a preset or pattern file; the message names the file and line.
class PresetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value that may move from `from` to `to` over a layer's sweep time ("600" or "600:1800").
struct Ramp {
    double from = 0;
    double to = 0;
    bool set = false;
    double At(double u, bool exponential) const;
};

// One synthesised voice: an oscillator or noise source through an envelope, optional pitch
// sweep, vibrato, FM, filters, vowel formants and saturation. Written on one line as
// `WAVE key=value ...`; see content/sound/README.md for the keys.
struct Layer {
    enum class Wave { Sine, Triangle, Saw, Square, Noise, Pink, Brown, Crackle, Fm };
    Wave wave = Wave::Sine;
    double at = 0;     // start, seconds after the effect or note begins
    double dur = 0.2;  // gate length in seconds; the release follows it
    double amp = 1;    // linear gain
    Ramp freq{440, 440, false};
    double mul = 1;     // frequency multiplier against a note
    double sweep = -1;  // seconds the ramps take; the gate length when negative
    bool linear = false;
    double attack = 0.002, hold = 0, decay = 0, release = 0.01;
    double vibRate = 0, vibDepth = 0;  // Hz, semitones
    double duty = 0.5;
    double fmRatio = 1;
    Ramp fmIndex;
    Ramp lowpass, highpass, bandpass;
    double q = 0.707;
    std::string vowelFrom, vowelTo;
    double formantScale = 1;
    double density = 40;  // crackle impulses per second
    double drive = 0;
    int repeat = 1;
    double step = 0.1;      // spacing of repeats and notes
    double repeatGain = 1;  // gain multiplier per repeat
    double jitter = 0;      // random pitch offset per repeat, cents
    int unison = 1;
    double detune = 0;  // cents between unison voices
    std::vector<double> notes;

    // Parses the words after the wave name. `where` prefixes error messages ("file:line").
    static Layer Parse(const std::vector<std::string>& words, const std::string& where);

    // Seconds from the first start to the end of the last release.
    double Span() const;

    // Adds the layer into `out` starting at sample `offset`. With `wrap` the buffer is a loop:
    // samples past its end continue at its start. `noteHz` > 0 replaces the frequency (times
    // `mul`); `gate` > 0 replaces the gate length.
    void Render(std::vector<float>& out, long offset, bool wrap, eng::Rng& rng, double noteHz = -1,
                double gate = -1, double velocity = 1) const;

private:
    void RenderOne(std::vector<float>& out, long offset, bool wrap, eng::Rng& rng, double hz, double gate,
                   double gain) const;
};

// A list of layers separated by "+" on one line.
std::vector<Layer> ParseLayers(const std::vector<std::string>& words, const std::string& where);

std::vector<std::string> SplitWords(const std::string& line);

}  // namespace sfx
