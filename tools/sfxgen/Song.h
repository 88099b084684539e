#pragma once
#include <map>
#include <string>
#include <vector>

#include "Layer.h"
#include "Mastering.h"

namespace sfx {

// A music loop read from a pattern file: instruments (layer lists), patterns of steps and the
// order the patterns play in. The rendered loop is exactly the song's length and wraps without
// a seam: notes ringing past the end sound at its start.
struct Song {
    struct Row {
        std::string instrument;
        std::vector<std::string> steps;
    };
    struct Pattern {
        std::vector<Row> rows;
        size_t length = 0;
    };
    double tempo = 100;  // beats per minute
    int stepsPerBeat = 4;
    Mastering master;
    std::map<std::string, std::vector<Layer>> instruments;
    std::map<std::string, Pattern> patterns;
    std::vector<std::string> order;
    std::string name;

    double StepSeconds() const { return 60.0 / (tempo * stepsPerBeat); }
    size_t TotalSteps() const;
    double Seconds() const { return TotalSteps() * StepSeconds(); }
    std::vector<float> Render() const;
};

// Throws PresetError naming file and line.
Song LoadSong(const std::string& file);

}  // namespace sfx
