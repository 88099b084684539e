/*
 * Turns a line-based pattern file into one seamless music loop. LoadSong reads the file once from
 * top to bottom, so an instrument has to be defined before a row plays it and a pattern before a
 * song line names it. Render then walks the order, puts each step on one running step grid, mixes
 * the layers into a single buffer that wraps at its end, and hands that buffer to mastering.
 */
#include "Song.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "Dsp.h"
#include "EffectBook.h"

namespace sfx {

// A pattern counts each time the order names it: A B A with 16 steps each gives 48. The lookup
// throws for an unknown name, which LoadSong has already ruled out.
size_t Song::TotalSteps() const {
    size_t n = 0;
    for (const std::string& p : order) n += patterns.at(p).length;
    return n;
}

Song LoadSong(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw PresetError(file + ": cannot be read");
    Song song;
    song.name = std::filesystem::path(file).stem().string();
    song.master.loop = true;
    song.master.peak = 0.6;
    std::string line;
    int number = 0;
    // Doubles as the parser state: while it is set, lines are rows of that pattern. Map entries
    // don't move, so the pointer stays good until "end" clears it.
    Song::Pattern* open = nullptr;
    std::string openName;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = file + ":" + std::to_string(number);
        std::vector<std::string> words = SplitWords(line);
        if (words.empty()) continue;
        const std::string& head = words[0];
        // Text that is no number comes back from strtod as 0, which is below both the tempo and
        // the steps range and so is still rejected.
        auto number1 = [&](const std::string& what) {
            if (words.size() != 2) throw PresetError(where + ": " + what + " takes one number");
            return std::strtod(words[1].c_str(), nullptr);
        };
        // Tested before the keywords, so inside a pattern a word such as "tempo" is looked up as
        // an instrument.
        if (open) {
            if (head == "end") {
                if (open->rows.empty()) throw PresetError(where + ": pattern \"" + openName + "\" is empty");
                open = nullptr;
                continue;
            }
            if (!song.instruments.count(head))
                throw PresetError(where + ": unknown instrument \"" + head + "\"");
            Song::Row row{head, {}};
            for (size_t i = 1; i < words.size(); ++i) {
                // Bars only help the reader: "x . | o -" is four steps.
                if (words[i] == "|") continue;
                const std::string& t = words[i];
                if (t != "." && t != "-" && t != "x" && t != "o" && ParseFrequency(t) <= 0) {
                    throw PresetError(where + ": step \"" + t + "\" is not a note, x, o, - or .");
                }
                row.steps.push_back(t);
            }
            // The first row sets the pattern's length and later rows must match it; 12 steps after
            // a row of 16 is an error.
            if (open->length == 0) open->length = row.steps.size();
            if (row.steps.size() != open->length) {
                throw PresetError(where + ": row has " + std::to_string(row.steps.size()) +
                                  " steps, pattern \"" + openName + "\" has " + std::to_string(open->length));
            }
            open->rows.push_back(std::move(row));
        } else if (head == "tempo") {
            song.tempo = number1("tempo");
            if (song.tempo < 30 || song.tempo > 300) throw PresetError(where + ": tempo out of 30..300");
        } else if (head == "steps") {
            // The cast drops a fraction before the range check, so 4.9 becomes 4 and 0.5 becomes
            // 0, which is refused.
            song.stepsPerBeat = static_cast<int>(number1("steps"));
            if (song.stepsPerBeat < 1 || song.stepsPerBeat > 8)
                throw PresetError(where + ": steps out of 1..8");
        } else if (head == "master") {
            ParseMastering(words, 1, where, song.master, nullptr);
            // Set again after parsing because Render counts on it: as a one-shot, the buffer would
            // get a reverb tail, trimming and fades, and lose its exact length.
            song.master.loop = true;
        } else if (head == "inst") {
            if (words.size() < 3) throw PresetError(where + ": inst needs a name and layers");
            // A repeated name replaces the earlier layers. Rows keep only the name, so patterns
            // written before the change play the new layers too.
            song.instruments[words[1]] = ParseLayers({words.begin() + 2, words.end()}, where);
        } else if (head == "pattern") {
            if (words.size() != 2) throw PresetError(where + ": pattern needs one name");
            if (song.patterns.count(words[1]))
                throw PresetError(where + ": pattern \"" + words[1] + "\" twice");
            openName = words[1];
            open = &song.patterns[openName];
        } else if (head == "song") {
            for (size_t i = 1; i < words.size(); ++i) {
                if (!song.patterns.count(words[i]))
                    throw PresetError(where + ": unknown pattern \"" + words[i] + "\"");
                // Several song lines add up to one order.
                song.order.push_back(words[i]);
            }
        } else {
            throw PresetError(where + ": unknown line \"" + head + "\"");
        }
    }
    if (open) throw PresetError(file + ": pattern \"" + openName + "\" has no end");
    if (song.order.empty()) throw PresetError(file + ": no song line");
    return song;
}

std::vector<float> Song::Render() const {
    const double stepSec = StepSeconds();
    std::vector<float> out(static_cast<size_t>(std::lround(Seconds() * kSampleRate)), 0.f);
    // Seeding from the name gives each song its own start value, free of any clock. All notes draw
    // from this one generator, so adding a step shifts the random values of those after it.
    eng::Rng rng(HashName(name));
    size_t base = 0;
    for (const std::string& pname : order) {
        const Pattern& p = patterns.at(pname);
        for (const Row& row : p.rows) {
            const std::vector<Layer>& inst = instruments.at(row.instrument);
            for (size_t s = 0; s < row.steps.size(); ++s) {
                const std::string& t = row.steps[s];
                if (t == "." || t == "-") continue;
                // Worked out from the absolute step, so rounding errors don't pile up. At tempo
                // 100 with 4 steps per beat a step is 0.15 s, and step 10 starts at 1.5 s.
                const long offset = std::lround((base + s) * stepSec * kSampleRate);
                const double velocity = (t == "o" ? 0.5 : 1.0) * (0.92 + 0.08 * rng.Value());
                if (t == "x" || t == "o") {
                    // The two -1 values leave each layer its own frequency and gate length.
                    for (const Layer& l : inst) l.Render(out, offset, true, rng, -1, -1, velocity);
                    continue;
                }
                // Each "-" directly after a note lengthens it by one step, up to the end of the
                // row; a tie can't reach into the next pattern.
                size_t len = 1;
                while (s + len < row.steps.size() && row.steps[s + len] == "-") ++len;
                // A note with three dashes at 0.15 s per step gets 4 * 0.15 * 0.92 = 0.552 s. The
                // release follows the gate, inside the gap this leaves or beyond it.
                const double gate = len * stepSec * 0.92;
                const double hz = ParseFrequency(t);
                for (const Layer& l : inst) l.Render(out, offset, true, rng, hz, gate, velocity);
            }
        }
        // Moves on only after all rows are done, since the rows of a pattern sound together.
        base += p.length;
    }
    master.Apply(out);
    return out;
}

}  // namespace sfx
