#pragma once

namespace hexpop {

// The shop's rewarded video: the nine rewards of "videoReward" in turn ("DB_VideoIndex",
// default 1), each followed by its row's wait ("DB_VideoNextTime"). The host pays a completed
// video through InitAndroid.voidvideoReward; this is what the screens show and ask for.
class VideoReward {
public:
    static constexpr int kRows = 9;
    // The countdown shows until fewer than this many seconds are left.
    static constexpr int kShownFromSeconds = 2;

    // The next reward's row, 1..9 (a stored index outside that range counts as 1).
    static int Index();
    // Row `row`'s reward; TableError naming the table, row and cell when it does not read.
    static void Reward(int row, int& code, int& amount);
    // Seconds until the next video reward (0 once it is available).
    static int SecondsLeft();
    // The next video reward is available: the shop's button is free and the map shows its dot.
    static bool IsFree();
    // Asks the host for the shop's rewarded video when one is available and a host shows
    // videos; false (nothing asked) otherwise.
    static bool Request();
};

}  // namespace hexpop
