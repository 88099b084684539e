/*
 * Produces the finished documents of the planned levels and compares them with a folder of files.
 * For each wanted level, Make builds the board, takes shots and stars from the calibration, writes
 * the text and runs the game's checker on it. A calibration entry counts only while its board
 * hash, and the shot count its stars were measured at, still match the plan. Make stops at the
 * first faulty level, whereas Verify gathers its faults in a list.
 */
#include "LevelGen.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "DocumentWriter.h"
#include "LevelBuilder.h"
#include "game/data/LevelChecker.h"
#include "game/data/LevelDocument.h"

namespace levelgen {
namespace {

// The message in Budget spells this number out as "four", so the two must change together.
constexpr int kChainLength = 4;
constexpr std::array<int, 3> kPlaceholderStars = {1, 2, 3};

std::string Where(const Plan& plan, const LevelPlan& level) {
    return plan.source + ":" + std::to_string(level.line) + ": level " + std::to_string(level.level) + ": ";
}

std::string Calibrate(int level) {
    return "run tools/levelgen/calibrate --levels " + std::to_string(level);
}

}  // namespace

// Throws when there is no entry, so callers can use the result without a null check.
const Measured& LevelGen::Calibrated(const LevelPlan& level) const {
    const Measured* m = cal_.Find(level.level);
    if (!m)
        throw PlanError(Where(plan_, level) + "not calibrated in " + cal_.source() + ": " +
                        Calibrate(level.level));
    return *m;
}

int LevelGen::Budget(const LevelPlan& level) const {
    // A share rounds up, so that any share above 0 gives at least one shot.
    auto slack = [&](int need) { return level.slackShare ? (need * level.slack + 99) / 100 : level.slack; };
    if (!level.challenge()) return Calibrated(level).need + slack(Calibrated(level).need);
    // The chain looks at all challenge levels of the plan, not just those in the requested range,
    // so each of them must be calibrated before one can get a budget.
    std::vector<int> needs;
    for (const LevelPlan& p : plan_.levels) {
        if (p.challenge()) needs.push_back(Calibrated(p).need);
    }
    if (static_cast<int>(needs.size()) < kChainLength) {
        throw PlanError(Where(plan_, level) + "a chain is four challenge levels, the plan has " +
                        std::to_string(needs.size()));
    }
    // Largest first: needs of 12, 20, 9, 15 and 18 give 20 + 18 + 15 + 12 = 65. A 10% slack is
    // then taken once from the sum and adds 7, for 72 shots.
    std::sort(needs.rbegin(), needs.rend());
    int sum = 0;
    for (int k = 0; k < kChainLength; ++k) sum += needs[k];
    return sum + slack(sum);
}

std::vector<Document> LevelGen::Make(const Options& o) const {
    std::vector<Document> out;
    std::map<std::string, int> boards;  // cells -> level
    for (const LevelPlan& p : plan_.levels) {
        // Both ends of a range count, and a level covered by two ranges is still made once.
        const bool wanted =
            o.ranges.empty() || std::any_of(o.ranges.begin(), o.ranges.end(), [&](const auto& r) {
                return p.level >= r.first && p.level <= r.second;
            });
        if (!wanted) continue;
        Document d;
        d.level = p.level;
        d.file = hexpop::LevelDocument::FileName(p.level) + ".txt";
        // Build's errors already carry the plan line, so they are not wrapped again.
        d.board = LevelBuilder::Build(plan_, p, book_);
        std::array<int, 3> stars = kPlaceholderStars;
        // This branch never touches the calibration, so boards can be made before any have been
        // measured.
        if (o.ample > 0) {
            d.shots = o.ample;
        } else {
            const Measured& m = Calibrated(p);
            // The measured need belongs to one exact board, so the hash is checked before the
            // budget is worked out.
            if (m.board != d.board.board) {
                throw PlanError(Where(plan_, p) + "the board has changed since it was calibrated (" +
                                cal_.source() + ":" + std::to_string(m.line) + "): " + Calibrate(p.level));
            }
            d.shots = Budget(p);
            if (m.hasStars) {
                // Stars depend on the shot count: if a new slack moves the budget from 30 to 32,
                // the stars measured at 30 are refused.
                if (m.shots != d.shots) {
                    throw PlanError(Where(plan_, p) + "its stars were measured at " +
                                    std::to_string(m.shots) + " shots, the plan now gives " +
                                    std::to_string(d.shots) + ": " + Calibrate(p.level));
                }
                stars = m.stars;
            } else if (!o.provisional) {
                throw PlanError(Where(plan_, p) + "has no stars in " + cal_.source() + ": " +
                                Calibrate(p.level));
            }
        }
        d.text = DocumentWriter::Write(d.board, d.shots, stars);
        // The check reads the final text, and all its faults go into one exception.
        const std::vector<std::string> faults =
            hexpop::LevelChecker::CheckLevel("Data/level/" + d.file, d.text, bubble_);
        if (!faults.empty()) {
            std::string all;
            for (const std::string& f : faults) all += "\n  " + f;
            throw PlanError(Where(plan_, p) + "the document fails the level check:" + all);
        }
        // The comparison uses the cells themselves, not the fingerprint, so two levels that differ
        // just in goal, gang or number of colours still count as the same board. The bar keeps
        // equal records in different lists apart. Only levels made in this call are compared.
        std::ostringstream cells;
        for (const auto* list : {&d.board.bubble, &d.board.sub, &d.board.jysub, &d.board.down}) {
            for (const DocCell& c : *list)
                cells << c.key << ' ' << c.row << ' ' << c.col << ' ' << c.part << ';';
            cells << '|';
        }
        auto [it, fresh] = boards.try_emplace(cells.str(), p.level);
        if (!fresh) {
            throw PlanError(Where(plan_, p) + "has the same board as level " + std::to_string(it->second) +
                            " (change its seed)");
        }
        out.push_back(std::move(d));
    }
    return out;
}

// Looks up just the files of the given documents, so extra files in the folder are not reported.
std::vector<std::string> LevelGen::Verify(const std::vector<Document>& docs, const std::string& dir) const {
    std::vector<std::string> faults;
    for (const Document& d : docs) {
        const std::string path = (std::filesystem::path(dir) / d.file).string();
        // Binary mode keeps line endings as they are, so a file with other line endings counts as
        // different.
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            faults.push_back(path + ": missing (level " + std::to_string(d.level) + " is planned)");
            continue;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        if (text == d.text) continue;
        // The first line that differs.
        std::istringstream a(text), b(d.text);
        std::string la, lb;
        int line = 0;
        while (true) {
            ++line;
            const bool ga = static_cast<bool>(std::getline(a, la));
            const bool gb = static_cast<bool>(std::getline(b, lb));
            if (!ga || !gb || la != lb) break;
        }
        faults.push_back(
            path + ":" + std::to_string(line) +
            ": differs from what the plan makes (edit content/levels/plan.txt and regenerate, never "
            "the document)");
    }
    return faults;
}

// The plan entry must be the one the document was made from, as the line mixes fields of both.
// Slack is written as a string, "20%" or "3", to keep a share apart from a count; "cells" counts
// the bubble list alone.
std::string LevelGen::Info(const Document& d, const LevelPlan& p) {
    std::ostringstream out;
    out << "{\"level\": " << d.level << ", \"file\": \"" << d.file << "\", \"board\": \"" << d.board.board
        << "\", \"slack\": \"" << p.slack << (p.slackShare ? "%" : "") << "\", \"shots\": " << d.shots
        << ", \"map\": " << p.map << ", \"challenge\": " << (p.challenge() ? "true" : "false")
        << ", \"cells\": " << d.board.bubble.size() << "}";
    return out.str();
}

}  // namespace levelgen
