#ifndef VORLAN_X3D_PROCESSORS_SCENESAVER_H
#define VORLAN_X3D_PROCESSORS_SCENESAVER_H

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <vorlan/core/MFTypes.h>
#include <vorlan/core/SFString.h>
#include <vorlan/core/StateVariables.h>
#include <vorlan/core/X3DProcessor.h>
#include <vorlan/x3d/nodes/ComponentVisitors.h>

namespace Vorlan::X3D {

class Scene;
class X3DNode;
class SceneSaverStateVariables;

/// Writes an X3D scene graph as an X3D XML file. Passes "Get" (the DEF names in
/// use), "Set" (names for shared nodes) and "Write" (the element lines).
class X3DSceneSaver : public X3DMultiPassProcessor {
public:
  ~X3DSceneSaver() override = 0;

  /// Writes the scene to the named file, replacing it.
  virtual void saveAs(Scene* scene, const SFString& fileName) = 0;
  /// saveAs with the scene's own file name.
  virtual void save(Scene* scene) = 0;
};

/// The scene saver. The file holds the XML declaration, a bare X3D element, a
/// head with one meta element per process-history entry and the scene, two
/// blanks of indentation per level, only non-default attributes.
///
/// Names: every node reached twice gets a DEF name, written once with the DEF
/// and then as USE. A shared node without a name is given one ("_vorlanN" and a
/// number); two nodes with the same name are written under distinct names (the
/// one met later gets the name with "_" and a number added); a name that XML
/// cannot hold has those characters replaced by U+FFFD. Such names are stored in
/// the nodes, so that the graph and the file agree.
///
/// A file is replaced whole or not at all: failures to create or write it are
/// logged and leave the previous file as it was. A save that fails in any way
/// (the file, or an exception from a node's write) leaves every node's name as
/// it was before the save.
class SceneSaver : public X3DSceneSaver {
public:
  SceneSaver();
  ~SceneSaver() override;

  void saveAs(Scene* scene, const SFString& fileName) override;
  void save(Scene* scene) override;

private:
  InstanceHold<SceneSaverStateVariables> state_;
};

class SceneSaverGetCoreVisitor : public CoreVisitor {
public:
  SceneSaverGetCoreVisitor();

  /// Records the node's name.
  static void enterX3DNode(X3DAbstractNode* node);
  /// Each node is entered once.
  static bool walkOnX3DNode(X3DAbstractNode* node, X3DAbstractNode* child);
  static void leaveX3DNode(X3DAbstractNode* node);
};

class SceneSaverSetCoreVisitor : public CoreVisitor {
public:
  SceneSaverSetCoreVisitor();

  /// Names a shared node without name, and renames duplicates.
  static void enterX3DNode(X3DAbstractNode* node);
  /// Each node is entered once.
  static bool walkOnX3DNode(X3DAbstractNode* node, X3DAbstractNode* child);
};

class SceneSaverWriteCoreVisitor : public CoreVisitor {
public:
  SceneSaverWriteCoreVisitor();

  /// Opens the node's element line (a USE line for a node written before).
  static void enterX3DNode(X3DAbstractNode* node);
  /// False below a node written as USE.
  static bool walkOnX3DNode(X3DAbstractNode* node, X3DAbstractNode* child);
  /// Closes the element.
  static void leaveX3DNode(X3DAbstractNode* node);
};

/// The working state of the scene savers, one for the process.
class SceneSaverStateVariables : public StateVariables,
                                 public ProcessWide<SceneSaverStateVariables> {
public:
  SceneSaverStateVariables();
  /// A copy is a plain value with the same lines, stacks, counter, names and
  /// node list (tables of its own); it is not the process-wide instance.
  SceneSaverStateVariables(const SceneSaverStateVariables& other);
  SceneSaverStateVariables& operator=(const SceneSaverStateVariables& other);
  ~SceneSaverStateVariables() override;

  /// Line index -1, tab two blanks.
  void init();
  /// Empties the output, the stacks, the node list and the names.
  void finish();
  /// Empties the node list.
  void initNodes();

  /// Appends a line holding the current tab.
  void newLine();
  /// The last line.
  SFString& getCurrentLine();
  /// The opening line of the innermost node being written.
  SFString& getOpeningLine();
  void pushCurrentLine();
  void popLine();
  void pushHasUSE(bool hasUSE);
  void popHasUSE();
  /// Whether the innermost node being written is a USE (false outside a node).
  bool getHasUSE() const;
  /// True when no line was added since the innermost node's opening line, that
  /// is when that node has no child element.
  bool hasChild() const;
  void addTab();
  void removeTab();

  /// Whether the node was met already in the current pass.
  bool findNode(X3DAbstractNode* node) const;
  void addNode(X3DAbstractNode* node);
  /// Lists a DEF name as in use (a name may be listed several times).
  void addName(const SFString& name);
  /// A new name "_vorlanN" + counter, the counter moved past the names in use;
  /// the name is listed as in use.
  SFString generateName();
  const SFString& getTab() const { return tab_; }
  const MFString& getOutput() const { return output_; }

  // Get and Set passes.
  /// Records a named node met first by the Get pass.
  void recordName(X3DNode* node);
  /// Appends a node left by the Get pass.
  void addLeftNode(X3DNode* node);
  /// After the Get pass: lists each name once for every path to its node, as a
  /// walk through every path would list it.
  void countNamePaths();
  /// The name a node gets in the Set pass, or empty when it keeps its own.
  SFString nameFor(X3DNode* node);
  /// Gives the node a name in the Set pass, noting the one it had.
  void rename(X3DAbstractNode* node, const SFString& name);
  /// Gives the nodes renamed since the save began their names back (a save
  /// that fails).
  void restoreNames();
  /// Notes that characters XML cannot hold were replaced.
  void noteReplacement() { replaced_ = true; }
  bool hasReplacement() const { return replaced_; }

private:
  struct Tables;

  /// A name "base_k" that is not in use.
  SFString distinctName(const SFString& base);
  std::uint64_t countOf(const SFString& name) const;

  int lineIndex_ = -1;
  MFString output_;
  SFString tab_;
  std::vector<int> openingLines_;
  std::vector<bool> hasUSE_;
  unsigned int nameCounter_ = 0;
  bool generatedLookAlike_ = false;
  bool replaced_ = false;
  // The node list, the names in use and the Get pass's record.
  std::unique_ptr<Tables> tables_;
  // The nodes named by the current save, each with the name it had.
  std::vector<std::pair<X3DAbstractNode*, SFString>> renamed_;
};

}  // namespace Vorlan::X3D

#endif
