/*
 * Writes a scene graph as an X3D file in three walks over one process-wide state. The Get walk
 * records nodes and names, the Set walk renames nodes so that a USE can refer to exactly one of
 * them, and the Write walk builds the text. The order matters: new names are chosen against the
 * counts from the first walk, and the text relies on the names from the second. Element lines are
 * gathered in memory, because an opening tag is ended only once its children are known. New names
 * stay after a successful save and are undone after a failed one.
 */
#include <vorlan/x3d/processors/SceneSaver.h>

#include <limits>
#include <unordered_map>
#include <unordered_set>

#include <vorlan/core/GraphTraversal.h>
#include <vorlan/core/ProcessHistory.h>
#include <vorlan/core/Visitor.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/x3d/nodes/Core/Scene.h>
#include <vorlan/x3d/nodes/Core/X3DNode.h>
#include <vorlan/x3d/processors/internal/FileReplacement.h>
#include <vorlan/core/NodeSet.h>
#include <vorlan/x3d/processors/internal/SceneSaverWalker.h>
#include <vorlan/x3d/processors/internal/XmlText.h>

namespace Vorlan::X3D {

namespace {

const char generatedPrefix[] = "_vorlanN";

// The visitor functions are plain callbacks without an object, so this is how they reach the state
// that saveAs prepares.
SceneSaverStateVariables* state() { return SceneSaverStateVariables::getInstance(); }

// An unchecked cast: the visitors are registered for X3DNode, so what they are handed must be one.
X3DNode* x3dNode(X3DAbstractNode* node) { return static_cast<X3DNode*>(node); }

// Path counts can double at each level of a graph with shared nodes, so 64 such levels would
// overflow 64 bits. The sum stays at the maximum instead of wrapping to a small count or to 0,
// which would read as a free name.
std::uint64_t saturatedSum(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max()
                                                           : a + b;
}

void writeLine(FileReplacement& file, const SFString& line) {
  file.write(line);
  file.put('\n');
}

// Brackets one save: the state starts a save clean and is emptied on every way
// out of it, also when a node's write throws. Unless the save is kept, the
// nodes it named get their names back.
class SaveScope {
public:
  explicit SaveScope(SceneSaverStateVariables* state) : state_(state) { state_->init(); }
  SaveScope(const SaveScope&) = delete;
  SaveScope& operator=(const SaveScope&) = delete;
  ~SaveScope() {
    // Names go back before finish, which clears the list they are restored from.
    if (!kept_) state_->restoreNames();
    state_->finish();
  }
  // To be called only once the file is in place: from then on the names in the graph match those
  // in the file.
  void keep() { kept_ = true; }

private:
  SceneSaverStateVariables* state_;
  bool kept_ = false;
};

}  // namespace

X3DSceneSaver::~X3DSceneSaver() = default;

// --- SceneSaver -------------------------------------------------------------

SceneSaver::SceneSaver() {
  setGraphTraversal("Get", new DFSGraphTraversal);
  setGraphTraversal("Set", new DFSGraphTraversal);
  setGraphTraversal("Write", new DFSGraphTraversal);
  getGraphTraversalOf("Get")->setComponentVisitor(new SceneSaverGetCoreVisitor);
  getGraphTraversalOf("Set")->setComponentVisitor(new SceneSaverSetCoreVisitor);
  // Only the Write traversal gets its own walker. The other two skip a child met before, while
  // here it must still be entered to print its USE element, and the walk stops below it instead.
  GraphTraversal* write = getGraphTraversalOf("Write");
  write->setComponentVisitor(new SceneSaverWriteCoreVisitor);
  write->setWalker(new SceneSaverWalker);
}

SceneSaver::~SceneSaver() = default;

void SceneSaver::save(Scene* scene) {
  if (!scene) {
    // Passed on so that the null scene is reported in one place.
    saveAs(scene, SFString());
    return;
  }
  saveAs(scene, scene->getFileName());
}

void SceneSaver::saveAs(Scene* scene, const SFString& fileName) {
  if (!scene) {
    cx3d << "unable to write to file, because the Scene is NULL!" << std::endl;
    return;
  }
  // The file first: a save that cannot create it names no node.
  FileReplacement file(fileName);
  if (!file.isOpen()) {
    cx3d << "SceneSaver::saveAs: unable to open file " << fileName << "!" << std::endl;
    return;
  }
  SceneSaverStateVariables* s = state_.get();
  SaveScope scope(s);
  getGraphTraversalOf("Get")->traverse(scene);
  // Needs the complete Get walk and must come before the Set walk, whose generated names depend on
  // these counts.
  s->countNamePaths();
  // Each walk tells a first meeting from a later one by this set, so it starts empty. Left filled,
  // the Set walk would take every child for one met before and go no deeper.
  s->initNodes();
  getGraphTraversalOf("Set")->traverse(scene);
  // Emptied again, or the Write walk would print every element as a USE with no DEF to refer to.
  s->initNodes();

  file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<X3D>\n  <head>\n");
  for (const ProcessHistory::Entry& entry : scene->getProcessHistory().getProcessMap()) {
    SFString line("    <meta name=\"process\" content=\"");
    // Only the text from this position on is converted, so the markup already in the line keeps
    // its quotes and brackets.
    std::size_t from = line.size();
    line += entry.first;
    if (xmlText::makeAttributeText(line, from, true)) s->noteReplacement();
    line += "\" date=\"";
    from = line.size();
    line += entry.second;
    if (xmlText::makeAttributeText(line, from, true)) s->noteReplacement();
    line += "\"/>";
    writeLine(file, line);
  }
  file.write("  </head>\n");
  getGraphTraversalOf("Write")->traverse(scene);
  for (const SFString& line : s->getOutput()) writeLine(file, line);
  file.write("</X3D>\n");
  if (!file.commit()) {
    cx3d << "SceneSaver::saveAs: unable to write file " << fileName << "!" << std::endl;
    return;
  }
  // Reached only after the commit; on the earlier returns and on an exception the scope gives the
  // nodes their old names back.
  scope.keep();
  if (s->hasReplacement())
    cx3d << "warning: SceneSaver::saveAs: characters that XML cannot hold were written as U+FFFD in "
         << fileName << std::endl;
}

// --- Walker -----------------------------------------------------------------

void SceneSaverWalker::walk(X3DAbstractNode* node) const {
  if (!node || !visitor_) return;
  visitor_->enter(node);
  // The top flag is the one enter has just pushed for this node. A USE element has no content, and
  // stopping here also ends the walk on a cycle.
  if (!state()->getHasUSE()) {
    X3DAbstractNodeList children = node->getChildList();
    for (X3DAbstractNode* child : children)
      if (child && visitor_->walkOn(node, child)) walk(child);
  }
  // Also called for a USE element, since leave ends its tag and pops what enter pushed.
  visitor_->leave(node);
}

// --- Get pass ---------------------------------------------------------------

SceneSaverGetCoreVisitor::SceneSaverGetCoreVisitor() {
  define(makeTypedEntry<X3DNode, EnterFunction>(&enterX3DNode));
  define(makeTypedEntry<X3DNode, WalkOnFunction>(&walkOnX3DNode));
  define(makeTypedEntry<X3DNode, LeaveFunction>(&leaveX3DNode));
}

void SceneSaverGetCoreVisitor::enterX3DNode(X3DAbstractNode* node) {
  SceneSaverStateVariables* s = state();
  s->addNode(x3dNode(node));
  if (!node->getName().empty()) s->recordName(x3dNode(node));
}

bool SceneSaverGetCoreVisitor::walkOnX3DNode(X3DAbstractNode*, X3DAbstractNode* child) {
  // A shared node is entered and recorded once, however many parents lead to it.
  return !state()->findNode(child);
}

void SceneSaverGetCoreVisitor::leaveX3DNode(X3DAbstractNode* node) {
  // A node is left after all nodes first reached below it, and the root last; countNamePaths
  // builds on this order.
  state()->addLeftNode(x3dNode(node));
}

// --- Set pass ---------------------------------------------------------------

SceneSaverSetCoreVisitor::SceneSaverSetCoreVisitor() {
  define(makeTypedEntry<X3DNode, EnterFunction>(&enterX3DNode));
  define(makeTypedEntry<X3DNode, WalkOnFunction>(&walkOnX3DNode));
}

void SceneSaverSetCoreVisitor::enterX3DNode(X3DAbstractNode* node) {
  SceneSaverStateVariables* s = state();
  // An empty result means that the node keeps the name it has, possibly none.
  SFString name = s->nameFor(x3dNode(node));
  if (!name.empty()) s->rename(node, name);
  s->addNode(x3dNode(node));
}

bool SceneSaverSetCoreVisitor::walkOnX3DNode(X3DAbstractNode*, X3DAbstractNode* child) {
  SceneSaverStateVariables* s = state();
  if (!s->findNode(child)) return true;
  // Met again: the file needs a name for its USE, whatever the parent list says.
  if (child->getName().empty()) s->rename(child, s->generateName());
  return false;
}

// --- Write pass -------------------------------------------------------------

SceneSaverWriteCoreVisitor::SceneSaverWriteCoreVisitor() {
  define(makeTypedEntry<X3DNode, EnterFunction>(&enterX3DNode));
  define(makeTypedEntry<X3DNode, WalkOnFunction>(&walkOnX3DNode));
  define(makeTypedEntry<X3DNode, LeaveFunction>(&leaveX3DNode));
}

void SceneSaverWriteCoreVisitor::enterX3DNode(X3DAbstractNode* node) {
  SceneSaverStateVariables* s = state();
  s->newLine();
  // Remembers the index of the line just added, so newLine has to come first. Leaving the node
  // returns to this line to end its tag.
  s->pushCurrentLine();
  SFString& line = s->getCurrentLine();
  line += '<';
  line += node->getTypeName();
  // The node is added to the set further down, before its children are walked, so the first
  // meeting gives the DEF and any later one, even from below itself, a USE.
  if (s->findNode(x3dNode(node))) {
    s->pushHasUSE(true);
    line += " USE=\"";
    xmlText::appendEscaped(line, node->getName());
    line += '"';
  } else {
    s->pushHasUSE(false);
    if (!node->getName().empty()) {
      line += " DEF=\"";
      xmlText::appendEscaped(line, node->getName());
      line += '"';
    }
    // The node writes its own attributes into the line; they are converted afterwards in one go,
    // leaving the tag and DEF before this position untouched.
    const std::size_t from = line.size();
    x3dNode(node)->write(line);
    if (xmlText::makeAttributeText(line, from, false)) s->noteReplacement();
    s->addNode(x3dNode(node));
  }
  s->addTab();
}

bool SceneSaverWriteCoreVisitor::walkOnX3DNode(X3DAbstractNode*, X3DAbstractNode*) {
  // While a node's children are visited the top flag is the node's own, because each child pops
  // its flag on leaving.
  return !state()->getHasUSE();
}

void SceneSaverWriteCoreVisitor::leaveX3DNode(X3DAbstractNode* node) {
  SceneSaverStateVariables* s = state();
  // Before a closing tag is started, so that it lines up with its opening tag.
  s->removeTab();
  if (s->hasChild()) {
    s->getOpeningLine() += "/>";
  } else {
    s->getOpeningLine() += '>';
    s->newLine();
    SFString& line = s->getCurrentLine();
    line += "</";
    line += node->getTypeName();
    line += '>';
  }
  s->popLine();
  s->popHasUSE();
}

// --- State ------------------------------------------------------------------

struct SceneSaverStateVariables::Tables {
  /// The nodes met in the current pass.
  NodeSet nodes;
  /// Each name in use: the number of times it is listed and the first node met
  /// carrying it (null for names given by the saver).
  struct Name {
    std::uint64_t count = 0;
    X3DNode* owner = nullptr;
  };
  std::unordered_map<SFString, Name> names;
  /// The Get pass's record: the later nodes carrying a taken name, the nodes in
  /// the order the walk left them.
  std::unordered_set<X3DNode*> duplicates;
  // The last suffix tried for each base name, so that many nodes with one name do not each search
  // from 1 again.
  std::unordered_map<SFString, unsigned long> suffixes;
  std::vector<X3DNode*> leftNodes;
};

SceneSaverStateVariables::SceneSaverStateVariables() : tab_("  "), tables_(new Tables) {}

SceneSaverStateVariables::SceneSaverStateVariables(const SceneSaverStateVariables& other)
    : StateVariables(other),
      ProcessWide<SceneSaverStateVariables>(other),
      lineIndex_(other.lineIndex_),
      output_(other.output_),
      tab_(other.tab_),
      openingLines_(other.openingLines_),
      hasUSE_(other.hasUSE_),
      nameCounter_(other.nameCounter_),
      generatedLookAlike_(other.generatedLookAlike_),
      replaced_(other.replaced_),
      tables_(new Tables(*other.tables_)),
      renamed_(other.renamed_) {}

SceneSaverStateVariables& SceneSaverStateVariables::operator=(const SceneSaverStateVariables& other) {
  if (this != &other) {
    // Everything is copied before anything is swapped, so an exception while copying leaves this
    // state as it was. The node pointers are shared with the other state, not the nodes.
    SceneSaverStateVariables copy(other);
    std::swap(lineIndex_, copy.lineIndex_);
    output_.swap(copy.output_);
    tab_.swap(copy.tab_);
    openingLines_.swap(copy.openingLines_);
    hasUSE_.swap(copy.hasUSE_);
    std::swap(nameCounter_, copy.nameCounter_);
    std::swap(generatedLookAlike_, copy.generatedLookAlike_);
    std::swap(replaced_, copy.replaced_);
    tables_.swap(copy.tables_);
    renamed_.swap(copy.renamed_);
  }
  return *this;
}

SceneSaverStateVariables::~SceneSaverStateVariables() = default;

void SceneSaverStateVariables::init() {
  // One before the first line, so that after each newLine the index is that of the last line in
  // output_. The name counter is not reset here or in finish; it runs on from save to save.
  lineIndex_ = -1;
  tab_ = "  ";
}

void SceneSaverStateVariables::finish() {
  output_.clear();
  openingLines_.clear();
  hasUSE_.clear();
  tables_.reset(new Tables);
  renamed_.clear();
  generatedLookAlike_ = false;
  replaced_ = false;
}

void SceneSaverStateVariables::initNodes() { tables_->nodes.clear(); }

void SceneSaverStateVariables::rename(X3DAbstractNode* node, const SFString& name) {
  // The old name is stored before setName replaces it.
  renamed_.emplace_back(node, node->getName());
  node->setName(name);
}

void SceneSaverStateVariables::restoreNames() {
  // Backwards, so that a node renamed more than once ends with its earliest name.
  for (auto it = renamed_.rbegin(); it != renamed_.rend(); ++it) it->first->setName(it->second);
  renamed_.clear();
}

void SceneSaverStateVariables::newLine() {
  ++lineIndex_;
  output_.push_back(tab_);
}

SFString& SceneSaverStateVariables::getCurrentLine() { return output_.back(); }

SFString& SceneSaverStateVariables::getOpeningLine() {
  // Valid only between pushCurrentLine and popLine, as the stack must not be empty.
  return output_[static_cast<std::size_t>(openingLines_.back())];
}

void SceneSaverStateVariables::pushCurrentLine() { openingLines_.push_back(lineIndex_); }

void SceneSaverStateVariables::popLine() {
  if (!openingLines_.empty()) openingLines_.pop_back();
}

void SceneSaverStateVariables::pushHasUSE(bool hasUSE) { hasUSE_.push_back(hasUSE); }

void SceneSaverStateVariables::popHasUSE() {
  if (!hasUSE_.empty()) hasUSE_.pop_back();
}

bool SceneSaverStateVariables::getHasUSE() const { return !hasUSE_.empty() && hasUSE_.back(); }

bool SceneSaverStateVariables::hasChild() const {
  // No line has been added since the innermost open element's own line, so that element is empty.
  return !openingLines_.empty() && lineIndex_ == openingLines_.back();
}

void SceneSaverStateVariables::addTab() { tab_ += "  "; }

void SceneSaverStateVariables::removeTab() { tab_.erase(0, 2); }

bool SceneSaverStateVariables::findNode(X3DAbstractNode* node) const { return tables_->nodes.contains(node); }

void SceneSaverStateVariables::addNode(X3DAbstractNode* node) { tables_->nodes.insert(node); }

void SceneSaverStateVariables::addName(const SFString& name) {
  std::uint64_t& count = tables_->names[name].count;
  count = saturatedSum(count, 1);
}

std::uint64_t SceneSaverStateVariables::countOf(const SFString& name) const {
  // A lookup with find, so asking about a free name does not enter it in the table.
  auto it = tables_->names.find(name);
  return it == tables_->names.end() ? 0 : it->second.count;
}

SFString SceneSaverStateVariables::generateName() {
  for (;;) {
    SFString candidate = SFString(generatedPrefix) + SFString::number(nameCounter_);
    std::uint64_t taken = countOf(candidate);
    if (taken == 0) {
      // Reserved at once, so the next call finds it taken and moves on.
      addName(candidate);
      return candidate;
    }
    // As many steps as the name is listed (the counter wraps as an unsigned int does).
    nameCounter_ += static_cast<unsigned int>(taken);
    // A count whose low bits are all zero, such as 2 to the power 32, would add nothing, and the
    // loop would try the same name for ever.
    if (static_cast<unsigned int>(taken) == 0) ++nameCounter_;
  }
}

void SceneSaverStateVariables::addLeftNode(X3DNode* node) { tables_->leftNodes.push_back(node); }

void SceneSaverStateVariables::recordName(X3DNode* node) {
  // Names are compared as they will stand in the file: two that differ only in characters XML
  // cannot hold become equal there and count as duplicates.
  SFString name = xmlText::storableText(node->getName());
  // The size less one leaves out the terminating null character of the prefix.
  if (name.compare(0, sizeof generatedPrefix - 1, generatedPrefix) == 0) generatedLookAlike_ = true;
  Tables::Name& entry = tables_->names[name];
  entry.count = saturatedSum(entry.count, 1);
  if (!entry.owner)
    entry.owner = node;
  else if (entry.owner != node)
    tables_->duplicates.insert(node);
}

void SceneSaverStateVariables::countNamePaths() {
  // Only generated-looking names can meet a generated candidate; only their
  // counts make a difference.
  if (!generatedLookAlike_) return;
  // The reverse of the order the walk left the nodes is a topological order:
  // every parent comes before its children.
  std::unordered_map<X3DAbstractNode*, std::uint64_t> paths;
  // The node left last is the root, which is reached in one way; all other counts grow from it.
  if (!tables_->leftNodes.empty()) paths[tables_->leftNodes.back()] = 1;
  for (auto it = tables_->leftNodes.rbegin(); it != tables_->leftNodes.rend(); ++it) {
    X3DNode* node = *it;
    // Final by now, since every parent has already added its share. A node with one parent that
    // itself hangs under two parents gets 2.
    const std::uint64_t count = paths[node];
    for (X3DAbstractNode* child : node->getChildList())
      if (child) paths[child] = saturatedSum(paths[child], count);
    if (count > 1 && !node->getName().empty()) {
      SFString name = xmlText::storableText(node->getName());
      if (name.compare(0, sizeof generatedPrefix - 1, generatedPrefix) == 0) {
        std::uint64_t& listed = tables_->names[name].count;
        // recordName has counted the node once already, so only the further paths are added: 3
        // paths add 2.
        listed = saturatedSum(listed, count - 1);
      }
    }
  }
}

SFString SceneSaverStateVariables::nameFor(X3DNode* node) {
  const SFString& name = node->getName();
  // An unnamed node needs a name only when a second parent will refer to it with USE.
  if (name.empty()) return node->getParentCount() >= 2 ? generateName() : SFString();
  SFString stored = xmlText::storableText(name);
  if (stored != name) replaced_ = true;
  // The first node met with a name keeps it; a later one gets a suffix, or a USE of that name
  // could mean either node.
  if (tables_->duplicates.count(node)) return distinctName(stored);
  return stored != name ? stored : SFString();
}

SFString SceneSaverStateVariables::distinctName(const SFString& base) {
  unsigned long& suffix = tables_->suffixes[base];
  for (;;) {
    // With three nodes named Box, the second becomes Box_1 and the third Box_2. If some node is
    // already called Box_1, they become Box_2 and Box_3, because the Get walk has listed all
    // existing names, including those of nodes not yet reached here.
    SFString candidate = base + "_" + SFString::number(++suffix);
    if (countOf(candidate) == 0) {
      addName(candidate);
      return candidate;
    }
  }
}

}  // namespace Vorlan::X3D
