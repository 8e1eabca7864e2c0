#ifndef VORLAN_TESTS_X3D_PROCESSORS_SHAPECREATORS_H
#define VORLAN_TESTS_X3D_PROCESSORS_SHAPECREATORS_H

// Component creators for the shape and geometry elements the reader tests use,
// handed to a loader so that its factory knows them whatever the standard
// creators define.

#include <vorlan/core/TypedEntry.h>
#include <vorlan/x3d.h>

namespace vorlan_test {

class ShapeElements : public Vorlan::X3D::X3DComponentCreator {
public:
  ShapeElements() {
    defineComponentName("Shape", "X3D");
    define(Vorlan::makeTypedEntry<Vorlan::X3D::Appearance>());
    define(Vorlan::makeTypedEntry<Vorlan::X3D::Material>());
    define(Vorlan::makeTypedEntry<Vorlan::X3D::Shape>());
  }
};

class Geometry3DElements : public Vorlan::X3D::X3DComponentCreator {
public:
  Geometry3DElements() {
    defineComponentName("Geometry3D", "X3D");
    define(Vorlan::makeTypedEntry<Vorlan::X3D::Box>());
    define(Vorlan::makeTypedEntry<Vorlan::X3D::IndexedFaceSet>());
  }
};

/// Makes the loader's factory know the shape and geometry elements.
inline void addShapeElements(Vorlan::X3DLoader& loader) {
  loader.setComponentCreator(new ShapeElements);
  loader.setComponentCreator(new Geometry3DElements);
}

}  // namespace vorlan_test

#endif
