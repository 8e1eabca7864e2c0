/*
 * Walks the coordinate indices of a face set once, while one cursor each for normals, colours and
 * texture coordinates moves alongside. checkFaceSet splits the list into faces at -1 and calls
 * vertex() for each index, then faceEnd() for the face; the cursors need this order to stay in
 * step. A fault clears the shared valid flag but does not stop the walk.
 */
#include <vorlan/x3d/processors/internal/FaceSetCheck.h>

namespace Vorlan::X3D {

namespace {

// The walk over one property's indices.
class PropertyCursor {
public:
  PropertyCursor(const FaceSetIndices::Property& property, const char* indexWord,
                 const char* itemWord, const char* faceEndBlanks)
      : property_(property),
        tested_(property.present),
        own_(property.index && !property.index->empty()),
        indexWord_(indexWord),
        itemWord_(itemWord),
        faceEndBlanks_(faceEndBlanks) {}

  // At each vertex, given the vertex's coordinate index and whether it opens
  // its face.
  void vertex(int coordIndex, bool firstOfFace, std::size_t face, std::ostream& log, bool& valid) {
    if (!tested_) return;
    // Per vertex, an own list mirrors the coordinate list, separators included; without one, the
    // coordinate index itself picks the item.
    if (property_.perVertex) {
      if (own_) {
        if (!checkOwn(log, valid, "  ")) return;
      } else {
        checkItem(coordIndex, "of index ", log, valid);
      }
      if (own_) advance();
    } else if (firstOfFace) {
      // Per face, an own list holds one entry for each face, read at the first vertex and left
      // behind in faceEnd(); without one, the face number picks the item.
      if (own_) {
        checkOwn(log, valid, "  ");
      } else if (face >= property_.count) {
        log << "  '->" << itemWord_ << " of face " << face << " doesn't exist!\n";
        valid = false;
      }
    }
  }

  // At the end of each face.
  void faceEnd(std::ostream& log, bool& valid) {
    if (!tested_) return;
    if (own_ && cursor_ >= size()) {
      tooSmall(log, valid, faceEndBlanks_);
      return;
    }
    // Per vertex this steps over the separator, per face to the next face's entry. With
    // coordinates 0 1 2 -1 3 4 5 -1 and own per-vertex indices 5 6 7 -1 8 9 4 -1, the cursor moves
    // here from position 3 to 4, where coordinate 3 finds its entry 8.
    if (own_) advance();
  }

private:
  std::size_t size() const { return property_.index->size(); }
  void advance() {
    if (cursor_ < size()) ++cursor_;
  }
  void tooSmall(std::ostream& log, bool& valid, const char* blanks) {
    log << blanks << "'->" << indexWord_ << " too small!\n";
    valid = false;
    // Ends the test of this property, so a short list gives one line and not one for each vertex
    // left.
    tested_ = false;
  }
  // The entry under the cursor of the own list; false when the list ran out.
  bool checkOwn(std::ostream& log, bool& valid, const char* blanks) {
    if (cursor_ >= size()) {
      tooSmall(log, valid, blanks);
      return false;
    }
    checkItem((*property_.index)[cursor_], "of index ", log, valid);
    return true;
  }
  void checkItem(int index, const char* what, std::ostream& log, bool& valid) {
    if (index < 0 || static_cast<std::size_t>(index) >= property_.count) {
      log << "  '->" << itemWord_ << " " << what << index << " doesn't exist!\n";
      valid = false;
    }
  }

  const FaceSetIndices::Property& property_;
  bool tested_;
  bool own_;
  std::size_t cursor_ = 0;
  const char* indexWord_;
  const char* itemWord_;
  const char* faceEndBlanks_;
};

}  // namespace

bool checkFaceSet(const FaceSetIndices& set, std::ostream& log) {
  bool valid = true;
  if (!set.coordIndex) return valid;
  const MFInt32& coord = *set.coordIndex;
  PropertyCursor normals(set.normal, "normalIndex", "normal", "  ");
  // The colour line at a face's end has one blank only, as the log has always had it.
  PropertyCursor colors(set.color, "colorIndex", "color", " ");
  // The cursor keeps a reference, so this copy, made to force perVertex, must outlive texCoords.
  FaceSetIndices::Property tex = set.texCoord;
  tex.perVertex = true;
  PropertyCursor texCoords(tex, "texCoordIndex", "texCoord", "  ");

  std::size_t i = 0, face = 0;
  const std::size_t n = coord.size();
  while (i < n) {
    bool first = true;
    for (; i < n && coord[i] != -1; ++i, first = false) {
      const int v = coord[i];
      if (set.coordPresent && (v < 0 || static_cast<std::size_t>(v) >= set.points)) {
        log << "  '->coordinate " << v << " doesn't exist!\n";
        valid = false;
      }
      normals.vertex(v, first, face, log, valid);
      colors.vertex(v, first, face, log, valid);
      texCoords.vertex(v, first, face, log, valid);
    }
    normals.faceEnd(log, valid);
    colors.faceEnd(log, valid);
    texCoords.faceEnd(log, valid);
    // The list may end without a -1: 0 1 2 -1 3 4 5 gives two faces, the second ending with i at
    // 7.
    if (i < n) ++i;  // the -1
    ++face;
  }
  return valid;
}

}  // namespace Vorlan::X3D
