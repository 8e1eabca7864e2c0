/*
 * Writes X3D scenes as text into one temporary directory per process and hands back their paths.
 * Each path function gets the directory from benchDirectory, writes its file on the first call,
 * and returns the same path afterwards. The cleanup comes last, since the static paths stay set
 * and their files are not written again.
 */
#include "BenchFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace vorlan_bench {

namespace {

// An IndexedFaceSet of two triangles per cell of an n x n grid of points.
void writeGridFaceSet(std::ostream& out, int n) {
  out << "<IndexedFaceSet coordIndex=\"";
  char buffer[64];
  for (int y = 0; y + 1 < n; ++y)
    for (int x = 0; x + 1 < n; ++x) {
      // Corners of the cell: for n = 1000 at x = 0, y = 0 they are 0, 1, 1000, 1001, giving
      // triangles 0 1 1001 and 0 1001 1000, which share the diagonal a-d.
      int a = y * n + x, b = a + 1, c = a + n, d = c + 1;
      // snprintf returns the untruncated length, so the text must fit the buffer; six-digit
      // indices take 48 characters.
      int len = std::snprintf(buffer, sizeof buffer, "%d %d %d -1 %d %d %d -1 ", a, b, d, a, d, c);
      out.write(buffer, len);
    }
  out << "\">\n<Coordinate point=\"";
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      int len = std::snprintf(buffer, sizeof buffer, "%.3f %.3f %.4f ", x * 0.01, y * 0.01,
                              ((x * 7 + y * 13) % 100) * 0.0001);
      out.write(buffer, len);
    }
  out << "\"/>\n</IndexedFaceSet>\n";
}

}  // namespace

const std::string& benchDirectory() {
  static std::string dir = [] {
    char name[] = "/tmp/vorlan-bench-XXXXXX";
    if (!mkdtemp(name)) std::abort();
    return std::string(name);
  }();
  return dir;
}

const std::string& meshFile() {
  static std::string file = [] {
    std::string path = benchDirectory() + "/mesh.x3d";
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<X3D>\n<Scene>\n<Shape>\n";
    writeGridFaceSet(out, 1000);
    out << "</Shape>\n</Scene>\n</X3D>\n";
    // The stream's destructor flushes and closes the file before the caller gets the path.
    return path;
  }();
  return file;
}

const std::string& manyNodesFile() {
  static std::string file = [] {
    std::string path = benchDirectory() + "/many.x3d";
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<X3D>\n<Scene>\n";
    // For example, i = 12345 lands at 45.5 123.25 -3.75.
    for (int i = 0; i < 20000; ++i)
      out << "<Transform DEF=\"T" << i << "\" translation=\"" << i % 100 << ".5 " << i / 100
          << ".25 -3.75\" rotation=\"0 1 0 0." << i % 10
          << "\">\n <Shape>\n  <Appearance><Material diffuseColor=\"0.8 0.2 0." << i % 10
          << "\"/></Appearance>\n  <Box size=\"1 2 0.5\"/>\n </Shape>\n</Transform>\n";
    out << "</Scene>\n</X3D>\n";
    return path;
  }();
  return file;
}

std::string sharedMeshFile(int side, int uses) {
  std::string path = benchDirectory() + "/shared-" + std::to_string(side) + "-" + std::to_string(uses) + ".x3d";
  if (std::filesystem::exists(path)) return path;
  std::ofstream out(path);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<X3D>\n<Scene>\n";
  for (int i = 0; i < uses; ++i) {
    out << "<Transform translation=\"" << i % 30 << " " << i / 30 << " 0\">\n";
    // The DEF has to precede every USE of it.
    if (i == 0) {
      out << "<Shape DEF=\"Mesh\">\n<Appearance><Material diffuseColor=\"0.8 0.2 0.1\"/></Appearance>\n";
      writeGridFaceSet(out, side);
      out << "</Shape>\n";
    } else {
      out << "<Shape USE=\"Mesh\"/>\n";
    }
    out << "</Transform>\n";
  }
  out << "</Scene>\n</X3D>\n";
  return path;
}

void removeBenchFiles() {
  std::error_code ignored;
  std::filesystem::remove_all(benchDirectory(), ignored);
}

}  // namespace vorlan_bench
