#pragma once
#include <string>
#include <vector>

#include "Layer.h"
#include "Mastering.h"

namespace sfx {

// One effect of the preset file: `sound NAME key=value ...` followed by its layer lines.
struct Effect {
    std::string name;
    std::vector<Layer> layers;
    Mastering master;
    double length = -1;  // seconds; the layers' span when negative (a loop must give it)

    std::vector<float> Render() const;
};

// Reads every effect of a preset file; throws PresetError naming file and line.
std::vector<Effect> LoadEffects(const std::string& file);

// Reads `key=value` words after a keyword into a Mastering and an optional length.
void ParseMastering(const std::vector<std::string>& words, size_t first, const std::string& where,
                    Mastering& m, double* length);

}  // namespace sfx
