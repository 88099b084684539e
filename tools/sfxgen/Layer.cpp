/*
 * Turns the words of a layer line into Layer objects and adds their sound to a buffer. ParseLayers
 * splits the line and Layer::Parse reads one key=value at a time, throwing PresetError with the
 * place of the mistake. Render walks the repeats and notes and calls RenderOne for each, which
 * runs oscillator, filters, drive and envelope per sample. Output is added, never assigned, so
 * layers mix in one buffer, and the random draws come from the caller's generator in a fixed
 * order.
 */
#include "Layer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "Dsp.h"

namespace sfx {
namespace {

struct Formants {
    double f[3];
};

// Female vowel formants in Hz; a cartoon voice scales them up.
const std::map<std::string, Formants>& VowelTable() {
    static const std::map<std::string, Formants> table = {
        {"a", {{850, 1220, 2810}}}, {"e", {{550, 2100, 2800}}}, {"i", {{310, 2790, 3310}}},
        {"o", {{590, 920, 2710}}},  {"u", {{370, 950, 2670}}},
    };
    return table;
}

// Rejects empty text and trailing characters, since strtod alone would take "12x" as 12.
double Number(const std::string& text, const std::string& key, const std::string& where) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || !end || *end != 0)
        throw PresetError(where + ": " + key + "=" + text + " is not a number");
    return v;
}

double FrequencyValue(const std::string& text, const std::string& key, const std::string& where) {
    const double hz = ParseFrequency(text);
    if (hz <= 0) throw PresetError(where + ": " + key + "=" + text + " is neither Hz nor a note name");
    return hz;
}

// Reads "from:to", or one value for both ends. The set flag tells the renderer that the key was
// given, which is what switches a filter on.
Ramp ParseRamp(const std::string& text, const std::string& key, const std::string& where, bool frequency) {
    Ramp r;
    r.set = true;
    const size_t colon = text.find(':');
    auto one = [&](const std::string& t) {
        return frequency ? FrequencyValue(t, key, where) : Number(t, key, where);
    };
    r.from = one(text.substr(0, colon));
    r.to = colon == std::string::npos ? r.from : one(text.substr(colon + 1));
    return r;
}

Layer::Wave ParseWave(const std::string& name, const std::string& where) {
    static const std::map<std::string, Layer::Wave> waves = {
        {"sine", Layer::Wave::Sine},     {"tri", Layer::Wave::Triangle},    {"saw", Layer::Wave::Saw},
        {"square", Layer::Wave::Square}, {"noise", Layer::Wave::Noise},     {"pink", Layer::Wave::Pink},
        {"brown", Layer::Wave::Brown},   {"crackle", Layer::Wave::Crackle}, {"fm", Layer::Wave::Fm},
    };
    auto it = waves.find(name);
    if (it == waves.end()) throw PresetError(where + ": unknown wave \"" + name + "\"");
    return it->second;
}

// Band-limited step correction for saw and square.
double PolyBlep(double t, double dt) {
    // t is the phase and dt its step per sample; only samples next to the jump are changed. At t =
    // 0 this gives -1, which moves a saw from -1 to 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Ramp::At(double u, bool exponential) const {
    if (from == to || u <= 0) return from;
    if (u >= 1) return to;
    // Equal steps of u give equal ratios: 200 to 800 at u = 0.5 is 400, where the line below gives
    // 500. A zero or negative end has no such ratio and falls through to the line.
    if (exponential && from > 0 && to > 0) return from * std::pow(to / from, u);
    return from + (to - from) * u;
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    // A word that starts with '#' begins a comment; inside a word it is a sharp ("F#5").
    while (in >> w && w[0] != '#') words.push_back(w);
    return words;
}

Layer Layer::Parse(const std::vector<std::string>& words, const std::string& where) {
    if (words.empty()) throw PresetError(where + ": a layer needs a wave name");
    Layer l;
    l.wave = ParseWave(words[0], where);
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        const size_t eq = w.find('=');
        if (eq == std::string::npos) throw PresetError(where + ": expected key=value, got \"" + w + "\"");
        const std::string key = w.substr(0, eq), val = w.substr(eq + 1);
        // Called only by the keys that take one plain number, so pairs, vowels and note lists are
        // not refused as bad numbers.
        auto num = [&] { return Number(val, key, where); };
        if (key == "at")
            l.at = num();
        else if (key == "dur")
            l.dur = num();
        else if (key == "amp")
            l.amp = num();
        else if (key == "f")
            l.freq = ParseRamp(val, key, where, true);
        else if (key == "mul")
            l.mul = num();
        else if (key == "st")
            l.sweep = num();
        else if (key == "lin")
            l.linear = num() != 0;
        else if (key == "a")
            l.attack = num();
        else if (key == "h")
            l.hold = num();
        else if (key == "dec")
            l.decay = num();
        else if (key == "r")
            l.release = num();
        else if (key == "vib") {
            // The ramp serves as a pair here, rate in Hz and depth in semitones; "vib=5" alone
            // sets both to 5.
            const Ramp v = ParseRamp(val, key, where, false);
            l.vibRate = v.from;
            l.vibDepth = v.to;
        } else if (key == "duty")
            l.duty = num();
        else if (key == "mr")
            l.fmRatio = num();
        else if (key == "mi")
            l.fmIndex = ParseRamp(val, key, where, false);
        else if (key == "lp")
            l.lowpass = ParseRamp(val, key, where, true);
        else if (key == "hp")
            l.highpass = ParseRamp(val, key, where, true);
        else if (key == "bp")
            l.bandpass = ParseRamp(val, key, where, true);
        else if (key == "q")
            l.q = num();
        else if (key == "vowel") {
            const size_t colon = val.find(':');
            l.vowelFrom = val.substr(0, colon);
            l.vowelTo = colon == std::string::npos ? l.vowelFrom : val.substr(colon + 1);
            // Checked here so that the lookup in RenderOne finds both names.
            for (const std::string& v : {l.vowelFrom, l.vowelTo}) {
                if (!VowelTable().count(v)) throw PresetError(where + ": unknown vowel \"" + v + "\"");
            }
        } else if (key == "fs")
            l.formantScale = num();
        else if (key == "dens")
            l.density = num();
        else if (key == "drive")
            l.drive = num();
        else if (key == "rep")
            l.repeat = std::max(1, static_cast<int>(num()));
        else if (key == "step")
            l.step = num();
        else if (key == "rg")
            l.repeatGain = num();
        else if (key == "jit")
            l.jitter = num();
        else if (key == "uni") {
            // Voices and total detune in cents. The count is cut to a whole number and is at least
            // 1, as RenderOne needs a voice to sound.
            const Ramp u = ParseRamp(val, key, where, false);
            l.unison = std::max(1, static_cast<int>(u.from));
            l.detune = u.to;
        } else if (key == "notes") {
            std::string item;
            std::istringstream list(val);
            while (std::getline(list, item, ',')) l.notes.push_back(FrequencyValue(item, key, where));
        } else {
            throw PresetError(where + ": unknown key \"" + key + "\"");
        }
    }
    // Without a gate or st= this is also the sweep time, and RenderOne divides by it.
    if (l.dur <= 0) throw PresetError(where + ": dur must be positive");
    return l;
}

// "sine f=440 + noise" gives two layers. A plus at either end, or two in a row, leaves an empty
// part, which Parse refuses.
std::vector<Layer> ParseLayers(const std::vector<std::string>& words, const std::string& where) {
    std::vector<Layer> layers;
    std::vector<std::string> current;
    for (const std::string& w : words) {
        if (w == "+") {
            layers.push_back(Layer::Parse(current, where));
            current.clear();
        } else {
            current.push_back(w);
        }
    }
    layers.push_back(Layer::Parse(current, where));
    return layers;
}

double Layer::Span() const {
    const int count = notes.empty() ? repeat : static_cast<int>(notes.size()) * repeat;
    // Three notes with rep=2 make 6 starts: with step 0.1, dur 0.2 and release 0.05 that is 0.5 +
    // 0.2 + 0.05 = 0.75 s after at.
    return at + step * (count - 1) + dur + release;
}

void Layer::Render(std::vector<float>& out, long offset, bool wrap, eng::Rng& rng, double noteHz, double gate,
                   double velocity) const {
    const double g = gate > 0 ? gate : dur;
    std::vector<double> pitches;
    // A pitch from the caller replaces the notes of the layer. With neither, -1 tells RenderOne to
    // follow f= as written, and mul has no effect.
    if (noteHz > 0)
        pitches.push_back(noteHz * mul);
    else if (!notes.empty()) {
        for (double n : notes) pitches.push_back(n * mul);
    } else
        pitches.push_back(-1);
    int index = 0;
    double gain = amp * velocity;
    for (int r = 0; r < repeat; ++r) {
        for (double p : pitches) {
            // index counts over repeats and notes together, so an arpeggio keeps one even step
            // through its repeats.
            const long start = offset + std::lround((at + step * index) * kSampleRate);
            double hz = p;
            if (jitter > 0) {
                // Shifts by up to jitter cents either way. Without a note the shift starts from
                // freq.from, so the ramp moves as a whole.
                const double cents = (rng.Value() * 2 - 1) * jitter;
                hz = (p > 0 ? p : freq.from) * std::pow(2.0, cents / 1200);
            }
            RenderOne(out, start, wrap, rng, hz, g, gain);
            ++index;
        }
        // Applied per round, so the notes of one repeat get the same gain.
        gain *= repeatGain;
    }
}

void Layer::RenderOne(std::vector<float>& out, long offset, bool wrap, eng::Rng& rng, double hz, double gate,
                      double gain) const {
    const long total = static_cast<long>(out.size());
    // Keeps the wrap below from dividing by zero.
    if (total == 0) return;
    const long n = std::lround((gate + release) * kSampleRate);
    const double sweepTime = sweep > 0 ? sweep : gate;
    // A fixed pitch (note or jitter) keeps the sweep's shape as a ratio.
    const double pitchScale = hz > 0 ? hz / freq.from : 1.0;
    Formants va{}, vb{};
    const bool formant = !vowelFrom.empty();
    if (formant) {
        va = VowelTable().at(vowelFrom);
        vb = VowelTable().at(vowelTo);
    }
    const int voices = unison;
    std::vector<double> phase(voices), modPhase(voices);
    std::vector<double> spread(voices, 1.0);
    for (int v = 0; v < voices; ++v) {
        // Random starting phases keep the voices from lining up in one loud peak; a single voice
        // starts at 0 and draws nothing.
        phase[v] = voices > 1 ? rng.Value() : 0;
        // Spreads the voices evenly around the pitch: 3 voices and a detune of 20 give -10, 0 and
        // 10 cents.
        if (voices > 1) spread[v] = std::pow(2.0, detune * (v / double(voices - 1) - 0.5) / 1200);
    }
    Svf lp, lp2, hp, hp2, bp, fmt[3], glottal;
    if (formant) glottal.Set(2800 * formantScale, 0.6);
    double pink[7] = {0, 0, 0, 0, 0, 0, 0}, brown = 0, crackleGain = 0;
    // Per-sample factor that brings a crackle down to 1/e in 2.5 ms, about 110 samples.
    const double crackleFall = std::exp(-1.0 / (0.0025 * kSampleRate));
    const double releaseStart = gate;
    double envAtRelease = -1;
    constexpr int kControlEvery = 16;
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double u = std::min(t / sweepTime, 1.0);
        // Set costs a tan, so the filters are retuned every 16 samples, about 0.36 ms. Sample 0 is
        // included, so they are tuned before use.
        if (i % kControlEvery == 0) {
            if (lowpass.set) {
                lp.Set(lowpass.At(u, true), q);
                lp2.Set(lowpass.At(u, true), 0.707);
            }
            if (highpass.set) {
                hp.Set(highpass.At(u, true), q);
                hp2.Set(highpass.At(u, true), 0.707);
            }
            if (bandpass.set) bp.Set(bandpass.At(u, true), q);
            if (formant) {
                for (int k = 0; k < 3; ++k) {
                    const double f = (va.f[k] + (vb.f[k] - va.f[k]) * u) * formantScale;
                    fmt[k].Set(f, 6 + 2 * k);
                }
            }
        }
        double f = freq.At(u, !linear) * pitchScale;
        if (vibDepth != 0) f *= std::pow(2.0, vibDepth * std::sin(2 * kPi * vibRate * t) / 12);
        double x = 0;
        for (int v = 0; v < voices; ++v) {
            const double dt = f * spread[v] / kSampleRate;
            double& ph = phase[v];
            switch (wave) {
                case Wave::Sine:
                    x += std::sin(2 * kPi * ph);
                    break;
                case Wave::Triangle:
                    x += 4 * std::fabs(ph - 0.5) - 1;
                    break;
                case Wave::Saw:
                    x += 2 * ph - 1 - PolyBlep(ph, dt);
                    break;
                case Wave::Square: {
                    double s = ph < duty ? 1 : -1;
                    s += PolyBlep(ph, dt);
                    // The falling edge sits at phase duty, so the second correction shifts the
                    // phase to put that edge at 0.
                    s -= PolyBlep(std::fmod(ph + 1 - duty, 1.0), dt);
                    x += s;
                    break;
                }
                case Wave::Fm: {
                    const double index = fmIndex.set ? fmIndex.At(u, false) : 1.0;
                    x += std::sin(2 * kPi * ph + index * std::sin(2 * kPi * modPhase[v]));
                    modPhase[v] += dt * fmRatio;
                    modPhase[v] -= std::floor(modPhase[v]);
                    break;
                }
                case Wave::Noise:
                    x += rng.Value() * 2 - 1;
                    break;
                case Wave::Pink: {
                    const double w = rng.Value() * 2 - 1;
                    pink[0] = 0.99886 * pink[0] + w * 0.0555179;
                    pink[1] = 0.99332 * pink[1] + w * 0.0750759;
                    pink[2] = 0.96900 * pink[2] + w * 0.1538520;
                    pink[3] = 0.86650 * pink[3] + w * 0.3104856;
                    pink[4] = 0.55000 * pink[4] + w * 0.5329522;
                    pink[5] = -0.7616 * pink[5] - w * 0.0168980;
                    x += (pink[0] + pink[1] + pink[2] + pink[3] + pink[4] + pink[5] + pink[6] + w * 0.5362) *
                         0.2;
                    pink[6] = w * 0.115926;
                    break;
                }
                case Wave::Brown: {
                    brown = (brown + 0.02 * (rng.Value() * 2 - 1)) * 0.998;
                    x += brown * 3.5;
                    break;
                }
                case Wave::Crackle: {
                    // density is the mean number of crackles per second; a new one replaces the
                    // gain of the last with a value from 0.3 to 1.
                    if (rng.Value() < density / kSampleRate) crackleGain = 0.3 + 0.7 * rng.Value();
                    x += (rng.Value() * 2 - 1) * crackleGain;
                    crackleGain *= crackleFall;
                    break;
                }
            }
            // Phase is accumulated instead of computed from t, so a changing pitch causes no jump;
            // the wrap keeps it in 0 to 1, as the shapes above expect.
            ph += dt;
            ph -= std::floor(ph);
        }
        // Unrelated voices add in power, so 4 voices are divided by 2 rather than 4.
        if (voices > 1) x /= std::sqrt(static_cast<double>(voices));
        if (highpass.set) x = hp2.Process(hp.Process(x, Svf::Mode::High), Svf::Mode::High);
        if (lowpass.set) x = lp2.Process(lp.Process(x, Svf::Mode::Low), Svf::Mode::Low);
        if (bandpass.set) x = bp.Process(x, Svf::Mode::Band);
        if (formant) {
            // A voice's source falls off steeply above its formants.
            x = glottal.Process(x, Svf::Mode::Low);
            x = fmt[0].Process(x, Svf::Mode::Band) + 0.7 * fmt[1].Process(x, Svf::Mode::Band) +
                0.35 * fmt[2].Process(x, Svf::Mode::Band);
        }
        // Dividing by tanh(drive) keeps an input of 1 at 1, however strong the drive.
        if (drive > 0) x = std::tanh(drive * x) / std::tanh(drive);
        // The envelope rises in a straight line, stays through the hold, then falls to 1/e per
        // decay; a decay of 0 keeps it at full level.
        double env = attack > 0 ? std::min(t / attack, 1.0) : 1.0;
        if (decay > 0 && t > attack + hold) env *= std::exp(-(t - attack - hold) / decay);
        if (t >= releaseStart) {
            // Remembers the level at the gate's end so the release starts from there. With an
            // attack of 0.1 and a gate of 0.05 it falls from 0.5, not from 1.
            if (envAtRelease < 0) envAtRelease = env;
            env = release > 0 ? envAtRelease * std::max(0.0, 1 - (t - releaseStart) / release) : 0;
        }
        long at = offset + i;
        // In a loop the tail is added to the start: with 44100 samples, position 44200 lands at
        // 100. The remainder of a negative position is negative or zero, hence the shift.
        if (wrap) {
            at %= total;
            if (at < 0) at += total;
        } else if (at < 0 || at >= total) {
            continue;
        }
        out[static_cast<size_t>(at)] += static_cast<float>(gain * env * x);
    }
}

}  // namespace sfx
