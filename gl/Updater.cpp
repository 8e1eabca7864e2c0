/*
 * Refreshes a GL graph in one depth-first walk that shares a process-wide set of updated nodes
 * with its visitor. The set is emptied before the walk; entering a node marks it and calls its own
 * update, and the check before each child keeps the walk out of nodes already marked.
 */
#include <vorlan/gl/Updater.h>

#include <unistd.h>

#include <vorlan/core/GraphTraversal.h>
#include <vorlan/core/TypedEntry.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/gl/nodes/Core/Scene.h>
#include <vorlan/gl/nodes/Core/X3DNode.h>

namespace Vorlan::GL {

X3DUpdater::~X3DUpdater() = default;

Updater::Updater() {
  setGraphTraversal(new DFSGraphTraversal);
  getGraphTraversal()->setComponentVisitor(new UpdaterCoreVisitor);
}

Updater::~Updater() = default;

void Updater::update(X3DNode* node) {
  if (!node) return;
  state_->init();
  getGraphTraversal()->traverse(node);
  state_->finish();
}

UpdaterCoreVisitor::UpdaterCoreVisitor() {
  define(makeTypedEntry<Scene, EnterFunction>(&enterScene));
  define(makeTypedEntry<X3DNode, EnterFunction>(&enterX3DNode));
  define(makeTypedEntry<X3DNode, WalkOnFunction>(&walkOnX3DNode));
}

void UpdaterCoreVisitor::enterScene(X3DAbstractNode* node) {
  enterX3DNode(node);
  auto* scene = static_cast<Scene*>(node);
  const SFString directory =
      scene->getDirectory().empty() ? scene->getFileName().getPath() : scene->getDirectory();
  // The directory is changed after the scene's own update but before its children are walked. A
  // failure is only logged, and the walk continues in the previous directory.
  if (chdir(directory.c_str()) != 0)
    cx3d << "GL::UpdaterCoreVisitor::enterScene: unable to set the current working directory to "
         << directory << "!" << std::endl;
}

void UpdaterCoreVisitor::enterX3DNode(X3DAbstractNode* node) {
  UpdaterStateVariables::getInstance()->markUpdated(node);
  static_cast<X3DNode*>(node)->update();
}

bool UpdaterCoreVisitor::walkOnX3DNode(X3DAbstractNode*, X3DAbstractNode* child) {
  return !UpdaterStateVariables::getInstance()->isUpdated(child);
}

}  // namespace Vorlan::GL
