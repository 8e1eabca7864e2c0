#ifndef VORLAN_GL_UPDATER_H
#define VORLAN_GL_UPDATER_H

#include <utility>

#include <vorlan/core/NodeSet.h>
#include <vorlan/core/SFString.h>
#include <vorlan/core/StateVariables.h>
#include <vorlan/core/X3DProcessor.h>
#include <vorlan/gl/nodes/ComponentVisitors.h>

namespace Vorlan::GL {

class X3DNode;
class UpdaterStateVariables;

/// Refreshes a GL graph after the X3D graph it was built from changed.
class X3DUpdater : public X3DOnePassProcessor {
public:
  ~X3DUpdater() override;

  /// Refreshes the GL graph below `node` (a null node does nothing).
  virtual void update(X3DNode* node) = 0;
};

/// The updater: calls every GL node's `update` top-down, a parent before its
/// children, so that each re-reads its X3D reference (matrices, materials,
/// vertex arrays, texture images). No GL node is added or removed: an X3D node
/// added after the build gets none, and every X3D node the GL graph points to
/// must still exist. A node shared by several parents is updated once per call.
///
/// Meeting a GL Scene, it makes the scene file's directory the working
/// directory (the absolute one recorded when the scene was read, else the
/// directory part of the file name) so that texture images are found, and
/// leaves it current afterwards. Image textures need their OpenGL context to
/// be current.
class Updater : public X3DUpdater {
public:
  Updater();
  ~Updater() override;

  void update(X3DNode* node) override;

private:
  InstanceHold<UpdaterStateVariables> state_;
};

class UpdaterCoreVisitor : public CoreVisitor {
public:
  UpdaterCoreVisitor();

  /// Updates the scene, then enters its directory.
  static void enterScene(X3DAbstractNode* node);
  /// Updates the node.
  static void enterX3DNode(X3DAbstractNode* node);
  /// A child already updated in this call is not walked again.
  static bool walkOnX3DNode(X3DAbstractNode* node, X3DAbstractNode* child);
};

/// The working state of the updaters, one for the process. A copy is a plain
/// value holding the same path and record of nodes updated; it is never the
/// process-wide instance.
class UpdaterStateVariables : public StateVariables,
                              public ProcessWide<UpdaterStateVariables> {
public:
  UpdaterStateVariables() = default;
  UpdaterStateVariables(const UpdaterStateVariables&) = default;
  UpdaterStateVariables& operator=(const UpdaterStateVariables&) = default;

  /// A free-form path for callers; the updater neither reads nor writes it.
  SFString getPath() const { return path_; }
  void setPath(SFString path) { path_ = std::move(path); }

  /// Starts and ends one update: forgets the nodes updated.
  void init() { updated_.clear(); }
  void finish() { updated_.release(); }
  /// Marks the node as updated in this call; false when it was already.
  bool markUpdated(const X3DAbstractNode* node) { return updated_.insert(node); }
  bool isUpdated(const X3DAbstractNode* node) const { return updated_.contains(node); }

private:
  SFString path_;
  NodeSet updated_;
};

}  // namespace Vorlan::GL

#endif
