/*
 * Turns an X3D IndexedFaceSet into one interleaved vertex array with a triangle index list, and
 * draws them. update empties the arrays, picks one of four record formats by the presence of
 * colours and texture coordinates, and calls the matching compute method. That runs buildFaces,
 * which reads face by face, has each face cut into triangles through triangles_ and appends shared
 * vertices and their indices. Smooth normals are added last, from the finished triangles. draw
 * chooses the array by the stored vertex format, so format and filled array must agree.
 */
#include <vorlan/gl/nodes/Geometry3D/IndexedFaceSet.h>

#include <vorlan/gl/nodes/internal/DrawBracket.h>
#include <vorlan/gl/nodes/internal/GeometrySource.h>
#include <vorlan/gl/nodes/internal/Polygon.h>
#include <vorlan/gl/nodes/internal/VertexSharing.h>
#include <vorlan/x3d/nodes/Geometry3D/IndexedFaceSet.h>

namespace Vorlan::GL {

namespace {

using geometry::hasColour;
using geometry::hasTexCoord;
using geometry::inRange;

// An empty list means "not given" to buildFaces. These are named objects so that references to
// them stay valid and no list has to be copied.
const MFVec3f noNormals;
const MFVec2f noTexCoords;

// The arrays one build fills.
template <class Record>
struct FaceSetArrays {
  // The members refer to the node's own arrays, so passing this struct by value still fills the
  // node.
  std::vector<Record>& vertices;
  MFInt32& indices;
  // For each X3D point, the GL vertices made from it.
  std::vector<MFInt32>& x3dToGL;
  // Scratch for one face. It must be the vector the tesselate callback writes, because buildFaces
  // reads the result from here.
  std::vector<int>& triangles;
};

// How many triangle corners the faces of coordIndex give at most.
std::size_t triangleCorners(const MFInt32& coordIndex) {
  std::size_t corners = 0, run = 0;
  for (int p : coordIndex) {
    if (p != -1) {
      ++run;
      continue;
    }
    // A face of n corners gives n - 2 triangles. For 0 1 2 3 -1 4 5 6 the runs are 4 and 3, giving
    // 6 + 3 = 9 corners.
    if (run >= 3) corners += 3 * (run - 2);
    run = 0;
  }
  // The last face may end without a -1.
  if (run >= 3) corners += 3 * (run - 2);
  return corners;
}

// The faces of `source` as records, triangulated by `tesselate` into
// arrays.triangles, with shared GL vertices. Faces holding an index outside its
// list are left out; every cursor moves on as for a good face.
template <class Record, class Tesselate>
void buildFaces(const X3D::IndexedFaceSet& source, const MFVec3f& points, const MFVec3f& normals,
                const MFInt32& coordIndex, const geometry::ColourList& colours, const MFVec2f& texCoords,
                FaceSetArrays<Record> arrays, Tesselate tesselate) {
  // Starts every point with an empty list, dropping what an earlier build left; addComputedNormals
  // later walks these lists to smooth over all copies of a point.
  arrays.x3dToGL.assign(points.size(), MFInt32());
  VertexSharing<Record> sharing(arrays.vertices, arrays.x3dToGL);
  arrays.vertices.reserve(points.size());
  arrays.indices.reserve(triangleCorners(coordIndex));

  const bool normalPerVertex = source.getNormalPerVertex();
  const bool colorPerVertex = source.getColorPerVertex();
  const bool ccw = source.getCcw();
  const bool convex = source.getConvex();
  // Flat normals are set per face before its vertices are shared. Corners of neighbouring faces
  // with different normals then compare unequal and keep separate GL vertices, which gives the
  // hard edge.
  const bool flat = normals.empty() && !normalPerVertex;
  const MFInt32& normalIndex = source.getNormalIndex();
  const MFInt32& colorIndex = source.getColorIndex();
  const MFInt32& texCoordIndex = source.getTexCoordIndex();
  // An attribute without an index list of its own is read through coordIndex, its cursor moving
  // along with the corners.
  const bool ownNormalIndex = geometry::holdsIndex(normalIndex);
  const bool ownColorIndex = hasColour<Record> && geometry::holdsIndex(colorIndex);
  const bool ownTexCoordIndex = hasTexCoord<Record> && geometry::holdsIndex(texCoordIndex);
  geometry::IndexCursor normalCursor(ownNormalIndex ? normalIndex : coordIndex);
  geometry::IndexCursor colourCursor(ownColorIndex ? colorIndex : coordIndex);
  geometry::IndexCursor texCoordCursor(ownTexCoordIndex ? texCoordIndex : coordIndex);

  IndexedFaceSet::Face<Record> face;
  std::vector<int> cornerVertex;
  long long faceNumber = 0;
  const std::size_t count = coordIndex.size();
  std::size_t position = 0;
  while (position < count) {
    face.clear();
    bool good = true;
    for (; position < count && coordIndex[position] != -1; ++position) {
      const int p = coordIndex[position];
      Record record;
      if (inRange(p, points.size()))
        record.vertex = points[p];
      else
        good = false;
      if (!normals.empty()) {
        // Per-face normals come from the face's entry in normalIndex or, without that list,
        // straight from the face number. With normalIndex 5 3 4 the third face (number 2) uses
        // normals[4]; without it, normals[2].
        const long long k = normalPerVertex || ownNormalIndex ? normalCursor.value() : faceNumber;
        if (inRange(k, normals.size()))
          record.normal = normals[k];
        else
          good = false;
      }
      if constexpr (hasColour<Record>) {
        // Stays in place when the colour list is empty, so the record never carries an unset
        // colour.
        record.color = geometry::noColour;
        if (!colours.empty()) {
          const long long k = colorPerVertex || ownColorIndex ? colourCursor.value() : faceNumber;
          if (inRange(k, colours.size()))
            record.color = colours[k];
          else
            good = false;
        }
      }
      if constexpr (hasTexCoord<Record>) {
        if (!texCoords.empty()) {
          const long long k = texCoordCursor.value();
          if (inRange(k, texCoords.size()))
            record.texCoord = texCoords[k];
          else
            good = false;
        }
      }
      // Only per-vertex lists move with each corner; a per-face list has to stay on its entry
      // until the face ends. Texture coordinates have no per-face form, so their cursor moves
      // every time.
      if (normalPerVertex) normalCursor.step();
      if (colorPerVertex) colourCursor.step();
      texCoordCursor.step();
      // The point number travels with the record because sharing needs both. A number out of range
      // may be stored here, but then the face is dropped before it is used.
      face.emplace_back(p, record);
    }
    // The end of the face: past its -1 in a per-vertex list, to the next
    // face's entry in a per-face one.
    if (position < count) ++position;
    normalCursor.step();
    colourCursor.step();
    texCoordCursor.step();
    ++faceNumber;
    // Two corners or fewer make no triangle. Cursors and face number have already moved on, so the
    // next face still reads its own entries; a second -1 in a row counts as an empty face and uses
    // up one per-face entry.
    if (!good || face.size() < 3) continue;

    if (flat) {
      // Newell's method sums over all edges, so the result does not hang on one corner that may be
      // straight or reflex. A face without area gets a zero normal.
      SFVec3f normal = polygon::unitOrZero(
          polygon::newellNormal(face.size(), [&](std::size_t i) -> const SFVec3f& { return face[i].second.vertex; }));
      // With ccw false the front is the side from which the corners run clockwise, opposite to the
      // computed normal.
      if (!ccw) normal = -normal;
      for (auto& corner : face) corner.second.normal = normal;
    }
    // Leaves corner numbers of this face in arrays.triangles, counted from 0, not GL vertex
    // indices; the loop below translates them.
    tesselate(face, convex);
    // Each corner finds its GL vertex once; a record holding NaN is never
    // shared, so its corners get a new vertex at every use.
    cornerVertex.assign(face.size(), -1);
    // For a quad cut into 0 1 2 and 0 2 3, corners 0 and 2 come up twice but are normally looked
    // up once.
    for (int corner : arrays.triangles) {
      int vertex = cornerVertex[corner];
      if (vertex < 0) {
        bool shareable = false;
        vertex = sharing.vertexFor(face[corner].first, face[corner].second, shareable);
        if (shareable) cornerVertex[corner] = vertex;
      }
      arrays.indices.push_back(vertex);
    }
  }
}

// A convex face or a triangle needs only its corner count for a fan. Any other face goes to
// triangulate with its positions, since a fan over a concave outline could cover area outside it.
template <class Record>
void tesselateFace(const IndexedFaceSet::Face<Record>& face, bool convex, std::vector<int>& triangles) {
  // The vector is reused from face to face; leftovers would be added to the index list again.
  triangles.clear();
  if (convex || face.size() < 4) {
    polygon::fan(face.size(), triangles);
    return;
  }
  // Copied in face order, so a position's place in this list is also its corner number.
  std::vector<SFVec3f> corners;
  corners.reserve(face.size());
  for (const auto& corner : face) corners.push_back(corner.second.vertex);
  polygon::triangulate(corners, triangles);
}

// Computed normals added into the records: each triangle adds the cross
// product of its two unit edges at the first corner (length: the sine of that
// angle) to its three vertices; then the sums become unit normals, one per X3D
// point over all its GL vertices when perVertex, else one per GL vertex.
template <class Record>
void addComputedNormals(std::vector<Record>& vertices, const MFInt32& indices, const std::vector<MFInt32>& x3dToGL,
                        bool ccw, bool perVertex) {
  const std::size_t n = vertices.size();
  // An incomplete triple at the end is ignored.
  for (std::size_t t = 0; t + 3 <= indices.size(); t += 3) {
    const int i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
    if (!inRange(i0, n) || !inRange(i1, n) || !inRange(i2, n)) continue;
    const SFVec3f& p0 = vertices[i0].vertex;
    // Unit edges make the weight depend on the angle and not on the triangle's size. For (0,0,0),
    // (2,0,0), (0,5,0) they are (1,0,0) and (0,1,0), so the normal is (0,0,1), or (0,0,-1) when
    // ccw is false.
    const SFVec3f a = (vertices[i1].vertex - p0).normalized();
    const SFVec3f b = (vertices[i2].vertex - p0).normalized();
    const SFVec3f normal = ccw ? crossprod(a, b) : crossprod(b, a);
    // One NaN or infinity would spoil the sum of every triangle meeting at these vertices.
    if (!geometry::isFinite(normal)) continue;
    vertices[i0].normal += normal;
    vertices[i1].normal += normal;
    vertices[i2].normal += normal;
  }
  // Marks vertices that already have their final normal, keeping them out of later points' sums
  // and of the last loop.
  std::vector<bool> done(n, false);
  if (perVertex) {
    // Copies of one point differ in colour or texture coordinate, yet the surface should look
    // smooth across them. Copies holding (0,0,1) and (1,0,0) both end as about (0.71,0,0.71). All
    // are summed before any is overwritten.
    for (const MFInt32& copies : x3dToGL) {
      SFVec3f sum;
      for (int v : copies)
        if (inRange(v, n) && !done[v]) sum += vertices[v].normal;
      const SFVec3f unit = geometry::unitOrZero(sum);
      for (int v : copies)
        if (inRange(v, n) && !done[v]) vertices[v].normal = unit, done[v] = true;
    }
  }
  // Vertices that no point lists (the map is empty after a copy) stand alone.
  for (std::size_t v = 0; v < n; ++v)
    if (!done[v]) vertices[v].normal = geometry::unitOrZero(vertices[v].normal);
}

// The triangles of `indices` whose three indices lie in an array of n vertices.
MFInt32 validTriangles(const MFInt32& indices, std::size_t n) {
  // Whole triples are dropped, so the rest stay grouped in threes: with n = 4, 0 1 2 2 3 9 becomes
  // 0 1 2.
  MFInt32 valid;
  for (std::size_t t = 0; t + 3 <= indices.size(); t += 3)
    if (inRange(indices[t], n) && inRange(indices[t + 1], n) && inRange(indices[t + 2], n))
      valid.insert(valid.end(), indices.begin() + t, indices.begin() + t + 3);
  return valid;
}

template <class Record>
void drawTriangles(const std::vector<Record>& vertices, const MFInt32& indices, bool solid, bool ccw) {
  // Rounds down to whole triangles: 8 indices draw 6.
  std::size_t count = indices.size() - indices.size() % 3;
  if (vertices.empty() || count == 0) return;
  // Every index handed to OpenGL lies in the array.
  const int* first = indices.data();
  // Declared outside the loop because first may point into it until the draw call.
  MFInt32 valid;
  // A filtered copy is made only on meeting the first bad index; otherwise the node's own list is
  // drawn directly.
  for (std::size_t i = 0; i < count; ++i) {
    if (!inRange(indices[i], vertices.size())) {
      valid = validTriangles(indices, vertices.size());
      first = valid.data();
      count = valid.size();
      break;
    }
  }
  if (count == 0) return;
  constexpr bool colour = hasColour<Record>;
  // GL_POLYGON_BIT covers culling and front face, which are changed below only for a solid set.
  // The colour group is added only for records that carry colours.
  DrawBracket bracket(drawnState | (solid ? GL_POLYGON_BIT : 0) | (colour ? colourMaterialState : 0));
  // A solid set hides its back faces, and ccw tells which winding is the front. Otherwise the
  // culling state in force is left alone.
  if (solid) {
    glEnable(GL_CULL_FACE);
    glFrontFace(ccw ? GL_CCW : GL_CW);
    glCullFace(GL_BACK);
  }
  // Under lighting, OpenGL takes vertex colours into account only through colour material.
  if (colour) glEnable(GL_COLOR_MATERIAL);
  // Sets the client array pointers from the format code, so it must come before the draw call,
  // with the vertices unchanged in between.
  glInterleavedArrays(Record::format, 0, vertices.data());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, first);
}

}  // namespace

IndexedFaceSet::IndexedFaceSet() { defineTypeName(this, "IndexedFaceSet", "Geometry3D", ""); }

// x3dToGLIndex_ is not copied, so until its next update a copy that computes normals smooths each
// GL vertex on its own. Assignment does copy it.
IndexedFaceSet::IndexedFaceSet(const IndexedFaceSet& other)
    : X3DComposedGeometryNode(other),
      n3fV3f_(other.n3fV3f_),
      c4fN3fV3f_(other.c4fN3fV3f_),
      t2fN3fV3f_(other.t2fN3fV3f_),
      t2fC4fN3fV3f_(other.t2fC4fN3fV3f_),
      indexArray_(other.indexArray_) {}

IndexedFaceSet& IndexedFaceSet::operator=(const IndexedFaceSet& other) = default;

IndexedFaceSet::~IndexedFaceSet() = default;

X3DAbstractNode* IndexedFaceSet::clone() const { return new IndexedFaceSet(*this); }

// Clears all four record arrays, since an earlier update may have filled one of another format.
void IndexedFaceSet::emptyArrays() {
  n3fV3f_.clear();
  c4fN3fV3f_.clear();
  t2fN3fV3f_.clear();
  t2fC4fN3fV3f_.clear();
  indexArray_.clear();
  x3dToGLIndex_.clear();
}

void IndexedFaceSet::update() {
  auto* source = dynamic_cast<X3D::IndexedFaceSet*>(getX3DReference());
  if (!source) return;
  // Emptied before the checks below, so a source without points or indices draws nothing. A
  // missing or foreign reference returned earlier and keeps the old arrays.
  emptyArrays();
  const MFVec3f* points = geometry::coordinatePoints(source->getCoord());
  if (!points || !geometry::holdsIndex(source->getCoordIndex())) return;
  // Stored before anything is built: the normal computation and draw read these flags from the
  // node, not from the source.
  setSolid(source->getSolid());
  setCcw(source->getCcw());
  setNormalPerVertex(source->getNormalPerVertex());
  const MFVec3f* given = geometry::normalVectors(source->getNormal());
  const MFVec3f& normals = given ? *given : noNormals;
  const MFInt32& coordIndex = source->getCoordIndex();

  const geometry::ColourList colours(source->getColor());
  if (source->getColor() && !colours.present()) return;  // a colour node of no known class
  const bool texCoord = source->getTexCoord() != nullptr;
  setColor(colours.present());
  setTexCoord(texCoord);
  if (colours.present() && texCoord) {
    // Color and ColorRGBA sources share this format because records always hold RGBA.
    setVertexFormat(T2F_C4F_N3F_V3F::format);
    if (colours.isRGBA())
      computeColorRGBATexCoord(*points, normals, coordIndex);
    else
      computeColorTexCoord(*points, normals, coordIndex);
  } else if (colours.present()) {
    setVertexFormat(C4F_N3F_V3F::format);
    if (colours.isRGBA())
      computeColorRGBANoTexCoord(*points, normals, coordIndex);
    else
      computeColorNoTexCoord(*points, normals, coordIndex);
  } else if (texCoord) {
    setVertexFormat(T2F_N3F_V3F::format);
    computeNoColorTexCoord(*points, normals, coordIndex);
  } else {
    setVertexFormat(N3F_V3F::format);
    computeNoColorNoTexCoord(*points, normals, coordIndex);
  }
}

// The variants. Each runs on the X3D reference that update has checked; the
// texture ones build nothing when the texCoord node is not a TextureCoordinate.
// Normals are computed afterwards only where they are smooth: flat ones are
// set per face while building.

void IndexedFaceSet::computeNoColorNoTexCoord(const MFVec3f& points, const MFVec3f& normals,
                                              const MFInt32& coordIndex) {
  // The reference cast throws std::bad_cast if the node is of another class; update has ruled that
  // out before calling.
  const auto& source = dynamic_cast<const X3D::IndexedFaceSet&>(*getX3DReference());
  buildFaces<N3F_V3F>(source, points, normals, coordIndex, geometry::ColourList(nullptr), noTexCoords,
                      {n3fV3f_, indexArray_, x3dToGLIndex_, triangles_},
                      [this](const Face<N3F_V3F>& face, bool convex) { tesselateNoColorNoTexCoord(face, convex); });
  // Runs after all faces are in, as a smooth normal needs every triangle that touches the point.
  if (normals.empty() && getNormalPerVertex()) computeNoColorNoTexCoordNormals();
}

void IndexedFaceSet::computeColorRGBANoTexCoord(const MFVec3f& points, const MFVec3f& normals,
                                                const MFInt32& coordIndex) {
  const auto& source = dynamic_cast<const X3D::IndexedFaceSet&>(*getX3DReference());
  buildFaces<C4F_N3F_V3F>(
      source, points, normals, coordIndex, geometry::ColourList(source.getColor()), noTexCoords,
      {c4fN3fV3f_, indexArray_, x3dToGLIndex_, triangles_},
      [this](const Face<C4F_N3F_V3F>& face, bool convex) { tesselateColorNoTexCoord(face, convex); });
  if (normals.empty() && getNormalPerVertex()) computeColorNoTexCoordNormals();
}

void IndexedFaceSet::computeColorNoTexCoord(const MFVec3f& points, const MFVec3f& normals, const MFInt32& coordIndex) {
  // The colour list turns a Color's entries into opaque RGBA as it reads them.
  computeColorRGBANoTexCoord(points, normals, coordIndex);
}

void IndexedFaceSet::computeNoColorTexCoord(const MFVec3f& points, const MFVec3f& normals, const MFInt32& coordIndex) {
  const auto& source = dynamic_cast<const X3D::IndexedFaceSet&>(*getX3DReference());
  const MFVec2f* texCoords = geometry::textureCoordinates(source.getTexCoord());
  if (!texCoords) return;
  buildFaces<T2F_N3F_V3F>(
      source, points, normals, coordIndex, geometry::ColourList(nullptr), *texCoords,
      {t2fN3fV3f_, indexArray_, x3dToGLIndex_, triangles_},
      [this](const Face<T2F_N3F_V3F>& face, bool convex) { tesselateNoColorTexCoord(face, convex); });
  if (normals.empty() && getNormalPerVertex()) computeNoColorTexCoordNormals();
}

void IndexedFaceSet::computeColorRGBATexCoord(const MFVec3f& points, const MFVec3f& normals,
                                              const MFInt32& coordIndex) {
  const auto& source = dynamic_cast<const X3D::IndexedFaceSet&>(*getX3DReference());
  const MFVec2f* texCoords = geometry::textureCoordinates(source.getTexCoord());
  if (!texCoords) return;
  buildFaces<T2F_C4F_N3F_V3F>(
      source, points, normals, coordIndex, geometry::ColourList(source.getColor()), *texCoords,
      {t2fC4fN3fV3f_, indexArray_, x3dToGLIndex_, triangles_},
      [this](const Face<T2F_C4F_N3F_V3F>& face, bool convex) { tesselateColorTexCoord(face, convex); });
  if (normals.empty() && getNormalPerVertex()) computeColorTexCoordNormals();
}

void IndexedFaceSet::computeColorTexCoord(const MFVec3f& points, const MFVec3f& normals, const MFInt32& coordIndex) {
  computeColorRGBATexCoord(points, normals, coordIndex);
}

// Called back by buildFaces once per usable face. The result must go into triangles_, the vector
// buildFaces was given to read; the three methods after this one follow the same rule.
void IndexedFaceSet::tesselateNoColorNoTexCoord(const Face<N3F_V3F>& face, bool convex) {
  tesselateFace(face, convex, triangles_);
}

void IndexedFaceSet::tesselateColorNoTexCoord(const Face<C4F_N3F_V3F>& face, bool convex) {
  tesselateFace(face, convex, triangles_);
}

void IndexedFaceSet::tesselateNoColorTexCoord(const Face<T2F_N3F_V3F>& face, bool convex) {
  tesselateFace(face, convex, triangles_);
}

void IndexedFaceSet::tesselateColorTexCoord(const Face<T2F_C4F_N3F_V3F>& face, bool convex) {
  tesselateFace(face, convex, triangles_);
}

// Works on the arrays as they stand, without the X3D source, and adds to the normals already in
// the records. An unknown format changes nothing.
void IndexedFaceSet::computeNormals() {
  switch (getVertexFormat()) {
    case N3F_V3F::format:
      computeNoColorNoTexCoordNormals();
      break;
    case C4F_N3F_V3F::format:
      computeColorNoTexCoordNormals();
      break;
    case T2F_N3F_V3F::format:
      computeNoColorTexCoordNormals();
      break;
    case T2F_C4F_N3F_V3F::format:
      computeColorTexCoordNormals();
      break;
    default:
      break;
  }
}

void IndexedFaceSet::computeNoColorNoTexCoordNormals() {
  addComputedNormals(n3fV3f_, indexArray_, x3dToGLIndex_, getCcw(), getNormalPerVertex());
}

void IndexedFaceSet::computeColorNoTexCoordNormals() {
  addComputedNormals(c4fN3fV3f_, indexArray_, x3dToGLIndex_, getCcw(), getNormalPerVertex());
}

void IndexedFaceSet::computeNoColorTexCoordNormals() {
  addComputedNormals(t2fN3fV3f_, indexArray_, x3dToGLIndex_, getCcw(), getNormalPerVertex());
}

void IndexedFaceSet::computeColorTexCoordNormals() {
  addComputedNormals(t2fC4fN3fV3f_, indexArray_, x3dToGLIndex_, getCcw(), getNormalPerVertex());
}

// An update that stopped early leaves empty arrays, for which drawTriangles returns at once; a
// format other than these four draws nothing.
void IndexedFaceSet::draw() const {
  switch (getVertexFormat()) {
    case N3F_V3F::format:
      drawTriangles(n3fV3f_, indexArray_, getSolid(), getCcw());
      break;
    case C4F_N3F_V3F::format:
      drawTriangles(c4fN3fV3f_, indexArray_, getSolid(), getCcw());
      break;
    case T2F_N3F_V3F::format:
      drawTriangles(t2fN3fV3f_, indexArray_, getSolid(), getCcw());
      break;
    case T2F_C4F_N3F_V3F::format:
      drawTriangles(t2fC4fN3fV3f_, indexArray_, getSolid(), getCcw());
      break;
    default:
      break;
  }
}

}  // namespace Vorlan::GL
