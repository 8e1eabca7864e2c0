/*
 * Checks the core value types: what a default constructor stores, how components lie in memory,
 * arithmetic, equality, conversions, lists of copies and bounding boxes. Results are compared
 * mostly with the types' own exact operator==, so the inputs are largely small numbers whose
 * results a float holds exactly; EXPECT_FLOAT_EQ steps in where a root or a division may round.
 * Conversions that must not happen silently are held by static_assert, so breaking one stops the
 * build instead of failing a test. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include <vorlan/core/BBox.h>
#include <vorlan/core/FieldText.h>
#include <vorlan/core/MFTypes.h>
#include <vorlan/core/SFColor.h>
#include <vorlan/core/SFRotation.h>
#include <vorlan/core/SFVec.h>

using namespace Vorlan;

namespace {

// Fills the storage of a T with a pattern before constructing it there, so that a
// constructor that leaves a component unset shows.
template <class T>
T builtOnGarbage() {
  // Placement new needs storage aligned for T; a plain array of unsigned char promises only byte
  // alignment.
  alignas(T) unsigned char storage[sizeof(T)];
  // Four such bytes read as a float give about 3.4e38, a finite number other than 0, so a
  // component left unset compares unequal to 0.
  for (unsigned char& b : storage) b = 0x7f;
  // The parentheses value-initialize: a constructor written out by the class runs over the pattern
  // as it is, while a class with only an implicit one would be zeroed first.
  T* value = new (storage) T();
  T copy = *value;
  // An object made by placement new is not destroyed with its storage, so the destructor is called
  // by hand, after the copy has been taken.
  value->~T();
  return copy;
}

TEST(Values, DefaultsAreZero) {
  EXPECT_EQ(builtOnGarbage<SFVec2f>(), SFVec2f(0, 0));
  EXPECT_EQ(builtOnGarbage<SFVec3f>(), SFVec3f(0, 0, 0));
  EXPECT_EQ(SFVec3f(builtOnGarbage<SFPoint3f>()), SFVec3f(0, 0, 0));
  EXPECT_EQ(SFVec2f(builtOnGarbage<SFPoint2f>()), SFVec2f(0, 0));
  EXPECT_EQ(builtOnGarbage<SFColor>(), SFColor(0, 0, 0));
  EXPECT_EQ(builtOnGarbage<SFColorRGBA>(), SFColorRGBA(0, 0, 0, 0));
  // The default rotation is four zeros, so no three of its components form a unit axis; code that
  // reads one has to expect that.
  EXPECT_EQ(builtOnGarbage<SFRotation>(), SFRotation(0, 0, 0, 0));
  SFVec2d d2 = builtOnGarbage<SFVec2d>();
  EXPECT_EQ(d2.x, 0.0);
  EXPECT_EQ(d2.y, 0.0);
  SFVec3d d3 = builtOnGarbage<SFVec3d>();
  EXPECT_EQ(d3.x, 0.0);
  EXPECT_EQ(d3.y, 0.0);
  EXPECT_EQ(d3.z, 0.0);

  EXPECT_EQ(SFVec2f::null, SFVec2f(0, 0));
  EXPECT_EQ(SFVec3f::null, SFVec3f(0, 0, 0));
  EXPECT_EQ(SFVec3f(SFPoint3f::null), SFVec3f(0, 0, 0));
  EXPECT_EQ(SFVec2f(SFPoint2f::null), SFVec2f(0, 0));
  EXPECT_EQ(SFColor::null, SFColor(0, 0, 0));
  EXPECT_EQ(SFColorRGBA::null, SFColorRGBA(0, 0, 0, 0));
}

TEST(Values, ComponentsAreContiguousForTheGraphicsLibrary) {
  SFVec3f v(1, 2, 3);
  const float* p = v.f_data();
  EXPECT_EQ(p[0], 1);
  EXPECT_EQ(p[2], 3);
  // The implicit conversion must give the address of the components themselves, so that a vector
  // can be passed where OpenGL takes a const float*.
  const float* q = v;
  EXPECT_EQ(q, p);
  SFColorRGBA c(0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_EQ(static_cast<const float*>(c)[3], 0.4f);
  // On an object that is not const, f_data gives write access to the object and not to a copy:
  // writing element 3 changes a.
  c.f_data()[3] = 1;
  EXPECT_EQ(c.a, 1);
  SFPoint2f point(5, 6);
  EXPECT_EQ(point.f_data()[1], 6);
  // With no padding and no hidden pointer, an array of these values is also a plain array of
  // floats, three or four to an element.
  static_assert(sizeof(SFVec3f) == 3 * sizeof(float), "no padding");
  static_assert(sizeof(SFColorRGBA) == 4 * sizeof(float), "no padding");
  static_assert(sizeof(SFPoint3f) == 3 * sizeof(float), "no padding");
}

TEST(Values, VectorArithmetic) {
  SFVec3f a(1, 2, 3), b(4, -5, 6);
  EXPECT_EQ(a + b, SFVec3f(5, -3, 9));
  EXPECT_EQ(a - b, SFVec3f(-3, 7, -3));
  EXPECT_EQ(-a, SFVec3f(-1, -2, -3));
  EXPECT_EQ(2.0f * a, SFVec3f(2, 4, 6));
  // Between two vectors * is the dot product, a single number: 4 - 10 + 18 = 12.
  EXPECT_EQ(a * b, 4 - 10 + 18);
  SFVec3f c = a;
  EXPECT_EQ(&(c += b), &c);
  EXPECT_EQ(c, SFVec3f(5, -3, 9));
  // Small integers are exact in a float, so subtracting b again restores a to the last bit.
  c -= b;
  EXPECT_EQ(c, a);
  EXPECT_EQ(crossprod(SFVec3f(1, 0, 0), SFVec3f(0, 1, 0)), SFVec3f(0, 0, 1));
  // Worked out, the cross product is (27, 6, -13); swapping the operands would flip all three
  // signs.
  EXPECT_EQ(crossprod(a, b), SFVec3f(2 * 6 - 3 * -5, 3 * 4 - 1 * 6, 1 * -5 - 2 * 4));
  EXPECT_FLOAT_EQ(SFVec3f(2, 3, 6).norm(), 7);

  SFVec2f u(3, 4), w(1, -1);
  EXPECT_EQ(u + w, SFVec2f(4, 3));
  EXPECT_EQ(u - w, SFVec2f(2, 5));
  EXPECT_EQ(-u, SFVec2f(-3, -4));
  EXPECT_EQ(0.5f * u, SFVec2f(1.5f, 2));
  EXPECT_EQ(u * w, -1);
  u += w;
  EXPECT_EQ(u, SFVec2f(4, 3));
  u -= w;
  EXPECT_FLOAT_EQ(u.norm(), 5);
}

TEST(Values, NormalizationLeavesAZeroVectorAlone) {
  SFVec3f v(3, 4, 0);
  // normalize changes the receiver and also returns the result: (3, 4, 0) has length 5 and becomes
  // (0.6, 0.8, 0).
  SFVec3f result = v.normalize();
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.y, 0.8f);
  EXPECT_EQ(v.z, 0);
  EXPECT_EQ(result, v);

  SFVec3f zero;
  // Dividing by the length 0 would give NaN in each component, so a zero vector has to come back
  // unchanged.
  EXPECT_EQ(zero.normalize(), SFVec3f(0, 0, 0));
  EXPECT_EQ(zero, SFVec3f(0, 0, 0));
  EXPECT_FALSE(std::isnan(zero.x));
  EXPECT_EQ(SFVec3f().normalized(), SFVec3f(0, 0, 0));

  const SFVec3f w(0, 0, -2);
  EXPECT_EQ(w.normalized(), SFVec3f(0, 0, -1));
  EXPECT_EQ(w, SFVec3f(0, 0, -2)) << "normalized leaves the receiver";

  SFVec2f p(0, 5);
  EXPECT_EQ(p.normalize(), SFVec2f(0, 1));
  EXPECT_EQ(SFVec2f().normalized(), SFVec2f(0, 0));
}

TEST(Values, PointsAndVectorsStayApart) {
  SFPoint3f p(2, 3, 4), q(1, 1, 1);
  SFVec3f d = p - q;  // a point minus a point is a vector
  EXPECT_EQ(d, SFVec3f(1, 2, 3));
  EXPECT_FLOAT_EQ(distance(p, q), SFVec3f(1, 2, 3).norm());
  EXPECT_EQ(SFVec3f(p + d), SFVec3f(3, 5, 7));
  EXPECT_EQ(SFVec3f(p - d), SFVec3f(1, 1, 1));
  EXPECT_EQ(SFVec3f(p + q), SFVec3f(3, 4, 5));
  EXPECT_EQ(SFVec3f(2.0f * p), SFVec3f(4, 6, 8));
  SFPoint3f r = q;
  // From (1, 1, 1) the steps give (2, 3, 4), then (3, 4, 5), then (2, 4, 5); += takes a vector as
  // well as a point.
  r += d;
  r += q;
  r -= SFVec3f(1, 0, 0);
  EXPECT_EQ(SFVec3f(r), SFVec3f(2, 4, 5));

  SFPoint2f a(4, 6), b(1, 2);
  EXPECT_EQ(a - b, SFVec2f(3, 4));
  EXPECT_FLOAT_EQ(distance(a, b), 5);
  EXPECT_EQ(SFVec2f(a + SFVec2f(1, 1)), SFVec2f(5, 7));
  EXPECT_EQ(SFVec2f(a - SFVec2f(1, 1)), SFVec2f(3, 5));
  EXPECT_EQ(SFVec2f(a + b), SFVec2f(5, 8));
  EXPECT_EQ(SFVec2f(3.0f * b), SFVec2f(3, 6));

  // Turning a point into a vector (and back) is always spelled out.
  static_assert(!std::is_convertible<SFPoint3f, SFVec3f>::value, "explicit");
  // is_convertible looks at implicit conversions only, so the spelled-out SFVec3f(p) used above
  // does not contradict it.
  static_assert(!std::is_convertible<SFVec3f, SFPoint3f>::value, "explicit");
  static_assert(std::is_same<decltype(p - q), SFVec3f>::value, "point - point");
  static_assert(std::is_same<decltype(p - d), SFPoint3f>::value, "point - vector");
}

TEST(Values, EqualityIsExact) {
  EXPECT_EQ(SFVec3f(0.1f, 0, 0), SFVec3f(0.1f, 0, 0));
  // nextafter gives the neighbouring float, the smallest possible difference; a comparison with a
  // tolerance would call the two equal.
  EXPECT_NE(SFVec3f(0.1f, 0, 0), SFVec3f(std::nextafter(0.1f, 1.0f), 0, 0));
  EXPECT_NE(SFVec2f(1, 2), SFVec2f(1, std::nextafter(2.0f, 0.0f)));
  EXPECT_NE(SFColor(1, 0, 0), SFColor(1, 0, std::nextafter(0.0f, 1.0f)));
  EXPECT_NE(SFColorRGBA(1, 0, 0, 1), SFColorRGBA(1, 0, 0, std::nextafter(1.0f, 0.0f)));
  EXPECT_NE(SFRotation(0, 1, 0, 1), SFRotation(0, 1, 0, std::nextafter(1.0f, 2.0f)));
  EXPECT_EQ(SFRotation(0, 1, 0, 1), SFRotation(0, 1, 0, 1));
}

TEST(Values, ColoursBecomeOpaque) {
  EXPECT_EQ(SFColorRGBA(SFColor(0.2f, 0.4f, 0.6f)), SFColorRGBA(0.2f, 0.4f, 0.6f, 1));
  MFColor colours({SFColor(1, 0, 0), SFColor(0, 0.5f, 1)});
  // Copy-initialization compiles only if the list of colours converts implicitly; each element
  // gets alpha 1.
  MFColorRGBA rgba = colours;
  EXPECT_EQ(rgba, MFColorRGBA({SFColorRGBA(1, 0, 0, 1), SFColorRGBA(0, 0.5f, 1, 1)}));
  EXPECT_TRUE(static_cast<MFColorRGBA>(MFColor()).empty());
}

TEST(Values, ListsOfCopies) {
  EXPECT_EQ(MFFloat(3, 1.5f), MFFloat({1.5f, 1.5f, 1.5f}));
  // Both arguments are ints here, and the first still has to be taken as the count: two elements
  // of -1, not the list 2, -1.
  EXPECT_EQ(MFInt32(2, -1), MFInt32({-1, -1}));
  EXPECT_EQ(MFVec3f(2, SFVec3f(1, 2, 3)), MFVec3f({SFVec3f(1, 2, 3), SFVec3f(1, 2, 3)}));
  EXPECT_EQ(MFVec2f(1, SFVec2f(1, 2)).size(), 1u);
  EXPECT_EQ(MFPoint3f(4, SFPoint3f(1, 2, 3)).size(), 4u);
  EXPECT_EQ(MFPoint2f(2, SFPoint2f(1, 2)).size(), 2u);
  EXPECT_EQ(MFColorRGBA(2, SFColorRGBA(1, 1, 1, 1)).back(), SFColorRGBA(1, 1, 1, 1));
  EXPECT_TRUE(MFString().empty());
  // From text only on request.
  static_assert(!std::is_convertible<SFString, MFInt32>::value, "explicit");
  static_assert(!std::is_convertible<SFString, SFVec3f>::value, "explicit");
}

// Points and the box expected around them: the center is halfway between the smallest and largest
// coordinates, the size their difference.
struct BoxCase {
  MFVec3f points;
  SFVec3f center;
  SFVec3f size;
};

TEST(Values, BoxesEncloseTheirPoints) {
  const BoxCase cases[] = {
      {MFVec3f({SFVec3f(0, 0, 0), SFVec3f(2, 4, 6)}), SFVec3f(1, 2, 3), SFVec3f(2, 4, 6)},
      {MFVec3f({SFVec3f(-1, 5, 2)}), SFVec3f(-1, 5, 2), SFVec3f(0, 0, 0)},
      {MFVec3f(), SFVec3f(0, 0, 0), SFVec3f(0, 0, 0)},
      {MFVec3f({SFVec3f(3, -1, 0), SFVec3f(-3, 1, 2), SFVec3f(0, 7, -2)}), SFVec3f(0, 3, 0),
       SFVec3f(6, 8, 4)},
  };
  // In the last case x runs from -3 to 3, y from -1 to 7 and z from -2 to 2, giving center (0, 3,
  // 0) and size (6, 8, 4). A list without points gives size 0, unlike the default box with its
  // size of -1.
  for (const BoxCase& c : cases) {
    BBox box(c.points);
    EXPECT_EQ(box.getCenter(), c.center) << c.points;
    EXPECT_EQ(box.getSize(), c.size) << c.points;
  }
}

TEST(Values, TheDefaultBoxIsEmpty) {
  BBox box;
  EXPECT_EQ(box.getCenter(), SFVec3f(0, 0, 0));
  EXPECT_EQ(box.getSize(), SFVec3f(-1, -1, -1));
  box.setCenter(SFVec3f(1, 2, 3));
  box.setSize(SFVec3f(4, 5, 6));
  BBox copy = box;
  EXPECT_EQ(copy.getCenter(), SFVec3f(1, 2, 3));
  EXPECT_EQ(copy.getSize(), SFVec3f(4, 5, 6));
  BBox given(SFVec3f(1, 1, 1), SFVec3f(2, 2, 2));
  EXPECT_EQ(given.getSize(), SFVec3f(2, 2, 2));
}

// Empty means a size component below 0; a box of size 0 holds one point.
TEST(Values, ABoxIsEmptyWhenASizeComponentIsNegative) {
  EXPECT_TRUE(BBox().isEmpty());
  // One negative component is enough, whatever the center and the other two are.
  EXPECT_TRUE(BBox(SFVec3f(5, 5, 5), SFVec3f(1, -0.5f, 1)).isEmpty());
  EXPECT_FALSE(BBox(SFVec3f(5, 5, 5), SFVec3f(0, 0, 0)).isEmpty());
  EXPECT_FALSE(BBox(MFVec3f()).isEmpty());
  // -0.0f is not less than 0, so this box is not empty; a test of the sign bit would get it wrong.
  EXPECT_FALSE(BBox(SFVec3f(0, 0, 0), SFVec3f(-0.0f, 1, 1)).isEmpty());
}

}  // namespace
