#include <vorlan/gl/JPGImageType.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <ostream>

#include <GL/gl.h>
#include <sys/stat.h>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <vorlan/core/X3DOfstream.h>
#include <vorlan/gl/Image.h>
#include <vorlan/x3d/processors/internal/FileReplacement.h>

// libjpeg reports errors by calling error_exit, which must not return. Ours
// prints libjpeg's message and jumps back to the recovery point of the call in
// progress. Everything that lives between the recovery point and the jump (the
// functions that call libjpeg, their locals) is plain data without destructors;
// objects with destructors (the file being written, scratch buffers) belong to
// the caller of those functions and are cleaned up by it after they return.

namespace Vorlan {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;  // first: libjpeg only knows this part
  std::jmp_buf recovery;
  void (*standardEmit)(j_common_ptr, int);
  bool scansMustBeWhole;  // while true, data running out before a scan ends is an error
};

void errorExit(j_common_ptr info) {
  (*info->err->output_message)(info);
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->recovery, 1);
}

// Messages go out as libjpeg's own manager emits them. libjpeg only warns when
// the file ends early (JWRN_JPEG_EOF) or a scan's data stops at a marker
// before the scan is complete (JWRN_HIT_MARKER), and goes on with zeros in
// place of the missing data; while scans must be whole, both end the call
// as errors do.
void emitMessage(j_common_ptr info, int level) {
  ErrorManager* errors = reinterpret_cast<ErrorManager*>(info->err);
  const int code = info->err->msg_code;
  if (level < 0 && errors->scansMustBeWhole && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER))
    errorExit(info);
  errors->standardEmit(info, level);
}

jpeg_error_mgr* initErrors(ErrorManager& errors) {
  jpeg_std_error(&errors.base);
  errors.standardEmit = errors.base.emit_message;
  errors.base.error_exit = errorExit;
  errors.base.emit_message = emitMessage;
  errors.scansMustBeWhole = false;
  return &errors.base;
}

// --- Reading -------------------------------------------------------------------

// Counts the scans as libjpeg starts them and ends the read past the limit.
struct ScanCounter {
  jpeg_progress_mgr base;  // first: libjpeg only knows this part
  bool exceeded;
};

struct DecodeJob {
  jpeg_decompress_struct info;
  ErrorManager errors;
  ScanCounter scans;
  std::FILE* file;
  std::uint64_t fileSize;
  const char* fileName;
  Image* image;
};

void countScans(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number <= JPGImageType::maxScans) return;
  reinterpret_cast<ScanCounter*>(info->progress)->exceeded = true;
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->recovery, 1);
}

/// The 8x8 blocks that the frame's components cover.
std::uint64_t blocksOf(const jpeg_decompress_struct& info) {
  std::uint64_t blocks = 0;
  for (int c = 0; c < info.num_components; ++c)
    blocks += static_cast<std::uint64_t>(info.comp_info[c].width_in_blocks) * info.comp_info[c].height_in_blocks;
  return blocks;
}

/// What libjpeg's whole-image buffer of a progressive or multi-scan file takes:
/// one 128-byte block of coefficients per block of each component, rounded
/// up to whole groups of the component's sampling factors.
std::uint64_t coefficientBytes(const jpeg_decompress_struct& info) {
  auto roundUp = [](std::uint64_t n, std::uint64_t m) { return (n + m - 1) / m * m; };
  std::uint64_t bytes = 0;
  for (int c = 0; c < info.num_components; ++c) {
    const jpeg_component_info& component = info.comp_info[c];
    bytes += roundUp(component.width_in_blocks, static_cast<std::uint64_t>(component.h_samp_factor)) *
             roundUp(component.height_in_blocks, static_cast<std::uint64_t>(component.v_samp_factor)) *
             sizeof(JBLOCK);
  }
  return bytes;
}

/// False, with a log line, for a Huffman-coded file whose bytes after the
/// headers read so far cannot hold its blocks, at least one bit each.
bool holdsItsBlocks(DecodeJob& job) {
  const jpeg_decompress_struct& info = job.info;
  if (info.arith_code) return true;  // no length says anything there
  const long position = std::ftell(job.file);
  const std::uint64_t read = position < 0 ? 0 : static_cast<std::uint64_t>(position) - info.src->bytes_in_buffer;
  const std::uint64_t left = job.fileSize > read ? job.fileSize - read : 0;
  const std::uint64_t blocks = blocksOf(info);
  if (left * 8 >= blocks) return true;
  cx3d << "JPGImageType::load: " << job.fileName << " is too short for its " << info.image_width << " x "
       << info.image_height << " pixels: " << left << " bytes of image data for " << blocks << " blocks!"
       << std::endl;
  return false;
}

// One CMYK scanline as libjpeg delivers it into RGB. Files with an Adobe marker
// hold inverted values (0 is full ink), as Adobe's applications write them;
// others plain ones.
void cmykToRgb(const JSAMPLE* cmyk, unsigned char* rgb, unsigned int width, bool inverted) {
  for (unsigned int x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
    unsigned int k = inverted ? cmyk[3] : 255u - cmyk[3];
    for (int c = 0; c < 3; ++c) {
      unsigned int v = inverted ? cmyk[c] : 255u - cmyk[c];
      rgb[c] = static_cast<unsigned char>((v * k + 127) / 255);
    }
  }
}

// The steps of a read after the recovery point; false for a file that is
// refused without a libjpeg error. May leave through the recovery point.
bool decodeSteps(DecodeJob& job) {
  jpeg_decompress_struct& info = job.info;
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, job.file);
  jpeg_read_header(&info, TRUE);
  if (info.image_width > Image::maxSize || info.image_height > Image::maxSize) {
    cx3d << "JPGImageType::load: unsupported size " << info.image_width << " x " << info.image_height
         << " in " << job.fileName << " (1 to " << Image::maxSize << " pixels each way)!" << std::endl;
    return false;
  }
  if (!holdsItsBlocks(job)) return false;
  // libjpeg's memory manager refuses (JERR_NO_BACKING_STORE) a whole-image
  // buffer beyond what this frame's coefficients take next to its other buffers.
  info.mem->max_memory_to_use = static_cast<long>(coefficientBytes(info) + JPGImageType::decoderWorkingSet);
  job.scans.base.progress_monitor = countScans;
  info.progress = &job.scans.base;
  job.errors.scansMustBeWhole = true;
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  if (cmyk) info.out_color_space = JCS_CMYK;  // libjpeg turns YCCK into CMYK, not into RGB
  jpeg_start_decompress(&info);
  // No scaling is asked for, so the checked size is the size delivered.
  if (info.output_width != info.image_width || info.output_height != info.image_height) return false;

  unsigned int format = 0;
  if (cmyk)
    format = info.output_components == 4 ? GL_RGB : 0;
  else
    switch (info.output_components) {
      case 1: format = GL_LUMINANCE; break;
      case 2: format = GL_LUMINANCE_ALPHA; break;
      case 3: format = GL_RGB; break;
      case 4: format = GL_RGBA; break;
      default: break;
    }
  if (format == 0) return false;
  const unsigned short width = static_cast<unsigned short>(info.output_width);
  const unsigned short height = static_cast<unsigned short>(info.output_height);
  if (!job.image->allocate(width, height, format, GL_UNSIGNED_BYTE)) return false;

  const std::size_t rowBytes =
      static_cast<std::size_t>(width) * static_cast<std::size_t>(Image::computePixelSize(format, GL_UNSIGNED_BYTE));
  JSAMPARRAY scratch =
      cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, width * 4u, 1)
           : nullptr;
  unsigned char* data = job.image->getData();
  while (info.output_scanline < info.output_height) {
    // The first scanline is the top of the picture: the last row of the buffer.
    unsigned char* row = data + (height - 1u - info.output_scanline) * rowBytes;
    JSAMPROW target = cmyk ? scratch[0] : row;
    if (jpeg_read_scanlines(&info, &target, 1) != 1) return false;
    if (cmyk) cmykToRgb(scratch[0], row, width, info.saw_Adobe_marker);
  }
  // Past the last scanline only the end marker may be missing; the picture is whole.
  job.errors.scansMustBeWhole = false;
  jpeg_finish_decompress(&info);
  return true;
}

bool decode(DecodeJob& job) {
  job.info.err = initErrors(job.errors);
  if (setjmp(job.errors.recovery)) {
    if (job.scans.exceeded)
      cx3d << "JPGImageType::load: more than " << JPGImageType::maxScans << " scans in " << job.fileName << "!"
           << std::endl;
    else if (job.errors.base.msg_code == JERR_NO_BACKING_STORE)
      cx3d << "JPGImageType::load: decoding " << job.fileName << " needs more than "
           << job.info.mem->max_memory_to_use << " bytes!" << std::endl;
    jpeg_destroy_decompress(&job.info);
    return false;
  }
  bool ok = decodeSteps(job);
  jpeg_destroy_decompress(&job.info);
  return ok;
}

// --- Writing -------------------------------------------------------------------

// libjpeg's output goes through a buffer into the file replacement.
struct Destination {
  jpeg_destination_mgr base;  // first: libjpeg only knows this part
  X3D::FileReplacement* file;
  JOCTET buffer[16384];
};

void initDestination(j_compress_ptr info) {
  Destination* d = reinterpret_cast<Destination*>(info->dest);
  d->base.next_output_byte = d->buffer;
  d->base.free_in_buffer = sizeof d->buffer;
}

boolean emptyDestination(j_compress_ptr info) {
  Destination* d = reinterpret_cast<Destination*>(info->dest);
  d->file->write(reinterpret_cast<const char*>(d->buffer), sizeof d->buffer);
  initDestination(info);
  return TRUE;
}

void termDestination(j_compress_ptr info) {
  Destination* d = reinterpret_cast<Destination*>(info->dest);
  d->file->write(reinterpret_cast<const char*>(d->buffer), sizeof d->buffer - d->base.free_in_buffer);
}

using ConvertFunction = void (*)(unsigned int, unsigned int, unsigned char*, const unsigned char*,
                                 unsigned int);

struct EncodeJob {
  jpeg_compress_struct info;
  ErrorManager errors;
  Destination destination;
  const Image* image;
  int quality;
  unsigned char* row;  // a scanline of bytes when the image holds another type
  ConvertFunction convert;
};

void encodeSteps(EncodeJob& job) {
  jpeg_compress_struct& info = job.info;
  jpeg_create_compress(&info);
  job.destination.base.init_destination = initDestination;
  job.destination.base.empty_output_buffer = emptyDestination;
  job.destination.base.term_destination = termDestination;
  info.dest = &job.destination.base;

  const Image& image = *job.image;
  const int channels = Image::computePixelSize(image.getGLFormat(), GL_UNSIGNED_BYTE);
  info.image_width = image.getWidth();
  info.image_height = image.getHeight();
  info.input_components = channels;
  info.in_color_space = channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, job.quality, TRUE);
  jpeg_start_compress(&info, TRUE);

  const std::size_t rowBytes = static_cast<std::size_t>(image.getWidth()) *
                               static_cast<std::size_t>(Image::computePixelSize(image.getGLFormat(), image.getGLType()));
  const unsigned int values = static_cast<unsigned int>(image.getWidth()) * static_cast<unsigned int>(channels);
  while (info.next_scanline < info.image_height) {
    // The last row of the buffer is the top of the picture: the first scanline.
    const unsigned char* source = image.getData() + (info.image_height - info.next_scanline - 1) * rowBytes;
    JSAMPROW line = const_cast<JSAMPROW>(source);  // libjpeg only reads it
    if (job.row) {
      job.convert(image.getGLType(), GL_UNSIGNED_BYTE, job.row, source, values);
      line = job.row;
    }
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
}

bool encode(EncodeJob& job) {
  job.info.err = initErrors(job.errors);
  if (setjmp(job.errors.recovery)) {
    jpeg_destroy_compress(&job.info);
    return false;
  }
  encodeSteps(job);
  jpeg_destroy_compress(&job.info);
  return true;
}

/// libjpeg's quality: quality x 100 truncated, within 0 to 100 (NaN gives 0;
/// libjpeg itself turns 0 into 1).
int libjpegQuality(float quality) {
  const float q = quality * 100.0f;
  if (!(q > 0.0f)) return 0;
  if (q >= 100.0f) return 100;
  return static_cast<int>(q);
}

const char* formatName(unsigned int format) {
  switch (format) {
    case GL_RGB: return "GL_RGB";
    case GL_RGBA: return "GL_RGBA";
    case GL_LUMINANCE: return "GL_LUMINANCE";
    case GL_LUMINANCE_ALPHA: return "GL_LUMINANCE_ALPHA";
    default: return "unknown";
  }
}

}  // namespace

bool JPGImageType::load(const char* fileName, Image* image) {
  if (!image) return false;
  image->release();
  if (!fileName) return false;
  std::FILE* file = std::fopen(fileName, "rb");
  if (!file) return false;
  struct stat status;
  if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) {
    cx3d << "JPGImageType::load: " << fileName << " is not a regular file!" << std::endl;
    std::fclose(file);
    return false;
  }
  DecodeJob job;
  std::memset(&job, 0, sizeof job);  // a failed create must find a destroyable object
  job.file = file;
  job.fileSize = static_cast<std::uint64_t>(status.st_size);
  job.fileName = fileName;
  job.image = image;
  const bool ok = decode(job);
  std::fclose(file);
  if (!ok) image->release();
  return ok;
}

bool JPGImageType::save(const char* fileName, Image* image, float quality) {
  if (!fileName || !image) return false;
  if (!image->isLoaded()) {
    cx3d << "JPGImageType::save: the image to write to " << fileName << " is empty!" << std::endl;
    return false;
  }
  const unsigned int format = image->getGLFormat();
  if (format != GL_LUMINANCE && format != GL_RGB) {
    cx3d << "JPGImageType::save: cannot write " << formatName(format) << " pixels to " << fileName
         << ", only GL_LUMINANCE and GL_RGB!" << std::endl;
    return false;
  }

  X3D::FileReplacement file(fileName);
  if (!file.isOpen()) {
    std::fprintf(stderr, "can't open %s\n", fileName);
    return false;
  }
  EncodeJob job;
  std::memset(&job, 0, sizeof job);
  job.destination.file = &file;
  job.image = image;
  job.quality = libjpegQuality(quality);
  job.convert = &Image::convert;
  if (image->getGLType() != GL_UNSIGNED_BYTE) {
    const int channels = Image::computePixelSize(format, GL_UNSIGNED_BYTE);
    job.row = new (std::nothrow) unsigned char[static_cast<std::size_t>(image->getWidth()) *
                                               static_cast<std::size_t>(channels)];
    if (!job.row) {
      cx3d << "JPGImageType::save: not enough memory to write " << fileName << "!" << std::endl;
      return false;
    }
  }
  const bool ok = encode(job);
  delete[] job.row;
  if (!ok) return false;
  if (!file.commit()) {
    cx3d << "JPGImageType::save: unable to write file " << fileName << "!" << std::endl;
    return false;
  }
  return true;
}

}  // namespace Vorlan
