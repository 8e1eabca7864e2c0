#include <iostream>

#include <vorlan/vorlan.h>

int main() {
  std::cout << Vorlan::SFString("models/car.x3d").getFile() << std::endl;
  return 0;
}
