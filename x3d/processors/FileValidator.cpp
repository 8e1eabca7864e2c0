#include <vorlan/x3d/processors/FileValidator.h>

#include <charconv>
#include <cstring>
#include <string>

#include <vorlan/core/GraphTraversal.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/x3d/nodes/Core/X3DNode.h>
#include <vorlan/x3d/nodes/Geometry3D/IndexedFaceSet.h>
#include <vorlan/x3d/nodes/Rendering/Color.h>
#include <vorlan/x3d/nodes/Rendering/Coordinate.h>
#include <vorlan/x3d/nodes/Rendering/Normal.h>
#include <vorlan/x3d/nodes/Texturing/TextureCoordinate.h>
#include <vorlan/x3d/processors/internal/FaceSetCheck.h>

namespace Vorlan::X3D {

X3DFileValidator::~X3DFileValidator() = default;

bool X3DFileValidator::validate(X3DNode*) const { return true; }

FileValidator::FileValidator() {
  setGraphTraversal(new DFSGraphTraversal);
  getGraphTraversal()->setComponentVisitor(new FileValidatorCoreVisitor);
  getGraphTraversal()->setComponentVisitor(new FileValidatorGeometry3DVisitor);
}

FileValidator::~FileValidator() = default;

bool FileValidator::validate(X3DNode* node) const {
  FileValidatorStateVariables* state = state_.get();
  state->begin();
  if (node) state->firstVisit(node);
  getGraphTraversal()->traverse(node);
  state->end();
  cx3d.flush();
  return state->getValidity();
}

void FileValidatorStateVariables::begin() {
  validity_ = true;
  visited_.clear();
}

namespace {

// One report line per node: built in place and written at once, since a scene
// may have hundreds of thousands of them.
void reportNode(FileValidatorStateVariables* state, const X3DAbstractNode* node) {
  const SFString& type = node->getTypeName();
  char line[128] = "node ";
  char* end = std::to_chars(line + 5, line + 24, state->getNode()).ptr;
  *end++ = ' ';
  const std::size_t room = sizeof line - static_cast<std::size_t>(end - line) - 1;
  if (type.size() > room) {
    cx3d.write(line, end - line);
    cx3d << type << '\n';
    return;
  }
  std::memcpy(end, type.data(), type.size());
  end += type.size();
  *end++ = '\n';
  cx3d.write(line, end - line);
}

}  // namespace

FileValidatorCoreVisitor::FileValidatorCoreVisitor() {
  define(makeTypedEntry<X3DNode, EnterFunction>(&enterX3DNode));
  define(makeTypedEntry<X3DNode, WalkOnFunction>(&walkOnX3DNode));
}

void FileValidatorCoreVisitor::enterX3DNode(X3DAbstractNode* node) {
  FileValidatorStateVariables* state = FileValidatorStateVariables::getInstance();
  reportNode(state, node);
  state->addNode();
}

bool FileValidatorCoreVisitor::walkOnX3DNode(X3DAbstractNode*, X3DAbstractNode* child) {
  FileValidatorStateVariables* state = FileValidatorStateVariables::getInstance();
  // A child with one parent is met once, from its parent, which is entered
  // once: only shared children need marking. The root is marked from the start,
  // so that a cycle back to it ends.
  if (child->getParentCount() == 1 && !state->wasVisited(child)) return true;
  return state->firstVisit(child);
}

FileValidatorGeometry3DVisitor::FileValidatorGeometry3DVisitor() {
  define(makeTypedEntry<IndexedFaceSet, EnterFunction>(&enterIndexedFaceSet));
}

namespace {

// The number of items of a property node of class T (0 for another class).
template <class T, class List>
std::size_t countOf(X3DNode* node, const List& (T::*items)() const) {
  const T* typed = dynamic_cast<const T*>(node);
  return typed ? (typed->*items)().size() : 0;
}

FaceSetIndices indicesOf(const IndexedFaceSet& set) {
  FaceSetIndices indices;
  indices.coordIndex = &set.getCoordIndex();
  indices.coordPresent = set.getCoord() != nullptr;
  indices.points = countOf(set.getCoord(), &Coordinate::getPoint);
  indices.normal = {set.getNormal() != nullptr, countOf(set.getNormal(), &Normal::getVector),
                    &set.getNormalIndex(), set.getNormalPerVertex()};
  // A colour node of neither class counts as empty.
  X3DNode* color = set.getColor();
  std::size_t colors = countOf(color, &Color::getColor);
  if (!colors) colors = countOf(color, &ColorRGBA::getColor);
  indices.color = {color != nullptr, colors, &set.getColorIndex(), set.getColorPerVertex()};
  indices.texCoord = {set.getTexCoord() != nullptr,
                      countOf(set.getTexCoord(), &TextureCoordinate::getPoint),
                      &set.getTexCoordIndex(), true};
  return indices;
}

}  // namespace

void FileValidatorGeometry3DVisitor::enterIndexedFaceSet(X3DAbstractNode* node) {
  FileValidatorStateVariables* state = FileValidatorStateVariables::getInstance();
  reportNode(state, node);
  if (auto* set = dynamic_cast<IndexedFaceSet*>(node)) {
    if (!checkFaceSet(indicesOf(*set), cx3d)) state->setValidity(false);
  }
  state->addNode();
}

}  // namespace Vorlan::X3D
