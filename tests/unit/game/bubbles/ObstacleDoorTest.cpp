// Doors: every shot's fall resolution opens a closed door and shuts an open one; a bubble
// behind a closed door does not join a group, one behind an open door does.
#include <gtest/gtest.h>

#include "engine/core/Animator.h"
#include "unit/game/bubbles/ObstacleHarness.h"

namespace hexpop::test {
namespace {

struct Shot {
    int row, col;
    const char* key;
};

struct DoorCase {
    const char* name;
    const char* door;
    const char* firstClip;   // the pose it waits in
    const char* states;      // open (o) or closed (x) at the start and after each of three misses
    const char* afterMatch;  // the board when the second shot matches the door's colour
};

const DoorCase kCases[] = {
    {"MenStartsClosed", "Men", "open_static", "xoxo", ". . B C D E\n . . . . . B"},
    {"Men1StartsOpen", "Men1", "close_static", "oxox", "A A B C D E\nA . . . . B"},
};

void PrintTo(const DoorCase& c, std::ostream* os) {
    *os << c.name;
}

class DoorTest : public ObstacleHarness, public ::testing::WithParamInterface<DoorCase> {
protected:
    void StartDoor(const DoorCase& c) {
        LevelSpec spec;
        spec.bubble = "A A B C D E";
        spec.sub = std::string(". ") + c.door;
        Start(spec);
    }
    char State() { return At(0, 1)->bMenOpen ? 'o' : 'x'; }
};

TEST_P(DoorTest, EveryShotTogglesTheDoor) {
    const DoorCase& c = GetParam();
    StartDoor(c);
    eng::Animator* anim = At(0, 1)->SubMenObj->GetComponent<eng::Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->currentClip(), c.firstClip);
    std::string states(1, State());
    // Three misses that match nothing and touch nothing of theirs.
    const Shot misses[] = {{1, 4, "C"}, {1, 5, "D"}, {1, 3, "E"}};
    for (const Shot& m : misses) {
        Shoot(m.row, m.col, m.key);
        states += State();
    }
    EXPECT_EQ(states, c.states);
}

TEST_P(DoorTest, TheDoorDecidesTheMatch) {
    const DoorCase& c = GetParam();
    StartDoor(c);
    Shoot(1, 5, "B");
    Shoot(1, 0, "A");
    ExpectBoard(c.afterMatch);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, DoorTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop::test
