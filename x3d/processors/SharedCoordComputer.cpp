/*
 * Walks a graph depth first and, on first arrival at a shared Coordinate, groups its sets by the
 * transform context found by climbing their parent lists; the first group keeps the node and later
 * groups move to clones. compute() brackets the walk with begin() and finish(), which fill and
 * empty the process-wide state. The core visitor stops repeat visits, the rendering visitor does
 * the splitting, and their static functions reach the state through state(). A computation started
 * inside another would clear the tables of the first.
 */
#include <vorlan/x3d/processors/SharedCoordComputer.h>

#include <unordered_map>

#include <vorlan/core/GraphTraversal.h>
#include <vorlan/core/TypedEntry.h>
#include <vorlan/core/internal/Reachable.h>
#include <vorlan/x3d/nodes/Core/Scene.h>
#include <vorlan/x3d/nodes/Geometry3D/IndexedFaceSet.h>
#include <vorlan/x3d/nodes/Grouping/Transform.h>
#include <vorlan/x3d/nodes/Rendering/Coordinate.h>

namespace Vorlan::X3D {

namespace {

SharedCoordComputerStateVariables* state() { return SharedCoordComputerStateVariables::getInstance(); }

}  // namespace

// --- SharedCoordComputer ----------------------------------------------------

SharedCoordComputer::SharedCoordComputer() {
  setGraphTraversal(new DFSGraphTraversal);
  getGraphTraversal()->setComponentVisitor(new SharedCoordComputerCoreVisitor);
  getGraphTraversal()->setComponentVisitor(new SharedCoordComputerRenderingVisitor);
}

SharedCoordComputer::~SharedCoordComputer() = default;

void SharedCoordComputer::compute(X3DNode* node) {
  if (!node) return;
  SharedCoordComputerStateVariables* s = state_.get();
  // Must come before the walk: find() and pfind() answer from root_ and reachable_, which are set
  // here.
  s->begin(node);
  getGraphTraversal()->traverse(node);
  s->finish();
}

void SharedCoordComputer::compute(Scene* scene) {
  if (!scene) return;
  // The cast picks the X3DNode overload; without it the call would resolve to this method and
  // recurse without end.
  compute(static_cast<X3DNode*>(scene));
  scene->getProcessHistory().addEntry("X3D::SharedCoordComputer");
}

// --- Visitors ---------------------------------------------------------------

SharedCoordComputerCoreVisitor::SharedCoordComputerCoreVisitor() {
  define(makeTypedEntry<X3DNode, WalkOnFunction>(&walkOnX3DNode));
}

bool SharedCoordComputerCoreVisitor::walkOnX3DNode(X3DAbstractNode*, X3DAbstractNode* child) {
  // True on the first arrival. One visit is enough for a Coordinate, because enterCoordinate deals
  // with its parent sets together.
  return state()->walkOnce(child);
}

SharedCoordComputerRenderingVisitor::SharedCoordComputerRenderingVisitor() {
  define(makeTypedEntry<Coordinate, EnterFunction>(&enterCoordinate));
}

void SharedCoordComputerRenderingVisitor::enterCoordinate(X3DAbstractNode* node) {
  SharedCoordComputerStateVariables* s = state();
  auto* coordinate = static_cast<Coordinate*>(node);
  // Copies made below are registered as well, so the walk turns back here when it arrives at one.
  if (s->getNode(coordinate)) return;
  s->addNode(coordinate);

  // Collected before the replacements, which change who holds the coordinate.
  std::vector<IndexedFaceSet*> sets;
  for (X3DAbstractNode* parent : coordinate->getParentList())
    if (auto* set = dynamic_cast<IndexedFaceSet*>(parent)) sets.push_back(set);
  if (sets.size() < 2) return;

  // Entries in table order: the first group keeps the node, every further one
  // gets a copy. A set of one path shares with the earlier sets of its context.
  const SharedCoordComputerStateVariables::AncestorTable& table = s->find(sets);
  // Sets outside the graph are dropped by find(), so two parents can still leave a single entry
  // and nothing to split.
  if (table.size() < 2) return;
  bool given = false;
  std::unordered_map<X3DAbstractNode*, Coordinate*> ofContext;
  // Example: sets A, B, C and D have contexts T1, T2, T1 and null. A keeps the node, B gets a
  // copy, C finds T1 and keeps the node too, D gets a second copy. Were D first, it would keep the
  // node and A would get a copy, since a null context is not recorded.
  for (const SharedCoordComputerStateVariables::Entry& entry : table) {
    Coordinate* chosen = nullptr;
    if (entry.context) {
      auto known = ofContext.find(entry.context);
      if (known != ofContext.end()) chosen = known->second;
    }
    if (!chosen) {
      if (!given) {
        chosen = coordinate;
        given = true;
      } else {
        chosen = static_cast<Coordinate*>(coordinate->clone());
        chosen->setName("");
        s->addNode(chosen);  // its sets are one group: nothing to split
      }
      if (entry.context) ofContext[entry.context] = chosen;
    }
    // The parent count tells an unused copy from one that an earlier set of the context holds; the
    // latter stays even when this set refuses it.
    if (chosen != coordinate && !entry.set->replaceChild(coordinate, chosen) && chosen->getParentCount() == 0) {
      // Refused (logged): the set keeps the node, and an unused copy goes.
      if (entry.context) ofContext.erase(entry.context);
      delete chosen;
    }
  }
}

// --- State ------------------------------------------------------------------

SharedCoordComputerStateVariables::SharedCoordComputerStateVariables() = default;

SharedCoordComputerStateVariables::~SharedCoordComputerStateVariables() = default;

void SharedCoordComputerStateVariables::begin(X3DNode* root) {
  root_ = root;
  processed_.clear();
  walked_.clear();
  // Cached counts depend on the root and on the parent lists, so they must not outlive a
  // computation.
  paths_.clear();
  reachable_.clear();
  walked_.insert(root);
  internal::addReachable(root, reachable_);
}

void SharedCoordComputerStateVariables::finish() {
  root_ = nullptr;
  processed_.release();
  walked_.release();
  reachable_.release();
  paths_.clear();
  table_.clear();
}

// The result refers to the member table_, which the next find() or finish() empties.
const SharedCoordComputerStateVariables::AncestorTable& SharedCoordComputerStateVariables::find(
    const std::vector<IndexedFaceSet*>& sets) {
  table_.clear();
  for (IndexedFaceSet* set : sets) {
    if (!reachable_.contains(set)) continue;
    Paths paths = pfind(set);
    // A set without an upward path inside the graph is left out, for example when the set itself
    // is the root.
    if (paths.count > 0) table_.push_back(Entry{set, paths.count == 1 ? paths.context : nullptr});
  }
  return table_;
}

// Climbs the parents recursively and caches the result per node. A set held by two Groups under
// one Transform T gets one path from each: the sum is 2 and the context null, although both end at
// T.
SharedCoordComputerStateVariables::Paths SharedCoordComputerStateVariables::pfind(X3DAbstractNode* node) {
  auto known = paths_.find(node);
  // Meeting a count of -1 means the climb has come back to a node still being counted; it adds no
  // path and the recursion stops.
  if (known != paths_.end()) return known->second.count < 0 ? Paths{0, nullptr} : known->second;
  paths_[node] = Paths{-1, nullptr};
  Paths total{0, nullptr};
  for (X3DAbstractNode* parent : node->getParentList()) {
    if (!reachable_.contains(parent)) continue;
    Paths up = parent == root_ || dynamic_cast<Transform*>(parent) || dynamic_cast<Scene*>(parent)
                   ? Paths{1, parent}
                   : pfind(parent);
    if (up.count == 0) continue;
    // Capped at 2, so the count cannot overflow: ten nested levels that each double the paths
    // would give 1024, but stay at 2.
    total.count = total.count + up.count >= 2 ? 2 : 1;
    total.context = total.count == 1 ? up.context : nullptr;
  }
  paths_[node] = total;
  return total;
}

}  // namespace Vorlan::X3D
