#include <gtest/gtest.h>

#include <cmath>

#include "game/play/HumanPlayer.h"

namespace hexpop::test {
namespace {

// The casual player's aim error has the spread it is given, centred on the aim and bounded,
// and its stream is its own: the same seed gives the same errors, another seed others.
TEST(HumanPlayer, AimErrorHasTheGivenSpread) {
    constexpr int kDraws = 20000;
    constexpr double kSpread = 2.0;
    HumanPlayer player(7);
    double sum = 0, squares = 0, widest = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double e = player.AimError(kSpread);
        sum += e;
        squares += e * e;
        widest = std::max(widest, std::fabs(e));
    }
    const double mean = sum / kDraws;
    EXPECT_NEAR(mean, 0.0, 0.05);
    EXPECT_NEAR(std::sqrt(squares / kDraws - mean * mean), kSpread, 0.05);
    EXPECT_LE(widest, 3 * kSpread);
    EXPECT_GT(widest, 2 * kSpread);

    HumanPlayer same(7), again(7), other(8);
    const double e = same.AimError(1.0);
    EXPECT_EQ(e, again.AimError(1.0));
    EXPECT_NE(e, other.AimError(1.0));
}

}  // namespace
}  // namespace hexpop::test
