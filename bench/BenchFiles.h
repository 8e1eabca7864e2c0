#ifndef VORLAN_BENCH_BENCHFILES_H
#define VORLAN_BENCH_BENCHFILES_H

// The X3D files the benchmarks read, generated on first use into one temporary
// directory that removeBenchFiles() takes away again.

#include <string>

namespace vorlan_bench {

/// The directory of the generated files, made on first use.
const std::string& benchDirectory();

/// A 1000 x 1000 grid in one IndexedFaceSet: 1,000,000 points, 1,996,002
/// triangles (about 70 MB).
const std::string& meshFile();

/// 20,000 small Transform/Shape nodes, each with a material and a box (about 4 MB).
const std::string& manyNodesFile();

/// One shape holding a grid of side x side points, DEF'd in the first of `uses`
/// transforms and used through USE in the others. Made once per (side, uses).
std::string sharedMeshFile(int side, int uses);

/// Removes the directory and every file in it.
void removeBenchFiles();

}  // namespace vorlan_bench

#endif
