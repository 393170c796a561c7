// The suite's main: every test starts from a fresh package state, as if it ran in a
// process of its own, whatever ran before it and in whatever order.
#include <gtest/gtest.h>

#include "tests/fresh_runtime.h"

namespace {

class FreshRuntimePerTest final : public ::testing::EmptyTestEventListener {
  // Before the test's fixture is made, so that its constructor sees the fresh state too.
  void OnTestStart(const ::testing::TestInfo&) override { coord::testing::resetRuntime(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRuntimePerTest);
  return RUN_ALL_TESTS();
}
