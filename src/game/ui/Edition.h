#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace hexpop {

// The editions the game ships as, and the edition flags each one sets: the static flags of
// `InitGame` and `DataManager`'s store flags. Without a choice the flags keep the values the
// game's rules start them at.
class Edition {
public:
    enum class Kind {
        Domestic,  // the domestic edition: its shops, time-limited boosters and lives rules
        Global,    // the edition of the platform store (Google Play): its tables and rating prompt
        IosEn,     // the English iOS edition: domestic rules, store identifiers, no offer packs
    };

    static constexpr std::array<Kind, 3> kKinds = {Kind::Domestic, Kind::Global, Kind::IosEn};

    struct Flags {
        bool bChinaVersion;
        bool bEnios;
        bool bCloseLBForEnIos;
        bool bHideSign7Task;
        bool bGooglePay;
        bool bChinaIos;
        bool operator==(const Flags&) const = default;
    };

    static Flags FlagsOf(Kind kind);
    // "domestic", "global", "ios-en"; nothing for any other name.
    static std::optional<Kind> Parse(std::string_view name);
    static const char* Name(Kind kind);
    // The flags as they stand now.
    static Flags Current();
    // Sets every flag of the edition (DataManager's on its instance, which it creates).
    static void Apply(Kind kind);
};

}  // namespace hexpop
