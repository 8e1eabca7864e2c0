#ifndef VORLAN_X3D_PROCESSORS_X3DLOADER_H
#define VORLAN_X3D_PROCESSORS_X3DLOADER_H

#include <vorlan/core/StateVariables.h>

namespace Vorlan {

class Walker;
class X3DComponentVisitor;

namespace X3D {
class Creator;
class Scene;
class X3DComponentCreator;
class X3DFileValidator;
class X3DXmlLoader;
}  // namespace X3D

/// Turns X3D XML files into scene graphs: an element-name factory, an XML reader
/// and an optional file validator. The loader owns the validator it holds; who
/// owns the factory and the reader is up to the derived class.
class X3DLoader {
public:
  X3DLoader(const X3DLoader&) = delete;
  X3DLoader& operator=(const X3DLoader&) = delete;
  virtual ~X3DLoader() = 0;

  /// The scene read from the file, owned by the caller, or null. With
  /// `validation` the parser validates and the file validator (when one is set)
  /// must accept the scene; a rejected scene is released whole.
  X3D::Scene* load(const char* file, bool validation) const;

  /// Adds element names to the factory or replaces one component's creator.
  void setComponentCreator(X3D::X3DComponentCreator* creator);
  /// Forward to the file validator (nothing without one).
  void setWalkerForFileValidator(Walker* walker);
  void setComponentVisitorForFileValidator(X3DComponentVisitor* componentVisitor);
  /// Takes ownership of the validator; the one held before is deleted unless it
  /// is the same. Null switches the validation of the scene off.
  void setFileValidator(X3D::X3DFileValidator* validator);

  X3D::Creator* getCreator() const { return creator_; }
  X3D::X3DFileValidator* getFileValidator() const { return validator_; }
  X3D::X3DXmlLoader* getXmlLoader() const { return xmlLoader_; }

protected:
  X3DLoader() = default;

  void setCreator(X3D::Creator* creator) { creator_ = creator; }
  void setXmlLoader(X3D::X3DXmlLoader* xmlLoader) { xmlLoader_ = xmlLoader; }

private:
  X3D::Creator* creator_ = nullptr;
  X3D::X3DFileValidator* validator_ = nullptr;
  X3D::X3DXmlLoader* xmlLoader_ = nullptr;
};

namespace X3D {

/// The ready-made loader: the standard factory, a FileValidator and a
/// XercesLoader, all three owned. Loader::getInstance() is a process-wide one
/// that lives as long as the library.
class Loader : public X3DLoader, public ProcessWide<Loader> {
public:
  Loader();
  ~Loader() override;
};

}  // namespace X3D

}  // namespace Vorlan

#endif
