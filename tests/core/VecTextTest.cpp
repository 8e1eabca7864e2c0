// Vector and point texts read exactly as stream extraction in the classic
// locale reads them, number by number, including where it stops and what a
// failed extraction stores (0), except that a number too large gives the
// largest finite value of its sign and the numbers after it are read on.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <vorlan/core/SFVec.h>

using namespace Vorlan;

namespace {

template <class T>
std::vector<T> byStream(const std::string& text, int n) {
  std::vector<T> values(static_cast<std::size_t>(n), T(0));
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  for (int k = 0; k < n; ++k) {
    T value = 0;
    const bool read = static_cast<bool>(in >> value);
    values[static_cast<std::size_t>(k)] = value;
    if (read) continue;
    // A number too large: the stream stores the largest value and fails.
    if (value != std::numeric_limits<T>::max() && value != -std::numeric_limits<T>::max()) break;
    in.clear();
  }
  return values;
}

// Same bits, so that -0 and 0 differ.
template <class T>
bool same(T a, T b) {
  // == would also treat a NaN as different from itself; comparing bytes avoids both problems.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void expectStreamReading(const std::string& text) {
  const SFVec3f f(text);
  const std::vector<float> fs = byStream<float>(text, 3);
  EXPECT_TRUE(same(f.x, fs[0]) && same(f.y, fs[1]) && same(f.z, fs[2]))
      << "\"" << text << "\": " << f.x << " " << f.y << " " << f.z << " vs " << fs[0] << " "
      << fs[1] << " " << fs[2];
  const SFVec3d d(text);
  const std::vector<double> ds = byStream<double>(text, 3);
  EXPECT_TRUE(same(d.x, ds[0]) && same(d.y, ds[1]) && same(d.z, ds[2])) << "\"" << text << "\"";
  const SFVec2f f2(text);
  // Reading goes from left to right, so the first two of three numbers are also what a
  // two-component vector must hold.
  EXPECT_TRUE(same(f2.x, fs[0]) && same(f2.y, fs[1])) << "\"" << text << "\"";
}

}  // namespace

// Numbers need no space between them: "1-2-3" gives 1, -2, -3, and "1.2.3" gives 1.2 and 0.3 and
// then fails at the end, leaving 0.
TEST(VecText, ReadsAsTheStreamDoesOnTrickyTexts) {
  const char* texts[] = {
      "1 2 3", "  1.5\t-2.25\n3e2 ", "1,2,3", "1-2-3", "1.2.3", "1e5e3", "+-1 2 3", "-0 -0.0 0",
      ".5 -.5 +.5", ". 1 2", "1e 2 3", "1e+ 2", "1E-2 3e+1 4", "0x10 2 3", "inf 1 2", "nan",
      "1e39 2 3", "-1e39 2 3", "1e-50 2 3", "1e400 2", "00012 000.5 0e0", "", "   ", "\v\f\r1 2",
      "1 2", "1", "12345678901234567890123456789012345678901234567890123456789012345678901 1 2",
      "3.4028235e38 3.4028236e38 1", "1\x01 2", "- 1", "e5 1 2", "1.e3 2. .3e1",
  };
  for (const char* text : texts) expectStreamReading(text);
}

TEST(VecText, ReadsAsTheStreamDoesOnRandomTexts) {
  // The standard fixes the sequence of mt19937 for a given seed, so a text that fails turns up
  // again on the next run. The plain % keeps that true across libraries, which a distribution
  // would not.
  std::mt19937 random(20240601);
  const char alphabet[] = "0123456789+-.eE ,\tx";
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int length = static_cast<int>(random() % 24);
    // The - 1 leaves out the terminating null character of the array.
    for (int k = 0; k < length; ++k) text += alphabet[random() % (sizeof alphabet - 1)];
    expectStreamReading(text);
  }
}

