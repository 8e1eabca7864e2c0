// Images: reading a JPEG file and enlarging it to power-of-two sizes, as the
// GL image texture does before the upload, at 1000 x 1000 (enlarged to
// 1024 x 1024) and 2048 x 2048 (already a power of two). The parts alone for
// reference: a bare libjpeg decode of the same file into one buffer, the
// enlarging copy, a type conversion, and saving. The pictures (smooth colour
// with fine detail, like a photograph) are made here and saved at quality 0.9;
// the same picture written progressive by libjpeg is read too. Counters:
// Mpixel/s of the picture and the file's size.
//
// Hostile files (the tests' shapes: a few hundred bytes claiming 16384 x 16384
// pixels, a scan stopping early, 10,000 scans): the time to refuse one, and
// peak_MB, how far one read raises the peak resident memory of a fresh child
// process.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <fstream>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <vorlan/core/X3DOfstream.h>
#include <vorlan/gl/Image.h>

#include "JpegFiles.h"

namespace {

using Vorlan::Image;

class Folder {
public:
  Folder() {
    char pattern[] = "/tmp/vorlan-bench-XXXXXX";
    if (mkdtemp(pattern)) path_ = pattern;
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder() {
    for (const std::string& f : files_) std::remove(f.c_str());
    rmdir(path_.c_str());
  }
  std::string file(const std::string& name) {
    files_.push_back(path_ + "/" + name);
    return files_.back();
  }

private:
  std::string path_;
  std::vector<std::string> files_;
};

Folder& folder() {
  static Folder f;
  return f;
}

void fillPicture(Image& image) {
  unsigned char* p = image.getData();
  const int w = image.getWidth(), h = image.getHeight();
  unsigned int noise = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      noise = noise * 1103515245u + 12345u;
      const int grain = static_cast<int>((noise >> 16) & 15) - 8;
      const double u = double(x) / w, v = double(y) / h;
      const int r = static_cast<int>(128 + 100 * std::sin(6 * u + 2 * v)) + grain;
      const int g = static_cast<int>(128 + 100 * std::cos(5 * v - 3 * u)) + grain;
      const int b = static_cast<int>(255 * u * v) + grain;
      for (int c : {r, g, b}) *p++ = static_cast<unsigned char>(c < 0 ? 0 : c > 255 ? 255 : c);
    }
}

/// A saved picture of side x side pixels (made once per side).
const std::string& pictureFile(int side) {
  static std::map<int, std::string> files;
  auto found = files.find(side);
  if (found != files.end()) return found->second;
  std::string name = folder().file("picture" + std::to_string(side) + ".jpg");
  Image image;
  image.allocate(static_cast<unsigned short>(side), static_cast<unsigned short>(side), GL_RGB, GL_UNSIGNED_BYTE);
  fillPicture(image);
  image.saveAs(name.c_str(), 0.9f);
  return files[side] = name;
}

void report(benchmark::State& state, int side, const std::string& file) {
  struct stat info;
  const double pixels = double(side) * side * double(state.iterations());
  state.counters["Mpixel/s"] = benchmark::Counter(pixels * 1e-6, benchmark::Counter::kIsRate);
  state.counters["file_MB"] = stat(file.c_str(), &info) == 0 ? double(info.st_size) / 1e6 : 0;
}

/// The picture of pictureFile written progressive, at full colour resolution, by
/// libjpeg (made once per side).
const std::string& progressiveFile(int side) {
  static std::map<int, std::string> files;
  auto found = files.find(side);
  if (found != files.end()) return found->second;
  Image image(pictureFile(side).c_str());
  std::vector<unsigned char> topDown(std::size_t(side) * side * 3);
  for (int y = 0; y < side; ++y)
    std::memcpy(&topDown[std::size_t(y) * side * 3], image.getData() + std::size_t(side - 1 - y) * side * 3,
                std::size_t(side) * 3);
  vorlan_test::JpegSpec spec;
  spec.width = spec.height = side, spec.progressive = spec.fullChroma = true, spec.quality = 90;
  const std::string name = folder().file("progressive" + std::to_string(side) + ".jpg");
  std::FILE* out = std::fopen(name.c_str(), "wb");
  const std::string bytes = vorlan_test::encodeJpeg(spec, topDown);
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
  return files[side] = name;
}

void BM_DecodeAndResizeGL(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::string& file = pictureFile(side);
  float matrix[16];
  for (auto _ : state) {
    Image image(file.c_str());
    if (!image.resizeGL(matrix)) state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(image.getData());
  }
  report(state, side, file);
}
BENCHMARK(BM_DecodeAndResizeGL)->Arg(1000)->Arg(2048)->Unit(benchmark::kMillisecond);

void BM_Decode(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::string& file = pictureFile(side);
  for (auto _ : state) {
    Image image(file.c_str());
    benchmark::DoNotOptimize(image.getData());
  }
  report(state, side, file);
}
BENCHMARK(BM_Decode)->Arg(1000)->Arg(2048)->Unit(benchmark::kMillisecond);

void BM_DecodeProgressive(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::string& file = progressiveFile(side);
  for (auto _ : state) {
    Image image(file.c_str());
    if (!image.isLoaded()) state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(image.getData());
  }
  report(state, side, file);
}
BENCHMARK(BM_DecodeProgressive)->Arg(1000)->Arg(2048)->Unit(benchmark::kMillisecond);

// libjpeg alone, one scanline at a time into a fresh buffer: the floor of BM_Decode.
void BM_BareLibjpegDecode(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::string& file = pictureFile(side);
  for (auto _ : state) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in);
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    const std::size_t row = std::size_t(info.output_width) * std::size_t(info.output_components);
    std::vector<unsigned char> pixels(row * info.output_height);
    while (info.output_scanline < info.output_height) {
      JSAMPROW line = pixels.data() + (info.output_height - 1 - info.output_scanline) * row;
      jpeg_read_scanlines(&info, &line, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(in);
    benchmark::DoNotOptimize(pixels.data());
  }
  report(state, side, file);
}
BENCHMARK(BM_BareLibjpegDecode)->Arg(1000)->Arg(2048)->Unit(benchmark::kMillisecond);

// The enlarging copy of resizeGL for 1000 x 1000 (to 1024 x 1024), and the same
// copy converting bytes to floats.
void BM_EnlargeCopy(benchmark::State& state) {
  const unsigned int type = static_cast<unsigned int>(state.range(0));
  Image image;
  image.allocate(1000, 1000, GL_RGB, GL_UNSIGNED_BYTE);
  fillPicture(image);
  for (auto _ : state) {
    unsigned char* buffer = image.resizeData(1024, 1024, type);
    benchmark::DoNotOptimize(buffer);
    delete[] buffer;
  }
  report(state, 1000, "");
  state.SetLabel(type == GL_FLOAT ? "to floats" : "bytes");
}
BENCHMARK(BM_EnlargeCopy)->Arg(GL_UNSIGNED_BYTE)->Arg(GL_FLOAT)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Image image;
  image.allocate(static_cast<unsigned short>(side), static_cast<unsigned short>(side), GL_RGB, GL_UNSIGNED_BYTE);
  fillPicture(image);
  const std::string file = folder().file("saved" + std::to_string(side) + ".jpg");
  for (auto _ : state)
    if (!image.saveAs(file.c_str(), 0.9f)) state.SkipWithError("not saved");
  report(state, side, file);
}
BENCHMARK(BM_Save)->Arg(1000)->Arg(2048)->Unit(benchmark::kMillisecond);

/// How many MB one read of the file raises the peak resident memory of a child
/// process by.
double peakGrowthMB(const std::string& file) {
  int channel[2];
  if (pipe(channel) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    rusage before, after;
    getrusage(RUSAGE_SELF, &before);
    { Image image(file.c_str()); }
    getrusage(RUSAGE_SELF, &after);
    const long grown = after.ru_maxrss - before.ru_maxrss;
    if (write(channel[1], &grown, sizeof grown) != sizeof grown) _exit(1);
    _exit(0);
  }
  close(channel[1]);
  long grown = -1024;
  if (read(channel[0], &grown, sizeof grown) != sizeof grown) grown = -1024;
  close(channel[0]);
  waitpid(child, nullptr, 0);
  return double(grown) / 1024;
}

void BM_RefuseHostile(benchmark::State& state) {
  const vorlan_test::NamedJpeg shape = vorlan_test::hostileJpegs().at(static_cast<std::size_t>(state.range(0)));
  const std::string file = folder().file(shape.name);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  std::fwrite(shape.bytes.data(), 1, shape.bytes.size(), out);
  std::fclose(out);
  std::ofstream sink("/dev/null");  // the log lines of the refusals
  std::streambuf* log = Vorlan::cx3d.std::ios::rdbuf(sink.rdbuf());
  // libjpeg's messages go to standard error: to /dev/null meanwhile.
  const int errors = dup(2), null = open("/dev/null", O_WRONLY);
  dup2(null, 2);
  close(null);
  for (auto _ : state) {
    Image image(file.c_str());
    if (image.isLoaded()) state.SkipWithError("loaded");
  }
  state.counters["peak_MB"] = peakGrowthMB(file);
  state.counters["file_bytes"] = double(shape.bytes.size());
  Vorlan::cx3d.std::ios::rdbuf(log);
  dup2(errors, 2);
  close(errors);
  state.SetLabel(shape.name);
}
BENCHMARK(BM_RefuseHostile)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
