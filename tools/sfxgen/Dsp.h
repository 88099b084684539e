#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace sfx {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Topology-preserving state-variable filter; stays stable while its cutoff moves.
class Svf {
public:
    enum class Mode { Low, High, Band };
    void Set(double cutoffHz, double q);
    double Process(double x, Mode mode);

private:
    double g_ = 0, k_ = 1.41421356, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

// A small Schroeder reverb: parallel damped combs into series allpasses. `size` 0..1 scales the
// delay lengths and the decay, `damp` 0..1 darkens the tail.
class Reverb {
public:
    Reverb(double size, double damp);
    double Process(double x);

private:
    struct Comb {
        std::vector<float> buf;
        size_t pos = 0;
        double store = 0;
    };
    struct Allpass {
        std::vector<float> buf;
        size_t pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    double feedback_, damp_;
};

// Removes the DC offset (one-pole high-pass near 15 Hz).
class DcBlocker {
public:
    double Process(double x) {
        const double y = x - x1_ + 0.9979 * y1_;
        x1_ = x;
        y1_ = y;
        return y;
    }

private:
    double x1_ = 0, y1_ = 0;
};

// Frequency in Hz of a note name such as "C4", "F#5", "Bb2" (A4 = 440 Hz); a plain number is
// taken as Hz. Returns a negative value when the text is neither.
double ParseFrequency(const std::string& text);

// FNV-1a of a text; seeds the noise of an effect from its name so every build is identical.
uint64_t HashName(const std::string& text);

}  // namespace sfx
