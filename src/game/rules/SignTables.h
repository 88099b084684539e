#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/data/ConfigTable.h"
#include "game/profile/ProfileHooks.h"

namespace hexpop {

// A square's place on the 31-day board: "x" across and "y" down from the board's top left, in
// board pixels.
struct SignPoint {
    int x = 0, y = 0;
};

// The sign-in tables read and checked once: "Signmap7" (the 7-day sign-in's three rewards and
// the 7-day gift's up to four rewards of each day), "Signmap31" (the board's squares),
// "Signmap31Reward" (the rewards of the 93 days of the board's cycle) and "signinGG" (the three
// sets of the weekly sign-in). They are parsed again when one of the tables changes. A broken
// cell is a fault naming table, row, column and text, logged once per parse; the day it belongs
// to has no rewards (null), so its claim is refused and nothing is stored.
class SignTables : public eng::Singleton<SignTables> {
public:
    static const char* TypeName() { return "SignTables"; }

    static constexpr int kSevenDays = 7;
    static constexpr int kQiandaoRewards = 3;  // entries of "reward" the 7-day sign-in pays
    static constexpr int kGiftSlots = 4;       // "reward"k / "count"k, k = 1..4
    static constexpr int kSquares = 31;
    static constexpr int kCycleDays = 93;
    static constexpr int kWeekSets = 3, kWeekDays = 7;
    // The board's picture frame that "Signmap31" positions lie in (board pixels).
    static constexpr int kBoardWidth = 720, kBoardHeight = 1024;

    struct Sources {
        const ConfigTable* Signmap7 = nullptr;
        const ConfigTable* Signmap31 = nullptr;
        const ConfigTable* Signmap31Reward = nullptr;
        const ConfigTable* signinGG = nullptr;
    };

    // The 7-day sign-in's three rewards of day 1..7, or null.
    const RewardList* Qiandao7Day(int day);
    // The 7-day gift's rewards of day 1..7 (the slots with a code above 0), or null.
    const RewardList* Gift7Day(int day);
    // Square 1..31 of the board, or null.
    const SignPoint* Square(int square);
    // The board's rewards of cycle day 1..93: four pairs on a box day, one on the others, or
    // null.
    const RewardList* CycleDay(int day);
    // Row 1..21 of the weekly sign-in: the day's pair, and on the seventh row of a set also the
    // second reward of day 7; or null.
    const RewardList* WeekRow(int row);
    // The faults of the last parse, one line each.
    const std::vector<std::string>& Faults();

    // Parses and checks `tables`: the same rules and messages as the game's own reading.
    static std::vector<std::string> Check(const Sources& tables);
    // A box day of the board's cycle: the box squares (6, 14, 27) of each of its three laps.
    static bool IsBoxDay(int cycleDay);
    static bool IsBoxSquare(int square);

private:
    friend class eng::Singleton<SignTables>;
    SignTables() = default;

    struct Parsed {
        std::array<RewardList, kSevenDays + 1> qiandao, gift;
        std::array<bool, kSevenDays + 1> qiandaoOk{}, giftOk{};
        std::array<SignPoint, kSquares + 1> squares{};
        std::array<bool, kSquares + 1> squareOk{};
        std::array<RewardList, kCycleDays + 1> cycle;
        std::array<bool, kCycleDays + 1> cycleOk{};
        std::array<RewardList, kWeekSets * kWeekDays + 1> week;
        std::array<bool, kWeekSets * kWeekDays + 1> weekOk{};
        std::vector<std::string> faults;
    };
    static Parsed Parse(const Sources& tables);
    static void ParseSevenDays(const ConfigTable& t, Parsed& out);
    static void ParseSquares(const ConfigTable& t, Parsed& out);
    static void ParseCycle(const ConfigTable& t, Parsed& out);
    static void ParseWeek(const ConfigTable& t, Parsed& out);
    // Parses again when DataManager's tables have changed since the last parse.
    void Refresh();

    Parsed parsed_;
    std::array<uint64_t, 4> serials_{};
    bool loaded_ = false;
};

}  // namespace hexpop
