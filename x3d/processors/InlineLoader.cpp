#include <vorlan/x3d/processors/InlineLoader.h>

#include <cstdlib>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <unistd.h>

#include <vorlan/core/GraphTraversal.h>
#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/x3d/nodes/Core/Scene.h>
#include <vorlan/x3d/nodes/Grouping/Group.h>
#include <vorlan/x3d/nodes/Grouping/StaticGroup.h>
#include <vorlan/x3d/nodes/Grouping/Switch.h>
#include <vorlan/x3d/nodes/Grouping/X3DGroupingNode.h>
#include <vorlan/x3d/nodes/Networking/Inline.h>
#include <vorlan/x3d/processors/X3DLoader.h>
#include <vorlan/core/NodeSet.h>
#include <vorlan/x3d/processors/internal/WorkingDirectory.h>

namespace Vorlan::X3D {

namespace {

InlineLoaderStateVariables* state() { return InlineLoaderStateVariables::getInstance(); }

/// The canonical form of an existing path ("" when there is none).
SFString canonical(const SFString& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  if (!resolved) return SFString();
  SFString result(resolved);
  std::free(resolved);
  return result;
}

/// The directory part of a canonical file name, without the last "/".
SFString directoryOf(const SFString& file) {
  SFString::size_type slash = file.rfind('/');
  return slash == SFString::npos || slash == 0 ? SFString("/") : SFString(file.substr(0, slash));
}

/// The children of a node's list slot, or false when it has none known here.
bool listChildren(X3DNode* parent, X3DNodeList& children) {
  if (auto* group = dynamic_cast<X3DGroupingNode*>(parent)) {
    children = group->getChildren();
    return true;
  }
  if (auto* group = dynamic_cast<StaticGroup*>(parent)) {
    children = group->getChildren();
    return true;
  }
  return false;
}

}  // namespace

// Where an Inline's url is read from: the directory of the file holding the
// Inline and the chain of files inlined down to it (canonical names).
struct Origin {
  SFString directory;
  std::vector<SFString> chain;
  int depth = 0;  // Inlines expanded above the file holding the Inline
};

struct InlineLoaderStateVariables::Tables {
  /// The scenes being walked, innermost last.
  std::vector<Origin> scenes;
  /// Inlines of inlined files, and where they came from.
  std::unordered_map<X3DNode*, Origin> origins;
  /// This pass: the content read for each Inline (empty when nothing was
  /// read), and the parents to replace each in, in the order met.
  std::unordered_map<X3DNode*, X3DNodeList> contents;
  std::vector<std::pair<X3DNode*, X3DNode*>> replacements;  // (parent, Inline)
  std::unordered_map<X3DNode*, std::unordered_set<X3DNode*>> inlinesOf;
  NodeSet walked;
  /// What takes the Inline's place under `parent`. A Switch counts its children,
  /// so there the content is one node: a Group around it unless it is one node.
  const X3DNodeList& contentFor(X3DNode* parent, X3DNode* node) {
    X3DNodeList& content = contents[node];
    if (content.size() <= 1 || !dynamic_cast<Switch*>(parent)) return content;
    return wrappedFor(node);
  }
  /// The content as one node (null when there is none): the node itself, or
  /// one Group around the nodes, made once per Inline.
  X3DNode* singleFor(X3DNode* node) {
    X3DNodeList& content = contents[node];
    if (content.empty()) return nullptr;
    return content.size() == 1 ? content.front() : wrappedFor(node).front();
  }
  /// One Group around the content (empty for no content), made once per Inline.
  const X3DNodeList& wrappedFor(X3DNode* node) {
    X3DNodeList& wrapped = wrappedContents[node];
    if (wrapped.empty()) {
      auto* group = new Group;
      for (X3DNode* n : contents[node]) group->addChild(n);
      wrapped.push_back(group);
    }
    return wrapped;
  }
  std::unordered_map<X3DNode*, X3DNodeList> wrappedContents;
};

// --- InlineLoader -----------------------------------------------------------

InlineLoader::InlineLoader() {
  setGraphTraversal(new DFSGraphTraversal);
  getGraphTraversal()->setComponentVisitor(new InlineLoaderCoreVisitor);
  getGraphTraversal()->setComponentVisitor(new InlineLoaderNetworkingVisitor);
}

InlineLoader::~InlineLoader() = default;

void InlineLoader::load(X3DNode* node, bool force) {
  if (!node) return;
  if (dynamic_cast<Inline*>(node))
    cx3d << "warning: InlineLoader::load: an Inline at the root has no parent to take its content, "
            "it is not expanded!"
         << std::endl;
  WorkingDirectoryKeeper keeper;  // back where the caller was, on every path
  InlineLoaderStateVariables* s = state_.get();
  s->setForce(force);
  s->begin(node);
  do {
    s->init();
    getGraphTraversal()->traverse(node);
    s->finish();
  } while (s->hasInline());
  s->end();
}

// --- Visitors ---------------------------------------------------------------

InlineLoaderCoreVisitor::InlineLoaderCoreVisitor() {
  define(makeTypedEntry<Scene, EnterFunction>(&enterScene));
  define(makeTypedEntry<Scene, LeaveFunction>(&leaveScene));
  define(makeTypedEntry<X3DNode, EnterFunction>(&enterX3DNode));
  define(makeTypedEntry<X3DNode, WalkOnFunction>(&walkOnX3DNode));
  define(makeTypedEntry<X3DNode, LeaveFunction>(&leaveX3DNode));
}

void InlineLoaderCoreVisitor::enterScene(X3DAbstractNode* node) {
  InlineLoaderStateVariables* s = state();
  auto* scene = static_cast<Scene*>(node);
  s->pushNode(scene);
  s->enterScene(scene);
}

void InlineLoaderCoreVisitor::leaveScene(X3DAbstractNode*) {
  InlineLoaderStateVariables* s = state();
  s->leaveScene();
  s->popNode();
}

void InlineLoaderCoreVisitor::enterX3DNode(X3DAbstractNode* node) {
  state()->pushNode(static_cast<X3DNode*>(node));
}

bool InlineLoaderCoreVisitor::walkOnX3DNode(X3DAbstractNode* node, X3DAbstractNode* child) {
  InlineLoaderStateVariables* s = state();
  if (!s->isWalked(child)) return true;
  auto* inlineNode = dynamic_cast<Inline*>(child);
  if (inlineNode && (s->isForced() || inlineNode->getLoad()))
    s->expand(static_cast<X3DNode*>(node), inlineNode);
  return false;
}

void InlineLoaderCoreVisitor::leaveX3DNode(X3DAbstractNode*) { state()->popNode(); }

InlineLoaderNetworkingVisitor::InlineLoaderNetworkingVisitor() {
  define(makeTypedEntry<Inline, EnterFunction>(&enterInline));
  define(makeTypedEntry<Inline, LeaveFunction>(&leaveInline));
}

void InlineLoaderNetworkingVisitor::enterInline(X3DAbstractNode* node) {
  InlineLoaderStateVariables* s = state();
  auto* inlineNode = static_cast<Inline*>(node);
  X3DNode* parent = s->getTop();
  if (parent && (s->isForced() || inlineNode->getLoad())) s->expand(parent, inlineNode);
  s->pushNode(inlineNode);
}

void InlineLoaderNetworkingVisitor::leaveInline(X3DAbstractNode*) { state()->popNode(); }

// --- State ------------------------------------------------------------------

InlineLoaderStateVariables::InlineLoaderStateVariables() : loader_(new Loader), tables_(new Tables) {}

InlineLoaderStateVariables::InlineLoaderStateVariables(const InlineLoaderStateVariables& other)
    : StateVariables(other),
      ProcessWide<InlineLoaderStateVariables>(other),
      loader_(new Loader),
      tables_(new Tables) {
  *this = other;
}

InlineLoaderStateVariables& InlineLoaderStateVariables::operator=(const InlineLoaderStateVariables& other) {
  if (this == &other) return *this;
  force_ = other.force_;
  hasInline_ = other.hasInline_;
  stack_ = other.stack_;
  paths_ = other.paths_;
  root_ = other.root_;
  tables_->scenes = other.tables_->scenes;
  tables_->origins = other.tables_->origins;
  tables_->walked = other.tables_->walked;
  return *this;
}

InlineLoaderStateVariables::~InlineLoaderStateVariables() = default;

SFString InlineLoaderStateVariables::getPath() const { return paths_.empty() ? SFString() : paths_.back(); }

void InlineLoaderStateVariables::setPath(const SFString& path) { paths_.push_back(path); }

void InlineLoaderStateVariables::pushNode(X3DNode* node) {
  stack_.push_back(node);
  tables_->walked.insert(node);
}

bool InlineLoaderStateVariables::isWalked(X3DAbstractNode* node) const {
  return tables_->walked.contains(node);
}

void InlineLoaderStateVariables::begin(X3DNode* root) {
  root_ = root;
  tables_.reset(new Tables);
  paths_.clear();
}

void InlineLoaderStateVariables::end() {
  root_ = nullptr;
  tables_.reset(new Tables);
  paths_.clear();
  stack_.clear();
}

void InlineLoaderStateVariables::init() {
  stack_.clear();
  stack_.push_back(nullptr);
  tables_->walked.clear();
}

void InlineLoaderStateVariables::enterScene(Scene* scene) {
  Origin origin;
  const SFString directory = scene->getFileName().getPath();
  SFString file = canonical(scene->getFileName());
  if (!file.empty()) origin.chain.push_back(file);
  SFString absolute = canonical(directory);
  origin.directory = absolute.empty() ? currentDirectory() : absolute;
  tables_->scenes.push_back(origin);

  SFString saved = currentDirectory();
  if (saved.empty()) {
    cx3d << "InlineLoaderCoreVisitor::enterScene: unable to get current working directory!" << std::endl;
    paths_.push_back(SFString());
    return;
  }
  setPath(saved);
  if (chdir(directory.c_str()) != 0)
    cx3d << "InlineLoaderCoreVisitor::enterScene: unable to set the current working directory to "
         << directory << "!" << std::endl;
}

void InlineLoaderStateVariables::leaveScene() {
  if (!tables_->scenes.empty()) tables_->scenes.pop_back();
  if (paths_.empty()) return;
  SFString path = paths_.back();
  paths_.pop_back();
  if (!path.empty() && chdir(path.c_str()) != 0)
    cx3d << "InlineLoaderCoreVisitor::leaveScene: unable to set the current working directory to "
         << path << "!" << std::endl;
}

void InlineLoaderStateVariables::expand(X3DNode* parent, Inline* node) {
  Tables& t = *tables_;
  if (t.inlinesOf[parent].insert(node).second) {
    t.replacements.emplace_back(parent, node);
  }
  if (t.contents.count(node)) return;  // read already, through another parent
  X3DNodeList& content = t.contents[node];
  addVisitedNode(node);

  Origin origin;
  auto known = t.origins.find(node);
  if (known != t.origins.end())
    origin = known->second;
  else if (!t.scenes.empty())
    origin = t.scenes.back();
  else
    origin.directory = currentDirectory();

  const MFString& url = node->getUrl();
  SFString file;
  if (!url.empty() && !url.front().empty()) {
    const SFString& name = url.front();
    file = canonical(name.front() == '/' ? name : SFString(origin.directory + "/" + name));
  }
  if (file.empty()) {
    cx3d << "InlineLoaderNetworkingVisitor::enterInline: invalid url in Inline node!" << std::endl;
    return;
  }
  for (const SFString& inlined : origin.chain)
    if (inlined == file) {
      cx3d << "InlineLoaderNetworkingVisitor::enterInline: " << file
           << " inlines itself, Inline node removed!" << std::endl;
      return;
    }
  if (origin.depth >= InlineLoader::maxDepth) {
    cx3d << "InlineLoaderNetworkingVisitor::enterInline: Inline nodes nested deeper than "
         << InlineLoader::maxDepth << " files at " << file << ", Inline node removed!" << std::endl;
    return;
  }
  Scene* scene = loader_->load(file.c_str(), true);
  if (!scene) {
    cx3d << "InlineLoaderNetworkingVisitor::enterInline: invalid url in Inline node!" << std::endl;
    return;
  }
  content = scene->getChildren();
  delete scene;  // detaches the children

  // The Inlines of the file read are read relative to its directory.
  Origin inner;
  inner.directory = directoryOf(file);
  inner.chain = origin.chain;
  inner.chain.push_back(file);
  inner.depth = origin.depth + 1;
  NodeSet seen;
  std::vector<X3DAbstractNode*> pending(content.begin(), content.end());
  while (!pending.empty()) {
    X3DAbstractNode* n = pending.back();
    pending.pop_back();
    if (!n || !seen.insert(n)) continue;
    if (auto* innerInline = dynamic_cast<Inline*>(n)) t.origins[innerInline] = inner;
    for (X3DAbstractNode* child : n->getChildList()) pending.push_back(child);
  }
}

void InlineLoaderStateVariables::finish() {
  stack_.clear();
  Tables& t = *tables_;
  hasInline_ = !visited_.empty();

  // The Inlines of each parent, in the order met.
  std::vector<X3DNode*> parents;
  std::unordered_map<X3DNode*, std::vector<X3DNode*>> inlinesIn;
  for (const auto& replacement : t.replacements) {
    std::vector<X3DNode*>& inlines = inlinesIn[replacement.first];
    if (inlines.empty()) parents.push_back(replacement.first);
    inlines.push_back(replacement.second);
  }

  for (X3DNode* parent : parents) {
    const std::unordered_set<X3DNode*>& inlines = t.inlinesOf[parent];
    // Several nodes into a list: no slot operation inserts, so the list is
    // rebuilt in order with each Inline's content in its place.
    X3DNodeList children;
    bool insert = false;
    if (listChildren(parent, children))
      for (X3DNode* child : children)
        if (inlines.count(child) && t.contentFor(parent, child).size() > 1) insert = true;
    if (insert) {
      for (X3DNode* child : children) parent->removeChild(child);
      for (X3DNode* child : children) {
        if (!inlines.count(child)) {
          parent->addChild(child);
          continue;
        }
        for (X3DNode* n : t.contentFor(parent, child)) parent->addChild(n);
      }
    }
    // Everywhere else the content, as one node, takes every place of the
    // Inline in its slot (a Collision's proxy stays its proxy); an Inline
    // that gave nothing, or whose content a slot refuses, is taken out, but
    // under a Switch, which counts its children, nothing is an empty Group.
    for (X3DNode* node : inlinesIn[parent]) {
      X3DNode* single = t.singleFor(node);
      if (!single && dynamic_cast<Switch*>(parent)) single = t.wrappedFor(node).front();
      if (single && parent->replaceChild(node, single)) continue;
      while (parent->removeChild(node)) {
      }
    }
  }

  for (X3DNode* node : visited_) {
    // Content refused by every parent is released (the wrapper last: it may
    // hold the only link to nodes of the content).
    for (X3DNode* n : t.contents[node])
      if (n->getParentCount() == 0) MemReleaser::getInstance()->release(n, false);
    for (X3DNode* n : t.wrappedContents[node])
      if (n->getParentCount() == 0) MemReleaser::getInstance()->release(n, false);
    t.origins.erase(node);
    if (node != root_ && node->getParentCount() == 0) delete node;
  }
  visited_.clear();
  t.contents.clear();
  t.wrappedContents.clear();
  t.replacements.clear();
  t.inlinesOf.clear();
}

}  // namespace Vorlan::X3D
