#ifndef VORLAN_GL_JPGIMAGETYPE_H
#define VORLAN_GL_JPGIMAGETYPE_H

// Reading and writing JPEG files for Image. No file, however broken, ends the
// process: libjpeg's errors come back as a false result (its own message goes to
// standard error).

namespace Vorlan {

class Image;

class JPGImageType {
public:
  JPGImageType() = default;
  JPGImageType& operator=(const JPGImageType&) = default;

  /// Reads a JPEG file into the image as GL_UNSIGNED_BYTE pixels, the first
  /// scanline of the file becoming the last row of the buffer. Grey files give
  /// GL_LUMINANCE, colour files GL_RGB (CMYK and YCCK files converted to RGB),
  /// other 2- and 4-channel files GL_LUMINANCE_ALPHA and GL_RGBA. False, with the
  /// image empty, when the file cannot be opened or read, ends before its image
  /// data does, or is wider or higher than Image::maxSize.
  static bool load(const char* fileName, Image* image);

  /// Writes a GL_LUMINANCE or GL_RGB image (of any type, converted to bytes) as a
  /// baseline JPEG file at libjpeg quality `quality` x 100 (truncated), the last
  /// row of the buffer first. The file appears whole or not at all, and the
  /// image is not changed. False when the image is empty or of another format
  /// (logged, no file touched), the file cannot be created ("can't open ..." on
  /// standard error), or writing fails.
  static bool save(const char* fileName, Image* image, float quality);
};

}  // namespace Vorlan

#endif
