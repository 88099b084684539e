/*
 * Loads the wheel and task tables from the shipped data, reads them row by row through the readers
 * in game/features, and looks up each text key in the Language table. The readers take only a row
 * number, so a table has to be put in its DataManager field before its rows are read. Failures
 * name the table and the row or day.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ConfigTable.h"
#include "game/features/DayTask.h"
#include "game/features/NewTask1Days.h"
#include "game/features/NewTask1Task.h"
#include "game/features/ZhuanpanPrice.h"
#include "game/features/ZhuanpanPrize.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

// The shipped wheel and task tables read without a fault in both editions, and every text
// key they name has both languages.
class WheelTaskTables : public test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        language_ = dm().LoadData(DataManager::path, "Language");
    }
    // The ASSERT leaves only this helper, so a missing key is reported once, without asking for
    // its cells, and the caller's loop goes on to the next text.
    void ExpectText(const std::string& key, const std::string& where) {
        ASSERT_TRUE(language_.Has(key)) << where << " names \"" << key << "\", which Language lacks";
        for (const char* column : {"English", "Simplified_Chinese"})
            EXPECT_FALSE(language_.Cell(key, column).empty())
                << where << ": \"" << key << "\" has no " << column;
    }
    ConfigTable language_;
};

TEST_F(WheelTaskTables, TheShippedRowsReadAndNameTextsOfBothLanguages) {
    // Each pass replaces both wheel tables, so the rows of an edition must be read within its own
    // pass.
    for (bool googlePlay : {true, false}) {
        dm().dDatazhuanpan = dm().LoadData(DataManager::path, googlePlay ? "zhuanpanGG" : "zhuanpan");
        dm().dDatazhuanpanMoney =
            dm().LoadData(DataManager::path, googlePlay ? "zhuanpanMoneyGG" : "zhuanpanMoney");
        for (int r = 1; r <= ZhuanpanPrize::kRows; ++r) {
            const ZhuanpanPrize p = ZhuanpanPrize::Read(r);
            ExpectText(p.name, dm().dDatazhuanpan.Name() + " row " + std::to_string(r));
            ExpectText(p.nameen, dm().dDatazhuanpan.Name() + " row " + std::to_string(r));
            if (googlePlay)
                EXPECT_FALSE(p.TimeLimited()) << "outside the domestic edition 100 would be 100 boosters";
        }
        // Tiers count from 0 and include kMaxTier, while prize rows count from 1.
        for (int t = 0; t <= ZhuanpanPrice::kMaxTier; ++t)
            ExpectText(ZhuanpanPrice::Read(t).UpText,
                       dm().dDatazhuanpanMoney.Name() + " row " + std::to_string(t));
    }
    dm().dDataTaskList = dm().LoadData(DataManager::path, "TaskList");
    // A day draws five different tasks, so fewer rows could not fill its list; an empty table
    // would also skip the loop below unnoticed.
    ASSERT_GE(DayTask::Rows(), 5);
    for (int n = 1; n <= DayTask::Rows(); ++n) {
        const DayTask t = DayTask::Read(n);
        ExpectText(t.name, "TaskList task" + std::to_string(n));
        ExpectText(t.taskremark, "TaskList task" + std::to_string(n));
    }
    dm().dDataTaskList1 = dm().LoadData(DataManager::path, "TaskList1");
    for (int d = 1; d <= NewTask1Days::kDays; ++d)
        for (bool extra : {false, true})
            ExpectText(NewTask1Task::Read(d, extra).taskremark, "TaskList1 day " + std::to_string(d));
}

}  // namespace
}  // namespace hexpop
