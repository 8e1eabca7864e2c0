/*
 * Runs a separate program to its end, then checks exit code and printed line.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TempDir.h"

using namespace vorlan_test;

TEST(Exit, NodesDestroyedAtExitStillReachTheirParentsTables) {
  TempDir dir;
  std::string out;
  ASSERT_EQ(runProgram(dir.path(), {VORLAN_EXIT_CHILD}, &out), 0);
  EXPECT_EQ(out, "1 translation=\"1 2 3\"\n");
}
