#ifndef VORLAN_GL_IMAGE_H
#define VORLAN_GL_IMAGE_H

// A pixel buffer typed by an OpenGL pixel format (GL_RGB, GL_RGBA, GL_LUMINANCE,
// GL_LUMINANCE_ALPHA) and component type (GL_BYTE to GL_FLOAT), laid out as
// glTexImage2D takes it: rows without gaps, channels in the order of the
// format's name, the first row of the buffer the bottom row of the picture.
// Formats and types are held as plain unsigned ints with the OpenGL values.
// Nothing here calls OpenGL.

namespace Vorlan {

class Image {
public:
  /// Largest width and largest height an image may have, in pixels. Larger sizes
  /// are refused (with a log line) when reading a file and by allocate and resize.
  static constexpr unsigned int maxSize = 16384;

  /// The empty image: no pixels, every field zero.
  Image();
  /// Reads the named file; only JPEG files (extension "jpg" or "JPG") are read.
  /// Another extension, or a file that cannot be read, is logged and leaves the
  /// image empty.
  explicit Image(const char* fileName);
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image();

  bool isLoaded() const { return data_ != nullptr; }
  /// The pixels (null when nothing is loaded); the image keeps them.
  unsigned char* getData() { return data_; }
  const unsigned char* getData() const { return data_; }
  unsigned short getWidth() const { return width_; }
  unsigned short getHeight() const { return height_; }
  unsigned int getGLFormat() const { return format_; }
  unsigned int getGLType() const { return type_; }

  /// Bytes per pixel: channels of the format times bytes per channel of the type;
  /// 0 when either is not one of the supported values.
  static int computePixelSize(unsigned int format, unsigned int type);

  /// The smallest power of two not below n (1 for 0; n up to maxSize): the side
  /// that resizeGL enlarges a side of n pixels to.
  static unsigned short powerOfTwo(unsigned short n);

  /// Replaces the pixels by an uninitialised buffer of the given size and layout.
  /// False (with a log line, the image then empty) for a width or height of 0 or
  /// above maxSize, an unsupported format or type, or too little memory.
  bool allocate(unsigned short width, unsigned short height, unsigned int format, unsigned int type);
  /// Frees the pixels; every field becomes zero.
  void release();

  /// A new buffer (the caller owns it, delete[]) of the given size, same format,
  /// and the given type (0: the current one): the part of the picture that both
  /// sizes share, converted to the new type, at the start of the first rows;
  /// the rest is zero. The image itself is not changed. Null (with a log line)
  /// when the image is empty or the size or type is refused as by allocate.
  unsigned char* resizeData(unsigned short width, unsigned short height, unsigned int type = 0) const;
  /// As resizeData, but the result replaces the image's own pixels, size and
  /// type (an image enlarged without a change of type grows in place). On
  /// failure (false, with a log line) the image is unchanged.
  bool resize(unsigned short width, unsigned short height, unsigned int type = 0);
  /// Enlarges the image to the smallest power-of-two width and height that hold
  /// it (the picture stays in the first rows and columns, the rest is zero) and
  /// writes the texture matrix (16 floats, OpenGL column order) that scales
  /// texture coordinates onto the picture. An empty image stays empty and gets
  /// the identity; so does an image that could not be enlarged (false).
  bool resizeGL(float (&matrix)[16]);

  /// Writes the image as a JPEG file when the extension of the name is "jpg" or
  /// "JPG", at a quality from 0 to 1; any other extension writes nothing (false).
  /// The image is not changed.
  bool saveAs(const char* fileName, float quality);

private:
  friend class JPGImageType;

  /// Converts `count` channel values from one type to another (both supported,
  /// different): integers scale by the ratio of the types' largest values,
  /// truncated towards zero; floats are clamped to [0, 1] before scaling; every
  /// result is clamped to the range of the destination type.
  static void convert(unsigned int sourceType, unsigned int destinationType,
                      unsigned char* destination, const unsigned char* source, unsigned int count);
  /// Fills a buffer of the given size and type as resizeData describes.
  void copyInto(unsigned char* buffer, unsigned short width, unsigned short height, unsigned int type) const;

  unsigned char* data_ = nullptr;  // from malloc: an enlarged image grows in place
  unsigned int format_ = 0;
  unsigned int type_ = 0;
  unsigned short width_ = 0;
  unsigned short height_ = 0;
};

}  // namespace Vorlan

#endif
