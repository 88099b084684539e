/*
 * Maps the operation name of a report to a call into the game through one fixed table of class,
 * operation, argument count and function. Deliver finds the row, checks the count and runs the
 * function. The count has to be checked first, because the functions index their arguments without
 * looking at the size. Whatever standard exception a function throws ends as a log line and a
 * false result.
 */
#include "game/platform/HostDispatch.h"

#include <functional>
#include <string_view>

#include "engine/core/Log.h"
#include "game/core/InitGame.h"
#include "game/platform/HostReceivers.h"
#include "game/platform/InitAndroid.h"
#include "game/profile/PayManager.h"

namespace hexpop {
namespace {

using Args = std::vector<std::string>;

struct Entry {
    const char* cls;
    const char* op;
    // The exact number of arguments, not a minimum.
    size_t args;
    std::function<void(const Args&)> run;
};

// Leaves `out` untouched when the text is none of the six accepted spellings; "TRUE" and "yes" are
// refused.
bool ParseBool(const std::string& s, bool& out) {
    if (s == "true" || s == "True" || s == "1") return out = true, true;
    if (s == "false" || s == "False" || s == "0") return out = false, true;
    return false;
}

const std::vector<Entry>& Entries() {
    // Built once and never changed afterwards, so the pointers Find returns stay valid.
    static const std::vector<Entry> entries = {
        {"InitAndroid", "onPaySuccessChina", 2,
         [](const Args& a) { InitAndroid::onPaySuccessChina(a[0], a[1]); }},
        {"InitAndroid", "PayError", 1, [](const Args& a) { InitAndroid::PayError(a[0]); }},
        {"InitAndroid", "OpenQuit", 0, [](const Args&) { InitAndroid::OpenQuit(); }},
        {"InitAndroid", "AdReward", 1,
         [](const Args& a) {
             bool video = false;
             if (!ParseBool(a[0], video))
                 throw std::invalid_argument("\"" + a[0] + "\" is not true or false");
             InitAndroid::AdReward(video);
         }},
        {"InitAndroid", "voidvideoReward", 0, [](const Args&) { InitAndroid::voidvideoReward(); }},
        {"PayManager", "CommodityPricesSave", 1,
         [](const Args& a) { PayManager::CommodityPricesSave(a[0]); }},
        {"InitGame", "InitTimeChina", 1, [](const Args& a) { InitGame::InitTimeChina(a[0]); }},
        {"InitGame", "SetLevelBubble", 1, [](const Args& a) { InitGame::SetLevelBubble(a[0]); }},
        {"InitGame", "SetOppoAdState", 1, [](const Args& a) { InitGame::SetOppoAdState(a[0]); }},
        {"NowBuyBubbleUIPanel", "AdReward", 0,
         [](const Args&) {
             if (auto& f = HostReceivers::Get().NowBuyBubbleUIPanelAdReward) {
                 f();
             } else {
                 // Thrown so that Deliver logs the report and returns false, instead of counting a
                 // reward nobody received as delivered.
                 throw std::runtime_error("the out-of-shots offer is not open");
             }
         }},
    };
    return entries;
}

const Entry* Find(std::string_view name) {
    // "InitAndroid.PayError" splits into class and operation at the first dot; "PayError" leaves
    // the class empty.
    const size_t dot = name.find('.');
    const std::string_view cls = dot == std::string_view::npos ? std::string_view() : name.substr(0, dot);
    const std::string_view op = dot == std::string_view::npos ? name : name.substr(dot + 1);
    for (const Entry& e : Entries()) {
        if (op != e.op) continue;
        // A name without a class takes the first matching row outside NowBuyBubbleUIPanel, so a
        // bare "AdReward" is InitAndroid's, with one argument.
        if (cls.empty() ? std::string_view(e.cls) != "NowBuyBubbleUIPanel" : cls == e.cls) return &e;
    }
    return nullptr;
}

}  // namespace

bool HostDispatch::Deliver(const HostReport& report) {
    const Entry* e = Find(report.op);
    if (!e) {
        eng::Log::Error("host report " + report.Describe() + ": unknown operation");
        return false;
    }
    if (report.args.size() != e->args) {
        eng::Log::Error("host report " + report.Describe() + ": takes " + std::to_string(e->args) +
                        " argument(s)");
        return false;
    }
    try {
        e->run(report.args);
        // True says only that the function returned. The crediting methods of InitAndroid catch
        // and log their own failures, so it does not prove that anything was credited.
        return true;
    } catch (const std::exception& ex) {
        eng::Log::Error("host report " + report.Describe() + ": " + ex.what());
        return false;
    }
}

}  // namespace hexpop
