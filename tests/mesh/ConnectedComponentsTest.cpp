// The connected-component computer: components by shared edge records,
// shared vertex sets, copied data, selection, progress, history, the meshes it
// leaves alone, and full compute-and-release runs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/Progress.h>
#include <vorlan/mesh.h>
#include <vorlan/x3d.h>

#include "support/Capture.h"

using namespace Vorlan;
using vorlan_test::LogCapture;

namespace {

using Lines = std::vector<std::string>;
using NodeList = X3DAbstractNodeList;
using FaceList = std::vector<MFInt32>;
using MESH::SFFace;
using MESH::SFVertex;

/// A vertex set of `count` vertices at (i 0 0), so a vertex's x names it.
MESH::Vertex* newVertexSet(int count) {
  // The set comes back without a parent. newMesh then hangs it under a mesh, so that one release
  // from the root of the graph frees it along with the rest.
  auto* set = new MESH::Vertex;
  for (int i = 0; i < count; ++i)
    set->createVertex()->getData().get<MESH::VertexPointData>().setPoint(SFPoint3f(float(i), 0, 0));
  return set;
}

// Faces run forward, in the order of their index lists. The result of createFace is not looked at,
// so a list with an index outside the set just leaves the mesh one face short. Passing one set to
// several calls gives meshes that share edge records.
MESH::Mesh* newMesh(MESH::Vertex* set, const FaceList& faces) {
  auto* mesh = new MESH::Mesh;
  mesh->addChild(set);
  for (const MFInt32& face : faces) mesh->createFace(face, true);
  return mesh;
}

/// A released graph on scope exit, through the memory releaser.
struct Released {
  explicit Released(X3DAbstractNode* root) : node(root) {}
  // A copy would release the same root a second time when it goes out of scope, so copying and
  // assigning are both ruled out.
  Released(const Released&) = delete;
  Released& operator=(const Released&) = delete;
  // Runs on the early return of a failed ASSERT as well, so a test that stops halfway still frees
  // its graph.
  ~Released() { MemReleaser::getInstance()->release(node, false); }
  X3DAbstractNode* node;
};

/// A scene with a light, then a group holding a light, a switch and one shape.
struct OneShape {
  explicit OneShape(MESH::X3DMeshNode* mesh) {
    scene->addChild(new X3D::DirectionalLight);
    scene->addChild(group);
    // The light is added before the switch and the shape, yet the tests find it at the back of
    // getChildList and the switch at the front of getChildren. Expectations on child order rest on
    // that and not on the order of these calls.
    group->addChild(light);
    group->addChild(sibling);
    group->addChild(shape);
    shape->setMesh(mesh);
    shape->setAppearance(appearance);
  }
  MESH::Scene* scene = new MESH::Scene;
  MESH::Transform* group = new MESH::Transform;
  X3D::PointLight* light = new X3D::PointLight;
  MESH::Switch* sibling = new MESH::Switch;
  MESH::Shape* shape = new MESH::Shape;
  X3D::Appearance* appearance = new X3D::Appearance;
  // Declared last because its initialiser reads scene, and members are initialised in the order of
  // their declaration.
  Released releasedAtEnd{scene};
};

// Keeps the order of the children, so tests can index the result by the order in which compute
// appended its copies. The cast drops children of other types, such as the switch of OneShape.
std::vector<MESH::Shape*> shapesOf(const MESH::X3DGroupingNode* group) {
  std::vector<MESH::Shape*> shapes;
  for (MESH::X3DNode* child : group->getChildren())
    if (auto* shape = dynamic_cast<MESH::Shape*>(child)) shapes.push_back(shape);
  return shapes;
}

// The cast is unchecked and holds because the tests here put nothing but a MESH::Mesh into their
// shapes. A shape without a mesh gives null.
MESH::Mesh* meshOf(const MESH::Shape* shape) { return static_cast<MESH::Mesh*>(shape->getMesh()); }

/// A face as the x of its corners' points (the source vertex each came from).
std::vector<int> cornersOf(const SFFace* face) {
  // Reads the point and not the vertex index, because compute numbers the vertices of a copy anew
  // while the points travel with them. A forward face over 0, 1, 2 gives {0, 1, 2} whatever its
  // vertices are called in the new set.
  std::vector<int> corners;
  for (const MESH::SFEdge* view : face->getEdgeList())
    corners.push_back(int(view->getFromVertex()->getData().get<MESH::VertexPointData>().getPoint().x));
  return corners;
}

/// A mesh's faces in index order, each as cornersOf.
std::vector<std::vector<int>> facesOf(const MESH::Mesh* mesh) {
  // The face indices themselves are dropped and just their order is left: faces numbered 0 and 3
  // would come out at positions 0 and 1.
  std::vector<std::vector<int>> faces;
  for (const auto& entry : mesh->getFaces()) faces.push_back(cornersOf(entry.second));
  return faces;
}

using Faces = std::vector<std::vector<int>>;

TEST(ConnectedComponents, SplitAlongSharedEdgeRecordsOnly) {
  struct Case {
    const char* what;
    int vertices;
    FaceList faces;
    // Three levels deep: the outer list has an entry per expected shape, a Faces entry lists the
    // faces of that component, and the innermost list holds the corners of one face.
    std::vector<Faces> components;  // per new shape, in order
  };
  // Touching at vertex 2 shares no edge record, so those triangles part. Faces that both run from
  // 0 to 1 lie on the same side of one record and still join. In the last case the quad runs 2 to
  // 1 and 4 to 3, against one edge of either triangle, and so pulls both into one component, in
  // the order first triangle, quad, second triangle.
  const Case cases[] = {
      {"a quad of two triangles", 4, {{0, 1, 2}, {0, 2, 3}}, {{{0, 1, 2}, {0, 2, 3}}}},
      {"two separate triangles", 6, {{0, 1, 2}, {3, 4, 5}}, {{{0, 1, 2}}, {{3, 4, 5}}}},
      {"two triangles touching at a vertex", 5, {{0, 1, 2}, {2, 3, 4}}, {{{0, 1, 2}}, {{2, 3, 4}}}},
      {"two faces along an edge the same way", 4, {{0, 1, 2}, {0, 1, 3}}, {{{0, 1, 2}, {0, 1, 3}}}},
      {"two triangles joined by a later quad", 6, {{0, 1, 2}, {3, 4, 5}, {2, 1, 4, 3}},
       {{{0, 1, 2}, {2, 1, 4, 3}, {3, 4, 5}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MESH::Vertex* set = newVertexSet(c.vertices);
    MESH::Mesh* source = newMesh(set, c.faces);
    OneShape fixture(source);
    // Kept as an address to compare with. Compute releases the shape it replaces, so the pointer
    // must not be followed after the call.
    MESH::Shape* original = fixture.shape;

    MESH::ConnectedComComputer computer;
    LogCapture log;
    computer.compute(fixture.scene);
    EXPECT_EQ(log.lines(), Lines{});

    const std::vector<MESH::Shape*> shapes = shapesOf(fixture.group);
    // An ASSERT, since the loop below uses the same index for the shapes and for the expected
    // components.
    ASSERT_EQ(shapes.size(), c.components.size());
    EXPECT_EQ(fixture.group->getChildren().front(), fixture.sibling)
        << "copies come after the other children";
    EXPECT_EQ(fixture.group->getChildList().back(), fixture.light);
    // One parent per copy and no more: the replaced shape has let go of the appearance.
    EXPECT_EQ(fixture.appearance->getParentCount(), shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NE(shapes[i], original);
      EXPECT_EQ(shapes[i]->getAppearance(), fixture.appearance) << "copies share the appearance";
      EXPECT_EQ(shapes[i]->getParentList(), NodeList{fixture.group});
      MESH::Mesh* mesh = meshOf(shapes[i]);
      ASSERT_TRUE(mesh);
      EXPECT_EQ(facesOf(mesh), c.components[i]);
      MESH::Vertex* vertexSet = mesh->getVertexSet();
      ASSERT_TRUE(vertexSet);
      EXPECT_EQ(vertexSet->getParentList(), NodeList{mesh}) << "a vertex set of its own";
      // Counts corners with repeats, which bounds the number of vertices a component can need. For
      // two separate triangles the bound is 3 each, so a copy that carried over all 6 source
      // vertices would fail. For the quad of two triangles it is 6, while 4 vertices suffice.
      std::size_t used = 0;
      for (const auto& face : c.components[i]) used += face.size();
      EXPECT_LE(vertexSet->getVertices().size(), used);
    }
  }
}

TEST(ConnectedComponents, NumberFacesInFloodFillOrderAndVerticesInOrderOfFirstUse) {
  // A strip 0-1-2-3-4-5 of four triangles, listed out of order.
  MESH::Vertex* set = newVertexSet(6);
  // The walk starts at {2, 3, 4}. Its view 2 to 3 meets {2, 1, 3}, which closes from 3 to 2, and
  // its view 3 to 4 meets {4, 3, 5}. Face {0, 1, 2} is reached from {2, 1, 3} and comes last, so
  // the neighbours of a face are numbered before the neighbours of those neighbours.
  MESH::Mesh* source = newMesh(set, {{2, 3, 4}, {0, 1, 2}, {4, 3, 5}, {2, 1, 3}});
  OneShape fixture(source);
  MESH::ConnectedComComputer computer;
  computer.compute(fixture.scene);

  const std::vector<MESH::Shape*> shapes = shapesOf(fixture.group);
  ASSERT_EQ(shapes.size(), 1u);
  MESH::Mesh* mesh = meshOf(shapes[0]);
  EXPECT_EQ(facesOf(mesh), (Faces{{2, 3, 4}, {2, 1, 3}, {4, 3, 5}, {0, 1, 2}}))
      << "from the first face, along its views in order, left faces before right faces";
  // Follows the new face order: {2, 3, 4} brings 2, 3 and 4, then {2, 1, 3} adds 1, {4, 3, 5} adds
  // 5 and {0, 1, 2} adds 0.
  std::vector<int> order;
  for (const auto& [index, vertex] : mesh->getVertices())
    order.push_back(int(vertex->getData().get<MESH::VertexPointData>().getPoint().x));
  EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 1, 5, 0}));
  // Four triangles have 12 sides, and three of those are met twice along the strip: 12 - 3 = 9
  // records.
  EXPECT_EQ(mesh->getVertexSet()->getEdges().size(), 9u);
}

TEST(ConnectedComponents, AVertexSharedByTwoComponentsIsCopiedForEach) {
  MESH::Vertex* set = newVertexSet(5);
  auto& normals = set->getVertexOfIndex(2)->getData().get<MESH::VertexNormalData>();
  // The faces have to exist before the normals are set, because per-face data is keyed by the
  // address of the face.
  MESH::Mesh* source = newMesh(set, {{0, 1, 2}, {2, 3, 4}});
  normals.setNormalOfFace(SFVec3f(1, 0, 0), source->getFaces().at(0));
  normals.setNormalOfFace(SFVec3f(0, 1, 0), source->getFaces().at(1));
  OneShape fixture(source);
  MESH::ConnectedComComputer computer;
  computer.compute(fixture.scene);

  const std::vector<MESH::Shape*> shapes = shapesOf(fixture.group);
  ASSERT_EQ(shapes.size(), 2u);
  const SFVec3f expected[] = {SFVec3f(1, 0, 0), SFVec3f(0, 1, 0)};
  for (std::size_t i = 0; i < 2; ++i) {
    MESH::Mesh* mesh = meshOf(shapes[i]);
    ASSERT_EQ(mesh->getVertices().size(), 3u);
    const SFFace* face = mesh->getFaces().at(0);
    // Vertex 2 is the last corner of {0, 1, 2} and the first corner of {2, 3, 4}, hence position 2
    // in one component and 0 in the other. The check on x below confirms that the right corner was
    // picked.
    SFVertex* shared = i == 0 ? face->getEdgeList()[2]->getFromVertex()
                              : face->getEdgeList()[0]->getFromVertex();
    EXPECT_EQ(shared->getData().get<MESH::VertexPointData>().getPoint().x, 2.0f);
    const auto& copied = shared->getData().get<MESH::VertexNormalData>();
    // The source vertex held two normals in its array. A copy that took the whole array would have
    // two entries here as well.
    EXPECT_EQ(copied.getNormalArray(), MFVec3f{expected[i]}) << "only the data of its own face";
    EXPECT_EQ(copied.getNormalOfFace(face), expected[i]);
  }
}

TEST(ConnectedComponents, CopyTheMeshFaceAndPerFaceVertexData) {
  MESH::Vertex* set = newVertexSet(6);
  // Faces 0 and 2 use the same three vertices in opposite directions, so they share all their
  // records, while face 1 touches neither. Face 2 therefore becomes face 1 of its component, which
  // shows whether data follows the face or merely its index.
  MESH::Mesh* source = newMesh(set, {{0, 1, 2}, {3, 4, 5}, {0, 2, 1}});
  auto& meshData = source->getMeshData();
  meshData.get<MESH::MeshSolidData>().setSolid(true);
  meshData.get<MESH::MeshNormalData>().setCreaseAngle(0.5f);
  meshData.get<MESH::MeshColorData>().setRGBA(true);
  meshData.get<MESH::MeshTexCoordData>().setTexCoord(true);
  for (const auto& [index, face] : source->getFaces()) {
    // The + 1 keeps the normal of face 0 away from the zero vector that an unset normal also
    // gives. The alpha of 1 in the colour below does the same for the zero colour.
    face->getData().get<MESH::FaceNormalData>().setNormal(SFVec3f(0, 0, float(index + 1)));
    face->getData().get<MESH::FaceColorData>().setColor(SFColorRGBA(float(index), 0, 0, 1));
    for (const MESH::SFEdge* view : face->getEdgeList()) {
      auto& data = view->getFromVertex()->getData();
      const float x = data.get<MESH::VertexPointData>().getPoint().x;
      // The values name their own origin: x stands for the source vertex and index for the source
      // face. The corner at vertex 4 of face 1 gets the normal (4, 1, 0), so a value that lands on
      // a wrong corner or face shows up in the comparison.
      data.get<MESH::VertexNormalData>().setNormalOfFace(SFVec3f(x, float(index), 0), face);
      data.get<MESH::VertexColorData>().setColorOfFace(SFColorRGBA(0, x, float(index), 1), face);
      data.get<MESH::VertexTexCoordData>().setTexCoordOfFace(SFPoint2f(x, float(index)), face);
    }
  }
  OneShape fixture(source);
  MESH::ConnectedComComputer computer;
  computer.compute(fixture.scene);

  const std::vector<MESH::Shape*> shapes = shapesOf(fixture.group);
  ASSERT_EQ(shapes.size(), 2u);
  // The faces 0 and 2 run along one edge each way: one component; face 1 the other.
  const std::vector<std::vector<unsigned>> sourceFaces = {{0, 2}, {1}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    MESH::Mesh* mesh = meshOf(shapes[i]);
    EXPECT_TRUE(mesh->getMeshData().get<MESH::MeshSolidData>().isSolid());
    EXPECT_EQ(mesh->getMeshData().get<MESH::MeshNormalData>().getCreaseAngle(), 0.5f);
    EXPECT_TRUE(mesh->getMeshData().get<MESH::MeshColorData>().getRGBA());
    EXPECT_TRUE(mesh->getMeshData().get<MESH::MeshTexCoordData>().hasTexCoord());
    ASSERT_EQ(mesh->getFaces().size(), sourceFaces[i].size());
    for (std::size_t k = 0; k < sourceFaces[i].size(); ++k) {
      const float index = float(sourceFaces[i][k]);
      // Position k is the index in the new mesh and sourceFaces[i][k] the index in the source. In
      // the first component new face 1 is looked up here and compared with the data of source face
      // 2.
      const SFFace* face = mesh->getFaces().at(unsigned(k));
      EXPECT_EQ(face->getData().get<MESH::FaceNormalData>().getNormal(), SFVec3f(0, 0, index + 1));
      EXPECT_EQ(face->getData().get<MESH::FaceColorData>().getColor(), SFColorRGBA(index, 0, 0, 1));
      for (const MESH::SFEdge* view : face->getEdgeList()) {
        const auto& data = view->getFromVertex()->getData();
        const float x = data.get<MESH::VertexPointData>().getPoint().x;
        EXPECT_EQ(data.get<MESH::VertexNormalData>().getNormalOfFace(face), SFVec3f(x, index, 0));
        EXPECT_EQ(data.get<MESH::VertexColorData>().getColorOfFace(face), SFColorRGBA(0, x, index, 1));
        const SFPoint2f& texCoord = data.get<MESH::VertexTexCoordData>().getTexCoordOfFace(face);
        EXPECT_EQ(SFVec2f(texCoord.x, texCoord.y), SFVec2f(x, index));
      }
    }
  }
}

/// Two shapes in a scene whose meshes share a vertex set: mesh a holds two
/// triangles joined only through the quad of mesh b.
struct TwoMeshesOnOneVertexSet {
  TwoMeshesOnOneVertexSet() {
    scene->addChild(shapeA);
    scene->addChild(shapeB);
  }
  // The initialisers below depend on this order: the set before the meshes, the meshes and the
  // appearance before the shapes, and the scene before the member that releases it. The
  // constructor body runs after all of them.
  MESH::Vertex* set = newVertexSet(6);
  MESH::Mesh* a = newMesh(set, {{0, 1, 2}, {3, 4, 5}});
  // The quad runs 2 to 1 and 4 to 3, so it meets the first triangle of mesh a on one record and
  // the second on another.
  MESH::Mesh* b = newMesh(set, {{1, 4, 3, 2}});
  X3D::Appearance* appearance = new X3D::Appearance;
  MESH::Shape* shapeA = new MESH::Shape(appearance, a);
  MESH::Shape* shapeB = new MESH::Shape(appearance, b);
  MESH::Scene* scene = new MESH::Scene;
  Released releasedAtEnd{scene};
};

TEST(ConnectedComponents, MeshesOnOneVertexSetSplitTogetherThenEachWithin) {
  TwoMeshesOnOneVertexSet fixture;
  MESH::Scene* scene = fixture.scene;
  MESH::Vertex* set = fixture.set;
  X3D::Appearance* appearance = fixture.appearance;

  // Progress of the first pass: the faces of both meshes.
  struct Steps final : Pylo::Route {
    explicit Steps(const Progress* p) : progress(p) {}
    // Reads the value at the moment of the notification, so seen becomes a history of the
    // announced totals rather than the last one.
    void call() override { seen.push_back(progress->getTotalSteps()); }
    const Progress* progress;
    std::vector<int> seen;
  };
  MESH::ConnectedComComputer computer;
  Steps totals(computer.getProgress());
  ASSERT_TRUE(computer.getProgress()->connect(&Progress::getTotalSteps, &totals));
  computer.compute(scene);
  // Two faces of a and one of b make 3. A single entry also shows that the second pass announces
  // no total of its own.
  EXPECT_EQ(totals.seen, std::vector<int>{3});
  EXPECT_EQ(computer.getProgress()->getProgress(), 3);

  // First pass: one component, one new vertex set, new meshes a' and b'.
  // Second pass: a' splits in two over that vertex set; b' is one component.
  const std::vector<MESH::Shape*> shapes = shapesOf(scene);
  // The copy of b is a single component, so the second pass leaves it in place. The copy of a is
  // taken out and its two parts go to the end, which is why the quad comes first.
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(facesOf(meshOf(shapes[0])), (Faces{{1, 4, 3, 2}}));
  EXPECT_EQ(facesOf(meshOf(shapes[1])), (Faces{{0, 1, 2}}));
  EXPECT_EQ(facesOf(meshOf(shapes[2])), (Faces{{3, 4, 5}}));
  MESH::Vertex* shared = meshOf(shapes[0])->getVertexSet();
  EXPECT_NE(shared, set);
  for (MESH::Shape* shape : shapes) EXPECT_EQ(meshOf(shape)->getVertexSet(), shared);
  EXPECT_EQ(shared->getParentCount(), 3u);
  EXPECT_EQ(shared->getVertices().size(), 6u);
  EXPECT_EQ(appearance->getParentCount(), 3u);
  // The records are shared across the meshes again.
  const MESH::SFEdge* view = meshOf(shapes[1])->getFaces().at(0)->getEdgeList()[1];
  EXPECT_EQ(view->getRightFaces().size(), 1u) << "face 1 2 meets the quad";
}

TEST(ConnectedComponents, ReportProgressThroughAConnectedRoute) {
  // A fan of 600 triangles around vertex 0: one component.
  FaceList faces;
  // Neighbouring triangles share the edge from 0 to i + 1. The last one uses vertex 601, hence the
  // 602 vertices below.
  for (int i = 1; i <= 600; ++i) faces.push_back({0, i, i + 1});
  MESH::Vertex* set = newVertexSet(602);
  OneShape fixture(newMesh(set, faces));

  struct Steps final : Pylo::Route {
    explicit Steps(const Progress* p) : progress(p) {}
    void call() override { seen.push_back(progress->getProgress()); }
    const Progress* progress;
    std::vector<int> seen;
  };
  MESH::ConnectedComComputer computer;
  Steps steps(computer.getProgress());
  ASSERT_TRUE(computer.getProgress()->connect(&Progress::getProgress, &steps));
  computer.compute(fixture.scene);
  // The next multiple of 256 would be 768, beyond the 600 faces. The last 88 steps are therefore
  // counted without a notification, and getProgress still ends at 600.
  EXPECT_EQ(steps.seen, (std::vector<int>{256, 512})) << "told every 256 steps";
  EXPECT_EQ(computer.getProgress()->getTotalSteps(), 600);
  EXPECT_EQ(computer.getProgress()->getProgress(), 600);
  EXPECT_EQ(shapesOf(fixture.group).size(), 1u);
}

TEST(ConnectedComponents, ASelectionLimitsTheFirstPassAndIsClearedOnceReplaced) {
  // Two shapes, each with a mesh of two separate triangles on a vertex set of its own.
  auto* scene = new MESH::Scene;
  Released releasedAtEnd(scene);
  // Both meshes are built alike, so any difference after compute comes from the selection.
  MESH::Mesh* selected = newMesh(newVertexSet(6), {{0, 1, 2}, {3, 4, 5}});
  MESH::Mesh* other = newMesh(newVertexSet(6), {{0, 1, 2}, {3, 4, 5}});
  scene->addChild(new MESH::Shape(nullptr, selected));
  scene->addChild(new MESH::Shape(nullptr, other));

  MESH::ConnectedComComputer computer;
  computer.setSelectedNodes({selected});
  EXPECT_EQ(computer.getSelectedNodes(), MESH::X3DNodeList{selected});
  LogCapture log;
  computer.compute(scene);
  EXPECT_EQ(log.lines(),
            Lines{"ConnectedComComputer::compute: selected meshes were replaced, the selection is cleared!"});
  EXPECT_TRUE(computer.getSelectedNodes().empty());

  // The selected mesh was split by vertex set: two vertex sets of three; the
  // other only by the second pass, which keeps its vertex set of six.
  const std::vector<MESH::Shape*> shapes = shapesOf(scene);
  ASSERT_EQ(shapes.size(), 4u);
  // The first pass replaces the selected mesh alone and appends its two parts behind the other
  // shape. The second pass then splits the other and appends those parts in turn, so the parts of
  // the selected mesh end up in front.
  EXPECT_EQ(meshOf(shapes[0])->getVertices().size(), 3u);
  EXPECT_EQ(meshOf(shapes[1])->getVertices().size(), 3u);
  EXPECT_NE(meshOf(shapes[0])->getVertexSet(), meshOf(shapes[1])->getVertexSet());
  EXPECT_EQ(meshOf(shapes[2])->getVertices().size(), 6u);
  EXPECT_EQ(meshOf(shapes[2])->getVertexSet(), meshOf(shapes[3])->getVertexSet());
  for (MESH::Shape* shape : shapes) EXPECT_EQ(meshOf(shape)->getFaces().size(), 1u);

  // A selection the compute does not replace stays in force.
  MESH::Mesh* elsewhere = newMesh(newVertexSet(3), {{0, 1, 2}});
  Released elsewhereAtEnd(elsewhere);
  computer.setSelectedNodes({elsewhere});
  log.clear();
  computer.compute(scene);
  EXPECT_EQ(computer.getSelectedNodes(), MESH::X3DNodeList{elsewhere});
  EXPECT_EQ(shapesOf(scene).size(), 4u) << "every mesh is one component now";
}

TEST(ConnectedComponents, AddAHistoryEntryOnlyForASceneArgument) {
  MESH::ConnectedComComputer computer;
  OneShape fixture(newMesh(newVertexSet(3), {{0, 1, 2}}));
  // The cast selects the overload for a plain node. It is the static type of the argument that
  // decides about the history entry, even though the node is a scene.
  computer.compute(static_cast<MESH::X3DNode*>(fixture.scene));
  EXPECT_TRUE(fixture.scene->getProcessHistory().getProcessMap().empty());
  computer.compute(fixture.scene);
  const ProcessHistory::EntryList entries = fixture.scene->getProcessHistory().getProcessMap();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.front().first, "MESH::ConnectedComComputer");
  // A bare nullptr would fit either overload, so the casts name one. Nothing is checked
  // afterwards: both calls merely have to return.
  computer.compute(static_cast<MESH::Scene*>(nullptr));
  computer.compute(static_cast<MESH::X3DNode*>(nullptr));
}

TEST(ConnectedComponents, AMeshWithoutFacesLosesItsShape) {
  for (bool withVertexSet : {true, false}) {
    SCOPED_TRACE(withVertexSet);
    auto* mesh = new MESH::Mesh;
    if (withVertexSet) mesh->addChild(newVertexSet(3));
    OneShape fixture(mesh);
    MESH::ConnectedComComputer computer;
    // No faces means no components and thus no copies, but the shape is taken out all the same.
    // The shape and appearance pointers of the fixture must not be followed from here on.
    computer.compute(fixture.scene);
    EXPECT_TRUE(shapesOf(fixture.group).empty());
    EXPECT_EQ(fixture.group->getChildList(), (NodeList{fixture.sibling, fixture.light}))
        << "the appearance went with the shape";
  }
}

TEST(ConnectedComponents, LeaveMeshesThatNoShapeWithAParentHolds) {
  // One vertex set under three meshes: one in a placed shape, one held by the
  // group directly, one in a shape that has no parent.
  MESH::Vertex* set = newVertexSet(9);
  MESH::Mesh* placed = newMesh(set, {{0, 1, 2}, {3, 4, 5}});
  // This face shares the edge between 1 and 2 with the placed mesh, and the loose one shares just
  // vertex 6 with it. The loose shape is not below the scene: compute gets to its mesh through the
  // parents of the common vertex set.
  MESH::Mesh* direct = newMesh(set, {{2, 1, 6}});
  MESH::Mesh* loose = newMesh(set, {{6, 7, 8}});
  auto* looseShape = new MESH::Shape(nullptr, loose);
  Released looseAtEnd(looseShape);
  OneShape fixture(placed);
  fixture.group->addChild(direct);

  MESH::ConnectedComComputer computer;
  LogCapture log;
  computer.compute(fixture.scene);
  const std::string left =
      "ConnectedComComputer::compute: a Mesh that is not held by a Shape with a parent is left as it is!";
  EXPECT_EQ(log.lines(), (Lines{left, left})) << "once per mesh and compute";

  EXPECT_EQ(facesOf(direct), (Faces{{2, 1, 6}}));
  EXPECT_EQ(facesOf(loose), (Faces{{6, 7, 8}}));
  EXPECT_EQ(direct->getVertexSet(), set);
  EXPECT_EQ(looseShape->getMesh(), loose);
  // The remaining parents are the direct and the loose mesh. The copies made from the placed mesh
  // stand on vertex sets of their own.
  EXPECT_EQ(set->getParentCount(), 2u) << "the placed mesh is gone";
  // The placed mesh splits into its two triangles: the direct mesh joins no
  // components, since it is not split.
  const std::vector<MESH::Shape*> shapes = shapesOf(fixture.group);
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(facesOf(meshOf(shapes[0])), (Faces{{0, 1, 2}}));
  EXPECT_EQ(facesOf(meshOf(shapes[1])), (Faces{{3, 4, 5}}));
  EXPECT_EQ(fixture.group->getChildList().size(), 5u) << "switch, direct mesh, two shapes, light";
}

TEST(ConnectedComponents, SplitFromAShapeAMeshOrAVertexSetAsTheRoot) {
  enum Root { shapeRoot, meshRoot, vertexSetRoot };
  for (Root root : {shapeRoot, meshRoot, vertexSetRoot}) {
    SCOPED_TRACE(root);
    MESH::Vertex* set = newVertexSet(6);
    MESH::Mesh* source = newMesh(set, {{0, 1, 2}, {3, 4, 5}});
    OneShape fixture(source);
    MESH::ConnectedComComputer computer;
    // The three pointers have unrelated static types, so they are brought to the common base by
    // hand for the conditional operator to compile.
    MESH::X3DNode* node = root == shapeRoot ? static_cast<MESH::X3DNode*>(fixture.shape)
                          : root == meshRoot ? static_cast<MESH::X3DNode*>(source)
                                             : static_cast<MESH::X3DNode*>(set);
    // After this call node dangles. The results are read from the group, which stays in place.
    computer.compute(node);  // the root is released by the first pass
    const std::vector<MESH::Shape*> shapes = shapesOf(fixture.group);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(facesOf(meshOf(shapes[0])), (Faces{{0, 1, 2}}));
    EXPECT_EQ(facesOf(meshOf(shapes[1])), (Faces{{3, 4, 5}}));
  }
}

TEST(ConnectedComponents, TheSecondPassWalksWhatReplacedTheRoot) {
  // The first pass replaces the root (shape a, mesh a or the vertex set) with
  // the copies that hold one component over a new vertex set; the second pass
  // then splits a's copy from there. A vertex set leads the second pass to no
  // mesh, so from it a's copy keeps both triangles.
  struct Case {
    const char* what;
    MESH::X3DNode* (*root)(const TwoMeshesOnOneVertexSet&);
    std::vector<Faces> shapes;
  };
  // From shape a or mesh a the second pass finds the copy of a and moves its two parts behind the
  // quad. From the vertex set no second split happens, so the copies keep the order of their
  // sources, a before b.
  const Case cases[] = {
      {"shape a", [](const TwoMeshesOnOneVertexSet& f) -> MESH::X3DNode* { return f.shapeA; },
       {{{1, 4, 3, 2}}, {{0, 1, 2}}, {{3, 4, 5}}}},
      {"mesh a", [](const TwoMeshesOnOneVertexSet& f) -> MESH::X3DNode* { return f.a; },
       {{{1, 4, 3, 2}}, {{0, 1, 2}}, {{3, 4, 5}}}},
      {"the vertex set", [](const TwoMeshesOnOneVertexSet& f) -> MESH::X3DNode* { return f.set; },
       {{{0, 1, 2}, {3, 4, 5}}, {{1, 4, 3, 2}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TwoMeshesOnOneVertexSet fixture;
    MESH::ConnectedComComputer computer;
    computer.compute(c.root(fixture));  // released by the first pass
    const std::vector<MESH::Shape*> shapes = shapesOf(fixture.scene);
    std::vector<Faces> faces;
    for (const MESH::Shape* shape : shapes) faces.push_back(facesOf(meshOf(shape)));
    EXPECT_EQ(faces, c.shapes);
    for (const MESH::Shape* shape : shapes)
      EXPECT_EQ(meshOf(shape)->getVertexSet(), meshOf(shapes[0])->getVertexSet());
  }
}

TEST(ConnectedComponents, DestroyingAComputerLeavesTheProgressOfAnother) {
  using State = MESH::ConnectedComComputerStateVariables;
  MESH::ConnectedComComputer first;
  // Held by pointer so that the test can end their lives in an order of its own: second while it
  // is not the current one, and third after first has taken over.
  auto second = std::make_unique<MESH::ConnectedComComputer>();
  auto third = std::make_unique<MESH::ConnectedComComputer>();
  EXPECT_EQ(State::getInstance()->getProgress(), third->getProgress()) << "the last one made";
  second.reset();
  EXPECT_EQ(State::getInstance()->getProgress(), third->getProgress());
  OneShape fixture(newMesh(newVertexSet(3), {{0, 1, 2}}));
  first.compute(fixture.scene);
  EXPECT_EQ(State::getInstance()->getProgress(), first.getProgress()) << "the last one to compute";
  // At this point third is no longer the current computer. Its end must not clear the progress
  // that first installed when it computed.
  third.reset();
  EXPECT_EQ(State::getInstance()->getProgress(), first.getProgress());
}

TEST(ConnectedComponents, ACopyOfTheStateHoldsItsFieldsButNoShapesToRelease) {
  using State = MESH::ConnectedComComputerStateVariables;
  MESH::ConnectedComComputer computer;  // holds the instance
  State* instance = State::getInstance();
  auto* processed = new MESH::Vertex;
  Released processedAtEnd(processed);
  auto* selected = new MESH::Mesh;
  Released selectedAtEnd(selected);
  instance->addNode(processed);
  instance->setSelectedNodes({selected});
  // Unlike the two nodes above it gets no Released guard: the state that collected it releases it
  // in finish, and a guard would free it again.
  auto* collected = new MESH::Shape;
  instance->addToDeleteNode(collected);

  State copy(*instance);
  EXPECT_EQ(State::getInstance(), instance);
  EXPECT_TRUE(copy.getNode(processed));
  EXPECT_EQ(copy.getSelectedNodes(), MESH::X3DNodeList{selected});
  // With a selection set, mayEnter lets the selected node in and turns others away. Once the
  // selection is emptied further down, the processed node may be entered too.
  EXPECT_TRUE(copy.mayEnter(selected));
  EXPECT_FALSE(copy.mayEnter(processed));
  EXPECT_EQ(copy.getProgress(), computer.getProgress());
  EXPECT_FALSE(copy.isToDelete(collected)) << "the instance's to release";

  State assigned;
  auto* own = new MESH::Shape;
  assigned.addToDeleteNode(own);
  assigned = *instance;
  EXPECT_TRUE(assigned.getNode(processed));
  EXPECT_EQ(assigned.getSelectedNodes(), MESH::X3DNodeList{selected});
  EXPECT_TRUE(assigned.isToDelete(own)) << "assignment keeps the target's own";
  EXPECT_FALSE(assigned.isToDelete(collected));

  // Each shape is released once, by the state that collected it.
  copy.finish();
  assigned.finish();
  EXPECT_TRUE(instance->isToDelete(collected));
  instance->finish();
  EXPECT_FALSE(instance->getNode(processed));
  instance->setSelectedNodes({});
  EXPECT_TRUE(instance->mayEnter(processed));
  EXPECT_EQ(copy.getSelectedNodes(), MESH::X3DNodeList{selected}) << "a copy is a value of its own";
}

TEST(ConnectedComponents, AComputerNeverUsesTheProgressOfAnother) {
  struct Count final : Pylo::Route {
    void call() override { ++calls; }
    int calls = 0;
  };
  FaceList fan;
  // Here 300 triangles need vertices 0 to 301, hence sets of 302.
  for (int i = 1; i <= 300; ++i) fan.push_back({0, i, i + 1});
  auto first = std::make_unique<MESH::ConnectedComComputer>();
  Count firstCalls;
  // The total is announced once per compute, so the counter tells how many runs used this
  // progress.
  first->getProgress()->connect(&Progress::getTotalSteps, &firstCalls);
  {
    auto second = std::make_unique<MESH::ConnectedComComputer>();
    Count secondCalls;
    second->getProgress()->connect(&Progress::getTotalSteps, &secondCalls);
    second->setSelectedNodes({});
    OneShape fixture(newMesh(newVertexSet(302), fan));
    first->compute(fixture.scene);
    EXPECT_EQ(firstCalls.calls, 1);
    EXPECT_EQ(secondCalls.calls, 0);
    second->compute(fixture.scene);
    EXPECT_EQ(secondCalls.calls, 1);
    EXPECT_EQ(firstCalls.calls, 1);
  }
  // The second computer and its progress are gone; the first goes on with its own.
  OneShape fixture(newMesh(newVertexSet(302), fan));
  first->compute(fixture.scene);
  EXPECT_EQ(firstCalls.calls, 2);
  // With first gone as well, third has to run on its own progress alone. The scene was already
  // computed and is one component; the call just has to complete.
  first.reset();
  MESH::ConnectedComComputer third;
  third.compute(fixture.scene);
}

TEST(ConnectedComponents, AFullComputeAndReleaseRun) {
  // A grid of quads, a strip of separate triangles and two meshes on one
  // vertex set, under transforms and a switch, with lights beside them; then
  // everything is released (the sanitizer build checks for leaks and misuse).
  auto* scene = new MESH::Scene;
  auto* appearance = new X3D::Appearance;
  auto* left = new MESH::Transform;
  auto* right = new MESH::Switch(0);
  scene->addChild(left);
  scene->addChild(right);
  scene->addChild(new X3D::DirectionalLight);

  const int n = 8;
  FaceList grid;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Vertices are numbered row by row, n + 1 to a row. For x = 2 and y = 1, v is 11 and the
      // quad becomes {11, 12, 21} and {11, 21, 20}, which share the diagonal between 11 and 21 in
      // opposite directions.
      const int v = y * (n + 1) + x;
      grid.push_back({v, v + 1, v + n + 2});
      grid.push_back({v, v + n + 2, v + n + 1});
    }
  left->addChild(new MESH::Shape(appearance, newMesh(newVertexSet((n + 1) * (n + 1)), grid)));
  FaceList separate;
  for (int i = 0; i < 20; ++i) separate.push_back({3 * i, 3 * i + 1, 3 * i + 2});
  auto* separateShape = new MESH::Shape(appearance, newMesh(newVertexSet(60), separate));
  left->addChild(separateShape);
  right->addChild(separateShape);  // one shape under two parents
  MESH::Vertex* shared = newVertexSet(6);
  right->addChild(new MESH::Shape(appearance, newMesh(shared, {{0, 1, 2}, {3, 4, 5}})));
  right->addChild(new MESH::Shape(appearance, newMesh(shared, {{1, 4, 3, 2}})));

  MESH::ConnectedComComputer computer;
  computer.compute(scene);
  // The grid is one component and the strip gives 20, so left has 21. The strip's shape hangs
  // under both groups, so right has the same 20 plus 3 from the two meshes on one set: 23.
  EXPECT_EQ(shapesOf(left).size(), 21u);
  EXPECT_EQ(shapesOf(right).size(), 23u);
  EXPECT_EQ(meshOf(shapesOf(left)[0])->getFaces().size(), std::size_t(2 * n * n));
  // The 20 copies of the strip count once each although they have two parents, so the appearance
  // has 1 + 20 parents from the left group and 3 more from the right.
  EXPECT_EQ(appearance->getParentCount(), 21u + 3u);
  computer.compute(scene);
  EXPECT_EQ(shapesOf(right).size(), 23u) << "a second compute finds nothing to split";
  MemReleaser::getInstance()->release(scene, false);
}

}  // namespace
