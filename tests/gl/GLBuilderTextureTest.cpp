// The GL builder on textured scenes in the offscreen context: scene files and
// JPEG images written here into a temporary directory, read with the loader and
// built. Which image a relative url names (the one beside the scene file, not
// the one beside the caller), the caller's directory afterwards, and how many
// texture objects shared appearances and shared textures give.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "gl/BuildSupport.h"
#include "support/Capture.h"
#include "support/GLContext.h"
#include "support/TempDir.h"

using namespace Vorlan;
using namespace vorlan_test;

namespace {

using Lines = std::vector<std::string>;

// A grey JPEG of the given size: the size tells the files apart once uploaded.
bool writeJpeg(const std::string& path, unsigned short size) {
  Image image;
  if (!image.allocate(size, size, GL_LUMINANCE, GL_UNSIGNED_BYTE)) return false;
  for (unsigned int i = 0; i < image.getWidth() * image.getHeight(); ++i) image.getData()[i] = 128;
  return image.saveAs(path.c_str(), 0.9f);
}

GLint textureWidth(GLuint name) {
  GLint previous = 0, width = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
  glBindTexture(GL_TEXTURE_2D, name);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
  return width;
}

// A scene of shapes, each a square with an appearance given as XML.
std::string sceneText(const std::string& shapes) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<X3D>\n<Scene>\n" + shapes + "</Scene>\n</X3D>\n";
}

std::string squareWith(const std::string& appearance) {
  return "<Shape>" + appearance +
         "<IndexedFaceSet coordIndex=\"0 1 2 3 -1\"><Coordinate point=\"0 0 0 1 0 0 1 1 0 0 1 0\"/>"
         "<TextureCoordinate point=\"0 0 1 0 1 1 0 1\"/></IndexedFaceSet></Shape>\n";
}

std::vector<GL::ImageTexture*> texturesBelow(GL::X3DNode* root) {
  std::vector<GL::ImageTexture*> textures;
  for (X3DAbstractNode* node : nodesBelow(root))
    if (auto* texture = dynamic_cast<GL::ImageTexture*>(node)) textures.push_back(texture);
  return textures;
}

class GLBuilderTextures : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(::chdir(dir_.path().c_str()), 0);
    ASSERT_EQ(::mkdir("models", 0700), 0);
    here_ = currentDirectory();
  }

  TempDir dir_;
  WorkingDirectoryGuard restore_;
  std::string here_;
};

TEST_F(GLBuilderTextures, ARelativeUrlNamesTheImageBesideTheSceneFile) {
  GLContext context(16, 16);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  // Two images of one name: 8 x 8 beside the scene in models, 16 x 16 here.
  ASSERT_TRUE(writeJpeg("models/tex.jpg", 8));
  ASSERT_TRUE(writeJpeg("tex.jpg", 16));
  ASSERT_TRUE(writeJpeg("models/only-there.jpg", 8));
  const std::string textured = squareWith("<Appearance><ImageTexture url='\"tex.jpg\"'/></Appearance>");
  ASSERT_TRUE(writeFile("models/a.x3d", sceneText(textured)));
  ASSERT_TRUE(writeFile("here.x3d", sceneText(textured)));
  ASSERT_TRUE(writeFile("missing.x3d",
                        sceneText(squareWith("<Appearance><ImageTexture url='\"only-there.jpg\"'/></Appearance>"))));

  struct Case {
    const char* file;
    GLint width;  // of the texture loaded, 0 for none
    Lines log;
  };
  const Case cases[] = {
      {"models/a.x3d", 8, {}},
      {"here.x3d", 16, {}},
      {"missing.x3d", 0, {"sorry, jpg format not yet supported!", "cannot load the image only-there.jpg!"}},
  };
  X3D::Loader loader;
  X3D::GLBuilder builder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    BuiltGraphs graphs;
    auto* scene = loader.load(c.file, false);
    graphs.x3d = scene;
    ASSERT_NE(scene, nullptr);
    LogCapture log;
    graphs.gl = builder.build(scene);
    EXPECT_EQ(currentDirectory(), here_);
    EXPECT_EQ(log.lines(), c.log);
    const std::vector<GL::ImageTexture*> textures = texturesBelow(graphs.gl);
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0]->hasTextureObject(), c.width != 0);
    if (c.width) {
      EXPECT_EQ(textureWidth(textures[0]->getTexName()), c.width);
    }
  }
}

TEST_F(GLBuilderTextures, ASharedAppearanceLoadsItsImageOnceASharedTextureOncePerAppearance) {
  GLContext context(16, 16);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  ASSERT_TRUE(writeJpeg("models/tex.jpg", 8));
  // Shape 1 and 3 share an appearance; shape 2 has its own appearance holding
  // the same X3D texture through USE.
  ASSERT_TRUE(writeFile(
      "models/shared.x3d",
      sceneText(squareWith("<Appearance DEF=\"Look\"><ImageTexture DEF=\"Picture\" url='\"tex.jpg\"'/></Appearance>") +
                squareWith("<Appearance><ImageTexture USE=\"Picture\"/></Appearance>") +
                squareWith("<Appearance USE=\"Look\"/>"))));
  X3D::Loader loader;
  BuiltGraphs graphs;
  auto* scene = loader.load("models/shared.x3d", false);
  graphs.x3d = scene;
  ASSERT_NE(scene, nullptr);
  LogCapture log;
  graphs.gl = X3D::GLBuilder().build(scene);
  EXPECT_EQ(log.lines(), Lines{});
  EXPECT_EQ(describeGL(graphs.gl),
            "Scene(Shape(Appearance[Look](ImageTexture[Picture]) IndexedFaceSet) "
            "Shape(Appearance(ImageTexture[Picture]) IndexedFaceSet) Shape(@Appearance[Look] IndexedFaceSet))");
  const std::vector<GL::ImageTexture*> textures = texturesBelow(graphs.gl);
  ASSERT_EQ(textures.size(), 2u);
  std::set<GLuint> names;
  for (GL::ImageTexture* texture : textures) {
    EXPECT_TRUE(texture->hasTextureObject());
    names.insert(texture->getTexName());
  }
  EXPECT_EQ(names.size(), 2u) << "a texture object per GL texture node";
  for (X3DAbstractNode* node : nodesBelow(graphs.gl)) {
    if (auto* shape = dynamic_cast<GL::Shape*>(node)) {
      EXPECT_TRUE(shape->hasLoadedTexture());
    }
  }
}

TEST_F(GLBuilderTextures, ReleasingTheBuiltGraphDeletesItsTextureObjects) {
  GLContext context(16, 16);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  ASSERT_TRUE(writeJpeg("models/tex.jpg", 8));
  ASSERT_TRUE(writeFile("models/a.x3d",
                        sceneText(squareWith("<Appearance><ImageTexture url='\"tex.jpg\"'/></Appearance>"))));
  X3D::Loader loader;
  auto* scene = loader.load("models/a.x3d", false);
  ASSERT_NE(scene, nullptr);
  const int before = liveGLNodes();
  GL::Scene* glScene = X3D::GLBuilder().build(scene);
  const std::vector<GL::ImageTexture*> textures = texturesBelow(glScene);
  ASSERT_EQ(textures.size(), 1u);
  const GLuint name = textures[0]->getTexName();
  ASSERT_EQ(glIsTexture(name), GL_TRUE);
  MemReleaser::getInstance()->release(glScene, false);
  EXPECT_EQ(glIsTexture(name), GL_FALSE);
  EXPECT_EQ(liveGLNodes(), before);
  MemReleaser::getInstance()->release(scene, false);
}

}  // namespace
