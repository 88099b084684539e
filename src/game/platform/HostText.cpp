/*
 * Splits and converts host text through string views, building results in a local list that
 * replaces the caller's only after all items pass. Both list parsers share one splitting loop and
 * stop at the first bad item. The server time is read separately, as a fixed-width number.
 */
#include "game/platform/HostText.h"

#include "game/data/ConfigTable.h"

namespace hexpop {
namespace {

// The callback returns false to stop. Empty items are passed too: "a||b" calls it with "a", "" and
// "b" at indexes 0, 1 and 2, so skipped items still count in positions.
template <class F>
void ForEachItem(std::string_view text, char sep, F&& f) {
    size_t start = 0, index = 0;
    for (;;) {
        const size_t end = text.find(sep, start);
        if (!f(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
               index++))
            return;
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

std::string Item(std::string_view item, size_t index) {
    // Counts from 1 for readers and cuts the quoted item at 80 bytes.
    return "item " + std::to_string(index + 1) + " \"" + std::string(item.substr(0, 80)) + "\"";
}

}  // namespace

bool HostText::ParseInt(std::string_view t, int32_t& out) {
    return ParseDecimalInt(t, out);
}

bool HostText::ParsePriceList(std::string_view text, std::vector<std::pair<std::string, std::string>>& out,
                              std::string& error) {
    std::vector<std::pair<std::string, std::string>> items;
    bool ok = true;
    ForEachItem(text, '|', [&](std::string_view item, size_t index) {
        if (item.empty()) return true;
        const size_t hash = item.find('#');
        if (hash == std::string_view::npos) {
            error = Item(item, index) + " has no \"#\"";
            return ok = false;
        }
        const std::string_view price = item.substr(hash + 1);
        // "a#5#x" gives "a" and "5"; without a second "#" find returns npos and substr takes the
        // rest.
        items.emplace_back(std::string(item.substr(0, hash)), std::string(price.substr(0, price.find('#'))));
        return true;
    });
    if (ok) out = std::move(items);
    return ok;
}

bool HostText::ParseLevelValues(std::string_view text, std::vector<std::pair<int32_t, int32_t>>& out,
                                std::string& error) {
    std::vector<std::pair<int32_t, int32_t>> items;
    bool ok = true;
    ForEachItem(text, '|', [&](std::string_view item, size_t index) {
        if (item.size() <= 2) return true;
        const size_t comma = item.find(',');
        int32_t level = 0, value = 0;
        // Exactly one comma is allowed, so "1,2,3" is refused; ParseInt must accept both sides.
        if (comma == std::string_view::npos || item.find(',', comma + 1) != std::string_view::npos ||
            !ParseInt(item.substr(0, comma), level) || !ParseInt(item.substr(comma + 1), value)) {
            error = Item(item, index) + " is not a level number, \",\" and a value";
            return ok = false;
        }
        items.emplace_back(level, value);
        return true;
    });
    if (ok) out = std::move(items);
    return ok;
}

HostText::ServerTime HostText::ParseServerTime(std::string_view text, int64_t& seconds, std::string& error) {
    if (text.size() < 10) return ServerTime::None;
    int64_t v = 0;
    for (char c : text.substr(0, 10)) {
        if (c < '0' || c > '9') {
            error = "\"" + std::string(text.substr(0, 40)) + "\" does not start with 10 digits of seconds";
            return ServerTime::Bad;
        }
        // Ten digits reach at most 9,999,999,999, which needs 64 bits and cannot overflow v.
        v = v * 10 + (c - '0');
    }
    seconds = v;
    return ServerTime::Time;
}

}  // namespace hexpop
