// The GL image texture's update: read the JPEG file, bring it to power-of-two
// sizes (repeating both ways, as X3D's default: the picture resampled), make the
// texture object and upload the pixels, in the offscreen
// context of the tests (Mesa's software rasteriser), at 1000 x 1000 (enlarged
// to 1024 x 1024) and 2048 x 2048. For reference the same read and enlarging
// without OpenGL, and the upload alone. Counter: Mpixel/s of the picture.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include <GL/gl.h>
#include <unistd.h>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "support/GLContext.h"

namespace {

using namespace Vorlan;

/// A smooth picture of side x side pixels saved at quality 0.9 (made once per
/// side, removed at exit).
const std::string& pictureFile(int side) {
  struct Files {
    std::map<int, std::string> names;
    ~Files() {
      for (auto& entry : names) std::remove(entry.second.c_str());
    }
  };
  static Files files;
  auto found = files.names.find(side);
  if (found != files.names.end()) return found->second;
  const std::string name = "/tmp/vorlan-bench-texture-" + std::to_string(::getpid()) + "-" +
                           std::to_string(side) + ".jpg";
  Image image;
  image.allocate(static_cast<unsigned short>(side), static_cast<unsigned short>(side), GL_RGB, GL_UNSIGNED_BYTE);
  unsigned char* p = image.getData();
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      *p++ = static_cast<unsigned char>(x * 255 / side);
      *p++ = static_cast<unsigned char>(y * 255 / side);
      *p++ = static_cast<unsigned char>((x ^ y) & 255);
    }
  image.saveAs(name.c_str(), 0.9f);
  return files.names[side] = name;
}

vorlan_test::GLContext& context() {
  static vorlan_test::GLContext c(16, 16);
  return c;
}

void report(benchmark::State& state, int side) {
  state.counters["Mpixel/s"] =
      benchmark::Counter(double(side) * side * double(state.iterations()) * 1e-6, benchmark::Counter::kIsRate);
}

void BM_ImageTextureUpdate(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  if (!context().ok()) return state.SkipWithError(context().reason().c_str());
  X3D::ImageTexture x3d;
  x3d.setUrl(MFString{pictureFile(side)});
  GL::ImageTexture texture;
  texture.setX3DReference(&x3d);
  for (auto _ : state) {
    texture.update();
    glFinish();
    if (!texture.hasTextureObject()) state.SkipWithError("not loaded");
  }
  report(state, side);
}
BENCHMARK(BM_ImageTextureUpdate)->Arg(1000)->Arg(2048)->Unit(benchmark::kMillisecond);

void BM_ReadAndEnlargeOnly(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  float matrix[16];
  for (auto _ : state) {
    Image image(pictureFile(side).c_str());
    if (!image.resizeGL(matrix)) state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(image.getData());
  }
  report(state, side);
}
BENCHMARK(BM_ReadAndEnlargeOnly)->Arg(1000)->Arg(2048)->Unit(benchmark::kMillisecond);

// glTexImage2D of the enlarged pixels into one texture object, bare.
void BM_UploadOnly(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  if (!context().ok()) return state.SkipWithError(context().reason().c_str());
  Image image(pictureFile(side).c_str());
  float matrix[16];
  image.resizeGL(matrix);
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (auto _ : state) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, image.getWidth(), image.getHeight(), 0, image.getGLFormat(),
                 image.getGLType(), image.getData());
    glFinish();
  }
  glDeleteTextures(1, &name);
  report(state, side);
}
BENCHMARK(BM_UploadOnly)->Arg(1000)->Arg(2048)->Unit(benchmark::kMillisecond);

}  // namespace
