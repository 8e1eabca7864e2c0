#ifndef VORLAN_TESTS_SUPPORT_GLCONTEXT_H
#define VORLAN_TESTS_SUPPORT_GLCONTEXT_H

// An offscreen OpenGL context for the tests that draw: EGL's surfaceless
// platform (Mesa's software rasteriser, no X server), a pbuffer of the given
// size, OpenGL's compatibility profile. Plus the camera set-ups, read-back and
// state probes the drawing tests share.
//
// A test that cannot get a context is skipped with the reason; where the
// environment variable VORLAN_REQUIRE_GL is set (CI sets it), it fails instead:
//
//   vorlan_test::GLContext context(64, 64);
//   VORLAN_REQUIRE_GL_CONTEXT(context);

#include <GL/gl.h>

#include <string>
#include <vector>

namespace vorlan_test {

/// One RGBA pixel as read back.
struct Pixel {
  unsigned char r, g, b, a;
};

class GLContext {
public:
  /// Makes the context and makes it current; ok() tells whether that worked.
  explicit GLContext(int width = 64, int height = 64);
  GLContext(const GLContext&) = delete;
  GLContext& operator=(const GLContext&) = delete;
  /// Releases the context and its surface (the display is left initialised:
  /// terminating it makes Mesa leave a leak report behind).
  ~GLContext();

  bool ok() const { return context_ != nullptr; }
  /// Why there is no context (empty when there is one).
  const std::string& reason() const { return reason_; }
  int width() const { return width_; }
  int height() const { return height_; }

  /// The whole surface as RGBA bytes, bottom row first (OpenGL's order).
  std::vector<unsigned char> readPixels() const;
  /// One pixel; (0, 0) is the bottom-left corner.
  Pixel pixel(int x, int y) const;
  /// The pixel at the centre of the surface.
  Pixel centre() const { return pixel(width_ / 2, height_ / 2); }

private:
  int width_, height_;
  void* display_ = nullptr;
  void* surface_ = nullptr;
  void* context_ = nullptr;
  std::string reason_;
};

/// True where a test without a context must fail rather than skip.
bool glContextRequired();

/// True when every channel of p is within tolerance of (r, g, b).
bool near(const Pixel& p, int r, int g, int b, int tolerance = 8);
/// "(r, g, b, a)", for failure messages.
std::string describe(const Pixel& p);
/// How many pixels of the surface are near (r, g, b).
int countNear(const GLContext& context, int r, int g, int b, int tolerance = 8);

/// Viewport over the whole surface, an orthographic view of the box
/// [-1, 1] x [-1, 1] x [-10, 10] along -z, identity model view, black clear
/// colour, depth test on, lighting off; clears colour and depth.
void setUnlitCamera(const GLContext& context);
/// As setUnlitCamera, then lighting on with one white directional light along -z
/// (a headlight), no ambient light of the model, smooth shading.
void setLitCamera(const GLContext& context);

/// The OpenGL state that drawing must leave as it found it.
struct GLStateProbe {
  GLboolean lighting, cullFace, colorMaterial, texture2D, normalize, depthTest, blend;
  GLboolean vertexArray, normalArray, colorArray, texCoordArray;
  GLint frontFace, cullFaceMode, matrixMode, textureBinding, unpackAlignment;
  GLint unpackRowLength, unpackSkipRows, unpackSkipPixels;
  GLboolean unpackSwapBytes;
  GLfloat lineWidth, pointSize;
  GLint modelviewDepth, projectionDepth, attribDepth, clientAttribDepth;
  /// Where the client arrays point (so that none is left pointing into a
  /// node's memory).
  const void* vertexPointer;
  const void* normalPointer;
  const void* colorPointer;
  const void* texCoordPointer;

  /// Reads the current context's state.
  static GLStateProbe read();
  bool operator==(const GLStateProbe& other) const;
  bool operator!=(const GLStateProbe& other) const { return !(*this == other); }
  /// One "name=value" per field, for failure messages.
  std::string describe() const;
};

}  // namespace vorlan_test

#define VORLAN_REQUIRE_GL_CONTEXT(context)                                           \
  do {                                                                               \
    if (!(context).ok()) {                                                           \
      if (::vorlan_test::glContextRequired())                                        \
        FAIL() << "no OpenGL context (VORLAN_REQUIRE_GL is set): " << (context).reason(); \
      else                                                                           \
        GTEST_SKIP() << "no OpenGL context: " << (context).reason();                 \
    }                                                                                \
  } while (0)

#endif
