/*
 * Runs the child program in a new temporary directory for each scenario and checks its exit code,
 * then its output or log file. A separate process is needed because type ids and the log belong to
 * the whole process.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TempDir.h"

using namespace vorlan_test;

namespace {

int runChild(const TempDir& dir, const char* scenario, std::string* out = nullptr) {
  return runProgram(dir.path(), {VORLAN_FRESH_CHILD, scenario}, out);
}

}  // namespace

// Ids follow registration order, root first, while the child walks from Leaf upwards, so the
// printed ids fall from 2 to 0.
TEST(FreshProcess, TheFirstNodeRegistersItsClassChainFromTheRootDown) {
  TempDir dir;
  std::string out;
  ASSERT_EQ(runChild(dir, "ids", &out), 0);
  EXPECT_EQ(out, "Leaf 2\nX3DNode 1\nX3DAbstractNode 0\n");
}

TEST(FreshProcess, TheInheritanceTreeOfAnEmptyRegistryIsItsFrame) {
  TempDir dir;
  std::string out;
  ASSERT_EQ(runChild(dir, "tree", &out), 0);
  EXPECT_EQ(out, "Inheritance tree:\nInheritance tree finished\n");
}

TEST(FreshProcess, ASilentRunLeavesNoLogAndEmptiesAnOldOne) {
  TempDir dir;
  writeFile(dir.file("vorlan.log"), "from an earlier run\n");
  ASSERT_EQ(runChild(dir, "silent"), 0);
  EXPECT_FALSE(fileExists(dir.file("vorlan.log")));
}

TEST(FreshProcess, ARunThatWritesKeepsItsLines) {
  TempDir dir;
  writeFile(dir.file("vorlan.log"), "from an earlier run\n");
  ASSERT_EQ(runChild(dir, "line"), 0);
  EXPECT_EQ(readFile(dir.file("vorlan.log")), "one line\n");
}
