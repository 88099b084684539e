/*
 * Reads typed values out of one JSON object and records faults in the caller's error list instead
 * of stopping at the first. The getters go through Take, which remembers the address of each value
 * it finds. ReportUnread compares the object's values with those addresses, so it belongs after
 * the last getter. Nested objects get a reader of their own that adds to the same list.
 */
#include "engine/core/TemplateProps.h"

#include <algorithm>

namespace eng {

// Keeps references to the object and the error list and a view of the path, so all three must
// outlive the reader. The starting size lets HasErrors ignore older entries: with 2 errors at the
// start, it turns true at 3.
TemplateProps::TemplateProps(const nlohmann::json& object, std::function<std::string()> where,
                             std::string_view jsonPath, std::vector<std::string>& errors)
    : obj_(object),
      where_(std::move(where)),
      path_(jsonPath),
      errors_(errors),
      errorsAtStart_(errors.size()) {}

// Does not mark the key as read, so a key that is tested but not fetched is still reported as
// unknown.
bool TemplateProps::Has(std::string_view key) const {
    return obj_.is_object() && obj_.contains(key);
}

// Marks the value as read before its type is checked, so a wrong type gives one error and not an
// "unknown property" as well. A JSON null counts as present and reaches the getter's type check.
const nlohmann::json* TemplateProps::Take(std::string_view key) {
    if (!obj_.is_object()) return nullptr;
    auto it = obj_.find(key);
    if (it == obj_.end()) return nullptr;
    read_.push_back(&*it);
    return &*it;
}

const nlohmann::json* TemplateProps::Raw(std::string_view key) {
    return Take(key);
}

// Gives for instance: a.json: $: property "layer": must be 0..31. An empty key leaves out the
// property part.
void TemplateProps::Error(std::string_view key, std::string_view message) {
    std::string e = where_();
    if (!key.empty()) e += ": property \"" + std::string(key) + "\"";
    e += ": ";
    e += message;
    errors_.push_back(std::move(e));
}

float TemplateProps::Float(std::string_view key, float def) {
    const nlohmann::json* v = Take(key);
    if (!v) return def;
    // Whole numbers pass too: 3 reads as 3.0.
    if (!v->is_number()) {
        Error(key, "expected a number");
        return def;
    }
    return v->get<float>();
}

int TemplateProps::Int(std::string_view key, int def) {
    const nlohmann::json* v = Take(key);
    if (!v) return def;
    // Goes by how the number is written: 3 is accepted, while 3.0 is parsed as floating point and
    // refused.
    if (!v->is_number_integer()) {
        Error(key, "expected a whole number");
        return def;
    }
    return v->get<int>();
}

bool TemplateProps::Bool(std::string_view key, bool def) {
    const nlohmann::json* v = Take(key);
    if (!v) return def;
    if (!v->is_boolean()) {
        Error(key, "expected true or false");
        return def;
    }
    return v->get<bool>();
}

std::string TemplateProps::String(std::string_view key, std::string def) {
    const nlohmann::json* v = Take(key);
    if (!v) return def;
    if (!v->is_string()) {
        Error(key, "expected a string");
        return def;
    }
    return v->get<std::string>();
}

namespace {
// Reads 2 to `max` numbers (or one number repeated) into out; false on anything else.
bool Numbers(const nlohmann::json& v, int max, float* out, int& count) {
    // A single number fills all max slots and is marked by a count of -1.
    if (v.is_number()) {
        for (int i = 0; i < max; ++i) out[i] = v.get<float>();
        count = -1;
        return true;
    }
    // The length check keeps the writes below inside out. On false, some slots may already be
    // written, so the caller must fall back to its default.
    if (!v.is_array() || v.size() < 2 || static_cast<int>(v.size()) > max) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    count = static_cast<int>(v.size());
    return true;
}
}  // namespace

Vec2 TemplateProps::GetVec2(std::string_view key, Vec2 def) {
    const nlohmann::json* v = Take(key);
    if (!v) return def;
    float f[2];
    int n;
    if (!Numbers(*v, 2, f, n)) {
        Error(key, "expected [x, y]");
        return def;
    }
    return {f[0], f[1]};
}

Vec3 TemplateProps::GetVec3(std::string_view key, Vec3 def) {
    const nlohmann::json* v = Take(key);
    if (!v) return def;
    // Seeds z from the default for the two-number form: [1, 2] with a default of {1, 1, 1} gives
    // (1, 2, 1).
    float f[3] = {0, 0, def.z};
    int n;
    if (!Numbers(*v, 3, f, n)) {
        Error(key, "expected [x, y] or [x, y, z]");
        return def;
    }
    return {f[0], f[1], f[2]};
}

Color TemplateProps::GetColor(std::string_view key, Color def) {
    const nlohmann::json* v = Take(key);
    if (!v) return def;
    Color c;
    // A string that does not parse skips the array branch and ends at the error below.
    if (v->is_string() && Color::Parse(v->get_ref<const std::string&>().c_str(), c)) return c;
    if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
        // Alpha starts at 1, so [1, 0, 0] is opaque red.
        float f[4] = {1, 1, 1, 1};
        bool ok = true;
        for (size_t i = 0; i < v->size(); ++i) {
            ok = ok && (*v)[i].is_number();
            if (ok) f[i] = (*v)[i].get<float>();
        }
        if (ok) return {f[0], f[1], f[2], f[3]};
    }
    Error(key, "expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    return def;
}

// True means that the object was there and was read, even if reading it recorded errors. The inner
// reader and its path live on this stack frame, so the callback must not keep the reader.
bool TemplateProps::Object(std::string_view key, const std::function<void(TemplateProps&)>& read) {
    const nlohmann::json* v = Take(key);
    if (!v) return false;
    if (!v->is_object()) {
        Error(key, "expected an object");
        return false;
    }
    const std::string path = std::string(path_) + "." + std::string(key);
    TemplateProps inner(
        *v, [this, key] { return where_() + ": property \"" + std::string(key) + "\""; }, path, errors_);
    read(inner);
    inner.ReportUnread();
    return true;
}

void TemplateProps::ReportUnread() {
    if (!obj_.is_object()) return;
    for (auto it = obj_.begin(); it != obj_.end(); ++it) {
        const std::string& k = it.key();
        // Compares addresses, not contents, so two keys with equal values are told apart.
        if (k.rfind("//", 0) == 0 || std::find(read_.begin(), read_.end(), &*it) != read_.end()) continue;
        Error(k, "unknown property");
    }
}

std::string TemplateProps::DescribeParseError(const std::string& file, const std::string& text,
                                              const nlohmann::json::parse_error& e) {
    size_t line = 1, column = 1;
    const size_t end = std::min(e.byte > 0 ? e.byte - 1 : 0, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    // nlohmann's message is "[json.exception...] parse error at ...: reason".
    std::string reason = e.what();
    if (size_t colon = reason.find(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
    return file + ": invalid JSON at line " + std::to_string(line) + ", column " + std::to_string(column) +
           ": " + reason;
}

}  // namespace eng
