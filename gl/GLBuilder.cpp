/*
 * Turns an X3D scene graph into a matching graph of GL nodes in one depth-first walk. The builder
 * resets a shared state, lets its traversal call the component visitors, and returns the root that
 * the state noted. The visitors work together through that state: an enter function pushes one
 * stack entry (a GL node or null) and says whether to go deeper, the walk-on function reads both,
 * and the leave function updates the node on top and pops it. The state also maps source nodes to
 * GL nodes, and keeps the caller's working directory from init to finish.
 */
#include <vorlan/gl/GLBuilder.h>

#include <memory>
#include <vector>

#include <unistd.h>

#include <vorlan/core/GraphTraversal.h>
#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/NodeSet.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/core/internal/NodeMap.h>
#include <vorlan/gl/nodes/Core/Scene.h>
#include <vorlan/gl/nodes/Geometry3D/Box.h>
#include <vorlan/gl/nodes/Geometry3D/Cone.h>
#include <vorlan/gl/nodes/Geometry3D/Cylinder.h>
#include <vorlan/gl/nodes/Geometry3D/IndexedFaceSet.h>
#include <vorlan/gl/nodes/Geometry3D/Sphere.h>
#include <vorlan/gl/nodes/Grouping/Group.h>
#include <vorlan/gl/nodes/Grouping/StaticGroup.h>
#include <vorlan/gl/nodes/Grouping/Switch.h>
#include <vorlan/gl/nodes/Grouping/Transform.h>
#include <vorlan/gl/nodes/Rendering/IndexedLineSet.h>
#include <vorlan/gl/nodes/Rendering/PointSet.h>
#include <vorlan/gl/nodes/Rendering/TriangleSet.h>
#include <vorlan/gl/nodes/Shape/Appearance.h>
#include <vorlan/gl/nodes/Shape/FillProperties.h>
#include <vorlan/gl/nodes/Shape/LineProperties.h>
#include <vorlan/gl/nodes/Shape/Material.h>
#include <vorlan/gl/nodes/Shape/Shape.h>
#include <vorlan/gl/nodes/Texturing/ImageTexture.h>
#include <vorlan/gl/nodes/Texturing/TextureTransform.h>
#include <vorlan/x3d/nodes/Core/Scene.h>
#include <vorlan/x3d/nodes/Geometry3D/Box.h>
#include <vorlan/x3d/nodes/Geometry3D/Cone.h>
#include <vorlan/x3d/nodes/Geometry3D/Cylinder.h>
#include <vorlan/x3d/nodes/Geometry3D/IndexedFaceSet.h>
#include <vorlan/x3d/nodes/Geometry3D/Sphere.h>
#include <vorlan/x3d/nodes/Grouping/Group.h>
#include <vorlan/x3d/nodes/Grouping/StaticGroup.h>
#include <vorlan/x3d/nodes/Grouping/Switch.h>
#include <vorlan/x3d/nodes/Grouping/Transform.h>
#include <vorlan/x3d/nodes/Navigation/Collision.h>
#include <vorlan/x3d/nodes/Rendering/IndexedLineSet.h>
#include <vorlan/x3d/nodes/Rendering/PointSet.h>
#include <vorlan/x3d/nodes/Rendering/TriangleSet.h>
#include <vorlan/x3d/nodes/Rendering/X3DGeometryNode.h>
#include <vorlan/x3d/nodes/Shape/Appearance.h>
#include <vorlan/x3d/nodes/Shape/FillProperties.h>
#include <vorlan/x3d/nodes/Shape/LineProperties.h>
#include <vorlan/x3d/nodes/Shape/Material.h>
#include <vorlan/x3d/nodes/Shape/Shape.h>
#include <vorlan/x3d/nodes/Texturing/ImageTexture.h>
#include <vorlan/x3d/nodes/Texturing/TextureTransform.h>
#include <vorlan/x3d/processors/internal/WorkingDirectory.h>

namespace Vorlan::X3D {

namespace {

// The visitor functions are handed nodes and no builder, so they reach the running build through
// the process-wide state.
GLBuilderStateVariables* state() { return GLBuilderStateVariables::getInstance(); }

// The cast is unchecked: the node must really be an X3DNode.
X3DNode* x3d(X3DAbstractNode* node) { return static_cast<X3DNode*>(node); }

/// A supported node: the GL node made at its first meeting in this build, or a
/// new one coupled with it now, goes under the GL node on top. Only below a new
/// one is the walk carried on.
template <class GLNode>
void enterCoupled(X3DAbstractNode* node) {
  // With one Material under two Appearances, the first meeting makes the GL node and walks on
  // below it. The second finds it in the table and only hangs it under the second GL Appearance;
  // walking on again would add its children twice.
  GLBuilderStateVariables* s = state();
  X3DNode* source = x3d(node);
  GL::X3DNode* glNode = s->getNode(source);
  const bool first = !glNode;
  if (first) {
    glNode = new GLNode;
    glNode->setX3DReference(source);
    s->addCoupleNode(source, glNode);
  }
  // Pushed at a repeated meeting too, because leaving the node pops one entry either way.
  s->pushNode(glNode);
  s->setDescend(first);
}

/// A node that gets a GL node of its own at every meeting: offered once to the
/// GL node on top, and deleted at once when that one does not take it (no
/// image is loaded for it then).
template <class GLNode>
void enterUncoupled(X3DAbstractNode* node) {
  // The unique_ptr keeps ownership until addChild has accepted the node, and deletes a refused one
  // on return. The null pushed in its place keeps the stack in step with the later pop and, being
  // on top, stops the walk below this node although descend is set to true. As the root of a build
  // such a node finds no top, so the build returns null.
  GLBuilderStateVariables* s = state();
  std::unique_ptr<GL::X3DNode> glNode(new GLNode);
  glNode->setX3DReference(x3d(node));
  GL::X3DNode* top = s->getTop();
  if (top && top->addChild(glNode.get()))
    s->pushAttachedNode(glNode.release());
  else
    s->pushAttachedNode(nullptr);
  s->setDescend(true);
}

}  // namespace

// --- Builders ---------------------------------------------------------------

X3DGLBuilder::~X3DGLBuilder() = default;

GL::Scene* X3DGLBuilder::build(Scene* scene) {
  // The cast selects the overload for X3DNode; without it this function would call itself.
  GL::X3DNode* root = build(static_cast<X3DNode*>(scene));
  auto* glScene = dynamic_cast<GL::Scene*>(root);
  // A null root, as from a null scene, skips this branch and is returned as null without a
  // message.
  if (root && !glScene) {
    // Only a builder with visitors of the caller's can get here; the graph it
    // made is not lost.
    cx3d << "X3DGLBuilder::build: the GL root built from a Scene is a " << root->getTypeName()
         << ", not a Scene!" << std::endl;
    // The builders' state names no root that is freed.
    GLBuilderStateVariables* state = GLBuilderStateVariables::findInstance();
    // The comparison leaves alone a root that another build has noted there.
    if (state && state->getRoot() == root) state->forgetRoot();
    MemReleaser::getInstance()->release(root, false);
  }
  return glScene;
}

GLBuilder::GLBuilder() {
  // The traversal has to be set first, since the visitors are registered on the one that
  // getGraphTraversal returns.
  setGraphTraversal(new DFSGraphTraversal);
  GraphTraversal* traversal = getGraphTraversal();
  traversal->setComponentVisitor(new GLBuilderCoreVisitor);
  traversal->setComponentVisitor(new GLBuilderGeometry3DVisitor);
  traversal->setComponentVisitor(new GLBuilderGroupingVisitor);
  traversal->setComponentVisitor(new GLBuilderRenderingVisitor);
  traversal->setComponentVisitor(new GLBuilderShapeVisitor);
  traversal->setComponentVisitor(new GLBuilderTexturingVisitor);
  traversal->setComponentVisitor(new GLBuilderNavigationVisitor);
}

GLBuilder::~GLBuilder() = default;

GL::X3DNode* GLBuilder::build(X3DNode* root) {
  GLBuilderStateVariables* s = state_.get();
  if (!root) {
    // Nothing is built and nothing is logged; the last build's root, which may
    // have been freed since, is no longer named.
    s->forgetRoot();
    return nullptr;
  }
  s->init();
  getGraphTraversal()->traverse(root);
  // finish drops the stack and the tables but not the root, which can therefore still be read
  // below. With the tables gone, a second build of the same scene makes new GL nodes.
  s->finish();
  return s->getRoot();
}

// --- Visitors ---------------------------------------------------------------

GLBuilderCoreVisitor::GLBuilderCoreVisitor() {
  define(makeTypedEntry<Scene, EnterFunction>(&enterScene));
  define(makeTypedEntry<X3DNode, EnterFunction>(&enterX3DNode));
  // Walk-on and leave are defined for the general node type, not once per supported type. This
  // works because the enter functions all push exactly one entry, which the one leave function
  // pops.
  define(makeTypedEntry<X3DNode, WalkOnFunction>(&walkOnX3DNode));
  define(makeTypedEntry<X3DNode, LeaveFunction>(&leaveX3DNode));
}

void GLBuilderCoreVisitor::enterScene(X3DAbstractNode* node) {
  enterCoupled<GL::Scene>(node);
  GLBuilderStateVariables* s = state();
  // A scene met again is not walked again, and where the caller's directory
  // could not be saved the walk never leaves it.
  if (!s->getDescend() || !s->directorySaved()) return;
  // Relative file names met further down the walk now resolve against the scene file's folder. A
  // failed change is logged and the build goes on in the directory it was in.
  const SFString directory = static_cast<Scene*>(node)->getFileName().getPath();
  if (chdir(directory.c_str()) != 0)
    cx3d << "GLBuilderCoreVisitor::enterScene: unable to set the current working directory to " << directory
         << "!" << std::endl;
}

void GLBuilderCoreVisitor::enterX3DNode(X3DAbstractNode* node) {
  cx3d << "warning: no GL implementation for " << node->getTypeName() << " !" << std::endl;
  GLBuilderStateVariables* s = state();
  // The null entry balances the pop on leaving and shows that there is no GL parent for anything
  // below. pushNode passes this null on to the parent's addChild as well, so an addChild override
  // has to cope with it.
  s->pushNode(nullptr);
  s->setDescend(false);
}

bool GLBuilderCoreVisitor::walkOnX3DNode(X3DAbstractNode*, X3DAbstractNode*) {
  GLBuilderStateVariables* s = state();
  // A null top means that the node got no GL node; a false descend means that its children were
  // already built at an earlier meeting or that it is unsupported.
  return s->getTop() && s->getDescend();
}

void GLBuilderCoreVisitor::leaveX3DNode(X3DAbstractNode*) {
  GLBuilderStateVariables* s = state();
  GL::X3DNode* top = s->getTop();
  // This runs after the children have been walked, so a node updates with its GL children already
  // attached. A node shared by two parents is updated when it is left the first time and not
  // again.
  if (top && s->firstUpdate(top)) top->update();
  s->popNode();
  // Back in the parent's walk, which goes on below it.
  s->setDescend(true);
}

GLBuilderGeometry3DVisitor::GLBuilderGeometry3DVisitor() {
  // A further node type needs both an enter function and its define line; the template argument in
  // the enter function picks the GL class.
  define(makeTypedEntry<Box, EnterFunction>(&enterBox));
  define(makeTypedEntry<Cone, EnterFunction>(&enterCone));
  define(makeTypedEntry<Cylinder, EnterFunction>(&enterCylinder));
  define(makeTypedEntry<IndexedFaceSet, EnterFunction>(&enterIndexedFaceSet));
  define(makeTypedEntry<Sphere, EnterFunction>(&enterSphere));
}

void GLBuilderGeometry3DVisitor::enterBox(X3DAbstractNode* node) { enterCoupled<GL::Box>(node); }

void GLBuilderGeometry3DVisitor::enterCone(X3DAbstractNode* node) { enterCoupled<GL::Cone>(node); }

void GLBuilderGeometry3DVisitor::enterCylinder(X3DAbstractNode* node) { enterCoupled<GL::Cylinder>(node); }

void GLBuilderGeometry3DVisitor::enterIndexedFaceSet(X3DAbstractNode* node) {
  enterCoupled<GL::IndexedFaceSet>(node);
}

void GLBuilderGeometry3DVisitor::enterSphere(X3DAbstractNode* node) { enterCoupled<GL::Sphere>(node); }

GLBuilderGroupingVisitor::GLBuilderGroupingVisitor() {
  define(makeTypedEntry<Group, EnterFunction>(&enterGroup));
  define(makeTypedEntry<StaticGroup, EnterFunction>(&enterStaticGroup));
  define(makeTypedEntry<Transform, EnterFunction>(&enterTransform));
  define(makeTypedEntry<Switch, EnterFunction>(&enterSwitch));
}

void GLBuilderGroupingVisitor::enterGroup(X3DAbstractNode* node) { enterCoupled<GL::Group>(node); }

void GLBuilderGroupingVisitor::enterStaticGroup(X3DAbstractNode* node) { enterCoupled<GL::StaticGroup>(node); }

void GLBuilderGroupingVisitor::enterTransform(X3DAbstractNode* node) { enterCoupled<GL::Transform>(node); }

// No child is chosen here: a Switch is coupled like the other grouping nodes.
void GLBuilderGroupingVisitor::enterSwitch(X3DAbstractNode* node) { enterCoupled<GL::Switch>(node); }

GLBuilderRenderingVisitor::GLBuilderRenderingVisitor() {
  define(makeTypedEntry<IndexedLineSet, EnterFunction>(&enterIndexedLineSet));
  define(makeTypedEntry<PointSet, EnterFunction>(&enterPointSet));
  define(makeTypedEntry<TriangleFanSet, EnterFunction>(&enterTriangleFanSet));
  define(makeTypedEntry<TriangleSet, EnterFunction>(&enterTriangleSet));
  define(makeTypedEntry<TriangleStripSet, EnterFunction>(&enterTriangleStripSet));
  // The one walk-on rule besides the general one; it keeps the walk out of geometry nodes.
  define(makeTypedEntry<X3DGeometryNode, WalkOnFunction>(&walkOnX3DGeometryNode));
}

void GLBuilderRenderingVisitor::enterIndexedLineSet(X3DAbstractNode* node) {
  enterCoupled<GL::IndexedLineSet>(node);
}

void GLBuilderRenderingVisitor::enterPointSet(X3DAbstractNode* node) { enterCoupled<GL::PointSet>(node); }

void GLBuilderRenderingVisitor::enterTriangleFanSet(X3DAbstractNode* node) {
  enterCoupled<GL::TriangleFanSet>(node);
}

void GLBuilderRenderingVisitor::enterTriangleSet(X3DAbstractNode* node) { enterCoupled<GL::TriangleSet>(node); }

void GLBuilderRenderingVisitor::enterTriangleStripSet(X3DAbstractNode* node) {
  enterCoupled<GL::TriangleStripSet>(node);
}

// Nodes below a geometry node, such as its coordinates, are not entered, so they get neither GL
// nodes nor the warning for unsupported types. The GL geometry node can reach them through the X3D
// reference set when it was made.
bool GLBuilderRenderingVisitor::walkOnX3DGeometryNode(X3DAbstractNode*, X3DAbstractNode*) { return false; }

GLBuilderShapeVisitor::GLBuilderShapeVisitor() {
  // These types nest. For a Shape built as the root, by the time its Material is entered the stack
  // reads, from the top, Material, Appearance, Shape, null, and each GL node was offered to the
  // one beneath it.
  define(makeTypedEntry<Appearance, EnterFunction>(&enterAppearance));
  define(makeTypedEntry<FillProperties, EnterFunction>(&enterFillProperties));
  define(makeTypedEntry<LineProperties, EnterFunction>(&enterLineProperties));
  define(makeTypedEntry<Material, EnterFunction>(&enterMaterial));
  define(makeTypedEntry<Shape, EnterFunction>(&enterShape));
}

void GLBuilderShapeVisitor::enterAppearance(X3DAbstractNode* node) { enterCoupled<GL::Appearance>(node); }

void GLBuilderShapeVisitor::enterFillProperties(X3DAbstractNode* node) {
  enterCoupled<GL::FillProperties>(node);
}

void GLBuilderShapeVisitor::enterLineProperties(X3DAbstractNode* node) {
  enterCoupled<GL::LineProperties>(node);
}

void GLBuilderShapeVisitor::enterMaterial(X3DAbstractNode* node) { enterCoupled<GL::Material>(node); }

void GLBuilderShapeVisitor::enterShape(X3DAbstractNode* node) { enterCoupled<GL::Shape>(node); }

GLBuilderTexturingVisitor::GLBuilderTexturingVisitor() {
  define(makeTypedEntry<ImageTexture, EnterFunction>(&enterImageTexture));
  define(makeTypedEntry<TextureTransform, EnterFunction>(&enterTextureTransform));
}

void GLBuilderTexturingVisitor::enterImageTexture(X3DAbstractNode* node) {
  // An ImageTexture shared by two Appearances gives two GL nodes, one for each parent, where a
  // shared Material gives one.
  enterUncoupled<GL::ImageTexture>(node);
}

void GLBuilderTexturingVisitor::enterTextureTransform(X3DAbstractNode* node) {
  enterUncoupled<GL::TextureTransform>(node);
}

GLBuilderNavigationVisitor::GLBuilderNavigationVisitor() {
  define(makeTypedEntry<Collision, EnterFunction>(&enterCollision));
}

// A Collision becomes a plain GL Group, so its children are built like those of any group.
void GLBuilderNavigationVisitor::enterCollision(X3DAbstractNode* node) { enterCoupled<GL::Group>(node); }

// --- State ------------------------------------------------------------------

// The GL node of each X3D node, and the GL nodes updated in this build.
struct GLBuilderStateVariables::Tables {
  // Plain pointers to nodes of the graph being built; dropping the table leaves those nodes alive.
  internal::NodeMap<GL::X3DNode*> nodes;
  NodeSet updated;
};

// The tables exist from construction on and are only ever replaced, so the other methods use them
// without a null test.
GLBuilderStateVariables::GLBuilderStateVariables() : tables_(new Tables) {}

// The copy gets its own tables, though they name the same GL nodes. The directory keeper is not
// copied, so directorySaved is false on the copy and only the original goes back to the caller's
// directory.
GLBuilderStateVariables::GLBuilderStateVariables(const GLBuilderStateVariables& other)
    : StateVariables(other),
      ProcessWide<GLBuilderStateVariables>(),
      root_(other.root_),
      stack_(other.stack_),
      tables_(new Tables(*other.tables_)),
      descend_(other.descend_) {}

GLBuilderStateVariables& GLBuilderStateVariables::operator=(const GLBuilderStateVariables& other) {
  if (this == &other) return *this;
  StateVariables::operator=(other);
  root_ = other.root_;
  stack_ = other.stack_;
  // The directory keeper of the assigned object stays as it is, since it belongs to that object's
  // own build.
  tables_.reset(new Tables(*other.tables_));
  descend_ = other.descend_;
  return *this;
}

GLBuilderStateVariables::~GLBuilderStateVariables() = default;

void GLBuilderStateVariables::init() {
  root_ = nullptr;
  stack_.clear();
  tables_.reset(new Tables);
  descend_ = true;
  // The null at the bottom stands for the missing parent of the root, which is therefore added to
  // nothing.
  stack_.push_front(nullptr);
  directory_.reset();  // a build left unfinished goes back first
  // Done apart from the reset above because the argument is evaluated first: in a single call the
  // new keeper would record the folder that the unfinished build had changed to.
  directory_.reset(new WorkingDirectoryKeeper);
  if (!directory_->saved())
    cx3d << "GLBuilderStateVariables::init: unable to get current working directory!" << std::endl;
}

void GLBuilderStateVariables::finish() {
  if (directory_ && directory_->saved() && !directory_->restore())
    cx3d << "GLBuilderStateVariables::finish: unable to set the current working directory to "
         << directory_->directory() << "!" << std::endl;
  // Dropped only after the message above has read the directory name from it.
  directory_.reset();
  stack_.clear();
  tables_.reset(new Tables);
  descend_ = true;
}

// Null can mean an empty stack, the entry below the root, or a node that was unsupported or
// refused.
GL::X3DNode* GLBuilderStateVariables::getTop() const { return stack_.empty() ? nullptr : stack_.front(); }

GL::X3DNode* GLBuilderStateVariables::getNode(const X3DNode* node) const {
  // find gives the address of the stored pointer, or null for a node not met in this build.
  GL::X3DNode* const* glNode = tables_->nodes.find(node);
  return glNode ? *glNode : nullptr;
}

void GLBuilderStateVariables::addCoupleNode(X3DNode* node, GL::X3DNode* glNode) {
  if (!node) return;
  tables_->nodes.set(node, glNode);
  // The walk enters parents before children, so the first node coupled is the root. If the start
  // node is unsupported, nothing below it is walked and the root stays null.
  if (!root_) root_ = glNode;
}

// The test also records the node, so a second call for it in the same build gives false.
bool GLBuilderStateVariables::firstUpdate(const GL::X3DNode* glNode) { return tables_->updated.insert(glNode); }

void GLBuilderStateVariables::pushNode(GL::X3DNode* glNode) {
  if (GL::X3DNode* top = getTop()) top->addChild(glNode);
  stack_.push_front(glNode);
}

// Unlike pushNode this adds no child: enterUncoupled has already offered the node to its parent,
// and it must not be attached twice.
void GLBuilderStateVariables::pushAttachedNode(GL::X3DNode* glNode) { stack_.push_front(glNode); }

void GLBuilderStateVariables::popNode() {
  if (!stack_.empty()) stack_.pop_front();
}

// Also false between builds, when there is no keeper.
bool GLBuilderStateVariables::directorySaved() const { return directory_ && directory_->saved(); }

}  // namespace Vorlan::X3D
