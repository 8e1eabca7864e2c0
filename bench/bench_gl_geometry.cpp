// Building the GL arrays of an indexed face set: update on a grid of 1000 x 1000
// quadrilaterals (2 million triangles, about a million points), in each vertex
// format. Reports triangles per second; the per-vertex formats share one GL
// vertex per point, the per-face colours split every point four ways.
#include <benchmark/benchmark.h>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

namespace {

using namespace Vorlan;

constexpr int side = 1000;  // quadrilaterals per row and column

enum Attributes { plain = 0, colours = 1, texCoords = 2, faceColours = 4 };

// A grid in the z = 0 plane with the chosen property nodes. The nodes are the
// grid's (the face set does not own them).
class Grid {
public:
  explicit Grid(int attributes) {
    MFVec3f points;
    MFColor colourList;
    MFVec2f texCoordList;
    points.reserve((side + 1) * (side + 1));
    for (int y = 0; y <= side; ++y)
      for (int x = 0; x <= side; ++x) {
        points.emplace_back(float(x), float(y), 0.01f * float((x * 7 + y * 3) % 11));
        colourList.emplace_back(float(x % 2), float(y % 2), 0.5f);
        texCoordList.emplace_back(float(x) / side, float(y) / side);
      }
    MFInt32 coordIndex;
    coordIndex.reserve(5 * side * side);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const int corner = y * (side + 1) + x;
        coordIndex.insert(coordIndex.end(), {corner, corner + 1, corner + side + 2, corner + side + 1, -1});
      }
    coord_.setPoint(points);
    faces_.setCoord(&coord_);
    faces_.setCoordIndex(coordIndex);
    if (attributes & faceColours) {
      MFColor perFace;
      for (int f = 0; f < side * side; ++f) perFace.emplace_back(float(f % 3) / 2, float(f % 5) / 4, 1.0f);
      color_.setColor(perFace);
      faces_.setColorPerVertex(false);
      faces_.setColor(&color_);
    } else if (attributes & colours) {
      color_.setColor(colourList);
      faces_.setColor(&color_);
    }
    if (attributes & texCoords) {
      texCoord_.setPoint(texCoordList);
      faces_.setTexCoord(&texCoord_);
    }
    gl_.setX3DReference(&faces_);
  }

  GL::IndexedFaceSet& gl() { return gl_; }

private:
  X3D::Coordinate coord_;
  X3D::Color color_;
  X3D::TextureCoordinate texCoord_;
  X3D::IndexedFaceSet faces_;
  GL::IndexedFaceSet gl_;
};

void BM_IndexedFaceSetUpdate(benchmark::State& state) {
  Grid grid(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    grid.gl().update();
    benchmark::DoNotOptimize(grid.gl().indexArray().data());
  }
  const double triangles = 2.0 * side * side;
  state.counters["triangles/s"] =
      benchmark::Counter(triangles * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  GL::IndexedFaceSet& gl = grid.gl();
  state.counters["GL vertices"] =
      static_cast<double>(gl.N3F_V3F_vertexArray().size() + gl.C4F_N3F_V3F_vertexArray().size() +
                          gl.T2F_N3F_V3F_vertexArray().size() + gl.T2F_C4F_N3F_V3F_vertexArray().size());
}
BENCHMARK(BM_IndexedFaceSetUpdate)
    ->ArgName("attributes")
    ->Arg(plain)
    ->Arg(colours)
    ->Arg(texCoords)
    ->Arg(colours | texCoords)
    ->Arg(faceColours)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
