#include <iostream>

#include <vorlan/vorlan.h>

int main() {
  Vorlan::SFString file("models/car.x3d");
  Vorlan::X3DAbstractNode node;
  std::cout << file.getName().c_str() << " " << node.getTypeName().c_str() << std::endl;
  return 0;
}
