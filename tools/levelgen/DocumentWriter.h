#pragma once
#include <array>
#include <string>

#include "GeneratedLevel.h"

namespace levelgen {

// Writes a level document in the layout of the shipped ones: the fields one a line, then each
// cell list with one cell a line, sorted by row and column.
class DocumentWriter {
public:
    static std::string Write(const GeneratedLevel& level, int shots, const std::array<int, 3>& stars);
};

}  // namespace levelgen
