// The round trip over real X3D files written by others (a folder outside the
// repository, skipped when absent): every file that loads saves stably.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include <vorlan/x3d.h>

#include "RoundTrip.h"
#include "support/Capture.h"
#include "x3d/processors/ReaderTestSupport.h"
#include "support/TempDir.h"

using namespace vorlan_test;

TEST(RoundTripCorpus, EveryFileThatLoadsSavesStably) {
  const std::vector<std::string> files = x3dFilesBelow(VORLAN_CORPUS_DIR);
  // An empty list covers both an absent folder and one without .x3d files.
  if (files.empty()) GTEST_SKIP() << "no corpus at " << VORLAN_CORPUS_DIR;
  int loaded = 0, stable = 0;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    TempDir folder;
    RoundTrip result = roundTrip(file, folder.path());
    const std::string relative = std::filesystem::relative(file, VORLAN_CORPUS_DIR).string();
    // A file the reader rejects is only listed, not failed: the promise is about files that load.
    if (!result.loaded) {
      std::cout << "  not loaded " << relative << "\n";
      continue;
    }
    ++loaded;
    const bool ok = result.stable && result.sameGraph && result.wellFormed;
    // The bool adds 1 or 0, so stable never exceeds loaded.
    stable += ok;
    std::cout << "  " << (ok ? "stable     " : "UNSTABLE   ") << relative << " (" << result.bytes
              << " bytes)" << (ok ? "" : ": " + result.problem) << "\n";
    EXPECT_TRUE(ok) << result.problem;
  }
  std::cout << "round trip: " << loaded << " of " << files.size() << " corpus files load, " << stable
            << " save stably" << std::endl;
}

namespace {

// Counts along every path, so an Inline under two parents counts twice. The node must not be null,
// and a cyclic graph would never end.
int countInlines(Vorlan::X3DAbstractNode* node) {
  int count = dynamic_cast<Vorlan::X3D::Inline*>(node) ? 1 : 0;
  for (Vorlan::X3DAbstractNode* child : node->getChildList()) count += countInlines(child);
  return count;
}

}  // namespace

// Inline expansion of real files (missing targets, Inlines of files beside
// them): it ends, keeps the working directory, and leaves no Inline to load.
TEST(RoundTripCorpus, InlineExpansionEndsOnEveryFile) {
  using namespace Vorlan;
  const std::vector<std::string> files = x3dFilesBelow(VORLAN_CORPUS_DIR);
  if (files.empty()) GTEST_SKIP() << "no corpus at " << VORLAN_CORPUS_DIR;
  X3D::Loader loader;
  X3D::InlineLoader inlines;
  // Taken once before the loop: a directory change left behind by one file would also fail the
  // files after it.
  const std::string before = currentDirectory();
  std::vector<std::string> withInlines;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    // Both captures last for one iteration. Standard output is held back meanwhile, which is why
    // the findings are gathered in withInlines and printed after the loop.
    LogCapture log;
    StdoutCapture quiet;
    X3D::Scene* scene = loader.load(file.c_str(), false);
    if (!scene) continue;
    // Has to be counted before the expansion, after which the expected count is 0.
    const int found = countInlines(scene);
    inlines.load(scene, false);
    EXPECT_EQ(currentDirectory(), before);
    EXPECT_EQ(countInlines(scene), 0);
    if (found)
      withInlines.push_back(std::filesystem::relative(file, VORLAN_CORPUS_DIR).string() + ": " +
                            std::to_string(found) + " Inline(s), log: " +
                            (log.lines().empty() ? std::string("-") : log.lines().back()));
    // Reached even when the expectations above fail, because EXPECT does not leave the loop; the
    // graph is freed either way.
    releaseGraph(scene);
  }
  std::cout << "inline expansion: " << withInlines.size() << " corpus files hold Inlines" << std::endl;
  for (const std::string& line : withInlines) std::cout << "  " << line << "\n";
}
