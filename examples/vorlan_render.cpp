// The whole road of a file to a picture: make an offscreen OpenGL context (EGL,
// no window system), load an X3D file with SimpleX3DGLScene, light it with a
// headlight, fit a camera to its bounding box, draw it, read the pixels back
// into an Image and write them as a JPEG, then pick the shape at the centre.
//
//   vorlan_render [input.x3d [picture.jpg [width height]]]
//
// Exit status: 0 when the picture was written, 77 when no OpenGL context can be
// made here, 1 on any other failure.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <vorlan/vorlan.h>

using namespace Vorlan;

namespace {

constexpr int noContext = 77;

/// An offscreen context on EGL's surfaceless platform (Mesa, no X server): a
/// pbuffer of the picture's size with a depth buffer, OpenGL compatibility
/// profile, made current. The library itself never makes a context.
class OffscreenContext {
public:
  OffscreenContext(int width, int height) { current_ = open(width, height); }
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext() {
    if (display_ == EGL_NO_DISPLAY) return;
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    eglReleaseThread();
  }

  bool ok() const { return current_; }
  const std::string& reason() const { return reason_; }

private:
  bool open(int width, int height) {
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY) return fail("eglGetPlatformDisplay");
    if (!eglInitialize(display_, nullptr, nullptr)) {
      display_ = EGL_NO_DISPLAY;
      return fail("eglInitialize");
    }
    if (!eglBindAPI(EGL_OPENGL_API)) return fail("eglBindAPI");
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8,
                                       EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_DEPTH_SIZE, 24,
                                       EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display_, configAttributes, &config, 1, &count) || count < 1)
      return fail("eglChooseConfig");
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, surfaceAttributes);
    if (surface_ == EGL_NO_SURFACE) return fail("eglCreatePbufferSurface");
    // A compatibility-profile context: the library draws with OpenGL 1.1 calls.
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, nullptr);
    if (context_ == EGL_NO_CONTEXT) return fail("eglCreateContext");
    if (!eglMakeCurrent(display_, surface_, surface_, context_)) return fail("eglMakeCurrent");
    return true;
  }
  bool fail(const char* call) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    reason_ = std::string(call) + " failed (EGL error " + code + ")";
    return false;
  }

  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLSurface surface_ = EGL_NO_SURFACE;
  EGLContext context_ = EGL_NO_CONTEXT;
  bool current_ = false;
  std::string reason_;
};

SFVec3f cross(const SFVec3f& a, const SFVec3f& b) {
  return SFVec3f(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

SFVec3f unit(const SFVec3f& v) { return (1.0f / std::sqrt(v * v)) * v; }

/// A perspective camera fitted to the bounding box: it looks at the box's
/// centre from the front and above, just far enough for all eight corners to
/// lie inside the view. A white directional light shines along the view (a
/// headlight).
void setCamera(const SFVec3f& low, const SFVec3f& high, int width, int height) {
  const SFVec3f centre = 0.5f * (low + high);
  const SFVec3f forward = unit(SFVec3f(0, -0.55f, -1));
  const SFVec3f side = unit(cross(forward, SFVec3f(0, 1, 0)));
  const SFVec3f up = cross(side, forward);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const float tanY = std::tan(20.0f * 3.14159265f / 180.0f);  // half the vertical view angle
  const float tanX = aspect * tanY;

  // A corner at offset c from the centre lies at depth distance + c.forward in
  // front of the eye; it is in view when its side and up offsets are within the
  // tangents times that depth.
  float distance = 0, nearest = 0, farthest = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const SFVec3f c(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
    const SFVec3f offset = c - centre;
    const float depth = offset * forward;
    distance = std::max(distance, std::fabs(offset * side) / tanX - depth);
    distance = std::max(distance, std::fabs(offset * up) / tanY - depth);
    nearest = std::min(nearest, depth);
    farthest = std::max(farthest, depth);
  }
  if (!(distance > 0) || !std::isfinite(distance)) distance = 1;  // an empty or flat box
  distance *= 1.08f;                                              // a small margin
  const SFVec3f eye = centre - distance * forward;
  const float nearPlane = std::max(0.9f * (distance + nearest), 0.01f * distance);
  const float farPlane = 1.1f * (distance + farthest) + nearPlane;

  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-nearPlane * tanX, nearPlane * tanX, -nearPlane * tanY, nearPlane * tanY, nearPlane, farPlane);

  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // In eye coordinates, before the view matrix: the light moves with the eye.
  const GLfloat headlight[] = {0, 0, 1, 0};
  const GLfloat white[] = {1, 1, 1, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, headlight);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  glLightfv(GL_LIGHT0, GL_SPECULAR, white);
  glEnable(GL_LIGHT0);
  glEnable(GL_LIGHTING);
  glShadeModel(GL_SMOOTH);

  // The view matrix: its rows are the camera's side, up and backward axes.
  const GLfloat view[16] = {side.x, up.x, -forward.x, 0, side.y, up.y, -forward.y, 0,
                            side.z, up.z, -forward.z, 0, 0,      0,    0,          1};
  glMultMatrixf(view);
  glTranslatef(-eye.x, -eye.y, -eye.z);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glClearColor(0.16f, 0.18f, 0.22f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// The colour buffer as an RGB image; Image rows run bottom-up, as OpenGL's.
bool writePicture(const char* file, int width, int height) {
  Image picture;
  if (!picture.allocate(static_cast<unsigned short>(width), static_cast<unsigned short>(height), GL_RGB,
                        GL_UNSIGNED_BYTE))
    return false;
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, picture.getData());
  return glGetError() == GL_NO_ERROR && picture.saveAs(file, 0.92f);
}

}  // namespace

int main(int argc, char** argv) {
  const char* input = argc > 1 ? argv[1] : "data/shapes.x3d";
  const char* output = argc > 2 ? argv[2] : "shapes.jpg";
  const int width = argc > 4 ? std::atoi(argv[3]) : 640;
  const int height = argc > 4 ? std::atoi(argv[4]) : 480;
  if (width < 1 || height < 1 || width > 4096 || height > 4096) {
    std::cerr << "usage: vorlan_render [input.x3d [picture.jpg [width height]]] (sizes 1 to 4096)"
              << std::endl;
    return 1;
  }

  OffscreenContext context(width, height);
  if (!context.ok()) {
    std::cerr << "no OpenGL context: " << context.reason() << std::endl;
    return noContext;
  }

  int status = 0;
  {
    // The scene object frees its graphs, texture objects included, while the
    // context is still current.
    SimpleX3DGLScene scene;
    scene.load(input, true);
    if (!scene.isLoaded()) {
      std::cerr << "could not read " << input << " (see vorlan.log)" << std::endl;
      return 1;
    }
    const SFVec3f low = scene.getBBoxMin(), high = scene.getBBoxMax();
    std::cout << "Read " << input << ": bounding box from " << toSFString(low) << " to "
              << toSFString(high) << "." << std::endl;

    setCamera(low, high, width, height);
    scene.draw();
    if (writePicture(output, width, height)) {
      std::cout << "Drew " << width << " x " << height << " pixels into " << output << "." << std::endl;
    } else {
      std::cerr << "could not write " << output << std::endl;
      status = 1;
    }

    // The renderer prints its hit report; the pick is the nearest shape there.
    std::cout << "Picking at the centre (" << width / 2 << ", " << height / 2 << "):" << std::endl;
    scene.select(width / 2, height / 2);
    const GL::X3DShapeNode* picked = GL::RendererStateVariables::getInstance()->getShape();
    const X3D::X3DNode* source = picked ? picked->getX3DReference() : nullptr;
    if (!picked)
      std::cout << "Picked nothing." << std::endl;
    else if (source && !source->getName().empty())
      std::cout << "Picked the shape " << source->getName() << "." << std::endl;
    else
      std::cout << "Picked an unnamed shape." << std::endl;
  }
  return status;
}
