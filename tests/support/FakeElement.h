#ifndef VORLAN_TESTS_SUPPORT_FAKEELEMENT_H
#define VORLAN_TESTS_SUPPORT_FAKEELEMENT_H

#include <string>
#include <utility>
#include <vector>

#include <vorlan/core/X3DFileElement.h>

namespace vorlan_test {

/// A parsed element in memory: a name and its attributes in order, as the XML
/// reader hands them to a node's load. Attribute texts are given as the parser
/// delivers them, entities already replaced.
class FakeElement : public Vorlan::X3DFileElement {
public:
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  explicit FakeElement(std::string name, Attributes attributes = {})
      : name_(std::move(name)), attributes_(std::move(attributes)) {}
  ~FakeElement() override = default;

  Vorlan::SFString getName() const override { return name_; }
  /// The text at that index; "" for an index out of range.
  Vorlan::SFString getAttribute(int index) const override {
    if (index < 0 || index >= static_cast<int>(attributes_.size())) return "";
    return attributes_[index].second;
  }
  /// The index of the first attribute of that name, or -1.
  int getIndexAttribute(const Vorlan::SFString& name) const override {
    for (std::size_t i = 0; i < attributes_.size(); ++i)
      if (attributes_[i].first == name) return static_cast<int>(i);
    return -1;
  }

private:
  std::string name_;
  Attributes attributes_;
};

}  // namespace vorlan_test

#endif
