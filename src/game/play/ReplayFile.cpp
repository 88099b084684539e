/*
 * Turns a recorded game into JSON text and back, and moves that text to and from disk. Save writes
 * the result of ToJson; Load reads a whole file and hands it to FromJson, which checks format and
 * version before the other fields. The two conversions share key names and array positions, so a
 * change to one needs the same change in the other. The 64-bit seed and checksums travel as
 * hexadecimal strings.
 */
#include "game/play/ReplayFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "game/data/LevelDocument.h"

namespace hexpop {

namespace {

using nlohmann::json;

constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// Sixteen digits and the terminator fill the 17 bytes exactly. Leading zeros are kept, so 255
// becomes "00000000000000ff". As a string the value keeps all its bits even in JSON readers that
// hold numbers as doubles.
std::string Hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// std::stoull stops at the first character that is no digit, so the count it used is compared with
// the length: "12g4" uses 2 of 4 and is refused. A value too large for 64 bits throws and ends in
// the same error. Empty text needs its own test, because 0 used would equal its length.
uint64_t ParseHex(const std::string& s, const std::string& where) {
    size_t used = 0;
    uint64_t v = 0;
    try {
        v = std::stoull(s, &used, 16);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != s.size() || s.empty())
        throw std::runtime_error(where + ": \"" + s + "\" is not a hexadecimal checksum");
    return v;
}

// Returns null for event types that a replay does not store; ToJson leaves those events out.
const char* TypeName(eng::InputEvent::Type t) {
    using T = eng::InputEvent::Type;
    switch (t) {
        case T::PointerDown:
            return "down";
        case T::PointerMove:
            return "move";
        case T::PointerUp:
            return "up";
        case T::KeyDown:
            return "keydown";
        case T::KeyUp:
            return "keyup";
        default:
            return nullptr;
    }
}

// The reverse of TypeName, so the names in both must agree. `t` is left as it was when the name is
// unknown.
bool TypeOf(const std::string& s, eng::InputEvent::Type& t) {
    using T = eng::InputEvent::Type;
    static const std::pair<const char*, T> kTypes[] = {
        {"down", T::PointerDown}, {"move", T::PointerMove}, {"up", T::PointerUp},
        {"keydown", T::KeyDown},  {"keyup", T::KeyUp},
    };
    for (const auto& [name, type] : kTypes)
        if (s == name) {
            t = type;
            return true;
        }
    return false;
}

// The name of the value field carries the type, so an int preference of 3 comes back as an int and
// not as a float.
json PrefJson(const eng::PrefEntry& e) {
    switch (e.type()) {
        case eng::PrefType::Int:
            return {{"key", e.key}, {"int", std::get<int32_t>(e.value)}};
        case eng::PrefType::Float:
            return {{"key", e.key}, {"float", std::get<float>(e.value)}};
        default:
            return {{"key", e.key}, {"string", std::get<std::string>(e.value)}};
    }
}

}  // namespace

std::string ReplayFile::ContentVersion(int n) {
    uint64_t h = kFnvOffset;
    for (const std::string& path : {std::string("Data/Bubble"), "Data/level/" + LevelDocument::FileName(n)}) {
        // A file that cannot be loaded counts as empty text, so this still returns a version
        // instead of failing.
        const std::string text = eng::Resources::TryLoadText(path).value_or("");
        for (unsigned char c : text) {
            h ^= c;
            h *= kFnvPrime;
        }
        // The byte 0xff does not occur in UTF-8 text, so it marks the end of each file. Without it
        // "ab" followed by "c" would hash the same as "a" followed by "bc".
        h ^= 0xff;
        h *= kFnvPrime;
    }
    return Hex(h);
}

std::string ReplayFile::ToJson() const {
    json j;
    j["format"] = kFormat;
    j["version"] = kVersion;
    j["content"] = content;
    j["level"] = level;
    j["seed"] = Hex(seed);
    j["phase"] = phase;
    j["screen"] = {screenWidth, screenHeight};
    j["clock"] = unixMillis;
    j["last_frame"] = lastFrame;
    // Starting from json::array() makes an empty profile save as [] rather than null.
    json prefs = json::array();
    for (const eng::PrefEntry& e : profile) prefs.push_back(PrefJson(e));
    j["profile"] = std::move(prefs);
    json frames = json::array();
    for (const eng::InputRecording::Frame& f : input.frames()) {
        json events = json::array();
        for (const eng::InputEvent& e : f.events) {
            const char* t = TypeName(e.type);
            if (!t) continue;
            if (e.type == eng::InputEvent::Type::KeyDown || e.type == eng::InputEvent::Type::KeyUp)
                events.push_back({t, static_cast<int>(e.key)});
            else
                events.push_back({t, e.x, e.y});
        }
        // Frames without a stored event are left out, so frame numbers in the file may have gaps.
        if (!events.empty()) frames.push_back({f.frame, std::move(events)});
    }
    j["frames"] = std::move(frames);
    json sums = json::array();
    for (const auto& [frame, sum] : checksums) sums.push_back({frame, Hex(sum)});
    j["checksums"] = std::move(sums);
    return j.dump() + "\n";
}

ReplayFile ReplayFile::FromJson(const std::string& text, const std::string& source) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(source + ": not a replay (" + e.what() + ")");
    }
    // Looks up a required key and names it in the error when it is missing. The is_object test
    // comes first so that a valid JSON text of another kind, such as a list, gets the same
    // message.
    auto need = [&](const char* key) -> const json& {
        if (!j.is_object() || !j.contains(key))
            throw std::runtime_error(source + ": missing \"" + key + "\"");
        return j[key];
    };
    ReplayFile r;
    try {
        if (need("format") != kFormat) throw std::runtime_error(source + ": not a hexpop replay");
        if (need("version").get<int>() != kVersion)
            throw std::runtime_error(source + ": replay version " + need("version").dump() + " is not " +
                                     std::to_string(kVersion));
        r.content = need("content").get<std::string>();
        r.level = need("level").get<int>();
        r.seed = ParseHex(need("seed").get<std::string>(), source + ": seed");
        r.phase = need("phase").get<int>();
        // Recordings from before the tall layout were all made on the design layout.
        if (j.contains("screen")) {
            r.screenWidth = j["screen"].at(0).get<float>();
            r.screenHeight = j["screen"].at(1).get<float>();
            // Each side must lie from 1 to kMaxScreen, both included. The test is written as a
            // negated "in range", so a NaN would fail it as well. Without a "screen" entry the
            // member defaults of 720 by 1280 stand.
            if (!(r.screenWidth >= 1 && r.screenHeight >= 1 && r.screenWidth <= kMaxScreen &&
                  r.screenHeight <= kMaxScreen))
                throw std::runtime_error(source + ": screen " + j["screen"].dump() + " is not a layout size");
        }
        r.unixMillis = need("clock").get<int64_t>();
        r.lastFrame = need("last_frame").get<int64_t>();
        for (const json& p : need("profile")) {
            eng::PrefEntry e;
            e.key = p.at("key").get<std::string>();
            if (p.contains("int"))
                e.value = p["int"].get<int32_t>();
            else if (p.contains("float"))
                e.value = p["float"].get<float>();
            else
                e.value = p.at("string").get<std::string>();
            r.profile.push_back(std::move(e));
        }
        // Frame numbers must rise strictly. Starting at -1 admits frame 0 and refuses negative
        // numbers; a second frame 5 after a first one is refused too.
        int64_t previous = -1;
        for (const json& f : need("frames")) {
            eng::InputRecording::Frame fr;
            fr.frame = f.at(0).get<int64_t>();
            if (fr.frame <= previous)
                throw std::runtime_error(source + ": frame " + std::to_string(fr.frame) + " is out of order");
            previous = fr.frame;
            for (const json& e : f.at(1)) {
                eng::InputEvent ev;
                if (!TypeOf(e.at(0).get<std::string>(), ev.type))
                    throw std::runtime_error(source + ": frame " + std::to_string(fr.frame) +
                                             ": unknown event " + e.at(0).dump());
                if (ev.type == eng::InputEvent::Type::KeyDown || ev.type == eng::InputEvent::Type::KeyUp) {
                    const int k = e.at(1).get<int>();
                    // Checked before the cast, so a number from the file cannot become a key
                    // outside the enum's range.
                    if (k < 0 || k >= static_cast<int>(eng::Key::Count))
                        throw std::runtime_error(source + ": frame " + std::to_string(fr.frame) +
                                                 ": bad key " + std::to_string(k));
                    ev.key = static_cast<eng::Key>(k);
                } else {
                    ev.x = e.at(1).get<float>();
                    ev.y = e.at(2).get<float>();
                }
                fr.events.push_back(ev);
            }
            r.input.Add(std::move(fr));
        }
        for (const json& c : need("checksums"))
            r.checksums.emplace_back(c.at(0).get<int64_t>(),
                                     ParseHex(c.at(1).get<std::string>(), source + ": checksum"));
    } catch (const json::exception& e) {
        // Wrong types and missing array items arrive here as json exceptions and leave with the
        // source's name added. The runtime_errors thrown above already carry it and pass by this
        // handler.
        throw std::runtime_error(source + ": " + e.what());
    }
    return r;
}

bool ReplayFile::Save(const std::string& file, std::string& error) const {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    // The text goes to a neighbouring file that is then renamed, so when the write is seen to
    // fail, an existing replay keeps its old content. An error from create_directories is not
    // reported itself; without the directory the write below fails and is reported.
    const std::string tmp = file + ".tmp";
    {
        // The inner scope closes the stream before the rename, which some platforms refuse for an
        // open file.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << ToJson();
        if (!out) {
            error = "cannot write " + tmp;
            return false;
        }
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        error = "cannot move " + tmp + " to " + file + ": " + ec.message();
        return false;
    }
    return true;
}

ReplayFile ReplayFile::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + ": cannot be read");
    std::stringstream s;
    s << in.rdbuf();
    // The path serves as the source in error messages. An empty file gives empty text, which is
    // refused as not a replay.
    return FromJson(s.str(), file);
}

}  // namespace hexpop
