#ifndef VORLAN_BENCH_GENERATEDSCENES_H
#define VORLAN_BENCH_GENERATEDSCENES_H

// The generated X3D files the benchmarks share.

#include <cstdio>
#include <fstream>
#include <string>

namespace vorlan_bench {

/// A 1000 x 1000 grid in one IndexedFaceSet: 1,000,000 points, 1,996,002
/// triangles (about 70 MB).
inline void writeGridMeshFile(const std::string& path) {
  std::ofstream out(path);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<X3D>\n<Scene>\n<Shape>\n"
         "<IndexedFaceSet coordIndex=\"";
  const int n = 1000;
  char buffer[64];
  for (int y = 0; y + 1 < n; ++y)
    for (int x = 0; x + 1 < n; ++x) {
      int a = y * n + x, b = a + 1, c = a + n, d = c + 1;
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
  out << "\"/>\n</IndexedFaceSet>\n</Shape>\n</Scene>\n</X3D>\n";
}

/// The number of shapes of writeManyShapesFile.
constexpr int manyShapesCount = 20000;

/// 20,000 small Transform/Shape nodes (about 4 MB): a Box of 1 x 2 x 0.5 with
/// its own Material in each Transform, on a grid of 100 columns (x 0.5 to 99.5)
/// and 200 rows (y 0.25 to 199.25) at z -3.75.
inline void writeManyShapesFile(const std::string& path) {
  std::ofstream out(path);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<X3D>\n<Scene>\n";
  for (int i = 0; i < manyShapesCount; ++i)
    out << "<Transform DEF=\"T" << i << "\" translation=\"" << i % 100 << ".5 " << i / 100
        << ".25 -3.75\" rotation=\"0 1 0 0." << i % 10
        << "\">\n <Shape>\n  <Appearance><Material diffuseColor=\"0.8 0.2 0." << i % 10
        << "\"/></Appearance>\n  <Box size=\"1 2 0.5\"/>\n </Shape>\n</Transform>\n";
  out << "</Scene>\n</X3D>\n";
}

}  // namespace vorlan_bench

#endif
