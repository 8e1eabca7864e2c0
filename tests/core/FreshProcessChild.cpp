// A program that the fresh-process tests run in a directory of their own: the
// library is loaded with it, so the first types and the log file are its own.
#include <iostream>
#include <string>

#include <vorlan/core/X3DOfstream.h>

#include "support/TestNodes.h"

int main(int argc, char** argv) {
  std::string scenario = argc > 1 ? argv[1] : "";
  if (scenario == "ids") {
    TEST::Leaf leaf;
    for (const Vorlan::SFType* t = leaf.getType(); t; t = t->getParent())
      std::cout << t->getName() << " " << t->getId() << "\n";
  } else if (scenario == "tree") {
    Vorlan::SFType::printInheritanceTree();
  } else if (scenario == "line") {
    Vorlan::cx3d << "one line" << std::endl;
  } else if (scenario != "silent") {
    return 2;
  }
  return 0;
}
