#ifndef VORLAN_X3D_PROCESSORS_FILEVALIDATOR_H
#define VORLAN_X3D_PROCESSORS_FILEVALIDATOR_H


#include <vorlan/core/NodeSet.h>
#include <vorlan/core/StateVariables.h>
#include <vorlan/core/X3DProcessor.h>
#include <vorlan/x3d/nodes/ComponentVisitors.h>

namespace Vorlan::X3D {

class IndexedFaceSet;
class X3DNode;
class FileValidatorStateVariables;

/// Checks a scene graph read from a file. Accepts everything here.
class X3DFileValidator : public X3DOnePassProcessor {
public:
  ~X3DFileValidator() override = 0;

  /// Whether the graph below the node is valid (a null node is).
  virtual bool validate(X3DNode* node) const;
};

/// The file validator: writes one report line per node to the log and checks
/// the indices of every IndexedFaceSet against its property nodes. Each node is
/// checked and reported once per validation, however many parents share it.
class FileValidator : public X3DFileValidator {
public:
  FileValidator();
  ~FileValidator() override;

  bool validate(X3DNode* node) const override;

private:
  InstanceHold<FileValidatorStateVariables> state_;
};

/// The working state of the file validators, one for the process. A copy is a
/// plain value holding the same validity, node number and visited nodes.
class FileValidatorStateVariables : public StateVariables,
                                    public ProcessWide<FileValidatorStateVariables> {
public:
  FileValidatorStateVariables() = default;
  FileValidatorStateVariables(const FileValidatorStateVariables& other) = default;
  FileValidatorStateVariables& operator=(const FileValidatorStateVariables& other) = default;

  bool getValidity() const { return validity_; }
  void setValidity(bool validity) { validity_ = validity; }
  /// The number of the next node reported; counts on across validations.
  int getNode() const { return node_; }
  void addNode() { ++node_; }
  /// Sets the node number back to 0.
  void init() { node_ = 0; }

  /// Starts a validation: valid, nothing visited yet.
  void begin();
  /// Whether the node is met for the first time in this validation (it is then
  /// marked as visited).
  bool firstVisit(const X3DAbstractNode* node) { return visited_.insert(node); }
  /// Whether the node was marked as visited in this validation.
  bool wasVisited(const X3DAbstractNode* node) const { return visited_.contains(node); }
  /// Ends a validation (forgets the visited nodes).
  void end() { visited_.clear(); }

private:
  bool validity_ = true;
  int node_ = 0;
  NodeSet visited_;
};

class FileValidatorCoreVisitor : public CoreVisitor {
public:
  FileValidatorCoreVisitor();

  static void enterX3DNode(X3DAbstractNode* node);
  /// Descends into a child only the first time it is met.
  static bool walkOnX3DNode(X3DAbstractNode* node, X3DAbstractNode* child);
};

class FileValidatorGeometry3DVisitor : public Geometry3DVisitor {
public:
  FileValidatorGeometry3DVisitor();

  static void enterIndexedFaceSet(X3DAbstractNode* node);
};

}  // namespace Vorlan::X3D

#endif
