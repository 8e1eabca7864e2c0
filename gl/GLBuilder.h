#ifndef VORLAN_GL_GLBUILDER_H
#define VORLAN_GL_GLBUILDER_H

#include <list>
#include <memory>

#include <vorlan/core/StateVariables.h>
#include <vorlan/core/X3DProcessor.h>
#include <vorlan/x3d/nodes/ComponentVisitors.h>

namespace Vorlan {

namespace GL {
class Scene;
class X3DNode;
}  // namespace GL

namespace X3D {

class Scene;
class X3DNode;
class GLBuilderStateVariables;
class WorkingDirectoryKeeper;

/// A processor that turns an X3D graph into a GL graph the renderer draws.
class X3DGLBuilder : public X3DOnePassProcessor {
public:
  ~X3DGLBuilder() override = 0;

  /// The root of the GL graph built from `root`, owned by the caller (free it
  /// with the memory releaser), or null; a null root builds nothing.
  virtual GL::X3DNode* build(X3DNode* root) = 0;
  /// The GL scene built from an X3D scene, or null. A bare `nullptr` argument is
  /// ambiguous between the two forms: name the type.
  GL::Scene* build(Scene* scene);
};

/// The GL builder: one depth-first walk of the X3D graph that makes a GL node
/// for every X3D node of a supported type, points it back at its X3D node,
/// attaches it under the GL node of its X3D parent and updates it when the walk
/// leaves the X3D node, after all its descendants (so arrays, matrices and
/// texture objects are filled when build returns, and a GL Switch finds its
/// built children when it records its choice).
///
/// - Supported: Scene, Group, StaticGroup, Transform, Switch, Collision (a GL
///   Group, its proxy as the last child), Shape, Appearance, Material,
///   FillProperties, LineProperties, ImageTexture, TextureTransform,
///   IndexedFaceSet, TriangleSet, TriangleFanSet, TriangleStripSet,
///   IndexedLineSet, PointSet, Box, Cone, Cylinder, Sphere. Geometry nodes read
///   their property nodes through their X3D reference; those get no GL node.
/// - Any other node logs "warning: no GL implementation for <type> !" and is
///   skipped with its subtree; a GL parent then refuses the missing node with
///   its own "cannot add a NULL node!" line.
/// - An X3D node met again (DEF/USE) gives the GL node made at its first
///   meeting, attached under one more GL parent; its subtree is neither walked
///   nor updated again. Image textures and texture transforms are the
///   exception: every appearance that holds one gets a GL node of its own.
/// - While it walks, the working directory is the directory of each Scene's
///   file, so that texture images named relative to the scene file are found;
///   the caller's directory is current again when build returns. When the
///   caller's directory cannot be read, the build stays where it is.
///
/// Two builds of one X3D graph give two independent GL graphs. The X3D graph
/// must stay alive while its GL graph is built or updated.
///
/// GLBuilder::getInstance() is a process-wide one that lives as long as the
/// library.
class GLBuilder : public X3DGLBuilder, public ProcessWide<GLBuilder> {
public:
  GLBuilder();
  ~GLBuilder() override;

  using X3DGLBuilder::build;
  /// A null root builds nothing and gives null. After every build the state's
  /// root is the root this build made and handed out, null when there is none
  /// (also when a build for a Scene freed a root that was no GL Scene).
  GL::X3DNode* build(X3DNode* root) override;

private:
  InstanceHold<GLBuilderStateVariables> state_;
};

class GLBuilderCoreVisitor : public CoreVisitor {
public:
  GLBuilderCoreVisitor();

  /// A GL Scene, then the scene file's directory becomes the working directory.
  static void enterScene(X3DAbstractNode* node);
  /// A node without GL counterpart: the warning, and no GL node.
  static void enterX3DNode(X3DAbstractNode* node);
  /// Children are walked below a GL node met for the first time in this build.
  static bool walkOnX3DNode(X3DAbstractNode* node, X3DAbstractNode* child);
  /// Updates the GL node (once per build) and leaves it.
  static void leaveX3DNode(X3DAbstractNode* node);
};

class GLBuilderGeometry3DVisitor : public Geometry3DVisitor {
public:
  GLBuilderGeometry3DVisitor();

  static void enterBox(X3DAbstractNode* node);
  static void enterCone(X3DAbstractNode* node);
  static void enterCylinder(X3DAbstractNode* node);
  static void enterIndexedFaceSet(X3DAbstractNode* node);
  static void enterSphere(X3DAbstractNode* node);
};

class GLBuilderGroupingVisitor : public GroupingVisitor {
public:
  GLBuilderGroupingVisitor();

  static void enterGroup(X3DAbstractNode* node);
  static void enterStaticGroup(X3DAbstractNode* node);
  static void enterTransform(X3DAbstractNode* node);
  static void enterSwitch(X3DAbstractNode* node);
};

class GLBuilderRenderingVisitor : public RenderingVisitor {
public:
  GLBuilderRenderingVisitor();

  static void enterIndexedLineSet(X3DAbstractNode* node);
  static void enterPointSet(X3DAbstractNode* node);
  static void enterTriangleFanSet(X3DAbstractNode* node);
  static void enterTriangleSet(X3DAbstractNode* node);
  static void enterTriangleStripSet(X3DAbstractNode* node);
  /// Never: the GL geometry nodes read their property nodes themselves.
  static bool walkOnX3DGeometryNode(X3DAbstractNode* node, X3DAbstractNode* child);
};

class GLBuilderShapeVisitor : public ShapeVisitor {
public:
  GLBuilderShapeVisitor();

  static void enterAppearance(X3DAbstractNode* node);
  static void enterFillProperties(X3DAbstractNode* node);
  static void enterLineProperties(X3DAbstractNode* node);
  static void enterMaterial(X3DAbstractNode* node);
  static void enterShape(X3DAbstractNode* node);
};

class GLBuilderTexturingVisitor : public TexturingVisitor {
public:
  GLBuilderTexturingVisitor();

  /// A new GL node at every meeting, never coupled with the X3D node.
  static void enterImageTexture(X3DAbstractNode* node);
  static void enterTextureTransform(X3DAbstractNode* node);
};

class GLBuilderNavigationVisitor : public NavigationVisitor {
public:
  GLBuilderNavigationVisitor();

  /// A GL Group.
  static void enterCollision(X3DAbstractNode* node);
};

/// The working state of the GL builders, one for the process. It owns none of
/// the nodes it points to; between builds it holds only the last root.
///
/// A copy is a plain value: the same root, node stack, coupling table, record
/// of updates and descend flag, but no saved working directory (putting the
/// caller's directory back belongs to the build that saved it, so a copy's
/// directorySaved() is false and its finish changes no directory; assignment
/// keeps the target's own). It is never the process-wide instance.
class GLBuilderStateVariables : public StateVariables,
                                public ProcessWide<GLBuilderStateVariables> {
public:
  GLBuilderStateVariables();
  GLBuilderStateVariables(const GLBuilderStateVariables& other);
  GLBuilderStateVariables& operator=(const GLBuilderStateVariables& other);
  ~GLBuilderStateVariables() override;

  /// Starts a build: no root, a null entry under the walk (the root's missing
  /// GL parent), the working directory saved.
  virtual void init();
  /// Ends a build: the saved directory current again, the stack, the coupling
  /// table and the record of updates emptied. The root stays.
  virtual void finish();

  /// The root of the last build, null when it made none.
  GL::X3DNode* getRoot() const { return root_; }
  /// Names no root any more (a build that made nothing, or a root freed).
  void forgetRoot() { root_ = nullptr; }
  /// The entry on top of the node stack (null for none, or for an empty stack).
  GL::X3DNode* getTop() const;
  /// The GL node made for the X3D node in this build, or null.
  GL::X3DNode* getNode(const X3DNode* node) const;
  /// Couples the two (replacing an earlier GL node of the X3D node); the first
  /// GL node coupled in a build is its root.
  void addCoupleNode(X3DNode* node, GL::X3DNode* glNode);
  /// Offers the node (null included) to the GL node on top through its
  /// addChild, then pushes it.
  void pushNode(GL::X3DNode* glNode);
  /// Pushes the node without offering it to the node on top.
  void pushAttachedNode(GL::X3DNode* glNode);
  void popNode();

  /// Whether the walk goes on below the node entered last: false for a GL node
  /// met again in this build.
  void setDescend(bool descend) { descend_ = descend; }
  bool getDescend() const { return descend_; }
  /// Whether the GL node is to be updated: true the first time it is asked in
  /// this build, then false.
  bool firstUpdate(const GL::X3DNode* glNode);

  /// Whether the build's start saved the working directory (only then does the
  /// walk change it).
  bool directorySaved() const;

private:
  GL::X3DNode* root_ = nullptr;
  std::list<GL::X3DNode*> stack_;  // top at the front
  struct Tables;                   // the coupling table, the nodes updated
  std::unique_ptr<Tables> tables_;
  bool descend_ = true;
  std::unique_ptr<WorkingDirectoryKeeper> directory_;
};

}  // namespace X3D
}  // namespace Vorlan

#endif
