// Building the GL arrays of an indexed face set: update on a grid of 1000 x 1000
// quadrilaterals (2 million triangles, about a million points), in each vertex
// format. Reports triangles per second; the per-vertex formats share one GL
// vertex per point, the per-face colours split every point four ways.
//
// Then one concave face (convex FALSE) of many corners: a star, ear-clipped
// (reports how much of the star the triangles cover); and the triangulation
// alone of a star, a wound band and a random star, with the steps of its work
// budget they take.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/gl/nodes/internal/Polygon.h>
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

// One face through all its corners, in a set with convex FALSE. The nodes are
// the face's.
class Face {
public:
  explicit Face(const MFVec3f& corners) {
    MFInt32 coordIndex;
    for (std::size_t i = 0; i < corners.size(); ++i) coordIndex.push_back(static_cast<int>(i));
    coord_.setPoint(corners);
    faces_.setCoord(&coord_);
    faces_.setCoordIndex(coordIndex);
    faces_.setConvex(false);
    gl_.setX3DReference(&faces_);
  }

  GL::IndexedFaceSet& gl() { return gl_; }

  // The area of the drawn triangles on the plane z = 0, counting folded ones
  // as positive (so triangles that overlap cover more than the face).
  double drawnArea() {
    const std::vector<GL::N3F_V3F>& v = gl_.N3F_V3F_vertexArray();
    const MFInt32& index = gl_.indexArray();
    double area = 0;
    for (std::size_t t = 0; t + 3 <= index.size(); t += 3) {
      const SFVec3f &a = v[index[t]].vertex, &b = v[index[t + 1]].vertex, &c = v[index[t + 2]].vertex;
      area += 0.5 * std::fabs((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x));
    }
    return area;
  }

private:
  X3D::Coordinate coord_;
  X3D::IndexedFaceSet faces_;
  GL::IndexedFaceSet gl_;
};

// A star of m corners, the even ones at radius 1, the odd ones at 0.5.
MFVec3f star(int m) {
  MFVec3f corners;
  for (int i = 0; i < m; ++i) {
    const double a = 2 * M_PI * i / m, r = i % 2 ? 0.5 : 1;
    corners.emplace_back(float(r * std::cos(a)), float(r * std::sin(a)), 0.f);
  }
  return corners;
}

// Faces of 10,000 to 160,000 corners, timed in milliseconds.
void faceSizes(benchmark::internal::Benchmark* b) {
  b->ArgName("corners")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
  for (int m = 10000; m <= 160000; m *= 2) b->Arg(m);
}

void BM_StarFaceUpdate(benchmark::State& state) {
  const int m = static_cast<int>(state.range(0));
  Face face(star(m));
  for (auto _ : state) {
    face.gl().update();
    benchmark::DoNotOptimize(face.gl().indexArray().data());
  }
  state.counters["triangles"] = static_cast<double>(face.gl().indexArray().size() / 3);
  // Each pair of neighbouring corners spans 0.25 sin(2 pi / m) with the centre;
  // the triangles tile the star where they cover it once.
  state.counters["cover - 1"] = face.drawnArea() / (m * 0.25 * std::sin(2 * M_PI / m)) - 1;
}
BENCHMARK(BM_StarFaceUpdate)->Apply(faceSizes);

// A band wound once round, corners along both sides: its ears are long
// slivers along the band, among the hardest outlines measured.
MFVec3f spiral(int m) {
  const int n = m / 2;
  MFVec3f corners(2 * n);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n, r = 1 + a;
    corners[i] = SFVec3f(float(r * std::cos(a)), float(r * std::sin(a)), 0);
    corners[2 * n - 1 - i] = SFVec3f(float((r + 2.5) * std::cos(a)), float((r + 2.5) * std::sin(a)), 0);
  }
  return corners;
}

// Corners at random angles and radii round the origin.
MFVec3f randomStar(int m) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<double> angles(m);
  for (double& a : angles) a = 2 * M_PI * unit(random);
  std::sort(angles.begin(), angles.end());
  MFVec3f corners;
  for (double a : angles) {
    const double r = 0.2 + unit(random);
    corners.emplace_back(float(r * std::cos(a)), float(r * std::sin(a)), 0.f);
  }
  return corners;
}

enum Outline { starOutline, spiralOutline, randomOutline };

// The triangulation alone, with the steps it takes against the face's budget.
// "ns/step" is its whole time (projection, simplicity sweep and index
// included) per step; "at budget" is that cost times the budget, about how
// long a face of this kind would run before keeping the fan if it needed more.
void BM_FaceSteps(benchmark::State& state) {
  const int m = static_cast<int>(state.range(1));
  const MFVec3f corners = state.range(0) == starOutline ? star(m) : state.range(0) == spiralOutline ? spiral(m)
                                                                                                      : randomStar(m);
  std::vector<int> triangles;
  std::size_t steps = 0;
  double seconds = 0;
  for (auto _ : state) {
    triangles.clear();
    steps = 0;
    const auto start = std::chrono::steady_clock::now();
    const GL::polygon::Split split =
        GL::polygon::triangulate(corners, triangles, GL::polygon::earWork(corners.size()), &steps);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (split != GL::polygon::Split::ears) state.SkipWithError("not ear-clipped");
    benchmark::DoNotOptimize(triangles.data());
  }
  const double perStep = seconds / static_cast<double>(state.iterations()) / static_cast<double>(steps);
  state.counters["steps/corner"] = static_cast<double>(steps) / m;
  state.counters["ns/step"] = perStep * 1e9;
  state.counters["at budget (s)"] = perStep * static_cast<double>(GL::polygon::earWork(corners.size()));
}
BENCHMARK(BM_FaceSteps)
    ->ArgNames({"outline", "corners"})
    ->ArgsProduct({{starOutline, spiralOutline, randomOutline}, {10000, 40000, 160000}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
