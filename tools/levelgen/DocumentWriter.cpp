/*
 * Turns a finished board, its shot budget and its star marks into the document's JSON text. Write
 * emits the single fields in a fixed order, then passes each cell list to List. LevelGen::Verify
 * compares this text byte for byte with the files on disk, so a change of spacing or order here
 * makes existing documents differ.
 */
#include "DocumentWriter.h"

#include <sstream>

namespace levelgen {
namespace {

constexpr int kWeightTotal = 100;
constexpr const char* kColours = "ABCDE";

void List(std::ostringstream& out, const char* name, const std::vector<DocCell>& cells, bool last) {
    out << "  \"" << name << "\": [";
    for (size_t k = 0; k < cells.size(); ++k) {
        const DocCell& d = cells[k];
        // The separator goes before each record but the first, so no comma trails the last one.
        out << (k ? ",\n" : "\n") << "    {\"key\":\"" << d.key << "\",\"x\":" << d.row << ",\"y\":" << d.col
            << ",\"s\":0,\"i\":" << d.part << "}";
    }
    out << (cells.empty() ? "]" : "\n  ]") << (last ? "\n" : ",\n");
}

}  // namespace

std::string DocumentWriter::Write(const GeneratedLevel& g, int shots, const std::array<int, 3>& stars) {
    std::ostringstream out;
    out << "{\n";
    out << "  \"BallNumber\": " << shots << ",\n";
    out << "  \"Star\": {\"star1\": " << stars[0] << ", \"star2\": " << stars[1]
        << ", \"star3\": " << stars[2] << "},\n";
    out << "  \"ReadyBubble\": {\"R1\": 0, \"R2\": 0, \"R3\": 0, \"R4\": 0},\n";
    out << "  \"Gang\": {";
    for (int k = 0; k < 5; ++k) out << (k ? ", " : "") << "\"Gang" << (k + 1) << "\": " << g.gang[k];
    out << "},\n";
    out << "  \"LevelType\": {\"Type\": " << g.goalType << ", \"Number\": " << g.goalCount << "},\n";
    out << "  \"ObjChance\": [";
    for (int k = 0; k < g.colours; ++k) {
        // Whole-number division: 3 colours get 33 each, which adds up to 99, and 5 get 20.
        // kColours has five letters, so colours must not exceed 5.
        out << (k ? ", " : "") << "{\"Key\": \"" << kColours[k] << "\", \"P\": \"" << kWeightTotal / g.colours
            << "\"}";
    }
    out << "],\n";
    List(out, "bubble", g.bubble, false);
    List(out, "sub", g.sub, false);
    List(out, "jysub", g.jysub, false);
    List(out, "down", g.down, true);
    out << "}\n";
    return out.str();
}

}  // namespace levelgen
