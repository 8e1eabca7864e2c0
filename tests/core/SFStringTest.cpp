/*
 * Fixes the results of the string class used for names, paths and number texts: splitting, case
 * change, conversion both ways and ordering. The tests are independent, except that the locale one
 * changes a setting of the whole process and has to put it back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <map>

#include <vorlan/core/SFString.h>

using Vorlan::ltSFString;
using Vorlan::SFString;

namespace {

struct PathCase {
  const char* text;
  const char* path;
  const char* file;
  const char* name;
  const char* extension;
};

// The path ends with the last slash, or is "./" without one. The extension starts after the last
// dot of the whole text, not of the file part, and is the whole text if there is no dot:
// "lib.d/car" gives "d/car", "a/b/" gives itself. A backslash separates nothing.
const PathCase pathCases[] = {
    {"models/car.x3d", "models/", "car.x3d", "car", "x3d"},
    {"car.x3d", "./", "car.x3d", "car", "x3d"},
    {"/car.x3d", "/", "car.x3d", "car", "x3d"},
    {"a/b/", "a/b/", "", "", "a/b/"},
    {"", "./", "", "", ""},
    {"models/", "models/", "", "", "models/"},
    {"car", "./", "car", "car", "car"},
    {"c:\\models\\car.x3d", "./", "c:\\models\\car.x3d", "c:\\models\\car", "x3d"},
    {"models/car.tar.gz", "models/", "car.tar.gz", "car.tar", "gz"},
    {"models/.hidden", "models/", ".hidden", "", "hidden"},
    {"lib.d/car", "lib.d/", "car", "car", "d/car"},
};

}  // namespace

TEST(SFString, PathOperationsSplitAtTheLastSlashAndDot) {
  for (const PathCase& c : pathCases) {
    SFString text(c.text);
    EXPECT_EQ(text.getPath(), c.path) << c.text;
    EXPECT_EQ(text.getFile(), c.file) << c.text;
    EXPECT_EQ(text.getName(), c.name) << c.text;
    EXPECT_EQ(text.getExtension(), c.extension) << c.text;
    EXPECT_EQ(text, c.text) << "the receiver is unchanged";
  }
}

TEST(SFString, CaseChangesOnlyAsciiLetters) {
  EXPECT_EQ(SFString("true").upper(), "TRUE");
  EXPECT_EQ(SFString("Mixed 1").lower(), "mixed 1");
  const char high[] = {'a', '\xe9', 'Z', '\xc9', 0};
  EXPECT_EQ(SFString(high).upper(), std::string({'A', '\xe9', 'Z', '\xc9'}));
  EXPECT_EQ(SFString(high).lower(), std::string({'a', '\xe9', 'z', '\xc9'}));
  // These four characters border the two letter ranges in ASCII, so a range check that is off by
  // one would change them.
  EXPECT_EQ(SFString("[`{@").upper(), "[`{@");
}

TEST(SFString, NumberUsesTheGeneralFormatWithSixDigits) {
  EXPECT_EQ(SFString::number(0.1f), "0.1");
  EXPECT_EQ(SFString::number(1.0f), "1");
  EXPECT_EQ(SFString::number(2.5), "2.5");
  EXPECT_EQ(SFString::number(1234.5678), "1234.57");
  EXPECT_EQ(SFString::number(-3), "-3");
  EXPECT_EQ(SFString::number(4000000000u), "4000000000");
  // The exponent form begins below 1e-4 and at 1e6: 0.0001 and 100000 stay plain, 1e-5 and 1000000
  // do not.
  EXPECT_EQ(SFString::number(1e-5f), "1e-05");
  EXPECT_EQ(SFString::number(123456789.0), "1.23457e+08");
  EXPECT_EQ(SFString::number(100000.0f), "100000");
  EXPECT_EQ(SFString::number(1000000.0f), "1e+06");
  EXPECT_EQ(SFString::number(0.0001), "0.0001");
  EXPECT_EQ(SFString::number(-0.5f), "-0.5");
}

TEST(SFString, ConversionsReadTheLeadingNumber) {
  EXPECT_EQ(SFString("12abc").toInt(), 12);
  EXPECT_EQ(SFString("  -7").toInt(), -7);
  EXPECT_EQ(SFString("1e3").toInt(), 1);
  EXPECT_FLOAT_EQ(SFString("1e3").toFloat(), 1000.0f);
  EXPECT_DOUBLE_EQ(SFString("1e3").toDouble(), 1000.0);
  EXPECT_DOUBLE_EQ(SFString("\t2.25 rest").toDouble(), 2.25);
  EXPECT_EQ(SFString("42").toUint(), 42u);
  EXPECT_EQ(SFString("abc").toInt(), 0);
  EXPECT_EQ(SFString("").toFloat(), 0.0f);
}

TEST(SFString, NumbersIgnoreTheGlobalLocale) {
  const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
  // setlocale gives null for a locale that is not installed; the fallback still lets the test run,
  // though with a point as decimal sign.
  if (!german) german = std::setlocale(LC_ALL, "C.UTF-8");
  EXPECT_EQ(SFString::number(0.5f), "0.5");
  EXPECT_FLOAT_EQ(SFString("0.5").toFloat(), 0.5f);
  std::setlocale(LC_ALL, "C");
}

TEST(SFString, NullAndUnsignedTextsAreCopiedUpToTheZero) {
  EXPECT_EQ(SFString(static_cast<const char*>(nullptr)), "");
  const unsigned char bytes[] = {'a', 'b', 0, 'c'};
  EXPECT_EQ(SFString(bytes), "ab");
  EXPECT_EQ(SFString(static_cast<const unsigned char*>(nullptr)), "");
  SFString s("xyz");
  const char* raw = s;
  EXPECT_STREQ(raw, "xyz");
}

TEST(SFString, OrderingIsThatOfStrcmp) {
  ltSFString lt;
  EXPECT_TRUE(lt("Abstract", "Core"));
  EXPECT_TRUE(lt("X3D", "X3D_Core"));
  EXPECT_TRUE(lt("", "a"));
  EXPECT_FALSE(lt("a", ""));
  EXPECT_FALSE(lt("same", "same"));
  EXPECT_TRUE(lt("Z", "a")) << "byte-wise, upper case first";
  // The explicit length keeps the zero byte and what follows it in the string. Neither text
  // compares less, so a map ordered by ltSFString treats the two as one key.
  SFString embedded(std::string("ab\0x", 4));
  SFString other(std::string("ab\0y", 4));
  EXPECT_FALSE(lt(embedded, other)) << "text after a zero byte does not count";
  EXPECT_FALSE(lt(other, embedded));
  std::map<SFString, int, ltSFString> map{{"b", 2}, {"a", 1}};
  EXPECT_EQ(map.begin()->second, 1);
}
