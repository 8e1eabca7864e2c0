#ifndef VORLAN_X3D_NODES_CORE_SCENE_H
#define VORLAN_X3D_NODES_CORE_SCENE_H

#include <vorlan/core/ProcessHistory.h>
#include <vorlan/core/SFString.h>
#include <vorlan/x3d/nodes/Core/X3DObject.h>
#include <vorlan/x3d/nodes/Grouping/X3DGroupingNode.h>

namespace Vorlan::X3D {

/// The root of an X3D scene graph: a grouping node with a bounding box, the
/// name of the file it was read from, the absolute directory of that file and
/// its process history. None of the three is an attribute.
class Scene : public X3DGroupingNode, public X3DBoundedObject {
public:
  Scene();
  ~Scene() override;
  Scene& operator=(const Scene& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const SFString& getFileName() const { return fileName_; }
  void setFileName(const SFString& fileName) { fileName_ = fileName; }
  /// The absolute directory the file was read from, ending with "/" (empty for
  /// a scene not read from a file): unlike a relative file name, it stays valid
  /// whatever the working directory later is.
  const SFString& getDirectory() const { return directory_; }
  void setDirectory(const SFString& directory) { directory_ = directory; }
  ProcessHistory& getProcessHistory() { return processHistory_; }

protected:
  Scene(const Scene& other);

private:
  SFString fileName_;
  SFString directory_;
  ProcessHistory processHistory_;
};

}  // namespace Vorlan::X3D

#endif
