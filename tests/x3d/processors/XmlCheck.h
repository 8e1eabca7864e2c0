#ifndef VORLAN_TESTS_X3D_PROCESSORS_XMLCHECK_H
#define VORLAN_TESTS_X3D_PROCESSORS_XMLCHECK_H

// An independent check of written files: a plain Xerces-C parse, without the
// library's reader.

#include <string>
#include <utility>
#include <vector>

namespace vorlan_test {

/// One element as the parser reports it; texts in UTF-8.
struct XmlElement {
  std::string name;
  int depth = 0;  // 0 for the document element
  std::vector<std::pair<std::string, std::string>> attributes;

  /// The value of an attribute ("" when absent).
  std::string attribute(const std::string& attributeName) const;
  bool has(const std::string& attributeName) const;
};

/// Parses a file; true when it is well-formed XML. The elements in document
/// order go to `elements`, the first error to `error`.
bool parseXmlFile(const std::string& path, std::vector<XmlElement>* elements = nullptr,
                  std::string* error = nullptr);

}  // namespace vorlan_test

#endif
