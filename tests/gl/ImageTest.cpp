// Image without files: the buffer and its limits, conversions between channel
// types, cropping and enlarging, power-of-two sizes and their texture matrix,
// and how file names are dispatched.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <sys/resource.h>

#include <vorlan/gl/Image.h>

#include "JpegFixtures.h"
#include "support/Capture.h"
#include "support/TempDir.h"

using namespace Vorlan;
using vorlan_test::LogCapture;

namespace {

// One channel value of a type, written and read as a double.
void put(unsigned char* p, unsigned int type, double v) {
  // memcpy writes the value without needing p to be aligned for the type. The value must fit the
  // type, since converting an out-of-range double to an integer is undefined.
  switch (type) {
    case GL_BYTE: { auto x = static_cast<std::int8_t>(v); std::memcpy(p, &x, 1); break; }
    case GL_UNSIGNED_BYTE: { auto x = static_cast<std::uint8_t>(v); std::memcpy(p, &x, 1); break; }
    case GL_SHORT: { auto x = static_cast<std::int16_t>(v); std::memcpy(p, &x, 2); break; }
    case GL_UNSIGNED_SHORT: { auto x = static_cast<std::uint16_t>(v); std::memcpy(p, &x, 2); break; }
    case GL_INT: { auto x = static_cast<std::int32_t>(v); std::memcpy(p, &x, 4); break; }
    case GL_UNSIGNED_INT: { auto x = static_cast<std::uint32_t>(v); std::memcpy(p, &x, 4); break; }
    case GL_FLOAT: { auto x = static_cast<float>(v); std::memcpy(p, &x, 4); break; }
    // FAIL returns from the function, which works only because it returns void; get has to use
    // ADD_FAILURE and return a value itself.
    default: FAIL() << "type " << type;
  }
}

// The counterpart of put. A double holds every value of the 32-bit integer types exactly, so one
// return type serves all seven cases without rounding.
double get(const unsigned char* p, unsigned int type) {
  switch (type) {
    case GL_BYTE: { std::int8_t x; std::memcpy(&x, p, 1); return x; }
    case GL_UNSIGNED_BYTE: { std::uint8_t x; std::memcpy(&x, p, 1); return x; }
    case GL_SHORT: { std::int16_t x; std::memcpy(&x, p, 2); return x; }
    case GL_UNSIGNED_SHORT: { std::uint16_t x; std::memcpy(&x, p, 2); return x; }
    case GL_INT: { std::int32_t x; std::memcpy(&x, p, 4); return x; }
    case GL_UNSIGNED_INT: { std::uint32_t x; std::memcpy(&x, p, 4); return x; }
    case GL_FLOAT: { float x; std::memcpy(&x, p, 4); return x; }
    default: ADD_FAILURE() << "type " << type; return 0;
  }
}

// The width is widened before multiplying, because the largest image has 16384 x 16384 x 16 = 2^32
// bytes, too many for an int. An empty image gives 0.
std::size_t bytesOf(const Image& image) {
  return static_cast<std::size_t>(image.getWidth()) * image.getHeight() *
         static_cast<std::size_t>(Image::computePixelSize(image.getGLFormat(), image.getGLType()));
}

// A luminance or RGB byte image whose pixel (x, y) holds, per channel c,
// 1 + (x + 7 * y + 50 * c) % 250 (never 0, so padding shows).
void fillPattern(Image& image) {
  // With one byte per channel the pixel size equals the number of channels, 3 for RGB.
  const int channels = Image::computePixelSize(image.getGLFormat(), GL_UNSIGNED_BYTE);
  unsigned char* p = image.getData();
  // Rows follow each other without padding, so one running pointer covers the buffer.
  for (int y = 0; y < image.getHeight(); ++y)
    for (int x = 0; x < image.getWidth(); ++x)
      for (int c = 0; c < channels; ++c) *p++ = static_cast<unsigned char>(1 + (x + 7 * y + 50 * c) % 250);
}

// Must stay the same formula as in fillPattern. Pixel (2, 1), channel 1 gives 1 + (2 + 7 + 50) %
// 250 = 60; values run from 1 to 250.
unsigned char patternAt(int x, int y, int c) { return static_cast<unsigned char>(1 + (x + 7 * y + 50 * c) % 250); }

void expectFields(const Image& image, unsigned short w, unsigned short h, unsigned int format, unsigned int type) {
  EXPECT_EQ(image.getWidth(), w);
  EXPECT_EQ(image.getHeight(), h);
  EXPECT_EQ(image.getGLFormat(), format);
  EXPECT_EQ(image.getGLType(), type);
}

// Empty means all fields at zero, not just a null buffer, so no stale size can describe pixels
// that are gone.
void expectEmpty(const Image& image) {
  EXPECT_FALSE(image.isLoaded());
  EXPECT_EQ(image.getData(), nullptr);
  expectFields(image, 0, 0, 0, 0);
}

}  // namespace

// Every format is combined with every type. An unsupported one counts as 0, which makes the
// product 0 whatever the other factor is; callers can recognise a bad layout by that.
TEST(Image, PixelSizeIsChannelsTimesBytesPerChannel) {
  const struct { unsigned int format; int channels; } formats[] = {
      {GL_RGB, 3}, {GL_RGBA, 4}, {GL_LUMINANCE, 1}, {GL_LUMINANCE_ALPHA, 2}, {GL_ALPHA, 0}, {0, 0}};
  const struct { unsigned int type; int bytes; } types[] = {
      {GL_BYTE, 1}, {GL_UNSIGNED_BYTE, 1}, {GL_SHORT, 2}, {GL_UNSIGNED_SHORT, 2}, {GL_INT, 4},
      {GL_UNSIGNED_INT, 4}, {GL_FLOAT, 4}, {GL_DOUBLE, 0}, {0, 0}};
  for (const auto& f : formats)
    for (const auto& t : types)
      EXPECT_EQ(Image::computePixelSize(f.format, t.type), f.channels * t.bytes) << f.format << " " << t.type;
}

TEST(Image, AllocateHoldsTheBufferAndReleaseEmptiesEverything) {
  Image image;
  expectEmpty(image);
  ASSERT_TRUE(image.allocate(5, 3, GL_RGBA, GL_FLOAT));
  EXPECT_TRUE(image.isLoaded());
  expectFields(image, 5, 3, GL_RGBA, GL_FLOAT);
  std::memset(image.getData(), 0, bytesOf(image));  // all 5 x 3 x 16 bytes are there
  // Allocating again without a release is allowed and replaces the buffer. The limit itself is
  // still accepted, each way.
  ASSERT_TRUE(image.allocate(Image::maxSize, 1, GL_LUMINANCE, GL_UNSIGNED_BYTE));
  ASSERT_TRUE(image.allocate(1, Image::maxSize, GL_LUMINANCE, GL_UNSIGNED_BYTE));
  image.release();
  expectEmpty(image);
  // A second release must find nothing left to free.
  image.release();
  expectEmpty(image);
}

// Sizes fail just outside both ends of the range and at the largest unsigned short. 65535 x 65535
// pixels of 16 bytes would need about 68.7 GB, a product that overflows 32-bit arithmetic.
TEST(Image, AllocateRefusesSizesAndLayoutsItCannotHold) {
  const struct {
    unsigned short width, height;
    unsigned int format, type;
    const char* line;
  } cases[] = {
      {0, 5, GL_RGB, GL_UNSIGNED_BYTE, "Image::allocate: unsupported size 0 x 5 (1 to 16384 pixels each way)!"},
      {5, 0, GL_RGB, GL_UNSIGNED_BYTE, "Image::allocate: unsupported size 5 x 0 (1 to 16384 pixels each way)!"},
      {16385, 1, GL_RGB, GL_UNSIGNED_BYTE, "Image::allocate: unsupported size 16385 x 1 (1 to 16384 pixels each way)!"},
      {1, 16385, GL_RGB, GL_UNSIGNED_BYTE, "Image::allocate: unsupported size 1 x 16385 (1 to 16384 pixels each way)!"},
      {60000, 60000, GL_RGB, GL_UNSIGNED_BYTE,
       "Image::allocate: unsupported size 60000 x 60000 (1 to 16384 pixels each way)!"},
      {65535, 65535, GL_RGBA, GL_FLOAT, "Image::allocate: unsupported size 65535 x 65535 (1 to 16384 pixels each way)!"},
      {4, 4, GL_ALPHA, GL_UNSIGNED_BYTE, "Image::allocate: unsupported format 0x1906 or type 0x1401!"},
      {4, 4, GL_RGB, GL_DOUBLE, "Image::allocate: unsupported format 0x1907 or type 0x140A!"},
      {4, 4, 0, 0, "Image::allocate: unsupported format 0x0000 or type 0x0000!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Image image;
    // Starts from a loaded image because a refused allocate drops the old pixels, unlike a refused
    // resize, which keeps them.
    ASSERT_TRUE(image.allocate(2, 2, GL_RGB, GL_UNSIGNED_BYTE));
    LogCapture log;
    EXPECT_FALSE(image.allocate(c.width, c.height, c.format, c.type));
    EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
    expectEmpty(image);  // the old pixels are gone too
  }
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with a macro, Clang through __has_feature.
#define VORLAN_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test is nested rather than joined with &&, since a preprocessor without
// __has_feature could not parse the call even in a condition that is already false.
#define VORLAN_UNDER_ASAN 1
#endif
#endif

#ifndef VORLAN_UNDER_ASAN
namespace {

// In a child process that may map 1 GiB in all: a 4 GiB image (16384 x 16384
// RGBA floats) cannot be allocated, nor can a 324 MB image be enlarged to
// 1 GiB (in place) or converted to 1.3 GB of floats. Exits with 0 when each
// failed as it should: logged, false, the image as it was.
[[noreturn]] void allocateUnderALimit() {
  // The soft and the hard limit are both 2^30 bytes. They hold for the whole process, which is why
  // this may run only in a child.
  rlimit limit{1ul << 30, 1ul << 30};
  setrlimit(RLIMIT_AS, &limit);
  bool expected = true;
  // Folds each step into one flag, because the exit code is all that reaches the parent. Each step
  // has its own capture in its own block, so exactly one line is expected.
  auto check = [&](bool ok, const LogCapture& log, const char* line) {
    expected = expected && !ok && log.lines() == std::vector<std::string>{line};
  };
  Image image;
  {
    LogCapture log;
    // 16384 x 16384 x 16 bytes is 4 GiB, four times the limit, though the size itself is within
    // the allowed range.
    check(image.allocate(Image::maxSize, Image::maxSize, GL_RGBA, GL_FLOAT), log,
          "Image::allocate: not enough memory for 16384 x 16384 pixels!");
    expected = expected && !image.isLoaded() && image.getWidth() == 0;
  }
  // 9000 x 9000 x 4 = 324 million bytes fit under the limit and give the two failing resizes
  // something to preserve.
  expected = expected && image.allocate(9000, 9000, GL_RGBA, GL_UNSIGNED_BYTE);
  const unsigned char* data = image.getData();
  {
    LogCapture log;
    // The target alone takes 16384 x 16384 x 4 bytes, exactly the limit, and the process has other
    // memory mapped already. Type 0 keeps the channel type. The message names resizeData although
    // resize was called.
    check(image.resize(Image::maxSize, Image::maxSize, 0), log,
          "Image::resizeData: not enough memory for 16384 x 16384 pixels!");
  }
  {
    LogCapture log;
    // The size stays the same but each channel grows from 1 to 4 bytes: 1.296 billion bytes
    // against a limit of about 1.074 billion.
    check(image.resize(9000, 9000, GL_FLOAT), log, "Image::resizeData: not enough memory for 9000 x 9000 pixels!");
  }
  // The same pointer, size and type show that neither failure replaced the buffer or changed its
  // description.
  expected = expected && image.getData() == data && image.getWidth() == 9000 && image.getHeight() == 9000 &&
             image.getGLType() == GL_UNSIGNED_BYTE;
  // _Exit runs no destructors or exit handlers, so the child ends here without going through the
  // test program's own shutdown.
  std::_Exit(expected ? 0 : 1);
}

}  // namespace
#endif

TEST(Image, AllocationFailureIsALoggedFalse) {
#ifdef VORLAN_UNDER_ASAN
  GTEST_SKIP() << "the sanitizer's allocator does not live under an address-space limit";
#else
  // The statement runs in a child process, so the memory limit ends with it and later tests are
  // not affected.
  EXPECT_EXIT(allocateUnderALimit(), ::testing::ExitedWithCode(0), "");
#endif
}

// One value converted from one type to another (through resize of a 1 x 1 image).
struct Conversion {
  unsigned int from;
  // Kept as double, since a float could not hold 4294967295 exactly.
  double value;
  unsigned int to;
  double expected;
};

// The rule is value / source maximum * target maximum, cut off towards zero and held inside the
// target's range. Unsigned byte 128 to byte gives 128 / 255 * 127 = 63.7, so 63. Byte -128 to
// short gives about -33025, which is held at -32768. A signed source keeps its sign in a float,
// but a float source is clamped to [0, 1] first, and NaN becomes 0.
TEST(Image, ConversionsScaleByTheLargestValuesAndClampToTheTarget) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Conversion cases[] = {
      // as the table of types gives them
      {GL_UNSIGNED_BYTE, 255, GL_FLOAT, 1.0},
      {GL_UNSIGNED_BYTE, 128, GL_BYTE, 63},
      {GL_UNSIGNED_BYTE, 0, GL_SHORT, 0},
      {GL_UNSIGNED_BYTE, 255, GL_UNSIGNED_SHORT, 65535},
      {GL_UNSIGNED_SHORT, 65535, GL_BYTE, 127},
      {GL_UNSIGNED_SHORT, 1, GL_UNSIGNED_BYTE, 0},  // truncated
      {GL_UNSIGNED_SHORT, 32768, GL_UNSIGNED_BYTE, 127},
      {GL_SHORT, -32767, GL_FLOAT, -1.0},
      {GL_SHORT, -32768, GL_BYTE, -127},
      {GL_INT, 2147483647, GL_FLOAT, 1.0},
      {GL_INT, -2147483647 - 1.0, GL_SHORT, -32767},  // truncated towards zero
      {GL_UNSIGNED_INT, 4294967295.0, GL_INT, 2147483647},
      {GL_UNSIGNED_INT, 4294967295.0, GL_UNSIGNED_BYTE, 255},
      {GL_BYTE, 127, GL_UNSIGNED_INT, 4294967295.0},
      {GL_BYTE, 64, GL_FLOAT, 64.0 / 127.0},
      // from floats: clamped to [0, 1] first
      {GL_FLOAT, 1.5, GL_UNSIGNED_BYTE, 255},
      {GL_FLOAT, -0.5, GL_UNSIGNED_BYTE, 0},
      {GL_FLOAT, 0.5, GL_UNSIGNED_BYTE, 127},
      {GL_FLOAT, 0.25, GL_SHORT, 8191},
      {GL_FLOAT, 1.0, GL_INT, 2147483647},
      {GL_FLOAT, 1.0, GL_UNSIGNED_INT, 4294967295.0},
      {GL_FLOAT, nan, GL_UNSIGNED_SHORT, 0},
      {GL_FLOAT, std::numeric_limits<double>::infinity(), GL_BYTE, 127},
      // negative sources stay inside the target's range
      {GL_BYTE, -128, GL_UNSIGNED_BYTE, 0},
      {GL_BYTE, -128, GL_SHORT, -32768},
      {GL_BYTE, -128, GL_INT, -2147483647 - 1.0},
      {GL_INT, -2147483647 - 1.0, GL_UNSIGNED_INT, 0},
      {GL_SHORT, -1, GL_UNSIGNED_SHORT, 0},
  };
  for (const Conversion& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.from << " " << c.value << " -> " << c.to);
    Image image;
    ASSERT_TRUE(image.allocate(1, 1, GL_LUMINANCE, c.from));
    put(image.getData(), c.from, c.value);
    // The size does not change, so the conversion is the only thing that can alter the value.
    ASSERT_TRUE(image.resize(1, 1, c.to));
    expectFields(image, 1, 1, GL_LUMINANCE, c.to);
    // A fraction such as 64 / 127 has no exact float, so floats are compared within a few units in
    // the last place; integers must match exactly.
    if (c.to == GL_FLOAT)
      EXPECT_FLOAT_EQ(static_cast<float>(get(image.getData(), c.to)), static_cast<float>(c.expected));
    else
      EXPECT_EQ(get(image.getData(), c.to), c.expected);
  }
}

TEST(Image, ResizeKeepsTheSharedPartAndZeroesTheRest) {
  // growing (in place), shrinking, both, and neither
  const struct { unsigned short w, h; } sizes[] = {{8, 4}, {5, 6}, {9, 3}, {3, 2}, {2, 7}, {5, 3}, {1, 1}};
  // The source is 5 x 3. A new width moves every row after the first: row 1 starts at byte 15 in a
  // row of 5 RGB pixels and at byte 24 in a row of 8, so an in-place resize must not overwrite
  // rows it has yet to move.
  for (const auto& size : sizes) {
    SCOPED_TRACE(::testing::Message() << size.w << " x " << size.h);
    Image copy;
    ASSERT_TRUE(copy.allocate(5, 3, GL_RGB, GL_UNSIGNED_BYTE));
    fillPattern(copy);
    // Called before resize, while the image still has its old pixels; the two results can then be
    // compared byte for byte.
    unsigned char* buffer = copy.resizeData(size.w, size.h);
    ASSERT_TRUE(copy.resize(size.w, size.h));
    expectFields(copy, size.w, size.h, GL_RGB, GL_UNSIGNED_BYTE);
    EXPECT_EQ(std::memcmp(buffer, copy.getData(), bytesOf(copy)), 0);  // both ways give one result
    // The buffer belongs to the caller and is an array, so it needs delete[].
    delete[] buffer;
    const unsigned char* p = copy.getData();
    for (int y = 0; y < size.h; ++y)
      for (int x = 0; x < size.w; ++x)
        for (int c = 0; c < 3; ++c, ++p)
          ASSERT_EQ(*p, x < 5 && y < 3 ? patternAt(x, y, c) : 0) << x << "," << y << "," << c;
  }
}

// Size and type change together, so source and target differ in both row length and channel width.
// Byte 6, the first channel of pixel (0, 1), holds 153 and must arrive as 0.6 in float 8.
TEST(Image, ResizeConvertsEveryChannelOfTheKeptRows) {
  Image image;
  ASSERT_TRUE(image.allocate(3, 2, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE));
  const unsigned char bytes[] = {0, 255, 51, 102, 255, 0, 153, 204, 1, 2, 3, 4};
  std::memcpy(image.getData(), bytes, sizeof bytes);
  ASSERT_TRUE(image.resize(4, 3, GL_FLOAT));
  expectFields(image, 4, 3, GL_LUMINANCE_ALPHA, GL_FLOAT);
  const float* f = reinterpret_cast<const float*>(image.getData());
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      for (int c = 0; c < 2; ++c) {
        // The source index uses the old row length 3, the check below the new one, 4.
        const float expected = (x < 3 && y < 2) ? bytes[(y * 3 + x) * 2 + c] / 255.0f : 0.0f;
        EXPECT_FLOAT_EQ(f[(y * 4 + x) * 2 + c], expected) << x << "," << y << "," << c;
      }
}

TEST(Image, ResizeDataLeavesTheImageAsItWas) {
  Image image;
  ASSERT_TRUE(image.allocate(4, 4, GL_RGB, GL_UNSIGNED_BYTE));
  fillPattern(image);
  const unsigned char* before = image.getData();
  // A copy is needed because an unchanged pointer would not reveal changed contents.
  std::vector<unsigned char> saved(before, before + bytesOf(image));
  // Wider but lower, and in another type, so each property of the image could show a change.
  unsigned char* buffer = image.resizeData(8, 2, GL_UNSIGNED_SHORT);
  ASSERT_NE(buffer, nullptr);
  // The first pattern value is 1, and 65535 / 255 = 257 is the step between the two types, so the
  // result is 257.
  EXPECT_EQ(get(buffer, GL_UNSIGNED_SHORT), patternAt(0, 0, 0) * 257.0);
  delete[] buffer;
  EXPECT_EQ(image.getData(), before);
  expectFields(image, 4, 4, GL_RGB, GL_UNSIGNED_BYTE);
  EXPECT_EQ(std::vector<unsigned char>(before, before + bytesOf(image)), saved);
}

// One image goes through all the refusals, so damage from one case would also show in the next.
TEST(Image, RefusedResizesLeaveTheImageUnchanged) {
  Image image;
  ASSERT_TRUE(image.allocate(4, 4, GL_RGB, GL_UNSIGNED_BYTE));
  fillPattern(image);
  const unsigned char* before = image.getData();
  const struct { unsigned short w, h; unsigned int type; const char* line; } cases[] = {
      {0, 4, 0, "Image::resizeData: unsupported size 0 x 4 (1 to 16384 pixels each way)!"},
      {16385, 4, 0, "Image::resizeData: unsupported size 16385 x 4 (1 to 16384 pixels each way)!"},
      {4, 4, GL_DOUBLE, "Image::resizeData: unsupported format 0x1907 or type 0x140A!"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_FALSE(image.resize(c.w, c.h, c.type));
    EXPECT_EQ(image.resizeData(c.w, c.h, c.type), nullptr);
    // resize and resizeData each write the line once, both under resizeData's name.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{c.line, c.line}));
    EXPECT_EQ(image.getData(), before);
    expectFields(image, 4, 4, GL_RGB, GL_UNSIGNED_BYTE);
  }
  Image empty;
  LogCapture log;
  // The size and type are acceptable here; the call fails because an empty image has no pixels or
  // format to start from.
  EXPECT_FALSE(empty.resize(4, 4, GL_UNSIGNED_BYTE));
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Image::resizeData: the image is empty!"});
  expectEmpty(empty);
}

// Each side grows to the next power of two and stays if it is one already: 257 becomes 512, 3
// becomes 4, 256 stays. The limit of 16384 is itself a power of two, so rounding up an allowed
// size never exceeds it. The picture is not stretched but padded with zeros, and the matrix makes
// up for that.
TEST(Image, ResizeGLEnlargesToPowersOfTwoAndScalesTheTextureMatrix) {
  const struct { unsigned short w, h, W, H; } cases[] = {
      {100, 50, 128, 64}, {256, 256, 256, 256}, {257, 3, 512, 4}, {1, 1, 1, 1},  {2, 1, 2, 1},
      {1, 2, 1, 2},       {3, 5, 4, 8},         {129, 2, 256, 2}, {9000, 1, 16384, 1}, {16384, 1, 16384, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
    Image image;
    ASSERT_TRUE(image.allocate(c.w, c.h, GL_LUMINANCE, GL_UNSIGNED_BYTE));
    fillPattern(image);
    float m[16];
    // Filled with a value no result contains, so an element that was not written shows.
    for (float& v : m) v = 7.0f;
    LogCapture log;
    ASSERT_TRUE(image.resizeGL(m));
    EXPECT_TRUE(log.lines().empty());
    expectFields(image, c.W, c.H, GL_LUMINANCE, GL_UNSIGNED_BYTE);
    // Elements 0 and 5 scale the texture coordinates so that 1 falls on the picture's edge, not
    // the padding's. Dividing these sizes by a power of two is exact in a float, so EXPECT_EQ is
    // strict enough and not too strict.
    const float expected[16] = {float(c.w) / float(c.W), 0, 0, 0, 0, float(c.h) / float(c.H), 0, 0,
                                0, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], expected[i]) << "element " << i;
    const unsigned char* p = image.getData();
    // The first wrong pixel ends the test; the 256 x 256 case alone compares 65536 of them.
    for (int y = 0; y < c.H; ++y)
      for (int x = 0; x < c.W; ++x, ++p)
        if (*p != (x < c.w && y < c.h ? patternAt(x, y, 0) : 0)) FAIL() << "pixel " << x << "," << y;
  }
  float m[16];
  Image image;
  ASSERT_TRUE(image.allocate(100, 50, GL_RGB, GL_UNSIGNED_BYTE));
  ASSERT_TRUE(image.resizeGL(m));
  // 100 / 128 and 50 / 64 are both 0.78125.
  EXPECT_EQ(m[0], 0.78125f);
  EXPECT_EQ(m[5], 0.78125f);
}

// Unlike resize, resizeGL refuses an empty image without a message, and it still writes the
// matrix, so the caller can load it whatever the result.
TEST(Image, ResizeGLLeavesAnEmptyImageEmptyWithTheIdentity) {
  Image image;
  float m[16];
  for (float& v : m) v = 7.0f;
  LogCapture log;
  EXPECT_FALSE(image.resizeGL(m));
  EXPECT_TRUE(log.lines().empty());
  expectEmpty(image);
  // Every fifth element, 0, 5, 10 and 15, lies on the diagonal.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], i % 5 == 0 ? 1.0f : 0.0f) << "element " << i;
}

TEST(Image, FileNamesOtherThanJpgAreNotRead) {
  // The files that exist are JPEG files by content: the name alone decides.
  const std::string jpeg = vorlan_test::encodeJpeg(vorlan_test::JpegSpec{}, std::vector<unsigned char>(8 * 8 * 3, 200));
  // The files are really written so that the refusals cannot be put down to a missing file.
  for (const char* name : {"picture.png", "picture.jpeg", "picture.Jpg", "picture"})
    ASSERT_TRUE(vorlan_test::writeFile(name, jpeg));
  const struct { const char* name; const char* line; } cases[] = {
      {"picture.png", "sorry, png format not yet supported!"},
      {"picture.jpeg", "sorry, jpeg format not yet supported!"},
      {"picture.Jpg", "sorry, Jpg format not yet supported!"},
      {"picture", "sorry, picture format not yet supported!"},
      {"", "sorry,  format not yet supported!"},
      {"missing.jpg", "sorry, jpg format not yet supported!"},
      {"missing.JPG", "sorry, JPG format not yet supported!"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    // The constructor does the reading and the logging, so the capture has to exist first. A name
    // without a dot is reported whole, as its own format, and a missing jpg file gets the same
    // kind of message.
    Image image(c.name);
    EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
    expectEmpty(image);
  }
  LogCapture log;
  // A null name is accepted and refused like the others, with a message.
  Image image(nullptr);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"sorry,  format not yet supported!"});
}

// The image is loaded and filled, so the false results come from the names alone. Unlike the
// reading constructor, saveAs refuses silently, and its return value is the caller's only sign.
TEST(Image, SaveAsWritesNothingForOtherExtensions) {
  Image image;
  ASSERT_TRUE(image.allocate(4, 4, GL_RGB, GL_UNSIGNED_BYTE));
  fillPattern(image);
  for (const char* name : {"out.png", "out.jpeg", "out", "out.Jpg"}) {
    LogCapture log;
    EXPECT_FALSE(image.saveAs(name, 0.9f));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(vorlan_test::fileExists(name)) << name;
  }
}
