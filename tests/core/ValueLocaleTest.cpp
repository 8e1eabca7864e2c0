#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <memory>
#include <sstream>
#include <string>

#include <vorlan/core/FieldText.h>
#include <vorlan/core/MFTypes.h>
#include <vorlan/core/ValueScanner.h>

#include "support/TempDir.h"

using namespace Vorlan;

namespace {

// A decimal comma and a dot between thousands, as German texts write numbers.
class CommaNumpunct : public std::numpunct<char> {
protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// Sets the C++ global locale to one with a decimal comma, and LC_NUMERIC of the
// C library to a comma locale: an installed one, or else one compiled into a
// temporary directory. Restores the classic locale after the test.
class CommaLocale : public ::testing::Test {
protected:
  void SetUp() override {
    std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
    cLocale_ = setCommaCLocale();
  }
  void TearDown() override {
    std::locale::global(std::locale::classic());  // also sets the C locale to "C"
    if (compiled_) unsetenv("LOCPATH");
  }

  const char* setCommaCLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"})
      if (isComma(name)) return name;
    // None is installed: compile one with just a comma for the decimal point,
    // over a character map of ASCII.
    compiled_ = std::make_unique<vorlan_test::TempDir>();
    std::string charmap = "<code_set_name> VORLAN-ASCII\n<mb_cur_min> 1\n<mb_cur_max> 1\nCHARMAP\n";
    for (int c = 0; c < 128; ++c) {
      char line[32];
      std::snprintf(line, sizeof line, "<U%04X> \\x%02x\n", c, c);
      charmap += line;
    }
    charmap += "END CHARMAP\n";
    vorlan_test::writeFile(compiled_->file("ascii.cm"), charmap);
    vorlan_test::writeFile(compiled_->file("comma.src"),
                           "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                           "grouping 3;3\nEND LC_NUMERIC\n");
    // Missing categories make localedef warn (status 1); -c writes the locale anyway.
    vorlan_test::runProgram(compiled_->path(), {"/usr/bin/localedef", "--quiet", "-c", "-i", "comma.src",
                                                "-f", "ascii.cm", compiled_->file("vorlan_comma")});
    setenv("LOCPATH", compiled_->path().c_str(), 1);
    return isComma("vorlan_comma") ? "vorlan_comma" : nullptr;
  }

  static bool isComma(const char* name) {
    if (!std::setlocale(LC_NUMERIC, name)) return false;
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    return std::string(text) == "0,5";
  }

  const char* cLocale_ = nullptr;
  std::unique_ptr<vorlan_test::TempDir> compiled_;
};

TEST_F(CommaLocale, NumbersAreReadAndWrittenWithADecimalPoint) {
  // The locale is in force for the C library and for new C++ streams.
  std::ostringstream stream;
  stream << 0.5;
  ASSERT_EQ(stream.str(), "0,5");
  if (cLocale_)
    RecordProperty("c_numeric_locale", cLocale_);
  else
    ADD_FAILURE() << "no comma locale for the C library could be set or compiled";

  EXPECT_EQ(toSFString(0.5f), "0.5");
  EXPECT_EQ(toSFString(1234.5678), "1234.57");
  EXPECT_EQ(toSFString(SFVec3f(0.5f, -1.25f, 1e-5f)), "0.5 -1.25 1e-05");
  EXPECT_EQ(toSFString(MFFloat({0.5f, 1234567.f})), "0.5 1.23457e+06");
  EXPECT_EQ(toSFString(MFDouble({0.1, 2.5})), "0.1 2.5");
  EXPECT_EQ(toSFString(MFVec3f({SFVec3f(0.25f, 1, 2)})), "0.25 1 2");
  EXPECT_EQ(toSFString(MFInt32({1234567})), "1234567");
  EXPECT_EQ(SFString::number(0.5f), "0.5");

  // A comma still separates numbers; it is never a decimal sign.
  EXPECT_EQ(MFFloat(SFString("0.5 1,5")), MFFloat({0.5f, 1, 5}));
  EXPECT_EQ(MFDouble(SFString("0.5 1e-3")), MFDouble({0.5, 1e-3}));
  EXPECT_EQ(MFFloat(SFString("0.5x")), MFFloat({0.5f}));  // the lenient way too
  SFString text("0.5");
  ValueScanner in(text);
  EXPECT_EQ(in.readFloat(), 0.5f);
  EXPECT_EQ(SFVec3f(SFString("0.5 1.5 2")), SFVec3f(0.5f, 1.5f, 2));
  EXPECT_EQ(SFVec3f(SFString("0,5 1")), SFVec3f(0, 0, 0));
  SFVec2d d(SFString("0.5 1.5"));
  EXPECT_EQ(d.x, 0.5);
  EXPECT_EQ(d.y, 1.5);
  EXPECT_EQ(SFColor(SFString("0.5 0.25 1")), SFColor(0.5f, 0.25f, 1));
  EXPECT_EQ(MFInt32(SFString("1.234 5")), MFInt32({1, 5}));
}

}  // namespace
