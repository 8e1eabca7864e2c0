#include <vorlan/x3d/processors/FileValidator.h>

#include <vorlan/core/GraphTraversal.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/x3d/nodes/Core/X3DNode.h>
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

void reportNode(FileValidatorStateVariables* state, const X3DAbstractNode* node) {
  cx3d << "node " << state->getNode() << " " << node->getTypeName() << "\n";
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
  return FileValidatorStateVariables::getInstance()->firstVisit(child);
}

FileValidatorGeometry3DVisitor::FileValidatorGeometry3DVisitor() {}

void FileValidatorGeometry3DVisitor::enterIndexedFaceSet(X3DAbstractNode* node) {
  FileValidatorStateVariables* state = FileValidatorStateVariables::getInstance();
  reportNode(state, node);
  state->addNode();
}

}  // namespace Vorlan::X3D
