#ifndef VORLAN_TESTS_GL_JPEGFILES_H
#define VORLAN_TESTS_GL_JPEGFILES_H

// JPEG files written by libjpeg itself, independently of the library's writer:
// the fixtures of the image tests and the seeds of the JPEG fuzzer. Nothing
// here depends on the test framework.

#include <cstddef>
#include <string>
#include <vector>

namespace vorlan_test {

/// Colour spaces of the files (libjpeg's, named here so that callers need not
/// include jpeglib.h).
enum class JpegSpace { Grey, Rgb, Cmyk, Ycck, Unknown };

struct JpegSpec {
  int width = 8;
  int height = 8;
  int components = 3;         // channels of the pixels given
  JpegSpace input = JpegSpace::Rgb;   // what the pixels are
  JpegSpace stored = JpegSpace::Rgb;  // how the file holds them (YCbCr for Rgb)
  bool adobeMarker = true;    // CMYK and YCCK only
  bool progressive = false;
  bool arithmetic = false;    // arithmetic coding instead of Huffman coding
  bool fullChroma = false;    // 1x1 sampling of every component (no chroma blur)
  int restartInterval = 0;    // MCUs between restart markers; 0 for none
  int quality = 100;
};

/// The file's bytes for pixels given top row first, `components` bytes each;
/// empty when the pixels do not match the size.
std::string encodeJpeg(const JpegSpec& spec, const std::vector<unsigned char>& topDownPixels);

/// Sets the size in the frame header (SOF0, SOF2, SOF9 or SOF10); false when
/// there is none.
bool setFrameSize(std::string& bytes, unsigned int width, unsigned int height);

/// Where the first scan's entropy-coded data begins: past its SOS segment
/// (the size of the file when it has none).
std::size_t firstScanData(const std::string& bytes);

/// A picture with detail everywhere (so that its entropy data is long).
std::vector<unsigned char> noise(int width, int height, int components, unsigned seed = 7);
/// A picture of one value everywhere (so that its entropy data is short).
std::vector<unsigned char> plain(int width, int height, int components, unsigned char value);

/// The file cut inside its first scan's data, `fraction` of the way, with the
/// end marker right after the cut.
std::string scanStoppingEarly(const std::string& bytes, double fraction);

/// The file with its last scan (which must end right before the end marker)
/// repeated `copies` times more.
std::string repeatLastScan(const std::string& bytes, int copies);

struct NamedJpeg {
  std::string name;  // a file name: letters, digits and dashes, ".jpg"
  std::string bytes;
};

/// Small good files: baseline, progressive, grey, CMYK, arithmetic-coded and
/// with restart markers, and a truncated one.
std::vector<NamedJpeg> seedJpegs();

/// Files that would make a reader allocate or work far beyond what they hold:
/// a few hundred bytes claiming 16384 x 16384 pixels (baseline, progressive,
/// CMYK whose scan stops early), a scan stopping early before the end marker,
/// and a progressive file of 10,000 scans (libjpeg writes 6 for grey, the last
/// repeated).
std::vector<NamedJpeg> hostileJpegs();

}  // namespace vorlan_test

#endif
