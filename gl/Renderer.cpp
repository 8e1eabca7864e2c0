#include <vorlan/gl/Renderer.h>

#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iostream>
#include <iterator>

#include <vorlan/core/GraphTraversal.h>
#include <vorlan/gl/nodes/Core/X3DNode.h>
#include <vorlan/gl/nodes/Grouping/Switch.h>
#include <vorlan/gl/nodes/Grouping/Transform.h>
#include <vorlan/gl/nodes/Rendering/X3DGeometryNode.h>
#include <vorlan/gl/nodes/Shape/Material.h>
#include <vorlan/gl/nodes/Shape/X3DShapeNode.h>
#include <vorlan/gl/nodes/Texturing/ImageTexture.h>
#include <vorlan/gl/nodes/Texturing/TextureTransform.h>

namespace Vorlan::GL {

static_assert(sizeof(unsigned int) == sizeof(GLuint), "the selection buffer holds OpenGL names");

namespace {

RendererStateVariables* state() { return RendererStateVariables::getInstance(); }

/// The front material as the caller had it: the renderer sets only the front
/// face's.
class FrontMaterial {
public:
  FrontMaterial() {
    for (std::size_t i = 0; i < std::size(names); ++i) glGetMaterialfv(GL_FRONT, names[i], values_[i]);
  }
  void restore() const {
    for (std::size_t i = 0; i < std::size(names); ++i) glMaterialfv(GL_FRONT, names[i], values_[i]);
  }

private:
  static constexpr GLenum names[] = {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_EMISSION, GL_SHININESS};
  GLfloat values_[std::size(names)][4] = {};
};

/// What every walk of the renderer sets for itself and gives back: the matrix
/// mode (GL_MODELVIEW while walking, which the geometry nodes draw in), the
/// caller's modelview matrix at the base of the renderer's own stack, the
/// front material and the texture matrix (both carry over from shape to shape
/// within a walk, never into the next one), and texturing (off outside
/// textured geometry); for drawing also GL_NORMALIZE.
class WalkFrame {
public:
  WalkFrame(RendererStateVariables& state, bool normalize)
      : state_(state),
        texturing_(glIsEnabled(GL_TEXTURE_2D)),
        normalize_(normalize ? glIsEnabled(GL_NORMALIZE) : GL_TRUE) {
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode_);
    glGetFloatv(GL_TEXTURE_MATRIX, textureMatrix_);
    glMatrixMode(GL_MODELVIEW);
    outerBase_ = state_.beginModelview();
    glDisable(GL_TEXTURE_2D);
    state_.setTexturedShape(false);
    if (!normalize_) glEnable(GL_NORMALIZE);
  }
  ~WalkFrame() {
    if (!normalize_) glDisable(GL_NORMALIZE);
    state_.setTexturedShape(false);
    if (texturing_) glEnable(GL_TEXTURE_2D);
    material_.restore();
    glMatrixMode(GL_TEXTURE);
    glLoadMatrixf(textureMatrix_);
    glMatrixMode(GL_MODELVIEW);
    state_.endModelview(outerBase_);
    glMatrixMode(static_cast<GLenum>(matrixMode_));
  }
  WalkFrame(const WalkFrame&) = delete;
  WalkFrame& operator=(const WalkFrame&) = delete;

private:
  RendererStateVariables& state_;
  GLboolean texturing_;
  GLboolean normalize_;  // true where there is nothing to undo
  GLint matrixMode_ = GL_MODELVIEW;
  std::size_t outerBase_ = 0;
  GLfloat textureMatrix_[16] = {};
  const FrontMaterial material_;
};

/// a x b of two 4x4 matrices in column order: what glMultMatrixf would make of
/// a with b.
void multiply(const RendererStateVariables::Matrix& a, const float* b, RendererStateVariables::Matrix& product) {
  for (int row = 0; row < 4; ++row) {
    const float a0 = a[row], a1 = a[4 + row], a2 = a[8 + row], a3 = a[12 + row];
    for (int column = 0; column < 4; ++column) {
      const float* bc = b + 4 * column;
      product[4 * column + row] = a0 * bc[0] + a1 * bc[1] + a2 * bc[2] + a3 * bc[3];
    }
  }
}

/// The largest selection buffer, in words (what glSelectBuffer's size takes).
constexpr std::size_t maxSelectionBufferSize = static_cast<std::size_t>(INT_MAX);

}  // namespace

// --- Processors -------------------------------------------------------------

X3DRenderer::~X3DRenderer() = default;

Renderer::Renderer() {
  setGraphTraversal(new DFSGraphTraversal);
  GraphTraversal* traversal = getGraphTraversal();
  traversal->setComponentVisitor(new RendererCoreVisitor);
  traversal->setComponentVisitor(new RendererGroupingVisitor);
  traversal->setComponentVisitor(new RendererRenderingVisitor);
  traversal->setComponentVisitor(new RendererShapeVisitor);
  traversal->setComponentVisitor(new RendererTexturingVisitor);
}

Renderer::~Renderer() = default;

void Renderer::render(X3DNode* root) const {
  glDisable(GL_COLOR_MATERIAL);
  RendererStateVariables* s = state_.get();
  s->setSelectionMode(false);
  if (!root) return;
  const WalkFrame frame(*s, true);
  getGraphTraversal()->traverse(root);
}

void Renderer::select(X3DNode* root, double x, double y) const {
  RendererStateVariables* s = state_.get();
  s->setSelectionMode(true);
  const WalkFrame frame(*s, false);
  do {
    s->initSelect(x, y);
    getGraphTraversal()->traverse(root);
  } while (!s->finishSelect());
}

// --- Visitors ---------------------------------------------------------------

RendererCoreVisitor::RendererCoreVisitor() { define(makeTypedEntry<X3DNode, EnterFunction>(&enterX3DNode)); }

void RendererCoreVisitor::enterX3DNode(X3DAbstractNode*) {}

RendererGroupingVisitor::RendererGroupingVisitor() {
  define(makeTypedEntry<Transform, EnterFunction>(&enterTransform));
  define(makeTypedEntry<Transform, LeaveFunction>(&leaveTransform));
  define(makeTypedEntry<Switch, WalkOnFunction>(&walkOnSwitch));
}

void RendererGroupingVisitor::enterTransform(X3DAbstractNode* node) {
  const MFFloat& matrix = static_cast<Transform*>(node)->getTransformMatrix();
  // A matrix of other than sixteen values multiplies nothing.
  state()->pushModelview(matrix.size() == 16 ? matrix.data() : nullptr);
}

void RendererGroupingVisitor::leaveTransform(X3DAbstractNode*) { state()->popModelview(); }

bool RendererGroupingVisitor::walkOnSwitch(X3DAbstractNode* node, X3DAbstractNode* child) {
  return child == static_cast<Switch*>(node)->getChosenChild();
}

RendererRenderingVisitor::RendererRenderingVisitor() {
  define(makeTypedEntry<X3DGeometryNode, EnterFunction>(&enterX3DGeometryNode));
}

void RendererRenderingVisitor::enterX3DGeometryNode(X3DAbstractNode* node) {
  const auto* geometry = static_cast<X3DGeometryNode*>(node);
  // The walk keeps texturing off; a geometry without texture coordinates would
  // show one texel of its shape's texture all over.
  if (state()->getTexturedShape() && geometry->hasTextureCoordinates()) {
    glEnable(GL_TEXTURE_2D);
    geometry->draw();
    glDisable(GL_TEXTURE_2D);
  } else {
    geometry->draw();
  }
}

RendererShapeVisitor::RendererShapeVisitor() {
  define(makeTypedEntry<Material, EnterFunction>(&enterMaterial));
  define(makeTypedEntry<X3DShapeNode, EnterFunction>(&enterX3DShapeNode));
}

void RendererShapeVisitor::enterMaterial(X3DAbstractNode* node) {
  const auto* material = static_cast<Material*>(node);
  // OpenGL reads four values of each colour; a colour of another length is
  // not handed over.
  auto colour = [](GLenum name, const MFFloat& rgba) {
    if (rgba.size() == 4) glMaterialfv(GL_FRONT, name, rgba.data());
  };
  colour(GL_DIFFUSE, material->getDiffuseColor());
  colour(GL_AMBIENT, material->getAmbientColor());
  colour(GL_EMISSION, material->getEmissiveColor());
  glMaterialfv(GL_FRONT, GL_SHININESS, &material->getShininess());
  colour(GL_SPECULAR, material->getSpecularColor());
}

void RendererShapeVisitor::enterX3DShapeNode(X3DAbstractNode* node) {
  // Shapes never nest: the geometry drawn next is this shape's.
  auto* shape = static_cast<X3DShapeNode*>(node);
  RendererStateVariables* s = state();
  s->setTexturedShape(shape->hasLoadedTexture());
  if (!s->getSelectionMode()) return;
  s->storeShape(shape);
  glLoadName(static_cast<GLuint>(s->getCurrentId()));
}

RendererTexturingVisitor::RendererTexturingVisitor() {
  define(makeTypedEntry<ImageTexture, EnterFunction>(&enterImageTexture));
  define(makeTypedEntry<TextureTransform, EnterFunction>(&enterTextureTransform));
}

void RendererTexturingVisitor::enterImageTexture(X3DAbstractNode* node) {
  const auto* texture = static_cast<ImageTexture*>(node);
  glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, static_cast<GLfloat>(GL_MODULATE));
  glBindTexture(GL_TEXTURE_2D, texture->getTexName());
  glMatrixMode(GL_TEXTURE);
  glLoadMatrixf(texture->getTextureTransform());
  glMatrixMode(GL_MODELVIEW);
}

void RendererTexturingVisitor::enterTextureTransform(X3DAbstractNode* node) {
  const MFFloat& matrix = static_cast<TextureTransform*>(node)->getTransformMatrix();
  glMatrixMode(GL_TEXTURE);
  if (matrix.size() == 16) glMultMatrixf(matrix.data());
  glMatrixMode(GL_MODELVIEW);
}

// --- State ------------------------------------------------------------------

RendererStateVariables::RendererStateVariables() : selectionBuffer_(initialSelectionBufferSize) {
  std::fill(std::begin(callerProjection_), std::end(callerProjection_), 0.0f);
}

RendererStateVariables::~RendererStateVariables() = default;

std::size_t RendererStateVariables::beginModelview() {
  const std::size_t outerBase = base_;
  modelviews_.emplace_back();
  glGetFloatv(GL_MODELVIEW_MATRIX, modelviews_.back().data());
  base_ = modelviews_.size() - 1;
  return outerBase;
}

void RendererStateVariables::endModelview(std::size_t outerBase) {
  if (modelviews_.empty()) return;
  glLoadMatrixf(modelviews_[base_].data());
  modelviews_.resize(base_);
  base_ = outerBase;
}

void RendererStateVariables::pushModelview(const float* matrix) {
  if (modelviews_.empty()) {
    // Outside a walk: the current matrix is the base.
    beginModelview();
  }
  modelviews_.emplace_back();
  Matrix& top = modelviews_.back();
  const Matrix& below = modelviews_[modelviews_.size() - 2];
  if (matrix)
    multiply(below, matrix, top);
  else
    top = below;
  glLoadMatrixf(top.data());
}

void RendererStateVariables::popModelview() {
  if (modelviews_.size() <= base_ + 1) return;
  modelviews_.pop_back();
  glLoadMatrixf(modelviews_.back().data());
}

void RendererStateVariables::initSelect(double x, double y) {
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetFloatv(GL_PROJECTION_MATRIX, callerProjection_);
  glMatrixMode(GL_PROJECTION);
  if (viewport[2] > 0 && viewport[3] > 0) {
    // The pick region, mapped onto the whole view volume, in front of the
    // caller's projection: pick region x projection.
    const double d = pickRegionSize;
    glLoadIdentity();
    glTranslated((viewport[2] - 2 * (x - viewport[0])) / d, (viewport[3] - 2 * (y - viewport[1])) / d, 0);
    glScaled(viewport[2] / d, viewport[3] / d, 1);
    glMultMatrixf(callerProjection_);
  }
  glMatrixMode(GL_MODELVIEW);
  glSelectBuffer(static_cast<GLsizei>(selectionBuffer_.size()), selectionBuffer_.data());
  glRenderMode(GL_SELECT);
  glInitNames();
  glPushName(0);
}

bool RendererStateVariables::finishSelect() {
  glFlush();
  selectedShape_ = nullptr;
  const GLint hits = glRenderMode(GL_RENDER);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(callerProjection_);
  glMatrixMode(GL_MODELVIEW);

  if (hits < 0 && selectionBuffer_.size() < maxSelectionBufferSize) {
    // Overflow: at most one record of four words per stored shape, and one
    // for what came before the first.
    const std::size_t needed = 4 * (shapes_.size() + 2);
    const std::size_t grown = std::max(2 * selectionBuffer_.size(), needed);
    selectionBuffer_.assign(std::min(grown, maxSelectionBufferSize), 0u);
    shapes_.clear();
    return false;
  }

  std::ostream& out = std::cout;
  if (hits <= 0) {
    out << "found nothing" << std::endl;
    shapes_.clear();
    return true;
  }
  out << hits << " hits:\n";
  // Each record: the number of names, the minimum and maximum depth, the
  // names (one with the renderer's name stack).
  const std::size_t size = selectionBuffer_.size();
  std::size_t at = 0;
  std::size_t nearest = 0;  // where the candidate record starts
  for (GLint record = 0; record < hits && at + 3 <= size; ++record) {
    const std::size_t end = std::min(size, at + 3 + selectionBuffer_[at]);
    for (std::size_t word = at; word < end; ++word) out << selectionBuffer_[word] << "\n";
    if (record > 0 && selectionBuffer_[at + 2] < selectionBuffer_[nearest + 2]) nearest = at;
    at = end;
  }
  // The name on top of the candidate's name stack; none gives -1.
  const unsigned int count = selectionBuffer_[nearest];
  const std::size_t top = nearest + 2 + count;
  const std::int32_t name = count > 0 && top < size ? static_cast<std::int32_t>(selectionBuffer_[top]) : -1;
  out << "found " << name << " in " << shapes_.size() << std::endl;
  if (name >= 0 && static_cast<std::size_t>(name) < shapes_.size())
    selectedShape_ = shapes_[static_cast<std::size_t>(name)];
  shapes_.clear();
  return true;
}

void RendererStateVariables::forgetShape(const X3DShapeNode* shape) {
  if (selectedShape_ == shape) selectedShape_ = nullptr;
  std::replace(shapes_.begin(), shapes_.end(), const_cast<X3DShapeNode*>(shape),
               static_cast<X3DShapeNode*>(nullptr));
}

}  // namespace Vorlan::GL
