#pragma once
#include <string>

namespace hexpop {

// One cell of the booster bag: a counted stock of a booster type, one time-limited booster of
// it, or an empty cell.
struct BackPackSKILL {
    int skillID = 0;
    bool btime = false;
    int iCount = 0;
    int iTime = 0;  // seconds left of a time-limited booster
    bool bisNull = false;
    std::string remark, remarkTitle;
};

}  // namespace hexpop
