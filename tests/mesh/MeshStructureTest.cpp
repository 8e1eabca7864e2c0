// The mesh structure: vertex sets, edge records and their views, faces, the
// per-face data of vertices, the mesh's child rules, copies, and destruction
// in every order.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <vorlan/core/Cloner.h>
#include <vorlan/core/MemReleaser.h>
#include <vorlan/mesh.h>
#include <vorlan/x3d.h>

#include "support/Capture.h"

using namespace Vorlan;
using vorlan_test::LogCapture;

namespace {

using Lines = std::vector<std::string>;
using NodeList = X3DAbstractNodeList;
using MESH::SFEdge;
using MESH::SFFace;
using MESH::SFVertex;
using Faces = std::vector<SFFace*>;

/// A vertex set of `count` vertices at (i 0 0).
void addVertices(MESH::Vertex& set, int count) {
  // Called once per set while it is still empty, so the vertex at (i 0 0) also has index i. Tests
  // rely on that when they name vertices by number.
  for (int i = 0; i < count; ++i)
    set.createVertex()->getData().get<MESH::VertexPointData>().setPoint(SFPoint3f(float(i), 0, 0));
}

SFVertex* vertexOf(const MESH::Vertex& set, unsigned index) { return set.getVertexOfIndex(index); }

// The direction matters: 0 to 2 and 2 to 0 give the two views of one record. Without an edge
// between the vertices the result is null, so tests that follow the pointer depend on the edge
// existing.
SFEdge* viewOf(const MESH::Vertex& set, unsigned from, unsigned to) {
  return MESH::Vertex::findEdge(vertexOf(set, from), vertexOf(set, to));
}

/// The vertex indices of a face's views: (from, to) per view.
std::vector<std::pair<unsigned, unsigned>> boundaryOf(const SFFace* face) {
  // The last pair closes the loop: a forward face over 0, 1, 2 gives (0,1), (1,2), (2,0).
  std::vector<std::pair<unsigned, unsigned>> boundary;
  for (const SFEdge* view : face->getEdgeList())
    boundary.emplace_back(view->getFromVertex()->getIndex(), view->getToVertex()->getIndex());
  return boundary;
}

MESH::VertexNormalData& normalsOf(SFVertex* vertex) {
  return vertex->getData().get<MESH::VertexNormalData>();
}

// std::to_string writes six decimals, so values closer than that read alike. The numbers used in
// these tests are far coarser.
std::string text(const SFVec3f& v) {
  return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
}
std::string text(const SFColorRGBA& c) {
  return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " + std::to_string(c.a);
}
std::string text(const SFPoint2f& p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

/// A mesh's faces in index order, each with its boundary, face data and the
/// per-face data (and its place in the arrays) of its corners: two meshes
/// describe alike when they hold the same faces over vertices of the same
/// indices.
std::vector<std::string> facesOf(const MESH::Mesh& mesh) {
  std::vector<std::string> faces;
  for (const auto& [index, face] : mesh.getFaces()) {
    std::string line = std::to_string(index) + ":";
    for (const SFEdge* view : face->getEdgeList()) {
      const SFVertex* corner = view->getFromVertex();
      const auto& normals = corner->getData().get<MESH::VertexNormalData>();
      const auto& colors = corner->getData().get<MESH::VertexColorData>();
      const auto& texCoords = corner->getData().get<MESH::VertexTexCoordData>();
      // The init capture gives the lambda a variable of its own, since C++17 does not let a lambda
      // capture a structured binding. A face missing from the map reads as "-", which keeps an
      // unset value apart from a stored zero.
      auto at = [face = face](const auto& map) {
        auto it = map.find(face);
        return it == map.end() ? std::string("-") : std::to_string(it->second);
      };
      line += " " + std::to_string(corner->getIndex()) + ">" + std::to_string(view->getToVertex()->getIndex()) +
              " [" + at(normals.getMap()) + " " + text(normals.getNormalOfFace(face)) + " / " +
              at(colors.getMap()) + " " + text(colors.getColorOfFace(face)) + " / " + at(texCoords.getMap()) +
              " " + text(texCoords.getTexCoordOfFace(face)) + "]";
    }
    line += " n " + text(face->getData().get<MESH::FaceNormalData>().getNormal()) + " c " +
            text(face->getData().get<MESH::FaceColorData>().getColor());
    faces.push_back(line);
  }
  return faces;
}

/// A vertex set's vertices in index order: point, the indices of the faces
/// using it, the sizes of its per-face arrays, and its edge views in order,
/// each with the indices of its left and right faces.
std::vector<std::string> edgesOf(const MESH::Vertex& set) {
  // Faces are written by index and not by address, so that a set and its copy can compare equal.
  // Meshes on one set each number their faces from 0, so two different faces may both read as 0
  // here.
  auto indices = [](const Faces& faces) {
    std::string list;
    for (const SFFace* face : faces) list += " " + std::to_string(face->getIndex());
    return list;
  };
  std::vector<std::string> vertices;
  for (const auto& [index, vertex] : set.getVertices()) {
    const auto& data = vertex->getData();
    std::string line = std::to_string(index) + " at " + text(SFVec3f(data.get<MESH::VertexPointData>().getPoint())) +
                       " faces" + indices(vertex->getFaceList()) + " arrays " +
                       std::to_string(data.get<MESH::VertexNormalData>().getNormalArray().size()) + " " +
                       std::to_string(data.get<MESH::VertexColorData>().getColorArray().size()) + " " +
                       std::to_string(data.get<MESH::VertexTexCoordData>().getTexCoordArray().size()) + ":";
    // With the one forward face 0 over 0, 1, 2, vertex 0 ends in ">1 L 0 R >2 L R 0": the face
    // runs from 0 to 1 and comes back from 2 to 0.
    for (const SFEdge* view : vertex->getEdgeList())
      line += " >" + std::to_string(view->getToVertex()->getIndex()) + " L" + indices(view->getLeftFaces()) +
              " R" + indices(view->getRightFaces());
    vertices.push_back(line);
  }
  return vertices;
}

/// Faces 0 and 3 (made backwards) on vertices 0 .. 3 of the set, with face
/// data and per-face vertex data; vertex 2 holds two normals, the second for
/// face 3.
MESH::Mesh* newDataMesh(MESH::Vertex* set) {
  // Face 3 made backwards runs 3 to 2, 2 to 0, 0 to 3. Face 0 also runs 2 to 0, so both are left
  // faces of that view, and the two faces use 5 records. The gap between the indices shows whether
  // a copy keeps them. The set needs at least 4 vertices.
  auto* mesh = new MESH::Mesh;
  mesh->addChild(set);
  SFFace* f0 = mesh->createFace(0, MFInt32{0, 1, 2}, true);
  SFFace* f3 = mesh->createFace(3, MFInt32{0, 2, 3}, false);
  f3->getData().get<MESH::FaceNormalData>().setNormal(SFVec3f(0, 0, -1));
  f3->getData().get<MESH::FaceColorData>().setColor(SFColorRGBA(0, 1, 0, 0.5f));
  // The order of these two calls fixes the array of vertex 2: the normal of face 0 at entry 0,
  // that of face 3 at entry 1. The texts of facesOf include those positions.
  normalsOf(vertexOf(*set, 2)).setNormalOfFace(SFVec3f(1, 0, 0), f0);
  normalsOf(vertexOf(*set, 2)).setNormalOfFace(SFVec3f(0, 1, 0), f3);
  vertexOf(*set, 0)->getData().get<MESH::VertexColorData>().setColorOfFace(SFColorRGBA(1, 0, 0, 1), f0);
  vertexOf(*set, 3)->getData().get<MESH::VertexTexCoordData>().setTexCoordOfFace(SFPoint2f(0.25f, 1), f3);
  return mesh;
}

TEST(MeshStructure, AQuadOfTwoTrianglesSharesOneRecordOnItsDiagonal) {
  // Declared before the mesh and so destroyed after it, which lets the mesh take its faces off a
  // set that still exists. Most tests below follow the same order.
  MESH::Vertex set;
  addVertices(set, 4);
  MESH::Mesh mesh;
  ASSERT_TRUE(mesh.addChild(&set));
  SFFace* first = mesh.createFace(MFInt32{0, 1, 2}, true);
  SFFace* second = mesh.createFace(MFInt32{0, 2, 3}, true);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->getIndex(), 0u);
  EXPECT_EQ(second->getIndex(), 1u);
  EXPECT_EQ(mesh.getFaces().size(), 2u);
  EXPECT_EQ(set.getEdges().size(), 5u) << "four sides and one diagonal";

  using Boundary = std::vector<std::pair<unsigned, unsigned>>;
  EXPECT_EQ(boundaryOf(first), (Boundary{{0, 1}, {1, 2}, {2, 0}}));
  EXPECT_EQ(boundaryOf(second), (Boundary{{0, 2}, {2, 3}, {3, 0}}));

  // The first triangle closes from 2 to 0 and the second starts from 0 to 2. Seen along 0 to 2,
  // the second is therefore on the left and the first on the right, and the opposite view has them
  // swapped.
  SFEdge* forward = viewOf(set, 0, 2);
  SFEdge* backward = viewOf(set, 2, 0);
  ASSERT_TRUE(forward && backward);
  EXPECT_EQ(forward->getOpposite(), backward);
  EXPECT_EQ(backward->getOpposite(), forward);
  EXPECT_EQ(forward->getLeftFaces(), Faces{second});
  EXPECT_EQ(forward->getRightFaces(), Faces{first});
  EXPECT_EQ(backward->getLeftFaces(), Faces{first});
  EXPECT_EQ(backward->getRightFaces(), Faces{second});
  EXPECT_EQ(viewOf(set, 1, 2)->getRightFaces(), Faces{}) << "a border edge";

  EXPECT_EQ(vertexOf(set, 0)->getFaceList(), (Faces{first, second}));
  EXPECT_EQ(vertexOf(set, 2)->getFaceList(), (Faces{first, second}));
  EXPECT_EQ(vertexOf(set, 1)->getFaceList(), Faces{first});
  // Views to 1, 2 and 3. The diagonal counts once although two faces use it.
  EXPECT_EQ(vertexOf(set, 0)->getEdgeList().size(), 3u);
}

TEST(MeshStructure, FacesRunBackwardsAndEdgesAreFoundFromEitherEnd) {
  MESH::Vertex set;
  addVertices(set, 3);
  MESH::Mesh mesh;
  mesh.addChild(&set);
  SFFace* face = mesh.createFace(MFInt32{0, 1, 2}, false);
  ASSERT_TRUE(face);
  using Boundary = std::vector<std::pair<unsigned, unsigned>>;
  // The index list is read from its end: 2, 1, 0, and then back from 0 to 2.
  EXPECT_EQ(boundaryOf(face), (Boundary{{2, 1}, {1, 0}, {0, 2}}));
  // The records were made from 2 to 1, 1 to 0, 0 to 2: their direct views.
  EXPECT_EQ(set.getEdges(), (MESH::Vertex::EdgeSet{viewOf(set, 2, 1), viewOf(set, 1, 0),
                                                   viewOf(set, 0, 2)}));
  EXPECT_EQ(viewOf(set, 1, 2)->getRightFaces(), Faces{face});

  // A forward face over 2, 1, 0 takes the same steps as the backward face over 0, 1, 2, so it
  // reuses the three records and joins the same sides.
  SFFace* same = mesh.createFace(MFInt32{2, 1, 0}, true);
  EXPECT_EQ(viewOf(set, 2, 1)->getLeftFaces(), (Faces{face, same}))
      << "faces running the same way are both left faces of one view";
  EXPECT_EQ(set.getEdges().size(), 3u);

  // A missing end vertex gives null in both calls: no edge is found and none is made.
  EXPECT_EQ(MESH::Vertex::findEdge(nullptr, vertexOf(set, 0)), nullptr);
  EXPECT_EQ(set.createEdge(vertexOf(set, 0), nullptr), nullptr);
}

TEST(MeshStructure, TheTwoViewsOfARecordSeeItsFaceListsFromOppositeSides) {
  MESH::Vertex set;
  addVertices(set, 2);
  SFEdge* direct = set.createEdge(vertexOf(set, 0), vertexOf(set, 1));
  ASSERT_TRUE(direct);
  SFEdge* indirect = direct->getOpposite();
  ASSERT_TRUE(indirect);
  EXPECT_EQ(indirect->getOpposite(), direct);
  EXPECT_EQ(set.getEdges(), MESH::Vertex::EdgeSet{direct});
  // A vertex lists the views that start at it, so each end of the record holds a different one of
  // the two.
  EXPECT_EQ(vertexOf(set, 0)->getEdgeList(), std::vector<SFEdge*>{direct});
  EXPECT_EQ(vertexOf(set, 1)->getEdgeList(), std::vector<SFEdge*>{indirect});
  EXPECT_EQ(direct->getFromVertex(), vertexOf(set, 0));
  EXPECT_EQ(direct->getToVertex(), vertexOf(set, 1));
  EXPECT_EQ(indirect->getFromVertex(), vertexOf(set, 1));
  EXPECT_EQ(indirect->getToVertex(), vertexOf(set, 0));

  // Faces with an index and no mesh, on the stack. They are destroyed before the set, so they have
  // to be off the record again by the end of the test.
  SFFace a(0), b(1), c(2);
  // There are two lists behind the four accessors: the left list of one view is the right list of
  // the other. Face a goes in once from either side and is kept twice, and c, added on the left of
  // the indirect view, shows up on the right of the direct one.
  direct->addLeftFace(&a);
  direct->addRightFace(&b);
  indirect->addLeftFace(&c);
  indirect->addRightFace(&a);
  EXPECT_EQ(direct->getLeftFaces(), (Faces{&a, &a}));
  EXPECT_EQ(direct->getRightFaces(), (Faces{&b, &c}));
  EXPECT_EQ(indirect->getLeftFaces(), (Faces{&b, &c}));
  EXPECT_EQ(indirect->getRightFaces(), (Faces{&a, &a}));

  EXPECT_TRUE(indirect->removeRightFace(&a)) << "the first of two equal entries";
  EXPECT_EQ(direct->getLeftFaces(), Faces{&a});
  // Face a is left on the other side of the record at this point. Removal looks at the side asked
  // for and reports false when the face is not there.
  EXPECT_FALSE(direct->removeRightFace(&a));
  EXPECT_TRUE(indirect->removeLeftFace(&b));
  EXPECT_EQ(direct->getRightFaces(), Faces{&c});
  EXPECT_TRUE(direct->removeLeftFace(&a));
  EXPECT_TRUE(direct->removeRightFace(&c));
  EXPECT_TRUE(direct->getLeftFaces().empty());
  EXPECT_TRUE(indirect->getLeftFaces().empty());
}

TEST(MeshStructure, ALoneVertexFaceRunsFromTheVertexToItself) {
  MESH::Vertex set;
  addVertices(set, 1);
  MESH::Mesh mesh;
  mesh.addChild(&set);
  SFFace* face = mesh.createFace(MFInt32{0}, true);
  ASSERT_TRUE(face);
  ASSERT_EQ(face->getEdgeList().size(), 1u);
  // The closing step from the last vertex to the first is the whole boundary here, so the one view
  // starts and ends at vertex 0.
  const SFEdge* loop = face->getEdgeList().front();
  EXPECT_EQ(loop->getFromVertex(), vertexOf(set, 0));
  EXPECT_EQ(loop->getToVertex(), vertexOf(set, 0));
}

TEST(MeshStructure, CreateFaceRefusesBadListsAndUsedIndicesCreatingNothing) {
  MESH::Vertex set;
  addVertices(set, 3);
  MESH::Mesh mesh;
  mesh.addChild(&set);
  ASSERT_TRUE(mesh.createFace(MFInt32{0, 1, 2}, true));
  struct Case {
    const char* what;
    unsigned index;
    MFInt32 vertices;
  };
  // Index 5 is free, so the first three cases fail because of their lists alone. The last has a
  // good list and fails because 0 is taken.
  const Case cases[] = {
      {"an index equal to the number of vertices", 5, MFInt32{0, 1, 3}},
      {"a negative index", 5, MFInt32{0, -1, 2}},
      {"an empty list", 5, MFInt32{}},
      {"a face index in use", 0, MFInt32{2, 1, 0}},
  };
  LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(mesh.createFace(c.index, c.vertices, true), nullptr);
    EXPECT_EQ(mesh.getFaces().size(), 1u);
    EXPECT_EQ(set.getEdges().size(), 3u);
  }
  // These refusals are reported by the null result and leave no message in the log.
  EXPECT_EQ(log.lines(), Lines{});
  EXPECT_EQ(vertexOf(set, 0)->getFaceList().size(), 1u);

  // A caller may pick any free index, and the numbers need not be consecutive: 7 is accepted while
  // 0 is the only one in use.
  SFFace* numbered = mesh.createFace(7, MFInt32{2, 1, 0}, true);
  ASSERT_TRUE(numbered);
  EXPECT_EQ(numbered->getIndex(), 7u);
  EXPECT_EQ(mesh.getFaces().at(7), numbered);
}

TEST(MeshStructure, AMeshWithoutVertexSetSaysSo) {
  MESH::Mesh mesh;
  LogCapture log;
  EXPECT_EQ(mesh.createFace(MFInt32{0, 1, 2}, true), nullptr);
  EXPECT_TRUE(mesh.getVertices().empty());
  // One line per call. getVertices still returns an empty collection that the caller can go
  // through.
  EXPECT_EQ(log.lines(),
            (Lines{"MESH::Mesh::createFace : cannot create face because Vertex is NULL!",
                   "MESH::Vertex::getVertices : cannot return vertices because Vertex is NULL!"}));
  EXPECT_TRUE(mesh.getFaces().empty());
  EXPECT_TRUE(mesh.getChildList().empty());
}

TEST(MeshStructure, AMeshHoldsOneVertexSetWithItsMessages) {
  MESH::Vertex set, other;
  MESH::Shape shape;
  MESH::Mesh mesh;
  LogCapture log;
  EXPECT_TRUE(mesh.addChild(&set));
  EXPECT_FALSE(mesh.addChild(&other)) << "addChild does not replace";
  EXPECT_FALSE(mesh.addChild(nullptr));
  EXPECT_FALSE(mesh.addChild(&shape));
  EXPECT_FALSE(mesh.setChild(nullptr));
  EXPECT_FALSE(mesh.setChild(&shape));
  EXPECT_FALSE(mesh.removeChild(&other));
  // Seven calls and four lines: a null node and a node of the wrong type are logged, whereas a
  // second vertex set and the removal of a node that is not a child are refused silently.
  EXPECT_EQ(log.lines(), (Lines{"MESH::Mesh::addChild : cannot add a NULL node!",
                                "MESH::Mesh::addChild : a node of type Shape cannot be a child!",
                                "MESH::Mesh::setChild : cannot add a NULL node!",
                                "MESH::Mesh::setChild : a node of type Shape cannot be a child!"}));
  EXPECT_EQ(mesh.getChildList(), NodeList{&set});
  EXPECT_EQ(mesh.getVertex(), &set);
  EXPECT_EQ(set.getParentList(), NodeList{&mesh});
  EXPECT_TRUE(other.getParentList().empty());
  EXPECT_TRUE(set.getChildList().empty()) << "a vertex set has no children";

  log.clear();
  EXPECT_FALSE(set.addChild(&other));
  EXPECT_EQ(log.lines().size(), 1u) << "the node base's warning";
}

TEST(MeshStructure, AMeshThatLosesItsVertexSetDeletesItsFacesFirst) {
  struct Case {
    const char* what;
    // Takes all three objects so that the cases share one signature. The removal leaves the next
    // set unused.
    std::function<bool(MESH::Mesh&, MESH::Vertex& old, MESH::Vertex& next)> change;
  };
  const Case cases[] = {
      {"setChild of another", [](MESH::Mesh& m, MESH::Vertex&, MESH::Vertex& n) { return m.setChild(&n); }},
      {"removeChild", [](MESH::Mesh& m, MESH::Vertex& o, MESH::Vertex&) { return m.removeChild(&o); }},
      {"replaceChild", [](MESH::Mesh& m, MESH::Vertex& o, MESH::Vertex& n) { return m.replaceChild(&o, &n); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MESH::Vertex old, next;
    addVertices(old, 3);
    addVertices(next, 4);  // another size: the faces have no vertices to move to
    MESH::Mesh mesh;
    mesh.addChild(&old);
    SFFace* face = mesh.createFace(MFInt32{0, 1, 2}, true);
    normalsOf(vertexOf(old, 0)).setNormalOfFace(SFVec3f(0, 0, 1), face);

    // The face is gone after this call, so its pointer must not be followed. The checks below go
    // through the old set, which survives.
    ASSERT_TRUE(c.change(mesh, old, next));
    EXPECT_TRUE(mesh.getFaces().empty());
    EXPECT_TRUE(old.getParentList().empty());
    for (unsigned i = 0; i < 3; ++i) EXPECT_TRUE(vertexOf(old, i)->getFaceList().empty());
    for (SFEdge* view : old.getEdges()) {
      EXPECT_TRUE(view->getLeftFaces().empty());
      EXPECT_TRUE(view->getRightFaces().empty());
    }
    // The key goes because the face is deleted, but the value stays where it is. Taking it out
    // would shift later entries, and the indices that other faces hold into the array would no
    // longer fit.
    EXPECT_TRUE(normalsOf(vertexOf(old, 0)).getMap().empty()) << "the face left the per-face map";
    EXPECT_EQ(normalsOf(vertexOf(old, 0)).getNormalArray().size(), 1u) << "the array stays";
    EXPECT_EQ(old.getEdges().size(), 3u) << "edges stay with their vertex set";
  }

  MESH::Vertex same;
  addVertices(same, 3);
  MESH::Mesh mesh;
  mesh.addChild(&same);
  mesh.createFace(MFInt32{0, 1, 2}, true);
  // Reports success without letting go of the set: the face is kept and the mesh is not listed as
  // a parent a second time.
  EXPECT_TRUE(mesh.setChild(&same));
  EXPECT_EQ(mesh.getFaces().size(), 1u) << "the same vertex set again is no loss";
  EXPECT_EQ(same.getParentList(), NodeList{&mesh});
}

TEST(MeshStructure, AVertexSetReplacedByOneOfTheSameSizeTakesTheFaces) {
  struct Case {
    const char* what;
    bool copy;  // the new set is a copy of the old one, else a bare set of as many vertices
    bool replace;
  };
  const Case cases[] = {
      {"setChild of a copy", true, false},
      {"replaceChild by a copy", true, true},
      {"setChild of a bare set", false, false},
      {"replaceChild by a bare set", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MESH::Vertex old;
    addVertices(old, 5);
    // Held by pointer so that the mesh can be destroyed in the middle of the test, before the last
    // checks on the new set.
    std::unique_ptr<MESH::Mesh> mesh(newDataMesh(&old));
    // Taken as text before the change, because the move empties the old set of faces and per-face
    // entries and would leave nothing to compare with.
    const std::vector<std::string> faces = facesOf(*mesh);
    const std::vector<std::string> edges = edgesOf(old);
    std::unique_ptr<MESH::Vertex> next;
    // The copy already has the edges and the value arrays, so the move has to find them again. The
    // bare set has points only, and both have to be built up there.
    if (c.copy) {
      next.reset(static_cast<MESH::Vertex*>(old.clone()));
    } else {
      next = std::make_unique<MESH::Vertex>();
      addVertices(*next, 5);
    }

    LogCapture log;
    ASSERT_TRUE(c.replace ? mesh->replaceChild(&old, next.get()) : mesh->setChild(next.get()));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(mesh->getVertexSet(), next.get());
    EXPECT_TRUE(old.getParentList().empty());
    EXPECT_EQ(facesOf(*mesh), faces) << "same indices, corners, face and per-face data";
    // Left out for the bare set, which is held to the face texts and to the number of records.
    if (c.copy) {
      EXPECT_EQ(edgesOf(*next), edges) << "the same edges, and no value appended";
    }
    // Face 0 needs three records and face 3 two more. A copy that got a second set of records
    // beside its own would have more than 5.
    EXPECT_EQ(next->getEdges().size(), 5u);
    // The texts above compare indices, which are equal in both sets. This loop compares addresses
    // and so shows that no view still starts in the old set.
    for (const auto& [index, face] : mesh->getFaces())
      for (const SFEdge* view : face->getEdgeList())
        EXPECT_EQ(view->getFromVertex(), vertexOf(*next, view->getFromVertex()->getIndex()));
    for (unsigned i = 0; i < 5; ++i) {
      EXPECT_TRUE(vertexOf(old, i)->getFaceList().empty());
      EXPECT_TRUE(normalsOf(vertexOf(old, i)).getMap().empty());
    }
    for (SFEdge* view : old.getEdges()) {
      EXPECT_TRUE(view->getLeftFaces().empty());
      EXPECT_TRUE(view->getRightFaces().empty());
    }
    // Destroying the mesh now must clean up the new set, just as the move cleaned up the old one.
    mesh.reset();
    for (SFEdge* view : next->getEdges()) EXPECT_TRUE(view->getLeftFaces().empty() && view->getRightFaces().empty());
    EXPECT_TRUE(normalsOf(vertexOf(*next, 2)).getMap().empty());
  }
}

TEST(MeshStructure, EdgesThatLoseTheirFacesStayOneRecordForLaterFaces) {
  MESH::Vertex set;
  addVertices(set, 4);
  {
    // The mesh ends with this block and takes its face along. The three records stay in the set
    // without faces and have to be found again below.
    MESH::Mesh first;
    first.addChild(&set);
    first.createFace(MFInt32{0, 1, 2}, true);
  }
  MESH::Mesh second;
  second.addChild(&set);
  SFFace* a = second.createFace(MFInt32{0, 1, 2}, true);
  SFFace* b = second.createFace(MFInt32{1, 0, 3}, true);
  // The three leftover records serve again and the second face adds two, to vertex 3. Making new
  // ones for all sides would leave 8.
  EXPECT_EQ(set.getEdges().size(), 5u);
  EXPECT_EQ(viewOf(set, 0, 1)->getOpposite(), viewOf(set, 1, 0));
  EXPECT_EQ(viewOf(set, 0, 1)->getLeftFaces(), Faces{a});
  EXPECT_EQ(viewOf(set, 0, 1)->getRightFaces(), Faces{b}) << "the two faces meet on one record";
}

TEST(MeshStructure, FindEdgeGivesTheFirstViewToTheEndHoweverManyViewsAVertexHas) {
  // Vertex 0 gains views in every way an edge list grows (records from it and
  // to it, second records to ends it reaches already, records to itself) well
  // past the few views it scans. After each record, findEdge between any two
  // vertices is the first match of a scan of the start's edge list; on a copy
  // of the set too.
  const unsigned count = 24;
  // Works out the expected answer by brute force for each pair of vertices, null included when no
  // view leads there. A failed ASSERT in here leaves the lambda and not the test.
  auto expectFirstViews = [count](const MESH::Vertex& set) {
    for (unsigned from = 0; from < count; ++from)
      for (unsigned to = 0; to < count; ++to) {
        SFEdge* first = nullptr;
        for (SFEdge* view : vertexOf(set, from)->getEdgeList())
          if (view->getToVertex() == vertexOf(set, to)) {
            first = view;
            break;
          }
        ASSERT_EQ(viewOf(set, from, to), first) << from << " to " << to;
      }
  };
  MESH::Vertex set;
  addVertices(set, int(count));
  SFVertex* hub = vertexOf(set, 0);
  for (int round = 0; round < 3; ++round)
    for (unsigned end = 0; end < count; ++end) {
      SCOPED_TRACE(testing::Message() << "round " << round << ", end " << end);
      SFVertex* other = vertexOf(set, end);
      // The direction flips with the round, so after two rounds each end has had a record from the
      // hub and one to it. End 1 is reached inward in round 0 and outward in round 1. End 0 is the
      // hub itself, which makes the records that loop.
      const bool outward = (end + unsigned(round)) % 2 == 0;
      if (round < 2 || end % 3 == 0) {
        ASSERT_TRUE(outward ? set.createEdge(hub, other) : set.createEdge(other, hub));
      }
      expectFirstViews(set);
    }
  // The first two rounds make 23 records each to other vertices and the third makes 7 more, at 3,
  // 6 and so on to 21. Those 53 views alone exceed 48, before the loops are counted.
  ASSERT_GT(hub->getEdgeList().size(), 2 * std::size_t(count));

  std::unique_ptr<MESH::Vertex> copy(static_cast<MESH::Vertex*>(set.clone()));
  expectFirstViews(*copy);
  // This adds another view from 0 to 5 at the end of the list of vertex 0. The lookup must go on
  // returning the earlier one, so the opposite of the new view is not what it finds.
  SFEdge* view = copy->createEdge(vertexOf(*copy, 5), vertexOf(*copy, 0));
  EXPECT_NE(viewOf(*copy, 0, 5), view->getOpposite()) << "an end already reached keeps its view";
  expectFirstViews(*copy);
}

TEST(MeshStructure, DeletingOneOfTwoMeshesOnAVertexSetLeavesTheOtherIntact) {
  MESH::Vertex set;
  addVertices(set, 4);
  MESH::Mesh kept;
  kept.addChild(&set);
  SFFace* keptFace = kept.createFace(MFInt32{0, 2, 3}, true);
  normalsOf(vertexOf(set, 0)).setNormalOfFace(SFVec3f(0, 0, 1), keptFace);
  {
    MESH::Mesh gone;
    gone.addChild(&set);
    SFFace* goneFace = gone.createFace(MFInt32{0, 1, 2}, true);
    // Both faces have index 0 and meet at the same vertices. The sets tell them apart by address,
    // which is what lets one mesh remove its face without touching the other's.
    EXPECT_EQ(goneFace->getIndex(), 0u) << "each mesh numbers its faces from 0";
    normalsOf(vertexOf(set, 0)).setNormalOfFace(SFVec3f(0, 1, 0), goneFace);
    EXPECT_EQ(viewOf(set, 2, 0)->getLeftFaces(), Faces{goneFace});
  }
  EXPECT_EQ(set.getParentList(), NodeList{&kept});
  EXPECT_EQ(set.getVertices().size(), 4u);
  // The edges from 0 to 1 and from 1 to 2 were made for the deleted mesh and stay, so the count is
  // still 5.
  EXPECT_EQ(set.getEdges().size(), 5u);
  EXPECT_EQ(kept.getFaces().size(), 1u);
  EXPECT_EQ(viewOf(set, 0, 2)->getLeftFaces(), Faces{keptFace});
  EXPECT_EQ(viewOf(set, 0, 2)->getRightFaces(), Faces{});
  EXPECT_EQ(vertexOf(set, 0)->getFaceList(), Faces{keptFace});
  EXPECT_EQ(normalsOf(vertexOf(set, 0)).getNormalOfFace(keptFace), SFVec3f(0, 0, 1));
  EXPECT_EQ(normalsOf(vertexOf(set, 0)).getMap().size(), 1u);
}

TEST(MeshStructure, PerFaceNormalsAndColoursShareEqualValues) {
  MESH::Vertex set;
  addVertices(set, 4);
  MESH::Mesh mesh;
  mesh.addChild(&set);
  SFFace* f0 = mesh.createFace(MFInt32{0, 1, 2}, true);
  SFFace* f1 = mesh.createFace(MFInt32{0, 2, 3}, true);
  SFFace* f2 = mesh.createFace(MFInt32{0, 3, 1}, true);
  SFVertex* v = vertexOf(set, 0);

  MESH::VertexNormalData& normals = normalsOf(v);
  EXPECT_EQ(normals.getNormalOfFace(f0), SFVec3f(0, 0, 0)) << "SFVec3f::null when never set";
  EXPECT_TRUE(normals.setNormalOfFace(SFVec3f(0, 0, 1), f0));
  EXPECT_TRUE(normals.setNormalOfFace(SFVec3f(0, 0, 1), f1));
  EXPECT_TRUE(normals.setNormalOfFace(SFVec3f(1, 0, 0), f2));
  // Three faces but two entries: the equal normals of the first two faces are stored once. The
  // third face gets entry 1.
  EXPECT_EQ(normals.getNormalArray(), (MFVec3f{SFVec3f(0, 0, 1), SFVec3f(1, 0, 0)}));
  EXPECT_EQ(normals.getMap().at(f0), 0);
  EXPECT_EQ(normals.getMap().at(f1), 0);
  EXPECT_EQ(normals.getNormalOfFace(f2), SFVec3f(1, 0, 0));
  // Mapping a face again looks for an equal value first and finds entry 1. Entry 0 is still in use
  // by the second face.
  EXPECT_TRUE(normals.setNormalOfFace(SFVec3f(1, 0, 0), f0)) << "a face may be mapped anew";
  EXPECT_EQ(normals.getMap().at(f0), 1);

  auto& colors = v->getData().get<MESH::VertexColorData>();
  EXPECT_EQ(colors.getColorOfFace(f0), SFColorRGBA(0, 0, 0, 0));
  colors.setColorOfFace(SFColorRGBA(1, 0, 0, 1), f0);
  colors.setColorOfFace(SFColorRGBA(1, 0, 0, 1), f1);
  EXPECT_EQ(colors.getColorArray().size(), 1u);
  EXPECT_EQ(colors.getColorOfFace(f1), SFColorRGBA(1, 0, 0, 1));
}

TEST(MeshStructure, PerFaceTextureCoordinatesShareOnlyTheSameEntry) {
  MESH::Vertex set;
  addVertices(set, 3);
  MESH::Mesh mesh;
  mesh.addChild(&set);
  SFFace* f0 = mesh.createFace(MFInt32{0, 1, 2}, true);
  SFFace* f1 = mesh.createFace(MFInt32{0, 2, 1}, true);
  SFFace* f2 = mesh.createFace(MFInt32{1, 0, 2}, true);
  auto& texCoords = vertexOf(set, 0)->getData().get<MESH::VertexTexCoordData>();
  // Two objects with equal values. Unlike normals and colours, texture coordinates are matched by
  // where they live, so these two take an entry each.
  const SFPoint2f here(0.5f, 0.5f);
  const SFPoint2f there(0.5f, 0.5f);
  texCoords.setTexCoordOfFace(here, f0);
  texCoords.setTexCoordOfFace(there, f1);
  EXPECT_EQ(texCoords.getTexCoordArray().size(), 2u) << "equal, but from elsewhere";
  // The argument refers to an entry of the array itself, and that is recognised: the face is
  // mapped to entry 0 and nothing is appended.
  texCoords.setTexCoordOfFace(texCoords.getTexCoordOfFace(f0), f2);
  EXPECT_EQ(texCoords.getTexCoordArray().size(), 2u) << "the entry itself is shared";
  EXPECT_EQ(texCoords.getMap().at(f2), 0);
  EXPECT_EQ(&texCoords.getTexCoordOfFace(f2), &texCoords.getTexCoordArray()[0]);
  const SFPoint2f& none = texCoords.getTexCoordOfFace(nullptr);
  // Compared by address: the getter hands out a reference, and a face without an entry gets the
  // shared null object rather than a temporary.
  EXPECT_EQ(&none, &SFPoint2f::null);
}

TEST(MeshStructure, PerFaceIndicesRefuseToWrapPastSixteenBits) {
  MESH::VertexTexCoordData texCoords;
  // Face keys are only compared, never followed: addresses in a buffer will do.
  std::vector<char> keys(MESH::VertexTexCoordData::maxEntries + 1);
  auto face = [&keys](std::size_t i) { return reinterpret_cast<const MESH::BaseSFFace*>(&keys[i]); };
  for (std::size_t i = 0; i < MESH::VertexTexCoordData::maxEntries; ++i)
    ASSERT_TRUE(texCoords.setTexCoordOfFace(SFPoint2f(float(i), 0), face(i)));
  // This is the highest index sixteen bits can hold. One more entry would need 65536, which would
  // wrap round to 0 and give the face the value of another.
  EXPECT_EQ(texCoords.getMap().at(face(65535)), 65535);

  LogCapture log;
  const std::size_t last = MESH::VertexTexCoordData::maxEntries;
  EXPECT_FALSE(texCoords.setTexCoordOfFace(SFPoint2f(1, 1), face(last)));
  EXPECT_EQ(log.lines(), Lines{"MESH::VertexTexCoordData::setTexCoordOfFace : the texture "
                               "coordinate array is full, the texture coordinate of the face is "
                               "not set!"});
  EXPECT_EQ(texCoords.getMap().count(face(last)), 0u);
  EXPECT_EQ(texCoords.getTexCoordArray().size(), MESH::VertexTexCoordData::maxEntries);
  // Sharing needs no new entry, so a full array does not stand in the way. The face refused above
  // is now mapped to entry 3.
  EXPECT_TRUE(texCoords.setTexCoordOfFace(texCoords.getTexCoordOfFace(face(3)), face(last)))
      << "an entry of the full array can still be shared";

  // A face copied from another vertex: kept in place when the entry there is
  // the same, else a value to append, refused.
  MESH::VertexTexCoordData other = texCoords;
  EXPECT_TRUE(texCoords.copyFace(other, face(7), face(last)));
  EXPECT_EQ(texCoords.getMap().at(face(last)), 7);
  MESH::VertexTexCoordData elsewhere;
  // Entry 0 here is (-1, -1) while the full array has (0, 0) there. The value would have to be
  // appended, and there is no room.
  elsewhere.setTexCoordOfFace(SFPoint2f(-1, -1), face(0));
  LogCapture refusal;
  EXPECT_FALSE(texCoords.copyFace(elsewhere, face(0), face(1)));
  EXPECT_EQ(refusal.lines(), Lines{"MESH::PerFaceValues::copyFace : the array is full, the value of the face is "
                                   "not copied!"});
  EXPECT_EQ(texCoords.getMap().at(face(1)), 1) << "the face keeps what it had";
  // Face 2 has no value in the source. That counts as success and changes nothing, so a false
  // result stands for a value that could not be taken over.
  EXPECT_TRUE(texCoords.copyFace(elsewhere, face(2), face(1))) << "nothing to copy";
}

TEST(MeshStructure, DataStartAtZeroAndFalse) {
  MESH::Mesh mesh;
  const auto& data = mesh.getMeshData();
  EXPECT_FALSE(data.get<MESH::MeshNormalData>().hasNormal());
  EXPECT_FALSE(data.get<MESH::MeshNormalData>().getNormalPerVertex());
  EXPECT_EQ(data.get<MESH::MeshNormalData>().getCreaseAngle(), 0.0f);
  EXPECT_FALSE(data.get<MESH::MeshColorData>().hasColor());
  EXPECT_FALSE(data.get<MESH::MeshColorData>().getColorPerVertex());
  EXPECT_FALSE(data.get<MESH::MeshColorData>().getRGBA());
  EXPECT_FALSE(data.get<MESH::MeshTexCoordData>().hasTexCoord());
  EXPECT_FALSE(data.get<MESH::MeshSolidData>().isSolid());

  MESH::Vertex set;
  addVertices(set, 1);
  mesh.addChild(&set);
  SFFace* face = mesh.createFace(MFInt32{0}, true);
  EXPECT_EQ(face->getData().get<MESH::FaceNormalData>().getNormal(), SFVec3f(0, 0, 0));
  EXPECT_EQ(face->getData().get<MESH::FaceColorData>().getColor(), SFColorRGBA(0, 0, 0, 0));
}

TEST(MeshStructure, ACloneOfAMeshOwnsItsFacesOverTheSameVertexSet) {
  MESH::Vertex set;
  addVertices(set, 4);
  // On the heap, because the source is deleted halfway through to see what its clone keeps.
  auto* mesh = new MESH::Mesh;
  mesh->addChild(&set);
  mesh->getMeshData().get<MESH::MeshSolidData>().setSolid(true);
  // Made backwards, this face runs from 0 to 2, as the forward face 3 does. All four faces,
  // sources and clones, thus land on the same side of one view further down.
  SFFace* f0 = mesh->createFace(MFInt32{0, 1, 2}, false);
  SFFace* f3 = mesh->createFace(3, MFInt32{0, 2, 3}, true);
  f3->getData().get<MESH::FaceNormalData>().setNormal(SFVec3f(0, 0, 1));
  normalsOf(vertexOf(set, 2)).setNormalOfFace(SFVec3f(1, 0, 0), f3);

  std::unique_ptr<MESH::Mesh> copy(static_cast<MESH::Mesh*>(mesh->clone()));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->getVertex(), &set);
  // The clone shares the vertex set and registers with it as a second parent. It has no parents
  // itself, although it has children.
  EXPECT_EQ(set.getParentList(), (NodeList{mesh, copy.get()}));
  EXPECT_TRUE(copy->getParentList().empty());
  EXPECT_TRUE(copy->getMeshData().get<MESH::MeshSolidData>().isSolid());
  ASSERT_EQ(copy->getFaces().size(), 2u);
  SFFace* c0 = copy->getFaces().at(0);
  SFFace* c3 = copy->getFaces().at(3);
  EXPECT_NE(c0, f0);
  EXPECT_EQ(boundaryOf(c0), boundaryOf(f0));
  EXPECT_EQ(boundaryOf(c3), boundaryOf(f3));
  EXPECT_EQ(c3->getData().get<MESH::FaceNormalData>().getNormal(), SFVec3f(0, 0, 1));
  // The vertex is the same object for both meshes. The clone's face is a new key in its map and
  // was given the value of the face it came from.
  EXPECT_EQ(normalsOf(vertexOf(set, 2)).getNormalOfFace(c3), SFVec3f(1, 0, 0));
  EXPECT_EQ(set.getEdges().size(), 5u) << "the copy's faces run on the same records";
  EXPECT_EQ(viewOf(set, 0, 2)->getLeftFaces(), (Faces{f0, f3, c0, c3}));

  // Takes away the faces of the source alone. The clone's faces stay on the shared views and
  // vertices, and the map keeps the one entry that belongs to them.
  delete mesh;
  EXPECT_EQ(set.getParentList(), NodeList{copy.get()});
  EXPECT_EQ(viewOf(set, 0, 2)->getLeftFaces(), (Faces{c0, c3}));
  EXPECT_EQ(vertexOf(set, 0)->getFaceList(), (Faces{c0, c3}));
  EXPECT_EQ(normalsOf(vertexOf(set, 2)).getMap().size(), 1u);
}

TEST(MeshStructure, ACloneOfAVertexSetOwnsItsVerticesAndEdges) {
  auto* set = new MESH::Vertex;
  addVertices(*set, 4);
  MESH::Mesh mesh;
  mesh.addChild(set);
  SFFace* face = mesh.createFace(MFInt32{0, 1, 2}, true);
  mesh.createFace(MFInt32{0, 2, 3}, true);
  normalsOf(vertexOf(*set, 1)).setNormalOfFace(SFVec3f(0, 0, 1), face);

  // Copies the vertices, records and their order, but no faces, since those belong to the meshes
  // and none of them is copied here.
  std::unique_ptr<MESH::Vertex> copy(static_cast<MESH::Vertex*>(set->clone()));
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->getParentList().empty());
  ASSERT_EQ(copy->getVertices().size(), 4u);
  EXPECT_EQ(copy->getEdges().size(), 5u);
  for (unsigned i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    SFVertex* source = vertexOf(*set, i);
    SFVertex* vertex = vertexOf(*copy, i);
    EXPECT_NE(vertex, source);
    EXPECT_EQ(vertex->getIndex(), i);
    EXPECT_EQ(vertex->getData().get<MESH::VertexPointData>().getPoint().x, float(i));
    EXPECT_TRUE(vertex->getFaceList().empty());
    ASSERT_EQ(vertex->getEdgeList().size(), source->getEdgeList().size());
    for (std::size_t k = 0; k < vertex->getEdgeList().size(); ++k) {
      EXPECT_EQ(vertex->getEdgeList()[k]->getToVertex()->getIndex(),
                source->getEdgeList()[k]->getToVertex()->getIndex());
      EXPECT_TRUE(vertex->getEdgeList()[k]->getLeftFaces().empty());
      // Going to the opposite view and back has to end at the same view, so the two copied views
      // of a record must point at each other.
      EXPECT_EQ(vertex->getEdgeList()[k]->getOpposite()->getOpposite(), vertex->getEdgeList()[k]);
    }
  }
  EXPECT_TRUE(normalsOf(vertexOf(*copy, 1)).getMap().empty()) << "no faces of the source's meshes";

  // The mesh is still alive and has to hear of this: it deletes its faces and forgets the set, as
  // the next two lines check.
  delete set;  // the source mesh loses its faces, the copy keeps everything
  EXPECT_TRUE(mesh.getFaces().empty());
  EXPECT_EQ(mesh.getVertex(), nullptr);
  MESH::Mesh onCopy;
  onCopy.addChild(copy.get());
  // The new face runs 2 to 0, 0 to 1 and 1 to 2, all along edges that the copy brought with it.
  ASSERT_TRUE(onCopy.createFace(MFInt32{2, 0, 1}, true));
  EXPECT_EQ(copy->getEdges().size(), 5u) << "new faces run on the copied records";
}

TEST(MeshStructure, TheClonerCopiesAMeshSceneWithItsFacesEdgesAndData) {
  // Two shapes whose meshes share a vertex set; the first mesh holds a face
  // apart from the others, so the copy splits into two components.
  auto* scene = new MESH::Scene;
  auto* set = new MESH::Vertex;
  addVertices(*set, 8);
  MESH::Mesh* first = newDataMesh(set);
  first->createFace(4, MFInt32{5, 6, 7}, true);
  auto* second = new MESH::Mesh;
  second->addChild(set);
  // This face runs 3 to 2, the same step as face 3 of the first mesh, which joins the two meshes.
  // Face 4 on vertices 5, 6 and 7 shares no edge with them.
  second->createFace(MFInt32{3, 2, 4}, true);
  auto* appearance = new X3D::Appearance;
  scene->addChild(new MESH::Shape(appearance, first));
  scene->addChild(new MESH::Shape(appearance, second));
  // The texts are taken before cloning and serve twice: to compare the copy with the source, and
  // to show that cloning left the source as it was.
  const auto firstFaces = facesOf(*first);
  const auto secondFaces = facesOf(*second);
  const auto edges = edgesOf(*set);

  auto* copy = static_cast<MESH::Scene*>(Cloner::getInstance()->clone(scene, true));
  ASSERT_TRUE(copy);
  auto meshOf = [](MESH::Scene* root, std::size_t k) {
    const MESH::X3DNodeList children = root->getChildren();
    // Null for a position past the end or a child that is no shape. The cast on nullptr gives both
    // return statements the same type, which the deduced return type requires.
    if (k >= children.size()) return static_cast<MESH::Mesh*>(nullptr);
    auto* shape = dynamic_cast<MESH::Shape*>(*std::next(children.begin(), static_cast<std::ptrdiff_t>(k)));
    return shape ? dynamic_cast<MESH::Mesh*>(shape->getMesh()) : nullptr;
  };
  MESH::Mesh* firstCopy = meshOf(copy, 0);
  MESH::Mesh* secondCopy = meshOf(copy, 1);
  ASSERT_TRUE(firstCopy && secondCopy);
  EXPECT_NE(firstCopy, first);
  MESH::Vertex* setCopy = firstCopy->getVertexSet();
  ASSERT_TRUE(setCopy);
  EXPECT_NE(setCopy, set);
  // The set is reached through two meshes and must still be copied once. Two copies would cut the
  // record between the meshes, and the split below would come out differently.
  EXPECT_EQ(secondCopy->getVertexSet(), setCopy) << "the shared vertex set is one shared copy";
  EXPECT_EQ(setCopy->getParentList(), (NodeList{firstCopy, secondCopy}));
  EXPECT_EQ(facesOf(*firstCopy), firstFaces);
  EXPECT_EQ(facesOf(*secondCopy), secondFaces);
  EXPECT_EQ(edgesOf(*setCopy), edges) << "the same edges, face lists and arrays";
  EXPECT_EQ(set->getParentList(), (NodeList{first, second}));
  EXPECT_EQ(facesOf(*first), firstFaces) << "the source is unchanged";
  EXPECT_EQ(edgesOf(*set), edges);

  // The copy splits as the source does.
  MESH::ConnectedComComputer computer;
  computer.compute(copy);
  computer.compute(scene);
  // The first mesh has faces in both components and the second in one, so there are 2 + 1 shapes.
  ASSERT_EQ(copy->getChildren().size(), 3u) << "one shape per source mesh and component";
  ASSERT_EQ(scene->getChildren().size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    MESH::Mesh* part = meshOf(copy, k);
    ASSERT_TRUE(part);
    EXPECT_FALSE(part->getFaces().empty());
    // Texts are compared because the parts of the two scenes are different objects. Equal face
    // order, indices, data and edges mean that both were split in the same way.
    EXPECT_EQ(facesOf(*part), facesOf(*meshOf(scene, k)));
    EXPECT_EQ(edgesOf(*part->getVertexSet()), edgesOf(*meshOf(scene, k)->getVertexSet()));
  }

  MemReleaser::getInstance()->release(copy, false);
  MemReleaser::getInstance()->release(scene, false);
}

/// A shape with an appearance and a mesh of two triangles over a vertex set,
/// under a scene; the parts are reachable through the returned scene.
MESH::Scene* newScene() {
  auto* scene = new MESH::Scene;
  auto* set = new MESH::Vertex;
  addVertices(*set, 4);
  auto* mesh = new MESH::Mesh;
  mesh->addChild(set);
  mesh->createFace(MFInt32{0, 1, 2}, true);
  mesh->createFace(MFInt32{0, 2, 3}, true);
  auto* shape = new MESH::Shape(new X3D::Appearance, mesh);
  scene->addChild(shape);
  // A child that is no mesh node. The cases that delete by hand reach it through getChildList,
  // together with the shape.
  scene->addChild(new X3D::DirectionalLight);
  return scene;
}

struct Parts {
  MESH::Shape* shape;
  MESH::Mesh* mesh;
  MESH::Vertex* set;
  X3D::X3DNode* appearance;
};

// The casts rely on the layout made by newScene, with the shape as the first child and a mesh in
// it. The parts must be fetched before anything is deleted, since the way to them leads through
// the scene.
Parts partsOf(MESH::Scene* scene) {
  auto* shape = static_cast<MESH::Shape*>(scene->getChildren().front());
  auto* mesh = static_cast<MESH::Mesh*>(shape->getMesh());
  return {shape, mesh, mesh->getVertexSet(), shape->getAppearance()};
}

TEST(MeshStructure, EveryDestructionOrderIsSafe) {
  // Each case frees the whole graph its own way; the sanitizer build checks
  // that nothing is touched after it was freed, and that nothing leaks.
  struct Case {
    const char* what;
    // Takes over the scene: when the function returns, all nodes of the graph have to be freed.
    std::function<void(MESH::Scene*)> free;
  };
  MemReleaser& releaser = *MemReleaser::getInstance();
  const Case cases[] = {
      {"released from the scene",
       [&releaser](MESH::Scene* scene) { releaser.release(scene, false); }},
      {"vertex set first",
       [&releaser](MESH::Scene* scene) {
         Parts parts = partsOf(scene);
         // The mesh outlives its set here. It has to drop its faces and its child at once, or the
         // release that follows would go through freed vertices.
         delete parts.set;
         EXPECT_TRUE(parts.mesh->getFaces().empty());
         EXPECT_TRUE(parts.mesh->getChildList().empty());
         releaser.release(scene, false);
       }},
      {"mesh first, then vertex set",
       [&releaser](MESH::Scene* scene) {
         Parts parts = partsOf(scene);
         delete parts.mesh;
         // The shape noticed the deletion of its mesh, so the release from the scene does not meet
         // the mesh again.
         EXPECT_EQ(parts.shape->getMesh(), nullptr);
         EXPECT_TRUE(parts.set->getParentList().empty());
         // With the mesh gone the set has no parent, and the release below cannot reach it, so it
         // is deleted by hand.
         delete parts.set;
         releaser.release(scene, false);
       }},
      {"bottom up",
       [](MESH::Scene* scene) {
         Parts parts = partsOf(scene);
         // A copy of the list, since deleting the children or the scene changes or ends the
         // original.
         X3DAbstractNodeList others = scene->getChildList();
         delete parts.set;
         delete parts.mesh;
         delete parts.appearance;
         for (X3DAbstractNode* node : others) delete node;
         delete scene;
       }},
      {"top down by hand",
       [](MESH::Scene* scene) {
         Parts parts = partsOf(scene);
         X3DAbstractNodeList others = scene->getChildList();
         // Deleting a scene does not delete its children. They lose a parent, and each part below
         // has to be freed separately, here with users going before what they use.
         delete scene;
         for (X3DAbstractNode* node : others) delete node;
         delete parts.appearance;
         delete parts.mesh;
         delete parts.set;
       }},
      {"a second mesh on the vertex set outlives the first",
       [&releaser](MESH::Scene* scene) {
         Parts parts = partsOf(scene);
         auto* second = new MESH::Mesh;
         second->addChild(parts.set);
         // The face runs 3 to 2 and 2 to 1 on existing records and adds one from 1 to 3, which
         // makes 5 + 1 = 6.
         second->createFace(MFInt32{3, 2, 1}, true);
         releaser.release(scene, false);
         EXPECT_EQ(parts.set->getParentList(), NodeList{second}) << "still held by the second";
         EXPECT_EQ(parts.set->getEdges().size(), 6u);
         // The second mesh is not under the scene, so it needs a release of its own, which also
         // frees the set it was the last to hold.
         releaser.release(second, false);
       }},
      {"vertex set replaced, then both freed",
       [&releaser](MESH::Scene* scene) {
         Parts parts = partsOf(scene);
         auto* other = static_cast<MESH::Vertex*>(parts.set->clone());
         // The clone has as many vertices as the original, so the two faces move over and the old
         // set is left without a parent. Nothing would release it, hence the delete below.
         EXPECT_TRUE(parts.mesh->replaceChild(parts.set, other));
         delete parts.set;
         parts.mesh->createFace(MFInt32{0, 1, 2}, true);
         releaser.release(scene, false);
       }},
      {"cloned with the Cloner, both released",
       [&releaser](MESH::Scene* scene) {
         auto* copy = static_cast<MESH::Scene*>(Cloner::getInstance()->clone(scene, true));
         // Leaves this lambda on failure and not the whole test, so the cases after it still run.
         ASSERT_TRUE(copy);
         Parts source = partsOf(scene);
         Parts copied = partsOf(copy);
         EXPECT_NE(copied.mesh, source.mesh);
         ASSERT_TRUE(copied.set);
         EXPECT_NE(copied.set, source.set);
         EXPECT_EQ(copied.set->getVertices().size(), 4u);
         EXPECT_EQ(copied.set->getParentList(), NodeList{copied.mesh});
         EXPECT_EQ(source.mesh->getFaces().size(), 2u) << "the source is unchanged";
         releaser.release(copy, false);
         // The two graphs share no mesh or vertex set, so freeing the copy must not cost the
         // source its faces.
         EXPECT_EQ(source.mesh->getFaces().size(), 2u);
         releaser.release(scene, false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new graph for each case, because the case before has freed its own.
    c.free(newScene());
  }
}

}  // namespace
