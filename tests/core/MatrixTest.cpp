/*
 * Checks SFMatrix34f against points worked out by hand and, for the full transform constructor,
 * against a separate rotation done in double precision. Results that pass through sines, cosines
 * or general inverses are compared with near, while small whole numbers and the special cases that
 * must give the identity are compared exactly. The tests rely on two conventions: elements are
 * passed column by column with the translation last, and points are translated while vectors are
 * not.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <vorlan/core/FieldText.h>
#include <vorlan/core/SFMatrix34f.h>

using namespace Vorlan;

namespace {

const float pi = 3.14159265358979f;

::testing::AssertionResult near(const SFVec3f& a, const SFVec3f& b, float tolerance = 1e-5f) {
  // The tolerance is absolute and applies to each component by itself. A NaN fails these
  // comparisons, so it is reported as a difference.
  if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
      std::fabs(a.z - b.z) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a << ") is not (" << b << ")";
}

::testing::AssertionResult near(const SFPoint3f& a, const SFPoint3f& b,
                                float tolerance = 1e-5f) {
  return near(SFVec3f(a), SFVec3f(b), tolerance);
}

::testing::AssertionResult near(const SFMatrix34f& a, const SFMatrix34f& b,
                                float tolerance = 1e-5f) {
  for (int n = 0; n < 12; ++n)
    if (std::fabs(a.m[n] - b.m[n]) > tolerance)
      return ::testing::AssertionFailure() << "element " << n << " differs:\n" << a << "and\n" << b;
  return ::testing::AssertionSuccess();
}

// Rodrigues' rotation of v by angle about the normalised axis, in double.
SFVec3f rotated(SFVec3f v, SFRotation r) {
  // The axis may have any length except zero, which would divide by zero here; SFMatrix34f itself
  // takes a zero axis as no rotation.
  double n = std::sqrt(double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z);
  double kx = r.x / n, ky = r.y / n, kz = r.z / n;
  double c = std::cos(double(r.angle)), s = std::sin(double(r.angle));
  double dot = kx * v.x + ky * v.y + kz * v.z;
  double cx = ky * v.z - kz * v.y, cy = kz * v.x - kx * v.z, cz = kx * v.y - ky * v.x;
  // Adds v cos, the cross product of axis and v times sin, and the part along the axis times (1 -
  // cos). For a quarter turn of (1, 0, 0) about z, cos and dot are 0 and the cross product is (0,
  // 1, 0), which is the result: counter-clockwise.
  return SFVec3f(float(v.x * c + cx * s + kx * dot * (1 - c)),
                 float(v.y * c + cy * s + ky * dot * (1 - c)),
                 float(v.z * c + cz * s + kz * dot * (1 - c)));
}

TEST(SFMatrix34f, DefaultIsNullAndIdentityKeepsPoints) {
  // A default matrix is all zeros and not the identity, so it sends every point to the origin.
  SFMatrix34f zero;
  EXPECT_EQ(zero, SFMatrix34f::null);
  EXPECT_NE(zero, SFMatrix34f::identity);
  EXPECT_EQ(SFVec3f(zero * SFPoint3f(1, 2, 3)), SFVec3f(0, 0, 0));
  EXPECT_EQ(SFVec3f(SFMatrix34f::identity * SFPoint3f(1, 2, 3)), SFVec3f(1, 2, 3));
  EXPECT_EQ(SFMatrix34f::identity * SFVec3f(1, 2, 3), SFVec3f(1, 2, 3));
}

TEST(SFMatrix34f, ConstructorsPlaceColumnsAndTranslation) {
  // The first three arguments are the images of the x, y and z axes, and the last is the image of
  // the origin, as the products below show.
  SFMatrix34f columns(SFVec3f(1, 2, 3), SFVec3f(4, 5, 6), SFVec3f(7, 8, 9),
                      SFPoint3f(10, 11, 12));
  EXPECT_EQ(columns, SFMatrix34f(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
  EXPECT_EQ(columns * SFVec3f(1, 0, 0), SFVec3f(1, 2, 3));
  EXPECT_EQ(columns * SFVec3f(0, 0, 1), SFVec3f(7, 8, 9));
  EXPECT_EQ(SFVec3f(columns * SFPoint3f(0, 0, 0)), SFVec3f(10, 11, 12));

  // The values 90 to 93 sit in the bottom row of the 4x4 layout. The constructor must drop them,
  // and they are odd enough to stand out if one slips through.
  const float gl[16] = {1, 2, 3, 90, 4, 5, 6, 91, 7, 8, 9, 92, 10, 11, 12, 93};
  EXPECT_EQ(SFMatrix34f(gl), columns);
}

TEST(SFMatrix34f, FactoriesTurnTheWayTheyShould) {
  struct Case {
    const char* name;
    SFMatrix34f matrix;
    SFVec3f in;
    SFVec3f out;
  };
  // The inputs are vectors, so only the linear part is tested here. An axis of (0, 0, 5) must act
  // like (0, 0, 1), and a third of a turn about (1, 1, 1) moves x to y, y to z and z to x.
  const Case cases[] = {
      {"scale34", SFMatrix34f::scale34(2, 3, 4), SFVec3f(1, 1, 1), SFVec3f(2, 3, 4)},
      {"rotationX", SFMatrix34f::rotationX(pi / 2), SFVec3f(0, 1, 0), SFVec3f(0, 0, 1)},
      {"rotationY", SFMatrix34f::rotationY(pi / 2), SFVec3f(0, 0, 1), SFVec3f(1, 0, 0)},
      // rotationZ turns the other way round from rotation about +z.
      {"rotationZ", SFMatrix34f::rotationZ(pi / 2), SFVec3f(1, 0, 0), SFVec3f(0, -1, 0)},
      {"rotation z", SFMatrix34f::rotation(pi / 2, SFVec3f(0, 0, 1)), SFVec3f(1, 0, 0),
       SFVec3f(0, 1, 0)},
      {"rotation unnormalised", SFMatrix34f::rotation(pi / 2, SFVec3f(0, 0, 5)),
       SFVec3f(1, 0, 0), SFVec3f(0, 1, 0)},
      {"rotation x", SFMatrix34f::rotation(pi / 2, SFVec3f(1, 0, 0)), SFVec3f(0, 1, 0),
       SFVec3f(0, 0, 1)},
      {"rotation diagonal", SFMatrix34f::rotation(2 * pi / 3, SFVec3f(1, 1, 1)),
       SFVec3f(1, 0, 0), SFVec3f(0, 1, 0)},
      {"rotation zero axis", SFMatrix34f::rotation(1.0f, SFVec3f(0, 0, 0)), SFVec3f(1, 2, 3),
       SFVec3f(1, 2, 3)},
  };
  for (const Case& c : cases) EXPECT_TRUE(near(c.matrix * c.in, c.out)) << c.name;

  // Compared exactly: a zero axis must give the identity itself, whatever the angle, without
  // rounding from sine or cosine.
  EXPECT_EQ(SFMatrix34f::rotation(2.5f, SFVec3f(0, 0, 0)), SFMatrix34f::identity);
  SFMatrix34f t = SFMatrix34f::translation(SFVec3f(1, 2, 3));
  EXPECT_EQ(SFVec3f(t * SFPoint3f(1, 1, 1)), SFVec3f(2, 3, 4));
  EXPECT_EQ(t * SFVec3f(1, 1, 1), SFVec3f(1, 1, 1)) << "vectors are not moved";
}

TEST(SFMatrix34f, EqualityComparesAllTwelveElements) {
  const SFMatrix34f a(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
  SFMatrix34f same = a;
  EXPECT_TRUE(a == same);
  EXPECT_FALSE(a != same);
  for (int n = 0; n < 12; ++n) {
    SFMatrix34f other = a;
    // The smallest possible step up, as all values are below 100. It shows that equality has no
    // tolerance, and doing it for each element shows that none is left out.
    other.m[n] = std::nextafter(other.m[n], 100.0f);
    EXPECT_FALSE(a == other) << "element " << n;
    EXPECT_TRUE(a != other) << "element " << n;
  }
}

TEST(SFMatrix34f, ElementwiseOperations) {
  SFMatrix34f a(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
  SFMatrix34f b(12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
  EXPECT_EQ(a + b, SFMatrix34f(13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13));
  EXPECT_EQ(a - a, SFMatrix34f::null);
  EXPECT_EQ(2.0f * a, SFMatrix34f(2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24));
}

TEST(SFMatrix34f, ProductAppliesTheRightFactorFirst) {
  SFMatrix34f move = SFMatrix34f::translation(SFVec3f(1, 0, 0));
  SFMatrix34f turn = SFMatrix34f::rotation(pi / 2, SFVec3f(0, 0, 1));
  SFMatrix34f scale = SFMatrix34f::scale34(2, 3, 4);
  // Read from the right: the origin is moved to (1, 0, 0) and then turned to (0, 1, 0). In the
  // next line the turn leaves the origin alone and the move comes last.
  EXPECT_TRUE(near(turn * move * SFPoint3f(0, 0, 0), SFPoint3f(0, 1, 0)));
  EXPECT_TRUE(near(move * turn * SFPoint3f(0, 0, 0), SFPoint3f(1, 0, 0)));
  // The point goes to (2, 1, 1) first and is then scaled to (4, 3, 4); scaling first would give
  // (3, 3, 4).
  EXPECT_TRUE(near(scale * move * SFPoint3f(1, 1, 1), SFPoint3f(4, 3, 4)));

  // (A B) p == A (B p) for general affine matrices.
  SFMatrix34f a(1, 2, 0, -1, 3, 1, 0.5f, 0, 2, 4, -2, 1);
  SFMatrix34f b(0, 1, 1, 2, 0, -1, 1, 1, 0, -3, 5, 2);
  SFPoint3f p(0.5f, -2, 3);
  EXPECT_TRUE(near((a * b) * p, a * (b * p)));
  EXPECT_TRUE(near((a * b) * SFVec3f(1, 2, 3), a * (b * SFVec3f(1, 2, 3))));
  // Exact, because these products only multiply by 1 and 0 and add zeros.
  EXPECT_EQ(a * SFMatrix34f::identity, a);
  EXPECT_EQ(SFMatrix34f::identity * a, a);
}

TEST(SFMatrix34f, InversesUndoTheTransform) {
  SFMatrix34f general(1, 2, 0, -1, 3, 1, 0.5f, 0, 2, 4, -2, 1);
  EXPECT_TRUE(near(general.i() * general, SFMatrix34f::identity));
  EXPECT_TRUE(near(general * general.i(), SFMatrix34f::identity));

  // A product of rotations and a translation keeps the linear part orthonormal, which is what iu
  // needs to agree with the general inverse.
  SFMatrix34f rigid = SFMatrix34f::translation(SFVec3f(3, -1, 2)) *
                      SFMatrix34f::rotation(0.7f, SFVec3f(1, 2, 3)) *
                      SFMatrix34f::rotationX(-0.4f);
  EXPECT_TRUE(near(rigid.iu(), rigid.i()));
  EXPECT_TRUE(near(rigid.iu() * rigid, SFMatrix34f::identity));
  SFPoint3f p(1, 2, 3);
  EXPECT_TRUE(near(rigid.i() * (rigid * p), p));

  // iu assumes an orthonormal linear part: for a scaling it is not the inverse.
  SFMatrix34f scaled = SFMatrix34f::scale34(2, 2, 2);
  EXPECT_FALSE(near(scaled.iu() * scaled, SFMatrix34f::identity));
  EXPECT_TRUE(near(scaled.i() * scaled, SFMatrix34f::identity));

  // The scale of 0 along y makes the determinant zero. The call still returns a matrix, with a y
  // element that is not finite, so callers must rule out singular matrices themselves.
  SFMatrix34f singular = SFMatrix34f::scale34(1, 0, 1).i();
  EXPECT_FALSE(std::isfinite(singular.m[4]));
}

TEST(SFMatrix34f, TransformFieldsWithoutEffectGiveTheIdentity) {
  SFMatrix34f m(SFVec3f(0, 0, 0), SFVec3f(0, 0, 0), SFRotation(0, 0, 1, 0),
                SFRotation(0, 0, 1, 0), SFVec3f(1, 1, 1));
  EXPECT_EQ(m, SFMatrix34f::identity);
  // Default rotations have a zero axis, which stands for no rotation whatever
  // the angle.
  SFMatrix34f zeroAxes(SFVec3f(0, 0, 0), SFVec3f(0, 0, 0), SFRotation(0, 0, 0, 1.2f),
                       SFRotation(), SFVec3f(1, 1, 1));
  EXPECT_EQ(zeroAxes, SFMatrix34f::identity);
}

TEST(SFMatrix34f, TransformComposesInTheX3DOrder) {
  const SFRotation none(0, 0, 1, 0);
  const SFRotation quarterZ(0, 0, 1, pi / 2);
  const SFRotation eighthZ(0, 0, 1, pi / 4);
  struct Case {
    const char* name;
    SFVec3f translation, center;
    SFRotation rotation, scaleOrientation;
    SFVec3f scale;
    SFPoint3f in, out;
  };
  // The last case starts r2 / 2 along x and y from the center, a distance of 1 along the turned
  // scaling axis. Scaling gives (r2, r2, 0), the quarter turn (-r2, r2, 0), and adding center and
  // translation (1 - r2, r2, 5).
  const float r2 = std::sqrt(2.0f);
  const Case cases[] = {
      {"translation moves points", SFVec3f(1, 2, 3), SFVec3f(), none, none, SFVec3f(1, 1, 1),
       SFPoint3f(4, 5, 6), SFPoint3f(5, 7, 9)},
      {"rotation turns counter-clockwise", SFVec3f(), SFVec3f(), quarterZ, none,
       SFVec3f(1, 1, 1), SFPoint3f(1, 0, 0), SFPoint3f(0, 1, 0)},
      {"rotation about the center", SFVec3f(), SFVec3f(1, 0, 0), SFRotation(0, 0, 1, pi), none,
       SFVec3f(1, 1, 1), SFPoint3f(0, 0, 0), SFPoint3f(2, 0, 0)},
      {"scale about the center", SFVec3f(), SFVec3f(1, 1, 1), none, none, SFVec3f(2, 3, 4),
       SFPoint3f(2, 2, 2), SFPoint3f(3, 4, 5)},
      {"scale before rotation", SFVec3f(), SFVec3f(), quarterZ, none, SFVec3f(2, 1, 1),
       SFPoint3f(1, 0, 0), SFPoint3f(0, 2, 0)},
      // The scale orientation turns the scaling axes: along (1, 1, 0) the point
      // is doubled, across it left alone.
      {"scale orientation, along", SFVec3f(), SFVec3f(), none, eighthZ, SFVec3f(2, 1, 1),
       SFPoint3f(1, 1, 0), SFPoint3f(2, 2, 0)},
      {"scale orientation, across", SFVec3f(), SFVec3f(), none, eighthZ, SFVec3f(2, 1, 1),
       SFPoint3f(1, -1, 0), SFPoint3f(1, -1, 0)},
      {"translation last", SFVec3f(10, 0, 0), SFVec3f(), quarterZ, none, SFVec3f(2, 2, 2),
       SFPoint3f(1, 0, 0), SFPoint3f(10, 2, 0)},
      {"everything", SFVec3f(0, 0, 5), SFVec3f(1, 0, 0), quarterZ, eighthZ, SFVec3f(2, 1, 1),
       SFPoint3f(1 + r2 / 2, r2 / 2, 0), SFPoint3f(1 - r2, r2, 5)},
  };
  for (const Case& c : cases) {
    // The center is subtracted first and added back after the rotation. For the half turn about
    // (1, 0, 0), the origin becomes (-1, 0, 0), then (1, 0, 0), then (2, 0, 0).
    SFMatrix34f m(c.translation, c.center, c.rotation, c.scaleOrientation, c.scale);
    EXPECT_TRUE(near(m * c.in, c.out)) << c.name;
  }
}

TEST(SFMatrix34f, TransformMatchesTheStepByStepMotion) {
  // Every field at once, with axes that do not commute; the reference moves a
  // point by each step in turn.
  const SFVec3f translation(1, -2, 0.5f), center(0.5f, 1, -1), scale(2, 0.5f, 3);
  const SFRotation rotation(1, 2, -1, 0.8f), orientation(0, 1, 1, -1.1f);
  // The same axis with the opposite angle undoes the scale orientation; it must come before the
  // scaling, so that the factors act along the turned axes.
  const SFRotation back(orientation.x, orientation.y, orientation.z, -orientation.angle);
  SFMatrix34f m(translation, center, rotation, orientation, scale);
  for (SFVec3f p : {SFVec3f(0, 0, 0), SFVec3f(1, 2, 3), SFVec3f(-4, 0.5f, 2)}) {
    SFVec3f q = p - center;
    q = rotated(q, back);
    q = SFVec3f(q.x * scale.x, q.y * scale.y, q.z * scale.z);
    q = rotated(q, orientation);
    q = rotated(q, rotation);
    q = q + center + translation;
    // Ten times the default tolerance, as the point passes through several steps and larger
    // coordinates carry larger float errors.
    EXPECT_TRUE(near(SFVec3f(m * SFPoint3f(p)), q, 1e-4f)) << p;
    // Vectors take the linear part only.
    SFVec3f direction = m * p;
    // Subtracting the image of the origin removes the translation and leaves what the linear part
    // does to p.
    SFVec3f expected = SFVec3f(m * SFPoint3f(p)) - SFVec3f(m * SFPoint3f(0, 0, 0));
    EXPECT_TRUE(near(direction, expected, 1e-4f)) << p;
  }
}

TEST(SFMatrix34f, Float16IsOneSharedColumnOrderBuffer) {
  SFMatrix34f a(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
  // The pointer leads to a buffer shared by all matrices, so its contents must be used or copied
  // before the next toFloat16 call on any of them.
  const float* first = a.toFloat16();
  // Four columns of four: each ends with its bottom row element, 0 for the axes and 1 for the
  // translation.
  const float expected[16] = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 1};
  for (int n = 0; n < 16; ++n) EXPECT_EQ(first[n], expected[n]) << n;
  EXPECT_EQ(SFMatrix34f(first), a);

  const float* second = SFMatrix34f::identity.toFloat16();
  EXPECT_EQ(second, first);
  // The older pointer now shows the identity: element 12 went from 10 to 0 and element 1 from 2 to
  // 0. Element 0 is 1 in both matrices.
  EXPECT_EQ(first[12], 0);
  EXPECT_EQ(first[0], 1);
  EXPECT_EQ(first[1], 0);
}

}  // namespace
