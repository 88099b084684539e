#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace eng {

// The properties of one object of a template (a node or a component), read by the loaders.
// Every getter returns the default when the key is absent; a present key of the wrong kind is
// recorded as an error that names the template file, the JSON path and the key, and the
// default is returned. Keys no loader read are reported as unknown properties.
class TemplateProps {
public:
    // where: makes the context every message starts with ("Prefabs/fx/fx_pop.json:
    // $.children[0] \"glow\", component \"Animator\""), called only when there is an error;
    // jsonPath: the object's own path ("$.children[0]..."), which must outlive the reader.
    TemplateProps(const nlohmann::json& object, std::function<std::string()> where, std::string_view jsonPath,
                  std::vector<std::string>& errors);

    bool Has(std::string_view key) const;
    float Float(std::string_view key, float def);
    int Int(std::string_view key, int def);
    bool Bool(std::string_view key, bool def);
    std::string String(std::string_view key, std::string def = {});
    // [x, y]; a single number n reads as [n, n].
    Vec2 GetVec2(std::string_view key, Vec2 def);
    // [x, y] or [x, y, z] (z from def when missing); a single number n reads as [n, n, n].
    Vec3 GetVec3(std::string_view key, Vec3 def);
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with channels 0..1.
    Color GetColor(std::string_view key, Color def);
    // One of the given names (case-sensitive); anything else is an error naming the choices.
    template <class E>
    E Enum(std::string_view key, std::initializer_list<std::pair<const char*, E>> names, E def) {
        const nlohmann::json* v = Take(key);
        if (!v) return def;
        if (v->is_string()) {
            const std::string& s = v->get_ref<const std::string&>();
            for (auto& [name, value] : names)
                if (s == name) return value;
        }
        std::string choices;
        for (auto& [name, value] : names) choices += (choices.empty() ? "" : ", ") + std::string(name);
        Error(key, "expected one of " + choices);
        return def;
    }
    // The raw value (null when absent); the loader takes over checking it.
    const nlohmann::json* Raw(std::string_view key);
    // Reads a nested object with its own TemplateProps (its unknown keys are reported too).
    // False when the key is absent, or not an object (an error).
    bool Object(std::string_view key, const std::function<void(TemplateProps&)>& read);

    // Records an error about a key (empty: about the object itself).
    void Error(std::string_view key, std::string_view message);
    // Reports every key that no getter asked for. Keys starting with "//" are comments.
    void ReportUnread();

    // "FILE: invalid JSON at line L, column C: reason" for a parse failure of text.
    static std::string DescribeParseError(const std::string& file, const std::string& text,
                                          const nlohmann::json::parse_error& e);

    const nlohmann::json& json() const { return obj_; }
    std::string where() const { return where_(); }
    std::string_view jsonPath() const { return path_; }
    std::vector<std::string>& errors() { return errors_; }
    bool HasErrors() const { return errors_.size() > errorsAtStart_; }

private:
    const nlohmann::json* Take(std::string_view key);
    const nlohmann::json& obj_;
    std::function<std::string()> where_;
    std::string_view path_;
    std::vector<std::string>& errors_;
    size_t errorsAtStart_;
    std::vector<const nlohmann::json*> read_;  // values asked for
};

}  // namespace eng
