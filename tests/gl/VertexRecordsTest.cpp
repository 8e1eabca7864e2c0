// Interleaved vertex records: their layout is OpenGL's, and equality is exact.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>

#include <vorlan/gl/VertexRecords.h>

using namespace Vorlan;
using namespace Vorlan::GL;

namespace {

// An offset is the sum of the fields before it, at 4 bytes a float. In T2F_C4F_N3F_V3F the two
// texture floats end at 8, the four color floats at 24 and the three normal floats at 36.
TEST(VertexRecords, FieldsLieAtTheOffsetsOfTheirOpenGLFormat) {
  EXPECT_EQ(offsetof(N3F_V3F, normal), 0u);
  EXPECT_EQ(offsetof(N3F_V3F, vertex), 12u);
  EXPECT_EQ(offsetof(C4F_N3F_V3F, color), 0u);
  EXPECT_EQ(offsetof(C4F_N3F_V3F, normal), 16u);
  EXPECT_EQ(offsetof(C4F_N3F_V3F, vertex), 28u);
  EXPECT_EQ(offsetof(T2F_N3F_V3F, texCoord), 0u);
  EXPECT_EQ(offsetof(T2F_N3F_V3F, normal), 8u);
  EXPECT_EQ(offsetof(T2F_N3F_V3F, vertex), 20u);
  EXPECT_EQ(offsetof(T2F_C4F_N3F_V3F, texCoord), 0u);
  EXPECT_EQ(offsetof(T2F_C4F_N3F_V3F, color), 8u);
  EXPECT_EQ(offsetof(T2F_C4F_N3F_V3F, normal), 24u);
  EXPECT_EQ(offsetof(T2F_C4F_N3F_V3F, vertex), 36u);
  EXPECT_EQ(offsetof(C4UB_V3F, color), 0u);
  EXPECT_EQ(offsetof(C4UB_V3F, vertex), 4u);
  N3F_V3F array[3];
  // Two elements span 48 bytes, so one record is 24 bytes with no tail padding and an array of
  // them is tightly packed.
  EXPECT_EQ(reinterpret_cast<char*>(&array[2]) - reinterpret_cast<char*>(&array[0]), 48);
  // The constants must equal the format values glInterleavedArrays takes.
  EXPECT_EQ(N3F_V3F::format, 0x2A25u);
  EXPECT_EQ(C4F_N3F_V3F::format, 0x2A26u);
  EXPECT_EQ(T2F_N3F_V3F::format, 0x2A2Bu);
  EXPECT_EQ(T2F_C4F_N3F_V3F::format, 0x2A2Cu);
  EXPECT_EQ(C4UB_V3F::format, 0x2A23u);
  EXPECT_EQ(V3F, 0x2A21u);
}

TEST(VertexRecords, EqualityIsExactSoSignedZerosMatchAndNaNMatchesNothing) {
  EXPECT_TRUE(N3F_V3F() == N3F_V3F()) << "default records are zero";
  T2F_C4F_N3F_V3F a;
  a.texCoord = SFVec2f(0.5f, 1);
  a.color = SFColorRGBA(1, 0, 0, 1);
  a.normal = SFVec3f(0, 0, 1);
  a.vertex = SFVec3f(0, 2, 3);
  T2F_C4F_N3F_V3F b = a;
  EXPECT_TRUE(a == b);
  // The sign bit now differs, so a bytewise comparison would fail here.
  b.vertex.x = -0.0f;
  EXPECT_TRUE(a == b) << "0 equals -0";
  b.texCoord.y = 0.999f;
  EXPECT_FALSE(a == b) << "one field apart";
  // Starting again from a leaves the color as the sole difference.
  b = a;
  b.color.a = 0.5f;
  EXPECT_FALSE(a == b);

  C4F_N3F_V3F n;
  n.color = SFColorRGBA(0, 0, 0, 1);
  n.normal.y = std::numeric_limits<float>::quiet_NaN();
  // A shortcut on address or bytes would wrongly report equality.
  EXPECT_FALSE(n == n) << "a record holding NaN equals nothing, itself included";
  T2F_N3F_V3F t;
  t.texCoord.x = std::nanf("");
  EXPECT_FALSE(t == t);
}

}  // namespace
