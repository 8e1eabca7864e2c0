#ifndef VORLAN_X3D_PROCESSORS_XERCESLOADER_H
#define VORLAN_X3D_PROCESSORS_XERCESLOADER_H

#include <cstddef>
#include <memory>

#include <vorlan/x3d/processors/X3DXmlLoader.h>

namespace Vorlan::X3D {

/// The XML reader on the Xerces-C SAX2 parser.
///
/// Each load starts clean and parses inside the file's directory (the working
/// directory is restored on every way out). The parser never opens anything but
/// the file itself: external DTDs, external entities and schemas are not read
/// (external entities read as empty, with a warning). With validation, the
/// parser validates against the DTD declarations the document itself carries,
/// if any.
///
/// Expansion is bounded by size. The entity references of a document add at
/// most expansionBudget characters in all: each reference, in content, in an
/// attribute value or in an attribute default, counts the characters the parser
/// reads for it (the entity's text and, in turn, the texts of the references
/// nested in it); entities never referenced count for nothing. At most 10,000
/// expansions are made (nested ones included). A document that declares
/// general entities is read a first time to measure its references, each of
/// them expanding to a short marker then. The attribute defaults of its own
/// declarations add at most expansionBudget characters too: each element
/// counts the defaults it takes (name and value of each attribute it does not
/// give itself); types whose defaults add up to 64 characters or fewer count
/// for nothing. The parameter-entity references of its internal subset add at
/// most expansionBudget characters as well: each expansion counts its entity's
/// text, nested expansions and entities declared by an expansion included;
/// they are counted from the file before the parser reads the subset. A
/// document past a bound is refused. Character references and the predefined
/// entities are not expansions.
///
/// The result is null, with a line on the log, when the file cannot be read,
/// when the parse fails (fatal XML errors, a truncated file), when the outermost
/// node is not a Scene, or when the working directory cannot be kept; nothing
/// that was built survives then. Further rules: a USE of an enclosing element's
/// node is refused; the children of a USE element are skipped; the first
/// top-level node is the root and later ones are skipped; nodes that no parent
/// took are released; graphs deeper than maxDepth levels are refused.
class XercesLoader : public X3DXmlLoader {
public:
  /// Deepest graph a file may give: the root counts as level 1, and a USE
  /// counts with the depth of the node it shares.
  static constexpr int maxDepth = 1000;
  /// Characters that entity expansion, and apart that attribute defaults and
  /// parameter-entity expansion, may add to a document: about what a 1 MB file
  /// holds.
  static constexpr std::size_t expansionBudget = std::size_t(1) << 20;

  explicit XercesLoader(Creator* creator);
  ~XercesLoader() override;

  Scene* load(const char* file, bool validation) const override;

private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Vorlan::X3D

#endif
