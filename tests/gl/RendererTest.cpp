// The renderer drawing GL scenes built in code in the offscreen context:
// transforms, materials that carry over, texturing only for textured shapes,
// texture matrices, a switch's choice, normals under scaling, and the caller's
// state as it was. Without a context: the state object and its holds.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "gl/RenderScene.h"
#include "support/Capture.h"
#include "support/GLContext.h"
#include "support/TempDir.h"

using namespace Vorlan;
using namespace vorlan_test;

namespace {

using Matrix = std::array<GLfloat, 16>;

// The sixteen values come column by column, as OpenGL keeps them. A matrix is asked for by its own
// name (GL_MODELVIEW_MATRIX and so on), so the answer does not depend on the current matrix mode.
Matrix matrixOf(GLenum which) {
  Matrix m{};
  glGetFloatv(which, m.data());
  return m;
}

// a x b of two column-major 4x4 matrices.
Matrix product(const float* a, const float* b) {
  Matrix m{};
  // Element (row, column) lies at index column * 4 + row, so a translation sits at 12, 13 and 14.
  // The sums rely on m starting at zero. The order is that of glMultMatrixf: with a current and b
  // multiplied onto it, a point meets b first and then a.
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row)
      for (int k = 0; k < 4; ++k) m[column * 4 + row] += a[k * 4 + row] * b[column * 4 + k];
  return m;
}

// A solid-coloured JPEG of width x height in the working directory.
bool writeSolidJpeg(const std::string& name, unsigned short width, unsigned short height, unsigned char r,
                    unsigned char g, unsigned char b) {
  Image image;
  // A failed allocation or save comes back as false. The callers put it in ASSERT_TRUE, so a test
  // stops there and does not go on to blame the renderer for an absent texture.
  if (!image.allocate(width, height, GL_RGB, GL_UNSIGNED_BYTE)) return false;
  unsigned char* p = image.getData();
  // The pixels are filled as one run of three bytes each with no gap between rows: 8 x 8 pixels
  // take 192 bytes. JPEG is lossy, so colours read back from such a texture are compared with
  // near, not for equality.
  for (int i = 0; i < width * height; ++i) {
    *p++ = r;
    *p++ = g;
    *p++ = b;
  }
  return image.saveAs(name.c_str(), 0.95f);
}

std::vector<GLfloat> frontMaterial(GLenum name) {
  // Room for four floats, which the colour names (GL_EMISSION, GL_DIFFUSE) fill completely. A name
  // with a single value, such as GL_SHININESS, would leave the other three at zero.
  std::vector<GLfloat> values(4);
  glGetMaterialfv(GL_FRONT, name, values.data());
  return values;
}

TEST(Renderer, DrawsEachShapeWhereItsTransformsPutItInItsMaterialsColour) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setLitCamera(context);
  RenderScene scene;
  // Red on the left; green in the top right through two nested transforms;
  // blue in the bottom right, half hidden behind a yellow box nearer the viewer.
  scene.boxAt(scene.root(), SFVec3f(-0.5f, 0, 0), SFVec3f(0.5f, 0.5f, 0.5f), SFColor(1, 0, 0));
  GL::Transform* right = scene.transform(scene.root(), SFVec3f(0.5f, 0, 0));
  scene.boxAt(right, SFVec3f(0, 0.5f, 0), SFVec3f(0.5f, 0.5f, 0.5f), SFColor(0, 1, 0));
  scene.boxAt(right, SFVec3f(0, -0.5f, 0), SFVec3f(0.5f, 0.5f, 0.5f), SFColor(0, 0, 1));
  scene.boxAt(right, SFVec3f(0.25f, -0.5f, 1), SFVec3f(0.5f, 0.5f, 0.5f), SFColor(1, 1, 0));

  GL::Renderer renderer;
  const Matrix modelview = matrixOf(GL_MODELVIEW_MATRIX);
  renderer.render(scene.root());
  EXPECT_EQ(matrixOf(GL_MODELVIEW_MATRIX), modelview) << "every transform pushed is popped";

  struct Probe {
    float x, y;
    int r, g, b;
  };
  // Positions are the sums of the nested translations: green lies at (0.5, 0) + (0, 0.5). Blue
  // spans x from 0.25 to 0.75 and yellow from 0.5 to 1, so 0.375 meets the visible half of blue
  // and 0.625 the yellow in front of it. The last two probes lie beside the boxes and must stay
  // black.
  const Probe probes[] = {{-0.5f, 0, 255, 0, 0},    {0.5f, 0.5f, 0, 255, 0},  {0.375f, -0.5f, 0, 0, 255},
                          {0.625f, -0.5f, 255, 255, 0}, {-0.5f, 0.5f, 0, 0, 0}, {0, 0, 0, 0, 0}};
  for (const Probe& p : probes) {
    const Pixel pixel = context.pixel(pixelOf(p.x, 64), pixelOf(p.y, 64));
    EXPECT_TRUE(near(pixel, p.r, p.g, p.b)) << "at " << p.x << ", " << p.y << ": " << describe(pixel);
  }
  // The view is 2 units wide on 64 pixels, so a side of 0.5 is 16 pixels. Exact counts also catch
  // a box that is shifted, scaled or drawn twice, which the single probes could miss.
  EXPECT_EQ(countNear(context, 255, 0, 0), 16 * 16);
  EXPECT_EQ(countNear(context, 0, 255, 0), 16 * 16);
  EXPECT_EQ(countNear(context, 0, 0, 255), 8 * 16) << "the yellow box hides the right half";
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Renderer, AShapeWithoutMaterialKeepsThePreviousOneAndTheWalkGivesTheCallersBack) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setLitCamera(context);
  const GLfloat callerEmission[] = {0, 0.25f, 0, 1};
  // An emission unlike both OpenGL's default and the magenta of the first box. If the walk reset
  // the material instead of restoring it, or left magenta behind, the comparison at the end would
  // tell.
  glMaterialfv(GL_FRONT, GL_EMISSION, callerEmission);
  const std::vector<GLfloat> callerDiffuse = frontMaterial(GL_DIFFUSE);
  RenderScene scene;
  scene.boxAt(scene.root(), SFVec3f(-0.5f, 0, 0), SFVec3f(0.5f, 0.5f, 0.5f), SFColor(1, 0, 1));
  // Added after the magenta box, so it is drawn with whatever material that one left. It must not
  // fall back to the caller's faint green emission, which would halve the magenta count below.
  scene.shape(scene.transform(scene.root(), SFVec3f(0.5f, 0, 0)), scene.box(SFVec3f(0.5f, 0.5f, 0.5f)), nullptr);

  GL::Renderer().render(scene.root());
  EXPECT_EQ(countNear(context, 255, 0, 255), 2 * 16 * 16) << "both boxes magenta";
  EXPECT_EQ(frontMaterial(GL_EMISSION), (std::vector<GLfloat>{0, 0.25f, 0, 1}));
  EXPECT_EQ(frontMaterial(GL_DIFFUSE), callerDiffuse);
}

TEST(Renderer, EveryWalkStartsFromTheCallersMaterialSoEveryFrameIsTheSame) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  // A box without material on the left, a red one on the right: drawn last, the
  // red must not reach the left box of the next frame.
  RenderScene scene;
  scene.shape(scene.transform(scene.root(), SFVec3f(-0.5f, 0, 0)), scene.box(SFVec3f(0.5f, 0.5f, 0.5f)), nullptr);
  scene.boxAt(scene.root(), SFVec3f(0.5f, 0, 0), SFVec3f(0.5f, 0.5f, 0.5f), SFColor(1, 0, 0));
  // The material a caller sets before each frame, and the colour in which the box without material
  // must then appear.
  struct Caller {
    const char* name;
    std::vector<GLfloat> emission, diffuse;
    int r, g, b;  // the box without material
  };
  // OpenGL's default material, lit by the white headlight: grey 0.8.
  const Caller callers[] = {{"OpenGL's default material", {0, 0, 0, 1}, {0.8f, 0.8f, 0.8f, 1}, 204, 204, 204},
                            {"an emissive cyan", {0, 1, 1, 1}, {0, 0, 0, 1}, 0, 255, 255}};
  GL::Renderer renderer;
  for (const Caller& c : callers) {
    SCOPED_TRACE(c.name);
    // One whole frame as an application would draw it: camera, the caller's material, the walk. It
    // returns all pixels, so later frames are compared byte for byte with the first and not just
    // at two points.
    auto frame = [&] {
      setLitCamera(context);
      glMaterialfv(GL_FRONT, GL_EMISSION, c.emission.data());
      glMaterialfv(GL_FRONT, GL_DIFFUSE, c.diffuse.data());
      renderer.render(scene.root());
      return context.readPixels();
    };
    const std::vector<unsigned char> first = frame();
    EXPECT_TRUE(near(context.pixel(16, 32), c.r, c.g, c.b)) << describe(context.pixel(16, 32));
    EXPECT_TRUE(near(context.pixel(48, 32), 255, 0, 0)) << describe(context.pixel(48, 32));
    // The same renderer draws the same scene again. Had the red of the last box survived the first
    // walk, the left box would now come out red and the two images would differ.
    EXPECT_EQ(frame(), first) << "the second frame";
    {
      StdoutCapture out;
      // Column 16, row 32 is the middle of the box without material. A selection walks the scene
      // as well, so it is held to the same rule: the caller's material is back afterwards, and the
      // next frame matches the first.
      renderer.select(scene.root(), 16, 32);
    }
    EXPECT_EQ(frontMaterial(GL_EMISSION), c.emission) << "after a selection";
    EXPECT_EQ(frame(), first) << "a frame after a selection";
    EXPECT_EQ(frontMaterial(GL_EMISSION), c.emission);
    EXPECT_EQ(frontMaterial(GL_DIFFUSE), c.diffuse);
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Renderer, ScaledTransformsAreLitAsUnscaledOnesAndTheCallersNormalizeComesBack) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  for (GLboolean callerNormalize : {GL_FALSE, GL_TRUE}) {
    SCOPED_TRACE(callerNormalize ? "caller normalizes" : "caller does not normalize");
    setLitCamera(context);
    if (callerNormalize)
      glEnable(GL_NORMALIZE);
    else
      glDisable(GL_NORMALIZE);
    RenderScene scene;
    // A white diffuse box facing the headlight, of size 0.4 scaled up four
    // times: without renormalising, its normals would shrink to 1 / 1.6.
    GL::Transform* scaled = scene.transform(scene.root(), SFVec3f(0, 0, 0), SFVec3f(4, 4, 4));
    // The box ends up 0.4 * 4 = 1.6 wide and so covers the centre pixel. Its emission is black, so
    // its brightness comes from lighting alone: normals shortened to 1 / 1.6 would give about 159
    // where 255 is expected.
    scene.shape(scaled, scene.box(SFVec3f(0.4f, 0.4f, 0.4f)), scene.material(SFColor(0, 0, 0), SFColor(1, 1, 1)));
    GL::Renderer().render(scene.root());
    EXPECT_TRUE(near(context.centre(), 255, 255, 255)) << describe(context.centre());
    // Both values are tried because a walk that simply enabled normalizing, or simply disabled it
    // at the end, would still pass for one of them.
    EXPECT_EQ(glIsEnabled(GL_NORMALIZE), callerNormalize);
  }
}

TEST(Renderer, TexturingIsOnExactlyWhileGeometryWithTextureCoordinatesDrawsInATexturedShape) {
  GLContext context(128, 128);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  ASSERT_TRUE(writeSolidJpeg("blue.jpg", 8, 8, 0, 0, 255));
  // The PNG file holds the very bytes of blue.jpg, which has loaded by then under its own name.
  // The refusal expected further down therefore depends on the file name, not on the content.
  ASSERT_TRUE(writeFile("blue.png", readFile("blue.jpg")));
  RenderScene scene;
  GL::ImageTexture* blue = scene.texture("blue.jpg");
  ASSERT_TRUE(blue->hasTextureObject());
  GL::ImageTexture* missing = scene.texture("missing.jpg");
  ASSERT_FALSE(missing->hasTextureObject());
  GL::ImageTexture* png = nullptr;
  {
    LogCapture log;
    png = scene.texture("blue.png");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"sorry, png format not yet supported!",
                                                     "cannot load the image blue.png!"}));
  }
  ASSERT_FALSE(png->hasTextureObject()) << "only JPEG files are read";

  // Each in a white emissive material, 0.2 across, three rows of five. Only
  // geometry with texture coordinates shows the blue texture; the rest draws
  // as it would without it (texturing would tint it with one blue texel: white
  // would turn blue, red black).
  const SFColor red(1, 0, 0);
  // One cell of the grid: what to draw, the texture its appearance gets (null for none) and the
  // colour expected in its middle. The geometry is a function, so its nodes are built when the
  // scene is put together, and each call gives a new node.
  struct Item {
    const char* name;
    std::function<GL::X3DGeometryNode*()> geometry;
    GL::X3DTextureNode* texture;
    int r, g, b;
  };
  const Item items[] = {
      {"textured box", [&] { return scene.box(SFVec3f(0.2f, 0.2f, 0.2f)); }, blue, 255, 255, 255},
      {"textured sphere", [&] { return scene.mirror<GL::Sphere>(new X3D::Sphere(0.1f)); }, blue, 255, 255, 255},
      {"textured cone", [&] { return scene.mirror<GL::Cone>(new X3D::Cone(0.1f, 0.2f, true, true)); }, blue, 255,
       255, 255},
      {"textured cylinder",
       [&] { return scene.mirror<GL::Cylinder>(new X3D::Cylinder(true, 0.1f, 0.2f, true, true)); }, blue, 255, 255,
       255},
      {"textured face set without texture coordinates", [&] { return scene.faceSquare(0.1f, false); }, blue, 255,
       255, 255},
      {"textured face set with texture coordinates", [&] { return scene.faceSquare(0.1f, true); }, blue, 0, 0, 255},
      {"textured triangle set", [&] { return scene.texturedSquare(0.1f); }, blue, 0, 0, 255},
      {"textured red line set", [&] { return scene.line(0.1f, 0, &red); }, blue, 255, 0, 0},
      {"textured red point set", [&] { return scene.point(0, &red); }, blue, 255, 0, 0},
      {"box without texture", [&] { return scene.box(SFVec3f(0.2f, 0.2f, 0.2f)); }, nullptr, 255, 255, 255},
      {"face set with texture coordinates, no texture", [&] { return scene.faceSquare(0.1f, true); }, nullptr, 255,
       255, 255},
      {"triangle set, no texture", [&] { return scene.texturedSquare(0.1f); }, nullptr, 255, 255, 255},
      {"texture not loaded", [&] { return scene.texturedSquare(0.1f); }, missing, 255, 255, 255},
      {"PNG texture", [&] { return scene.texturedSquare(0.1f); }, png, 255, 255, 255},
      {"textured triangle set again", [&] { return scene.texturedSquare(0.1f); }, blue, 0, 0, 255},
  };
  // Index to cell centre, with i / 5 as an integer division giving the row. The red point set, i =
  // 8, goes to column 3 of row 1, that is x = 0.4, y = 0, and is read back at pixel (89, 64).
  // Drawing and reading both go through this function, so they cannot drift apart.
  auto place = [](std::size_t i) { return SFVec3f(-0.8f + 0.4f * (i % 5), 0.6f - 0.6f * (i / 5), 0); };
  for (std::size_t i = 0; i < std::size(items); ++i)
    scene.shape(scene.transform(scene.root(), place(i)), items[i].geometry(), scene.material(SFColor(1, 1, 1)),
                items[i].texture);

  for (GLboolean callerTexturing : {GL_FALSE, GL_TRUE}) {
    SCOPED_TRACE(callerTexturing ? "caller's texturing on" : "caller's texturing off");
    setLitCamera(context);
    // The expected colours are the same in both passes. With the caller's texturing on, the shapes
    // that should be plain show whether the walk turns texturing off for them and does not just
    // leave it as found.
    if (callerTexturing) glEnable(GL_TEXTURE_2D);
    GL::Renderer().render(scene.root());
    for (std::size_t i = 0; i < std::size(items); ++i) {
      const Pixel pixel = context.pixel(pixelOf(place(i).x, 128), pixelOf(place(i).y, 128));
      EXPECT_TRUE(near(pixel, items[i].r, items[i].g, items[i].b)) << items[i].name << ": " << describe(pixel);
    }
    EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), callerTexturing);
    // Undoes the caller's glEnable above, after the check that the walk had left it on.
    glDisable(GL_TEXTURE_2D);
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Renderer, TheTextureMatrixIsTheImagesTimesTheTransformsAndCarriesOverWithinAWalk) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setLitCamera(context);
  // Neither side is a power of two. The image is padded to 128 x 64, which makes its texture
  // matrix differ from the identity, so a forgotten factor in the product cannot go unnoticed.
  ASSERT_TRUE(writeSolidJpeg("wide.jpg", 100, 60, 255, 255, 255));
  RenderScene scene;
  GL::ImageTexture* texture = scene.texture("wide.jpg");
  // Clamped both ways: the padded image's matrix (a repeating side has none).
  auto* image = dynamic_cast<X3D::ImageTexture*>(texture->getX3DReference());
  image->setRepeatS(false);
  image->setRepeatT(false);
  // The first update ran inside scene.texture, while the image still had its default repeat flags.
  // The matrix for the clamped image needs this second one.
  texture->update();
  ASSERT_TRUE(texture->hasTextureObject());
  auto* source = new X3D::TextureTransform;
  source->setTranslation(SFVec2f(0.5f, 0.25f));
  source->setScale(SFVec2f(2, 3));
  auto* textureTransform = scene.mirror<GL::TextureTransform>(source);
  scene.shape(scene.root(), scene.box(SFVec3f(1, 1, 1)), scene.material(SFColor(1, 1, 1)), texture,
              textureTransform);
  // Then a shape without texture: it finds the texture matrix the first one set.
  MaterialProbe probe;
  Matrix carried{};
  // Runs inside the probe's draw, in the middle of the walk. After the walk the caller's matrix is
  // back, so this is the moment at which the carried one can be read.
  probe.then = [&carried] { carried = matrixOf(GL_TEXTURE_MATRIX); };
  scene.shape(scene.transform(scene.root(), SFVec3f(0.5f, 0.5f, 0)), &probe, nullptr);

  // The caller's texture matrix comes back after the walk.
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  // A shift makes the caller's matrix differ from the identity; otherwise a walk that merely
  // loaded the identity at its end would pass for one that restores.
  glTranslatef(0.125f, 0, 0);
  glMatrixMode(GL_MODELVIEW);
  const Matrix callers = matrixOf(GL_TEXTURE_MATRIX);
  const Matrix projection = matrixOf(GL_PROJECTION_MATRIX);
  GL::Renderer().render(scene.root());
  // Asserted first, since carried is still all zeros if the probe was never drawn, and the
  // comparisons below would then say nothing about the matrix.
  ASSERT_EQ(probe.draws, 1);
  const float* scale = texture->getTextureTransform();
  // Elements 0 and 5 are the scales in s and t: 100 / 128 = 0.78125 and 60 / 64 = 0.9375. They
  // shrink coordinates 0..1 to the part of the padded texture that holds the image. Both fractions
  // are exact in binary, so they can be compared with EXPECT_EQ.
  EXPECT_EQ(scale[0], 100.0f / 128);
  EXPECT_EQ(scale[5], 60.0f / 64);
  // Image matrix on the left: a texture coordinate goes through the TextureTransform first and is
  // then shrunk to the image. Swapped factors would scale the transform's translation differently.
  EXPECT_EQ(carried, product(scale, textureTransform->getTransformMatrix().data()));
  EXPECT_EQ(matrixOf(GL_TEXTURE_MATRIX), callers);
  EXPECT_EQ(matrixOf(GL_PROJECTION_MATRIX), projection);
  GLint binding = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &binding);
  EXPECT_EQ(static_cast<unsigned int>(binding), texture->getTexName()) << "the binding carries over";
  GLfloat mode = 0;
  glGetTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  EXPECT_EQ(mode, static_cast<GLfloat>(GL_MODULATE));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A texture transform in an appearance without a texture multiplies onto the
// texture matrix it finds: once per walk, from the caller's matrix every time.
TEST(Renderer, ATextureTransformWithoutTextureLeavesTheNextWalkAlone) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setLitCamera(context);
  RenderScene scene;
  auto* source = new X3D::TextureTransform;
  source->setScale(SFVec2f(2, 2));
  auto* textureTransform = scene.mirror<GL::TextureTransform>(source);
  MaterialProbe probe;
  Matrix seen{};
  probe.then = [&seen] { seen = matrixOf(GL_TEXTURE_MATRIX); };
  scene.shape(scene.root(), &probe, scene.material(SFColor(1, 1, 1)), nullptr, textureTransform);

  const Matrix identity = matrixOf(GL_TEXTURE_MATRIX);
  GL::Renderer renderer;
  // The matrix the probe saw in each walk: three frames, then the selection. If a walk built on
  // the one before, the scale of 2 would grow to 4 and then 8, while the check at the end wants
  // the same single product for them all.
  std::vector<Matrix> walks;
  for (int frame = 0; frame < 3; ++frame) {
    renderer.render(scene.root());
    walks.push_back(seen);
    EXPECT_EQ(matrixOf(GL_TEXTURE_MATRIX), identity) << "after frame " << frame;
  }
  {
    StdoutCapture out;
    renderer.select(scene.root(), 32, 32);
  }
  walks.push_back(seen);
  EXPECT_EQ(matrixOf(GL_TEXTURE_MATRIX), identity) << "after a selection";
  const Matrix once = product(identity.data(), textureTransform->getTransformMatrix().data());
  for (const Matrix& m : walks) EXPECT_EQ(m, once);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Renderer, ASwitchDrawsOnlyItsChosenChild) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  // A value of whichChoice and the children that must then be seen. Besides the three drawable
  // children it covers -1 for none, 3 for a child that has no GL node, and 99 for an index past
  // the end.
  struct Case {
    int whichChoice;
    bool red, green, blue;
  };
  const Case cases[] = {{-1, false, false, false}, {0, true, false, false}, {1, false, true, false},
                        {2, false, false, true},   {3, false, false, false}, {99, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("whichChoice " + std::to_string(c.whichChoice));
    RenderScene scene;
    auto* x3dSwitch = new X3D::Switch;
    auto* glSwitch = scene.mirror<GL::Switch>(x3dSwitch);
    scene.root()->addChild(glSwitch);
    const SFColor colours[] = {SFColor(1, 0, 0), SFColor(0, 1, 0), SFColor(0, 0, 1)};
    for (int i = 0; i < 3; ++i) {
      GL::Transform* child = scene.transform(glSwitch, SFVec3f(-0.5f + 0.5f * i, 0, 0));
      scene.shape(child, scene.box(SFVec3f(0.25f, 0.25f, 0.25f)), scene.material(colours[i]));
      // The X3D switch gets the sources of the GL children in the same order, so index i names the
      // same child on both sides. The kit already owns these nodes; adding them here just links
      // them.
      X3DAbstractNode* source = child->getX3DReference();
      x3dSwitch->addChild(source);
    }
    // A fourth X3D child that built no GL node.
    X3DAbstractNode* unbuilt = scene.own(new X3D::Group);
    x3dSwitch->addChild(unbuilt);
    x3dSwitch->setWhichChoice(c.whichChoice);
    // The update made by mirror saw a switch without children or choice. It is repeated once both
    // are set, or the GL switch would not know of them.
    glSwitch->update();

    setLitCamera(context);
    GL::Renderer().render(scene.root());
    // A side of 0.25 is 8 pixels, and the three boxes stand apart at x = -0.5, 0 and 0.5, so none
    // can hide another and a count of 0 means not drawn.
    EXPECT_EQ(countNear(context, 255, 0, 0), c.red ? 8 * 8 : 0);
    EXPECT_EQ(countNear(context, 0, 255, 0), c.green ? 8 * 8 : 0);
    EXPECT_EQ(countNear(context, 0, 0, 255), c.blue ? 8 * 8 : 0);
  }
}

TEST(Renderer, LeavesTheCallersStateAsItFoundItButColourMaterialAndTheTextureBinding) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  ASSERT_TRUE(writeSolidJpeg("grey.jpg", 4, 4, 128, 128, 128));
  RenderScene scene;
  GL::Transform* moved = scene.transform(scene.root(), SFVec3f(0.25f, 0, 0), SFVec3f(2, 1, 1));
  GL::ImageTexture* texture = scene.texture("grey.jpg");
  scene.shape(moved, scene.box(SFVec3f(0.25f, 0.25f, 0.25f)), scene.material(SFColor(1, 1, 1)), texture);
  scene.shape(moved, scene.texturedSquare(0.5f), scene.material(SFColor(0, 1, 0)));
  auto* x3dSwitch = new X3D::Switch;
  auto* glSwitch = scene.mirror<GL::Switch>(x3dSwitch);
  moved->addChild(glSwitch);
  scene.boxAt(glSwitch, SFVec3f(0, 0.5f, 0), SFVec3f(0.25f, 0.25f, 0.25f), SFColor(1, 0, 0));

  // What the caller has switched on before the walk. The matrix mode varies too, because a walk
  // that pushes matrices has to change it and must put it back.
  struct SetUp {
    const char* name;
    GLenum matrixMode;
    bool normalize, texturing, colourMaterial;
  };
  const SetUp setUps[] = {{"projection mode, colour material, texturing", GL_PROJECTION, false, true, true},
                          {"texture mode, normalizing", GL_TEXTURE, true, false, false},
                          {"modelview mode, nothing enabled", GL_MODELVIEW, false, false, false}};
  GL::Renderer renderer;
  for (const SetUp& s : setUps) {
    SCOPED_TRACE(s.name);
    setLitCamera(context);
    // Culling on, front faces culled and clockwise winding are all the opposite of OpenGL's
    // defaults, so a walk that reset them to the defaults would be noticed.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glFrontFace(GL_CW);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(0.1f, 0, 0);
    // Set after the translation, which has to go onto the modelview matrix and not onto the one
    // this set-up leaves current.
    glMatrixMode(s.matrixMode);
    if (s.normalize) glEnable(GL_NORMALIZE);
    if (s.texturing) glEnable(GL_TEXTURE_2D);
    if (s.colourMaterial) glEnable(GL_COLOR_MATERIAL);
    const Matrix modelview = matrixOf(GL_MODELVIEW_MATRIX);
    const Matrix projection = matrixOf(GL_PROJECTION_MATRIX);

    // The expectation is the caller's state read just before the walk, with two fields replaced:
    // colour material ends up off, and the texture of the first shape stays bound although the
    // shapes after it have none.
    GLStateProbe expected = GLStateProbe::read();
    expected.colorMaterial = GL_FALSE;
    expected.textureBinding = static_cast<GLint>(texture->getTexName());
    renderer.render(scene.root());
    const GLStateProbe after = GLStateProbe::read();
    EXPECT_EQ(after, expected) << "expected: " << expected.describe() << "\nafter:    " << after.describe();
    EXPECT_EQ(matrixOf(GL_MODELVIEW_MATRIX), modelview);
    EXPECT_EQ(matrixOf(GL_PROJECTION_MATRIX), projection);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // Takes back this round's settings so that the next set-up starts from the defaults. Colour
    // material needs no line here, as the walk itself leaves it off.
    glDisable(GL_NORMALIZE);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
  }
}

TEST(Renderer, MatricesAndColoursOfAnotherLengthAreNotHandedToOpenGL) {
  GLContext context(64, 64);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setLitCamera(context);
  RenderScene scene;
  // A transform whose matrix was set to three values draws its shape untransformed;
  // a material whose emissive colour holds two keeps the previous one, and its
  // well-formed diffuse colour is handed over.
  GL::Transform* shortMatrix = scene.transform(scene.root(), SFVec3f(0.5f, 0, 0));
  // Three values instead of sixteen, replacing the translation by 0.5. The box must then appear
  // around the centre; had the old translation still been used, it would cover columns 40 to 55
  // and miss the centre pixel.
  shortMatrix->setTransformMatrix(MFFloat{2, 0, 0});
  GL::Material* shortColour = scene.material(SFColor(0, 0, 0), SFColor(0, 0, 0));
  shortColour->setEmissiveColor(MFFloat{1, 1});
  scene.shape(shortMatrix, scene.box(SFVec3f(0.5f, 0.5f, 0.5f)), shortColour);
  // Cyan has no red, which makes the diffuse colour visible: if the material's black one were
  // dropped together with the bad emission, OpenGL's default of 0.8 would add a red of about 204
  // under the headlight.
  const GLfloat cyan[] = {0, 1, 1, 1};
  glMaterialfv(GL_FRONT, GL_EMISSION, cyan);

  GL::Renderer().render(scene.root());
  // Lit cyan only: the caller's emission kept, the black diffuse colour taken.
  EXPECT_TRUE(near(context.centre(), 0, 255, 255)) << describe(context.centre());
  EXPECT_EQ(countNear(context, 0, 255, 255), 16 * 16);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Renderer, ANullRootOnlyDisablesColourMaterial) {
  GLContext context(16, 16);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  setUnlitCamera(context);
  glEnable(GL_COLOR_MATERIAL);
  GLStateProbe expected = GLStateProbe::read();
  // Colour material was enabled just above, so this is a real change, and the one difference
  // allowed between the two readings.
  expected.colorMaterial = GL_FALSE;
  GL::Renderer().render(nullptr);
  EXPECT_EQ(GLStateProbe::read(), expected);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// --- Without a context ---

TEST(RendererState, RenderersShareOneStateThatTheLastOneGivesBack) {
  // This depends on the order of the tests within a process. The renderers of the tests above were
  // local and gave the state back, whereas the one from Renderer::getInstance keeps it, so the
  // test that calls it has to come later.
  ASSERT_EQ(GL::RendererStateVariables::findInstance(), nullptr) << "nothing made one yet";
  {
    GL::Renderer first;
    GL::RendererStateVariables* shared = GL::RendererStateVariables::findInstance();
    ASSERT_NE(shared, nullptr);
    {
      GL::Renderer second;
      EXPECT_EQ(GL::RendererStateVariables::getInstance(), shared);
    }
    EXPECT_EQ(GL::RendererStateVariables::findInstance(), shared) << "the first renderer still holds it";
    EXPECT_FALSE(shared->getSelectionMode());
    EXPECT_EQ(shared->getShape(), nullptr);
    // The current id is the index of the last shape stored, so -1 stands for an empty list.
    EXPECT_EQ(shared->getCurrentId(), -1);
    EXPECT_EQ(shared->getSelectionBufferSize(), 32768u);
  }
  EXPECT_EQ(GL::RendererStateVariables::findInstance(), nullptr);
  // A shape that goes away looks for the state but makes none.
  { GL::Shape shape; }
  EXPECT_EQ(GL::RendererStateVariables::findInstance(), nullptr);
}

TEST(RendererState, TheProcessWideRendererHoldsTheStateForGood) {
  GL::Renderer* shared = GL::Renderer::getInstance();
  EXPECT_EQ(GL::Renderer::getInstance(), shared);
  GL::RendererStateVariables* state = GL::RendererStateVariables::findInstance();
  // The state must exist before the next line can show anything: comparing against a null pointer
  // would also succeed if no renderer held a state at all.
  ASSERT_NE(state, nullptr);
  { GL::Renderer other; }
  EXPECT_EQ(GL::RendererStateVariables::findInstance(), state) << "another renderer's end keeps it";
  shared->render(nullptr);  // no context: nothing is drawn
  EXPECT_FALSE(state->getSelectionMode());
}

TEST(RendererState, AShapeThatGoesAwayLeavesNoEntryBehind) {
  GL::Renderer renderer;
  GL::RendererStateVariables* state = GL::RendererStateVariables::getInstance();
  // Allocated by hand so that the test decides when each shape dies. The checks between here and
  // the deletes are EXPECT and not ASSERT, so a failing one does not leave the shapes undeleted.
  auto* kept = new GL::Shape;
  auto* gone = new GL::Shape;
  state->storeShape(kept);
  state->storeShape(gone);
  state->storeShape(gone);
  EXPECT_EQ(state->getCurrentId(), 2);
  delete gone;
  // The shape stored twice is cleared from both places, and the list keeps its length of three.
  // Erasing the entries instead would shift later shapes to other indices, and an id handed out
  // earlier would then name the wrong shape.
  EXPECT_EQ(state->getShapes(), (std::vector<GL::X3DShapeNode*>{kept, nullptr, nullptr}))
      << "the names of the other shapes keep their indices";
  delete kept;
  EXPECT_EQ(state->getShapes(), (std::vector<GL::X3DShapeNode*>{nullptr, nullptr, nullptr}));
}

TEST(RendererState, ACopyIsAPlainValueOfTheFields) {
  GL::Renderer renderer;
  GL::RendererStateVariables* instance = GL::RendererStateVariables::getInstance();
  // Declared after the renderer and before the copies. Destruction runs backwards: the copies go
  // first, then the shapes while the renderer still holds the state, so the shared list is not
  // left pointing at dead shapes.
  GL::Shape first, second;
  instance->setSelectionMode(true);
  instance->setTexturedShape(true);
  instance->storeShape(&first);
  instance->storeShape(&second);

  GL::RendererStateVariables copy(*instance);
  EXPECT_EQ(GL::RendererStateVariables::getInstance(), instance) << "a copy is never the instance";
  EXPECT_TRUE(copy.getSelectionMode());
  EXPECT_TRUE(copy.getTexturedShape());
  EXPECT_EQ(copy.getShapes(), (std::vector<GL::X3DShapeNode*>{&first, &second}));
  EXPECT_EQ(copy.getSelectionBufferSize(), instance->getSelectionBufferSize());
  EXPECT_EQ(copy.getShape(), nullptr);
  EXPECT_EQ(copy.getModelviewDepth(), 0u);
  // Changes the copy alone. Its list grows to three while the instance still reports id 1, the
  // index of its second shape, and still has its selection mode on.
  copy.storeShape(&first);
  copy.setSelectionMode(false);
  EXPECT_EQ(instance->getCurrentId(), 1) << "each holds its own list";
  EXPECT_TRUE(instance->getSelectionMode());

  GL::RendererStateVariables assigned;
  // Assigned over a fresh object after those changes, so the expected values are the copy's
  // present ones, three shapes and selection off, not those of the instance it was made from.
  assigned = copy;
  EXPECT_EQ(assigned.getShapes(), (std::vector<GL::X3DShapeNode*>{&first, &second, &first}));
  EXPECT_FALSE(assigned.getSelectionMode());
  EXPECT_TRUE(assigned.getTexturedShape());
  // The instance can outlive this test when the process-wide renderer holds it, so both flags are
  // put back for whatever runs next.
  instance->setSelectionMode(false);
  instance->setTexturedShape(false);
}

}  // namespace
