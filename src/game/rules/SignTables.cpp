/*
 * Answers lookups in the sign-in tables from a parsed copy kept in this object. Each lookup calls
 * Refresh first, which compares the tables' serials and parses again only on a change; Entry then
 * picks the row or null. Check parses the tables it is given and leaves that copy alone.
 */
#include "game/rules/SignTables.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"

namespace hexpop {
namespace {

constexpr int kBoxSquares[] = {6, 14, 27};

// Index 0 is never returned, since days, squares and rows count from 1; a number out of range or a
// row not marked ok gives null.
template <class Values, class Flags>
auto* Entry(const Values& values, const Flags& ok, int i) {
    return i >= 1 && i < static_cast<int>(values.size()) && ok[i] ? &values[i] : nullptr;
}

}  // namespace

bool SignTables::IsBoxSquare(int square) {
    return std::find(std::begin(kBoxSquares), std::end(kBoxSquares), square) != std::end(kBoxSquares);
}

bool SignTables::IsBoxDay(int cycleDay) {
    if (cycleDay < 1 || cycleDay > kCycleDays) return false;
    // Folds the day onto squares 1..31: day 37 gives 36 % 31 + 1 = 6, a box square.
    return IsBoxSquare((cycleDay - 1) % kSquares + 1);
}

void SignTables::Refresh() {
    DataManager& dm = DataManager::Instance();
    const Sources s{&dm.dDataSignmap7, &dm.dDataSignmap31, &dm.dDataSignmap31Reward, &dm.dDataSigninGG};
    const std::array<uint64_t, 4> serials{s.Signmap7->Serial(), s.Signmap31->Serial(),
                                          s.Signmap31Reward->Serial(), s.signinGG->Serial()};
    if (loaded_ && serials == serials_) return;
    // Pointers handed out earlier point into parsed_, so what they show changes here; use them at
    // once.
    parsed_ = Parse(s);
    serials_ = serials;
    loaded_ = true;
    for (const std::string& f : parsed_.faults) eng::Log::Error("sign-in tables: " + f);
}

const RewardList* SignTables::Qiandao7Day(int day) {
    Refresh();
    return Entry(parsed_.qiandao, parsed_.qiandaoOk, day);
}

const RewardList* SignTables::Gift7Day(int day) {
    Refresh();
    return Entry(parsed_.gift, parsed_.giftOk, day);
}

const SignPoint* SignTables::Square(int square) {
    Refresh();
    return Entry(parsed_.squares, parsed_.squareOk, square);
}

const RewardList* SignTables::CycleDay(int day) {
    Refresh();
    return Entry(parsed_.cycle, parsed_.cycleOk, day);
}

const RewardList* SignTables::WeekRow(int row) {
    Refresh();
    return Entry(parsed_.week, parsed_.weekOk, row);
}

const std::vector<std::string>& SignTables::Faults() {
    Refresh();
    return parsed_.faults;
}

std::vector<std::string> SignTables::Check(const Sources& tables) {
    return Parse(tables).faults;
}

}  // namespace hexpop
