// The round trip over real X3D files written by others (a folder outside the
// repository, skipped when absent): every file that loads saves stably.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "RoundTrip.h"
#include "support/TempDir.h"

using namespace vorlan_test;

TEST(RoundTripCorpus, EveryFileThatLoadsSavesStably) {
  const std::vector<std::string> files = x3dFilesBelow(VORLAN_CORPUS_DIR);
  if (files.empty()) GTEST_SKIP() << "no corpus at " << VORLAN_CORPUS_DIR;
  int loaded = 0, stable = 0;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    TempDir folder;
    RoundTrip result = roundTrip(file, folder.path());
    const std::string relative = std::filesystem::relative(file, VORLAN_CORPUS_DIR).string();
    if (!result.loaded) {
      std::cout << "  not loaded " << relative << "\n";
      continue;
    }
    ++loaded;
    const bool ok = result.stable && result.sameGraph && result.wellFormed;
    stable += ok;
    std::cout << "  " << (ok ? "stable     " : "UNSTABLE   ") << relative << " (" << result.bytes
              << " bytes)" << (ok ? "" : ": " + result.problem) << "\n";
    EXPECT_TRUE(ok) << result.problem;
  }
  std::cout << "round trip: " << loaded << " of " << files.size() << " corpus files load, " << stable
            << " save stably" << std::endl;
}
