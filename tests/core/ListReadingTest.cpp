// Reading large lists: each list is allocated once at its final size, so that a
// large attribute is never held twice while it is read, and the scene keeps no
// spare room. Numbers grow longer along the texts, as in a real mesh.

#include <gtest/gtest.h>

#include <string>

#include <vorlan/core/MFTypes.h>

using namespace Vorlan;

namespace {

// count numbers, short at the front (one digit) and long at the back.
SFString growingNumbers(int count) {
  SFString text;
  for (int i = 0; i < count; ++i) {
    text += std::to_string(i < count / 10 ? i % 10 : i * 1000 + 7);
    text += i % 3 == 2 ? ",\n" : " ";
  }
  return text;
}

}  // namespace

TEST(ListReading, ListsAreReservedAtTheirFinalSize) {
  const int count = 300001;  // not a multiple of 3: the last tuple is short
  const SFString text = growingNumbers(count);

  const MFInt32 ints(text);
  ASSERT_EQ(ints.size(), static_cast<std::size_t>(count));
  EXPECT_EQ(ints.back(), (count - 1) * 1000 + 7);
  EXPECT_EQ(ints.capacity(), ints.size() + 1);  // room for a closing -1 only

  const MFFloat floats(text);
  ASSERT_EQ(floats.size(), static_cast<std::size_t>(count));
  EXPECT_EQ(floats.capacity(), floats.size());

  const MFVec3f vectors(text);
  ASSERT_EQ(vectors.size(), static_cast<std::size_t>(count / 3 + 1));
  EXPECT_EQ(vectors.capacity(), vectors.size());
  EXPECT_EQ(vectors.back(), SFVec3f(float((count - 1) * 1000 + 7), 0, 0));

  // Separators only: nothing is allocated.
  EXPECT_EQ(MFVec3f(SFString(" ,\n\t ")).capacity(), 0u);
}
