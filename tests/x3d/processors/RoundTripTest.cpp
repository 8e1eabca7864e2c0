// Load, save, load, save: the two saved files are byte-identical, parse as
// XML, and the graph read back is the graph saved. The fixtures here; the
// third-party corpus in RoundTripCorpusTest.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "RoundTrip.h"
#include "support/TempDir.h"

using namespace vorlan_test;

TEST(RoundTrip, EveryFixtureThatLoadsSavesStably) {
  const std::vector<std::string> files = x3dFilesBelow(VORLAN_TEST_DATA_DIR);
  ASSERT_FALSE(files.empty());
  int loaded = 0;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    TempDir folder;
    RoundTrip result = roundTrip(file, folder.path());
    if (!result.loaded) continue;
    ++loaded;
    EXPECT_TRUE(result.stable && result.sameGraph && result.wellFormed) << result.problem;
  }
  std::cout << "round trip: " << loaded << " of " << files.size() << " fixtures load" << std::endl;
  EXPECT_GE(loaded, 10);
}
