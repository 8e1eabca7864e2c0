#ifndef VORLAN_TESTS_X3D_PROCESSORS_ROUNDTRIP_H
#define VORLAN_TESTS_X3D_PROCESSORS_ROUNDTRIP_H

#include <string>
#include <vector>

namespace vorlan_test {

/// What load, save, load, save gave for one file.
struct RoundTrip {
  bool loaded = false;       // the first load gave a scene
  bool stable = false;       // the two saved files are byte-identical
  bool sameGraph = false;    // the graph read back is the graph saved (structure and names)
  bool wellFormed = false;   // both saved files parse as XML
  std::string problem;       // the first thing that went wrong
  std::size_t bytes = 0;     // size of the saved file
};

/// Loads `file` (validation off), saves it into `folder`, loads that, saves
/// again, and compares. Every graph is released.
RoundTrip roundTrip(const std::string& file, const std::string& folder);

/// The .x3d files below a folder, sorted.
std::vector<std::string> x3dFilesBelow(const std::string& folder);

}  // namespace vorlan_test

#endif
