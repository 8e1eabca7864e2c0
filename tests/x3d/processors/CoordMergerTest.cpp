// The coordinate merger on graphs built here and on the merge_* fixtures of
// tests/data/processors (see its README): merged points and remapped indices
// against the plain search of every earlier point, which Coordinates are left
// alone, sharing, history entries, repeated runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <vorlan/x3d.h>

#include "x3d/processors/ProcessorTestSupport.h"
#include "x3d/processors/ReaderTestSupport.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using namespace vorlan_test;

namespace {

// Sets only the Coordinate and its index list and leaves the other fields at their defaults, so a
// test adds colours, normals or texture coordinates one at a time.
IndexedFaceSet* facesOn(Coordinate* coord, const MFInt32& index) {
  auto* faces = new IndexedFaceSet;
  faces->setCoord(coord);
  faces->setCoordIndex(index);
  return faces;
}

Shape* shapeOf(X3DGeometryNode* geometry) {
  auto* shape = new Shape;
  shape->setGeometry(geometry);
  return shape;
}

// Points compared as the merger must compare them: exactly, with -0 equal to 0
// and NaN equal to nothing, searched from the start for each point.
struct Reference {
  // The kept points in order of first appearance; of several equal points the earliest supplies
  // the bits.
  MFVec3f points;
  // One entry per input point, giving the position in points that it ended up at.
  std::vector<int> table;
};

// Points A B A give points {A, B} and table {0, 1, 0}. The cost is quadratic, which is acceptable
// for the few hundred points used here.
Reference plainMerge(const MFVec3f& points) {
  Reference r;
  for (const SFVec3f& p : points) {
    std::size_t j = 0;
    while (j < r.points.size() && !(r.points[j] == p)) ++j;
    // Reaching the end means no earlier point was equal. A point with a NaN ends up here even when
    // its bits have occurred before, because it compares unequal to itself too.
    if (j == r.points.size()) r.points.push_back(p);
    r.table.push_back(static_cast<int>(j));
  }
  return r;
}

// Applies the table to an index list. Negative entries and entries past the last point pass
// through as they are: with table {0, 1, 0}, the list 0 1 2 -1 7 becomes 0 1 0 -1 7.
MFInt32 remapped(const MFInt32& index, const Reference& r) {
  MFInt32 out = index;
  for (int& i : out)
    if (i >= 0 && i < static_cast<int>(r.table.size())) i = r.table[static_cast<std::size_t>(i)];
  return out;
}

// Compares bytes because == would be wrong both ways here: it takes -0 for 0, hiding which of two
// equal points was kept, and it rejects a NaN point that was carried over intact.
bool sameBits(const MFVec3f& a, const MFVec3f& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::memcmp(&a[i], &b[i], sizeof(SFVec3f)) != 0) return false;
  return true;
}

// A caller's face set that also keeps the points it was traced from in a slot
// of its own: holding its Coordinate there too, it is listed twice among the
// Coordinate's parents.
class TracedFaceSet : public IndexedFaceSet {
public:
  void setTraced(X3DNode* node) { traced_.set(node); }
  // Appends the traced node after the base class's children, so a Coordinate held in both places
  // is listed twice.
  X3DAbstractNodeList getChildList() override {
    X3DAbstractNodeList children = IndexedFaceSet::getChildList();
    if (traced_.get()) children.push_back(traced_.get());
    return children;
  }
  // The traced slot is asked first. When both places hold the same Coordinate, one call clears
  // only this slot, and a further call for that node goes to the base class.
  bool removeChild(X3DAbstractNode* const& node) override {
    if (!traced_.holds(node)) return IndexedFaceSet::removeChild(node);
    traced_.set(nullptr);
    return true;
  }

private:
  // Bound to this object, so the face set becomes a parent of whatever the slot holds, in addition
  // to the link made by setCoord.
  NodeSlot traced_{this};
};

}  // namespace

// The five points give the table 0 1 0 1 2, so the second face, 2 3 4, becomes 0 1 2, the same as
// the first. Faces that become identical both stay in the list.
TEST(CoordMerger, MergesEqualPointsAndRemapsTheFaces) {
  auto* coord = new Coordinate(
      MFVec3f{SFVec3f(0, 0, 0), SFVec3f(1, 0, 0), SFVec3f(0, 0, 0), SFVec3f(1, 0, 0), SFVec3f(0, 1, 0)});
  IndexedFaceSet* faces = facesOn(coord, MFInt32{0, 1, 4, -1, 2, 3, 4, -1});
  Shape* shape = shapeOf(faces);
  CoordMerger merger;
  merger.merge(shape);
  EXPECT_EQ(toSFString(coord->getPoint()), "0 0 0, 1 0 0, 0 1 0");
  EXPECT_EQ(faces->getCoordIndex(), (MFInt32{0, 1, 2, -1, 0, 1, 2, -1}));
  releaseGraph(shape);
}

// Random points drawn from a small pool holding -0, 0, NaN and neighbouring
// floats, indices holding out-of-range values: the result is the plain
// search's, and every face corner still names the point it named.
TEST(CoordMerger, MatchesThePlainSearchOnRandomPoints) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float pool[] = {0.0f, -0.0f, 1.0f, std::nextafter(1.0f, 2.0f), -3.5f, nan, 1e30f};
  // A fixed seed makes a failing round repeatable with the same standard library.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> pick(0, 6);
  for (int round = 0; round < 20; ++round) {
    MFVec3f points;
    // Sizes run from a single point in round 0 to 704 points in round 19.
    const int count = 1 + round * 37;
    // The remainder limits z to 0, -0 and 1. With five distinct non-NaN values for x and for y and
    // two for z, at most 50 different points are free of NaN, so the larger rounds are full of
    // duplicates.
    for (int i = 0; i < count; ++i) points.push_back(SFVec3f(pool[pick(random)], pool[pick(random)], pool[pick(random) % 3]));
    // Reaches three below zero and three past the last valid index, so negative values other than
    // -1 occur as well as indices that name no point.
    std::uniform_int_distribution<int> anyIndex(-3, count + 2);
    MFInt32 index;
    for (int i = 0; i < 3 * count; ++i) index.push_back(i % 4 == 3 ? -1 : anyIndex(random));
    index.push_back(-1);

    // points and index are left untouched from here on, since the expected result and the corner
    // check below are both computed from them.
    auto* coord = new Coordinate(points);
    IndexedFaceSet* faces = facesOn(coord, index);
    Shape* shape = shapeOf(faces);
    CoordMerger().merge(shape);

    const Reference expected = plainMerge(points);
    // Has to stop the test on failure, because the loop below uses the remapped indices as
    // subscripts into the merged points.
    ASSERT_TRUE(sameBits(coord->getPoint(), expected.points)) << "round " << round;
    EXPECT_EQ(faces->getCoordIndex(), remapped(index, expected)) << "round " << round;
    for (std::size_t i = 0; i < index.size(); ++i) {
      const int before = index[i];
      if (before < 0 || before >= count) continue;
      const SFVec3f& now = coord->getPoint()[static_cast<std::size_t>(faces->getCoordIndex()[i])];
      const SFVec3f& was = points[static_cast<std::size_t>(before)];
      // A corner on a NaN point cannot pass the == test even when it is right, so it is let
      // through here; the comparison of bits and of index lists above covers it.
      EXPECT_TRUE(now == was || std::isnan(was.x) || std::isnan(was.y) || std::isnan(was.z));
    }
    releaseGraph(shape);
  }
}

// The first two points differ only in the signs of their zeros and become one. The two NaN points
// and the two neighbours around 1 stay apart, so six points become five and each index after the
// first drops by one.
TEST(CoordMerger, ZeroSignsMergeNaNAndNearbyPointsDoNot) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  auto* coord = new Coordinate(MFVec3f{SFVec3f(-0.0f, 0, 0), SFVec3f(0, -0.0f, 0), SFVec3f(nan, 0, 0),
                                       SFVec3f(nan, 0, 0), SFVec3f(1, 0, 0),
                                       SFVec3f(std::nextafter(1.0f, 0.0f), 0, 0)});
  IndexedFaceSet* faces = facesOn(coord, MFInt32{0, 1, 2, 3, 4, 5, -1});
  Shape* shape = shapeOf(faces);
  CoordMerger().merge(shape);
  ASSERT_EQ(coord->getPoint().size(), 5u);
  // The sign bit has to be read directly, since -0 == 0 would hold whichever of the two points was
  // kept.
  EXPECT_TRUE(std::signbit(coord->getPoint()[0].x));  // the first of equal points is kept
  EXPECT_EQ(faces->getCoordIndex(), (MFInt32{0, 0, 1, 2, 3, 4, -1}));
  releaseGraph(shape);
}

// Points (0 0 0), (1 0 0), (0 0 0) under faces 0 1 2: merged to two points and
// 0 1 0 only when nothing else reads the point order.
TEST(CoordMerger, MergesOnlyCoordinatesThatOnlyFaceSetsIndexThroughCoordIndex) {
  // users hangs everything that reads the Coordinate below the Group; merged tells whether the
  // duplicate point is expected to go.
  struct Case {
    const char* what;
    std::function<void(Group*, Coordinate*)> users;
    bool merged;
  };
  auto plain = [](Group* g, Coordinate* c) {
    g->addChild(shapeOf(facesOn(c, MFInt32{0, 1, 2, -1})));
  };
  // Wraps a face set modifier into a users function. setUp is captured by value because the
  // returned lambda is called after this call has ended.
  auto withFaces = [](std::function<void(IndexedFaceSet*)> setUp) {
    return [setUp](Group* g, Coordinate* c) {
      IndexedFaceSet* faces = facesOn(c, MFInt32{0, 1, 2, -1});
      setUp(faces);
      g->addChild(shapeOf(faces));
    };
  };
  const MFColor colors{SFColor(1, 0, 0), SFColor(0, 1, 0), SFColor(0, 0, 1)};
  const MFVec3f normals{SFVec3f(0, 0, 1), SFVec3f(0, 1, 0), SFVec3f(1, 0, 0)};
  // Where coordIndex also selects another attribute, merging would change the picture: with 0 1 2
  // turned into 0 1 0, the third corner would take colour 0, red, instead of colour 2, blue. The
  // lambdas capture by reference, so the locals above must outlive the loop below.
  const Case cases[] = {
      {"a plain face set", plain, true},
      {"colours per vertex through coordIndex",
       withFaces([&](IndexedFaceSet* f) { f->setColor(new Color(colors)); }), false},
      {"colours per vertex, an empty colorIndex set",
       withFaces([&](IndexedFaceSet* f) {
         f->setColor(new Color(colors));
         // Setting an empty list counts as having no index of its own, so the colours still follow
         // coordIndex.
         f->setColorIndex(MFInt32());
       }),
       false},
      {"colours per vertex with their own index",
       withFaces([&](IndexedFaceSet* f) {
         f->setColor(new Color(colors));
         f->setColorIndex(MFInt32{0, 1, 2, -1});
       }),
       true},
      {"colours per face",
       withFaces([&](IndexedFaceSet* f) {
         f->setColor(new Color(colors));
         // With one colour per face, the values in coordIndex no longer select a colour.
         f->setColorPerVertex(false);
       }),
       true},
      {"normals per vertex through coordIndex",
       withFaces([&](IndexedFaceSet* f) { f->setNormal(new Normal(normals)); }), false},
      {"normals per vertex with their own index",
       withFaces([&](IndexedFaceSet* f) {
         f->setNormal(new Normal(normals));
         f->setNormalIndex(MFInt32{2, 1, 0, -1});
       }),
       true},
      {"normals per face",
       withFaces([&](IndexedFaceSet* f) {
         f->setNormal(new Normal(normals));
         f->setNormalPerVertex(false);
       }),
       true},
      {"texture coordinates through coordIndex",
       withFaces([&](IndexedFaceSet* f) { f->setTexCoord(new TextureCoordinate); }),
       false},
      {"texture coordinates with their own index",
       withFaces([&](IndexedFaceSet* f) {
         f->setTexCoord(new TextureCoordinate);
         f->setTexCoordIndex(MFInt32{0, 0, 0, -1});
       }),
       true},
      {"also used by an IndexedLineSet",
       [&](Group* g, Coordinate* c) {
         plain(g, c);
         auto* lines = new IndexedLineSet;
         lines->setCoord(c);
         lines->setCoordIndex(MFInt32{0, 1, 2, -1});
         g->addChild(shapeOf(lines));
       },
       false},
      {"also used by a PointSet",
       [&](Group* g, Coordinate* c) {
         plain(g, c);
         auto* points = new PointSet;
         // A PointSet has no index list and draws the points as listed, so removing one would
         // change what is drawn.
         points->setCoord(c);
         g->addChild(shapeOf(points));
       },
       false},
      {"shared with a face set taking colours through coordIndex",
       [&](Group* g, Coordinate* c) {
         plain(g, c);
         // The first face set alone would allow the merge; a single user that depends on the old
         // indices is enough to block it for all that share the Coordinate.
         withFaces([&](IndexedFaceSet* f) { f->setColor(new Color(colors)); })(g, c);
       },
       false},
  };
  for (const Case& c : cases) {
    auto* root = new Group;
    auto* coord = new Coordinate(MFVec3f{SFVec3f(0, 0, 0), SFVec3f(1, 0, 0), SFVec3f(0, 0, 0)});
    c.users(root, coord);
    CoordMerger().merge(root);
    EXPECT_EQ(coord->getPoint().size(), c.merged ? 2u : 3u) << c.what;
    // Going through the parents reaches each index list using the Coordinate, so a list remapped
    // without its points, or the reverse, shows up. A PointSet matches neither branch and is
    // covered by the point count alone.
    for (X3DAbstractNode* parent : coord->getParentList()) {
      const MFInt32 expected = c.merged ? MFInt32{0, 1, 0, -1} : MFInt32{0, 1, 2, -1};
      if (auto* faces = dynamic_cast<IndexedFaceSet*>(parent)) {
        EXPECT_EQ(faces->getCoordIndex(), expected) << c.what;
      } else if (auto* lines = dynamic_cast<IndexedLineSet*>(parent)) {
        EXPECT_EQ(lines->getCoordIndex(), expected) << c.what;
      }
    }
    releaseGraph(root);
  }
}

// One Coordinate under two face sets, reached through two Groups that share
// the second: merged once, both index lists remapped once.
// Remapping the indices of a set twice would remap remapped indices again
// (3 4 2 goes to 2 1 0, and then to 0 1 0).
TEST(CoordMerger, AFaceSetListedTwiceAmongTheParentsIsRemappedOnce) {
  auto* coord = new Coordinate(
      MFVec3f{SFVec3f(0, 0, 0), SFVec3f(1, 0, 0), SFVec3f(0, 0, 0), SFVec3f(0, 1, 0), SFVec3f(1, 0, 0)});
  auto* faces = new TracedFaceSet;
  faces->setCoord(coord);
  faces->setTraced(coord);
  faces->setCoordIndex(MFInt32{3, 4, 2, -1});
  // Makes sure the double listing really exists; without it the test would pass without exercising
  // the case.
  ASSERT_EQ(coord->getParentList(), (X3DAbstractNodeList{faces, faces}));
  Shape* shape = shapeOf(faces);
  CoordMerger().merge(shape);
  EXPECT_EQ(toSFString(coord->getPoint()), "0 0 0, 1 0 0, 0 1 0");
  EXPECT_EQ(faces->getCoordIndex(), (MFInt32{2, 1, 0, -1}));
  releaseGraph(shape);
}

// The table is 0 0 1 0. Applying it a second time would turn 0 0 1 into 0 0 0 and 0 1 0 0 into 0 0
// 0 0, so the expected lists also reveal a repeated remap of the set reached through both Groups.
TEST(CoordMerger, ASharedCoordinateIsMergedOnceForAllItsFaceSets) {
  auto* coord = new Coordinate(MFVec3f{SFVec3f(5, 5, 5), SFVec3f(5, 5, 5), SFVec3f(6, 6, 6), SFVec3f(5, 5, 5)});
  IndexedFaceSet* first = facesOn(coord, MFInt32{0, 1, 2, -1});
  IndexedFaceSet* second = facesOn(coord, MFInt32{3, 2, 1, 0, -1});
  Shape* shared = shapeOf(second);
  auto* a = new Group;
  auto* b = new Group;
  a->addChild(shapeOf(first));
  a->addChild(shared);
  b->addChild(shared);
  auto* root = new Group;
  root->addChild(a);
  root->addChild(b);
  CoordMerger().merge(root);
  EXPECT_EQ(toSFString(coord->getPoint()), "5 5 5, 6 6 6");
  EXPECT_EQ(first->getCoordIndex(), (MFInt32{0, 0, 1, -1}));
  EXPECT_EQ(second->getCoordIndex(), (MFInt32{0, 1, 0, 0, -1}));
  releaseGraph(root);
}

TEST(CoordMerger, LeavesEmptyAndDistinctCoordinatesAsTheyAre) {
  auto* empty = new Coordinate;
  IndexedFaceSet* onEmpty = facesOn(empty, MFInt32{0, 1, 2, -1});
  auto* distinct = new Coordinate(MFVec3f{SFVec3f(1, 0, 0), SFVec3f(0, 1, 0)});
  // Without duplicates the index list must come through unchanged, even though 7 lies past the two
  // points and no -1 ends the list.
  auto* open = new IndexedFaceSet(nullptr, distinct, nullptr, nullptr, true, MFInt32(), true, true,
                                  MFInt32{0, 1, 7}, 0, MFInt32(), true, true, MFInt32());
  auto* root = new Group;
  root->addChild(shapeOf(onEmpty));
  root->addChild(shapeOf(open));
  CoordMerger().merge(root);
  EXPECT_TRUE(empty->getPoint().empty());
  EXPECT_EQ(onEmpty->getCoordIndex(), (MFInt32{0, 1, 2, -1}));
  EXPECT_EQ(distinct->getPoint().size(), 2u);
  EXPECT_EQ(open->getCoordIndex(), (MFInt32{0, 1, 7}));  // not even closed
  releaseGraph(root);
}

// An entry for a Scene* argument only; a null scene does nothing.
TEST(CoordMerger, RecordsItselfInTheHistoryOfAScene) {
  auto* scene = new Scene;
  auto* coord = new Coordinate(MFVec3f{SFVec3f(0, 0, 0), SFVec3f(0, 0, 0)});
  scene->addChild(shapeOf(facesOn(coord, MFInt32{0, 1, -1})));
  CoordMerger merger;
  // The static type selects the overload: the same object passed as X3DNode* gets its points
  // merged but no history entry.
  merger.merge(static_cast<X3DNode*>(scene));
  EXPECT_TRUE(scene->getProcessHistory().getProcessMap().empty());
  EXPECT_EQ(coord->getPoint().size(), 1u);

  // The points are already distinct by now, so this also shows that an entry is written when there
  // is nothing to merge.
  merger.merge(scene);
  const ProcessHistory::EntryList entries = scene->getProcessHistory().getProcessMap();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.front().first, "X3D::CoordMerger");
  EXPECT_EQ(entries.front().second.size(), 19u);

  // The casts pick the overload, as a bare nullptr would not say which one is meant.
  merger.merge(static_cast<Scene*>(nullptr));
  merger.merge(static_cast<X3DNode*>(nullptr));
  releaseGraph(scene);
}

// The fixture: shared Coordinates (one also drawn as lines), read, merged
// twice, saved and read back.
TEST(CoordMerger, MergesAFileAndMergingTwiceChangesNothingMore) {
  Scene* scene = loadFixture("merge_shared.x3d");
  ASSERT_TRUE(scene);
  CoordMerger merger;
  merger.merge(scene);
  auto* cube = dynamic_cast<Coordinate*>(findNamed(scene, "Cube"));
  auto* top = dynamic_cast<IndexedFaceSet*>(findNamed(scene, "Top"));
  auto* bottom = dynamic_cast<IndexedFaceSet*>(findNamed(scene, "Bottom"));
  auto* outline = dynamic_cast<Coordinate*>(findNamed(scene, "Outline"));
  auto* painted = dynamic_cast<Coordinate*>(findNamed(scene, "Painted"));
  // dynamic_cast yields null for a node that is absent or of another type, so all five are checked
  // before they are used.
  ASSERT_TRUE(cube && top && bottom && outline && painted);
  EXPECT_EQ(toSFString(cube->getPoint()), "0 0 0, 1 0 0, 1 1 0, 0 1 0, 0 0 1, 1 0 1, 1 1 1, 0 1 1");
  EXPECT_EQ(toSFString(top->getCoordIndex()), "4 5 6 7 -1");
  EXPECT_EQ(toSFString(bottom->getCoordIndex()), "0 3 2 1 -1 0 1 5 4 -1");
  EXPECT_EQ(outline->getPoint().size(), 4u);
  EXPECT_EQ(painted->getPoint().size(), 4u);

  // After one merge the remaining points are distinct and a further table maps each index to
  // itself, so the combined text must come out the same.
  const std::string once = toSFString(cube->getPoint()) + toSFString(top->getCoordIndex()) +
                           toSFString(bottom->getCoordIndex());
  merger.merge(scene);
  EXPECT_EQ(toSFString(cube->getPoint()) + toSFString(top->getCoordIndex()) + toSFString(bottom->getCoordIndex()),
            once);
  const ProcessHistory::EntryList entries = scene->getProcessHistory().getProcessMap();
  ASSERT_EQ(entries.size(), 3u);  // the file's own entry, then one per merge
  EXPECT_EQ(entries.back().first, "X3D::CoordMerger");
  releaseGraph(scene);
}

// A copy of the state is a plain value holding the same lists.
TEST(CoordMerger, AStateCopyIsAPlainValue) {
  CoordMergerStateVariables state;
  Coordinate handled, walked;
  // addNode and firstWalk feed separate records, and the copy has to carry both.
  state.addNode(&handled);
  state.firstWalk(&walked);
  CoordMergerStateVariables copy(state);
  // Emptying the source after the copy shows that the two share no storage; the same check follows
  // for assignment.
  state.finish();
  EXPECT_FALSE(state.getNode(&handled));
  EXPECT_TRUE(copy.getNode(&handled));
  EXPECT_EQ(copy.getNodes(), std::vector<Coordinate*>{&handled});
  // firstWalk answers true only the first time it is given a node, so false here means that the
  // walked record was copied.
  EXPECT_FALSE(copy.firstWalk(&walked)) << "walked already";
  CoordMergerStateVariables assigned;
  assigned = copy;
  copy.finish();
  EXPECT_TRUE(assigned.getNode(&handled));
  EXPECT_FALSE(assigned.firstWalk(&walked));
}
