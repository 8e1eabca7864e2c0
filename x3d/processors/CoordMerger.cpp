#include <vorlan/x3d/processors/CoordMerger.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <vorlan/core/GraphTraversal.h>
#include <vorlan/x3d/nodes/Core/Scene.h>
#include <vorlan/x3d/nodes/Geometry3D/IndexedFaceSet.h>
#include <vorlan/x3d/nodes/Rendering/Coordinate.h>

namespace Vorlan::X3D {

namespace {

CoordMergerStateVariables* state() { return CoordMergerStateVariables::getInstance(); }

/// Whether an index list holds no index (the setters store an empty per-vertex
/// list as the single -1).
bool noIndex(const MFInt32& indices) {
  for (int i : indices)
    if (i >= 0) return false;
  return true;
}

/// Whether a face set takes colours, normals or texture coordinates per vertex
/// through its coordIndex, which merging would rewrite under them.
bool indexesThroughCoordIndex(const IndexedFaceSet* faces) {
  return (faces->getColor() && faces->getColorPerVertex() && noIndex(faces->getColorIndex())) ||
         (faces->getNormal() && faces->getNormalPerVertex() && noIndex(faces->getNormalIndex())) ||
         (faces->getTexCoord() && noIndex(faces->getTexCoordIndex()));
}

/// Whether every parent of the Coordinate is a face set whose only use of the
/// point order is its coordIndex.
bool mergeable(const Coordinate* node) {
  for (X3DAbstractNode* parent : node->getParentList()) {
    auto* faces = dynamic_cast<IndexedFaceSet*>(parent);
    if (!faces || indexesThroughCoordIndex(faces)) return false;
  }
  return true;
}

std::uint32_t bitsOf(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return (bits & 0x7FFFFFFFu) == 0 ? 0 : bits;  // -0 equals 0
}

std::uint64_t hashOf(const SFVec3f& p) {
  const std::uint64_t k = 0x9E3779B97F4A7C15u;
  std::uint64_t h = bitsOf(p.x);
  h = (h * k) ^ bitsOf(p.y);
  h = (h * k) ^ bitsOf(p.z);
  return h * k;
}

/// Distinct points by exact equality: an open-addressing table of positions in
/// the list of the points kept. Each slot holds part of the point's hash beside
/// the position, so that a probe reads the list only on a likely match.
class PointTable {
public:
  PointTable(const MFVec3f& kept, std::size_t count) : kept_(kept) {
    std::size_t size = 16;
    shift_ = 60;
    while (size < 2 * count) {
      size <<= 1;
      --shift_;
    }
    slots_.assign(size, 0);
  }

  /// Asks the memory for the slot a point of that hash starts from.
  void prefetch(std::uint64_t h) const { __builtin_prefetch(slots_.data() + slotOf(h)); }

  /// The position of the kept point equal to p (of hash h), or -1 after noting
  /// that p will be kept at `next`.
  int findOrAdd(const SFVec3f& p, std::uint64_t h, int next) {
    const std::uint64_t tag = h & 0xFFFFFFFF00000000u;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = slotOf(h);; i = (i + 1) & mask) {
      const std::uint64_t slot = slots_[i];
      if (slot == 0) {
        slots_[i] = tag | static_cast<std::uint32_t>(next + 1);
        return -1;
      }
      if ((slot & 0xFFFFFFFF00000000u) == tag) {
        const int at = static_cast<int>(static_cast<std::uint32_t>(slot)) - 1;
        if (kept_[static_cast<std::size_t>(at)] == p) return at;
      }
    }
  }

private:
  // The top bits pick the slot; the tag is taken from the same product.
  std::size_t slotOf(std::uint64_t h) const { return static_cast<std::size_t>(h >> shift_); }

  const MFVec3f& kept_;
  std::vector<std::uint64_t> slots_;  // 0: empty; else tag | position + 1
  unsigned shift_;
};

}  // namespace

// --- CoordMerger ------------------------------------------------------------

CoordMerger::CoordMerger() {
  setGraphTraversal(new DFSGraphTraversal);
  getGraphTraversal()->setComponentVisitor(new CoordMergerCoreVisitor);
  getGraphTraversal()->setComponentVisitor(new CoordMergerRenderingVisitor);
}

CoordMerger::~CoordMerger() = default;

void CoordMerger::merge(X3DNode* node) {
  if (!node) return;
  CoordMergerStateVariables* s = state_.get();
  s->firstWalk(node);
  getGraphTraversal()->traverse(node);
  s->finish();
}

void CoordMerger::merge(Scene* scene) {
  if (!scene) return;
  merge(static_cast<X3DNode*>(scene));
  scene->getProcessHistory().addEntry("X3D::CoordMerger");
}

// --- Visitors ---------------------------------------------------------------

CoordMergerCoreVisitor::CoordMergerCoreVisitor() {
  define(makeTypedEntry<X3DNode, WalkOnFunction>(&walkOnX3DNode));
}

bool CoordMergerCoreVisitor::walkOnX3DNode(X3DAbstractNode*, X3DAbstractNode* child) {
  return state()->firstWalk(child);
}

CoordMergerRenderingVisitor::CoordMergerRenderingVisitor() {
  define(makeTypedEntry<Coordinate, EnterFunction>(&enterCoordinate));
}

void CoordMergerRenderingVisitor::enterCoordinate(X3DAbstractNode* node) {
  state()->merge(static_cast<Coordinate*>(node));
}

// --- State ------------------------------------------------------------------

CoordMergerStateVariables::CoordMergerStateVariables() = default;

CoordMergerStateVariables::~CoordMergerStateVariables() = default;

void CoordMergerStateVariables::finish() {
  handled_.release();
  std::vector<Coordinate*>().swap(order_);
  walked_.release();
  std::vector<int>().swap(remap_);
}

void CoordMergerStateVariables::addNode(Coordinate* node) {
  if (handled_.insert(node)) order_.push_back(node);
}

void CoordMergerStateVariables::merge(Coordinate* node) {
  if (getNode(node)) return;
  addNode(node);
  const MFVec3f& points = node->getPoint();
  const std::size_t count = points.size();
  if (count < 2 || count > static_cast<std::size_t>(INT_MAX) || !mergeable(node)) return;

  // The first occurrence of each distinct point is kept, in order.
  MFVec3f kept;
  kept.reserve(count);
  remap_.resize(count);
  PointTable table(kept, count);
  // The table is far larger than a cache for big lists: the slots of the
  // points a few steps ahead are fetched while the current one is looked up.
  constexpr std::size_t ahead = 16;
  std::uint64_t hashes[2 * ahead];
  for (std::size_t i = 0; i < std::min(ahead, count); ++i) hashes[i] = hashOf(points[i]);
  for (std::size_t i = 0; i < count; ++i) {
    if (i + ahead < count) {
      const std::uint64_t h = hashOf(points[i + ahead]);
      hashes[(i + ahead) % (2 * ahead)] = h;
      table.prefetch(h);
    }
    const SFVec3f& p = points[i];
    const int next = static_cast<int>(kept.size());
    const bool nan = std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z);
    const int found = nan ? -1 : table.findOrAdd(p, hashes[i % (2 * ahead)], next);
    if (found >= 0) {
      remap_[i] = found;
    } else {
      remap_[i] = next;
      kept.push_back(p);
    }
  }
  if (kept.size() == count) return;  // all distinct: nothing changes

  const int old = static_cast<int>(count);
  node->setPoint(kept);
  NodeSet remapped;  // a parent listed twice is remapped once
  for (X3DAbstractNode* parent : node->getParentList()) {
    if (!remapped.insert(parent)) continue;
    auto* faces = static_cast<IndexedFaceSet*>(parent);
    MFInt32 indices = faces->getCoordIndex();
    for (int& i : indices)
      if (i >= 0 && i < old) i = remap_[static_cast<std::size_t>(i)];
    faces->setCoordIndex(indices);
  }
}

}  // namespace Vorlan::X3D
