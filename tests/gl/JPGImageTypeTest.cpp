// JPEG files: what the reader makes of files that libjpeg writes independently
// (colour spaces, orientation, broken and hostile files), and what the writer
// puts into files (orientation, quality, whole files or none).

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <vorlan/gl/Image.h>
#include <vorlan/gl/JPGImageType.h>

#include "JpegFixtures.h"
#include "support/Capture.h"
#include "support/TempDir.h"

using namespace Vorlan;
using vorlan_test::decodeJpeg;
using vorlan_test::DecodedJpeg;
using vorlan_test::encodeJpeg;
using vorlan_test::JpegSpace;
using vorlan_test::JpegSpec;
using vorlan_test::LogCapture;
using vorlan_test::noise;
using vorlan_test::quadrants;
using vorlan_test::readFile;
using vorlan_test::writeFile;

namespace {

using Colour = std::vector<unsigned char>;
// Three entries each, so near() given one of these reads three channels of the pixel. Grey,
// two-channel and ink colours in the tests below are vectors of one, two or four entries instead.
const Colour red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255}, black{0, 0, 0};

// Standard error of the calls made during the object's life (libjpeg writes there).
class StderrCapture {
public:
  // GoogleTest allows a single standard error capture at a time, so two of these objects must not
  // be alive together. Copying is deleted for the same reason: two destructors would end one
  // capture.
  StderrCapture() { ::testing::internal::CaptureStderr(); }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;
  // Ends a capture that text() did not end. Left open, it would make the next CaptureStderr() a
  // fatal error, for instance in the next pass of a test's loop.
  ~StderrCapture() {
    if (!taken_) ::testing::internal::GetCapturedStderr();
  }
  // Call this once per object: it ends the capture as well as returning the text, and a second
  // call would find no capture to read. Anything written to standard error afterwards goes to the
  // real stream again.
  std::string text() {
    taken_ = true;
    return ::testing::internal::GetCapturedStderr();
  }

private:
  bool taken_ = false;
};

// The pixel (x, y) of an image, y counted from the top of the picture.
const unsigned char* pixelFromTop(const Image& image, int x, int y) {
  // Bytes per pixel, which depends on both format and type: 3 for GL_RGB bytes.
  const int size = Image::computePixelSize(image.getGLFormat(), image.getGLType());
  // Rows are stored bottom up without padding, so row y of the picture is row height - 1 - y of
  // the buffer. In a 33 x 17 RGB byte image the top left pixel starts at 16 * 33 * 3 = 1584. The
  // cast comes first so that the product is formed in size_t. The image must be loaded and (x, y)
  // inside it, as nothing is checked here.
  return image.getData() + (static_cast<std::size_t>(image.getHeight() - 1 - y) * image.getWidth() + x) * size;
}

::testing::AssertionResult near(const unsigned char* pixel, const Colour& colour, int tolerance) {
  // The length of the colour decides how many bytes are compared, so the pixel must have at least
  // that many channels of one byte. The tolerance is per channel and inclusive.
  for (std::size_t c = 0; c < colour.size(); ++c)
    if (std::abs(int(pixel[c]) - int(colour[c])) > tolerance) {
      ::testing::Message m;
      // The message gives the found pixel in full, but just the first channel of the expected
      // colour; the caller's trace and coordinates tell the rest.
      for (std::size_t i = 0; i < colour.size(); ++i) m << int(pixel[i]) << " ";
      return ::testing::AssertionFailure() << "pixel " << m << "is not near colour " << int(colour[0]) << "...";
    }
  return ::testing::AssertionSuccess();
}

// Points well inside each quadrant (top left, top right, bottom left, bottom
// right) of a width x height picture, away from the blur of chroma subsampling.
std::vector<std::vector<std::pair<int, int>>> quadrantPoints(int w, int h) {
  // With an odd size the middle column and row belong to the left and top quadrants: 33 x 17 gives
  // right = 17 and bottom = 9.
  const int right = (w + 1) / 2, bottom = (h + 1) / 2;
  // Three positions in the half-open range from..to: one in from its start, its middle, and one
  // short of its last. For 33 columns these are 1, 8, 15 on the left and 18, 25, 31 on the right.
  // A range shorter than three would give positions outside it.
  auto inside = [](int from, int to) { return std::vector<int>{from + 1, (from + to) / 2, to - 2}; };
  std::vector<std::vector<std::pair<int, int>>> points(4);
  // Bit 0 of q picks the right half and bit 1 the bottom half, which yields the same order as the
  // colour lists: top left, top right, bottom left, bottom right. Three columns by three rows make
  // nine points per quadrant.
  for (int q = 0; q < 4; ++q)
    for (int x : (q % 2 ? inside(right, w) : inside(0, right)))
      for (int y : (q / 2 ? inside(bottom, h) : inside(0, bottom))) points[static_cast<std::size_t>(q)].push_back({x, y});
  return points;
}

// An RGB byte image whose picture is the four quadrants (buffer rows bottom up).
void fillQuadrants(Image& image, const std::vector<Colour>& colours) {
  // The image must already be allocated with byte channels, as many as each colour has entries;
  // the size is taken from it and not checked. Luminance images with one-entry colours work the
  // same way.
  const int w = image.getWidth(), h = image.getHeight();
  std::vector<unsigned char> topDown = quadrants(w, h, colours);
  // Bytes per row, taken from the first colour. It serves as the stride of both buffers, so the
  // loop below can turn the picture over by copying row y to row h - 1 - y.
  const std::size_t row = static_cast<std::size_t>(w) * colours[0].size();
  for (int y = 0; y < h; ++y)
    std::memcpy(image.getData() + (h - 1 - y) * row, topDown.data() + y * row, row);
}

std::vector<unsigned char> contentOf(const Image& image) {
  // Width * height * bytes per pixel, computed in size_t, counts the whole buffer for float, short
  // and int images too, not just for bytes.
  const std::size_t size = static_cast<std::size_t>(image.getWidth()) * image.getHeight() *
                           static_cast<std::size_t>(Image::computePixelSize(image.getGLFormat(), image.getGLType()));
  // A copy, so that a snapshot taken before a call can be compared with the buffer after it.
  return std::vector<unsigned char>(image.getData(), image.getData() + size);
}

// Names in the current directory, hidden ones included, in the order readdir() gives them. If the
// directory cannot be opened the list is empty, not an error.
std::vector<std::string> directoryEntries() {
  std::vector<std::string> names;
  if (DIR* d = opendir(".")) {
    while (dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    closedir(d);
  }
  return names;
}

}  // namespace

// --- Reading -------------------------------------------------------------------

TEST(JPGImageType, SolidColoursLoadAsRGBBytes) {
  // The pure colours catch swapped or missing channels at full strength; 128, 64, 32 has three
  // different middle values, so an exchange of two channels or a wrong colour conversion shows
  // there as well.
  for (const Colour& colour : {red, green, blue, white, black, Colour{128, 64, 32}}) {
    SCOPED_TRACE(::testing::Message() << int(colour[0]) << " " << int(colour[1]) << " " << int(colour[2]));
    JpegSpec spec;
    spec.width = 100, spec.height = 50;
    std::vector<unsigned char> pixels;
    for (int i = 0; i < 100 * 50; ++i) pixels.insert(pixels.end(), colour.begin(), colour.end());
    ASSERT_TRUE(writeFile("solid.jpg", encodeJpeg(spec, pixels)));
    // The capture has to exist before the image, because the constructor does the loading and the
    // logging.
    LogCapture log;
    Image image("solid.jpg");
    EXPECT_TRUE(log.lines().empty());
    ASSERT_TRUE(image.isLoaded());
    EXPECT_EQ(image.getGLFormat(), unsigned(GL_RGB));
    EXPECT_EQ(image.getGLType(), unsigned(GL_UNSIGNED_BYTE));
    EXPECT_EQ(image.getWidth(), 100);
    EXPECT_EQ(image.getHeight(), 50);
    // ASSERT stops at the first wrong pixel; with EXPECT one wrong file could report 5000
    // failures.
    for (int i = 0; i < 100 * 50; ++i) ASSERT_TRUE(near(image.getData() + 3 * i, colour, 2)) << "pixel " << i;
  }
}

TEST(JPGImageType, TheFirstScanlineBecomesTheLastRowOfTheBuffer) {
  for (bool progressive : {false, true}) {
    SCOPED_TRACE(progressive ? "progressive" : "baseline");
    JpegSpec spec;
    // Neither 33 nor 17 is a multiple of 8, so the last blocks of each row and column are only
    // partly used. A row is 99 bytes, so rows padded to four bytes would also shift the picture
    // and show.
    spec.width = 33, spec.height = 17, spec.progressive = progressive, spec.fullChroma = true;
    const std::vector<Colour> colours{red, green, blue, white};
    ASSERT_TRUE(writeFile("quadrants.JPG", encodeJpeg(spec, quadrants(33, 17, colours))));
    Image image("quadrants.JPG");
    ASSERT_TRUE(image.isLoaded());
    ASSERT_EQ(image.getWidth(), 33);
    ASSERT_EQ(image.getHeight(), 17);
    // The buffer's first row is the bottom of the picture.
    EXPECT_TRUE(near(image.getData(), blue, 3));
    // Byte 96 is the last pixel of the buffer's first row: bottom right, white. Together with blue
    // at offset 0 it tells a picture turned upside down (red, green) from one mirrored left to
    // right (white, blue).
    EXPECT_TRUE(near(image.getData() + 3 * 32, white, 3));
    const auto points = quadrantPoints(33, 17);
    for (int q = 0; q < 4; ++q)
      for (auto [x, y] : points[static_cast<std::size_t>(q)])
        EXPECT_TRUE(near(pixelFromTop(image, x, y), colours[static_cast<std::size_t>(q)], 3)) << x << "," << y;
  }
}

TEST(JPGImageType, ChannelCountsGiveTheirFormats) {
  const struct {
    const char* label;
    int components;
    JpegSpace space;
    unsigned int format;
  } cases[] = {
      {"grey", 1, JpegSpace::Grey, GL_LUMINANCE},
      {"two channels", 2, JpegSpace::Unknown, GL_LUMINANCE_ALPHA},
      {"colour", 3, JpegSpace::Rgb, GL_RGB},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    JpegSpec spec;
    // The input and stored spaces are the same, so libjpeg converts nothing on the way in and the
    // channel values reach the file as given, apart from the loss of compression.
    spec.width = 9, spec.height = 6, spec.components = c.components, spec.input = c.space, spec.stored = c.space;
    spec.fullChroma = true;
    std::vector<Colour> colours;
    // The quadrants get 40, 100, 160 and 220 in all their channels.
    for (int q = 0; q < 4; ++q) colours.push_back(Colour(static_cast<std::size_t>(c.components), static_cast<unsigned char>(40 + 60 * q)));
    // The top right quadrant is changed to 0, 30, 60 (as many as there are channels), since equal
    // channels would hide an exchange of two of them.
    for (int ch = 0; ch < c.components; ++ch) colours[1][static_cast<std::size_t>(ch)] = static_cast<unsigned char>(30 * ch);
    ASSERT_TRUE(writeFile("channels.jpg", encodeJpeg(spec, quadrants(9, 6, colours))));
    Image image;
    // Calls the reader directly, so the test does not depend on how Image's constructor picks a
    // reader.
    ASSERT_TRUE(JPGImageType::load("channels.jpg", &image));
    EXPECT_EQ(image.getGLFormat(), c.format);
    EXPECT_EQ(image.getGLType(), unsigned(GL_UNSIGNED_BYTE));
    EXPECT_TRUE(near(pixelFromTop(image, 0, 0), colours[0], 2));
    EXPECT_TRUE(near(pixelFromTop(image, 8, 0), colours[1], 2));
    EXPECT_TRUE(near(pixelFromTop(image, 0, 5), colours[2], 2));
    EXPECT_TRUE(near(pixelFromTop(image, 8, 5), colours[3], 2));
  }
}

TEST(JPGImageType, CMYKAndYCCKFilesLoadAsTheirRGBColours) {
  // red, green, blue, white as ink amounts (c m y k, 255 full ink)
  const std::vector<Colour> ink{{0, 255, 255, 0}, {255, 0, 255, 0}, {255, 255, 0, 0}, {0, 0, 0, 0}};
  // Files with an Adobe marker keep 255 minus the ink: red, ink 0 255 255 0, is stored as 255 0 0
  // 255. The marker is what tells the reader which of the two meanings applies, so the same four
  // RGB colours must come out of both.
  auto inverted = [&] {
    std::vector<Colour> v = ink;
    for (Colour& c : v)
      for (unsigned char& x : c) x = static_cast<unsigned char>(255 - x);
    return v;
  };
  const struct {
    const char* label;
    JpegSpace stored;
    bool adobe;
    std::vector<Colour> values;
  } cases[] = {
      {"CMYK with an Adobe marker (inverted values)", JpegSpace::Cmyk, true, inverted()},
      {"YCCK with an Adobe marker (inverted values)", JpegSpace::Ycck, true, inverted()},
      {"CMYK without an Adobe marker", JpegSpace::Cmyk, false, ink},
  };
  const std::vector<Colour> rgb{red, green, blue, white};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    JpegSpec spec;
    // The pixels are handed over as CMYK in each case; where YCCK is stored, libjpeg converts them
    // while encoding, and the reader has that step to undo as well.
    spec.width = 24, spec.height = 16, spec.components = 4, spec.input = JpegSpace::Cmyk, spec.stored = c.stored;
    spec.adobeMarker = c.adobe, spec.fullChroma = true;
    ASSERT_TRUE(writeFile("ink.jpg", encodeJpeg(spec, quadrants(24, 16, c.values))));
    LogCapture log;
    Image image("ink.jpg");
    EXPECT_TRUE(log.lines().empty());
    ASSERT_TRUE(image.isLoaded());
    EXPECT_EQ(image.getGLFormat(), unsigned(GL_RGB));
    const auto points = quadrantPoints(24, 16);
    for (int q = 0; q < 4; ++q)
      for (auto [x, y] : points[static_cast<std::size_t>(q)])
        EXPECT_TRUE(near(pixelFromTop(image, x, y), rgb[static_cast<std::size_t>(q)], 4)) << x << "," << y;
  }
}

TEST(JPGImageType, LoadReplacesWhatTheImageHeld) {
  Image image;
  // Differs from the file in size, format and type, so a field left over from before the load
  // would show.
  ASSERT_TRUE(image.allocate(3, 3, GL_RGBA, GL_FLOAT));
  JpegSpec spec;
  // The spec is used with its defaults, for which 8 * 8 * 3 bytes are the pixels.
  ASSERT_TRUE(writeFile("small.jpg", encodeJpeg(spec, std::vector<unsigned char>(8 * 8 * 3, 90))));
  ASSERT_TRUE(JPGImageType::load("small.jpg", &image));
  EXPECT_EQ(image.getGLFormat(), unsigned(GL_RGB));
  EXPECT_EQ(image.getWidth(), 8);
  // a failed load leaves nothing of the earlier pixels
  EXPECT_FALSE(JPGImageType::load("missing.jpg", &image));
  // The image held the 8 x 8 picture until the failed load. A caller that ignores the return value
  // therefore finds an empty image, not the previous picture.
  EXPECT_FALSE(image.isLoaded());
  EXPECT_EQ(image.getWidth(), 0);
  // A null file name or a null image is refused with false, not followed.
  EXPECT_FALSE(JPGImageType::load(nullptr, &image));
  EXPECT_FALSE(JPGImageType::load("small.jpg", nullptr));
}

// A broken file made from a valid one; whether it loads, the log lines of
// Image's constructor, and a text libjpeg's messages on standard error hold.
struct BrokenFile {
  const char* label;
  // Gets both valid files and returns the changed bytes; it must work on a copy, as both are
  // reused by the cases that follow.
  std::function<std::string(const std::string& baseline, const std::string& progressive)> make;
  bool loads;
  // Compared as a whole: the number, order and wording of the lines must match, and a file that
  // loads must log none.
  std::vector<std::string> log;
  const char* stderrHas;
};

TEST(JPGImageType, BrokenFilesNeitherEndTheProcessNorLoadHalfPictures) {
  // The line that ends the log of each refused file here. Where the reader has a message of its
  // own, that one comes before it.
  const std::string sorry = "sorry, jpg format not yet supported!";
  // Makes a case that alters just the width and height in the frame header and leaves the 64 x 64
  // image data as it was. 16385 is one past the largest size the log message names, tried once for
  // each direction.
  auto size = [](unsigned int w, unsigned int h) {
    return [w, h](const std::string& b, const std::string&) {
      std::string bytes = b;
      vorlan_test::setFrameSize(bytes, w, h);
      return bytes;
    };
  };
  const BrokenFile cases[] = {
      {"an empty file", [](const std::string&, const std::string&) { return std::string(); }, false, {sorry},
       "Empty input file"},
      {"not a JPEG file", [](const std::string&, const std::string&) { return std::string("<X3D/>\n"); }, false,
       {sorry}, "Not a JPEG file"},
      {"cut inside the header", [](const std::string& b, const std::string&) { return b.substr(0, 60); }, false,
       {sorry}, "Premature end of JPEG file"},
      {"cut inside the image data",
       [](const std::string& b, const std::string&) { return b.substr(0, b.size() * 6 / 10); }, false, {sorry},
       "Premature end of JPEG file"},
      {"progressive, cut inside the image data",
       [](const std::string&, const std::string& p) { return p.substr(0, p.size() * 6 / 10); }, false, {sorry},
       "Premature end of JPEG file"},
      // libjpeg goes on with zeros past the end of a scan's data; nothing of it loads
      {"a scan stopping early before the end marker",
       [](const std::string& b, const std::string&) { return vorlan_test::scanStoppingEarly(b, 0.6); }, false,
       {sorry}, "Corrupt JPEG data: premature end of data segment"},
      {"progressive, a scan stopping early before the end marker",
       [](const std::string&, const std::string& p) { return vorlan_test::scanStoppingEarly(p, 0.3); }, false,
       {sorry}, "Corrupt JPEG data: premature end of data segment"},
      // libjpeg warns of the end of the file while it decodes the last rows
      {"without its end marker",
       [](const std::string& b, const std::string&) { return b.substr(0, b.size() - 2); }, false, {sorry},
       "Premature end of JPEG file"},
      {"extraneous bytes before the scan",
       [](const std::string& b, const std::string&) {
         // FF DA is the marker that starts a scan. Two stray bytes in front of it make libjpeg
         // warn and skip to the marker. No picture data is lost, so the file must load: a warning
         // alone is no ground for refusal.
         std::string bytes = b;
         return bytes.insert(bytes.find("\xFF\xDA"), "\x12\x34");
       },
       true, {}, "2 extraneous bytes before marker 0xda"},
      {"image data overwritten",
       [](const std::string& b, const std::string&) {
         // Forty bytes from the middle of the file on are replaced, leaving its length as it was.
         // The decoder gets wrong values but does not run out of data, so the picture counts as
         // whole, and its pixels are not checked.
         std::string bytes = b;
         for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 40; ++i) bytes[i] = '\x5A';
         return bytes;
       },
       true, {}, ""},
      {"a header claiming 60000 x 60000 pixels", size(60000, 60000), false,
       {"JPGImageType::load: unsupported size 60000 x 60000 in broken.jpg (1 to 16384 pixels each way)!", sorry},
       ""},
      {"a header claiming 16385 x 64 pixels", size(16385, 64), false,
       {"JPGImageType::load: unsupported size 16385 x 64 in broken.jpg (1 to 16384 pixels each way)!", sorry}, ""},
      {"a header claiming 64 x 16385 pixels", size(64, 16385), false,
       {"JPGImageType::load: unsupported size 64 x 16385 in broken.jpg (1 to 16384 pixels each way)!", sorry}, ""},
      {"a header claiming 0 x 64 pixels", size(0, 64), false, {sorry}, "Empty JPEG image"},
      {"a header claiming 12-bit samples",
       [](const std::string& b, const std::string&) {
         std::string bytes = b;
         // FF C0 starts the baseline frame header: two marker bytes, two length bytes, then the
         // sample precision at offset 4. The writer put 8 there.
         bytes[bytes.find("\xFF\xC0") + 4] = 12;
         return bytes;
       },
       false, {sorry}, "Unsupported JPEG data precision 12"},
  };
  JpegSpec spec;
  spec.width = 64, spec.height = 64, spec.quality = 90;
  // Noise compresses badly, so most of the file is image data and the cuts at 60 percent fall
  // inside it.
  const std::string baseline = encodeJpeg(spec, noise(64, 64, 3));
  spec.progressive = true;
  const std::string progressive = encodeJpeg(spec, noise(64, 64, 3));
  for (const BrokenFile& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(writeFile("broken.jpg", c.make(baseline, progressive)));
    // libjpeg's messages go to standard error and the library's own lines to the log, so the two
    // are captured separately, both before the image is constructed.
    StderrCapture errors;
    LogCapture log;
    Image image("broken.jpg");
    EXPECT_EQ(log.lines(), c.log);
    EXPECT_NE(errors.text().find(c.stderrHas), std::string::npos);
    EXPECT_EQ(image.isLoaded(), c.loads);
    if (c.loads) {
      EXPECT_EQ(image.getWidth(), 64);
      EXPECT_EQ(image.getHeight(), 64);
    } else {
      // A refused file must leave no trace of a picture: a size or format without data would
      // mislead code that looks at those alone.
      EXPECT_EQ(image.getData(), nullptr);
      EXPECT_EQ(image.getWidth(), 0);
      EXPECT_EQ(image.getHeight(), 0);
      EXPECT_EQ(image.getGLFormat(), 0u);
    }
  }
}

TEST(JPGImageType, MutatedFilesLoadWholeOrNotAtAll) {
  JpegSpec spec;
  spec.width = 40, spec.height = 24, spec.quality = 80;
  const std::string baseline = encodeJpeg(spec, noise(40, 24, 3, 3));
  spec.progressive = true;
  const std::string progressive = encodeJpeg(spec, noise(40, 24, 3, 5));
  spec.progressive = false, spec.components = 1, spec.input = spec.stored = JpegSpace::Grey;
  const std::string grey = encodeJpeg(spec, noise(40, 24, 1, 9));
  const std::string* sources[] = {&baseline, &progressive, &grey};
  // The fixed seed makes a run repeatable, so the round number in a failure message is enough to
  // find the file again.
  std::mt19937 random(2024);
  int loaded = 0;
  for (int round = 0; round < 600; ++round) {
    // Works on a copy and takes the sources in turn, 200 rounds for each of baseline, progressive
    // and grey.
    std::string bytes = *sources[round % 3];
    switch (random() % 3) {
      case 0:  // a few bytes overwritten
        // One to four bytes, at positions that may coincide and with values that may equal the old
        // ones, so a round can leave the file unchanged.
        for (unsigned n = 1 + random() % 4; n > 0; --n) bytes[random() % bytes.size()] = static_cast<char>(random());
        break;
      case 1:  // cut anywhere
        // The new length is 0 to size - 1: at least one byte goes, and the file may end up empty.
        bytes.resize(random() % bytes.size());
        break;
      default:  // a stretch of bytes inserted
        // One to sixteen copies of a single byte value, put in front of an existing byte and so
        // not after the end of the file.
        bytes.insert(random() % bytes.size(), std::string(1 + random() % 16, static_cast<char>(random())));
    }
    ASSERT_TRUE(writeFile("mutated.jpg", bytes));
    // Keeps libjpeg's messages out of the test output; the text is not looked at, and the
    // destructor ends the capture before the next round starts one.
    StderrCapture errors;
    LogCapture log;
    Image image("mutated.jpg");
    if (image.isLoaded()) {
      ++loaded;
      ASSERT_GE(image.getWidth(), 1);
      ASSERT_LE(image.getWidth(), Image::maxSize);
      ASSERT_GE(image.getHeight(), 1);
      ASSERT_LE(image.getHeight(), Image::maxSize);
      // Reading as many bytes as size and format promise lets a memory checker, or a crash, reveal
      // a buffer that is shorter than that.
      unsigned long sum = 0;  // every byte of the buffer is there to read
      for (unsigned char b : contentOf(image)) sum += b;
      (void)sum;
      ASSERT_TRUE(log.lines().empty()) << "round " << round;
    } else {
      ASSERT_EQ(image.getWidth(), 0) << "round " << round;
      ASSERT_FALSE(log.lines().empty()) << "round " << round;
      // Just the last line is fixed, because the reader may have logged a reason of its own before
      // it, depending on what the mutation hit.
      ASSERT_EQ(log.lines().back(), "sorry, jpg format not yet supported!");
    }
  }
  // the mutations leave both outcomes common
  EXPECT_GT(loaded, 60);
  // Of 600 rounds, more than a tenth must load and more than a tenth must be refused. Otherwise
  // one of the two branches above would hardly be tested.
  EXPECT_LT(loaded, 540);
}

namespace {

// ru_maxrss is the highest resident size so far, in kilobytes on Linux. It does not go down when
// memory is freed, so a buffer that was allocated, touched and released again still shows. Memory
// that was allocated but not touched does not count.
long peakResidentKB() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// In a child process: reads the file and exits with 0 when the read was refused
// with the given log lines and the process's peak resident memory grew by less
// than 32 MB meanwhile (on stderr what went otherwise).
[[noreturn]] void refusedWithin32MB(const char* fileName, const std::vector<std::string>& lines) {
  // Has to be read before the image is constructed, as the difference between the two peaks is the
  // measurement.
  const long before = peakResidentKB();
  LogCapture log;
  Image image(fileName);
  const long grown = peakResidentKB() - before;
  const std::vector<std::string> logged = log.lines();
  // The limit is 32 * 1024 kB. A 16384 x 16384 RGB picture alone would take 805306368 bytes, 768
  // MB, so filling a buffer of the claimed size cannot go unnoticed.
  const bool expected = !image.isLoaded() && logged == lines && grown < 32 * 1024;
  if (!expected) {
    std::fprintf(stderr, "loaded %d, peak grew by %ld kB, log:\n", image.isLoaded(), grown);
    for (const std::string& line : logged) std::fprintf(stderr, "  %s\n", line.c_str());
  }
  // _Exit leaves at once, without destructors or exit handlers of the test program copied into the
  // child; the exit code is all that the parent test looks at.
  std::_Exit(expected ? 0 : 1);
}

// Builds the expected log line. The byte count runs from the start of the first scan's data to the
// end of the file, so it depends on the bytes made by the fixture; size and block count are given
// by the caller. The file name is fixed, so the bytes must be written to hostile.jpg.
std::string tooShort(const std::string& bytes, const char* size, const char* blocks) {
  return std::string("JPGImageType::load: hostile.jpg is too short for its ") + size + " pixels: " +
         std::to_string(bytes.size() - vorlan_test::firstScanData(bytes)) + " bytes of image data for " + blocks +
         " blocks!";
}

}  // namespace

// Each shape is refused before its picture or libjpeg's whole-image buffer is
// allocated (what they cost to refuse: bench_gl_image's BM_RefuseHostile).
TEST(JPGImageType, HostileFilesAreRefusedWithoutAllocatingWhatTheyClaim) {
  const std::string sorry = "sorry, jpg format not yet supported!";
  // Functions instead of finished lines, since some of the messages contain a byte count known
  // only once the fixture has been built.
  const std::map<std::string, std::function<std::vector<std::string>(const std::string&)>> expected = {
      // 4:2:0 colour: 2048 x 2048 blocks of Y, 1024 x 1024 of Cb and of Cr
      {"baseline-16384.jpg",
       [&](const std::string& b) { return std::vector<std::string>{tooShort(b, "16384 x 16384", "6291456"), sorry}; }},
      {"progressive-16384.jpg",
       [&](const std::string& b) { return std::vector<std::string>{tooShort(b, "16384 x 16384", "12582912"), sorry}; }},
      {"cmyk-16384-stopping-early.jpg",
       [&](const std::string& b) { return std::vector<std::string>{tooShort(b, "16384 x 16384", "16777216"), sorry}; }},
      {"stopping-early.jpg", [&](const std::string&) { return std::vector<std::string>{sorry}; }},
      {"10000-scans.jpg",
       [&](const std::string&) {
         return std::vector<std::string>{"JPGImageType::load: more than 100 scans in hostile.jpg!", sorry};
       }},
  };
  const std::vector<vorlan_test::NamedJpeg> shapes = vorlan_test::hostileJpegs();
  // Together with the lookup by name below, this makes a shape added to the fixtures without an
  // expectation fail here instead of passing unnoticed.
  ASSERT_EQ(shapes.size(), expected.size());
  for (const vorlan_test::NamedJpeg& shape : shapes) {
    SCOPED_TRACE(shape.name);
    ASSERT_EQ(expected.count(shape.name), 1u);
    ASSERT_TRUE(writeFile("hostile.jpg", shape.bytes));
    // EXPECT_EXIT runs the call in a child process. Its peak memory is thus measured apart from
    // what later shapes use, and a crash while reading fails this shape without ending the test
    // program.
    EXPECT_EXIT(refusedWithin32MB("hostile.jpg", expected.at(shape.name)(shape.bytes)), ::testing::ExitedWithCode(0),
                "");
  }
}

TEST(JPGImageType, GoodFilesAtTheLimitsLoad) {
  JpegSpec grey;
  grey.components = 1, grey.input = grey.stored = JpegSpace::Grey, grey.quality = 75;
  // Copied after the grey settings are made, so it shares their channel count, colour space and
  // quality.
  JpegSpec progressiveGrey = grey;
  progressiveGrey.progressive = true;
  JpegSpec arithmetic;
  arithmetic.arithmetic = true, arithmetic.quality = 75;
  JpegSpec progressiveCmyk;
  progressiveCmyk.components = 4, progressiveCmyk.input = progressiveCmyk.stored = JpegSpace::Cmyk;
  progressiveCmyk.progressive = progressiveCmyk.fullChroma = true, progressiveCmyk.quality = 90;
  // Takes the spec by value, so the shared specs keep their own size and can be used for several
  // pictures.
  const auto sized = [](JpegSpec spec, int width, int height) {
    spec.width = width, spec.height = height;
    return spec;
  };
  const std::string scans = encodeJpeg(sized(progressiveGrey, 64, 64), vorlan_test::plain(64, 64, 1, 90));
  // Counterparts to the hostile files: small for their size, yet whole. 4096 x 4096 grey is 262144
  // blocks, which at one bit each is 32768 bytes for the first scan, so a stricter minimum would
  // refuse it. The arithmetic-coded picture has 65536 blocks of Y in some 200 bytes, so a minimum
  // of one bit per block cannot be asked of that coding.
  const struct {
    const char* label;
    std::string bytes;
    int width, height;
    Colour colour;  // everywhere; empty for a picture of noise
  } cases[] = {
      // the first scan codes every block in one bit, the least a Huffman code takes
      {"a plain progressive picture of 4096 x 4096", encodeJpeg(sized(progressiveGrey, 4096, 4096), vorlan_test::plain(4096, 4096, 1, 200)),
       4096, 4096, {200}},
      // libjpeg codes it in some 200 bytes
      {"a plain arithmetic-coded picture of 2048 x 2048",
       encodeJpeg(sized(arithmetic, 2048, 2048), vorlan_test::plain(2048, 2048, 3, 60)), 2048, 2048, {60, 60, 60}},
      // libjpeg's whole-image buffer: 8 bytes per pixel
      {"a progressive CMYK picture at full resolution",
       encodeJpeg(sized(progressiveCmyk, 1000, 700), noise(1000, 700, 4)), 1000, 700, {}},
      // libjpeg wrote six; the last repeated
      {"a progressive file of 100 scans", vorlan_test::repeatLastScan(scans, 94), 64, 64, {90}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(writeFile("good.jpg", c.bytes));
    StderrCapture errors;
    LogCapture log;
    Image image("good.jpg");
    EXPECT_TRUE(log.lines().empty());
    ASSERT_TRUE(image.isLoaded());
    EXPECT_EQ(image.getWidth(), c.width);
    EXPECT_EQ(image.getHeight(), c.height);
    // For noise there is no single colour to compare with; that it loads without a log line and at
    // the right size is the whole check.
    if (c.colour.empty()) continue;
    // First, middle and last row and column: a picture whose decoding stopped part of the way
    // would differ at one end.
    for (int y : {0, c.height / 2, c.height - 1})
      for (int x : {0, c.width / 3, c.width - 1})
        EXPECT_TRUE(near(pixelFromTop(image, x, y), c.colour, 2)) << x << "," << y;
  }
  // One scan more is refused.
  ASSERT_TRUE(writeFile("scans.jpg", vorlan_test::repeatLastScan(scans, 95)));
  LogCapture log;
  EXPECT_FALSE(Image("scans.jpg").isLoaded());
  // 6 + 95 = 101 scans, against the 100 that loaded above, which pins the limit from both sides.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"JPGImageType::load: more than 100 scans in scans.jpg!",
                                                   "sorry, jpg format not yet supported!"}));
}

TEST(JPGImageType, OnlyRegularFilesAreRead) {
  ASSERT_EQ(mkdir("folder.jpg", 0700), 0);
  // A directory and a character device. On Linux both can be opened for reading, so a successful
  // open does not show that there is a file to decode.
  for (const char* name : {"folder.jpg", "/dev/null"}) {
    Image image;
    LogCapture log;
    EXPECT_FALSE(JPGImageType::load(name, &image));
    // One line and no more: the "sorry" line seen in the other tests does not appear when load()
    // is called without Image's constructor.
    EXPECT_EQ(log.lines(), std::vector<std::string>{std::string("JPGImageType::load: ") + name + " is not a regular file!"});
  }
  rmdir("folder.jpg");
}

// --- Writing -------------------------------------------------------------------

TEST(JPGImageType, SavedFilesKeepTheOrientationAndLeaveTheImageAlone) {
  const struct {
    const char* label;
    unsigned int format;
    unsigned int type;
  } cases[] = {
      {"RGB bytes", GL_RGB, GL_UNSIGNED_BYTE},
      {"RGB floats", GL_RGB, GL_FLOAT},
      {"RGB unsigned shorts", GL_RGB, GL_UNSIGNED_SHORT},
      {"luminance bytes", GL_LUMINANCE, GL_UNSIGNED_BYTE},
      {"luminance signed ints", GL_LUMINANCE, GL_INT},
  };
  // Odd, with the quadrants' borders on the borders of libjpeg's blocks.
  const int w = 31, h = 31;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const bool grey = c.format == GL_LUMINANCE;
    // The four greys lie at least 80 apart, far beyond the tolerance of 6, so exchanged quadrants
    // cannot pass for one another.
    const std::vector<Colour> colours =
        grey ? std::vector<Colour>{{250}, {10}, {90}, {170}} : std::vector<Colour>{red, green, blue, white};
    Image image;
    // Allocated as bytes first, because fillQuadrants() writes bytes; the resize below keeps the
    // size and just converts the channels to the type under test.
    ASSERT_TRUE(image.allocate(w, h, c.format, GL_UNSIGNED_BYTE));
    fillQuadrants(image, colours);
    ASSERT_TRUE(image.resize(w, h, c.type));
    const std::vector<unsigned char> before = contentOf(image);
    // Kept besides the content: saving needs the pixels as bytes, and the pointer shows whether
    // the image's own buffer was replaced on the way.
    const unsigned char* data = image.getData();

    LogCapture log;
    ASSERT_TRUE(image.saveAs("saved.jpg", 0.95f));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(image.getData(), data);
    EXPECT_EQ(image.getGLType(), c.type);
    EXPECT_EQ(image.getGLFormat(), c.format);
    EXPECT_EQ(image.getWidth(), w);
    EXPECT_EQ(contentOf(image), before);

    // Read independently: the file's first scanline is the buffer's last row.
    const DecodedJpeg file = decodeJpeg(readFile("saved.jpg"));
    ASSERT_EQ(file.width, w);
    ASSERT_EQ(file.height, h);
    // Luminance has to be written as a one-channel file, not spread over three. The indexing below
    // relies on this count as well.
    ASSERT_EQ(file.components, grey ? 1 : 3);
    const auto points = quadrantPoints(w, h);
    // The decoded pixels run from the top down, so they are indexed with y directly, where
    // pixelFromTop() turns the row over. Using both keeps two matching mistakes in writer and
    // reader from cancelling out.
    for (int q = 0; q < 4; ++q)
      for (auto [x, y] : points[static_cast<std::size_t>(q)])
        EXPECT_TRUE(near(&file.pixels[static_cast<std::size_t>((y * w + x) * file.components)],
                         colours[static_cast<std::size_t>(q)], 6))
            << x << "," << y;

    // And back through the reader: the same picture the same way up.
    Image again("saved.jpg");
    ASSERT_TRUE(again.isLoaded());
    // The format survives the round trip, but the type need not: the reader delivers bytes
    // whatever the saved image held.
    EXPECT_EQ(again.getGLFormat(), c.format);
    for (int q = 0; q < 4; ++q)
      for (auto [x, y] : points[static_cast<std::size_t>(q)])
        EXPECT_TRUE(near(pixelFromTop(again, x, y), colours[static_cast<std::size_t>(q)], 6)) << x << "," << y;
  }
}

TEST(JPGImageType, QualityIsTruncatedToLibjpegsScaleAndBaselineIsForced) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Quality times 100, cut off and held within 1 to 100: 0.759 gives 75, not 76, and 0.999 gives
  // 99. Zero and negative values give 1, 2.0 and 1e30 give 100. NaN, which compares false with
  // everything, must end at 1 too.
  const struct { float quality; int libjpeg; } cases[] = {
      {0.9f, 90}, {0.75f, 75}, {0.759f, 75}, {0.999f, 99}, {1.0f, 100}, {0.01f, 1},
      {0.0f, 1},  {-1.0f, 1},  {2.0f, 100},  {nan, 1},     {1e30f, 100},
  };
  Image image;
  ASSERT_TRUE(image.allocate(16, 16, GL_RGB, GL_UNSIGNED_BYTE));
  fillQuadrants(image, {red, green, blue, white});
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.quality);
    ASSERT_TRUE(JPGImageType::save("quality.jpg", &image, c.quality));
    const std::string bytes = readFile("quality.jpg");
    const DecodedJpeg file = decodeJpeg(bytes);
    // A JPEG file does not store the quality itself, but the quantization table that libjpeg
    // scales by it, so the tables are compared.
    EXPECT_EQ(file.luminanceTable, vorlan_test::luminanceTableFor(c.libjpeg));
    EXPECT_FALSE(file.progressive);
    // FF C0 marks a baseline frame. At quality 1 libjpeg scales its table fifty-fold, so an entry
    // of 16 becomes 800; without forcing baseline, which holds entries to 255, the frame would be
    // marked differently.
    EXPECT_NE(bytes.find("\xFF\xC0"), std::string::npos);  // baseline frame
  }
  // Shows that the comparison above can tell neighbouring qualities apart, here 90 from 91; with
  // equal tables it would prove nothing about the truncation.
  EXPECT_NE(vorlan_test::luminanceTableFor(90), vorlan_test::luminanceTableFor(91));
}

TEST(JPGImageType, ImagesThatJPEGCannotHoldAreRefusedBeforeAnyFileIsTouched) {
  ASSERT_TRUE(writeFile("kept.jpg", "earlier content"));
  // Taken after kept.jpg has been written, so that the file is part of both lists.
  const std::vector<std::string> entries = directoryEntries();
  const struct { unsigned int format; const char* line; } cases[] = {
      {GL_RGBA, "JPGImageType::save: cannot write GL_RGBA pixels to kept.jpg, only GL_LUMINANCE and GL_RGB!"},
      {GL_LUMINANCE_ALPHA,
       "JPGImageType::save: cannot write GL_LUMINANCE_ALPHA pixels to kept.jpg, only GL_LUMINANCE and GL_RGB!"},
  };
  for (const auto& c : cases) {
    Image image;
    ASSERT_TRUE(image.allocate(4, 4, c.format, GL_UNSIGNED_BYTE));
    // The pixels get a known value so that comparing before and after does not rest on whatever
    // the allocation left there.
    std::memset(image.getData(), 77, contentOf(image).size());
    const std::vector<unsigned char> before = contentOf(image);
    StderrCapture errors;
    LogCapture log;
    EXPECT_FALSE(image.saveAs("kept.jpg", 0.9f));
    EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
    EXPECT_EQ(errors.text(), "");
    // The refusal must not have converted the image to a format that could be written.
    EXPECT_EQ(contentOf(image), before);
    EXPECT_EQ(image.getGLFormat(), c.format);
  }
  Image empty;
  LogCapture log;
  EXPECT_FALSE(empty.saveAs("kept.jpg", 0.9f));
  EXPECT_EQ(log.lines(), std::vector<std::string>{"JPGImageType::save: the image to write to kept.jpg is empty!"});
  // A null image is refused as well. Its log is not compared, as the check of the lines comes
  // before this call.
  EXPECT_FALSE(JPGImageType::save("kept.jpg", nullptr, 0.9f));
  EXPECT_EQ(readFile("kept.jpg"), "earlier content");
  EXPECT_EQ(directoryEntries(), entries);  // no file made, not even for a moment
}

TEST(JPGImageType, AFileThatCannotBeCreatedIsReportedOnStandardError) {
  Image image;
  ASSERT_TRUE(image.allocate(4, 4, GL_RGB, GL_UNSIGNED_BYTE));
  std::memset(image.getData(), 10, 4 * 4 * 3);
  StderrCapture errors;
  LogCapture log;
  EXPECT_FALSE(image.saveAs("no-such-folder/out.jpg", 0.9f));
  // The message goes to standard error, the log stays empty: the reverse of a write that fails
  // later, which the tests below find in the log.
  EXPECT_EQ(errors.text(), "can't open no-such-folder/out.jpg\n");
  EXPECT_TRUE(log.lines().empty());
}

namespace {

// In a child process: a file-size limit that the file would pass, so that the
// write fails half-way. Exits with 0 when the old file and nothing else is left.
[[noreturn]] void saveUnderAFileSizeLimit(Image& image) {
  // Passing the limit raises SIGXFSZ, which ends a process by default. Ignored, it lets the write
  // return an error, and that is the path to be tested.
  std::signal(SIGXFSZ, SIG_IGN);
  // 4096 bytes for both the soft and the hard limit. It holds for the whole process and an
  // ordinary process cannot raise it again, hence the child.
  rlimit limit{4096, 4096};
  setrlimit(RLIMIT_FSIZE, &limit);
  std::vector<std::string> lines;
  bool ok;
  {
    LogCapture log;
    ok = image.saveAs("target.jpg", 1.0f);
    // Copied out while the capture is alive, as they are compared after it has ended.
    lines = log.lines();
  }
  bool leftovers = false;
  // rfind with position 0 tests for a prefix. A name starting with .vorlan would be a temporary
  // file left behind by the failed save.
  for (const std::string& name : directoryEntries()) leftovers |= name.rfind(".vorlan", 0) == 0;
  // Four conditions: the save reports failure, logs exactly this line, leaves the earlier file
  // byte for byte, and leaves no temporary file.
  const bool expected = !ok &&
                        lines == std::vector<std::string>{"JPGImageType::save: unable to write file target.jpg!"} &&
                        readFile("target.jpg") == "earlier content" && !leftovers;
  std::_Exit(expected ? 0 : 1);
}

}  // namespace

TEST(JPGImageType, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  Image image;
  ASSERT_TRUE(image.allocate(256, 256, GL_RGB, GL_UNSIGNED_BYTE));
  // Noise of 256 x 256 pixels, 196608 bytes, stays well above 4096 bytes when compressed at full
  // quality, so the limit is reached in the middle of the file.
  std::vector<unsigned char> pixels = noise(256, 256, 3);
  std::memcpy(image.getData(), pixels.data(), pixels.size());
  // On Linux this device can be opened but fails each write as if the disk were full. Systems
  // without it skip this part and still run the one below.
  if (vorlan_test::fileExists("/dev/full")) {
    LogCapture log;
    EXPECT_FALSE(JPGImageType::save("/dev/full", &image, 0.9f));
    EXPECT_EQ(log.lines().back(), "JPGImageType::save: unable to write file /dev/full!");
  }
  ASSERT_TRUE(writeFile("target.jpg", "earlier content"));
  // The child inherits the image with its pixels and the file target.jpg, which must therefore be
  // ready before this line. The size limit ends with the child and does not touch the tests that
  // follow.
  EXPECT_EXIT(saveUnderAFileSizeLimit(image), ::testing::ExitedWithCode(0), "");
}
