#pragma once
// The main of a test program: every case starts and ends on a fresh runtime, so that no case
// sees what another left behind, whether each runs in a process of its own or all in one.
#include <gtest/gtest.h>

namespace hexpop::test {

class RuntimeReset : public ::testing::EmptyTestEventListener {
public:
    explicit RuntimeReset(void (*reset)()) : reset_(reset) {}
    // Before the fixture is made and after it is destroyed.
    void OnTestStart(const ::testing::TestInfo&) override { reset_(); }
    void OnTestEnd(const ::testing::TestInfo&) override { reset_(); }

private:
    void (*reset_)();
};

inline int RunTests(int argc, char** argv, void (*reset)()) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RuntimeReset(reset));
    return RUN_ALL_TESTS();
}

}  // namespace hexpop::test
