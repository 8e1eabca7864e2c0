/*
 * Bakes the Transforms below a node into the geometry, so that afterwards the points stand in the
 * frame of that node and plain Groups take the Transforms' places. Three walks do it in a fixed
 * order: "Share" gives each Transform context its own copy of what several contexts used, "Mul"
 * multiplies the matrices down the graph and rewrites points, normals and winding, and "Replace"
 * exchanges the emptied Transforms. The visitor functions are static and meet in one process-wide
 * state, which holds the matrix and node stacks, the sets of nodes already handled and the tables
 * of copies. translate frames the walks with begin and end, and each single walk with init and
 * finish.
 */
#include <vorlan/x3d/processors/WorldCoordTranslator.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include <vorlan/core/Cloner.h>
#include <vorlan/core/GraphTraversal.h>
#include <vorlan/core/TypedEntry.h>
#include <vorlan/core/internal/Reachable.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/x3d/nodes/Core/Scene.h>
#include <vorlan/x3d/nodes/Grouping/Group.h>
#include <vorlan/x3d/nodes/Grouping/Transform.h>
#include <vorlan/x3d/nodes/Networking/Inline.h>
#include <vorlan/x3d/nodes/Rendering/Coordinate.h>
#include <vorlan/x3d/nodes/Rendering/Normal.h>
#include <vorlan/x3d/nodes/Rendering/X3DComposedGeometryNode.h>
#include <vorlan/x3d/processors/internal/Matrix34d.h>

namespace Vorlan::X3D {

namespace {

WorldCoordTranslatorStateVariables* state() { return WorldCoordTranslatorStateVariables::getInstance(); }

// The order matters. Mul rewrites a node once, which is right only after Share has left it a
// single context; Replace may drop a Transform only after Mul has moved its effect into the
// points.
const char* const passes[] = {"Share", "Mul", "Replace"};


/// The box of a node measured in a frame that baking moves goes back to the default.
void resetStaleBox(X3DAbstractNode* node, const Matrix34d& matrix) {
  // Under the identity nothing moves, so a box given in the file is still right and is kept.
  if (matrix == identity34d) return;
  if (auto* bounded = dynamic_cast<X3DBoundedObject*>(node)) {
    bounded->setBBoxCenter(SFVec3f(0, 0, 0));
    // A size of -1 -1 -1 is the X3D default and means that no box is given.
    bounded->setBBoxSize(SFVec3f(-1, -1, -1));
  }
}

/// The cofactors of the linear part (rows) and its determinant: the cofactor
/// matrix is the determinant times the inverse transpose. The linear part is
/// first divided by its largest element, which changes neither the directions
/// of the inverse transpose nor the sign of the determinant, so that neither
/// overflows however large the matrix.
struct Cofactors {
  double c[9];
  // Belongs to the scaled linear part, so only its sign and whether it is zero carry over: a
  // uniform scale of 2 gives 1 here, not 8.
  double det;
};

Cofactors cofactorsOf(const Matrix34d& m) {
  double largest = 0;
  for (int n = 0; n < 9; ++n) largest = std::max(largest, std::fabs(m[n]));
  // An all-zero or infinite matrix is left unscaled, which avoids dividing by zero or multiplying
  // everything by zero.
  const double unit = largest > 0 && std::isfinite(largest) ? 1 / largest : 1;
  // Element (row r, column c) of the linear part is m[3c + r].
  const double a = unit * m[0], b = unit * m[3], c = unit * m[6];
  const double d = unit * m[1], e = unit * m[4], f = unit * m[7];
  const double g = unit * m[2], h = unit * m[5], k = unit * m[8];
  // Scale (2, 1, 1) is first divided by 2 to the diagonal (1, 0.5, 0.5); the cofactors on the
  // diagonal are then 0.25, 0.5 and 0.5, and the determinant is 0.25.
  Cofactors result{{e * k - f * h, -(d * k - f * g), d * h - e * g,  //
                    -(b * k - c * h), a * k - c * g, -(a * h - b * g),  //
                    b * f - c * e, -(a * f - c * d), a * e - b * d},
                   0};
  // Expansion along the first row, reusing the three cofactors already computed for it.
  result.det = a * result.c[0] + b * result.c[1] + c * result.c[2];
  return result;
}

double determinantOf(const Matrix34d& matrix) { return cofactorsOf(matrix).det; }

}  // namespace

// --- WorldCoordTranslator ---------------------------------------------------

WorldCoordTranslator::WorldCoordTranslator() {
  setGraphTraversal("Share", new DFSGraphTraversal);
  setComponentVisitor("Share", new WorldCoordTranslatorShareCoreVisitor);
  setGraphTraversal("Mul", new DFSGraphTraversal);
  setComponentVisitor("Mul", new WorldCoordTranslatorMulCoreVisitor);
  setComponentVisitor("Mul", new WorldCoordTranslatorMulGroupingVisitor);
  setComponentVisitor("Mul", new WorldCoordTranslatorMulRenderingVisitor);
  setGraphTraversal("Replace", new DFSGraphTraversal);
  setComponentVisitor("Replace", new WorldCoordTranslatorReplaceCoreVisitor);
  setComponentVisitor("Replace", new WorldCoordTranslatorReplaceGroupingVisitor);
}

WorldCoordTranslator::~WorldCoordTranslator() = default;

void WorldCoordTranslator::translate(X3DNode* node) {
  if (!node) return;
  // The walks reach their state through the process-wide instance, so two translations must not
  // overlap.
  WorldCoordTranslatorStateVariables* s = state_.get();
  s->begin(node);
  for (const char* pass : passes) {
    s->init();
    // A pass whose traversal has been taken away is skipped; init and finish still run around it,
    // so the next pass starts from the same state.
    if (GraphTraversal* traversal = getGraphTraversalOf(pass)) traversal->traverse(node);
    s->finish();
  }
  // Waits until all the walks are over, so that no traversal still stands on a node that is
  // deleted.
  s->deleteReplaced();
  s->end();
}

void WorldCoordTranslator::translate(Scene* scene) {
  if (!scene) return;
  // The cast selects the X3DNode overload; without it this function would call itself without end.
  translate(static_cast<X3DNode*>(scene));
  scene->getProcessHistory().addEntry("X3D::WorldCoordTranslator");
}

// --- "Share" ----------------------------------------------------------------

WorldCoordTranslatorShareCoreVisitor::WorldCoordTranslatorShareCoreVisitor() {
  define(makeTypedEntry<X3DNode, EnterFunction>(&enterX3DNode));
  define(makeTypedEntry<X3DNode, WalkOnFunction>(&walkOnX3DNode));
  define(makeTypedEntry<X3DNode, LeaveFunction>(&leaveX3DNode));
}

void WorldCoordTranslatorShareCoreVisitor::enterX3DNode(X3DAbstractNode* node) {
  state()->enterShared(static_cast<X3DNode*>(node));
}

bool WorldCoordTranslatorShareCoreVisitor::walkOnX3DNode(X3DAbstractNode*, X3DAbstractNode* child) {
  // Notes the child and answers false when it was met before, so originals and copies are each
  // entered once however many holders they have.
  return state()->walkOnce(child);
}

void WorldCoordTranslatorShareCoreVisitor::leaveX3DNode(X3DAbstractNode*) { state()->leaveShared(); }

// --- "Mul" ------------------------------------------------------------------

WorldCoordTranslatorMulCoreVisitor::WorldCoordTranslatorMulCoreVisitor() {
  define(makeTypedEntry<X3DNode, EnterFunction>(&enterX3DNode));
  define(makeTypedEntry<X3DNode, WalkOnFunction>(&walkOnX3DNode));
  define(makeTypedEntry<X3DNode, LeaveFunction>(&leaveX3DNode));
}

void WorldCoordTranslatorMulCoreVisitor::enterX3DNode(X3DAbstractNode* node) {
  WorldCoordTranslatorStateVariables* s = state();
  s->pushNode(static_cast<X3DNode*>(node));
  // Uses the matrix of the Transforms above, since a node that is no Transform adds none of its
  // own.
  resetStaleBox(node, s->getTopMatrix());
}

bool WorldCoordTranslatorMulCoreVisitor::walkOnX3DNode(X3DAbstractNode*, X3DAbstractNode* child) {
  // Entering once is enough because Share left each node one context. A node that could not be
  // copied is baked in the frame of the path that reaches it first.
  return state()->walkOnce(child);
}

void WorldCoordTranslatorMulCoreVisitor::leaveX3DNode(X3DAbstractNode*) { state()->popNode(); }

WorldCoordTranslatorMulGroupingVisitor::WorldCoordTranslatorMulGroupingVisitor() {
  define(makeTypedEntry<Transform, EnterFunction>(&enterTransform));
  define(makeTypedEntry<Transform, LeaveFunction>(&leaveTransform));
}

void WorldCoordTranslatorMulGroupingVisitor::enterTransform(X3DAbstractNode* node) {
  WorldCoordTranslatorStateVariables* s = state();
  auto* transform = static_cast<Transform*>(node);
  s->pushNode(transform);
  // Has to be computed before the fields are reset below. The reset leaves the Transform an
  // identity; otherwise its children, once baked, would be moved a second time.
  const Matrix34d matrix = transformMatrix(transform->getTranslation(), transform->getCenter(),
                                           transform->getRotation(), transform->getScaleOrientation(),
                                           transform->getScale());
  transform->setCenter(SFVec3f(0, 0, 0));
  transform->setRotation(SFRotation(0, 0, 1, 0));
  transform->setScale(SFVec3f(1, 1, 1));
  transform->setScaleOrientation(SFRotation(0, 0, 1, 0));
  transform->setTranslation(SFVec3f(0, 0, 0));
  s->pushMatrix(matrix);
  // Comes after pushMatrix because the box of a Transform is measured in the frame of its
  // children: one with only a translation, directly below the root, loses its box too.
  resetStaleBox(transform, s->getTopMatrix());
}

void WorldCoordTranslatorMulGroupingVisitor::leaveTransform(X3DAbstractNode*) {
  WorldCoordTranslatorStateVariables* s = state();
  // Undoes the two pushes of enterTransform, so that the next sibling sees the matrix and the
  // parent that were there before.
  s->popMatrix();
  s->popNode();
}

WorldCoordTranslatorMulRenderingVisitor::WorldCoordTranslatorMulRenderingVisitor() {
  define(makeTypedEntry<Coordinate, EnterFunction>(&enterCoordinate));
  define(makeTypedEntry<Normal, EnterFunction>(&enterNormal));
  // None of these three types defines a leave function here. The pushNode in their enter functions
  // is matched by the popNode in the core visitor's leave for X3DNode.
  define(makeTypedEntry<X3DComposedGeometryNode, EnterFunction>(&enterX3DComposedGeometryNode));
}

void WorldCoordTranslatorMulRenderingVisitor::enterCoordinate(X3DAbstractNode* node) {
  WorldCoordTranslatorStateVariables* s = state();
  auto* coordinate = static_cast<Coordinate*>(node);
  // Pushed before the early return below, because leaving the node pops an entry in either case.
  s->pushNode(coordinate);
  if (s->findProcessedNode(coordinate)) return;
  s->pushProcessedNode(coordinate);
  const Matrix34d& matrix = s->getTopMatrix();
  // Works on a copy of the list and sets it back as a whole. With translation (1, 0, 0) and scale
  // 2, the point (1, 1, 1) becomes (3, 2, 2).
  MFVec3f points = coordinate->getPoint();
  for (SFVec3f& point : points)
    point = finiteVec3f(applyToPoint(matrix, point.x, point.y, point.z), point);
  coordinate->setPoint(points);
}

void WorldCoordTranslatorMulRenderingVisitor::enterNormal(X3DAbstractNode* node) {
  WorldCoordTranslatorStateVariables* s = state();
  auto* normal = static_cast<Normal*>(node);
  s->pushNode(normal);
  if (s->findProcessedNode(normal)) return;
  // Marked before the singular test, so that such a Normal is logged once and not tried again in
  // this pass.
  s->pushProcessedNode(normal);
  // Normals need the inverse transpose: under an uneven scale the plain matrix would tilt them off
  // the surface. Translation plays no part.
  const Cofactors cofactors = cofactorsOf(s->getTopMatrix());
  if (cofactors.det == 0 || !std::isfinite(cofactors.det)) {
    cx3d << "WorldCoordTranslatorMulRenderingVisitor::enterNormal: singular matrix, the vectors of a Normal "
            "node are left unchanged!"
         << std::endl;
    return;
  }
  // The inverse transpose up to the determinant, whose sign keeps the side.
  const double sign = cofactors.det < 0 ? -1 : 1;
  const double* c = cofactors.c;
  MFVec3f vectors = normal->getVector();
  for (SFVec3f& vector : vectors) {
    // With scale (2, 1, 1) the direction (1, 1, 0) becomes (0.25, 0.5, 0), and (0.447, 0.894, 0)
    // after the division by its length. With the mirror (-1, 1, 1) the cofactors turn (0, 1, 0)
    // into (0, -1, 0), and the sign of the determinant turns it back.
    std::array<double, 3> v{sign * (c[0] * vector.x + c[1] * vector.y + c[2] * vector.z),
                            sign * (c[3] * vector.x + c[4] * vector.y + c[5] * vector.z),
                            sign * (c[6] * vector.x + c[7] * vector.y + c[8] * vector.z)};
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A zero vector has no direction and is not divided, as 0 / 0 would give NaN.
    if (length > 0 && std::isfinite(length))
      for (double& e : v) e /= length;
    vector = finiteVec3f(v, vector);
  }
  normal->setVector(vectors);
}

void WorldCoordTranslatorMulRenderingVisitor::enterX3DComposedGeometryNode(X3DAbstractNode* node) {
  WorldCoordTranslatorStateVariables* s = state();
  auto* set = static_cast<X3DComposedGeometryNode*>(node);
  s->pushNode(set);
  if (s->findProcessedNode(set)) return;
  s->pushProcessedNode(set);
  // A mirroring matrix reverses the order in which the corners of a face run, so ccw is flipped to
  // keep the front side: scale (-1, 1, 1) flips it, (-1, -1, 1) does not. Without a Coordinate the
  // pass moves no points of the set, and ccw stays. The processed mark above keeps a second visit
  // from flipping it back.
  if (dynamic_cast<Coordinate*>(set->getCoord()) && determinantOf(s->getTopMatrix()) < 0) set->setCcw(!set->getCcw());
}

WorldCoordTranslatorMulNavigationVisitor::WorldCoordTranslatorMulNavigationVisitor() {
  define(makeTypedEntry<Inline, LeaveFunction>(&leaveInline));
}

void WorldCoordTranslatorMulNavigationVisitor::leaveInline(X3DAbstractNode* node) {
  WorldCoordTranslatorStateVariables* s = state();
  auto* inlineNode = static_cast<Inline*>(node);
  // Takes the Inline's own entry off first, so that getParent answers for the node that holds it.
  s->popNode();
  X3DNode* parent = s->getParent();
  if (!parent) return;
  auto* transform = new Transform;
  if (!parent->replaceChild(inlineNode, transform)) {
    delete transform;
    return;
  }
  transform->addChild(inlineNode);
}

// --- "Replace" --------------------------------------------------------------

WorldCoordTranslatorReplaceCoreVisitor::WorldCoordTranslatorReplaceCoreVisitor() {
  define(makeTypedEntry<X3DNode, WalkOnFunction>(&walkOnX3DNode));
}

bool WorldCoordTranslatorReplaceCoreVisitor::walkOnX3DNode(X3DAbstractNode*, X3DAbstractNode* child) {
  return state()->walkOnce(child);
}

WorldCoordTranslatorReplaceGroupingVisitor::WorldCoordTranslatorReplaceGroupingVisitor() {
  define(makeTypedEntry<Transform, LeaveFunction>(&leaveTransform));
}

void WorldCoordTranslatorReplaceGroupingVisitor::leaveTransform(X3DAbstractNode* node) {
  WorldCoordTranslatorStateVariables* s = state();
  auto* transform = static_cast<Transform*>(node);
  // The root stays a Transform, with its fields reset, since the caller's pointer to it must
  // remain valid.
  if (transform == s->getRoot() || s->findProcessedNode(transform)) return;
  s->pushProcessedNode(transform);
  auto* group = new Group;
  // The Transform keeps its children as well for now, so they are not without a holder in between.
  for (X3DAbstractNode* child : transform->getChildList()) group->addChild(child);
  // Holders outside the graph keep the Transform (with its fields reset and
  // its children baked, as they keep shared geometry).
  NodeSet asked;
  for (X3DAbstractNode* parent : transform->getParentList())
    if (!s->isHolderOutside(parent, transform) && asked.insert(parent)) parent->replaceChild(transform, group);
  // A holder that refused the Group keeps the Transform (the refusal is logged).
  if (group->getParentCount() == 0) delete group;
  // Only noted here, because the walk is still leaving this Transform; deleteReplaced does the
  // deletion after the last pass.
  if (transform->getParentCount() == 0) s->addReplaced(transform);
}

// --- State ------------------------------------------------------------------

// "Share": which node stands for an original node in each context.
struct WorldCoordTranslatorStateVariables::ShareTables {
  struct Key {
    X3DAbstractNode* node;
    X3DAbstractNode* context;
    bool operator==(const Key& other) const { return node == other.node && context == other.context; }
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key.node));
      const auto b = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key.context));
      // The two pointers are mixed differently, so exchanging node and context does not simply
      // give the same hash; operator== settles collisions.
      return static_cast<std::size_t>((a * 0x9E3779B97F4A7C15u) ^ (b + 0x632BE59BD9B4E019u + (a << 6)));
    }
  };

  NodeSet reachable;                                                // the graph below the root
  std::unordered_map<X3DAbstractNode*, X3DAbstractNode*> keptIn;    // an original's own context
  NodeSet counting;                                                 // keptIn being found (a cycle ends there)
  std::unordered_map<X3DAbstractNode*, X3DAbstractNode*> originOf;  // copy -> original
  std::unordered_map<Key, X3DAbstractNode*, KeyHash> nodeFor;       // (original, context) -> node
  std::vector<X3DAbstractNode*> contexts;                           // below each node of the walk
  NodeSet replaced;                                                 // children replaced below the node entered
};

// share_ is never null: the constructors, begin and end each put a fresh table there, and the
// methods use it without a test.
WorldCoordTranslatorStateVariables::WorldCoordTranslatorStateVariables() : share_(new ShareTables) {}

WorldCoordTranslatorStateVariables::WorldCoordTranslatorStateVariables(
    const WorldCoordTranslatorStateVariables& other)
    : StateVariables(other),
      ProcessWide<WorldCoordTranslatorStateVariables>(other),
      root_(other.root_),
      matrices_(other.matrices_),
      processed_(other.processed_),
      walked_(other.walked_),
      nodes_(other.nodes_),
      share_(new ShareTables(*other.share_)) {}

WorldCoordTranslatorStateVariables& WorldCoordTranslatorStateVariables::operator=(
    const WorldCoordTranslatorStateVariables& other) {
  if (this == &other) return *this;
  root_ = other.root_;
  matrices_ = other.matrices_;
  processed_ = other.processed_;
  walked_ = other.walked_;
  nodes_ = other.nodes_;
  *share_ = *other.share_;
  return *this;
}

WorldCoordTranslatorStateVariables::~WorldCoordTranslatorStateVariables() = default;

void WorldCoordTranslatorStateVariables::begin(X3DNode* root) {
  root_ = root;
  nodes_.clear();
  replaced_.clear();
  share_.reset(new ShareTables);
  // Taken before the first pass changes anything, so the set holds originals only. Copies made
  // later are not in it, and the other methods rely on that to tell the two apart.
  internal::addReachable(root, share_->reachable);
}

bool WorldCoordTranslatorStateVariables::isHolderOutside(X3DAbstractNode* holder, X3DAbstractNode* node) const {
  // The holders that the translation makes of nodes of the graph are the
  // copies of the "Share" pass (the Groups of "Replace" hold only nodes
  // replaced or done with, the optional Inline visitor's Transforms only
  // Inlines).
  const ShareTables& t = *share_;
  // False for a node that is itself a copy, since nothing outside the graph knew of it before.
  return !t.reachable.contains(holder) && t.reachable.contains(node) && !t.originOf.count(holder);
}

void WorldCoordTranslatorStateVariables::end() {
  root_ = nullptr;
  nodes_.clear();
  share_.reset(new ShareTables);
  // The passes only clear these two sets; their memory is given back here, at the end of the whole
  // translation.
  processed_.release();
  walked_.release();
}

void WorldCoordTranslatorStateVariables::init() {
  // The stack starts with the identity, so nodes above the first Transform are baked without
  // change.
  matrices_.assign(1, identity34d);
  walked_.clear();  // keeps its table for the next pass
  // The walk starts at the root without asking walkOnce, so it is noted here; a link leading back
  // to it is then not followed.
  walked_.insert(root_);
}

void WorldCoordTranslatorStateVariables::finish() {
  matrices_.clear();
  // Each pass marks its own nodes: geometry in Mul, Transforms in Replace.
  processed_.clear();
}

void WorldCoordTranslatorStateVariables::pushMatrix(const SFMatrix34f& matrix) {
  pushMatrix(widened(matrix));
}

void WorldCoordTranslatorStateVariables::pushMatrix(const Matrix34d& matrix) {
  // The outer matrix stands on the left, so the inner Transform acts first: below a translation
  // (1, 0, 0), an inner scale of 2 takes the point (1, 0, 0) to (3, 0, 0), not (4, 0, 0).
  matrices_.push_back(product(getTopMatrix(), matrix));
}

void WorldCoordTranslatorStateVariables::popMatrix() {
  if (!matrices_.empty()) matrices_.pop_back();
}

SFMatrix34f WorldCoordTranslatorStateVariables::getMatrix() const {
  // Narrowed to float for callers only; baking reads getTopMatrix, so rounding does not add up
  // along nested Transforms.
  const Matrix34d& top = getTopMatrix();
  SFMatrix34f result;
  for (int n = 0; n < 12; ++n) result.m[n] = narrowed(top[n]);
  return result;
}

const WorldCoordTranslatorStateVariables::Matrix34d& WorldCoordTranslatorStateVariables::getTopMatrix() const {
  return matrices_.empty() ? identity34d : matrices_.back();
}

// Finds the one context in which an original stays itself, by climbing its holders to the nearest
// Transforms. The answer is stored, so a graph with much sharing is climbed once per node.
X3DAbstractNode* WorldCoordTranslatorStateVariables::getTransformParent(X3DAbstractNode* node) {
  ShareTables& t = *share_;
  auto known = t.keptIn.find(node);
  if (known != t.keptIn.end()) return known->second;
  if (node == root_ || !t.counting.insert(node)) return nullptr;
  // The context below each holder of the graph, in parent-list order: the
  // root's context if one of them gives it, else the first.
  X3DAbstractNode* kept = nullptr;
  bool found = false;
  for (X3DAbstractNode* parent : node->getParentList()) {
    // Holders outside the graph and copies made by this pass do not count, so copies added
    // meanwhile do not change the answer.
    if (!t.reachable.contains(parent)) continue;
    if (parent != root_ && !t.keptIn.count(parent) && t.counting.contains(parent)) continue;  // a cycle
    // A Transform is the context of what it holds, so the climb ends there; any other holder
    // passes on its own context.
    X3DAbstractNode* below = dynamic_cast<Transform*>(parent) ? parent : getTransformParent(parent);
    // Holders below T1 and then T2 give T1; if one of them stands under no Transform, the result
    // is null, whatever its place in the list.
    if (!found || !below) kept = below;
    found = true;
    if (!below) break;
  }
  t.keptIn[node] = kept;
  return kept;
}

void WorldCoordTranslatorStateVariables::enterShared(X3DNode* node) {
  ShareTables& t = *share_;
  X3DAbstractNode* context = t.contexts.empty() ? nullptr : t.contexts.back();
  // A copied Transform is a context too, different from its original's, so the nodes it holds get
  // copies of their own.
  if (dynamic_cast<Transform*>(node)) context = node;
  t.contexts.push_back(context);

  t.replaced.clear();
  for (X3DAbstractNode* child : node->getChildList()) {
    if (t.replaced.contains(child)) continue;  // every entry of it was replaced
    auto origin = t.originOf.find(child);
    // Copies are traced back to their original, so that no copy of a copy is made and the tables
    // are keyed by originals alone.
    X3DAbstractNode* original = origin == t.originOf.end() ? child : origin->second;
    // An original in its own context stands for itself; the others are copies,
    // one per (original, context).
    if (t.reachable.contains(original) && getTransformParent(original) == context) {
      // The original belongs in this context but a copy stands here, so the original is put back.
      if (child != original && node->replaceChild(child, original)) t.replaced.insert(child);
      continue;
    }
    X3DAbstractNode*& chosen = t.nodeFor[ShareTables::Key{original, context}];
    if (!chosen) {
      if (X3DAbstractNode* copy = Cloner::copyOf(original)) {
        chosen = copy;
        t.originOf[copy] = original;
      } else {
        cx3d << "WorldCoordTranslatorShareCoreVisitor::enterX3DNode: a node of type " << original->getTypeName()
             << " gives no copy, it stays shared!" << std::endl;
        // Remembering the child itself makes later holders in this context skip it without another
        // copy attempt or message.
        chosen = child;
      }
    }
    if (chosen == child) continue;
    // A copy of the pointer, because erasing the table entry below ends the life of what chosen
    // refers to.
    X3DAbstractNode* replacement = chosen;
    if (node->replaceChild(child, replacement)) {
      t.replaced.insert(child);
    } else if (replacement->getParentCount() == 0) {
      // Refused (logged): the node stays, and the copy goes.
      t.nodeFor.erase(ShareTables::Key{original, context});
      t.originOf.erase(replacement);
      delete replacement;
    }
  }
  // clear keeps the table of a set, and this set is cleared for each node entered; after a node
  // with many replacements the large table is given up.
  if (t.replaced.size() > 64) t.replaced.release();
}

void WorldCoordTranslatorStateVariables::leaveShared() {
  if (!share_->contexts.empty()) share_->contexts.pop_back();
}

void WorldCoordTranslatorStateVariables::deleteReplaced() {
  std::vector<X3DNode*> replaced;
  // The list is emptied before the first deletion, so no deleted node remains noted in it.
  replaced.swap(replaced_);
  for (X3DNode* node : replaced)
    if (node->getParentCount() == 0) delete node;
}

}  // namespace Vorlan::X3D
