#ifndef VORLAN_X3D_PROCESSORS_X3DXMLLOADER_H
#define VORLAN_X3D_PROCESSORS_X3DXMLLOADER_H

namespace Vorlan::X3D {

class Creator;
class Scene;

/// An XML reader that builds an X3D scene graph from a file with the nodes of
/// an element-name factory, which it uses but does not own.
class X3DXmlLoader {
public:
  explicit X3DXmlLoader(Creator* creator) : creator_(creator) {}
  X3DXmlLoader(const X3DXmlLoader&) = delete;
  X3DXmlLoader& operator=(const X3DXmlLoader&) = delete;
  virtual ~X3DXmlLoader();

  /// The scene read from the file, owned by the caller, or null. `validation`
  /// switches the parser's own validation.
  virtual Scene* load(const char* file, bool validation) const = 0;

  Creator* getCreator() const { return creator_; }

private:
  Creator* creator_;
};

}  // namespace Vorlan::X3D

#endif
