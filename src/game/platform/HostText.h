#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hexpop {

// The parsers of the text arguments that host reports carry. Each reads the whole text before
// anything is applied, so a report that does not parse changes nothing; `error` says what
// broke (the item and its position).
class HostText {
public:
    // The store price list of CommodityPricesSave: items separated by "|", each a store
    // product identifier, "#" and the displayed price ("hexpop_gold_1#¥6.00|..."). Parts after
    // a second "#" are ignored; empty items (a trailing "|") are skipped.
    static bool ParsePriceList(std::string_view text, std::vector<std::pair<std::string, std::string>>& out,
                               std::string& error);

    // The per-level values of SetLevelBubble: items separated by "|", each a level number, ","
    // and a value ("12,30|13,28"). Items of two characters or fewer are skipped.
    static bool ParseLevelValues(std::string_view text, std::vector<std::pair<int32_t, int32_t>>& out,
                                 std::string& error);

    // The server time of InitTimeChina: shorter than 10 characters means "no server time"
    // (None); otherwise the first 10 characters are the seconds since 1970-01-01 UTC.
    enum class ServerTime { None, Time, Bad };
    static ServerTime ParseServerTime(std::string_view text, int64_t& seconds, std::string& error);

    // A decimal integer as the host writes it: optional spaces around, optional sign, digits
    // (the tables' rule, ParseDecimalInt).
    static bool ParseInt(std::string_view text, int32_t& out);
};

}  // namespace hexpop
