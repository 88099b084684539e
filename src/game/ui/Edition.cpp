/*
 * Maps an edition to its name and to six flags that live partly in InitGame's statics and partly
 * on the DataManager instance. Apply writes the set that FlagsOf returns to both places, and
 * Current gathers them back into the same struct, so the two can be compared with ==. A new flag
 * has to be added to all three.
 */
#include "game/ui/Edition.h"

#include "game/core/InitGame.h"
#include "game/data/DataManager.h"

namespace hexpop {

Edition::Flags Edition::FlagsOf(Kind kind) {
    switch (kind) {
        case Kind::Domestic:
            return {.bChinaVersion = true,
                    .bEnios = false,
                    .bCloseLBForEnIos = false,
                    .bHideSign7Task = false,
                    .bGooglePay = false,
                    .bChinaIos = false};
        case Kind::Global:
            return {.bChinaVersion = false,
                    .bEnios = false,
                    .bCloseLBForEnIos = false,
                    .bHideSign7Task = false,
                    .bGooglePay = true,
                    .bChinaIos = false};
        case Kind::IosEn:
            // Leaves the switch for the return below, which also gives any value outside the enum
            // a defined result.
            break;
    }
    return {.bChinaVersion = true,
            .bEnios = true,
            .bCloseLBForEnIos = true,
            .bHideSign7Task = false,
            .bGooglePay = false,
            .bChinaIos = true};
}

std::optional<Edition::Kind> Edition::Parse(std::string_view name) {
    // Matching is exact, so "Global" with a capital finds nothing. A new edition is found only
    // once it is listed in kKinds.
    for (Kind k : kKinds)
        if (name == Name(k)) return k;
    return std::nullopt;
}

const char* Edition::Name(Kind kind) {
    switch (kind) {
        case Kind::Domestic:
            return "domestic";
        case Kind::Global:
            return "global";
        case Kind::IosEn:
            break;
    }
    return "ios-en";
}

Edition::Flags Edition::Current() {
    const DataManager& dm = DataManager::Instance();
    return {.bChinaVersion = InitGame::bChinaVersion,
            .bEnios = InitGame::bEnios,
            .bCloseLBForEnIos = InitGame::bCloseLBForEnIos,
            .bHideSign7Task = InitGame::bHideSign7Task,
            .bGooglePay = dm.bGooglePay,
            .bChinaIos = dm.bChinaIos};
}

void Edition::Apply(Kind kind) {
    // All six flags are overwritten, so going from IosEn to Global also resets bEnios to false.
    const Flags f = FlagsOf(kind);
    InitGame::bChinaVersion = f.bChinaVersion;
    InitGame::bEnios = f.bEnios;
    InitGame::bCloseLBForEnIos = f.bCloseLBForEnIos;
    InitGame::bHideSign7Task = f.bHideSign7Task;
    DataManager& dm = DataManager::Instance();
    dm.bGooglePay = f.bGooglePay;
    dm.bChinaIos = f.bChinaIos;
}

}  // namespace hexpop
