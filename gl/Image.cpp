/*
 * Keeps one malloc'd pixel buffer together with its format, component type and size, and changes
 * these together, so a null buffer goes with zero fields. Requests for a new size or layout pass
 * checkedSize first, which logs a refusal and returns 0. Resizing then either grows the buffer in
 * place or fills a second one through copyInto, which copies rows when the type stays and
 * otherwise converts channel by channel. The conversion is picked from a table of template
 * instantiations, one per pair of source and destination type. Reading and writing picture files
 * is left to JPGImageType.
 */
#include <vorlan/gl/Image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <ostream>
#include <type_traits>

#include <GL/gl.h>

#include <vorlan/core/SFString.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/gl/JPGImageType.h>

namespace Vorlan {

namespace {

int channelsOf(unsigned int format) {
  switch (format) {
    case GL_RGB: return 3;
    case GL_RGBA: return 4;
    case GL_LUMINANCE: return 1;
    case GL_LUMINANCE_ALPHA: return 2;
    default: return 0;
  }
}

int bytesOf(unsigned int type) {
  switch (type) {
    case GL_BYTE:
    case GL_UNSIGNED_BYTE: return 1;
    case GL_SHORT:
    case GL_UNSIGNED_SHORT: return 2;
    case GL_INT:
    case GL_UNSIGNED_INT:
    case GL_FLOAT: return 4;
    default: return 0;
  }
}

// --- Conversion of channel values ---------------------------------------------

// The largest value of a channel type, the one that stands for full intensity.
template <typename T>
constexpr double largest() {
  if constexpr (std::is_floating_point_v<T>) return 1.0;
  else return static_cast<double>(std::numeric_limits<T>::max());
}

template <typename S, typename D>
D convertValue(S v) {
  // No conversion reaches this branch, because Image::convert returns early for equal types; it
  // has to compile because converterTo<float> also names the float to float pair.
  if constexpr (std::is_floating_point_v<S> && std::is_floating_point_v<D>) {
    return static_cast<D>(v);
  } else if constexpr (std::is_floating_point_v<D>) {
    // Divides in double because a float cannot hold 2^32-1 exactly. An unsigned byte of 255 gives
    // 1.0, one of 51 gives 0.2.
    return static_cast<D>(static_cast<double>(v) / largest<S>());
  } else if constexpr (std::is_floating_point_v<S>) {
    // [0, 1] onto [0, largest]; NaN counts as 0.
    if (!(v > 0)) return 0;
    // Also catches infinity and values above 1, whose product would not fit D; casting such a
    // value is undefined. Below 1 the product is truncated: 0.5 to an unsigned byte is 127.5,
    // stored as 127.
    if (v >= 1) return std::numeric_limits<D>::max();
    return static_cast<D>(static_cast<double>(v) * largest<D>());
  } else {
    // Exact in 64 bits: the largest product, 2^32-1 times 2^31-1, is that of the
    // two 32-bit types, and equal types are never converted. Division truncates
    // towards zero; the clamp keeps negative sources out of unsigned targets and
    // the most negative values inside signed ones.
    constexpr std::int64_t sourceLargest = static_cast<std::int64_t>(std::numeric_limits<S>::max());
    constexpr std::int64_t targetLargest = static_cast<std::int64_t>(std::numeric_limits<D>::max());
    constexpr std::int64_t targetLeast = static_cast<std::int64_t>(std::numeric_limits<D>::min());
    // Multiplying before dividing keeps the precision. Unsigned byte 200 to signed byte: 200 * 127
    // / 255 = 99. Signed byte -128 to short: -128 * 32767 / 127 = -33025, which the clamp raises
    // to -32768.
    std::int64_t r = static_cast<std::int64_t>(v) * targetLargest / sourceLargest;
    if (r < targetLeast) r = targetLeast;
    if (r > targetLargest) r = targetLargest;
    return static_cast<D>(r);
  }
}

template <typename S, typename D>
void convertValues(unsigned char* destination, const unsigned char* source, unsigned int count) {
  for (unsigned int i = 0; i < count; ++i) {
    S v;
    // Copying through a local value lets the byte buffers have any alignment and avoids reading
    // them through a pointer of another type. The two buffers must not overlap: a wider D would
    // overwrite source values not yet read.
    std::memcpy(&v, source + i * sizeof(S), sizeof(S));
    D out = convertValue<S, D>(v);
    std::memcpy(destination + i * sizeof(D), &out, sizeof(D));
  }
}

using Converter = void (*)(unsigned char*, const unsigned char*, unsigned int);

template <typename S>
Converter converterTo(unsigned int type) {
  switch (type) {
    case GL_BYTE: return &convertValues<S, std::int8_t>;
    case GL_UNSIGNED_BYTE: return &convertValues<S, std::uint8_t>;
    case GL_SHORT: return &convertValues<S, std::int16_t>;
    case GL_UNSIGNED_SHORT: return &convertValues<S, std::uint16_t>;
    case GL_INT: return &convertValues<S, std::int32_t>;
    case GL_UNSIGNED_INT: return &convertValues<S, std::uint32_t>;
    case GL_FLOAT: return &convertValues<S, float>;
    default: return nullptr;
  }
}

// The outer switch fixes the source type, converterTo the destination type. A component type added
// to bytesOf needs a case in both; without it the lookup gives null and convert writes nothing.
Converter converter(unsigned int sourceType, unsigned int destinationType) {
  switch (sourceType) {
    case GL_BYTE: return converterTo<std::int8_t>(destinationType);
    case GL_UNSIGNED_BYTE: return converterTo<std::uint8_t>(destinationType);
    case GL_SHORT: return converterTo<std::int16_t>(destinationType);
    case GL_UNSIGNED_SHORT: return converterTo<std::uint16_t>(destinationType);
    case GL_INT: return converterTo<std::int32_t>(destinationType);
    case GL_UNSIGNED_INT: return converterTo<std::uint32_t>(destinationType);
    case GL_FLOAT: return converterTo<float>(destinationType);
    default: return nullptr;
  }
}

// --- Buffers -------------------------------------------------------------------

const char* hex(unsigned int value, char (&text)[16]) {
  std::snprintf(text, sizeof text, "0x%04X", value);
  return text;
}

/// The bytes of width x height pixels of the layout; 0 after a log line that
/// begins with `who` when the size or the layout is refused.
std::size_t checkedSize(unsigned short width, unsigned short height, unsigned int format, unsigned int type,
                        const char* who) {
  if (width == 0 || height == 0 || width > Image::maxSize || height > Image::maxSize) {
    cx3d << who << ": unsupported size " << width << " x " << height << " (1 to " << Image::maxSize
         << " pixels each way)!" << std::endl;
    return 0;
  }
  // One test covers both values, since an unsupported format or type contributes a factor of 0.
  int pixelSize = Image::computePixelSize(format, type);
  if (pixelSize == 0) {
    // Two arrays, because hex returns a pointer into the one it is given and both texts are used
    // in the same output statement.
    char f[16], t[16];
    cx3d << who << ": unsupported format " << hex(format, f) << " or type " << hex(type, t) << "!"
         << std::endl;
    return 0;
  }
  return static_cast<std::size_t>(width) * height * static_cast<std::size_t>(pixelSize);
}

void logNoMemory(unsigned short width, unsigned short height, const char* who) {
  cx3d << who << ": not enough memory for " << width << " x " << height << " pixels!" << std::endl;
}

void setIdentity(float (&matrix)[16]) {
  // Multiples of 5 (0, 5, 10, 15) are the diagonal of a 4 x 4 matrix.
  for (int i = 0; i < 16; ++i) matrix[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

}  // namespace

Image::Image() = default;

Image::Image(const char* fileName) {
  SFString extension = SFString(fileName).getExtension();
  if ((extension == "jpg" || extension == "JPG") && JPGImageType::load(fileName, this)) return;
  cx3d << "sorry, " << extension << " format not yet supported!" << std::endl;
}

Image::~Image() { release(); }

int Image::computePixelSize(unsigned int format, unsigned int type) {
  return channelsOf(format) * bytesOf(type);
}

unsigned short Image::powerOfTwo(unsigned short n) {
  // An unsigned int, since a 16-bit counter would wrap to 0 and loop forever for n above 32768.
  // 300 gives 512, 256 stays 256. As maxSize is itself a power of two, no permitted side is
  // rounded up beyond it.
  unsigned int p = 1;
  while (p < n) p <<= 1;
  return static_cast<unsigned short>(p);
}

bool Image::allocate(unsigned short width, unsigned short height, unsigned int format,
                     unsigned int type) {
  // Released before the checks, so every failure below leaves the image empty; the fields are set
  // only once the memory is there.
  release();
  const std::size_t bytes = checkedSize(width, height, format, type, "Image::allocate");
  if (bytes == 0) return false;
  data_ = static_cast<unsigned char*>(std::malloc(bytes));
  if (!data_) {
    logNoMemory(width, height, "Image::allocate");
    return false;
  }
  format_ = format;
  type_ = type;
  width_ = width;
  height_ = height;
  return true;
}

void Image::release() {
  std::free(data_);
  data_ = nullptr;
  format_ = type_ = 0;
  width_ = height_ = 0;
}

unsigned char* Image::resizeData(unsigned short width, unsigned short height, unsigned int type) const {
  if (type == 0) type = type_;
  if (!data_) {
    cx3d << "Image::resizeData: the image is empty!" << std::endl;
    return nullptr;
  }
  const std::size_t bytes = checkedSize(width, height, format_, type, "Image::resizeData");
  if (bytes == 0) return nullptr;
  // Allocated with new[] because the caller frees it with delete[]; the image's own buffer comes
  // from malloc and must not be mixed with it.
  unsigned char* buffer = new (std::nothrow) unsigned char[bytes];
  if (!buffer) {
    logNoMemory(width, height, "Image::resizeData");
    return nullptr;
  }
  copyInto(buffer, width, height, type);
  return buffer;
}

// Needs a loaded image and a buffer of checkedSize bytes apart from data_. It reads the old layout
// from the fields, so callers change them only afterwards. Enlarging 3 x 2 GL_RGB bytes to 4 x 4
// gives rows of 9 and 12 bytes: each of the 2 shared rows keeps 9 bytes and gets 3 zeros, then 2 *
// 12 bytes are cleared.
void Image::copyInto(unsigned char* buffer, unsigned short width, unsigned short height, unsigned int type) const {
  const std::size_t channels = static_cast<std::size_t>(channelsOf(format_));
  const std::size_t oldPixel = static_cast<std::size_t>(computePixelSize(format_, type_));
  const std::size_t newPixel = static_cast<std::size_t>(computePixelSize(format_, type));
  const std::size_t oldRow = width_ * oldPixel;
  const std::size_t newRow = width * newPixel;
  const unsigned short rows = height < height_ ? height : height_;
  const unsigned short columns = width < width_ ? width : width_;
  const std::size_t kept = columns * newPixel;
  for (unsigned short r = 0; r < rows; ++r) {
    unsigned char* target = buffer + r * newRow;
    const unsigned char* source = data_ + r * oldRow;
    // Equal types need the plain copy, as convert does nothing for them. Its count is in channel
    // values, not pixels.
    if (type == type_)
      std::memcpy(target, source, kept);
    else
      convert(type_, type, target, source, static_cast<unsigned int>(columns * channels));
    std::memset(target + kept, 0, newRow - kept);
  }
  std::memset(buffer + rows * newRow, 0, (height - rows) * newRow);
}

bool Image::resize(unsigned short width, unsigned short height, unsigned int type) {
  if (type == 0) type = type_;
  if (!data_) {
    cx3d << "Image::resizeData: the image is empty!" << std::endl;
    return false;
  }
  const std::size_t bytes = checkedSize(width, height, format_, type, "Image::resizeData");
  if (bytes == 0) return false;
  // In place works only if pixels keep their size and neither side shrinks: each row then moves to
  // the same or a higher offset.
  if (type == type_ && width >= width_ && height >= height_) {
    // Enlarging: the buffer grows where it is, and the rows move up from the
    // last one down, so that no row is overwritten before it has moved.
    auto* grown = static_cast<unsigned char*>(std::realloc(data_, bytes));
    // A failed realloc leaves the old block valid, and data_ still points to it.
    if (!grown) {
      logNoMemory(width, height, "Image::resizeData");
      return false;
    }
    const std::size_t pixel = static_cast<std::size_t>(computePixelSize(format_, type_));
    const std::size_t oldRow = width_ * pixel;
    const std::size_t newRow = width * pixel;
    for (unsigned short r = height_; r-- > 0;) {
      // The old and new place of a row can overlap, hence memmove. With 9-byte rows growing to 12,
      // row 1 moves from bytes 9-17 to 12-20; bytes 21-23 are then cleared.
      std::memmove(grown + r * newRow, grown + r * oldRow, oldRow);
      std::memset(grown + r * newRow + oldRow, 0, newRow - oldRow);
    }
    std::memset(grown + height_ * newRow, 0, (height - height_) * newRow);
    data_ = grown;
  } else {
    auto* buffer = static_cast<unsigned char*>(std::malloc(bytes));
    if (!buffer) {
      logNoMemory(width, height, "Image::resizeData");
      return false;
    }
    // The old pixels are freed only after they have been copied, and the new block comes from
    // malloc because release and realloc will handle it later.
    copyInto(buffer, width, height, type);
    std::free(data_);
    data_ = buffer;
  }
  width_ = width;
  height_ = height;
  type_ = type;
  return true;
}

bool Image::resizeGL(float (&matrix)[16]) {
  setIdentity(matrix);
  if (!data_) return false;
  const unsigned short width = powerOfTwo(width_);
  const unsigned short height = powerOfTwo(height_);
  // The ratios are taken before resize overwrites width_ and height_. A 300 x 200 image becomes
  // 512 x 256, so s = 0.5859375 and t = 0.78125.
  const float s = static_cast<float>(width_) / static_cast<float>(width);
  const float t = static_cast<float>(height_) / static_cast<float>(height);
  if ((width != width_ || height != height_) && !resize(width, height, 0)) return false;
  // Written only after the enlargement succeeded, so a failure leaves the identity. Elements 0 and
  // 5 scale s and t.
  matrix[0] = s;
  matrix[5] = t;
  return true;
}

bool Image::saveAs(const char* fileName, float quality) {
  SFString extension = SFString(fileName).getExtension();
  if (extension != "jpg" && extension != "JPG") return false;
  return JPGImageType::save(fileName, this, quality);
}

void Image::convert(unsigned int sourceType, unsigned int destinationType, unsigned char* destination,
                    const unsigned char* source, unsigned int count) {
  if (sourceType == destinationType) return;
  if (Converter c = converter(sourceType, destinationType)) c(destination, source, count);
}

}  // namespace Vorlan
