#ifndef VORLAN_X3D_PROCESSORS_INLINELOADER_H
#define VORLAN_X3D_PROCESSORS_INLINELOADER_H

#include <memory>
#include <vector>

#include <vorlan/core/SFString.h>
#include <vorlan/core/StateVariables.h>
#include <vorlan/core/X3DProcessor.h>
#include <vorlan/x3d/nodes/ComponentVisitors.h>

namespace Vorlan {
class X3DLoader;
}

namespace Vorlan::X3D {

class Inline;
class Scene;
class X3DNode;
class InlineLoaderStateVariables;

/// Expands the Inline nodes of a graph: reads the file an Inline names (the
/// first entry of its url, validation on) and puts the top-level nodes of that
/// file in the Inline's place among each parent's children, in order. Inlines
/// of inlined files are expanded by further passes, until a pass expands none.
///
/// - The content takes the Inline's slot (replaceChild): a Collision's proxy
///   stays its proxy. Where one node must stand (a Switch, whose choice counts
///   children, or a single slot), several nodes come in one new Group. Under a
///   Switch an Inline that brings nothing (its file missing, unreadable or an
///   empty scene) keeps its place as an empty Group; elsewhere it goes.
///
/// - A url is read relative to the directory of the file that holds the Inline,
///   also for Inlines that came from inlined files in other folders.
/// - A file that would inline itself, directly or through other files, and an
///   Inline nested deeper than maxDepth files, are not read: the Inline is
///   removed with a line on the log, as is one whose file cannot be read.
/// - An Inline reached through several parents is read once; its content is
///   then shared by those parents. An expanded Inline left without parents is
///   deleted; the node handed to load never is.
/// - An Inline whose load field is false stays, unless forced.
/// The working directory is the one current before the call when load returns.
class InlineLoader : public X3DOnePassProcessor {
public:
  /// The deepest chain of inlined files expanded (an Inline of the caller's
  /// graph is at depth 1).
  static constexpr int maxDepth = 16;

  InlineLoader();
  ~InlineLoader() override;

  /// Expands the Inlines below `node` (changed in place); `force` expands those
  /// whose load field is false too.
  virtual void load(X3DNode* node, bool force);

private:
  InstanceHold<InlineLoaderStateVariables> state_;
};

class InlineLoaderCoreVisitor : public CoreVisitor {
public:
  InlineLoaderCoreVisitor();

  /// Pushes the scene and moves into the directory of its file.
  static void enterScene(X3DAbstractNode* node);
  /// Moves back and pops.
  static void leaveScene(X3DAbstractNode* node);
  static void enterX3DNode(X3DAbstractNode* node);
  /// Each node is walked once per pass; an Inline met again under another
  /// parent is recorded for that parent too.
  static bool walkOnX3DNode(X3DAbstractNode* node, X3DAbstractNode* child);
  static void leaveX3DNode(X3DAbstractNode* node);
};

class InlineLoaderNetworkingVisitor : public NetworkingVisitor {
public:
  InlineLoaderNetworkingVisitor();

  /// Reads the Inline's file and records it for expansion under its parent.
  static void enterInline(X3DAbstractNode* node);
  static void leaveInline(X3DAbstractNode* node);
};

/// The working state of the Inline loaders, one for the process. Owns the
/// loader the files are read with.
///
/// A copy is a plain value: the flags, the node stack, the saved directories
/// and where the Inlines came from, with a new loader of its own. What a pass
/// has read and not yet put in place (the Inlines taken out, their content,
/// the Groups made for it) stays with the state that read it: it is neither
/// copied nor replaced by an assignment.
class InlineLoaderStateVariables : public StateVariables,
                                   public ProcessWide<InlineLoaderStateVariables> {
public:
  InlineLoaderStateVariables();
  InlineLoaderStateVariables(const InlineLoaderStateVariables& other);
  InlineLoaderStateVariables& operator=(const InlineLoaderStateVariables& other);
  ~InlineLoaderStateVariables() override;

  /// Starts a pass: a null parent for the node the walk starts at.
  virtual void init();
  /// Ends a pass: puts the content read in place of the Inlines recorded,
  /// deletes those left without parents, and notes whether any was taken out.
  virtual void finish();

  void setForce(bool force) { force_ = force; }
  bool isForced() const { return force_; }
  /// Whether the last pass took an Inline out of the graph.
  bool hasInline() const { return hasInline_; }
  X3DLoader* getLoader() const { return loader_.get(); }

  /// The working directory saved by the innermost scene being walked ("" when none).
  SFString getPath() const;
  /// Saves the working directory on the stack of the scenes being walked.
  void setPath(const SFString& path);

  /// The innermost node being walked (null when none).
  X3DNode* getTop() const { return stack_.empty() ? nullptr : stack_.back(); }
  /// Pushes a node entered (and notes it as walked in this pass).
  void pushNode(X3DNode* node);
  /// Whether the node was entered in this pass.
  bool isWalked(X3DAbstractNode* node) const;
  void popNode() {
    if (!stack_.empty()) stack_.pop_back();
  }
  /// Notes an Inline taken out of the graph in this pass.
  void addVisitedNode(X3DNode* node) { visited_.push_back(node); }

  /// Around all passes of one load: the node given (never deleted), and the
  /// end, which forgets where the Inlines came from.
  void begin(X3DNode* root);
  void end();
  /// A scene entered: its file's directory and file become the origin of the
  /// Inlines below it. Leaving pops them, and the directory saved.
  void enterScene(Scene* scene);
  void leaveScene();
  /// Reads the file of an Inline met under `parent` (once per Inline) and
  /// records it for replacement at the end of the pass.
  void expand(X3DNode* parent, Inline* node);

private:
  struct Tables;

  bool force_ = false;
  bool hasInline_ = false;
  std::vector<X3DNode*> stack_;
  std::vector<X3DNode*> visited_;
  std::vector<SFString> paths_;
  std::unique_ptr<X3DLoader> loader_;
  X3DNode* root_ = nullptr;
  std::unique_ptr<Tables> tables_;
};

}  // namespace Vorlan::X3D

#endif
