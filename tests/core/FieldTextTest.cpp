/*
 * Checks how text becomes field values and how field values become text again. The reading tests
 * pass literal strings to the constructors that take an SFString, or step a ValueScanner through
 * them, and compare the results with tables of expected values. The writing tests compare
 * toSFString with exact texts, and several feed that text back to the constructors to see that it
 * is stable. The listing tests cover operator<<, which differs from toSFString in places. The
 * tests share only constant tables and the helper printed, so they can run in any order, and the
 * random ones use fixed seeds so that a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <vorlan/core/FieldText.h>
#include <vorlan/core/MFTypes.h>
#include <vorlan/core/SFColor.h>
#include <vorlan/core/SFRotation.h>
#include <vorlan/core/SFVec.h>
#include <vorlan/core/ValueScanner.h>

using namespace Vorlan;

namespace {

// Reading --------------------------------------------------------------------

struct IntCase {
  const char* text;
  // Empty when the text holds only separators or nothing, which must give no element, not a single
  // 0.
  std::vector<int> values;
};

// A character that is not a digit counts as a 0 digit inside a number: "1x5" is 1, 0, 5 and so
// 105, and "1e-2" has the exponent digits 0 and 2, so it is 1 times 10 to the 2. Commas and white
// space separate numbers, and a run of them counts as one separator. Values outside the int range
// stop at its nearest limit.
const IntCase intCases[] = {
    {"0 1 2 -1, 3 4 5 -1", {0, 1, 2, -1, 3, 4, 5, -1}},
    {"1e2", {100}},
    {"1e-2", {100}},  // a "-" in an int exponent is the digit 0
    {"1E+2", {100}},
    {"+7 -0", {7, 0}},
    {"1,,2\t\n3", {1, 2, 3}},
    {"", {}},
    {" , \t\n,", {}},
    {"abc", {0}},
    {"1x5", {105}},
    {"-", {0}},
    {"2.5 7", {2, 7}},       // the fraction is dropped, the list goes on
    {"2.5e3 7", {2, 7}},     // everything after the "." belongs to the fraction
    {"-3. .9 .", {-3, 0, 0}},
    {"-2147483648 2147483647", {INT32_MIN, INT32_MAX}},
    {"2147483648 -2147483649", {INT32_MAX, INT32_MIN}},
    {"99999999999999999999999 -99999999999999999999999", {INT32_MAX, INT32_MIN}},
    {"000000000000000000042", {42}},
    {"3e9 -3e9 1e99999999999 0e99999999999", {INT32_MAX, INT32_MIN, INT32_MAX, 0}},
};

// Runs each case twice, once through the list constructor and once through a bare scanner, so that
// a difference between the two paths shows up as well as a wrong number.
TEST(ValueScanner, ReadsIntListsLeniently) {
  for (const IntCase& c : intCases) {
    EXPECT_EQ(MFInt32(SFString(c.text)), MFInt32(c.values.begin(), c.values.end())) << c.text;
    // The scanner itself reads the same numbers and ends.
    SFString text(c.text);
    ValueScanner in(text);
    // The loop may read one number more than expected. A scanner that finds too many, or never
    // reaches its end, then fails the comparison below and does not loop forever.
    std::vector<int> read;
    while (!in.end() && read.size() <= c.values.size()) read.push_back(in.readInt());
    EXPECT_EQ(read, c.values) << c.text;
  }
}

struct FloatCase {
  const char* text;
  // The sign of a zero matters here: -0.0f and 0 are different expectations, told apart by the
  // signbit check in the test.
  std::vector<float> values;
};

// A number too large for a float reads as the largest finite float.
const float big = std::numeric_limits<float>::max();

// Only the first sign counts, and a second one is a 0 digit: "+-5" is 5 while "-+5" is -5. The
// same rule makes "1.2.3" the digits 1 . 2 0 3, and "2e.5" the exponent 05. A zero mantissa stays
// zero however large its exponent is, and overflow gives the largest finite float on both the
// well-formed path and the malformed one, as in "1e999" with and without the "x".
const FloatCase floatCases[] = {
    {"-.5 1.5e-3 +2", {-0.5f, 0.0015f, 2.0f}},
    {"1,,2", {1, 2}},
    {"", {}},
    {" , ", {}},
    {"abc", {0}},
    {"1x5", {105}},
    {"1.5x", {1.5f}},
    {"1.2.3", {1.203f}},       // a second "." is a 0 digit of the fraction
    {"1.5e", {1.5f}},          // no exponent digits: times 10 to the 0
    {"2e.5", {2e5f}},          // "." is a 0 digit of the exponent
    {"+-5 --5 -+5", {5, -5, -5}},
    {"5. .5 -.5e1", {5, 0.5f, -5}},
    {"1e39 -1e39 1e-50 -1e-50", {big, -big, 0, -0.0f}},
    {"1e99999999999 1e-99999999999", {big, 0}},
    {"3.4028236e38 -3.4028236e38 1e999x -1e999x", {big, -big, big, -big}},
    {"1234567890123456789012345678901234567890 -1234567890123456789012345678901234567890x", {big, -big}},
    {"0e99999999999 0x0e99999999999 -0.0x0e+99999999999", {0, 0, -0.0f}},
    {"1e-40", {1e-40f}},  // a subnormal, read exactly
    {"3.4028235e38 340282346638528859811704183484516925440", {3.4028235e38f, 3.4028235e38f}},
    {"0.1 0.2 0.3", {0.1f, 0.2f, 0.3f}},
    {"nan inf -inf", {0, 0, -0.0f}},  // letters are 0 digits
    {"-", {-0.0f}},
    {"0x10", {10}},  // "x" is a 0 digit
};

TEST(ValueScanner, ReadsFloatListsLeniently) {
  for (const FloatCase& c : floatCases) {
    MFFloat values(SFString(c.text));
    // Must stop the test on a mismatch, since the loop below indexes both lists by the size of the
    // first.
    ASSERT_EQ(values.size(), c.values.size()) << c.text;
    for (std::size_t k = 0; k < values.size(); ++k) {
      // Needed besides the comparison below: EXPECT_FLOAT_EQ accepts neighbours up to 4 steps
      // apart, and infinity is one step above the largest finite float, so it would pass as equal
      // to it.
      EXPECT_TRUE(std::isfinite(values[k])) << c.text;
      EXPECT_FLOAT_EQ(values[k], c.values[k]) << c.text << " [" << k << "]";
      // 0 and -0 compare equal as floats, so the sign is checked on its own.
      EXPECT_EQ(std::signbit(values[k]), std::signbit(c.values[k])) << c.text << " [" << k << "]";
    }
  }
}

TEST(ValueScanner, AnOverflowedMantissaTimesAVanishedPowerIsZero) {
  // A mantissa of 60 digits is too large for a float; a malformed token is read
  // digit by digit, and infinity times 10 to the -99 (0 in float) is no number.
  std::string digits(60, '9');
  // The "x" makes both tokens malformed. The first has an exponent that scales the overflowed
  // mantissa by 0; the second has none, so its overflow remains and is brought down to the largest
  // float.
  MFFloat values(SFString(digits + "xe-99 " + digits + "x"));
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0], 0.0f);
  EXPECT_EQ(values[1], big);
}

TEST(ValueScanner, WellFormedNumbersAreCorrectlyRounded) {
  // Random texts of every form the writers produce and some they do not,
  // against the standard correctly rounded conversion.
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> bits;
  std::uniform_int_distribution<int> form(0, 3);
  // The longest text is the fixed form of a value near -3.4e38: a sign, 39 digits, a point and 3
  // decimals, 44 characters in all, so to_chars has room in every form.
  char buffer[64];
  for (int n = 0; n < 200000; ++n) {
    // The mask clears the sign bit and the lowest exponent bit. The exponent field can then never
    // be all ones, which is the pattern of infinities and NaNs.
    std::uint32_t u = bits(random) & 0x7f7fffffu;  // finite, either sign
    // Puts back the sign bit that the mask removed, for every second value.
    if (n & 1) u |= 0x80000000u;
    float f;
    std::memcpy(&f, &u, sizeof f);
    std::to_chars_result r{};
    // In turn the shortest text that reads back exactly, 6 significant digits, 3 decimals (which
    // turns small values into "0.000" or "-0.000"), and 17 decimals with an exponent. The last has
    // more digits than a float needs, so the rounding of long texts is tested too.
    switch (form(random)) {
      case 0: r = std::to_chars(buffer, buffer + 64, f); break;
      case 1: r = std::to_chars(buffer, buffer + 64, f, std::chars_format::general, 6); break;
      case 2: r = std::to_chars(buffer, buffer + 64, f, std::chars_format::fixed, 3); break;
      default: r = std::to_chars(buffer, buffer + 64, double(f), std::chars_format::scientific, 17);
    }
    std::string text(buffer, r.ptr);
    float expected = 0;
    std::from_chars(buffer, r.ptr, expected);
    SFString source(text);
    ValueScanner in(source);
    float value = in.readFloat();
    // Compares the bits, not the values, so a -0 read as 0 fails here.
    ASSERT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text;
    ASSERT_TRUE(in.end()) << text;
    double expectedDouble = 0;
    std::from_chars(buffer, r.ptr, expectedDouble);
    // The first scanner is already at its end, so the same text needs a new one. Reading it as a
    // double checks that the result is rounded once, to double, and does not pass through float.
    ValueScanner again(source);
    ASSERT_EQ(again.readDouble(), expectedDouble) << text;
  }
}

// Separators are skipped ahead of time: on construction up to the first number, and after each
// read up to the next one. So the position starts at 2, and reading "1.5" also passes the comma
// and the blank and lands on 7. After the last number the trailing blank is gone too, and end() is
// true at once.
TEST(ValueScanner, ReadsFromItsPositionAndReturnsZeroAtTheEnd) {
  SFString text("  1.5, 2 ");
  ValueScanner in(text);
  EXPECT_EQ(in.position(), 2u);
  EXPECT_FALSE(in.end());
  EXPECT_EQ(in.readFloat(), 1.5f);
  EXPECT_EQ(in.position(), 7u);
  EXPECT_EQ(in.readInt(), 2);
  EXPECT_TRUE(in.end());
  // Reading at the end is allowed: it gives 0 and leaves the position where it is, as the last
  // check confirms.
  EXPECT_EQ(in.readFloat(), 0.0f);
  EXPECT_EQ(in.readInt(), 0);
  EXPECT_EQ(in.readDouble(), 0.0);
  EXPECT_EQ(in.position(), text.size());
}

TEST(ValueScanner, EveryReadOfAnyTextEnds) {
  // Every read that is not at the end moves forward, whatever the bytes are.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> byte(0, 255);
  const char alphabet[] = "0123456789+-.eE ,\t\nx";
  // The bounds of the distribution are inclusive and sizeof counts the terminating null, so the
  // last index is sizeof minus 2, the "x".
  std::uniform_int_distribution<int> pick(0, sizeof alphabet - 2);
  for (int n = 0; n < 2000; ++n) {
    // Every fourth text is made of arbitrary bytes, null and values above 127 included. The others
    // draw from characters that are part of numbers or lists, which reach the odd combinations of
    // signs, points and exponents far more often.
    std::string text;
    for (int k = 0; k < 40; ++k)
      text += (n % 4 == 0) ? static_cast<char>(byte(random)) : alphabet[pick(random)];
    SFString source(text);
    for (int kind = 0; kind < 3; ++kind) {
      ValueScanner in(source);
      // Each read takes at least one character, so a text of 40 characters allows at most 40
      // reads. The bound ends the loop even if the scanner stops advancing.
      std::size_t reads = 0;
      while (!in.end() && reads <= text.size()) {
        std::size_t before = in.position();
        if (kind == 0) {
          // A NaN could arise from an overflowed mantissa multiplied by a power that vanished to
          // 0.
          EXPECT_FALSE(std::isnan(in.readFloat())) << text;
        } else if (kind == 1) {
          EXPECT_FALSE(std::isnan(in.readDouble())) << text;
        } else {
          in.readInt();
        }
        ASSERT_GT(in.position(), before) << text;
        ++reads;
      }
      EXPECT_TRUE(in.end()) << text;
    }
  }
}

// Missing components are 0 without exception, even the alpha of an SFColorRGBA, and numbers beyond
// the last component are ignored, like the 9 below.
TEST(FieldText, SingleValuesReadTheirComponentsAndZeroTheMissingOnes) {
  EXPECT_EQ(SFColor(SFString("1 0.5")), SFColor(1, 0.5f, 0));
  EXPECT_EQ(SFColor(SFString("1,0.5,0.25 9")), SFColor(1, 0.5f, 0.25f));
  EXPECT_EQ(SFColorRGBA(SFString("0.2 0.4 0.6")), SFColorRGBA(0.2f, 0.4f, 0.6f, 0));
  EXPECT_EQ(SFRotation(SFString("0 1 0 3.14159")), SFRotation(0, 1, 0, 3.14159f));
  EXPECT_EQ(SFRotation(SFString("")), SFRotation(0, 0, 0, 0));

  // The vectors and points read white-space separated numbers with the number
  // syntax of a stream; a comma ends the reading.
  EXPECT_EQ(SFVec3f(SFString(" 1 -2.5e1\t3 4")), SFVec3f(1, -25, 3));
  EXPECT_EQ(SFVec3f(SFString("1 2")), SFVec3f(1, 2, 0));
  // The comma stops the reading after the first number, so y and z stay 0. The color above takes
  // the same kind of text in full, because it reads by the scanner's rules.
  EXPECT_EQ(SFVec3f(SFString("1,2,3")), SFVec3f(1, 0, 0));
  // A first token that is no number stops the reading as well. The 2 and 3 after it are not used,
  // where the scanner would have read the "x" as 0 and gone on.
  EXPECT_EQ(SFVec3f(SFString("x 2 3")), SFVec3f(0, 0, 0));
  EXPECT_EQ(SFVec2f(SFString("0.5")), SFVec2f(0.5f, 0));
  SFPoint3f p(SFString("7 8"));
  // Points are converted to vectors just for the comparison.
  EXPECT_EQ(SFVec3f(p), SFVec3f(7, 8, 0));
  SFPoint2f q(SFString("-1 2"));
  EXPECT_EQ(SFVec2f(q), SFVec2f(-1, 2));

  SFVec3d d(SFString("0.1 1e300 2"));
  // 0.1 as a float is a different number from 0.1 as a double, and 1e300 does not fit a float, so
  // these exact checks fail if a component is ever read in single precision.
  EXPECT_EQ(d.x, 0.1);
  EXPECT_EQ(d.y, 1e300);
  EXPECT_EQ(d.z, 2.0);
  SFVec3d partial(SFString("4"));
  EXPECT_EQ(partial.y, 0.0);
  EXPECT_EQ(partial.z, 0.0);
  SFVec2d e(SFString("0.3 -7"));
  EXPECT_EQ(e.x, 0.3);
  EXPECT_EQ(e.y, -7.0);
}

TEST(FieldText, ListsOfTuplesFillTheLastElementWithZeros) {
  EXPECT_EQ(MFVec3f(SFString("1 2 3 4")), MFVec3f({SFVec3f(1, 2, 3), SFVec3f(4, 0, 0)}));
  // The trailing comma and blank start no new element. An element is added only if at least one
  // number is left for it.
  EXPECT_EQ(MFVec3f(SFString("1 2 3, 4 5 6, ")), MFVec3f({SFVec3f(1, 2, 3), SFVec3f(4, 5, 6)}));
  EXPECT_EQ(MFVec2f(SFString("1 2, 3")), MFVec2f({SFVec2f(1, 2), SFVec2f(3, 0)}));
  EXPECT_EQ(MFColor(SFString("1 0 0, 0 1")), MFColor({SFColor(1, 0, 0), SFColor(0, 1, 0)}));
  // The fifth number opens a second element, whose other three components are filled with 0.
  EXPECT_EQ(MFColorRGBA(SFString("1 1 1 0.5 0")),
            MFColorRGBA({SFColorRGBA(1, 1, 1, 0.5f), SFColorRGBA(0, 0, 0, 0)}));
  EXPECT_EQ(MFRotation(SFString("0 1 0 1.5, 1 0 0")),
            MFRotation({SFRotation(0, 1, 0, 1.5f), SFRotation(1, 0, 0, 0)}));

  MFPoint3f points(SFString("1 2 3 4 5"));
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(SFVec3f(points[1]), SFVec3f(4, 5, 0));
  MFPoint2f plane(SFString("1 2 3"));
  ASSERT_EQ(plane.size(), 2u);
  EXPECT_EQ(SFVec2f(plane[1]), SFVec2f(3, 0));
}

TEST(FieldText, DoubleListsReadInDoublePrecision) {
  // The knots and weights of NURBS nodes.
  MFDouble knots(SFString("0 0 0 0.1 0.30000000000000004 1e-300, 1"));
  // 0.30000000000000004 is the double right after 0.3, so losing even the last bit shows, and
  // 1e-300 would become 0 in single precision.
  EXPECT_EQ(knots, MFDouble({0, 0, 0, 0.1, 0.30000000000000004, 1e-300, 1}));
  // Lists of doubles follow the same lenient digit rule as lists of floats and ints.
  EXPECT_EQ(MFDouble(SFString("1x5 -.5")), MFDouble({105, -0.5}));

  MFVec3d v(SFString("0.1 0.2 0.3, 4"));
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].x, 0.1);
  EXPECT_EQ(v[0].y, 0.2);
  EXPECT_EQ(v[0].z, 0.3);
  EXPECT_EQ(v[1].x, 4.0);
  EXPECT_EQ(v[1].y, 0.0);
  EXPECT_EQ(v[1].z, 0.0);
  MFVec2d w(SFString("1.25 2.5 3"));
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0].y, 2.5);
  EXPECT_EQ(w[1].x, 3.0);
  EXPECT_EQ(w[1].y, 0.0);
}

// Every reader of numbers from text: a number too large for its type reads as
// the largest finite value of its sign, which is written as a number and reads
// back to the value written. Nothing infinite comes from a text.
TEST(FieldText, NumbersTooLargeReadAsTheLargestFiniteValueOfTheirSign) {
  // Every float is exact as a double, so float and double results share one table of doubles and
  // can be compared for equality.
  const double f = std::numeric_limits<float>::max();
  const double d = std::numeric_limits<double>::max();
  using Reader = std::vector<double> (*)(const SFString&);
  struct Case {
    const char* what;
    // The lambdas below capture nothing, which lets them convert to this plain function pointer.
    // Each one builds its type from the text and lays the components out in order.
    Reader read;
    const char* text;
    std::vector<double> values;
  };
  // The limit depends on the type that is read: 1e39 is too large for the float types but stays
  // 1e39 in MFDouble and SFVec3d, where only values such as 1e309 and 1e999 are cut. Values after
  // a cut one must still be read, so most texts put the large number before others.
  const Case cases[] = {
      {"SFColor", [](const SFString& t) { SFColor c(t); return std::vector<double>{c.r, c.g, c.b}; },
       "1e999 -1e999 1e39", {f, -f, f}},
      {"SFColorRGBA",
       [](const SFString& t) { SFColorRGBA c(t); return std::vector<double>{c.r, c.g, c.b, c.a}; },
       "0.5 1e40x -99e99 1e-999", {0.5, f, -f, 0}},
      {"SFRotation",
       [](const SFString& t) { SFRotation r(t); return std::vector<double>{r.x, r.y, r.z, r.angle}; },
       "0 1 0 1e999", {0, 1, 0, f}},
      {"MFFloat", [](const SFString& t) { MFFloat l(t); return std::vector<double>(l.begin(), l.end()); },
       "1e999, -1e999, 7", {f, -f, 7}},
      {"MFVec3f",
       [](const SFString& t) {
         MFVec3f l(t);
         std::vector<double> v;
         for (const SFVec3f& e : l) v.insert(v.end(), {e.x, e.y, e.z});
         return v;
       },
       "1 1e999 2, -1e999 0 0", {1, f, 2, -f, 0, 0}},
      {"MFDouble", [](const SFString& t) { MFDouble l(t); return std::vector<double>(l.begin(), l.end()); },
       "1e999 -1e309 1e308 1e39", {d, -d, 1e308, 1e39}},
      // The stream-syntax readers too read on after the large number.
      {"SFVec3f", [](const SFString& t) { SFVec3f v(t); return std::vector<double>{v.x, v.y, v.z}; },
       "2 -1e999 3", {2, -f, 3}},
      {"SFVec3f", [](const SFString& t) { SFVec3f v(t); return std::vector<double>{v.x, v.y, v.z}; },
       "1e39 2 3", {f, 2, 3}},
      {"SFVec2f", [](const SFString& t) { SFVec2f v(t); return std::vector<double>{v.x, v.y}; },
       "1e39 1", {f, 1}},
      {"SFPoint3f", [](const SFString& t) { SFPoint3f p(t); return std::vector<double>{p.x, p.y, p.z}; },
       "-1e39 -1e39 5", {-f, -f, 5}},
      {"SFPoint2f", [](const SFString& t) { SFPoint2f p(t); return std::vector<double>{p.x, p.y}; },
       "1 1e40", {1, f}},
      {"SFVec3d", [](const SFString& t) { SFVec3d v(t); return std::vector<double>{v.x, v.y, v.z}; },
       "1e39 1e999 1", {1e39, d, 1}},
      {"SFVec2d", [](const SFString& t) { SFVec2d v(t); return std::vector<double>{v.x, v.y}; },
       "-1e999 2", {-d, 2}},
      {"toFloat", [](const SFString& t) { return std::vector<double>{t.toFloat()}; }, "-1e999", {-f}},
      {"toFloat", [](const SFString& t) { return std::vector<double>{t.toFloat()}; }, "x1e999", {0}},
      {"toDouble", [](const SFString& t) { return std::vector<double>{t.toDouble()}; }, "1e999", {d}},
  };
  for (const Case& c : cases) {
    const std::vector<double> values = c.read(SFString(c.text));
    EXPECT_EQ(values, c.values) << c.what << " of \"" << c.text << "\"";
  }
  // The largest float is written as a number that reads back as itself.
  const SFString written = toSFString(MFFloat{std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()});
  EXPECT_EQ(written, "3.40282e+38 -3.40282e+38");
  // Compares texts, not values. Six digits give 3.40282e+38, slightly below the largest float, and
  // reading and writing that again must change nothing more.
  EXPECT_EQ(toSFString(MFFloat(written)), written);
  EXPECT_EQ(toSFString(SFColor(SFString("1e999 0 0"))), "3.40282e+38 0 0");
}

// A token must be the whole word to count as true. Any other token still takes a place in the list
// as false, so "TRUEX" and the quoted "TRUE" each give one element.
TEST(FieldText, BoolListsReadTrueAndFalseInAnyCase) {
  EXPECT_EQ(MFBool(SFString("TRUE FALSE true, False tRuE")),
            MFBool({true, false, true, false, true}));
  EXPECT_EQ(MFBool(SFString("1 TRUEX yes \"TRUE\"")), MFBool({false, false, false, false}));
  EXPECT_EQ(MFBool(SFString(" , ")), MFBool());
}

struct StringListCase {
  const char* text;
  std::vector<const char*> items;
};

// An item runs from a quote to the next quote, to a tab or line break, or to the end of the text.
// In the tab case "a" ends at the tab and the b is skipped. The quote after b then opens an item
// holding the one blank before the next quote, c is skipped, and the last quote opens an empty
// item.
const StringListCase stringListCases[] = {
    {R"("a" "b c" "")", {"a", "b c", ""}},
    {R"("a", "b)", {"a", "b"}},                     // the last item runs to the end
    {R"(x "a" y "b" z)", {"a", "b"}},               // text between items is ignored
    {"\"a\tb\" \"c\"", {"a", " ", ""}},           // a tab ends the item; its quote opens one
    {"\"a\nb\"", {"a", ""}},
    {R"("back\slash" "")", {"back\\slash", ""}},  // no escapes
    {"", {}},
    {"no quotes", {}},
    {"\"", {""}},
};

TEST(FieldText, StringListsReadQuotedItems) {
  for (const StringListCase& c : stringListCases) {
    MFString expected;
    for (const char* item : c.items) expected.push_back(SFString(item));
    EXPECT_EQ(MFString(SFString(c.text)), expected) << c.text;
  }
}

// Writing --------------------------------------------------------------------

TEST(FieldText, WritesSingleValues) {
  EXPECT_EQ(toSFString(true), "TRUE");
  EXPECT_EQ(toSFString(false), "FALSE");
  EXPECT_EQ(toSFString(-3), "-3");
  EXPECT_EQ(toSFString(0.1f), "0.1");
  EXPECT_EQ(toSFString(1234.5678), "1234.57");  // 6 digits for a double too
  // The general format changes to an exponent when the decimal exponent is below -4, as here, or
  // at least 6, the number of digits, as in the next check.
  EXPECT_EQ(toSFString(1e-5f), "1e-05");
  EXPECT_EQ(toSFString(123456789.0f), "1.23457e+08");
  EXPECT_EQ(toSFString(SFVec2f(1, 0.5f)), "1 0.5");
  EXPECT_EQ(toSFString(SFVec3f(-1, 0, 2.25f)), "-1 0 2.25");
  EXPECT_EQ(toSFString(SFColor(0.2f, 0.4f, 0.6f)), "0.2 0.4 0.6");
  EXPECT_EQ(toSFString(SFColorRGBA(1, 1, 1, 0.333333f)), "1 1 1 0.333333");
  EXPECT_EQ(toSFString(SFRotation(0, 1, 0, 3.14159265f)), "0 1 0 3.14159");
}

TEST(FieldText, WritesLists) {
  // The smallest int is written as a subtraction because 2147483648 alone does not fit an int, and
  // the minus would only be applied to it afterwards.
  EXPECT_EQ(toSFString(MFInt32({0, 1, 2, -1, 3, 2147483647, -2147483647 - 1})),
            "0 1 2 -1 3 2147483647 -2147483648");
  EXPECT_EQ(toSFString(MFFloat({1, 0.5f})), "1 0.5");
  EXPECT_EQ(toSFString(MFDouble({0.1})), "0.1");
  // Lists of doubles are written with 15 significant digits, unlike a single double, which gets 6.
  // The sixteenth digit of the first value is rounded away, from ...3456 to ...346.
  EXPECT_EQ(toSFString(MFDouble({0.1234567890123456, 1e100, -2})), "0.123456789012346 1e+100 -2");
  // Numbers inside an element are separated by a blank and elements by a comma and a blank. Lists
  // of plain numbers use blanks alone.
  EXPECT_EQ(toSFString(MFVec2f({SFVec2f(1, 2), SFVec2f(3, 4)})), "1 2, 3 4");
  EXPECT_EQ(toSFString(MFVec3f({SFVec3f(1, 2, 3), SFVec3f(4, 5, 6)})), "1 2 3, 4 5 6");
  EXPECT_EQ(toSFString(MFColor({SFColor(1, 0, 0), SFColor(0, 0.5f, 1)})), "1 0 0, 0 0.5 1");
  EXPECT_EQ(toSFString(MFColorRGBA({SFColorRGBA(1, 0, 0, 1)})), "1 0 0 1");
  EXPECT_EQ(toSFString(MFRotation({SFRotation(0, 0, 1, 0), SFRotation(1, 0, 0, 1.5f)})),
            "0 0 1 0, 1 0 0 1.5");
  EXPECT_EQ(toSFString(MFString({SFString("a"), SFString("b")})), "\"a\", \"b\"");
  EXPECT_EQ(toSFString(MFString({SFString("say \"hi\"")})), "\"say \"hi\"\"");

  // An empty list gives an empty text, which the readers turn into an empty list again.
  EXPECT_EQ(toSFString(MFInt32()), "");
  EXPECT_EQ(toSFString(MFFloat()), "");
  EXPECT_EQ(toSFString(MFDouble()), "");
  EXPECT_EQ(toSFString(MFVec3f()), "");
  EXPECT_EQ(toSFString(MFString()), "");
}

TEST(FieldText, WritesLongListsWhole) {
  // Longer than any internal buffer.
  MFInt32 ints;
  std::string expected;
  for (int k = 0; k < 20000; ++k) {
    // Runs from -50000000 to 108372081, so the product and the sum stay within int. The sign
    // changes between k = 6313 (-7353) and k = 6314 (566), which makes the written numbers vary in
    // length.
    ints.push_back(k * 7919 - 50000000);
    expected += (k ? " " : "") + std::to_string(ints.back());
  }
  EXPECT_EQ(toSFString(ints), expected);
  EXPECT_EQ(MFInt32(toSFString(ints)), ints);
}

// The first argument is the DEF name and the second the USE name. An empty name leaves its
// attribute out, and each attribute brings its own leading blank, so the two can follow each other
// directly.
TEST(FieldText, WritesDefAndUse) {
  EXPECT_EQ(toSFString(SFString(""), SFString("")), "");
  EXPECT_EQ(toSFString(SFString("Wheel"), SFString("")), " DEF=\"Wheel\"");
  EXPECT_EQ(toSFString(SFString(""), SFString("Wheel")), " USE=\"Wheel\"");
  EXPECT_EQ(toSFString(SFString("A"), SFString("B")), " DEF=\"A\" USE=\"B\"");
}

TEST(FieldText, FloatTextIsTheGeneralFormatWithSixDigits) {
  // The fast float writer against the string's number form (which is "%.6g"):
  // random bit patterns, values near rounding ties and the format boundaries.
  std::vector<float> values = {0.0f,     -0.0f,     1e-4f,       9.99999e-5f, 0.0001f,
                               999999.f, 999999.5f, 1000000.f,   99999.95f,   0.5f,
                               1.5f,     2.5f,      1234565.f,   1234575.f,   8388609.f,
                               1e38f,    3.4028235e38f, 1.4e-45f, 1.17549435e-38f, 100000.f,
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN()};
  std::mt19937 random(3);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int n = 0; n < 300000; ++n) {
    std::uint32_t u = bits(random);
    float f;
    std::memcpy(&f, &u, sizeof f);
    values.push_back(f);
  }
  for (int k = 1; k < 2000; ++k) {
    values.push_back(k + 0.5f);                 // exact ties at 6 digits when k > 99999
    // For odd k from 101 to 999 this is an exact tie at 6 digits: 101 gives 101050.5, halfway
    // between 101050 and 101051.
    values.push_back(float(k) * 1000.5f);
    // One step below a multiple of 1/7, a value with no short decimal form.
    values.push_back(std::nextafter(float(k) / 7, 0.0f));
  }
  for (float f : values) {
    // Drops the infinities and NaNs listed above or drawn at random: toSFString writes them as
    // finite numbers, so they are not compared with the string's number form.
    if (!std::isfinite(f)) continue;  // below
    ASSERT_EQ(toSFString(f), SFString::number(f)) << std::hexfloat << f;
    // A list of one element has no separator, so its text must equal that of the single value.
    // This checks the list writer on the same numbers.
    ASSERT_EQ(toSFString(MFFloat({f})), SFString::number(f)) << std::hexfloat << f;
  }
}

// No writer says "inf" or "nan": an infinity is the largest finite value of its
// sign, a NaN is 0, and the text reads back as what it says.
TEST(FieldText, InfinitiesAndNaNsAreWrittenAsFiniteTextsThatReadBack) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const double dinf = std::numeric_limits<double>::infinity();
  const double dnan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    SFString written;
    SFString again;  // the text written again after reading it
    const char* expected;
  };
  // A NaN with its sign turned around must give "0" as well, not "-0".
  const SFString nanText = toSFString(-nan);
  // The MFDouble row depends on the reader's limit. With 15 digits the largest double is rounded
  // up to 1.79769313486232e+308, which is more than a double can hold, so reading it back must
  // give the largest finite value for the second text to match the first.
  const Case cases[] = {
      {"float", toSFString(inf), toSFString(SFString(toSFString(inf)).toFloat()), "3.40282e+38"},
      {"float", toSFString(-inf), toSFString(MFFloat(toSFString(-inf))), "-3.40282e+38"},
      {"float", toSFString(nan), toSFString(MFFloat(toSFString(nan))), "0"},
      {"float", nanText, toSFString(MFFloat(nanText)), "0"},
      {"double", toSFString(dinf), toSFString(SFString(toSFString(dinf)).toDouble()), "1.79769e+308"},
      {"double", toSFString(-dnan), toSFString(SFString(toSFString(-dnan)).toDouble()), "0"},
      {"SFVec2f", toSFString(SFVec2f(inf, nan)), toSFString(SFVec2f(toSFString(SFVec2f(inf, nan)))),
       "3.40282e+38 0"},
      {"SFVec3f", toSFString(SFVec3f(-inf, 1, inf)), toSFString(SFVec3f(toSFString(SFVec3f(-inf, 1, inf)))),
       "-3.40282e+38 1 3.40282e+38"},
      {"SFColor", toSFString(SFColor(nan, inf, 0.5f)), toSFString(SFColor(toSFString(SFColor(nan, inf, 0.5f)))),
       "0 3.40282e+38 0.5"},
      {"SFColorRGBA", toSFString(SFColorRGBA(1, nan, -inf, inf)),
       toSFString(SFColorRGBA(toSFString(SFColorRGBA(1, nan, -inf, inf)))), "1 0 -3.40282e+38 3.40282e+38"},
      {"SFRotation", toSFString(SFRotation(0, 1, 0, inf)),
       toSFString(SFRotation(toSFString(SFRotation(0, 1, 0, inf)))), "0 1 0 3.40282e+38"},
      {"MFFloat", toSFString(MFFloat({inf, nan, -inf})), toSFString(MFFloat(toSFString(MFFloat({inf, nan, -inf})))),
       "3.40282e+38 0 -3.40282e+38"},
      {"MFDouble", toSFString(MFDouble({dinf, dnan, -dinf, 0.1})),
       toSFString(MFDouble(toSFString(MFDouble({dinf, dnan, -dinf, 0.1})))),
       "1.79769313486232e+308 0 -1.79769313486232e+308 0.1"},
      {"MFVec2f", toSFString(MFVec2f({SFVec2f(inf, 2)})), toSFString(MFVec2f(toSFString(MFVec2f({SFVec2f(inf, 2)})))),
       "3.40282e+38 2"},
      {"MFVec3f", toSFString(MFVec3f({SFVec3f(1, 2, 3), SFVec3f(nan, -inf, 4)})),
       toSFString(MFVec3f(toSFString(MFVec3f({SFVec3f(1, 2, 3), SFVec3f(nan, -inf, 4)})))),
       "1 2 3, 0 -3.40282e+38 4"},
      {"MFColor", toSFString(MFColor({SFColor(inf, 0, nan)})), toSFString(MFColor(toSFString(MFColor({SFColor(inf, 0, nan)})))),
       "3.40282e+38 0 0"},
      {"MFColorRGBA", toSFString(MFColorRGBA({SFColorRGBA(0, 0, 0, -inf)})),
       toSFString(MFColorRGBA(toSFString(MFColorRGBA({SFColorRGBA(0, 0, 0, -inf)})))), "0 0 0 -3.40282e+38"},
      {"MFRotation", toSFString(MFRotation({SFRotation(nan, 0, 1, inf)})),
       toSFString(MFRotation(toSFString(MFRotation({SFRotation(nan, 0, 1, inf)})))), "0 0 1 3.40282e+38"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.written, c.expected) << c.what;
    // Texts are compared because the value itself may change: 6 digits of the largest float read
    // back as a slightly smaller number.
    EXPECT_EQ(c.again, c.written) << c.what;
  }
}

TEST(FieldText, WrittenListsReadBackWithinTheirDigits) {
  MFVec3f points;
  for (int k = 0; k < 500; ++k)
    points.push_back(SFVec3f(k * 0.01f - 2, k * 1.7e-3f, -k * 31.4159f));
  MFVec3f back(toSFString(points));
  ASSERT_EQ(back.size(), points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    // Rounding to 6 significant digits moves a value by at most 5 parts in a million, which leaves
    // a factor of two for the rounding of the float itself. The bound is relative, so a component
    // of 0 must come back as exactly 0.
    EXPECT_NEAR(back[k].x, points[k].x, std::fabs(points[k].x) * 1e-5f);
    EXPECT_NEAR(back[k].y, points[k].y, std::fabs(points[k].y) * 1e-5f);
    EXPECT_NEAR(back[k].z, points[k].z, std::fabs(points[k].z) * 1e-5f);
  }
  MFDouble doubles({0.1, 1.0 / 3, -2.5e-200, 12345.678901234567});
  MFDouble doublesBack(toSFString(doubles));
  ASSERT_EQ(doublesBack.size(), doubles.size());
  for (std::size_t k = 0; k < doubles.size(); ++k)
    EXPECT_NEAR(doublesBack[k], doubles[k], std::fabs(doubles[k]) * 1e-14);
}

// Listings -------------------------------------------------------------------

template <class T>
std::string printed(const T& value) {
  // A new stream for each value, so the default format with 6 digits applies and no setting
  // carries over from an earlier call.
  std::ostringstream out;
  out << value;
  return out.str();
}

TEST(FieldText, PrintsValuesForListings) {
  EXPECT_EQ(printed(SFVec2f(1, 2)), "1 2");
  EXPECT_EQ(printed(SFVec3f(1, 2.5f, 3)), "1 2.5 3");
  EXPECT_EQ(printed(SFPoint3f(0, -1, 2)), "0 -1 2");
  EXPECT_EQ(printed(SFVec2d(0.5, 1)), "0.5 1");
  EXPECT_EQ(printed(SFVec3d(1, 2, 3)), "1 2 3");
  EXPECT_EQ(printed(SFColor(1, 0, 0)), "1 0 0");
  EXPECT_EQ(printed(SFColorRGBA(1, 0, 0, 0.5f)), "1 0 0 0.5");
  EXPECT_EQ(printed(SFRotation(0, 1, 0, 2)), "0 1 0 2");
  EXPECT_EQ(printed(SFMatrix34f::identity), "| 1 0 0 0 |\n| 0 1 0 0 |\n| 0 0 1 0 |\n");
  // The constructor takes the numbers column by column, while the listing shows rows: 1 2 3 is the
  // first column and 10 11 12 the last.
  EXPECT_EQ(printed(SFMatrix34f(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)),
            "| 1 4 7 10 |\n| 2 5 8 11 |\n| 3 6 9 12 |\n");

  EXPECT_EQ(printed(MFInt32({1, -1, 2})), "1 -1 2");
  EXPECT_EQ(printed(MFFloat({0.5f, 2})), "0.5 2");
  EXPECT_EQ(printed(MFDouble({0.25, 3})), "0.25 3");
  // Listings print strings without quotes and with just a blank between them, so the bounds of the
  // items are lost. Text that is to be read again comes from toSFString, which quotes each item.
  EXPECT_EQ(printed(MFString({SFString("a b"), SFString("c")})), "a b c");
  EXPECT_EQ(printed(MFBool({true, false})), "TRUE, FALSE");
  EXPECT_EQ(printed(MFVec2f({SFVec2f(1, 2), SFVec2f(3, 4)})), "1 2, 3 4");
  EXPECT_EQ(printed(MFVec3f({SFVec3f(1, 2, 3), SFVec3f(4, 5, 6)})), "1 2 3, 4 5 6");
  EXPECT_EQ(printed(MFVec2d({SFVec2d(1, 2), SFVec2d(3, 4)})), "1 2, 3 4");
  EXPECT_EQ(printed(MFVec3d({SFVec3d(1, 2, 3)})), "1 2 3");
  EXPECT_EQ(printed(MFColor({SFColor(1, 0, 0), SFColor(0, 1, 0)})), "1 0 0, 0 1 0");
  EXPECT_EQ(printed(MFColorRGBA({SFColorRGBA(1, 0, 0, 1)})), "1 0 0 1");
  EXPECT_EQ(printed(MFRotation({SFRotation(0, 0, 1, 0), SFRotation(1, 0, 0, 1)})),
            "0 0 1 0, 1 0 0 1");
  EXPECT_EQ(printed(MFInt32()), "");
  EXPECT_EQ(printed(MFVec3f()), "");
}

// The number format set on the stream applies to every component of the vector, not only to the
// first. toSFString takes no stream and uses its own fixed number of digits.
TEST(FieldText, ListingsUseTheStreamsFormat) {
  std::ostringstream out;
  out.precision(3);
  out << std::fixed << SFVec3f(1, 0.5f, 2);
  EXPECT_EQ(out.str(), "1.000 0.500 2.000");
}

}  // namespace
