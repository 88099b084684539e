// libFuzzer target: the configuration table reader, in both separator modes, and the look-ups
// that readers make on the result.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/data/TableReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (eng::Log::MuteStderr(true), true);
    (void)muted;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The same bytes are read under both names, one for each separator mode. The try sits inside
    // the loop so that a rejection under the first name does not skip the second.
    for (const char* name : {"Bubble", "Language"}) {
        try {
            std::vector<std::string> dropped;
            const hexpop::ConfigTable t =
                hexpop::TableReader::Parse(name, text, std::string("Data/") + name, &dropped);
            for (const std::string& key : t.Keys()) {
                for (const auto& [column, cell] : t.GetRow(key)) {
                    // Arbitrary cells are often not integers; catching here lets the remaining
                    // cells still be looked up.
                    try {
                        (void)t.Int(key, column);
                    } catch (const hexpop::TableError&) {
                    }
                }
            }
            (void)t.ToText();
        } catch (const hexpop::TableError&) {
        }
    }
    return 0;
}
