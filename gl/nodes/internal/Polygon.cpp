#include <vorlan/gl/nodes/internal/Polygon.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>
#include <set>

#include <vorlan/core/X3DOfstream.h>
#include <vorlan/gl/nodes/internal/PlaneGeometry.h>

namespace Vorlan::GL::polygon {

namespace {

// The order in which the sweep below meets points: by x, then by y.
bool before(const Point& a, const Point& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

// Whether no two edges of the outline meet, other than neighbours at their
// shared corner: the answer of segmentsMeet over every pair of edges, in
// O(m log m). A sweep over the corners in the order above (Shamos and Hoey)
// keeps the edges across the sweep line ordered from below to above and tests
// only edges that become next to each other there; a meeting it finds is one
// that segmentsMeet confirms. Two corners at one point meet at once (they are
// never neighbours: classify refuses edges of no length).
bool simple(const std::vector<Point>& p) {
  const int m = static_cast<int>(p.size());
  std::vector<int> sweep(p.size());
  std::iota(sweep.begin(), sweep.end(), 0);
  std::sort(sweep.begin(), sweep.end(), [&p](int i, int j) { return before(p[i], p[j]); });
  for (int k = 0; k + 1 < m; ++k)
    if (!before(p[sweep[k]], p[sweep[k + 1]])) return false;

  // Edge e runs from corner e to corner e + 1; its ends in sweep order.
  std::vector<int> first(p.size()), last(p.size());
  for (int e = 0; e < m; ++e) {
    const int f = (e + 1) % m;
    first[e] = before(p[e], p[f]) ? e : f;
    last[e] = first[e] == e ? f : e;
  }
  // The side of q from edge f seen from its first end: 1 above, -1 below.
  auto side = [&](int f, const Point& q) {
    const double t = turn(p[first[f]], p[last[f]], q);
    return (t > 0) - (t < 0);
  };
  // Edge e below edge f where both cross the sweep line: the later-starting
  // one is placed against the other by its first end, or by its last where
  // the first lies on the other's line. Collinear edges go by number.
  auto below = [&](int e, int f) {
    if (e == f) return false;
    if (!before(p[first[e]], p[first[f]])) {
      int s = side(f, p[first[e]]);
      if (s == 0) s = side(f, p[last[e]]);
      return s != 0 ? s < 0 : e < f;
    }
    int s = side(e, p[first[f]]);
    if (s == 0) s = side(e, p[last[f]]);
    return s != 0 ? s > 0 : e < f;
  };
  auto meet = [&](int e, int f) {
    if (e > f) std::swap(e, f);
    if (f == e + 1 || (e == 0 && f == m - 1)) return false;
    return segmentsMeet(p[e], p[(e + 1) % m], p[f], p[(f + 1) % m]);
  };
  using Line = std::multiset<int, decltype(below)>;
  Line line(below);
  std::vector<Line::iterator> place(p.size());
  for (int v : sweep) {
    const int at[2] = {(v + m - 1) % m, v};
    for (int e : at) {
      if (last[e] != v) continue;
      const Line::iterator it = place[e];
      const Line::iterator above = std::next(it);
      if (it != line.begin() && above != line.end() && meet(*std::prev(it), *above)) return false;
      line.erase(it);
    }
    for (int e : at) {
      if (first[e] != v) continue;
      const Line::iterator it = line.insert(e);
      place[e] = it;
      if (it != line.begin() && meet(*std::prev(it), e)) return false;
      const Line::iterator above = std::next(it);
      if (above != line.end() && meet(e, *above)) return false;
    }
  }
  return true;
}

// The corners of a face being clipped that are still left, asked whether any
// of them lies in or on a triangle by the very test of turns that a look at
// every corner would make. A tree of boxes over the corners, each halved along
// its wider side until a few corners are left; a clipped corner leaves it. A
// box is passed over only where rounding cannot put a corner of it in the
// triangle: where it lies off one of the triangle's sides, or off its bounding
// box, by more than the turn test's rounding error (a few units in the last
// place of the face's size; more off the box by a thin triangle's sharp ends).
class CornerIndex {
public:
  explicit CornerIndex(const std::vector<Point>& p) : p_(p), place_(p.size()), left_(p.size(), 1) {
    order_.resize(p.size());
    std::iota(order_.begin(), order_.end(), 0);
    nodes_.reserve(4 * (p.size() / leafSize + 1));
    build(0, static_cast<int>(p.size()));
    for (std::size_t k = 0; k < order_.size(); ++k) place_[order_[k]] = static_cast<int>(k);
    const Node& all = nodes_.front();
    slack_ = 1e-14 * ((all.high.x - all.low.x) + (all.high.y - all.low.y));
  }

  // Takes the corner out, and shrinks the boxes that held it to the corners
  // left in them.
  void remove(int corner) {
    left_[corner] = 0;
    const int k = place_[corner];
    int path[64];
    int depth = 0;
    for (int n = 0;;) {
      path[depth++] = n;
      --nodes_[n].remaining;
      if (nodes_[n].right < 0) break;
      n = k < nodes_[n + 1].end ? n + 1 : nodes_[n].right;
    }
    Node& leaf = nodes_[path[--depth]];
    leaf.low = Point{HUGE_VAL, HUGE_VAL};
    leaf.high = Point{-HUGE_VAL, -HUGE_VAL};
    for (int j = leaf.begin; j < leaf.end; ++j)
      if (left_[order_[j]]) widen(leaf, p_[order_[j]], p_[order_[j]]);
    while (depth > 0) {
      const int n = path[--depth];
      Node& node = nodes_[n];
      node.low = nodes_[n + 1].low;
      node.high = nodes_[n + 1].high;
      widen(node, nodes_[node.right].low, nodes_[node.right].high);
    }
  }

  // Whether a corner left other than a, b and c lies in or on the
  // counter-clockwise triangle (a, b, c). Adds the boxes and corners looked
  // at to `work`.
  bool anyIn(int a, int b, int c, std::size_t& work) const {
    const Point &A = p_[a], &B = p_[b], &C = p_[c];
    const double ab = length(A, B), bc = length(B, C), ca = length(C, A);
    // The sine of the triangle's sharpest angle sets how far its corners can
    // move under rounding.
    const double t = turn(A, B, C);
    const double sharpest = t / std::max({ab * bc, bc * ca, ca * ab});
    const double margin = sharpest > 0 ? slack_ / sharpest : HUGE_VAL;
    const Point low{std::min({A.x, B.x, C.x}) - margin, std::min({A.y, B.y, C.y}) - margin};
    const Point high{std::max({A.x, B.x, C.x}) + margin, std::max({A.y, B.y, C.y}) + margin};
    const Point* from[3] = {&A, &B, &C};
    const Point* to[3] = {&B, &C, &A};
    const double off[3] = {-slack_ * ab, -slack_ * bc, -slack_ * ca};
    auto outside = [&](const Node& node) {
      if (node.high.x < low.x || node.low.x > high.x || node.high.y < low.y || node.low.y > high.y) return true;
      const Point corners[4] = {node.low, {node.high.x, node.low.y}, node.high, {node.low.x, node.high.y}};
      for (int s = 0; s < 3; ++s) {
        bool offSide = true;
        for (const Point& q : corners) offSide = offSide && turn(*from[s], *to[s], q) < off[s];
        if (offSide) return true;
      }
      return false;
    };
    int stack[2 * 64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
      const int n = stack[--top];
      const Node& node = nodes_[n];
      ++work;
      if (node.remaining == 0 || outside(node)) continue;
      if (node.right >= 0) {
        stack[top++] = node.right;
        stack[top++] = n + 1;
        continue;
      }
      for (int k = node.begin; k < node.end; ++k) {
        const int j = order_[k];
        if (!left_[j] || j == a || j == b || j == c) continue;
        ++work;
        const Point& P = p_[j];
        if (turn(A, B, P) >= 0 && turn(B, C, P) >= 0 && turn(C, A, P) >= 0) return true;
      }
    }
    return false;
  }

private:
  static constexpr int leafSize = 8;

  struct Node {
    Point low, high;  // the box of its corners left
    int begin, end;   // its corners in order_
    int right;        // its second child (the first follows it), or -1 for a leaf
    int remaining;    // how many of its corners are left
  };

  static void widen(Node& node, const Point& low, const Point& high) {
    node.low = Point{std::min(node.low.x, low.x), std::min(node.low.y, low.y)};
    node.high = Point{std::max(node.high.x, high.x), std::max(node.high.y, high.y)};
  }

  void build(int begin, int end) {
    const int n = static_cast<int>(nodes_.size());
    nodes_.push_back(Node{{HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL}, begin, end, -1, end - begin});
    for (int k = begin; k < end; ++k) widen(nodes_[n], p_[order_[k]], p_[order_[k]]);
    const Point low = nodes_[n].low, high = nodes_[n].high;
    if (end - begin <= leafSize) return;
    const int middle = begin + (end - begin) / 2;
    const bool alongX = high.x - low.x >= high.y - low.y;
    std::nth_element(order_.begin() + begin, order_.begin() + middle, order_.begin() + end, [&](int i, int j) {
      return alongX ? p_[i].x < p_[j].x : p_[i].y < p_[j].y;
    });
    build(begin, middle);
    nodes_[n].right = static_cast<int>(nodes_.size());
    build(middle, end);
  }

  const std::vector<Point>& p_;
  std::vector<int> order_;  // corner numbers; each node holds a range of them
  std::vector<int> place_;  // where each corner stands in order_
  std::vector<char> left_;  // whether each corner is still left
  std::vector<Node> nodes_;  // depth first: a node's first child follows it
  double slack_ = 0;         // how far off a side rounding can leave a corner the test passes
};

// Ear clipping of a simple counter-clockwise polygon: from corner 0 on, a
// corner whose triangle with its neighbours turns left and holds no other
// corner is cut off, and the walk steps back to its predecessor; else it
// steps on. Falls back to the fan of what is left where rounding leaves no
// ear. False, with `triangles` as it came, once the work done (ears tried,
// boxes and corners looked at) passes `budget`. Adds the work done to `work`.
bool clipEars(const std::vector<Point>& p, std::vector<int>& triangles, std::size_t budget, std::size_t& work) {
  const std::size_t m = p.size();
  const std::size_t start = triangles.size();
  std::vector<int> next(m), prev(m);
  for (std::size_t i = 0; i < m; ++i) {
    next[i] = static_cast<int>((i + 1) % m);
    prev[i] = static_cast<int>((i + m - 1) % m);
  }
  CornerIndex corners(p);
  const std::size_t limit = work + budget;
  auto isEar = [&](int a, int b, int c) {
    ++work;
    const double t = turn(p[a], p[b], p[c]);
    if (!(t > 1e-9 * length(p[a], p[b]) * length(p[b], p[c]))) return false;
    return !corners.anyIn(a, b, c, work);
  };
  std::size_t left = m;
  int i = 0;
  std::size_t misses = 0;
  while (left > 3) {
    const int a = prev[i], c = next[i];
    const bool ear = isEar(a, i, c);
    if (work > limit) {
      triangles.resize(start);
      return false;
    }
    if (ear) {
      triangles.insert(triangles.end(), {a, i, c});
      next[a] = c;
      prev[c] = a;
      corners.remove(i);
      --left;
      misses = 0;
      i = a;
    } else if (++misses > left) {
      break;
    } else {
      i = c;
    }
  }
  // The last triangle, or the fan of what rounding left.
  const int first = i;
  for (int j = next[first]; next[j] != first; j = next[j]) triangles.insert(triangles.end(), {first, j, next[j]});
  return true;
}

}  // namespace

SFVec3f unitOrZero(const SFVec3d& v) {
  const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (!(length > 0) || !std::isfinite(length)) return SFVec3f();
  return SFVec3f(static_cast<float>(v.x / length), static_cast<float>(v.y / length), static_cast<float>(v.z / length));
}

void fan(std::size_t m, std::vector<int>& triangles) {
  for (std::size_t i = 2; i < m; ++i)
    triangles.insert(triangles.end(), {0, static_cast<int>(i - 1), static_cast<int>(i)});
}

std::size_t earWork(std::size_t m) { return earWorkFloor + earWorkPerCorner * m; }

Split triangulate(const std::vector<SFVec3f>& corners, std::vector<int>& triangles) {
  return triangulate(corners, triangles, earWork(corners.size()));
}

Split triangulate(const std::vector<SFVec3f>& corners, std::vector<int>& triangles, std::size_t budget,
                  std::size_t* steps) {
  const std::size_t m = corners.size();
  std::vector<Point> points;
  if (m < 4 || !project(corners, points) || classify(points) != Shape::concave || !simple(points)) {
    fan(m, triangles);
    return Split::fan;
  }
  std::size_t work = 0;
  const bool clipped = clipEars(points, triangles, budget, work);
  if (steps) *steps += work;
  if (clipped) return Split::ears;
  cx3d << "IndexedFaceSet::update: ear-clipping a face of " << m << " corners would take more than " << budget
       << " steps; the face is split as a fan!" << std::endl;
  fan(m, triangles);
  return Split::tooHard;
}

}  // namespace Vorlan::GL::polygon
