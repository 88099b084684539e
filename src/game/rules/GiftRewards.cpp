/*
 * Turns a gift row of a configuration table into code and amount pairs and credits them to the
 * profile. Parse checks only the shape of the text; Read adds the range checks and turns each
 * failure into a TableError. Give reaches Read through Of and the loaded tables, while Check runs
 * the same Read over a table handed to it and collects the messages.
 */
#include "game/rules/GiftRewards.h"

#include "game/data/BaseUIAnimation.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/TestScript.h"

namespace hexpop {

bool GiftRewards::Parse(std::string_view text, RewardList& out, std::string& badEntry) {
    out.clear();
    size_t at = 0;
    while (true) {
        // "1|5F3|2" is cut into "1|5" and "3|2". An empty text or a trailing "F" still yields an
        // empty entry, which ParseReward has to judge.
        const size_t end = text.find('F', at);
        const std::string_view entry =
            text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        int code = 0, amount = 0;
        if (!ChinaPay::ParseReward(entry, code, amount)) {
            badEntry = std::string(entry);
            return false;
        }
        out.emplace_back(code, amount);
        if (end == std::string_view::npos) return true;
        at = end + 1;
    }
}

RewardList GiftRewards::Read(const ConfigTable& table, const char* row) {
    const std::string where = std::string(kTable) + ": row \"" + row + "\", column \"V\"";
    const std::string* cell = table.FindCell(row, "V");
    if (!cell) throw TableError(where + ": missing");
    RewardList out;
    std::string bad;
    if (!Parse(*cell, out, bad)) throw TableError(where + ": entry \"" + bad + "\" is not code|amount");
    for (const auto& [code, amount] : out)
        if (!ChinaPay::IsCode(code) || amount < 1)
            throw TableError(where + ": entry \"" + std::to_string(code) + "|" + std::to_string(amount) +
                             "\" is no reward code 1-17 with an amount of 1 or more");
    return out;
}

RewardList GiftRewards::Of(const char* row) {
    return Read(DataManager::Instance().dDataSystemConfig, row);
}

bool GiftRewards::Give(const char* row, const char* takenKey, bool (*may)()) {
    // Read ahead of the operation, so a faulty row throws before the profile is touched.
    const RewardList gift = Of(row);
    const bool given = TestScript::Operation([&] {
        // Asked before the first credit: a refusal adds no reward and leaves takenKey alone.
        if (!may()) return false;
        for (const auto& [code, amount] : gift) ChinaPay::addRewardAll(code, amount, false);
        DataManager::Instance().SaveUserDate(takenKey, 1);
        return true;
    });
    if (given) BaseUIAnimation::ShowProp(gift);
    return given;
}

std::vector<std::string> GiftRewards::Check(const ConfigTable& table) {
    std::vector<std::string> faults;
    for (const char* row : {kReward24, kFirstPacks}) {
        // The try sits inside the loop so that a fault in the first row does not hide one in the
        // second.
        try {
            Read(table, row);
        } catch (const TableError& e) {
            faults.emplace_back(e.what());
        }
    }
    return faults;
}

}  // namespace hexpop
