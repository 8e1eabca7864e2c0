// Real X3D files written by others (a folder outside the repository): each
// gives a scene or a clean null with a line on the log, never a crash.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "x3d/processors/ReaderTestSupport.h"

using namespace Vorlan;
using namespace vorlan_test;

namespace {

// Runs the loader over the .x3d files found below a corpus folder, first without and then with
// validation. For each file a null result must come with at least one log line, and the count of
// live nodes must return to its baseline. Both tests take their list from corpusFiles and skip
// themselves when it is empty. Log and standard output are captured only around the load, so the
// summary per file still reaches the console.
std::vector<std::filesystem::path> corpusFiles() {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  const std::filesystem::path root(VORLAN_CORPUS_DIR);
  if (!std::filesystem::is_directory(root, error)) return files;
  // Advancing with increment(error) instead of ++ reports a directory error through the variable
  // instead of throwing; the loop then ends and the files found so far are kept.
  for (auto it = std::filesystem::recursive_directory_iterator(root, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    if (it->is_regular_file() && it->path().extension() == ".x3d") files.push_back(it->path());
  // Directory iteration has no specified order; sorting makes the printed reports of two runs
  // comparable.
  std::sort(files.begin(), files.end());
  return files;
}

// Counts by path, not by distinct node: a node held by two parents is counted twice, with its
// subtree. The recursion needs a non-null node and a graph without cycles.
int countNodes(X3DAbstractNode* node) {
  int count = 1;
  for (X3DAbstractNode* child : node->getChildList()) count += countNodes(child);
  return count;
}

}  // namespace

TEST(Corpus, EveryFileGivesASceneOrACleanNull) {
  const std::vector<std::filesystem::path> files = corpusFiles();
  if (files.empty()) GTEST_SKIP() << "no corpus at " << VORLAN_CORPUS_DIR;
  const int baseline = liveX3DNodes();
  X3D::Loader loader;
  int scenes = 0, nulls = 0;
  std::cout << "corpus: " << files.size() << " files in " << VORLAN_CORPUS_DIR << "\n";
  for (const auto& file : files) {
    const std::string relative = std::filesystem::relative(file, VORLAN_CORPUS_DIR).string();
    std::vector<std::string> lines;
    X3D::Scene* scene = nullptr;
    {
      LogCapture log;
      StdoutCapture out;  // the history dates' listing
      scene = loader.load(file.string().c_str(), false);
      // The lines are copied out here because the capture ends with this block, while the checks
      // below still need them.
      lines = log.lines();
    }
    if (scene) {
      ++scenes;
      std::cout << "  scene " << relative << ": " << countNodes(scene) << " nodes, "
                << lines.size() << " log lines\n";
      releaseGraph(scene);
    } else {
      ++nulls;
      std::cout << "  null  " << relative << ": " << (lines.empty() ? "" : lines.back()) << "\n";
      EXPECT_FALSE(lines.empty()) << relative << " gave null without a log line";
    }
    EXPECT_EQ(liveX3DNodes(), baseline) << relative;
  }
  std::cout << "corpus: " << scenes << " scenes, " << nulls << " nulls" << std::endl;
  EXPECT_EQ(scenes + nulls, static_cast<int>(files.size()));
}

// With validation the file validator may refuse a scene: then a clean null
// with its report on the log.
TEST(Corpus, WithValidationEveryFileGivesASceneOrACleanNull) {
  const std::vector<std::filesystem::path> files = corpusFiles();
  if (files.empty()) GTEST_SKIP() << "no corpus at " << VORLAN_CORPUS_DIR;
  const int baseline = liveX3DNodes();
  X3D::Loader loader;
  int accepted = 0, refused = 0;
  for (const auto& file : files) {
    const std::string relative = std::filesystem::relative(file, VORLAN_CORPUS_DIR).string();
    std::vector<std::string> lines;
    X3D::Scene* scene = nullptr;
    {
      LogCapture log;
      StdoutCapture out;
      scene = loader.load(file.string().c_str(), true);
      lines = log.lines();
    }
    if (scene) {
      ++accepted;
      releaseGraph(scene);
    } else {
      ++refused;
      std::string faults;
      // rfind with position 0 tests for a prefix. The two prefixes differ in their leading spaces,
      // and the last matching line wins, so one fault is printed per refused file.
      for (const std::string& line : lines)
        if (line.rfind("  '->", 0) == 0 || line.rfind(" '->", 0) == 0) faults = line;
      std::cout << "  refused " << relative << ": " << faults << "\n";
      EXPECT_FALSE(lines.empty()) << relative;
    }
    EXPECT_EQ(liveX3DNodes(), baseline) << relative;
  }
  std::cout << "corpus, validated: " << accepted << " accepted, " << refused << " refused"
            << std::endl;
}
