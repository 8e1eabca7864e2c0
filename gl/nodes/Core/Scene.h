#ifndef VORLAN_GL_NODES_CORE_SCENE_H
#define VORLAN_GL_NODES_CORE_SCENE_H

#include <vorlan/core/SFString.h>
#include <vorlan/gl/nodes/Grouping/X3DGroupingNode.h>

namespace Vorlan::GL {

/// The root of a GL scene graph, with the name of the file its X3D scene was
/// read from and the absolute directory of that file (empty when the X3D scene
/// was not read from a file).
class Scene : public X3DGroupingNode {
public:
  Scene();
  ~Scene() override;

  X3DAbstractNode* clone() const override;
  /// Takes the X3D Scene's file name and directory.
  void update() override;

  const SFString& getFileName() const { return fileName_; }
  void setFileName(const SFString& fileName) { fileName_ = fileName; }
  const SFString& getDirectory() const { return directory_; }
  void setDirectory(const SFString& directory) { directory_ = directory; }

protected:
  /// Shares the source's children; the file name and directory come back with
  /// the next update.
  Scene(const Scene& other);

private:
  SFString fileName_;
  SFString directory_;
};

}  // namespace Vorlan::GL

#endif
