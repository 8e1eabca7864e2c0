/*
 * Turns the polylines of an X3D IndexedLineSet into vertex records and one index list per
 * polyline, drawn unlit as line strips. update picks one of two layouts: a record per point when
 * there are no colours or the coordinate index also picks them, otherwise a record per corner, as
 * one point may then need several colours. color_ tells draw which array to use. A polyline with
 * an index out of range keeps its place in the list but gets no indices, so draw passes over it.
 */
#include <vorlan/gl/nodes/Rendering/IndexedLineSet.h>

#include <cmath>

#include <vorlan/gl/nodes/internal/DrawBracket.h>
#include <vorlan/gl/nodes/internal/GeometrySource.h>
#include <vorlan/x3d/nodes/Rendering/IndexedLineSet.h>

namespace Vorlan::GL {

namespace {

using geometry::inRange;

// The polylines of coordIndex: [begin, end) runs up to each -1, the last one
// needing none.
template <class Visit>
void forEachPolyline(const MFInt32& coordIndex, Visit visit) {
  // For {0, 1, -1, 2, 3} this visits [0, 2) and [3, 5). Two -1 in a row give an empty run, while a
  // final -1 adds none.
  std::size_t begin = 0;
  while (begin < coordIndex.size()) {
    std::size_t end = begin;
    while (end < coordIndex.size() && coordIndex[end] != -1) ++end;
    visit(begin, end);
    begin = end + 1;
  }
}

// True when every index of the polyline addresses one of `records` vertices.
bool indexesWithin(const MFInt32& coordIndex, std::size_t begin, std::size_t end, std::size_t records) {
  for (std::size_t i = begin; i < end; ++i)
    if (!inRange(coordIndex[i], records)) return false;
  return true;
}

}  // namespace

IndexedLineSet::IndexedLineSet() { defineTypeName(this, "IndexedLineSet", "Rendering", ""); }

IndexedLineSet::IndexedLineSet(const IndexedLineSet& other) = default;

IndexedLineSet& IndexedLineSet::operator=(const IndexedLineSet& other) = default;

IndexedLineSet::~IndexedLineSet() = default;

X3DAbstractNode* IndexedLineSet::clone() const { return new IndexedLineSet(*this); }

void IndexedLineSet::update() {
  auto* source = dynamic_cast<X3D::IndexedLineSet*>(getX3DReference());
  if (!source) return;
  // Cleared before the coordinates are looked up, so a source without any leaves nothing to draw
  // rather than the old lines.
  c4ubV3f_.clear();
  v3f_.clear();
  indexArrayArray_.clear();
  const MFVec3f* points = geometry::coordinatePoints(source->getCoord());
  if (!points) return;
  lineWidth_ = source->getLineWidth();
  const MFInt32& coordIndex = source->getCoordIndex();
  const geometry::ColourList colours(source->getColor());
  const MFInt32& colorIndex = source->getColorIndex();
  const bool ownColorIndex = geometry::holdsIndex(colorIndex);
  const bool colorPerVertex = source->getColorPerVertex();

  if (!colours.present() || (colorPerVertex && !ownColorIndex)) {
    // One vertex per point: the points themselves, or a record per point that
    // has a colour.
    color_ = colours.present();
    verticesDuplicated_ = false;
    if (color_)
      c4ubV3f_ = geometry::colouredVertices(*points, colours);
    else
      v3f_ = *points;
    // With colours this can be below the number of points; a polyline that names a point without a
    // record is then refused.
    const std::size_t records = color_ ? c4ubV3f_.size() : v3f_.size();
    forEachPolyline(coordIndex, [&](std::size_t begin, std::size_t end) {
      indexArrayArray_.emplace_back();
      if (indexesWithin(coordIndex, begin, end, records))
        indexArrayArray_.back().assign(coordIndex.begin() + begin, coordIndex.begin() + end);
    });
    return;
  }

  // A record per corner, its colour found through the colour cursor.
  color_ = true;
  verticesDuplicated_ = true;
  geometry::IndexCursor cursor(ownColorIndex ? colorIndex : coordIndex);
  long long polyline = 0;
  forEachPolyline(coordIndex, [&](std::size_t begin, std::size_t end) {
    indexArrayArray_.emplace_back();
    MFInt32& indices = indexArrayArray_.back();
    const std::size_t first = c4ubV3f_.size();
    bool good = true;
    for (std::size_t i = begin; i < end; ++i) {
      if (good) {
        const int p = coordIndex[i];
        // Per vertex, or with a colour index, the cursor supplies the colour number; otherwise the
        // polyline's own number does, so polyline 2 takes colour 2.
        const long long k = colorPerVertex || ownColorIndex ? cursor.value() : polyline;
        good = inRange(p, points->size()) && inRange(k, colours.size());
        if (good) {
          indices.push_back(static_cast<int>(c4ubV3f_.size()));
          c4ubV3f_.push_back(geometry::colouredVertex(colours[k], (*points)[p]));
        }
      }
      // Steps even after a bad corner, to stay level with the corners for the next polyline.
      if (colorPerVertex) cursor.step();
    }
    if (!good) {
      // Drops the corners stored before the bad one: starting from 4 records, two good corners
      // make 6, and a bad third takes it back to 4.
      c4ubV3f_.resize(first);
      indices.clear();
    }
    // Per vertex this passes the -1 that ends the run; per polyline it moves to the next
    // polyline's colour.
    cursor.step();
    ++polyline;
  });
}

void IndexedLineSet::draw() const {
  const std::size_t records = color_ ? c4ubV3f_.size() : v3f_.size();
  if (records == 0) return;
  // Every index handed to OpenGL addresses a record.
  auto drawable = [records](const MFInt32& indices) {
    return !indices.empty() && indexesWithin(indices, 0, indices.size(), records);
  };
  // Looked for first, so that no OpenGL state is saved or changed when nothing can be drawn.
  bool any = false;
  for (const MFInt32& indices : indexArrayArray_) any = any || drawable(indices);
  if (!any) return;
  const DrawBracket bracket(drawnState | GL_LINE_BIT | (color_ ? colourMaterialState : 0));
  // OpenGL refuses widths that are not positive; those keep the current one.
  if (lineWidth_ > 0 && std::isfinite(lineWidth_)) glLineWidth(lineWidth_);
  glDisable(GL_LIGHTING);
  if (color_) {
    glEnable(GL_COLOR_MATERIAL);
    glInterleavedArrays(C4UB_V3F::format, 0, c4ubV3f_.data());
  } else {
    glInterleavedArrays(V3F, 0, v3f_.data());
  }
  for (const MFInt32& indices : indexArrayArray_)
    if (drawable(indices))
      glDrawElements(GL_LINE_STRIP, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
}

}  // namespace Vorlan::GL
