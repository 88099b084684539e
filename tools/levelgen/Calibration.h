#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>

namespace levelgen {

// What the win bot measured on one level (a line of the calibration file):
//   N board=HASH need=S shots=B stars=A/B/C wins=W/G
// `need`: the shots the bot needed to win in 19 of 20 seeds; `shots`: the budget the stars
// were measured at; `stars`: the thresholds from its won games; `wins`: its wins at that
// budget. A provisional entry (while calibrating) has no stars.
struct Measured {
    int level = 0;
    int line = 0;
    std::string board;
    int need = 0;
    int shots = 0;
    bool hasStars = false;
    std::array<int, 3> stars{};
    std::string wins;
};

// The calibration file (content/levels/calibration.txt), written by tools/levelgen/calibrate
// and read by the generator. Faults throw PlanError naming the file and line.
class Calibration {
public:
    static Calibration Read(const std::string& path);
    static Calibration Parse(std::string_view text, const std::string& source);

    const Measured* Find(int level) const;
    const std::map<int, Measured>& All() const { return entries_; }
    const std::string& source() const { return source_; }

private:
    std::string source_;
    std::map<int, Measured> entries_;
};

}  // namespace levelgen
