/*
 * Uses the library through its main header, as a program outside it would, and prints one line of
 * names.
 */
#include <iostream>

#include <vorlan/vorlan.h>

static_assert(__cplusplus >= 201703L, "the library's target brings C++17");

int main() {
  Vorlan::SFString file("models/car.x3d");
  Vorlan::X3DAbstractNode node;
  Vorlan::X3D::Transform transform;
  std::cout << file.getName().c_str() << " " << node.getTypeName().c_str() << " "
            << transform.getTypeName().c_str() << std::endl;
  return 0;
}
