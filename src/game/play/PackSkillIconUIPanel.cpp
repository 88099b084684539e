/*
 * Builds the booster bag once, when the panel starts. Contents reads the profile into a list
 * padded with empty cells to whole rows; Start makes the board taller when that list needs more
 * than kMinRows rows, then creates one PackSkillIcon per entry in a centred grid. The cells are
 * kept as Refs so that HideRemarks, called by the tap catcher and by a tapped cell, can reach them
 * all. The stock is not read again while the panel stays open.
 */
#include "game/play/PackSkillIconUIPanel.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/WallClock.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/play/PackSkillIcon.h"
#include "game/profile/SkillTimeList.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

namespace {

// The localized name and description of booster type t ("BuyDaojuRemark" row t).
void Describe(BackPackSKILL& cell) {
    const ConfigTable& t = DataManager::Instance().dDataBuyDaojuRemark;
    const std::string row = std::to_string(cell.skillID);
    // A failed lookup costs the cell only its texts: the error is logged and the booster still
    // appears in the bag.
    try {
        cell.remarkTitle = BaseUIAnimation::GetLanguage(t.Cell(row, "name"));
        // "<BR>" in a description is a line break.
        cell.remark = BaseUIAnimation::Substitute(BaseUIAnimation::GetLanguage(t.Cell(row, "remark")), {});
    } catch (const std::exception& e) {
        eng::Log::Error("UI error " + std::string(e.what()));
    }
}

}  // namespace

// Counted boosters come first in type order, then the timed ones, then the empty cells. One type
// can fill several cells, since each usable timed entry gets its own.
std::vector<BackPackSKILL> PackSkillIconUIPanel::Contents() {
    DataManager& dm = DataManager::Instance();
    std::vector<BackPackSKILL> out;
    for (int t = kFirstType; t <= kLastType; ++t) {
        const int count = dm.GetUserDataI("DB_Skill_Count_" + std::to_string(t));
        if (count < 1) continue;
        BackPackSKILL cell;
        cell.skillID = t;
        cell.iCount = count;
        Describe(cell);
        out.push_back(cell);
    }
    if (InitGame::bChinaVersion) {
        // Read once, so that all entries are measured against the same moment.
        const int64_t now = Util::GetNowTime();
        for (int t = kFirstType; t <= kLastType; ++t) {
            const std::string list = dm.GetUserDataS("DB_Skill_Count_Time_" + std::to_string(t));
            for (const SkillTimeList::Entry& e : SkillTimeList::Entries(list)) {
                // Skips unreadable entries and those with kLastSeconds or less to go, so every
                // timed cell starts with time left.
                if (!e.valid || e.expiry - now <= SkillTimeList::kLastSeconds) continue;
                BackPackSKILL cell;
                cell.skillID = t;
                cell.btime = true;
                cell.iTime = static_cast<int>(e.expiry - now);
                Describe(cell);
                out.push_back(cell);
            }
        }
    }
    // Starts at 4 * 2 = 8 cells and adds whole rows: 8 boosters stay at 8 cells, 9 give 12. Start
    // relies on this when it divides the size by kColumns without a remainder.
    size_t total = static_cast<size_t>(kColumns * kMinRows);
    while (total < out.size()) total += kColumns;
    BackPackSKILL empty;
    empty.bisNull = true;
    out.resize(total, empty);
    return out;
}

void PackSkillIconUIPanel::Awake() {
    panel = this;
}

void PackSkillIconUIPanel::OnDestroy() {
    // A newer panel may have registered itself already, and its pointer must stay.
    if (panel == this) panel = nullptr;
}

void PackSkillIconUIPanel::Start() {
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::PackSkillIconUI));
    b.Label("bg/title", "BeibaoTitleUi");
    b.Button("bg/btnClose", [] { UI::Instance().ClosePanel(true, false); });
    b.Button("bg/tapCatcher", [this] { HideRemarks(); });
    eng::Node* grid = b.Node("bg/grid");
    if (!grid) return;
    const std::vector<BackPackSKILL> contents = Contents();
    // Rows past the first two make the board taller, its parts keeping their place at the top.
    const int rows = static_cast<int>(contents.size()) / kColumns;
    if (eng::Node* bg = b.Node("bg"); bg && rows > kMinRows) {
        // Three rows give a growth of 150. The board gains 75 at the top and 75 at the bottom, so
        // its parts move up by 75 to keep their distance from the top edge.
        const float grow = (rows - kMinRows) * kCellHeight;
        for (size_t i = 0; i < bg->ChildCount(); ++i) {
            eng::Node* part = bg->Child(i);
            // The tap catcher is stretched instead of moved, so that it covers the added rows as
            // well.
            if (part->name() == "tapCatcher") {
                part->SetSize({part->size().x, part->size().y + grow});
                continue;
            }
            const eng::Vec3 at = part->localPosition();
            part->SetLocalPosition({at.x, at.y + grow / 2, at.z});
        }
        bg->SetSize({bg->size().x, bg->size().y + grow});
    }
    for (size_t i = 0; i < contents.size(); ++i) {
        eng::Node* n = eng::Instantiate(kCellTemplate, grid);
        // All cells use the same template, so if it cannot be built the rest are not tried.
        if (!n) return;
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        n->SetName("PackSkillIcon" + std::to_string(i));
        // The columns are centred on the grid, at x = -204, -68, 68 and 204, and each row lies 150
        // below the one before, the first at y = 0.
        n->SetLocalPosition({(col - (kColumns - 1) / 2.0f) * kCellWidth, -row * kCellHeight, 0});
        PackSkillIcon* cell = n->GetComponent<PackSkillIcon>();
        if (!cell) continue;
        cell->Set(contents[i]);
        cells.emplace_back(cell);
    }
}

void PackSkillIconUIPanel::HideRemarks() {
    // The Refs are checked because a cell may have been destroyed while the list still holds it.
    for (const eng::Ref<PackSkillIcon>& c : cells)
        if (PackSkillIcon* p = c.get()) p->HideRemark();
}

}  // namespace hexpop
