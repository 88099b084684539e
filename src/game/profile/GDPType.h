#pragma once

namespace hexpop {

// What diamonds were spent on (ExpendGDP). Only BUYLOVE changes behaviour (no coin sound); the
// others go to the analytics log. The wheel and the challenge mode share 8.
enum class GDPType {
    NONE = 0,
    BUYSKILL = 1,
    BUYLOVE = 2,
    BUYBUBBLE = 3,
    BUYGANG = 4,
    BUYGB = 5,
    BUGDAOJU = 6,
    BUYBUQIANDAO = 7,
    ZHUANPAN = 8,
    Dare = 8,
};

}  // namespace hexpop
