// mapgen: makes the level map's layout tables and pictures from the map descriptions.
//   mapgen --book content/maps/maps.txt --content content [--check | --preview DIR]
// Writes CONTENT/Data/MapBtnConfig.txt and MapBtnConfig_min.txt, the backgrounds
// CONTENT/art/Map/mapmax/map_NN.svg, the map list's icons CONTENT/art/Img/mapChina/N.svg and the
// level reward icons CONTENT/art/Img/mapicon/*.svg. With --check it writes nothing and lists
// every file that differs from what it would write (exit 1), so hand edits are seen. With
// --preview it writes only the backgrounds into DIR, with the buttons and dots drawn on them.
#include <cstdio>
#include <string>
#include <vector>

#include "Background.h"
#include "FileSet.h"
#include "Icons.h"
#include "LayoutTables.h"
#include "MapBook.h"
#include "MapPlan.h"
#include "game/rules/MapLayout.h"

namespace {

using hexpop::MapLayout;

int Usage() {
    std::fprintf(stderr, "usage: mapgen --book FILE --content DIR [--check]\n");
    return 2;
}

// Every map's plan; a map that cannot be laid out is reported and the others still are, so one
// run lists every fault. Throws when any failed.
std::vector<mapgen::MapPlan> Plans(const std::vector<mapgen::MapSpec>& maps, const std::string& book) {
    std::vector<mapgen::MapPlan> plans;
    int failed = 0;
    for (const mapgen::MapSpec& m : maps) {
        try {
            plans.push_back(mapgen::PlanMap(m, MapLayout::kLevelsPerMap[m.number - 1], book));
        } catch (const mapgen::BookError& e) {
            std::fprintf(stderr, "mapgen: %s\n", e.what());
            ++failed;
        }
    }
    if (failed) throw mapgen::BookError(std::to_string(failed) + " map(s) cannot be laid out");
    return plans;
}

mapgen::FileSet Make(const std::vector<mapgen::MapPlan>& plans) {
    mapgen::FileSet files;
    files.Own("art/Map/mapmax");
    files.Own("art/Img/mapChina");
    files.Own("art/Img/mapicon");
    files.Add("Data/MapBtnConfig.txt", mapgen::ButtonTable(plans));
    files.Add("Data/MapBtnConfig_min.txt", mapgen::DotTable(plans));
    for (size_t m = 0; m < plans.size(); ++m) {
        files.Add("art/" + MapLayout::BackgroundPath(static_cast<int>(m)) + ".svg",
                  mapgen::PaintBackground(plans[m]));
        files.Add("art/" + MapLayout::ListIconPath(static_cast<int>(m)) + ".svg",
                  mapgen::PaintListIcon(plans[m]));
    }
    files.Add("art/Img/mapicon/gift.svg", mapgen::PaintGiftIcon(true, false));
    files.Add("art/Img/mapicon/gift_locked.svg", mapgen::PaintGiftIcon(false, false));
    files.Add("art/Img/mapicon/chest.svg", mapgen::PaintGiftIcon(true, true));
    files.Add("art/Img/mapicon/chest_locked.svg", mapgen::PaintGiftIcon(false, true));
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    std::string book, content, preview;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--book" && i + 1 < argc)
            book = argv[++i];
        else if (a == "--content" && i + 1 < argc)
            content = argv[++i];
        else if (a == "--check")
            check = true;
        else if (a == "--preview" && i + 1 < argc)
            preview = argv[++i];
        else
            return Usage();
    }
    if (book.empty() || (content.empty() && preview.empty())) return Usage();
    try {
        const std::vector<mapgen::MapSpec> maps = mapgen::LoadBook(book);
        if (static_cast<int>(maps.size()) != MapLayout::kMapCount)
            throw mapgen::BookError(book + ": " + std::to_string(maps.size()) + " maps, " +
                                    std::to_string(MapLayout::kMapCount) + " expected");
        const std::vector<mapgen::MapPlan> plans = Plans(maps, book);
        if (!preview.empty()) {
            mapgen::FileSet shots;
            for (size_t m = 0; m < plans.size(); ++m)
                shots.Add("map_" + std::to_string(m + 1) + ".svg", mapgen::PaintPreview(plans[m]));
            shots.Write(preview);
            std::printf("mapgen: previews in %s\n", preview.c_str());
            return 0;
        }
        const mapgen::FileSet files = Make(plans);
        if (check) {
            const std::vector<std::string> diffs = files.Compare(content);
            for (const std::string& d : diffs)
                std::fprintf(stderr, "mapgen: %s/%s\n", content.c_str(), d.c_str());
            if (!diffs.empty()) {
                std::fprintf(stderr,
                             "mapgen: run tools/mapgen (see content/maps/README.md) and commit the result\n");
                return 1;
            }
            std::printf("mapgen: %s matches %s\n", content.c_str(), book.c_str());
            return 0;
        }
        std::printf("mapgen: %d file(s) changed in %s\n", files.Write(content), content.c_str());
    } catch (const mapgen::BookError& e) {
        std::fprintf(stderr, "mapgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
