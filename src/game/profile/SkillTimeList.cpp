/*
 * Parses and edits a comma-separated list of expiry times held in one string. Usable, TakeOne,
 * DropExpired and FirstInvalid all start from Entries, which records where each entry sits so that
 * Remove can cut it from the same text. Those positions hold only until the string changes, so the
 * two removing methods take out one entry and return at once.
 */
#include "game/profile/SkillTimeList.h"

#include <charconv>

namespace hexpop {

std::vector<SkillTimeList::Entry> SkillTimeList::Entries(std::string_view list) {
    std::vector<Entry> out;
    size_t start = 0;
    // With <=, an empty list or a trailing comma still gets a pass, on empty text; start then
    // becomes size + 1 and the loop ends.
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        const std::string_view text = list.substr(start, end - start);
        if (text.size() > 3) {
            Entry e{start, text.size(), 0, false};
            const auto r = std::from_chars(text.data(), text.data() + text.size(), e.expiry);
            // The number must fill the whole entry: "1700x" stops at the x and is invalid, as is a
            // value too large for int64_t.
            e.valid = r.ec == std::errc() && r.ptr == text.data() + text.size();
            out.push_back(e);
        }
        start = end + 1;
    }
    return out;
}

int SkillTimeList::Usable(std::string_view list, int64_t now) {
    int n = 0;
    for (const Entry& e : Entries(list)) n += e.valid && e.expiry - now > kLastSeconds;
    return n;
}

void SkillTimeList::Remove(std::string& list, const Entry& e) {
    if (e.pos + e.len < list.size()) {
        // Removing 2222 from "1111,2222,3333" has pos 5 and len 4, so five characters go and
        // "1111,3333" is left.
        list.erase(e.pos, e.len + 1);  // the entry and the comma after it
    } else if (e.pos > 0) {
        list.erase(e.pos - 1, e.len + 1);  // the last entry and the comma before it
    } else {
        list.clear();
    }
}

bool SkillTimeList::TakeOne(std::string& list, int64_t now) {
    for (const Entry& e : Entries(list)) {
        if (e.valid && e.expiry - now > kLastSeconds) {
            Remove(list, e);
            return true;
        }
    }
    return false;
}

bool SkillTimeList::DropExpired(std::string& list, int64_t now) {
    for (const Entry& e : Entries(list)) {
        // An entry with 1 to 60 seconds left is neither usable nor dropped; it stays in the list
        // until its expiry is reached.
        if (e.valid && e.expiry - now < 1) {
            Remove(list, e);
            return true;
        }
    }
    return false;
}

void SkillTimeList::Append(std::string& list, int64_t expiry) {
    if (!list.empty()) list += ',';
    list += std::to_string(expiry);
}

std::string SkillTimeList::FirstInvalid(std::string_view list) {
    for (const Entry& e : Entries(list))
        if (!e.valid) return std::string(list.substr(e.pos, e.len));
    return {};
}

}  // namespace hexpop
