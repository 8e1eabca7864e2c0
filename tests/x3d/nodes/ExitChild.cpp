// A program whose nodes have static storage and are linked in main, after the
// node classes' tables were first used. At exit the child is destroyed before
// its parent and asks the parent to drop it: the parent's slot table must
// still be there (a destroyed one shows in the sanitizer build).
#include <iostream>

#include <vorlan/x3d.h>

namespace {

Vorlan::X3D::Group parent;
Vorlan::X3D::Transform child;

}  // namespace

int main() {
  parent.addChild(&child);
  Vorlan::SFString text;
  child.setTranslation(Vorlan::SFVec3f(1, 2, 3));
  std::cout << child.getParentCount() << child.write(text) << "\n";
  return 0;
}
