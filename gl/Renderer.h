#ifndef VORLAN_GL_RENDERER_H
#define VORLAN_GL_RENDERER_H

#include <array>
#include <cstddef>
#include <vector>

#include <vorlan/core/StateVariables.h>
#include <vorlan/core/X3DProcessor.h>
#include <vorlan/gl/nodes/ComponentVisitors.h>

namespace Vorlan::GL {

class X3DNode;
class X3DShapeNode;
class RendererStateVariables;

/// Draws and picks a GL scene graph in the OpenGL context the caller has made
/// current. It sets up no camera, projection, viewport, lights or clearing.
class X3DRenderer : public X3DOnePassProcessor {
public:
  ~X3DRenderer() override = 0;

  /// Draws the graph below `root` (a null root draws nothing).
  virtual void render(X3DNode* root) const = 0;
  /// Picks the shape under the window position (x, y); the result is the
  /// selected shape of RendererStateVariables.
  virtual void select(X3DNode* root, double x, double y) const = 0;
};

/// The renderer: one depth-first walk that multiplies transform matrices onto
/// the modelview matrix, sets materials, binds textures and loads texture
/// matrices, and lets each geometry node draw itself.
///
/// - A Switch walks only its chosen child (Switch::getChosenChild); every other
///   child of every other node is walked.
/// - Transforms are multiplied on the renderer's own stack of modelview
///   matrices, each product loaded with glLoadMatrixf, so any depth of nesting
///   draws and picks in place and OpenGL's matrix stacks are never pushed: the
///   caller's modelview and projection stacks keep their depth and top matrix,
///   also when they are full.
/// - Texturing (GL_TEXTURE_2D) is on exactly while a geometry that carries
///   texture coordinates (X3DGeometryNode::hasTextureCoordinates) draws in a
///   shape whose appearance holds a loaded texture
///   (X3DShapeNode::hasLoadedTexture). Geometry without texture coordinates
///   (the primitives, line and point sets, face sets without a
///   TextureCoordinate) draws untextured in any shape.
/// - Within one walk, the material and the texture matrix carry over from one
///   shape to the next; the front material and the texture matrix the caller
///   had are set again when the walk ends, so every walk starts from the
///   caller's (a texture transform without a texture multiplies onto the
///   texture matrix once per walk, never frame after frame). Texture binding
///   and texture environment carry over and stay set after the walk;
///   `render` also leaves GL_COLOR_MATERIAL disabled. The matrix mode
///   (GL_MODELVIEW during the walk), GL_TEXTURE_2D, GL_NORMALIZE (on while
///   `render` walks, so that scaled transforms and primitives are lit right),
///   the matrices and the projection come back as the caller had them.
///
/// `select` runs the same walk in OpenGL's selection mode, naming each shape by
/// the index of its entry in the state's stored shapes, with the view volume
/// restricted to a square of RendererStateVariables::pickRegionSize pixels
/// centred on (x, y). Then it prints the hit records on standard output and
/// keeps the nearest shape (see RendererStateVariables::finishSelect).
///
/// The renderer is not copied: it owns its traversal. Renderer::getInstance()
/// is a process-wide one that lives as long as the library.
class Renderer : public X3DRenderer, public ProcessWide<Renderer> {
public:
  Renderer();
  ~Renderer() override;

  void render(X3DNode* root) const override;
  void select(X3DNode* root, double x, double y) const override;

private:
  InstanceHold<RendererStateVariables> state_;
};

class RendererCoreVisitor : public CoreVisitor {
public:
  RendererCoreVisitor();

  /// Does nothing.
  static void enterX3DNode(X3DAbstractNode* node);
};

class RendererGroupingVisitor : public GroupingVisitor {
public:
  RendererGroupingVisitor();

  /// The transform's matrix multiplied onto the renderer's modelview stack
  /// (RendererStateVariables::pushModelview).
  static void enterTransform(X3DAbstractNode* node);
  /// Back to the modelview matrix of the transform's parent
  /// (RendererStateVariables::popModelview).
  static void leaveTransform(X3DAbstractNode* node);
  /// Only the switch's chosen child is walked.
  static bool walkOnSwitch(X3DAbstractNode* node, X3DAbstractNode* child);
};

class RendererRenderingVisitor : public RenderingVisitor {
public:
  RendererRenderingVisitor();

  /// The geometry node draws itself, textured when it carries texture
  /// coordinates and its shape holds a loaded texture.
  static void enterX3DGeometryNode(X3DAbstractNode* node);
};

class RendererShapeVisitor : public ShapeVisitor {
public:
  RendererShapeVisitor();

  /// The material's colours and shininess for the front face.
  static void enterMaterial(X3DAbstractNode* node);
  /// Records whether the shape's geometry may be drawn textured; in selection
  /// mode stores the shape and loads its index as the name.
  static void enterX3DShapeNode(X3DAbstractNode* node);
};

class RendererTexturingVisitor : public TexturingVisitor {
public:
  RendererTexturingVisitor();

  /// Binds the texture object (modulating) and loads its matrix as the
  /// texture matrix.
  static void enterImageTexture(X3DAbstractNode* node);
  /// Multiplies the transform's matrix onto the texture matrix.
  static void enterTextureTransform(X3DAbstractNode* node);
};

/// The working state of the renderers, one for the process. Between two
/// selections it holds the selection-mode flag and the selected shape, which it
/// never owns: a shape that is destroyed clears itself from it (forgetShape).
///
/// A copy is a plain value holding the same fields (stored shapes, flags,
/// selected shape, selection buffer, modelview stack); it is never the
/// process-wide instance, and a shape that goes away clears itself only from
/// the instance.
class RendererStateVariables : public StateVariables, public ProcessWide<RendererStateVariables> {
public:
  /// A modelview matrix, sixteen floats in OpenGL's column order.
  using Matrix = std::array<float, 16>;

  /// The side, in pixels, of the square around the pick position to which a
  /// selection restricts the view volume.
  static constexpr double pickRegionSize = 5.0;
  /// The number of words of the selection buffer at first; it grows when a
  /// selection's hits do not fit.
  static constexpr std::size_t initialSelectionBufferSize = 32768;

  RendererStateVariables();
  RendererStateVariables(const RendererStateVariables&) = default;
  RendererStateVariables& operator=(const RendererStateVariables&) = default;
  ~RendererStateVariables() override;

  bool getSelectionMode() const { return selectionMode_; }
  void setSelectionMode(bool selectionMode) { selectionMode_ = selectionMode; }
  /// The shape picked by the last selection, or null.
  X3DShapeNode* getShape() const { return selectedShape_; }

  /// Appends a shape met in the current selection walk.
  void storeShape(X3DShapeNode* shape) { shapes_.push_back(shape); }
  /// The index of the shape stored last (-1 when none).
  int getCurrentId() const { return static_cast<int>(shapes_.size()) - 1; }
  /// The shapes stored in the current selection walk.
  const std::vector<X3DShapeNode*>& getShapes() const { return shapes_; }

  /// Starts a selection walk at window position (x, y) (window coordinates,
  /// origin at the bottom-left corner, as glViewport and glReadPixels use them):
  /// multiplies a pick region of pickRegionSize pixels onto the caller's
  /// projection (kept for finishSelect), hands the selection buffer to OpenGL
  /// and enters selection mode with a name stack of depth one.
  void initSelect(double x, double y);
  /// Ends a selection walk: back to GL_RENDER mode and the caller's projection.
  /// When the hits did not fit, the buffer grows, the stored shapes are cleared
  /// and the result is false: the walk is to be repeated from initSelect.
  /// Otherwise it prints on standard output "found nothing" (no hit) or the hit
  /// count followed by " hits:", each word of the hit records on its own line
  /// and "found <name> in <stored shapes>", where the name is that of the
  /// record with the smallest maximum depth (the earlier one on equal depths);
  /// that shape becomes the selected shape. The stored shapes are emptied and
  /// the result is true.
  bool finishSelect();

  /// Clears every reference to a shape that goes away: the selected shape
  /// becomes null, and stored entries of it (during a selection) null too.
  void forgetShape(const X3DShapeNode* shape);

  /// The number of words of the selection buffer.
  std::size_t getSelectionBufferSize() const { return selectionBuffer_.size(); }

  /// The renderer's own modelview stack, which takes the place of OpenGL's
  /// during a walk. beginModelview reads the current modelview matrix (the
  /// caller's) as the walk's base entry and answers what endModelview needs;
  /// endModelview loads the base back and drops the walk's entries. In between,
  /// pushModelview pushes the product of the top and `matrix` (sixteen values
  /// in column order; null pushes the top again) and loads it, popModelview
  /// drops the top and loads the entry below; it never drops the base. The
  /// current matrix mode is GL_MODELVIEW throughout.
  std::size_t beginModelview();
  void endModelview(std::size_t outerBase);
  void pushModelview(const float* matrix);
  void popModelview();
  /// The entries of the current walk above its base (0 outside a walk).
  std::size_t getModelviewDepth() const { return modelviews_.empty() ? 0 : modelviews_.size() - 1 - base_; }

  /// Whether the shape being drawn holds a loaded texture, so that its
  /// geometry with texture coordinates is drawn textured.
  bool getTexturedShape() const { return texturedShape_; }
  void setTexturedShape(bool textured) { texturedShape_ = textured; }

private:
  std::vector<X3DShapeNode*> shapes_;
  bool selectionMode_ = false;
  X3DShapeNode* selectedShape_ = nullptr;
  std::vector<unsigned int> selectionBuffer_;  // OpenGL's name type
  float callerProjection_[16];
  std::vector<Matrix> modelviews_;  // the walk's base at base_, the top last
  std::size_t base_ = 0;
  bool texturedShape_ = false;
};

}  // namespace Vorlan::GL

#endif
