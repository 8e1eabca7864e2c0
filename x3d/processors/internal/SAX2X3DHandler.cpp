/*
 * Turns the parser's SAX callbacks into a node graph: startElement() pushes onto frames_ and
 * startNode() creates, loads and attaches a node, while endElement() pops the frame and passes the
 * subtree's height up. DEF names go into defTable_, where a later USE finds the node to share.
 * Refused subtrees are passed over by counting open elements in skipDepth_. Until takeRoot() hands
 * the graph over, created_ lists the nodes made, so that an abandoned parse can release them. In
 * prescan mode the element callbacks return at once, and the DTD and error callbacks fill prolog_
 * and budget_ instead.
 */
#include <vorlan/x3d/processors/internal/SAX2X3DHandler.h>

#include <algorithm>
#include <memory>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/x3d/nodes/Core/Scene.h>
#include <vorlan/x3d/nodes/Creator.h>
#include <vorlan/x3d/processors/internal/ExpansionBudget.h>
#include <vorlan/x3d/processors/internal/XercesFileElement.h>
#include <vorlan/x3d/processors/internal/XercesText.h>

namespace Vorlan::X3D {

using xercesText::equalsAscii;
using xercesText::toUtf8;
using xercesText::toUtf8Lenient;

namespace {

// Parser errors logged per document; the rest is counted only.
constexpr int maxErrorsLogged = 100;

void release(X3DAbstractNode* node) { MemReleaser::getInstance()->release(node, false); }

}  // namespace

SAX2X3DHandler::SAX2X3DHandler(Creator* creator, int maxDepth)
    : creator_(creator), maxDepth_(maxDepth) {}

SAX2X3DHandler::~SAX2X3DHandler() { releaseAll(); }

// Drops the state of the walk but not created_ or root_, so callers first release the nodes or
// take them. fatal_, errorsLogged_ and dtdSystemId_ also stay: reset() clears those.
void SAX2X3DHandler::clearDocument() {
  frames_.clear();
  nodeDepth_ = 0;
  defTable_.clear();
  skipDepth_ = 0;
  skippingUseChildren_ = false;
  headDepth_ = 0;
  gathered_ = ProcessHistory();
  gatheredEntries_ = 0;
}

void SAX2X3DHandler::reset() {
  releaseAll();
  clearDocument();
  dtdSystemId_.clear();
  fatal_ = false;
  errorsLogged_ = 0;
}

void SAX2X3DHandler::setPrescan(bool prescan) {
  // Only the change from off to on starts a fresh record; switching off keeps prolog_ readable.
  if (prescan && !prescan_) prolog_ = Prolog();
  prescan_ = prescan;
  // A prescan that ends inside the DOCTYPE gets no endDTD(), so the flag is cleared here.
  inDtd_ = false;
}

X3DAbstractNode* SAX2X3DHandler::takeRoot() {
  // Nodes that no parent holds (refused by their parent, or replaced in a
  // single slot) are released; none of them can reach another of them.
  std::vector<X3DNode*> orphans;
  // The parent counts are all read before the first release, because releasing a node may take
  // others in the list with it.
  for (X3DNode* node : created_)
    if (node != root_ && node->getParentCount() == 0) orphans.push_back(node);
  created_.clear();
  for (X3DNode* node : orphans) release(node);
  X3DAbstractNode* root = root_;
  // From here the caller owns the graph; with root_ and created_ empty, the destructor cannot
  // release it again. The result is null when no root was made.
  root_ = nullptr;
  clearDocument();
  return root;
}

// Releases just the nodes without a parent, the root among them; the others are left to the
// parents that hold them.
void SAX2X3DHandler::releaseAll() {
  std::vector<X3DNode*> tops;
  for (X3DNode* node : created_)
    if (node->getParentCount() == 0) tops.push_back(node);
  created_.clear();
  root_ = nullptr;
  for (X3DNode* node : tops) release(node);
}

void SAX2X3DHandler::startDocument() {
  if (prescan_) return;
  releaseAll();
  clearDocument();
}

// Leaves created_ and root_ alone, since takeRoot() is still to collect them.
void SAX2X3DHandler::endDocument() {
  if (prescan_) return;
  frames_.clear();
  nodeDepth_ = 0;
  defTable_.clear();
  gathered_ = ProcessHistory();
  gatheredEntries_ = 0;
}

// An X3D element has a frame but no node, so the search goes on to the node frame it recorded.
// Parents are kept as indices, which stay valid while frames_ grows.
X3DNode* SAX2X3DHandler::currentParent() const {
  if (frames_.empty()) return nullptr;
  const Frame& top = frames_.back();
  if (top.isNode) return top.node;
  return top.parentFrame >= 0 ? frames_[static_cast<std::size_t>(top.parentFrame)].node : nullptr;
}

void SAX2X3DHandler::startElement(const XMLCh*, const XMLCh*, const XMLCh* qName,
                                  const xercesc::Attributes& attributes) {
  if (prescan_) return;
  if (skipDepth_ > 0) {
    // Depth 1 is the USE element itself, so this is its direct child; clearing the flag limits the
    // warning to the first one.
    if (skipDepth_ == 1 && skippingUseChildren_) {
      cx3d << "warning: XercesLoader::startElement: the children of a USE element are skipped ("
           << toUtf8(qName) << ")!" << std::endl;
      skippingUseChildren_ = false;
    }
    ++skipDepth_;
    return;
  }
  if (headDepth_ > 0) {
    ++headDepth_;
    if (equalsAscii(qName, "meta")) readMeta(attributes);
    return;
  }
  if (equalsAscii(qName, "head")) {
    headDepth_ = 1;
    return;
  }
  // The index of the nearest enclosing node, or -1. With an X3D frame at 0 and a Scene frame at 1,
  // an X3D element inside the Scene records 1, and so do the nodes within that element.
  const int nodeFrame =
      frames_.empty() ? -1
                      : frames_.back().isNode ? static_cast<int>(frames_.size()) - 1
                                              : frames_.back().parentFrame;
  if (equalsAscii(qName, "X3D")) {
    frames_.push_back(Frame{nullptr, false, nodeFrame, 0, -1});
    return;
  }
  startNode(toUtf8(qName), attributes);
}

void SAX2X3DHandler::readMeta(const xercesc::Attributes& attributes) {
  const SFString name("meta");
  XercesFileElement element(name, attributes);
  const int content = element.getIndexAttribute("content");
  const int date = element.getIndexAttribute("date");
  // An entry needs both attributes; any other meta is ignored. Scenes copy the history when they
  // start, so a meta read later does not reach a Scene already open.
  if (content >= 0 && date >= 0) {
    gathered_.addEntry(element.getAttribute(content),
                       ProcessHistory::loadTime(element.getAttribute(date)));
    ++gatheredEntries_;
  }
}

void SAX2X3DHandler::startNode(const SFString& name, const xercesc::Attributes& attributes) {
  XercesFileElement element(name, attributes);
  X3DNode* parent = currentParent();
  if (!parent && root_) {
    cx3d << "warning: XercesLoader::startElement: the root node is set already, the further "
            "top-level node "
         << name << " is skipped!" << std::endl;
    skipDepth_ = 1;
    return;
  }
  const int parentFrame =
      frames_.empty() ? -1
                      : frames_.back().isNode ? static_cast<int>(frames_.size()) - 1
                                              : frames_.back().parentFrame;

  const int useIndex = element.getIndexAttribute("USE");
  if (useIndex >= 0) {
    // A USE element shares a node; its own children are never read.
    skipDepth_ = 1;
    skippingUseChildren_ = true;
    const SFString use = element.getAttribute(useIndex);
    const int found = defTable_.find(use);
    if (found < 0) {
      cx3d << "warning: XercesLoader::startElement: USE of the unknown name " << use << "!"
           << std::endl;
      if (parent) parent->setChild(nullptr);
      return;
    }
    // A copy, not a reference: the insert() below may move the table's values.
    const DefEntry info = defTable_.value(found);
    X3DNode* node = info.node;
    // An open entry belongs to an ancestor of this element, and attaching it here would close a
    // cycle in the graph.
    if (info.open) {
      cx3d << "XercesLoader::startElement: USE of " << use
           << " inside its own element is refused!" << std::endl;
      return;
    }
    // The height counts the shared node itself. With a limit of 10 and 7 nodes open, a subtree of
    // height 3 fits, while one of height 4 would reach level 11.
    if (nodeDepth_ + info.height > maxDepth_) {
      cx3d << "XercesLoader::startElement: USE of " << use << " would make the graph deeper than "
           << maxDepth_ << " levels and is refused!" << std::endl;
      return;
    }
    const int defIndex = element.getIndexAttribute("DEF");
    if (defIndex >= 0) {
      const SFString def = element.getAttribute(defIndex);
      node->setName(def);
      // The second name gets the same node, already closed and with its height, so a USE of either
      // name passes the same checks.
      defTable_.value(defTable_.insert(def)) = info;
    }
    if (!parent) return;  // cannot happen: a DEF node lies inside the root
    // Only an accepted child adds to the height of the parent.
    if (parent->setChild(node)) {
      int& childHeight = frames_[static_cast<std::size_t>(parentFrame)].childHeight;
      childHeight = std::max(childHeight, info.height);
    }
    return;
  }

  if (nodeDepth_ + 1 > maxDepth_) {
    cx3d << "XercesLoader::startElement: " << name << " lies deeper than " << maxDepth_
         << " levels and is skipped with its subtree!" << std::endl;
    skipDepth_ = 1;
    return;
  }
  X3DNode* node = creator_ ? creator_->createFromName(name) : nullptr;
  if (!node) {
    skipDepth_ = 1;
    return;
  }
  {
    // Holds the node while push_back() may throw; after that created_ answers for it.
    std::unique_ptr<X3DNode> hold(node);
    created_.push_back(node);
    hold.release();
  }
  node->load(&element);
  // A new Scene's history is empty: only a gathered one needs copying.
  if (gatheredEntries_ > 0)
    if (auto* scene = dynamic_cast<Scene*>(node)) scene->getProcessHistory() = gathered_;
  int def = -1;
  const int defIndex = element.getIndexAttribute("DEF");
  if (defIndex >= 0) {
    SFString defName = element.getAttribute(defIndex);
    node->setName(defName);
    // A repeated name yields the existing index, and the entry is overwritten: a later USE gets
    // the latest DEF. The entry stays open, with height 0 as a placeholder, until endElement().
    def = defTable_.insert(std::move(defName));
    defTable_.value(def) = DefEntry{node, true, 0};
  }
  // The node is attached before its children are read. If the parent refuses it, it has no parent
  // count and takeRoot() releases it as an orphan.
  if (parent)
    parent->setChild(node);
  else
    root_ = node;
  frames_.push_back(Frame{node, true, parentFrame, 0, def});
  ++nodeDepth_;
}

void SAX2X3DHandler::endElement(const XMLCh*, const XMLCh*, const XMLCh*) {
  if (prescan_) return;
  if (skipDepth_ > 0) {
    // Zero means the skipped element itself has ended. The flag must go too, or a USE without
    // children would cause a false warning at the next skipped element.
    if (--skipDepth_ == 0) skippingUseChildren_ = false;
    return;
  }
  if (headDepth_ > 0) {
    --headDepth_;
    return;
  }
  if (frames_.empty()) return;
  const Frame frame = frames_.back();
  frames_.pop_back();
  // An X3D frame adds no level; the nodes inside it reported their heights straight to the
  // enclosing node.
  if (!frame.isNode) return;
  --nodeDepth_;
  // A leaf has height 1; a node whose children have heights 1 and 3 has height 4.
  const int height = frame.childHeight + 1;
  if (frame.parentFrame >= 0) {
    int& childHeight = frames_[static_cast<std::size_t>(frame.parentFrame)].childHeight;
    childHeight = std::max(childHeight, height);
  }
  // A later DEF of the same name may have taken the entry over.
  if (frame.def >= 0) {
    DefEntry& entry = defTable_.value(frame.def);
    if (entry.node == frame.node) entry = DefEntry{frame.node, false, height};
  }
}

void SAX2X3DHandler::logError(const char* kind, const xercesc::SAXParseException& exception) {
  cx3d << "XercesLoader::" << kind << ": " << toUtf8Lenient(exception.getMessage())
       << " at line: " << exception.getLineNumber() << std::endl;
}

void SAX2X3DHandler::error(const xercesc::SAXParseException& exception) {
  if (prescan_) {
    prolog_.clean = false;
    return;
  }
  // The count runs on past the limit: errors 1 to 100 are logged, the 101st prints the notice, and
  // later ones are silent.
  if (errorsLogged_ < maxErrorsLogged)
    logError("error", exception);
  else if (errorsLogged_ == maxErrorsLogged)
    cx3d << "XercesLoader::error: further errors are not logged!" << std::endl;
  ++errorsLogged_;
}

void SAX2X3DHandler::fatalError(const xercesc::SAXParseException& exception) {
  if (prescan_) {
    prolog_.clean = false;
    prolog_.fatal = true;
    return;
  }
  // Nothing is thrown here; the failure is kept in fatal_ until reset().
  fatal_ = true;
  logError("fatalError", exception);
}

void SAX2X3DHandler::warning(const xercesc::SAXParseException&) {
  if (prescan_) prolog_.clean = false;
}

namespace {

// A quoted system identifier may contain a ">", and then the first ">" does not end the DOCTYPE. A
// null identifier counts as holding none.
bool holdsCloseAngle(const XMLCh* text) {
  if (text)
    for (; *text; ++text)
      if (*text == u'>') return true;
  return false;
}

}  // namespace

void SAX2X3DHandler::startDTD(const XMLCh*, const XMLCh* publicId, const XMLCh* systemId) {
  // Kept in both modes, so that resolveEntity() can tell the DTD from other external entities and
  // not warn about it.
  dtdSystemId_ = toUtf8Lenient(systemId);
  if (!prescan_) return;
  inDtd_ = true;
  if (holdsCloseAngle(publicId) || holdsCloseAngle(systemId)) prolog_.plainDoctype = false;
}

void SAX2X3DHandler::endDTD() {
  // Tells the budget that the declarations are complete; the declaration callbacks below feed it
  // before this point.
  if (prescan_ && budget_) budget_->endDeclarations();
  inDtd_ = false;
}

// Comments, processing instructions and parameter entities inside the DOCTYPE
// make its internal subset non-empty.
void SAX2X3DHandler::comment(const XMLCh* const, const XMLSize_t) {
  if (prescan_ && inDtd_) prolog_.plainDoctype = false;
}

void SAX2X3DHandler::processingInstruction(const XMLCh* const, const XMLCh* const) {
  if (prescan_ && inDtd_) prolog_.plainDoctype = false;
}

void SAX2X3DHandler::startEntity(const XMLCh* const) {
  if (prescan_ && inDtd_) prolog_.plainDoctype = false;
}

void SAX2X3DHandler::elementDecl(const XMLCh*, const XMLCh*) {
  if (!prescan_) return;
  ++prolog_.declarations;
  // Element declarations are counted in the total as well, so the difference between the two is
  // the number of other declarations.
  ++prolog_.elementDeclarations;
}

void SAX2X3DHandler::attributeDecl(const XMLCh* eName, const XMLCh* aName, const XMLCh*,
                                   const XMLCh*, const XMLCh* value) {
  if (!prescan_) return;
  ++prolog_.declarations;
  if (budget_) budget_->declareDefault(eName, aName, value);
}

void SAX2X3DHandler::internalEntityDecl(const XMLCh* name, const XMLCh* value) {
  if (!prescan_) return;
  ++prolog_.declarations;
  if (budget_) budget_->declareEntity(name, value);
}

void SAX2X3DHandler::externalEntityDecl(const XMLCh* name, const XMLCh*, const XMLCh*) {
  if (!prescan_) return;
  ++prolog_.declarations;
  if (budget_) budget_->declareExternalEntity(name);
}

void SAX2X3DHandler::notationDecl(const XMLCh*, const XMLCh*, const XMLCh*) {
  if (prescan_) ++prolog_.declarations;
}

void SAX2X3DHandler::unparsedEntityDecl(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*) {
  if (prescan_) ++prolog_.declarations;
}

xercesc::InputSource* SAX2X3DHandler::resolveEntity(const XMLCh*, const XMLCh* systemId) {
  // Every external entity reads as empty: nothing is fetched or opened.
  const SFString system = toUtf8Lenient(systemId);
  if (!prescan_ && system != dtdSystemId_)
    cx3d << "warning: XercesLoader: the external entity " << system << " is not read!"
         << std::endl;
  static const XMLByte nothing[1] = {0};
  static const XMLCh noName[] = {0};
  // The parser takes ownership of the source, but the static buffer is not adopted (false) and so
  // is not freed. Returning null instead would make the parser open the system identifier itself.
  return new xercesc::MemBufInputSource(nothing, 0, systemId ? systemId : noName, false);
}

}  // namespace Vorlan::X3D
