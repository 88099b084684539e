// levelgen: makes the level documents of the planned levels.
//   levelgen [--plan FILE] [--pictures FILE] [--calibration FILE] [--bubble FILE] [--levels A-B,...]
//            (--out DIR | --verify DIR | --info) [--ample SHOTS] [--provisional]
// --out writes the documents into DIR; --verify lists every document of DIR that differs from
// what the plan makes (exit 1); --info prints one JSON line per level. --ample gives every level
// SHOTS shots and placeholder stars (the calibration's first games); --provisional accepts
// calibration entries without stars. Plan and calibration faults name their file and line.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Calibration.h"
#include "LevelGen.h"
#include "PictureBook.h"
#include "PlanReader.h"
#include "PlanText.h"
#include "engine/core/Log.h"
#include "game/data/TableReader.h"

namespace {

// Exit code 2 marks a bad command line; 1 is kept for documents that differ and for faults caught
// in main.
int Usage() {
    std::fprintf(stderr,
                 "usage: levelgen [--plan FILE] [--pictures FILE] [--calibration FILE] [--bubble FILE]\n"
                 "                [--levels A-B,...] (--out DIR | --verify DIR | --info) [--ample SHOTS] "
                 "[--provisional]\n");
    return 2;
}

// Takes "36-50" as 36..50 and a lone "36" as 36..36. Zero, a reversed pair, a missing bound or
// trailing text is refused; a and b may have been overwritten even then.
bool Range(const std::string& s, int& a, int& b) {
    const size_t dash = s.find('-');
    const std::string lo = s.substr(0, dash), hi = dash == std::string::npos ? lo : s.substr(dash + 1);
    auto num = [](const std::string& t, int& v) {
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        return !t.empty() && ec == std::errc() && p == t.data() + t.size();
    };
    return num(lo, a) && num(hi, b) && a >= 1 && b >= a;
}

}  // namespace

int main(int argc, char** argv) {
    std::string plan = "content/levels/plan.txt", pictures = "content/levels/pictures.txt",
                calibration = "content/levels/calibration.txt", bubble = "content/Data/Bubble.txt", levels,
                out, verify, ample;
    bool info = false, provisional = false;
    for (int i = 1; i < argc; ++i) {
        // Moves i onto the option's value, so the loop does not read the value as an option. False
        // means that the option was the last argument.
        auto next = [&](std::string& dst) {
            if (i + 1 >= argc) return false;
            dst = argv[++i];
            return true;
        };
        const std::string a = argv[i];
        // Each branch gives true for a fault. The two flags are set inside their branch and
        // negated, which gives false; an unknown option reaches the final true.
        if (a == "--plan"          ? !next(plan)
            : a == "--pictures"    ? !next(pictures)
            : a == "--calibration" ? !next(calibration)
            : a == "--bubble"      ? !next(bubble)
            : a == "--levels"      ? !next(levels)
            : a == "--out"         ? !next(out)
            : a == "--verify"      ? !next(verify)
            : a == "--ample"       ? !next(ample)
            : a == "--info"        ? !(info = true)
            : a == "--provisional" ? !(provisional = true)
                                   : true) {
            return Usage();
        }
    }
    // Exactly one mode must be chosen: --out with --info adds up to 2 and is refused, as is a sum
    // of 0.
    if ((out.empty() ? 0 : 1) + (verify.empty() ? 0 : 1) + (info ? 1 : 0) != 1) return Usage();
    levelgen::LevelGen::Options o;
    // With "1-3,7" start goes 0, 4, 6 and the loop ends past the size of 5. A trailing comma
    // leaves start equal to the size, so an empty piece is still parsed and refused. Without
    // --levels no range is added.
    for (size_t start = 0; !levels.empty() && start <= levels.size();) {
        const size_t comma = std::min(levels.find(',', start), levels.size());
        std::pair<int, int> r;
        if (!Range(levels.substr(start, comma - start), r.first, r.second)) return Usage();
        o.ranges.push_back(r);
        start = comma + 1;
    }
    // Range serves as the check for a whole number of at least 1, and ampleTo only takes its
    // second bound. Since 0 is refused here, the test for 0 below can tell whether --ample was
    // given.
    int ampleTo = 0;
    if (!ample.empty() && !Range(ample, o.ample, ampleTo)) return Usage();
    o.provisional = provisional;
    try {
        const std::string text = levelgen::PlanText::Read(bubble);
        // Stays in scope until the try block ends, so it covers the generation as well as the
        // parsing of the table.
        eng::Log::Capture quiet;
        hexpop::ConfigTable table = hexpop::TableReader::Parse("Bubble", text, bubble);
        levelgen::Calibration cal;
        // An ample run makes the levels that a calibration is measured on, so it must work before
        // there is a calibration file; cal stays empty then.
        if (o.ample == 0) cal = levelgen::Calibration::Read(calibration);
        const levelgen::LevelGen gen(levelgen::PlanReader::Read(plan), levelgen::PictureBook::Read(pictures),
                                     cal, std::move(table));
        const std::vector<levelgen::Document> docs = gen.Make(o);
        if (info) {
            for (const auto& d : docs)
                std::printf("%s\n", levelgen::LevelGen::Info(d, *gen.plan().Find(d.level)).c_str());
            return 0;
        }
        if (!verify.empty()) {
            const std::vector<std::string> faults = gen.Verify(docs, verify);
            // The faults go to stdout and the summary to stderr, so a pipe receives the list
            // alone.
            for (const std::string& f : faults) std::printf("%s\n", f.c_str());
            std::fprintf(stderr, "levelgen: %zu of %zu documents differ from the plan\n", faults.size(),
                         docs.size());
            return faults.empty() ? 0 : 1;
        }
        std::filesystem::create_directories(out);
        int written = 0;
        for (const auto& d : docs) {
            const std::string path = (std::filesystem::path(out) / d.file).string();
            // A document that already has the right text is neither rewritten nor counted, which
            // keeps its modification time. A file that does not open counts as changed.
            std::ifstream old(path, std::ios::binary);
            std::stringstream was;
            if (old) was << old.rdbuf();
            if (old && was.str() == d.text) continue;
            std::ofstream f(path, std::ios::binary | std::ios::trunc);
            f << d.text;
            // This also catches a failed open, since writing to an unopened stream leaves it
            // failed. Documents written before the fault stay in place.
            if (!f) throw levelgen::PlanError(path + ": cannot be written");
            ++written;
        }
        std::fprintf(stderr, "levelgen: %zu levels, %d documents written to %s\n", docs.size(), written,
                     out.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "levelgen: %s\n", e.what());
        return 1;
    }
}
