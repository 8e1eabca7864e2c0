// The shared unit shapes, without a context: their counts, their winding
// (clockwise seen from outside), their normals, their sharing per section count,
// and the bounding-box brackets.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <vorlan/gl/BBox.h>
#include <vorlan/gl/DrawArrays.h>

using namespace Vorlan;
using namespace Vorlan::GL;

namespace {

// How the index list is cut into triangles: three at a time, around the first index, or one new
// triangle for each further index.
enum class Mode { Triangles, Fan, Strip };

// One drawn part of a shape: records, indices and how OpenGL reads them.
struct Part {
  // Holds pointers into the shared shape and owns nothing, so a part may be used only while its
  // instance is held.
  std::string name;
  const std::vector<N3F_V3F>* vertices;
  const std::vector<unsigned int>* indices;
  Mode mode;
};

// Record numbers, not positions in the index list; their order carries the winding.
struct Triangle {
  unsigned int a, b, c;
};

// The triangles OpenGL makes of a part, each in the order that decides its
// facing (a strip swaps the first two of every odd triangle).
std::vector<Triangle> trianglesOf(const Part& part) {
  const std::vector<unsigned int>& i = *part.indices;
  std::vector<Triangle> triangles;
  switch (part.mode) {
    case Mode::Triangles:
      // Written as t + 2 < size because size - 2 would wrap around for a list shorter than two; an
      // incomplete triple at the end is ignored.
      for (std::size_t t = 0; t + 2 < i.size(); t += 3) triangles.push_back({i[t], i[t + 1], i[t + 2]});
      break;
    case Mode::Fan:
      for (std::size_t t = 1; t + 1 < i.size(); ++t) triangles.push_back({i[0], i[t], i[t + 1]});
      break;
    case Mode::Strip:
      for (std::size_t t = 0; t + 2 < i.size(); ++t) {
        // The indices 0 1 2 3 give (0, 1, 2) and (2, 1, 3). Without the swap every second triangle
        // would seem to face the other way.
        if (t % 2 == 0)
          triangles.push_back({i[t], i[t + 1], i[t + 2]});
        else
          triangles.push_back({i[t + 1], i[t], i[t + 2]});
      }
      break;
  }
  return triangles;
}

// The overloads give each shape as the parts that are drawn separately, so one check serves them
// all. Pointers to the shape's own vectors are stored, which is why it is taken by reference.
std::vector<Part> partsOf(const BoxDrawArray& a) {
  return {{"box", &a.getBoxVertices(), &a.getBoxIndices(), Mode::Triangles}};
}
std::vector<Part> partsOf(const ConeDrawArray& a) {
  return {{"cone side", &a.getConeSideVertices(), &a.getConeSideIndices(), Mode::Fan},
          {"cone bottom", &a.getConeBottomVertices(), &a.getConeBottomIndices(), Mode::Fan}};
}
std::vector<Part> partsOf(const CylinderDrawArray& a) {
  // The side is the only strip among the shapes; the two caps are fans around their centre record.
  return {{"cylinder bottom", &a.getCylinderBottomVertices(), &a.getCylinderBottomIndices(), Mode::Fan},
          {"cylinder side", &a.getCylinderSideVertices(), &a.getCylinderSideIndices(), Mode::Strip},
          {"cylinder top", &a.getCylinderTopVertices(), &a.getCylinderTopIndices(), Mode::Fan}};
}
std::vector<Part> partsOf(const SphereDrawArray& a) {
  return {{"sphere", &a.getSphereVertices(), &a.getSphereIndices(), Mode::Triangles}};
}

// Every index in range and every record used; every triangle proper and wound
// clockwise seen from outside (the shapes are convex about the origin): its
// counter-clockwise normal points inwards, against its centroid and against the
// records' normals, which point outwards.
void expectClosedClockwise(const std::vector<Part>& parts) {
  for (const Part& part : parts) {
    SCOPED_TRACE(part.name);
    const std::vector<N3F_V3F>& v = *part.vertices;
    std::vector<bool> used(v.size(), false);
    for (unsigned int index : *part.indices) {
      // Has to be an ASSERT: it leaves the function before a bad index is used on the vectors
      // below.
      ASSERT_LT(index, v.size());
      used[index] = true;
    }
    for (std::size_t r = 0; r < v.size(); ++r) {
      EXPECT_TRUE(used[r]) << "record " << r << " is never drawn";
      // * is the dot product; since the origin lies inside the shape, a positive value means the
      // normal points away from it.
      EXPECT_GT(v[r].normal * v[r].vertex, 0.0f) << "record " << r << " has an inward normal";
    }
    int wrong = 0;
    for (const Triangle& t : trianglesOf(part)) {
      const SFVec3f a = v[t.a].vertex, b = v[t.b].vertex, c = v[t.c].vertex;
      // For a = (0, 0, 1), b = (0, 1, 1), c = (1, 0, 1) this is (0, 0, -1). The centroid is (1/3,
      // 1/3, 1) and the dot product -1, so the triangle is clockwise from outside and passes.
      const SFVec3f ccwNormal = crossprod(b - a, c - a);
      const SFVec3f centroid = (1.0f / 3.0f) * (a + b + c);
      const SFVec3f given = v[t.a].normal + v[t.b].normal + v[t.c].normal;
      // The length of the cross product is twice the triangle's area, so the first condition
      // rejects triangles collapsed to a line or a point.
      const bool ok = ccwNormal.norm() > 1e-6f && ccwNormal * centroid < 0 && ccwNormal * given < 0;
      // Every bad triangle is counted, but only the first three are reported, so that a shape
      // wound the wrong way does not flood the output.
      if (!ok && ++wrong <= 3)
        ADD_FAILURE() << "triangle " << t.a << " " << t.b << " " << t.c << " is not clockwise from outside";
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(DrawArrays, EveryShapeIsClosedAndClockwiseFromOutside) {
  BoxDrawArray* box = BoxDrawArray::getInstance();
  {
    SCOPED_TRACE("box");
    expectClosedClockwise(partsOf(*box));
  }
  // There is a single box, so it is given back through the class; the sectioned shapes are given
  // back through the instance, which knows its section count.
  BoxDrawArray::removeInstance();
  // Covers the smallest count allowed, an odd one and larger ones; an odd count shows mistakes
  // that symmetry would hide.
  for (unsigned int n : {3u, 4u, 7u, 32u, 64u}) {
    SCOPED_TRACE("sections " + std::to_string(n));
    ConeDrawArray* cone = ConeDrawArray::getInstanceOfSection(n);
    CylinderDrawArray* cylinder = CylinderDrawArray::getInstanceOfSection(n);
    SphereDrawArray* sphere = SphereDrawArray::getInstanceOfSection(n);
    expectClosedClockwise(partsOf(*cone));
    expectClosedClockwise(partsOf(*cylinder));
    expectClosedClockwise(partsOf(*sphere));
    // What is not given back here would stay in the static list and upset the tests that expect it
    // to be empty.
    cone->removeInstance();
    cylinder->removeInstance();
    sphere->removeInstance();
  }
}

TEST(DrawArrays, RecordAndIndexCountsFollowTheSectionCount) {
  for (unsigned int n : {3u, 5u, 32u, 64u, 100u}) {
    SCOPED_TRACE("sections " + std::to_string(n));
    // Widened so that the products below are computed in std::size_t, the type they are compared
    // with.
    const std::size_t N = n;
    ConeDrawArray* cone = ConeDrawArray::getInstanceOfSection(n);
    EXPECT_EQ(cone->getSectionCount(), n);
    // One apex or centre record and N on the rim. The index lists have one entry more, because a
    // fan must repeat its first rim record to close.
    EXPECT_EQ(cone->getConeSideVertices().size(), N + 1);
    EXPECT_EQ(cone->getConeBottomVertices().size(), N + 1);
    EXPECT_EQ(cone->getConeSideSize(), N + 2);
    EXPECT_EQ(cone->getConeBottomSize(), N + 2);
    CylinderDrawArray* cylinder = CylinderDrawArray::getInstanceOfSection(n);
    EXPECT_EQ(cylinder->getCylinderBottomVertices().size(), N + 1);
    // A bottom and a top record for each section. The strip repeats the first pair to close, hence
    // 2N + 2 indices.
    EXPECT_EQ(cylinder->getCylinderSideVertices().size(), 2 * N);
    EXPECT_EQ(cylinder->getCylinderTopVertices().size(), N + 1);
    EXPECT_EQ(cylinder->getCylinderBottomSize(), N + 2);
    EXPECT_EQ(cylinder->getCylinderSideSize(), 2 * N + 2);
    EXPECT_EQ(cylinder->getCylinderTopSize(), N + 2);
    SphereDrawArray* sphere = SphereDrawArray::getInstanceOfSection(n);
    // Two poles and N - 1 rings of N records.
    EXPECT_EQ(sphere->getSphereVertices().size(), N * (N - 1) + 2);
    // The poles take N triangles each and the N - 2 bands between rings 2N each, together 2N(N -
    // 1) triangles of three indices. For N = 64 that makes 24192.
    EXPECT_EQ(sphere->getSphereSize(), 6 * N * (N - 1));
    cone->removeInstance();
    cylinder->removeInstance();
    sphere->removeInstance();
  }
  // The counts the primitive nodes use.
  SphereDrawArray* sphere = SphereDrawArray::getInstanceOfSection(64);
  EXPECT_EQ(sphere->getSphereVertices().size(), 4034u);
  EXPECT_EQ(sphere->getSphereSize(), 24192u);
  sphere->removeInstance();
  CylinderDrawArray* cylinder = CylinderDrawArray::getInstanceOfSection(32);
  EXPECT_EQ(cylinder->getCylinderSideSize(), 66u);
  cylinder->removeInstance();

  BoxDrawArray* box = BoxDrawArray::getInstance();
  // Corners are not shared between faces because their normals differ: 6 faces of 4 records, and 6
  // faces of 2 triangles for the 36 indices.
  EXPECT_EQ(box->getBoxVertices().size(), 24u);
  EXPECT_EQ(box->getBoxSize(), 36u);
  // The address handed to OpenGL must be that of the vector's own storage, not of a copy.
  EXPECT_EQ(box->getBoxVertexArrayAddress(), static_cast<const void*>(box->getBoxVertices().data()));
  EXPECT_EQ(box->getBoxIndexArrayAddress(), box->getBoxIndices().data());
  BoxDrawArray::removeInstance();
}

// Sines and cosines round, so a quarter turn does not land exactly on 0; positions computed from
// angles need this tolerance.
bool near(const SFVec3f& a, const SFVec3f& b) { return (a - b).norm() < 1e-6f; }

TEST(DrawArrays, RecordsLieWhereTheUnitShapesPutThem) {
  BoxDrawArray* box = BoxDrawArray::getInstance();
  const std::vector<N3F_V3F>& b = box->getBoxVertices();
  // Each face's four records share its normal and lie in its plane, 0.5 out.
  for (std::size_t r = 0; r < b.size(); ++r) {
    // r - r % 4 is the first record of the same face: for r = 6 it is record 4.
    EXPECT_EQ(b[r].normal, b[r - r % 4].normal) << r;
    EXPECT_FLOAT_EQ(b[r].normal * b[r].vertex, 0.5f) << r;
    // Each coordinate of a corner is 0.5 or -0.5, so their absolute values add up to 1.5.
    EXPECT_FLOAT_EQ(std::fabs(b[r].vertex.x) + std::fabs(b[r].vertex.y) + std::fabs(b[r].vertex.z), 1.5f);
  }
  EXPECT_EQ(b[0].normal, SFVec3f(0, 0, 1));
  EXPECT_EQ(b[0].vertex, SFVec3f(-0.5f, -0.5f, 0.5f));
  EXPECT_EQ(b[23].normal, SFVec3f(0, 1, 0));
  EXPECT_EQ(b[23].vertex, SFVec3f(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(std::vector<unsigned int>(box->getBoxIndices().begin(), box->getBoxIndices().begin() + 6),
            (std::vector<unsigned int>{0, 1, 3, 3, 1, 2}));
  BoxDrawArray::removeInstance();

  ConeDrawArray* cone = ConeDrawArray::getInstanceOfSection(64);
  const std::vector<N3F_V3F>& side = cone->getConeSideVertices();
  const std::vector<N3F_V3F>& bottom = cone->getConeBottomVertices();
  EXPECT_EQ(side[0].vertex, SFVec3f(0, 0.5f, 0));
  EXPECT_EQ(side[0].normal, SFVec3f(0, 1, 0));
  EXPECT_EQ(bottom[0].vertex, SFVec3f(0, -0.5f, 0));
  EXPECT_TRUE(near(bottom[1].vertex, SFVec3f(1, -0.5f, 0)));
  EXPECT_TRUE(near(side[1].vertex, SFVec3f(1, -0.5f, 0)));
  // The rims turn opposite ways: a quarter round, the bottom is at -z, the side at +z.
  EXPECT_TRUE(near(bottom[17].vertex, SFVec3f(0, -0.5f, -1)));
  // Record 0 is the apex, so record 17 lies 16 of 64 steps round the rim, a quarter turn. The
  // opposite directions make both parts clockwise from their own outside.
  EXPECT_TRUE(near(side[17].vertex, SFVec3f(0, -0.5f, 1)));
  for (std::size_t r = 1; r < side.size(); ++r) {
    // The side normals are not of unit length: a horizontal part of length 1 plus 1 upwards gives
    // the square root of 2. Lighting has to normalize them.
    EXPECT_NEAR(side[r].normal.norm(), std::sqrt(2.0f), 1e-5f) << r;
    EXPECT_NEAR(side[r].normal.y, 1.0f, 1e-6f);
    EXPECT_EQ(bottom[r].normal, SFVec3f(0, -1, 0));
  }
  EXPECT_EQ(cone->getConeSideIndices().front(), 0u);
  // The fan ends on the first rim record again, which closes the side.
  EXPECT_EQ(cone->getConeSideIndices().back(), 1u);
  cone->removeInstance();

  CylinderDrawArray* cylinder = CylinderDrawArray::getInstanceOfSection(32);
  const std::vector<N3F_V3F>& wall = cylinder->getCylinderSideVertices();
  for (std::size_t r = 0; r < wall.size(); ++r) {
    EXPECT_NEAR(wall[r].normal.norm(), 1.0f, 1e-6f) << r;
    EXPECT_EQ(wall[r].normal.y, 0.0f);
    // Records alternate between bottom and top, the order in which the strip uses them.
    EXPECT_EQ(wall[r].vertex.y, r % 2 == 0 ? -0.5f : 0.5f) << r;
  }
  EXPECT_TRUE(near(wall[0].vertex, SFVec3f(1, -0.5f, 0)));
  // Record 9 is 8 of 32 steps round, a quarter turn; as with the cone, the two rims run in
  // opposite directions.
  EXPECT_TRUE(near(cylinder->getCylinderTopVertices()[9].vertex, SFVec3f(0, 0.5f, 1)));
  EXPECT_TRUE(near(cylinder->getCylinderBottomVertices()[9].vertex, SFVec3f(0, -0.5f, -1)));
  const std::vector<unsigned int>& strip = cylinder->getCylinderSideIndices();
  // The last two of the 66 indices return to the first pair of records and close the wall.
  EXPECT_EQ(strip[64], 0u);
  EXPECT_EQ(strip[65], 1u);
  cylinder->removeInstance();

  SphereDrawArray* sphere = SphereDrawArray::getInstanceOfSection(64);
  const std::vector<N3F_V3F>& s = sphere->getSphereVertices();
  EXPECT_EQ(s.front().vertex, SFVec3f(0, 1, 0));
  EXPECT_EQ(s.back().vertex, SFVec3f(0, -1, 0));
  for (std::size_t r = 0; r < s.size(); ++r) {
    // On a unit sphere about the origin, position and outward normal are the same vector.
    EXPECT_EQ(s[r].normal, s[r].vertex) << r;
    EXPECT_NEAR(s[r].vertex.norm(), 1.0f, 1e-6f) << r;
  }
  // Record 1 + (j-1)N + i: ring j at height cos(j pi / N), turned by i 2pi / N from +z.
  EXPECT_TRUE(near(s[1 + 31 * 64].vertex, SFVec3f(0, 0, 1)));
  // Ring 32 of 64 is the equator, and its first record lies at +z; 16 records further is a quarter
  // turn, at +x.
  EXPECT_TRUE(near(s[1 + 31 * 64 + 16].vertex, SFVec3f(1, 0, 0)));
  sphere->removeInstance();
}

// Each getInstance counts one holder and has to be matched by one removeInstance.
TEST(DrawArrays, TheBoxIsSharedUntilItsLastHolderGivesItBack) {
  BoxDrawArray* first = BoxDrawArray::getInstance();
  EXPECT_EQ(BoxDrawArray::getInstance(), first);
  EXPECT_EQ(BoxDrawArray::getReferenceCount(), 2);
  BoxDrawArray::removeInstance();
  EXPECT_EQ(BoxDrawArray::getReferenceCount(), 1);
  BoxDrawArray::removeInstance();
  EXPECT_EQ(BoxDrawArray::getReferenceCount(), 0);
  BoxDrawArray::removeInstance();
  EXPECT_EQ(BoxDrawArray::getReferenceCount(), 0) << "one too many changes nothing";
  // The new pointer is not compared with first, since the allocator may hand out the same address
  // again; the count and the contents are what matter.
  BoxDrawArray* fresh = BoxDrawArray::getInstance();
  EXPECT_EQ(BoxDrawArray::getReferenceCount(), 1);
  EXPECT_EQ(fresh->getBoxSize(), 36u);
  BoxDrawArray::removeInstance();
}

// The fixture is empty; it only lets the same tests run for each of the three shapes that have a
// section count.
template <class Array>
class SharedDrawArrays : public ::testing::Test {};
using SectionedArrays = ::testing::Types<ConeDrawArray, CylinderDrawArray, SphereDrawArray>;
TYPED_TEST_SUITE(SharedDrawArrays, SectionedArrays);

// The section counts in the list's own order, which is part of what is tested.
template <class Array>
std::vector<unsigned int> listedSections() {
  std::vector<unsigned int> sections;
  for (const auto& entry : Array::getRefList()) sections.push_back(entry.first);
  return sections;
}

TYPED_TEST(SharedDrawArrays, OneInstancePerSectionCountInTheOrderFirstAskedFor) {
  using Array = TypeParam;
  // The list is static and outlives a test, so this holds only if the tests before it gave back
  // all they took.
  ASSERT_TRUE(Array::getRefList().empty());
  Array* a = Array::getInstanceOfSection(64);
  Array* b = Array::getInstanceOfSection(64);
  EXPECT_EQ(a, b);
  EXPECT_EQ(Array::getRefList().countOf(64), 2);
  Array* c = Array::getInstanceOfSection(32);
  EXPECT_NE(c, a);
  // 64 was asked for first and comes first; a container sorted by section count would give 32, 64.
  EXPECT_EQ(listedSections<Array>(), (std::vector<unsigned int>{64, 32}));
  EXPECT_EQ(Array::getRefList().front().second.instance, a);
  EXPECT_EQ(Array::getRefList().back().second.count, 1);

  // a and b are the same object. One holder remains after this call, so b may still be used.
  a->removeInstance();
  EXPECT_EQ(Array::getRefList().countOf(64), 1);
  c->removeInstance();
  EXPECT_EQ(listedSections<Array>(), (std::vector<unsigned int>{64})) << "the last holder erases the entry";
  // This takes away the last holder, so neither a nor b may be used afterwards.
  b->removeInstance();
  EXPECT_TRUE(Array::getRefList().empty());
}

TYPED_TEST(SharedDrawArrays, SectionCountsAreClampedToAtLeastThree) {
  using Array = TypeParam;
  Array* three = Array::getInstanceOfSection(3);
  for (unsigned int n : {0u, 1u, 2u}) {
    SCOPED_TRACE(n);
    // Each of these calls also takes a reference: with the first one that makes 4 holders of one
    // instance.
    EXPECT_EQ(Array::getInstanceOfSection(n), three);
  }
  EXPECT_EQ(three->getSectionCount(), 3u);
  // countOf clamps its argument too, so asking for 0 finds the entry for 3.
  EXPECT_EQ(Array::getRefList().countOf(0), 4);
  EXPECT_EQ(listedSections<Array>(), (std::vector<unsigned int>{3}));
  // One call for each reference taken, three of them by the loop above; the last one erases the
  // entry.
  for (int i = 0; i < 4; ++i) three->removeInstance();
  EXPECT_TRUE(Array::getRefList().empty());
}

TEST(DrawArrays, SectionCountsAreClampedToAtMostTheMost) {
  // (The sphere of the most sections takes gigabytes; its clamp is the same.)
  ConeDrawArray* cone = ConeDrawArray::getInstanceOfSection(~0u);
  // The clamp has to come before any sizes are computed: for the largest unsigned int, 2n + 2
  // wraps around to 0.
  CylinderDrawArray* cylinder = CylinderDrawArray::getInstanceOfSection(maxDrawArraySections + 1);
  EXPECT_EQ(cone->getSectionCount(), maxDrawArraySections);
  EXPECT_EQ(cylinder->getSectionCount(), maxDrawArraySections);
  EXPECT_EQ(cylinder->getCylinderSideSize(), 2 * maxDrawArraySections + 2);
  EXPECT_EQ(ConeDrawArray::getRefList().countOf(maxDrawArraySections), 1);
  cone->removeInstance();
  cylinder->removeInstance();
}

TYPED_TEST(SharedDrawArrays, ACopyHoldsNoReferenceToGiveBack) {
  using Array = TypeParam;
  Array* shared = Array::getInstanceOfSection(8);
  Array copy(*shared);
  // The copy was not handed out by the list, so its call must not lower the count; otherwise the
  // entry would be gone while shared is still in use.
  copy.removeInstance();
  EXPECT_EQ(Array::getRefList().countOf(8), 1) << "the shared instance keeps its holder";
  shared->removeInstance();
  EXPECT_TRUE(Array::getRefList().empty());
}

// Each corner has four records, the corner itself and the ends of its lines along x, y and z.
// Eight corners give 32 records, and 24 lines of two indices give 48.
TEST(BBoxDrawArray, EightCornersOfThreeBracketsTowardsTheCentre) {
  const BBoxDrawArray& brackets = GL::BBox::BBox_array;
  const MFVec3f& v = brackets.getBBoxVertices();
  const std::vector<unsigned int>& i = brackets.getBBoxIndices();
  ASSERT_EQ(v.size(), 32u);
  ASSERT_EQ(brackets.getBBoxSize(), 48u);
  EXPECT_FLOAT_EQ(brackets.getSegmentLength(), 0.1f);
  EXPECT_EQ(v[0], SFVec3f(-1, -1, -1));
  EXPECT_EQ(v[1], SFVec3f(-0.9f, -1, -1));
  EXPECT_EQ(v[24], SFVec3f(1, 1, 1));
  EXPECT_EQ(v[25], SFVec3f(0.9f, 1, 1));
  EXPECT_EQ(v[27], SFVec3f(1, 1, 0.9f));
  for (std::size_t line = 0; line < 24; ++line) {
    SCOPED_TRACE(line);
    const unsigned int corner = i[2 * line], end = i[2 * line + 1];
    EXPECT_EQ(corner, 4 * (line / 3));
    EXPECT_EQ(end, corner + 1 + line % 3);
    const SFVec3f c = v[corner], e = v[end];
    EXPECT_EQ(std::fabs(c.x) + std::fabs(c.y) + std::fabs(c.z), 3.0f) << "a corner of the cube";
    const SFVec3f step = e - c;
    EXPECT_NEAR(step.norm(), 0.1f, 1e-6f);
    // The line must go against the sign of the corner's coordinate: from -1 the step is +0.1, and
    // the product -0.1 is negative.
    EXPECT_LT(step.f_data()[line % 3] * c.f_data()[line % 3], 0.0f) << "along its axis, inwards";
  }
  EXPECT_EQ(brackets.getBBoxVertexArrayAddress(), static_cast<const void*>(v.data()));
}

TEST(GLBBox, BuiltFromCornersOrFromABox) {
  // Two vectors are taken as opposite corners here, while the core box takes a center and a size.
  const GL::BBox box(SFVec3f(0, 0, 0), SFVec3f(2, 4, 6));
  EXPECT_EQ(box.getCenter(), SFVec3f(1, 2, 3));
  EXPECT_EQ(box.getSize(), SFVec3f(2, 4, 6));
  const GL::BBox empty;
  EXPECT_EQ(empty.getSize(), SFVec3f(-1, -1, -1));
  EXPECT_EQ(empty.getCenter(), SFVec3f(0, 0, 0));
  // The values have to be carried over as center and size; read as corners they would give the
  // center (2, 2, 2).
  const GL::BBox fromCore(Vorlan::BBox(SFVec3f(1, 1, 1), SFVec3f(3, 3, 3)));
  EXPECT_EQ(fromCore.getCenter(), SFVec3f(1, 1, 1));
  GL::BBox copy;
  copy = box;
  EXPECT_EQ(copy.getSize(), box.getSize());
}

}  // namespace
