// X3D files whose indices, counts and lists cannot be trusted (tests/data/gl):
// every geometry node in them is mirrored, updated, given computed normals and
// drawn. The sanitizer build checks that nothing is read outside a list; the
// test checks what is left to draw, and that drawing keeps the caller's state.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <vorlan/core.h>
#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "support/GLContext.h"

using namespace Vorlan;
using namespace vorlan_test;

namespace {

std::string fixture(const std::string& name) { return std::string(VORLAN_TEST_DATA_DIR) + "/gl/" + name; }

// The geometry nodes under `node`, depth first.
void collectGeometry(X3DAbstractNode* node, std::vector<X3D::X3DNode*>& out) {
  if (auto* geometry = dynamic_cast<X3D::X3DGeometryNode*>(node)) out.push_back(geometry);
  for (X3DAbstractNode* child : node->getChildList()) collectGeometry(child, out);
}

GL::X3DGeometryNode* mirror(const X3D::X3DNode* node) {
  const std::string type = node->getTypeName();
  if (type == "IndexedFaceSet") return new GL::IndexedFaceSet;
  if (type == "TriangleSet") return new GL::TriangleSet;
  if (type == "TriangleFanSet") return new GL::TriangleFanSet;
  if (type == "TriangleStripSet") return new GL::TriangleStripSet;
  if (type == "IndexedLineSet") return new GL::IndexedLineSet;
  if (type == "PointSet") return new GL::PointSet;
  return nullptr;
}

template <class Arrays>
void sizesOf(std::ostringstream& out, const Arrays& arrays) {
  for (const auto& array : arrays) out << " " << array.size();
}

// What a node has to draw: the index count of a face set, the record count of
// a triangle set, the sizes of the arrays of a fan, strip or line set, the
// records of a point set.
std::string summary(GL::X3DGeometryNode* node) {
  std::ostringstream out;
  out << node->getTypeName() << ":";
  if (auto* faces = dynamic_cast<GL::IndexedFaceSet*>(node)) {
    out << " " << faces->indexArray().size();
  } else if (auto* triangles = dynamic_cast<GL::TriangleSet*>(node)) {
    out << " " << triangles->N3F_V3F_vertexArray().size();
  } else if (auto* fans = dynamic_cast<GL::TriangleFanSet*>(node)) {
    sizesOf(out, fans->C4F_N3F_V3F_vertexArrayArray());
  } else if (auto* strips = dynamic_cast<GL::TriangleStripSet*>(node)) {
    sizesOf(out, strips->T2F_N3F_V3F_vertexArrayArray());
  } else if (auto* lines = dynamic_cast<GL::IndexedLineSet*>(node)) {
    sizesOf(out, lines->indexArrayArray());
  } else if (auto* points = dynamic_cast<GL::PointSet*>(node)) {
    out << " " << (points->getColor() ? points->C4UB_V3F_vertexArray().size() : points->V3F_vertexArray().size());
  }
  return out.str();
}

TEST(GLHostileGeometry, FilesWithIndicesThatAddressNothingBuildWhatTheyCan) {
  GLContext context(32, 32);
  VORLAN_REQUIRE_GL_CONTEXT(context);
  struct Case {
    const char* file;
    std::vector<std::string> summaries;
  };
  const Case cases[] = {
      {"ifs_indices.x3d", {"IndexedFaceSet: 6"}},
      {"ifs_shapes.x3d", {"IndexedFaceSet: 45"}},
      {"fans_strips.x3d", {"TriangleFanSet: 3 0 0 0 0 0", "TriangleStripSet: 4 0 0 0", "TriangleSet: 3"}},
      {"lines_points.x3d", {"IndexedLineSet: 2 0 0 0 0 0", "IndexedLineSet: 3 0", "PointSet: 2", "PointSet: 0"}},
  };
  X3D::Loader loader;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    X3D::Scene* scene = loader.load(fixture(c.file).c_str(), false);
    ASSERT_NE(scene, nullptr);
    std::vector<X3D::X3DNode*> sources;
    collectGeometry(scene, sources);
    std::vector<std::string> summaries;
    for (X3D::X3DNode* source : sources) {
      std::unique_ptr<GL::X3DGeometryNode> node(mirror(source));
      ASSERT_NE(node, nullptr) << source->getTypeName();
      node->setX3DReference(source);
      {
        LogCapture log;
        node->update();
        node->update();
        EXPECT_EQ(log.text(), "") << "update writes no messages";
      }
      if (auto* faces = dynamic_cast<GL::IndexedFaceSet*>(node.get())) faces->computeNormals();
      summaries.push_back(summary(node.get()));
      setLitCamera(context);
      const GLStateProbe before = GLStateProbe::read();
      node->draw();
      EXPECT_EQ(GLStateProbe::read(), before) << summaries.back();
      EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << summaries.back();
    }
    EXPECT_EQ(summaries, c.summaries);
    MemReleaser::getInstance()->release(scene, false);
  }
}

}  // namespace
