/*
 * Drives the reader and the saver against each other and condenses the outcome into one result
 * record. A file is loaded and saved, the copy is loaded and saved again, and then graphs, bytes
 * and XML syntax are compared. The directory walk supplies the sorted file lists that the round
 * trip tests feed in.
 */
#include "RoundTrip.h"

#include <algorithm>
#include <filesystem>

#include <vorlan/x3d.h>

#include "XmlCheck.h"
#include "support/Capture.h"
#include "support/TempDir.h"
#include "x3d/processors/ReaderTestSupport.h"

namespace vorlan_test {

RoundTrip roundTrip(const std::string& file, const std::string& folder) {
  using namespace Vorlan;
  RoundTrip result;
  const std::string first = folder + "/first.x3d";
  const std::string second = folder + "/second.x3d";
  LogCapture log;      // the reader's messages about the file
  StdoutCapture out;   // the history dates' listing
  X3D::Loader loader;
  X3D::Scene* original = loader.load(file.c_str(), false);
  // The defaults stand here: not loaded, no problem text. Callers test loaded before anything
  // else.
  if (!original) return result;
  result.loaded = true;
  X3D::SceneSaver saver;
  saver.saveAs(original, first);
  X3D::Scene* again = loader.load(first.c_str(), false);
  if (!again) {
    result.problem = "the saved file does not load";
    releaseGraph(original);
    return result;
  }
  saver.saveAs(again, second);
  // Compared after the first save, since saving names shared unnamed nodes and those names are
  // part of the text. Both graphs must still be alive here.
  result.sameGraph = describe(original) == describe(again);
  if (!result.sameGraph) result.problem = "read back as another graph";
  releaseGraph(original);
  releaseGraph(again);

  const std::string a = readFile(first), b = readFile(second);
  result.bytes = a.size();
  // Two empty texts would be equal, so an empty first file counts as unstable.
  result.stable = !a.empty() && a == b;
  if (!result.stable && result.problem.empty()) result.problem = "the second save differs";
  std::string error;
  // The && stops at the first file that fails, so error describes that one.
  result.wellFormed = parseXmlFile(first, nullptr, &error) && parseXmlFile(second, nullptr, &error);
  if (!result.wellFormed && result.problem.empty()) result.problem = "not well-formed: " + error;
  return result;
}

std::vector<std::string> x3dFilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  // With an error code the calls do not throw: a missing folder gives an empty list, and an error
  // during the walk ends it with the files found so far.
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return files;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    if (it->is_regular_file() && it->path().extension() == ".x3d") files.push_back(it->path().string());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace vorlan_test
