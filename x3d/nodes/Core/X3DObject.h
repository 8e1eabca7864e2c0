#ifndef VORLAN_X3D_NODES_CORE_X3DOBJECT_H
#define VORLAN_X3D_NODES_CORE_X3DOBJECT_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/core/SFString.h>
#include <vorlan/core/SFVec.h>
#include <vorlan/core/X3DFileElement.h>
#include <vorlan/x3d/nodes/Core/X3DNode.h>

namespace Vorlan::X3D {

/// The base of the mixins that node classes take as further bases; not a node.
class X3DObject {
public:
  X3DObject() = default;
  virtual ~X3DObject();
  X3DObject& operator=(const X3DObject& other) = default;

protected:
  X3DObject(const X3DObject& other) = default;
};

/// A bounding box as centre and size (set by the bounding-box updater). A node
/// class that overrides load and write reads and writes it by calling these.
class X3DBoundedObject : public X3DObject {
public:
  X3DBoundedObject();
  X3DBoundedObject(const SFVec3f& bboxCenter, const SFVec3f& bboxSize);
  ~X3DBoundedObject() override;
  X3DBoundedObject& operator=(const X3DBoundedObject& other) = default;

  /// "bboxCenter", then "bboxSize".
  virtual void load(const X3DFileElement* element);
  /// bboxCenter unless 0 0 0, then bboxSize unless -1 -1 -1.
  virtual SFString& write(SFString& out) const;

  const SFVec3f& getBBoxCenter() const { return bboxCenter_; }
  const SFVec3f& getBBoxSize() const { return bboxSize_; }
  void setBBoxCenter(const SFVec3f& bboxCenter) { bboxCenter_ = bboxCenter; }
  void setBBoxSize(const SFVec3f& bboxSize) { bboxSize_ = bboxSize; }

protected:
  X3DBoundedObject(const X3DBoundedObject& other) = default;

private:
  static const FieldTable<X3DBoundedObject>& fields();

  // Fields: attribute names and defaults in fields().
  SFVec3f bboxCenter_;
  SFVec3f bboxSize_;
};

/// A list of urls, written in single quotes (each item in double quotes).
class X3DUrlObject : public X3DObject {
public:
  X3DUrlObject();
  ~X3DUrlObject() override;
  X3DUrlObject& operator=(const X3DUrlObject& other) = default;

  /// "url".
  virtual void load(const X3DFileElement* element);
  /// url='"a", "b"' unless empty.
  virtual SFString& write(SFString& out) const;

  const MFString& getUrl() const { return url_; }
  void setUrl(const MFString& url) { url_ = url; }

protected:
  X3DUrlObject(const X3DUrlObject& other) = default;

private:
  static const FieldTable<X3DUrlObject>& fields();

  MFString url_;
};

}  // namespace Vorlan::X3D

#endif
