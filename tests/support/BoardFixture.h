#pragma once
// Boards written as text for tests: one line per grid row from row 0, whitespace-separated
// keys, "." for an empty cell, odd rows indented by convention. "KEY#n" gives the cell's i
// attribute (a hidden part of a multi-cell bubble). Blank lines before the first row and after
// the last are dropped; a blank line between rows is an empty row.
//
//   A  B  .  C
//    A  .  B
//
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/BUBBLEDATA.h"

namespace hexpop::test {

inline std::vector<BUBBLEDATA> ParseBoard(std::string_view text) {
    std::vector<BUBBLEDATA> out;
    std::vector<std::string> lines;
    {
        std::istringstream in{std::string(text)};
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
    }
    auto blank = [](const std::string& l) { return l.find_first_not_of(" \t\r") == std::string::npos; };
    while (!lines.empty() && blank(lines.back())) lines.pop_back();
    size_t first = 0;
    while (first < lines.size() && blank(lines[first])) ++first;
    int row = 0;
    for (size_t li = first; li < lines.size(); ++li) {
        const std::string& line = lines[li];
        std::istringstream tokens(line);
        std::string tok;
        int col = 0;
        while (tokens >> tok) {
            const int width = 11 - (row & 1);
            if (col >= width) {
                throw std::invalid_argument("board row " + std::to_string(row) + " has more than " +
                                            std::to_string(width) + " cells: " + line);
            }
            if (tok != ".") {
                BUBBLEDATA d;
                d.row = row;
                d.col = col;
                const size_t hash = tok.find('#');
                d.key = tok.substr(0, hash);
                if (hash != std::string::npos) d.i = std::stoi(tok.substr(hash + 1));
                out.push_back(std::move(d));
            }
            ++col;
        }
        ++row;
    }
    return out;
}

// The cell list of a level document.
inline nlohmann::json CellsJson(const std::vector<BUBBLEDATA>& cells) {
    nlohmann::json a = nlohmann::json::array();
    for (const BUBBLEDATA& d : cells)
        a.push_back({{"key", d.key}, {"x", d.row}, {"y", d.col}, {"s", d.s}, {"i", d.i}});
    return a;
}

// A level document with every mandatory key; the layers are board texts.
struct LevelSpec {
    std::string bubble{};
    std::string sub{};
    std::string down{};
    std::string jysub{};
    std::vector<std::pair<std::string, int>> colours{{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}};
    int ballNumber = 30;
    int gang[5] = {0, 0, 0, 0, 0};
    int levelType = 1;
    int levelCount = 1;
};

inline nlohmann::json LevelDocument(const LevelSpec& spec) {
    nlohmann::json doc;
    doc["BallNumber"] = spec.ballNumber;
    doc["Star"] = {{"star1", 1000}, {"star2", 2000}, {"star3", 3000}};
    doc["ReadyBubble"] = {{"R1", 0}, {"R2", 0}, {"R3", 0}, {"R4", 0}};
    doc["Gang"] = {{"Gang1", spec.gang[0]},
                   {"Gang2", spec.gang[1]},
                   {"Gang3", spec.gang[2]},
                   {"Gang4", spec.gang[3]},
                   {"Gang5", spec.gang[4]}};
    doc["LevelType"] = {{"Type", spec.levelType}, {"Number", spec.levelCount}};
    nlohmann::json chance = nlohmann::json::array();
    for (const auto& [key, p] : spec.colours) chance.push_back({{"Key", key}, {"P", p}});
    doc["ObjChance"] = chance;
    doc["bubble"] = CellsJson(ParseBoard(spec.bubble));
    doc["sub"] = CellsJson(ParseBoard(spec.sub));
    doc["down"] = CellsJson(ParseBoard(spec.down));
    doc["jysub"] = CellsJson(ParseBoard(spec.jysub));
    return doc;
}

}  // namespace hexpop::test
