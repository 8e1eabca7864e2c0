#ifndef VORLAN_MESH_NODES_SCENE_H
#define VORLAN_MESH_NODES_SCENE_H

#include <vorlan/core/ProcessHistory.h>
#include <vorlan/core/SFString.h>
#include <vorlan/mesh/nodes/X3DGroupingNode.h>

namespace Vorlan::MESH {

/// The root of a mesh scene graph: a group with a file name and the process
/// history to which processors add their entries.
class Scene : public X3DGroupingNode {
public:
  Scene();
  ~Scene() override;
  Scene& operator=(const Scene& other) = default;

  X3DAbstractNode* clone() const override;

  const SFString& getFileName() const { return fileName_; }
  void setFileName(const SFString& fileName) { fileName_ = fileName; }
  ProcessHistory& getProcessHistory() { return processHistory_; }

protected:
  /// Shares the source's children and copies its file name and history.
  Scene(const Scene& other);

private:
  SFString fileName_;
  ProcessHistory processHistory_;
};

}  // namespace Vorlan::MESH

#endif
