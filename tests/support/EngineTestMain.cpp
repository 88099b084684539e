/*
 * Runs the linked GoogleTest cases, with eng::Runtime::Reset called before and after each.
 */
#include "engine/core/Runtime.h"
#include "support/TestMain.h"

int main(int argc, char** argv) {
    return hexpop::test::RunTests(argc, argv, &eng::Runtime::Reset);
}
