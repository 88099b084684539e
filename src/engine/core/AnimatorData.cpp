/*
 * Turns JSON into the clips and skins that an Animator plays. Load resolves and reads a file,
 * Parse walks its skins and clips, and ParseClip and ParseTrack fill in one clip and one track
 * each. Mistakes are collected as messages with their place in the document, so one pass can
 * report several, and a single one makes Parse return null. Results are shared through caches: by
 * path for files, including those that failed, and by address for JSON embedded in another
 * document.
 */
#include "engine/core/AnimatorData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateProps.h"

namespace eng {
namespace {

struct EaseName {
    const char* name;
    Ease ease;
};
constexpr EaseName kEases[] = {
    {"Linear", Ease::Linear},         {"InSine", Ease::InSine},       {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},   {"OutBounce", Ease::OutBounce}, {"OutElastic", Ease::OutElastic},
};

using Property = AnimationTrack::Property;

// Reads one key's value for the property; false (with the error recorded) when it is wrong.
bool KeyValue(const nlohmann::json& v, Property prop, AnimationTrack::Key& k) {
    // Sets dims to the number of components read and leaves the others as the caller set them. On
    // false, ParseTrack writes the message with the wording from Expected.
    switch (prop) {
        case Property::Visible:
            if (!v.is_boolean()) return false;
            k.v[0] = v.get<bool>() ? 1.0f : 0.0f;
            k.dims = 1;
            return true;
        case Property::Rotation:
        case Property::Alpha:
            if (!v.is_number()) return false;
            k.v[0] = v.get<float>();
            k.dims = 1;
            return true;
        case Property::Scale:
            if (v.is_number()) {
                // A bare number scales both axes alike: 2 reads the same as [2, 2].
                k.v[0] = k.v[1] = v.get<float>();
                k.dims = 2;
                return true;
            }
            [[fallthrough]];
        case Property::Position: {
            // A scale array must have exactly two numbers, while a position may add z as a third.
            const size_t maxDims = prop == Property::Position ? 3 : 2;
            if (!v.is_array() || v.size() < 2 || v.size() > maxDims) return false;
            for (size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_number()) return false;
                k.v[i] = v[i].get<float>();
            }
            k.dims = static_cast<int>(v.size());
            return true;
        }
        // ParseTrack handles frame tracks before it reads keys, so they have no key value here.
        case Property::Frames:
            return false;
    }
    return false;
}

const char* Expected(Property prop) {
    switch (prop) {
        case Property::Visible:
            return "true or false";
        case Property::Rotation:
            return "degrees";
        case Property::Alpha:
            return "a number 0..1";
        case Property::Scale:
            return "a number or [x, y]";
        default:
            return "[x, y] or [x, y, z]";
    }
}

// May return early with a half-filled track. That does no harm, because each early return has
// recorded an error and Parse then discards the whole document.
void ParseTrack(TemplateProps& p, AnimationTrack& t) {
    t.target = p.String("target");
    t.property = p.Enum("property",
                        {{"position", Property::Position},
                         {"scale", Property::Scale},
                         {"rotation", Property::Rotation},
                         {"alpha", Property::Alpha},
                         {"visible", Property::Visible},
                         {"frames", Property::Frames}},
                        Property::Position);
    if (!p.Has("property")) p.Error("property", "missing");
    // Frame tracks are timed by fps and not by keys, so this branch returns before ease and keys
    // are read.
    if (t.property == Property::Frames) {
        t.fps = p.Float("fps", 10);
        // ParseClip divides the frame count by fps to find a missing duration, so zero and
        // negative rates are refused.
        if (t.fps <= 0) p.Error("fps", "must be above 0");
        t.hold = p.Bool("hold", false);
        const nlohmann::json* frames = p.Raw("frames");
        if (!frames || !frames->is_array() || frames->empty()) {
            p.Error("frames", "expected a non-empty array of sprite paths");
            return;
        }
        for (const auto& f : *frames) {
            if (!f.is_string()) {
                p.Error("frames", "expected sprite path strings");
                return;
            }
            t.frames.push_back(f.get<std::string>());
        }
        return;
    }
    if (const nlohmann::json* e = p.Raw("ease")) {
        bool found = false;
        // Names must match exactly, including case. A value that is not a string matches nothing
        // and ends in the same error as an unknown name.
        for (const EaseName& n : kEases)
            if (e->is_string() && *e == n.name) t.ease = n.ease, found = true;
        if (!found) p.Error("ease", "unknown ease (Linear, InSine, OutSine, InOutSine, InQuad, ...)");
    }
    const nlohmann::json* keys = p.Raw("keys");
    if (!keys || !keys->is_array() || keys->empty()) {
        p.Error("keys", "expected a non-empty array of [time, value]");
        return;
    }
    double last = -1;
    for (size_t i = 0; i < keys->size(); ++i) {
        const nlohmann::json& kv = (*keys)[i];
        // Components start at zero, so a two-number position has a defined z value.
        AnimationTrack::Key k{0, {0, 0, 0}, 0};
        if (!kv.is_array() || kv.size() != 2 || !kv[0].is_number()) {
            p.Error("keys", "key " + std::to_string(i) + ": expected [time, value]");
            return;
        }
        k.time = kv[0].get<double>();
        // The sampler searches the keys by time and needs them in order. Equal times are allowed
        // and make the value jump: with keys at 0, 1, 1 and 2, the third takes over at time 1.
        if (k.time < last) {
            p.Error("keys", "key " + std::to_string(i) + ": times must not go backwards");
            return;
        }
        if (!KeyValue(kv[1], t.property, k)) {
            p.Error("keys", "key " + std::to_string(i) + ": expected " + Expected(t.property));
            return;
        }
        last = k.time;
        t.keys.push_back(k);
    }
}

void ParseClip(TemplateProps& p, const std::string& base, AnimationClip& c) {
    // Remembered so that the duration check at the end can tell whether this clip already has an
    // error.
    const size_t errorsBefore = p.errors().size();
    const bool hasDuration = p.Has("duration");
    c.duration = p.Float("duration", 0);
    c.loop = p.Bool("loop", false);
    if (const nlohmann::json* tracks = p.Raw("tracks")) {
        if (!tracks->is_array()) {
            p.Error("tracks", "expected an array");
        } else {
            for (size_t i = 0; i < tracks->size(); ++i) {
                // Built from the clip's own path, giving for example "$.clips.idle.tracks[2]" for
                // the third track of a clip in a file.
                const std::string path = std::string(p.jsonPath()) + ".tracks[" + std::to_string(i) + "]";
                TemplateProps tp((*tracks)[i], [&] { return base + ": " + path; }, path, p.errors());
                if (!(*tracks)[i].is_object()) {
                    tp.Error("", "expected a track object");
                    continue;
                }
                AnimationTrack t;
                ParseTrack(tp, t);
                tp.ReportUnread();
                c.tracks.push_back(std::move(t));
            }
        }
    }
    if (const nlohmann::json* events = p.Raw("events")) {
        // Reading stops at the first bad entry, so a faulty list yields one error, not one for
        // each entry.
        bool ok = events->is_array();
        for (size_t i = 0; ok && i < events->size(); ++i) {
            const nlohmann::json& e = (*events)[i];
            ok = e.is_array() && e.size() == 2 && e[0].is_number() && e[1].is_string();
            if (ok) c.events.emplace_back(e[0].get<double>(), e[1].get<std::string>());
        }
        if (!ok) p.Error("events", "expected an array of [time, name]");
        // Animator::Update walks the events with a single cursor and needs them in time order. The
        // stable sort keeps events at the same time in the order they were written.
        std::stable_sort(c.events.begin(), c.events.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    // Without a duration in the document, the longest track decides: a last key at 1.5 s and 6
    // frames at 10 fps (0.6 s) give 1.5 s. A written duration is kept even when tracks run past
    // it, and the clip is then cut there.
    if (!hasDuration) {
        for (const AnimationTrack& t : c.tracks) {
            if (!t.keys.empty()) c.duration = std::max(c.duration, t.keys.back().time);
            if (!t.frames.empty()) c.duration = std::max(c.duration, t.frames.size() / t.fps);
        }
    }
    // Reported only when the clip is otherwise correct, because a missing length is often just the
    // result of a track that failed to parse.
    if (c.duration <= 0 && p.errors().size() == errorsBefore)
        p.Error("duration", "a clip needs a duration above 0 (or keys or frames that give one)");
}

// Keyed by the path as the caller wrote it, not by the resolved file, so two spellings of one file
// are loaded separately.
std::map<std::string, std::shared_ptr<const AnimatorData>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorData>> cache;
    return cache;
}
// Keyed by the address of the JSON value, so a document must stay alive and in place for as long
// as its entry is here.
std::map<const nlohmann::json*, std::shared_ptr<const AnimatorData>>& InlineCache() {
    static std::map<const nlohmann::json*, std::shared_ptr<const AnimatorData>> cache;
    return cache;
}
// Holds the messages of each failed path, so that asking again repeats them without reading the
// file again.
std::map<std::string, std::vector<std::string>>& FailedCache() {
    static std::map<std::string, std::vector<std::string>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const AnimatorData> AnimatorData::Parse(const nlohmann::json& j, const std::string& where,
                                                        const std::string& jsonPath,
                                                        std::vector<std::string>& errors) {
    // The caller's list may already hold messages from elsewhere, so success is judged by whether
    // it grew and not by whether it is empty.
    const size_t errorsBefore = errors.size();
    auto d = std::make_shared<AnimatorData>();
    d->source_ = where;
    TemplateProps p(
        j, [&] { return where; }, jsonPath, errors);
    if (!j.is_object()) {
        p.Error("", "expected an object with \"clips\"");
        return nullptr;
    }
    d->defaultClip_ = p.String("default");
    if (const nlohmann::json* skins = p.Raw("skins")) {
        if (!skins->is_object()) p.Error("skins", "expected an object of skins");
        // The type is tested in the loop condition as well, so a value of the wrong type is
        // reported once and then passed over.
        for (auto it = skins->begin(); skins->is_object() && it != skins->end(); ++it) {
            auto& skin = d->skins_[it.key()];
            bool ok = it->is_object();
            for (auto s = it->begin(); ok && s != it->end(); ++s) {
                ok = s->is_string();
                if (ok) skin[s.key()] = s->get<std::string>();
            }
            if (!ok) p.Error("skins", "skin \"" + it.key() + "\": expected slot: sprite path pairs");
        }
    }
    const nlohmann::json* clips = p.Raw("clips");
    if (!clips || !clips->is_object()) {
        p.Error("clips", "expected an object of named clips");
    } else {
        // A bad clip does not end the loop; the remaining clips are still checked, so their
        // mistakes show up in the same run.
        for (auto it = clips->begin(); it != clips->end(); ++it) {
            const std::string path = jsonPath + ".clips." + it.key();
            TemplateProps cp(
                *it, [&] { return where + ": " + path; }, path, errors);
            if (!it->is_object()) {
                cp.Error("", "expected a clip object");
                continue;
            }
            AnimationClip c;
            c.name = it.key();
            ParseClip(cp, where, c);
            cp.ReportUnread();
            d->clips_.emplace(c.name, std::move(c));
        }
    }
    // Has to wait until the clips are read, since it looks the name up among them. An empty
    // default is allowed and means that no clip starts by itself.
    if (!d->defaultClip_.empty() && !d->clips_.count(d->defaultClip_))
        p.Error("default", "no clip named \"" + d->defaultClip_ + "\"");
    p.ReportUnread();
    if (errors.size() != errorsBefore) return nullptr;
    return d;
}

std::shared_ptr<const AnimatorData> AnimatorData::Load(const std::string& path,
                                                       std::vector<std::string>& errors) {
    // Both caches are asked before the disk, so a path is read at most once until ClearCache,
    // whether it loaded or failed.
    if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    if (auto it = FailedCache().find(path); it != FailedCache().end()) {
        errors.insert(errors.end(), it->second.begin(), it->second.end());
        return nullptr;
    }
    // Collected apart from the caller's list, so that only this file's messages are stored in the
    // failed cache.
    std::vector<std::string> mine;
    std::shared_ptr<const AnimatorData> d;
    auto file = Resources::Resolve(path, {".json"});
    std::optional<std::string> text;
    if (file) text = Resources::ReadFile(*file);
    if (!text) {
        mine.push_back("missing animation data \"" + path + "\" (content root " + Resources::Root() + ")");
    } else {
        // Malformed JSON throws and becomes one message here, while well-formed JSON with wrong
        // content comes back as null with its messages already in the list.
        try {
            d = Parse(nlohmann::json::parse(*text), *file, "$", mine);
        } catch (const nlohmann::json::parse_error& ex) {
            mine.push_back(TemplateProps::DescribeParseError(*file, *text, ex));
        }
    }
    if (d) {
        Cache().emplace(path, d);
        return d;
    }
    // The messages are copied to the caller first, because the next statement moves them into the
    // cache.
    errors.insert(errors.end(), mine.begin(), mine.end());
    FailedCache().emplace(path, std::move(mine));
    return nullptr;
}

std::shared_ptr<const AnimatorData> AnimatorData::Load(const std::string& path) {
    std::vector<std::string> errors;
    auto d = Load(path, errors);
    // Cached failures pass through here too, so each request for a broken path logs its errors
    // again.
    for (const std::string& e : errors) Log::Error(e);
    return d;
}

std::shared_ptr<const AnimatorData> AnimatorData::ParseInline(const nlohmann::json& j,
                                                              const std::function<std::string()>& where,
                                                              const std::string& jsonPath,
                                                              std::vector<std::string>& errors) {
    // The where function is called only on a miss, which saves building its text on a hit.
    // Failures are not kept, so a faulty document is parsed and reported again on each call.
    if (auto it = InlineCache().find(&j); it != InlineCache().end()) return it->second;
    auto d = Parse(j, where(), jsonPath, errors);
    if (d) InlineCache().emplace(&j, d);
    return d;
}

// Later loads read the files anew, including those that failed before. Data already handed out
// stays valid for whoever holds its shared pointer.
void AnimatorData::ClearCache() {
    Cache().clear();
    InlineCache().clear();
    FailedCache().clear();
}

// The pointer leads into this object's map, so it is good only while the data object itself is
// alive.
const AnimationClip* AnimatorData::Clip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

// Null means the skin is unknown; a skin written without slots gives an empty map, which
// Animator::SetSkin accepts.
const std::map<std::string, std::string>* AnimatorData::Skin(const std::string& name) const {
    auto it = skins_.find(name);
    return it == skins_.end() ? nullptr : &it->second;
}

}  // namespace eng
