#ifndef VORLAN_GL_NODES_CORE_SCENE_H
#define VORLAN_GL_NODES_CORE_SCENE_H

#include <vorlan/core/SFString.h>
#include <vorlan/gl/nodes/Grouping/X3DGroupingNode.h>

namespace Vorlan::GL {

/// The root of a GL scene graph, with the name of the file its X3D scene was
/// read from.
class Scene : public X3DGroupingNode {
public:
  Scene();
  ~Scene() override;

  X3DAbstractNode* clone() const override;
  /// Takes the X3D Scene's file name.
  void update() override;

  const SFString& getFileName() const { return fileName_; }
  void setFileName(const SFString& fileName) { fileName_ = fileName; }

protected:
  /// Shares the source's children; the file name comes back with the next update.
  Scene(const Scene& other);

private:
  SFString fileName_;
};

}  // namespace Vorlan::GL

#endif
