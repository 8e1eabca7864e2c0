#ifndef VORLAN_GL_JPGIMAGETYPE_H
#define VORLAN_GL_JPGIMAGETYPE_H

// Reading and writing JPEG files for Image. No file, however broken, ends the
// process: libjpeg's errors come back as a false result (its own message goes to
// standard error).
//
// What a file may make a read cost is bounded by what it holds:
// - each side at most Image::maxSize pixels;
// - a Huffman-coded file needs at least one bit of image data (the bytes after
//   the headers that precede its first scan) per 8x8 block of every component,
//   or it is refused before anything is allocated: a file of a few hundred bytes
//   cannot claim 16384 x 16384 pixels. Arithmetic coding has no such bound (it
//   codes a plain picture of any size in some 200 bytes), so an arithmetic-coded
//   file is held by the two limits below alone;
// - libjpeg's memory manager may hold the whole-image buffer of a progressive or
//   multi-scan file (two bytes per sample of the frame, up to twice the decoded
//   picture) and decoderWorkingSet beside it, no more;
// - at most maxScans scans, each of which is a pass over its components;
// - a scan whose data runs out (the file ends, or a marker comes before the scan
//   is complete) fails the read, whatever follows.
// A read therefore holds the image it returns, libjpeg's buffer (none for a
// baseline file, about as much as the image for a progressive file with
// subsampled colour, twice that at full colour resolution, a CMYK file's four
// channels twice over) and a fixed working set. Only regular files are read.

namespace Vorlan {

class Image;

class JPGImageType {
public:
  /// Most scans a file may have; libjpeg's own progressive files have 6 to 18.
  static constexpr int maxScans = 100;
  /// Bytes that libjpeg may hold beside a progressive file's whole-image buffer
  /// (its row buffers for the widest pictures fit several times over).
  static constexpr unsigned long decoderWorkingSet = 16ul << 20;

  JPGImageType() = default;
  JPGImageType& operator=(const JPGImageType&) = default;

  /// Reads a JPEG file into the image as GL_UNSIGNED_BYTE pixels, the first
  /// scanline of the file becoming the last row of the buffer. Grey files give
  /// GL_LUMINANCE, colour files GL_RGB (CMYK and YCCK files converted to RGB),
  /// other 2- and 4-channel files GL_LUMINANCE_ALPHA and GL_RGBA. False, with the
  /// image empty, when the file cannot be opened or read, is not a regular file,
  /// ends before its image data does, or passes one of the limits above (each
  /// refusal but a scan running out and libjpeg's own errors has a log line).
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
