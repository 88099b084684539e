/*
 * Parses the text description of the maps line by line into specs and stops with a BookError at
 * the first fault. Each line is cut into words; a "map" line starts a new spec and other lines add
 * to the latest one. Rules about a single line are tested as it is read, while those about what a
 * map must have wait until the whole text is in. Line numbers go into the specs so that later
 * planning errors can name them.
 */
#include "MapBook.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Decor.h"

namespace mapgen {
namespace {

// The words of a line without its comment: a line whose first word starts with "#", or the rest
// of a line from a "#" followed by a space (colours are "#" and six digits).
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    // Without a "# " find gives npos and substr keeps the whole line. "path #aabbcc #112233 #
    // note" yields three words. Reading with >> also drops the carriage return that a binary read
    // can leave at the end.
    std::istringstream in(line.substr(0, line.find("# ")));
    for (std::string w; in >> w;) out.push_back(w);
    if (!out.empty() && out[0][0] == '#') out.clear();
    return out;
}

// Turns the words of one line into values. It holds the file name and line number so that each
// failed check can put them before its message, and since Fail never returns, callers use the
// results without testing them.
class Reader {
public:
    Reader(std::string file, int line) : file_(std::move(file)), line_(line) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw BookError(file_ + ":" + std::to_string(line_) + ": " + what);
    }
    double Number(const std::string& w) const {
        char* end = nullptr;
        const double v = std::strtod(w.c_str(), &end);
        // strtod stops at the first character it cannot use, so "12px" leaves end on the "p" and
        // fails. The empty test is needed because an empty word would otherwise pass as 0.
        if (w.empty() || *end) Fail("\"" + w + "\" is not a number");
        return v;
    }
    int Count(const std::string& w) const {
        const double v = Number(w);
        // The round trip through int refuses fractions: 3 stays 3, but 2.5 becomes 2 and fails.
        if (v < 0 || v != static_cast<int>(v)) Fail("\"" + w + "\" is not a count");
        return static_cast<int>(v);
    }
    Percent Point(const std::string& w) const {
        const size_t comma = w.find(',');
        if (comma == std::string::npos) Fail("\"" + w + "\" is not a point x,y");
        // Splits at the first comma only, so "50,20,3" fails in Number on "20,3", and "50," fails
        // on its empty second half.
        return {Number(w.substr(0, comma)), Number(w.substr(comma + 1))};
    }
    Colour Hex(const std::string& w) const {
        bool ok = w.size() == 7 && w[0] == '#';
        for (size_t i = 1; ok && i < w.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(w[i]));
        if (!ok) Fail("\"" + w + "\" is not a colour #rrggbb");
        return w;
    }
    void Arity(const std::vector<std::string>& w, size_t n) const {
        // n includes the keyword itself, hence n - 1 in the message.
        if (w.size() != n) Fail("\"" + w[0] + "\" takes " + std::to_string(n - 1) + " values");
    }
    void Kind(const std::string& k) const {
        if (!IsDecorKind(k)) Fail("unknown decoration \"" + k + "\" (" + DecorKindList() + ")");
    }

private:
    std::string file_;
    int line_;
};

void ReadLine(const std::vector<std::string>& w, const Reader& r, int line, MapSpec& m) {
    const std::string& key = w[0];
    if (key == "ground" || key == "path" || key == "water" || key == "plants") {
        r.Arity(w, 3);
        // The keyword picks the two fields that the shared code below fills. A repeated line for
        // the same map overwrites the earlier colours.
        Colour& a = key == "ground"  ? m.ground
                    : key == "path"  ? m.path
                    : key == "water" ? m.water
                                     : m.foliage;
        Colour& b = key == "ground"  ? m.groundShade
                    : key == "path"  ? m.pathEdge
                    : key == "water" ? m.waterRim
                                     : m.accent;
        a = r.Hex(w[1]);
        b = r.Hex(w[2]);
    } else if (key == "route") {
        if (w.size() < 5) r.Fail("a route needs at least 4 points");
        // Points are appended, so a second route line in one map continues the first, and
        // routeLine then names the later line.
        for (size_t i = 1; i < w.size(); ++i) m.route.push_back(r.Point(w[i]));
        m.routeLine = line;
    } else if (key == "lake") {
        r.Arity(w, 3);
        Water lake;
        lake.points.push_back(r.Point(w[1]));
        // The radii are written as a pair like a point, so the point parser reads them.
        const Percent radii = r.Point(w[2]);
        lake.rx = radii.x;
        lake.ry = radii.y;
        lake.line = line;
        m.waters.push_back(lake);
    } else if (key == "river") {
        if (w.size() < 5) r.Fail("a river takes a width and at least 3 points");
        Water river;
        river.river = true;
        river.width = r.Number(w[1]);
        for (size_t i = 2; i < w.size(); ++i) river.points.push_back(r.Point(w[i]));
        river.line = line;
        m.waters.push_back(river);
    } else if (key == "patches") {
        r.Arity(w, 2);
        m.patches = r.Count(w[1]);
    } else if (key == "scatter") {
        r.Arity(w, 3);
        r.Kind(w[1]);
        m.scatters.push_back({w[1], r.Count(w[2]), line});
    } else if (key == "place") {
        if (w.size() != 3 && w.size() != 4) r.Fail("\"place\" takes a kind, a point and an optional scale");
        r.Kind(w[1]);
        m.places.push_back({w[1], r.Point(w[2]), w.size() == 4 ? r.Number(w[3]) : 1.0, line});
    } else {
        r.Fail("unknown word \"" + key + "\"");
    }
}

}  // namespace

std::vector<MapSpec> ParseBook(const std::string& text, const std::string& file) {
    std::vector<MapSpec> maps;
    std::istringstream in(text);
    int line = 0;
    for (std::string s; std::getline(in, s);) {
        ++line;
        const std::vector<std::string> w = Words(s);
        if (w.empty()) continue;
        const Reader r(file, line);
        if (w[0] == "map") {
            r.Arity(w, 3);
            MapSpec m;
            m.number = r.Count(w[1]);
            // Numbers must run from 1 without gaps or repeats: after two maps only 3 is accepted.
            if (m.number != static_cast<int>(maps.size()) + 1)
                r.Fail("map " + w[1] + " out of order, map " + std::to_string(maps.size() + 1) + " expected");
            m.theme = w[2];
            m.line = line;
            maps.push_back(m);
            continue;
        }
        // Guards maps.back() below, which needs at least one map.
        if (maps.empty()) r.Fail("\"" + w[0] + "\" before the first map");
        ReadLine(w, r, line, maps.back());
    }
    for (const MapSpec& m : maps) {
        const Reader r(file, m.line);
        if (m.route.empty()) r.Fail("map " + std::to_string(m.number) + " has no route");
        // Ground and path stand for their shade and edge too, since one line sets both of a pair.
        // Water and plants have defaults and may be left out.
        if (m.ground.empty() || m.path.empty())
            r.Fail("map " + std::to_string(m.number) + " needs its ground and path colours");
    }
    return maps;
}

std::vector<MapSpec> LoadBook(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BookError(file + ": cannot be read");
    std::stringstream s;
    s << in.rdbuf();
    return ParseBook(s.str(), file);
}

}  // namespace mapgen
