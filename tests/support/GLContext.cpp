/*
 * Builds an offscreen OpenGL context through EGL and offers the camera set-ups, pixel reads and
 * state snapshots that work on it. The constructor goes step by step and stops at the first
 * failure with a reason, storing each handle once it is usable so that the destructor frees just
 * what was reached. The free functions and the probe act on whichever context is current in the
 * calling thread, so a context must be made successfully before the cameras or the probe are used.
 */
#include "support/GLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>
#include <sstream>

namespace vorlan_test {

namespace {

// eglGetError reports the latest EGL call of this thread and resets the error, so this must run
// before any further EGL call.
std::string eglFailure(const char* call) {
  std::ostringstream text;
  text << call << " failed (EGL error 0x" << std::hex << eglGetError() << ")";
  return text.str();
}

}  // namespace

GLContext::GLContext(int width, int height) : width_(width), height_(height) {
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) {
    reason_ = eglFailure("eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA)");
    return;
  }
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor)) {
    reason_ = eglFailure("eglInitialize");
    return;
  }
  // Stored only after initialisation succeeded: a null display_ tells the destructor that there is
  // nothing to release.
  display_ = display;
  // EGL's default API is OpenGL ES, so desktop OpenGL has to be bound before the context is
  // created.
  if (!eglBindAPI(EGL_OPENGL_API)) {
    reason_ = eglFailure("eglBindAPI(EGL_OPENGL_API)");
    return;
  }
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8,
                                     EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                     EGL_DEPTH_SIZE, 24, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // eglChooseConfig can succeed with zero matches, which is why count is tested as well. The sizes
  // asked for are minimums, not exact values.
  if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
    reason_ = count < 1 ? "no EGL configuration with an RGBA8 pbuffer and a depth buffer"
                        : eglFailure("eglChooseConfig");
    return;
  }
  const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
  if (surface == EGL_NO_SURFACE) {
    reason_ = eglFailure("eglCreatePbufferSurface");
    return;
  }
  // From here on the destructor owns the surface, so the failure paths below need not destroy it.
  surface_ = surface;
  // A compatibility-profile context: the library draws with OpenGL 1.1 calls.
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
  if (context == EGL_NO_CONTEXT) {
    reason_ = eglFailure("eglCreateContext");
    return;
  }
  // context_ is still null here, so the destructor would not know of this context; the failure
  // path has to destroy it itself.
  if (!eglMakeCurrent(display, surface, surface, context)) {
    reason_ = eglFailure("eglMakeCurrent");
    eglDestroyContext(display, context);
    return;
  }
  // Set last, so ok() means that the context was both created and made current.
  context_ = context;
  glViewport(0, 0, width, height);
}

GLContext::~GLContext() {
  if (!display_) return;
  EGLDisplay display = static_cast<EGLDisplay>(display_);
  // Unbinds first, because EGL puts off destroying a context or surface for as long as it is
  // current.
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_) eglDestroyContext(display, static_cast<EGLContext>(context_));
  if (surface_) eglDestroySurface(display, static_cast<EGLSurface>(surface_));
  eglReleaseThread();
}

std::vector<unsigned char> GLContext::readPixels() const {
  // Four bytes per pixel, zero-filled: 64 x 64 gives 16384 bytes. Without a context the caller
  // gets this full-sized buffer of zeros, not an empty one.
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width_) * height_ * 4);
  if (!ok()) return pixels;
  glFinish();
  // Packs the rows without padding, to match the buffer's size. The setting stays in the context
  // afterwards, and GLStateProbe does not record it.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

Pixel GLContext::pixel(int x, int y) const {
  Pixel p{0, 0, 0, 0};
  if (!ok()) return p;
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Writes four bytes straight over the struct, which relies on Pixel being exactly r, g, b, a in
  // that order. Coordinates are not checked against the surface.
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &p);
  return p;
}

// Unset, empty and "0" mean not required; any other text, even "false", means required.
bool glContextRequired() {
  const char* value = std::getenv("VORLAN_REQUIRE_GL");
  return value && *value && std::string(value) != "0";
}

// Alpha is not compared. The tolerance is inclusive: with 8 and a wanted value of 255, 247 passes
// and 246 does not.
bool near(const Pixel& p, int r, int g, int b, int tolerance) {
  auto close = [tolerance](int have, int want) { return std::abs(have - want) <= tolerance; };
  return close(p.r, r) && close(p.g, g) && close(p.b, b);
}

std::string describe(const Pixel& p) {
  std::ostringstream text;
  // The casts make the channels print as numbers; an unsigned char would be written as a
  // character.
  text << "(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
  return text.str();
}

// Without a context readPixels gives zeros, so asking for black then counts the whole surface;
// check ok() first.
int countNear(const GLContext& context, int r, int g, int b, int tolerance) {
  const std::vector<unsigned char> pixels = context.readPixels();
  int count = 0;
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
    if (near(Pixel{pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]}, r, g, b, tolerance)) ++count;
  return count;
}

void setUnlitCamera(const GLContext& context) {
  glViewport(0, 0, context.width(), context.height());
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Maps x and y from [-1, 1] onto the surface: at a width of 64, x = 0.5 lands at 48 pixels from
  // the left.
  glOrtho(-1, 1, -1, 1, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClearDepth(1);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_LIGHTING);
  // Comes after the clear values are set, since glClear uses those in force when it is called.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void setLitCamera(const GLContext& context) {
  setUnlitCamera(context);
  const GLfloat noAmbient[] = {0, 0, 0, 1};
  const GLfloat white[] = {1, 1, 1, 1};
  const GLfloat headlight[] = {0, 0, 1, 0};  // directional, shining along -z
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, noAmbient);
  glLightfv(GL_LIGHT0, GL_AMBIENT, noAmbient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  glLightfv(GL_LIGHT0, GL_SPECULAR, white);
  // OpenGL transforms a light's position by the model view matrix of the moment. setUnlitCamera
  // has just left that as identity, so the direction is fixed relative to the viewer; the zero w
  // makes it directional.
  glLightfv(GL_LIGHT0, GL_POSITION, headlight);
  glEnable(GL_LIGHT0);
  glEnable(GL_LIGHTING);
  glShadeModel(GL_SMOOTH);
}

GLStateProbe GLStateProbe::read() {
  GLStateProbe s{};
  s.lighting = glIsEnabled(GL_LIGHTING);
  s.cullFace = glIsEnabled(GL_CULL_FACE);
  s.colorMaterial = glIsEnabled(GL_COLOR_MATERIAL);
  s.texture2D = glIsEnabled(GL_TEXTURE_2D);
  s.normalize = glIsEnabled(GL_NORMALIZE);
  s.depthTest = glIsEnabled(GL_DEPTH_TEST);
  s.blend = glIsEnabled(GL_BLEND);
  s.vertexArray = glIsEnabled(GL_VERTEX_ARRAY);
  s.normalArray = glIsEnabled(GL_NORMAL_ARRAY);
  s.colorArray = glIsEnabled(GL_COLOR_ARRAY);
  s.texCoordArray = glIsEnabled(GL_TEXTURE_COORD_ARRAY);
  glGetIntegerv(GL_FRONT_FACE, &s.frontFace);
  glGetIntegerv(GL_CULL_FACE_MODE, &s.cullFaceMode);
  glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.textureBinding);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &s.unpackAlignment);
  glGetIntegerv(GL_UNPACK_ROW_LENGTH, &s.unpackRowLength);
  glGetIntegerv(GL_UNPACK_SKIP_ROWS, &s.unpackSkipRows);
  glGetIntegerv(GL_UNPACK_SKIP_PIXELS, &s.unpackSkipPixels);
  glGetBooleanv(GL_UNPACK_SWAP_BYTES, &s.unpackSwapBytes);
  glGetFloatv(GL_LINE_WIDTH, &s.lineWidth);
  glGetFloatv(GL_POINT_SIZE, &s.pointSize);
  // The stack depths reveal a push without its pop, or the reverse, even where the values on top
  // look unchanged.
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelviewDepth);
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &s.projectionDepth);
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &s.attribDepth);
  glGetIntegerv(GL_CLIENT_ATTRIB_STACK_DEPTH, &s.clientAttribDepth);
  // glGetPointerv needs the address of a non-const pointer, so each value goes through this local
  // before reaching its const field.
  GLvoid* pointer = nullptr;
  glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer);
  s.vertexPointer = pointer;
  pointer = nullptr;
  glGetPointerv(GL_NORMAL_ARRAY_POINTER, &pointer);
  s.normalPointer = pointer;
  pointer = nullptr;
  glGetPointerv(GL_COLOR_ARRAY_POINTER, &pointer);
  s.colorPointer = pointer;
  pointer = nullptr;
  glGetPointerv(GL_TEXTURE_COORD_ARRAY_POINTER, &pointer);
  s.texCoordPointer = pointer;
  return s;
}

// Compares the printed text, so a new field takes part only once describe() prints it. Floats
// count to the stream's default six significant digits; smaller differences are equal.
bool GLStateProbe::operator==(const GLStateProbe& o) const { return describe() == o.describe(); }

std::string GLStateProbe::describe() const {
  std::ostringstream text;
  // GLboolean is a character type, hence the int casts. std::hex sticks to the stream, so std::dec
  // must follow the three enum values or the later integers would print in hexadecimal too.
  text << "lighting=" << int(lighting) << " cullFace=" << int(cullFace)
       << " colorMaterial=" << int(colorMaterial) << " texture2D=" << int(texture2D)
       << " normalize=" << int(normalize) << " depthTest=" << int(depthTest) << " blend=" << int(blend)
       << " vertexArray=" << int(vertexArray) << " normalArray=" << int(normalArray)
       << " colorArray=" << int(colorArray) << " texCoordArray=" << int(texCoordArray)
       << " frontFace=0x" << std::hex << frontFace << " cullFaceMode=0x" << cullFaceMode
       << " matrixMode=0x" << matrixMode << std::dec << " textureBinding=" << textureBinding
       << " unpackAlignment=" << unpackAlignment << " unpackRowLength=" << unpackRowLength
       << " unpackSkipRows=" << unpackSkipRows << " unpackSkipPixels=" << unpackSkipPixels
       << " unpackSwapBytes=" << int(unpackSwapBytes) << " lineWidth=" << lineWidth
       << " pointSize=" << pointSize << " modelviewDepth=" << modelviewDepth
       << " projectionDepth=" << projectionDepth << " attribDepth=" << attribDepth
       << " clientAttribDepth=" << clientAttribDepth << " vertexPointer=" << vertexPointer
       << " normalPointer=" << normalPointer << " colorPointer=" << colorPointer
       << " texCoordPointer=" << texCoordPointer;
  return text.str();
}

}  // namespace vorlan_test
