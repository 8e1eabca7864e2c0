// The road of one file through the library: read an X3D file (checked by the file
// validator), list its graph, expand its Inline nodes, compute its bounding
// boxes, copy it, merge its equal points, write it back, and release everything.
//
//   vorlan_example [input.x3d [output.x3d]]
#include <iostream>
#include <set>

#include <vorlan/vorlan.h>

using namespace Vorlan;

namespace {

/// Counts the node visits of a walk: an X3D processor built from one Core visitor.
class NodeCounter : public X3DOnePassProcessor {
public:
  NodeCounter() {
    setGraphTraversal(new DFSGraphTraversal);
    getGraphTraversal()->setComponentVisitor(new Visitor);
  }
  int count(X3DAbstractNode* root) {
    visits = 0;
    getGraphTraversal()->traverse(root);
    return visits;
  }

private:
  class Visitor : public X3D::CoreVisitor {
  public:
    Visitor() { define(makeTypedEntry<X3D::X3DNode, EnterFunction>(&enterX3DNode)); }
    static void enterX3DNode(X3DAbstractNode*) { ++visits; }
  };
  static inline int visits = 0;
};

/// Counts the points of the Coordinate nodes of a graph, each node once.
class PointCounter : public X3DOnePassProcessor {
public:
  PointCounter() {
    setGraphTraversal(new DFSGraphTraversal);
    getGraphTraversal()->setComponentVisitor(new Visitor);
  }
  std::size_t count(X3DAbstractNode* root) {
    counted.clear();
    points = 0;
    getGraphTraversal()->traverse(root);
    return points;
  }

private:
  class Visitor : public X3D::RenderingVisitor {
  public:
    Visitor() { define(makeTypedEntry<X3D::Coordinate, EnterFunction>(&enterCoordinate)); }
    static void enterCoordinate(X3DAbstractNode* node) {
      if (counted.insert(node).second) points += static_cast<X3D::Coordinate*>(node)->getPoint().size();
    }
  };
  static inline std::set<X3DAbstractNode*> counted;
  static inline std::size_t points = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const char* input = argc > 1 ? argv[1] : "data/house.x3d";
  const char* output = argc > 2 ? argv[2] : "house-saved.x3d";

  X3D::Loader loader;
  X3D::Scene* scene = loader.load(input, true);
  if (!scene) {
    std::cerr << "could not read " << input << " (see vorlan.log)" << std::endl;
    return 1;
  }
  NodeCounter counter;
  std::cout << "Read " << input << ": " << counter.count(scene) << " node visits." << std::endl;
  GraphTester tester;
  tester.test(scene);

  X3D::InlineLoader inlines;
  inlines.load(scene, false);
  std::cout << "After expanding the Inline nodes: " << counter.count(scene) << " node visits."
            << std::endl;

  // Boxes bottom-up: a Transform's box is in its parent's coordinates, so the
  // scene's box encloses everything.
  X3D::BBoxUpdater::getInstance()->update(scene, true);
  std::cout << "Bounding box: centre " << toSFString(scene->getBBoxCenter()) << ", size "
            << toSFString(scene->getBBoxSize()) << "." << std::endl;

  // A deep copy keeps shared nodes shared (the walls are one node with two parents).
  Cloner cloner;
  X3DAbstractNode* copy = cloner.clone(scene, true);
  std::cout << "The copy has " << counter.count(copy) << " node visits too." << std::endl;

  // Equal points become one; the faces name the points kept. The merge is
  // recorded in the scene's history, which the saved file carries.
  PointCounter points;
  const std::size_t before = points.count(scene);
  X3D::CoordMerger merger;
  merger.merge(scene);
  std::cout << "Merged equal points: " << before << " before, " << points.count(scene) << " after."
            << std::endl;

  X3D::SceneSaver saver;
  saver.saveAs(scene, output);
  std::cout << "Wrote " << output << "." << std::endl;

  MemReleaser releaser;
  releaser.release(copy, false);
  releaser.release(scene, false);
  return 0;
}
