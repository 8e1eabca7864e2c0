// The GL image texture: JPEG files made in the test, written to a temporary
// directory and named by an X3D ImageTexture's url, become texture objects. In
// the offscreen context: the picture drawn in its place, the texture parameters,
// sizes and matrix, the texels uploaded whatever the caller's pixel-store state,
// the caller's state left alone, and which node deletes which texture object.
// Without a context: the failures and their log lines.

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "support/GLContext.h"
#include "support/TempDir.h"

using namespace Vorlan;
using namespace vorlan_test;

namespace {

using Lines = std::vector<std::string>;

struct RGB {
  unsigned char r, g, b;
};

// The colours of the quadrant picture: bottom left, bottom right, top left, top right.
constexpr RGB quadrantColours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

// Writes a JPEG of the given size: in quadrants of quadrantColours (grey: the
// red channel), or, with `pattern`, a different value in every pixel channel.
bool writeJpeg(const std::string& path, unsigned short width, unsigned short height, bool grey = false,
               bool pattern = false) {
  Image image;
  if (!image.allocate(width, height, grey ? GL_LUMINANCE : GL_RGB, GL_UNSIGNED_BYTE)) return false;
  const int channels = grey ? 1 : 3;
  unsigned char* p = image.getData();
  for (int row = 0; row < height; ++row) {  // the first row is the bottom of the picture
    for (int column = 0; column < width; ++column) {
      const RGB& c = quadrantColours[(row >= height / 2 ? 2 : 0) + (column >= width / 2 ? 1 : 0)];
      const unsigned char rgb[3] = {c.r, c.g, c.b};
      for (int k = 0; k < channels; ++k)
        *p++ = pattern ? static_cast<unsigned char>(row * 40 + column * 70 + k * 90) : rgb[k];
    }
  }
  return image.saveAs(path.c_str(), 0.95f);
}

// An X3D ImageTexture naming one file, and the GL node built on it.
struct Texture {
  X3D::ImageTexture x3d;
  GL::ImageTexture gl;
  explicit Texture(const std::string& url, bool repeatS = true, bool repeatT = true) {
    x3d.setUrl(MFString{url});
    x3d.setRepeatS(repeatS);
    x3d.setRepeatT(repeatT);
    gl.setX3DReference(&x3d);
  }
};

// The tests write their files into a fresh directory and make it the working
// directory, so that urls are relative names as in a scene file's directory.
class ImageTextureFiles : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(::chdir(dir_.path().c_str()), 0); }

  TempDir dir_;
  WorkingDirectoryGuard restore_;
};

std::vector<float> textureMatrixOf(const GL::ImageTexture& texture) {
  return std::vector<float>(texture.getTextureTransform(), texture.getTextureTransform() + 16);
}

std::vector<float> scaleMatrix(float s, float t) { return {s, 0, 0, 0, 0, t, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

const std::vector<float> identity = scaleMatrix(1, 1);

GLint textureParameter(GLuint name, GLenum parameter) {
  GLint previous = 0, value = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
  glBindTexture(GL_TEXTURE_2D, name);
  glGetTexParameteriv(GL_TEXTURE_2D, parameter, &value);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
  return value;
}

GLint levelParameter(GLuint name, GLenum parameter) {
  GLint previous = 0, value = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
  glBindTexture(GL_TEXTURE_2D, name);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, parameter, &value);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
  return value;
}

// Level 0 of a texture object as tightly packed RGB bytes.
std::vector<unsigned char> texelsOf(GLuint name) {
  const GLint width = levelParameter(name, GL_TEXTURE_WIDTH), height = levelParameter(name, GL_TEXTURE_HEIGHT);
  std::vector<unsigned char> texels(static_cast<std::size_t>(width) * height * 3);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D, name);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  glPopClientAttrib();
  return texels;
}

// What drawing does for a shape's appearance: texturing on with the texture
// bound and its matrix, times the texture transform's, exactly when the shape
// is textured; off otherwise.
void applyTexturing(const GL::Shape& shape) {
  auto* appearance = dynamic_cast<GL::Appearance*>(shape.getAppearance());
  if (!shape.hasLoadedTexture()) {
    glDisable(GL_TEXTURE_2D);
    return;
  }
  auto* texture = static_cast<GL::ImageTexture*>(appearance->getTexture());
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture->getTexName());
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glMatrixMode(GL_TEXTURE);
  glLoadMatrixf(texture->getTextureTransform());
  if (auto* transform = dynamic_cast<GL::X3DTextureTransform2DNode*>(appearance->getTextureTransform()))
    glMultMatrixf(transform->getTransformMatrix().data());
  glMatrixMode(GL_MODELVIEW);
}

// A quad over the whole view with texture coordinates 0..1 from its bottom left.
void drawTexturedQuad(float s = 1, float t = 1) {
  glColor3f(1, 0, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(-1, -1);
  glTexCoord2f(s, 0);
  glVertex2f(1, -1);
  glTexCoord2f(s, t);
  glVertex2f(1, 1);
  glTexCoord2f(0, t);
  glVertex2f(-1, 1);
  glEnd();
}

// A shape whose appearance holds the texture, linked as the builder links them.
struct TexturedShape {
  GL::Shape shape;
  GL::Appearance appearance;
  GL::X3DGeometryNode geometry;
  explicit TexturedShape(GL::X3DTextureNode* texture) {
    shape.setAppearance(&appearance);
    shape.setGeometry(&geometry);
    appearance.setTexture(texture);
  }
};

// Texturing off and the texture matrix the identity again.
void stopTexturing() {
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glDisable(GL_TEXTURE_2D);
}

// ------------------------------------------------------- without a context

TEST_F(ImageTextureFiles, FailuresAreLoggedAndLeaveTheNodeWithoutATextureObject) {
  ASSERT_TRUE(writeJpeg("quad.jpg", 37, 23));
  ASSERT_TRUE(writeFile("broken.jpg", "not a JPEG file"));
  struct Case {
    const char* name;
    MFString url;
    Lines log;
  };
  const Case cases[] = {
      {"no url", MFString{}, Lines{}},
      {"a missing file", MFString{"missing.jpg"},
       Lines{"sorry, jpg format not yet supported!", "cannot load the image missing.jpg!"}},
      {"not a JPEG file", MFString{"broken.jpg"},
       Lines{"sorry, jpg format not yet supported!", "cannot load the image broken.jpg!"}},
      {"another format", MFString{"picture.png", "quad.jpg"},
       Lines{"sorry, png format not yet supported!", "cannot load the image picture.png!"}},
      // Without a current context the largest texture size reads as 0.
      {"no context", MFString{"quad.jpg"},
       Lines{"ImageTexture::update: the image quad.jpg needs a texture of 64 x 32 pixels, above the "
             "context's GL_MAX_TEXTURE_SIZE of 0!",
             "cannot load the image quad.jpg!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    X3D::ImageTexture x3d;
    x3d.setUrl(c.url);
    GL::ImageTexture texture;
    texture.setX3DReference(&x3d);
    LogCapture log;
    texture.update();
    EXPECT_EQ(log.lines(), c.log);
    EXPECT_EQ(texture.getTexName(), 0u);
    EXPECT_FALSE(texture.hasTextureObject());
    EXPECT_EQ(textureMatrixOf(texture), identity);
  }

  GL::ImageTexture unreferenced;
  X3D::Material notATexture;
  LogCapture log;
  unreferenced.update();
  unreferenced.setX3DReference(&notATexture);
  unreferenced.update();
  EXPECT_EQ(log.text(), "") << "no X3D image texture: nothing happens";
}

// ---------------------------------------------------------- in a context

TEST_F(ImageTextureFiles, AQuadrantImageOfOddSizeShowsEachQuadrantInItsPlace) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  ASSERT_TRUE(writeJpeg("quad.jpg", 37, 23));
  Texture texture("quad.jpg");
  TexturedShape textured(&texture.gl);
  const GL::Shape& shape = textured.shape;
  EXPECT_FALSE(shape.hasLoadedTexture());
  LogCapture log;
  texture.gl.update();
  EXPECT_EQ(log.text(), "");
  ASSERT_TRUE(shape.hasLoadedTexture());
  EXPECT_EQ(textureMatrixOf(texture.gl), identity) << "it repeats both ways: resampled, not padded";

  setUnlitCamera(context);
  applyTexturing(shape);
  drawTexturedQuad();
  const int w = context.width(), h = context.height();
  struct Probe {
    int x, y;
    RGB colour;
  };
  const Probe probes[] = {{w / 4, h / 4, quadrantColours[0]},
                          {3 * w / 4, h / 4, quadrantColours[1]},
                          {w / 4, 3 * h / 4, quadrantColours[2]},
                          {3 * w / 4, 3 * h / 4, quadrantColours[3]},
                          {2, 2, quadrantColours[0]},
                          {w - 3, h - 3, quadrantColours[3]}};
  for (const Probe& p : probes) {
    const Pixel have = context.pixel(p.x, p.y);
    EXPECT_TRUE(near(have, p.colour.r, p.colour.g, p.colour.b, 24))
        << "at (" << p.x << ", " << p.y << "): " << describe(have);
  }
  EXPECT_EQ(countNear(context, 0, 0, 0, 24), 0) << "none of the zero padding shows";
  stopTexturing();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ImageTextureFiles, TheTextureObjectHasTheSpecifiedParametersAndSize) {
  GLContext context(16, 16);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  struct Case {
    unsigned short width, height;
    bool repeatS, repeatT, grey;
    GLint textureWidth, textureHeight;
    float s, t;
  };
  const Case cases[] = {
      {100, 60, false, true, false, 128, 64, 0.78125f, 1},
      {256, 256, true, false, false, 256, 256, 1, 1},
      {1, 1, true, true, true, 1, 1, 1, 1},
      {257, 3, false, false, true, 512, 4, 257.0f / 512, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    ASSERT_TRUE(writeJpeg("picture.jpg", c.width, c.height, c.grey));
    Texture texture("picture.jpg", c.repeatS, c.repeatT);
    texture.gl.update();
    const GLuint name = texture.gl.getTexName();
    ASSERT_NE(name, 0u);
    EXPECT_EQ(textureParameter(name, GL_TEXTURE_MAG_FILTER), GL_NEAREST);
    EXPECT_EQ(textureParameter(name, GL_TEXTURE_MIN_FILTER), GL_NEAREST);
    EXPECT_EQ(textureParameter(name, GL_TEXTURE_WRAP_S), c.repeatS ? GL_REPEAT : GL_CLAMP);
    EXPECT_EQ(textureParameter(name, GL_TEXTURE_WRAP_T), c.repeatT ? GL_REPEAT : GL_CLAMP);
    EXPECT_EQ(levelParameter(name, GL_TEXTURE_WIDTH), c.textureWidth);
    EXPECT_EQ(levelParameter(name, GL_TEXTURE_HEIGHT), c.textureHeight);
    EXPECT_EQ(textureMatrixOf(texture.gl), scaleMatrix(c.s, c.t));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }
}

// What a quad with texture coordinates 0..2 each way shows of a quadrant
// picture, per direction: a side that repeats shows the picture twice, whatever
// its size, and has no padding; a side that clamps keeps the padding and the
// matrix, as before.
TEST_F(ImageTextureFiles, ARepeatingSideRepeatsThePictureItselfAClampedSideKeepsItsPadding) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  struct Case {
    unsigned short width, height;
    bool repeatS, repeatT;
    GLint textureWidth, textureHeight;
    float s, t;
    bool padding;  // zero texels in the texture object
  };
  const Case cases[] = {
      {37, 23, true, true, 64, 32, 1, 1, false},
      {37, 23, true, false, 64, 32, 1, 23.0f / 32, true},
      {37, 23, false, true, 64, 32, 37.0f / 64, 1, true},
      {37, 23, false, false, 64, 32, 37.0f / 64, 23.0f / 32, true},
      {64, 32, true, true, 64, 32, 1, 1, false},
      {64, 32, false, false, 64, 32, 1, 1, false},
      {37, 32, false, true, 64, 32, 37.0f / 64, 1, true},
      {64, 23, true, false, 64, 32, 1, 23.0f / 32, true},
      {100, 60, true, true, 128, 64, 1, 1, false},
      {3, 5, true, true, 4, 8, 1, 1, false},
  };
  setUnlitCamera(context);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + (c.repeatS ? " repeatS" : "") +
                 (c.repeatT ? " repeatT" : ""));
    ASSERT_TRUE(writeJpeg("picture.jpg", c.width, c.height));
    Texture texture("picture.jpg", c.repeatS, c.repeatT);
    texture.gl.update();
    const GLuint name = texture.gl.getTexName();
    ASSERT_NE(name, 0u);
    EXPECT_EQ(levelParameter(name, GL_TEXTURE_WIDTH), c.textureWidth);
    EXPECT_EQ(levelParameter(name, GL_TEXTURE_HEIGHT), c.textureHeight);
    EXPECT_EQ(textureMatrixOf(texture.gl), scaleMatrix(c.s, c.t));
    const std::vector<unsigned char> texels = texelsOf(name);
    int zeros = 0;
    for (std::size_t i = 0; i + 2 < texels.size(); i += 3) zeros += texels[i] + texels[i + 1] + texels[i + 2] == 0;
    EXPECT_EQ(zeros > 0, c.padding) << zeros << " zero texels";

    if (c.width < 8 || c.height < 8) continue;  // quadrants too small to keep their colours in a JPEG file
    TexturedShape textured(&texture.gl);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    applyTexturing(textured.shape);
    drawTexturedQuad(2, 2);
    // Quadrant centres at coordinates 0.25 and 0.75 (pixels 8 and 24), and 1.25
    // and 1.75 (pixels 40 and 56): the second copy where the side repeats.
    for (int x : {8, 24, 40, 56})
      for (int y : {8, 24, 40, 56}) {
        if ((x > 32 && !c.repeatS) || (y > 32 && !c.repeatT)) continue;
        const RGB& want = quadrantColours[(y % 32 > 16 ? 2 : 0) + (x % 32 > 16 ? 1 : 0)];
        const Pixel have = context.pixel(x, y);
        EXPECT_TRUE(near(have, want.r, want.g, want.b, 24)) << "at (" << x << ", " << y << "): " << describe(have);
      }
    if (c.repeatS && c.repeatT) {
      EXPECT_EQ(countNear(context, 0, 0, 0, 24), 0) << "no padding shows";
    }
  }
  stopTexturing();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The picture of 6 x 4 red pixels, repeating both ways, on a quad with
// coordinates 0..2: red everywhere (with padding, 704 of its 4,096 pixels were
// black bands).
TEST_F(ImageTextureFiles, ARepeatingPictureOfOddSizeShowsNoBands) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  Image red;
  ASSERT_TRUE(red.allocate(6, 4, GL_RGB, GL_UNSIGNED_BYTE));
  for (int i = 0; i < 6 * 4; ++i) red.getData()[3 * i] = 255, red.getData()[3 * i + 1] = red.getData()[3 * i + 2] = 0;
  ASSERT_TRUE(red.saveAs("red.jpg", 0.95f));
  Texture texture("red.jpg");
  texture.gl.update();
  TexturedShape textured(&texture.gl);
  setUnlitCamera(context);
  applyTexturing(textured.shape);
  drawTexturedQuad(2, 2);
  EXPECT_EQ(countNear(context, 255, 0, 0, 24), 64 * 64);
  stopTexturing();
}

TEST_F(ImageTextureFiles, TexelsOfAnyWidthUploadRightAndThePixelStoreStateIsTheCallers) {
  GLContext context(16, 16);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  struct Case {
    unsigned short width, height;
    bool grey;
  };
  // Enlarged widths 1, 2, 4 and 8: RGB rows of 3, 6, 12 and 24 bytes.
  const Case cases[] = {{1, 3, false}, {2, 2, false}, {3, 5, false}, {5, 2, false}, {3, 3, true}};
  GLuint callerTexture = 0;
  glGenTextures(1, &callerTexture);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + (c.grey ? " grey" : ""));
    ASSERT_TRUE(writeJpeg("pattern.jpg", c.width, c.height, c.grey, true));
    Image expected("pattern.jpg");
    float ignored[16];
    ASSERT_TRUE(expected.resizeGL(ignored));
    // A caller's pixel-store state that misreads tightly packed rows.
    glBindTexture(GL_TEXTURE_2D, callerTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 3);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 1);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 1);
    const GLStateProbe before = GLStateProbe::read();

    Texture texture("pattern.jpg", false, false);  // padded as resizeGL pads
    texture.gl.update();
    EXPECT_EQ(GLStateProbe::read(), before) << GLStateProbe::read().describe();
    ASSERT_NE(texture.gl.getTexName(), 0u);

    std::vector<unsigned char> want;
    const unsigned char* p = expected.getData();
    for (int i = 0; i < expected.getWidth() * expected.getHeight(); ++i) {
      for (int k = 0; k < 3; ++k) want.push_back(p[c.grey ? i : 3 * i + k]);
    }
    EXPECT_EQ(texelsOf(texture.gl.getTexName()), want);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  }
  glDeleteTextures(1, &callerTexture);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ImageTextureFiles, EachNodeDeletesOnlyTheTextureObjectItCreated) {
  GLContext context(16, 16);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  ASSERT_TRUE(writeJpeg("quad.jpg", 37, 23));
  ASSERT_TRUE(writeJpeg("small.jpg", 4, 4));
  auto source = std::make_unique<Texture>("quad.jpg");
  source->gl.update();
  const GLuint first = source->gl.getTexName();
  ASSERT_TRUE(glIsTexture(first));

  // A second update leaves one texture object, not two. The caller had the old
  // one bound: deleting it leaves none bound, as OpenGL's own deletion does.
  glBindTexture(GL_TEXTURE_2D, first);
  source->x3d.setUrl(MFString{"small.jpg"});
  source->gl.update();
  const GLuint second = source->gl.getTexName();
  ASSERT_TRUE(glIsTexture(second));
  EXPECT_TRUE(second == first || !glIsTexture(first)) << "the first one is gone";
  EXPECT_EQ(GLStateProbe::read().textureBinding, 0);
  EXPECT_EQ(levelParameter(second, GL_TEXTURE_WIDTH), 4);
  EXPECT_EQ(textureMatrixOf(source->gl), identity);

  // A failed update keeps the texture object and matrix the node had.
  source->x3d.setUrl(MFString{"missing.jpg"});
  {
    LogCapture log;
    source->gl.update();
    EXPECT_EQ(log.lines(), (Lines{"sorry, jpg format not yet supported!", "cannot load the image missing.jpg!"}));
  }
  EXPECT_EQ(source->gl.getTexName(), second);
  EXPECT_TRUE(glIsTexture(second));

  // A copy holds no texture object until its own update.
  source->x3d.setUrl(MFString{"quad.jpg"});
  source->gl.update();
  const GLuint sourceName = source->gl.getTexName();
  std::unique_ptr<X3DAbstractNode> copy(source->gl.clone());
  auto* glCopy = dynamic_cast<GL::ImageTexture*>(copy.get());
  ASSERT_NE(glCopy, nullptr);
  EXPECT_EQ(glCopy->getTexName(), 0u);
  EXPECT_FALSE(glCopy->hasTextureObject());
  EXPECT_EQ(textureMatrixOf(*glCopy), textureMatrixOf(source->gl));
  glCopy->update();
  const GLuint copyName = glCopy->getTexName();
  ASSERT_NE(copyName, 0u);
  EXPECT_NE(copyName, sourceName);

  source.reset();  // the X3D node goes with it: the copy keeps its texture object
  EXPECT_FALSE(glIsTexture(sourceName));
  EXPECT_TRUE(glIsTexture(copyName));
  glCopy->setX3DReference(nullptr);
  copy.reset();
  EXPECT_FALSE(glIsTexture(copyName));

  // Destroying a node that never loaded deletes nothing, not even the bound texture.
  GLuint callerTexture = 0;
  glGenTextures(1, &callerTexture);
  glBindTexture(GL_TEXTURE_2D, callerTexture);
  { GL::ImageTexture neverLoaded; }
  EXPECT_TRUE(glIsTexture(callerTexture));
  glDeleteTextures(1, &callerTexture);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ImageTextureFiles, OnlyTheShapeWhoseAppearanceHoldsALoadedTextureIsDrawnTextured) {
  GLContext context(32, 32);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  ASSERT_TRUE(writeJpeg("quad.jpg", 8, 8));
  Texture texture("quad.jpg");
  texture.gl.update();
  GL::X3DGeometryNode geometry;
  GL::Appearance textured, plain;
  textured.setTexture(&texture.gl);
  GL::Shape first, second;
  first.setAppearance(&textured);
  first.setGeometry(&geometry);
  second.setAppearance(&plain);
  second.setGeometry(&geometry);

  setUnlitCamera(context);
  applyTexturing(first);
  drawTexturedQuad();
  EXPECT_TRUE(near(context.pixel(4, 4), 255, 0, 0, 24)) << describe(context.pixel(4, 4));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));

  // The next shape has texture coordinates but no texture: its own colour.
  glClear(GL_DEPTH_BUFFER_BIT);
  applyTexturing(second);
  drawTexturedQuad();
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_EQ(countNear(context, 255, 0, 255, 2), 32 * 32);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
}

}  // namespace
