#include "LevelBuilder.h"

#include <algorithm>
#include <cstdio>

#include "Colourer.h"
#include "Placer.h"
#include "ShapeMaker.h"

namespace levelgen {
namespace {

constexpr int kFlyGoalType = 2;
constexpr int kElfGoalType = 1;

uint64_t Mix(uint64_t x) {
    // splitmix64's finaliser.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// An FNV-1a step for each byte, then a closing 0xFF, so that "AB" followed by "C" hashes
// differently from "A" followed by "BC".
void Hash(uint64_t& h, const std::string& s) {
    for (unsigned char ch : s) h = (h ^ ch) * 0x100000001B3ull;
    h = (h ^ 0xFF) * 0x100000001B3ull;
}

// Numbers are hashed as decimal text, so the result does not depend on the byte order or width of
// int.
void Hash(uint64_t& h, int v) {
    Hash(h, std::to_string(v));
}

}  // namespace

uint64_t LevelBuilder::LevelSeed(uint64_t planSeed, int level, int levelSeed) {
    // The level's own seed is shifted into the top 24 bits before the last mix, so its bits above
    // the lowest 24 are dropped.
    return Mix(Mix(planSeed) ^ Mix(static_cast<uint64_t>(level)) ^ (static_cast<uint64_t>(levelSeed) << 40));
}

Layout LevelBuilder::MakeLayout(const LevelPlan& p, const PictureBook& book, uint64_t seed) {
    // One stream per stage, so that a change to one stage's draws leaves the others alone.
    eng::Rng shapeRng(Mix(seed ^ 1)), paintRng(Mix(seed ^ 2)), placeRng(Mix(seed ^ 3));
    // The shape stage returns the layout that the next two change in place, so their order
    // matters.
    Layout l = ShapeMaker::Make(p, book, shapeRng);
    Colourer::Paint(l, p, paintRng);
    Placer::Place(l, p, placeRng);
    return l;
}

GeneratedLevel LevelBuilder::ToDocument(const LevelPlan& p, const Layout& l) {
    GeneratedLevel g;
    g.level = p.level;
    g.colours = p.colours;
    g.gang = p.gang;
    g.goalType = p.goal == GoalKind::Fly ? kFlyGoalType : kElfGoalType;
    g.goalCount = p.goalCount;
    int elves = 0;
    for (const Cell c : l.All()) {
        const Slot& s = l.at(c);
        if (s.role == Role::Empty) continue;
        DocCell d{"", c.row, c.col, s.part};
        if (s.role == Role::Wall) {
            d.key = p.wall;
        } else if (s.role == Role::Fixed) {
            d.key = s.key;
            // Counts two-letter keys such as "BJ" or "AC" as elves; "GD" is not one.
            const bool elf = s.key.size() == 2 && ((s.key[1] == 'J' && s.key[0] <= 'E') ||
                                                   (s.key[0] == 'A' && s.key[1] >= 'A' && s.key[1] <= 'E'));
            elves += elf ? 1 : 0;
        } else {
            // Colour and ElfSpot cells both end up here, and each must have been painted within
            // the plan's colours.
            if (s.colour < 1 || s.colour > p.colours) {
                throw PlanError("cell " + std::to_string(c.row) + "," + std::to_string(c.col) +
                                " was left unpainted");
            }
            d.key = Placer::ColourKey(s.colour, "");
        }
        g.bubble.push_back(std::move(d));
    }
    // More elves than the goal asks for are accepted. A Fly goal is not counted, since its elf is
    // kept in flyElf and not among the bubbles.
    if (p.goal != GoalKind::Fly && elves < p.goalCount) {
        throw PlanError(std::to_string(elves) + " elves on the board, the goal asks for " +
                        std::to_string(p.goalCount));
    }
    for (const Layer& o : l.over) g.sub.push_back({o.key, o.cell.row, o.cell.col, 0});
    for (const Layer& u : l.under) g.down.push_back({u.key, u.cell.row, u.cell.col, 0});
    auto byCell = [](const DocCell& a, const DocCell& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    };
    // The bubble list needs no sort because All already runs by row and column. Overlays and
    // underlays come in the order they were laid.
    std::sort(g.sub.begin(), g.sub.end(), byCell);
    std::sort(g.down.begin(), g.down.end(), byCell);
    if (l.flyElf) g.jysub.push_back({"JY", l.flyElf->row, l.flyElf->col, 0});
    if (!l.Loose().empty()) {
        const Cell c = l.Loose().front();
        throw PlanError("cell " + std::to_string(c.row) + "," + std::to_string(c.col) +
                        " hangs from nothing");
    }
    // This comes last because the hash covers the finished, sorted lists.
    g.board = Fingerprint(g);
    return g;
}

GeneratedLevel LevelBuilder::Build(const Plan& plan, const LevelPlan& p, const PictureBook& book) {
    try {
        return ToDocument(p, MakeLayout(p, book, LevelSeed(plan.seed, p.level, p.seed)));
    } catch (const PlanError& e) {
        throw PlanError(plan.source + ":" + std::to_string(p.line) + ": level " + std::to_string(p.level) +
                        ": " + e.what());
    }
}

std::string LevelBuilder::Fingerprint(const GeneratedLevel& g) {
    uint64_t h = 0xCBF29CE484222325ull;
    Hash(h, g.colours);
    Hash(h, g.goalType);
    Hash(h, g.goalCount);
    for (int v : g.gang) Hash(h, v);
    for (const auto* list : {&g.bubble, &g.sub, &g.jysub, &g.down}) {
        // The length goes in first, so a record that moves from the end of one list to the start
        // of the next changes the hash. The level number is left out.
        Hash(h, static_cast<int>(list->size()));
        for (const DocCell& d : *list) {
            Hash(h, d.key);
            Hash(h, d.row);
            Hash(h, d.col);
            Hash(h, d.part);
        }
    }
    char buf[17];
    // Padded with zeros to 16 digits, as the value is compared as text with the calibration's.
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

}  // namespace levelgen
