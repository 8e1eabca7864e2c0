#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_EXPANSIONBUDGET_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_EXPANSIONBUDGET_H

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace Vorlan::X3D {

/// Whether `c` ends an entity name in a reference: no XML name holds it, so
/// that every reference the parser expands is found.
bool endsEntityName(XMLCh c);

/// The attribute defaults of a document's own declarations added more text than
/// the expansion budget allows (thrown out of the parse).
class ExpansionRefused : public std::runtime_error {
public:
  ExpansionRefused() : std::runtime_error("attribute defaults past the expansion budget") {}
};

/// Counts what a document's own declarations add to it, against the reader's
/// expansion budgets: the characters its entity references expand to (nested
/// references included) and the attribute defaults its elements take.
///
/// The prescan records the declarations. Each internal general entity's value
/// in the parser's grammar is then replaced by a marker of four characters
/// naming it, so that when the prescan reads on through the body every
/// reference expands to its marker alone: a reference in content is reported
/// by the parser, one in an attribute value leaves its marker in the value, and
/// each is charged with the characters the parser reads for it (the entity's
/// text and, in turn, the texts of the references nested in it), computed once
/// per entity from the declared texts. References in attribute defaults are
/// charged once, where they are declared. The reading proper (with the real
/// values) charges each element with the defaults of the attributes it does
/// not give itself.
///
/// Installed on the parser as an advanced document handler for the passes that
/// need it; it builds nothing and logs nothing. Not copyable: it writes into
/// the grammar of the parser it serves and holds that document's tables.
class ExpansionBudget : public xercesc::XMLDocumentHandler {
public:
  /// Characters of one budget (see XercesLoader::expansionBudget).
  explicit ExpansionBudget(std::size_t budget);
  ExpansionBudget(const ExpansionBudget&) = delete;
  ExpansionBudget& operator=(const ExpansionBudget&) = delete;
  ~ExpansionBudget() override;

  /// Element types whose declared defaults (names and values) add up to this
  /// many characters at most are never charged.
  static constexpr std::size_t freeDefaults = 64;

  /// Forgets everything of an earlier document; the prescan of `reader`
  /// begins (its grammar receives the markers).
  void startPrescan(xercesc::SAX2XMLReader* reader);
  /// Declarations of the prescan (the handler passes them on).
  void declareEntity(const XMLCh* name, const XMLCh* value);
  void declareExternalEntity(const XMLCh* name);
  void declareDefault(const XMLCh* element, const XMLCh* attribute, const XMLCh* value);
  /// The end of the declarations: references in defaults are charged.
  void endDeclarations();

  /// Whether the prescan must read the body: the document declares general
  /// entities that it may reference.
  bool readsBody() const { return !entities_.empty() && measured_; }
  /// Whether the prescan may stop: the budget is spent, or the document makes
  /// more expansions than the parser allows (the reading proper stops there).
  bool settled() const { return refused_ || countPassed_; }
  /// Whether the entity references add more than the budget.
  bool refused() const { return refused_; }
  /// Whether every reference could be measured; when not, the caller bounds
  /// the number of expansions by the longest entity instead.
  bool measured() const { return measured_; }
  /// Characters of the longest internal entity declared.
  std::size_t longestEntity() const { return longest_; }
  /// Whether some element type's defaults are charged in the reading proper.
  bool chargesDefaults() const { return !chargedTypes_.empty(); }

  /// The prescan has ended: what it learnt of the entities is let go.
  void endPrescan();
  /// Expansions the parser allows; more end the prescan early.
  void setExpansionLimit(std::uint64_t limit) { expansionLimit_ = limit; }
  /// The reading proper begins: from now on, defaults taken are charged, and
  /// past the budget the parse ends with ExpansionRefused.
  void startReading();

  // XMLDocumentHandler: only element starts and entity references count.
  void docCharacters(const XMLCh* const, const XMLSize_t, const bool) override {}
  void docComment(const XMLCh* const) override {}
  void docPI(const XMLCh* const, const XMLCh* const) override {}
  void endDocument() override {}
  void endElement(const xercesc::XMLElementDecl&, const unsigned int, const bool,
                  const XMLCh* const) override {}
  void endEntityReference(const xercesc::XMLEntityDecl&) override {}
  void ignorableWhitespace(const XMLCh* const, const XMLSize_t, const bool) override {}
  void resetDocument() override {}
  void startDocument() override {}
  void startElement(const xercesc::XMLElementDecl& element, const unsigned int uriId,
                    const XMLCh* const prefix,
                    const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                    const XMLSize_t count, const bool isEmpty, const bool isRoot) override;
  void startEntityReference(const xercesc::XMLEntityDecl& entity) override;
  void XMLDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const,
               const XMLCh* const) override {}

private:
  using Text = std::basic_string<XMLCh>;
  // One general entity: what a reference to it adds once expanded.
  struct Entity {
    Text text;  // replacement text (empty for an external entity)
    bool external = false;
    int state = 0;  // 0 not measured, 1 being measured, 2 measured
    std::uint64_t characters = 0;  // of the whole expansion
    std::uint64_t expansions = 0;  // this one and the nested ones
  };
  // A default declared for an attribute of an element type.
  struct Default {
    Text element;
    std::size_t nameLength;
    Text value;  // as declared, references being markers
  };

  void measure(std::size_t index);
  int findEntity(const XMLCh* name, std::size_t length) const;
  // The entity a marker at `text` names, or -1.
  int markerAt(const XMLCh* text, std::size_t length) const;
  // Charges the references marked in a text; the text's length once expanded.
  std::uint64_t chargeMarkers(const XMLCh* text, std::size_t length);
  void charge(std::uint64_t characters, std::uint64_t expansions);
  void chargeDefaults(const xercesc::XMLElementDecl& element,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t count);

  const std::size_t budget_;
  xercesc::SAX2XMLReader* reader_ = nullptr;
  bool reading_ = false;
  std::vector<Entity> entities_;
  std::unordered_map<Text, int> byName_;
  std::vector<Default> defaults_;
  std::size_t longest_ = 0;
  bool measured_ = true;
  std::uint64_t expansionLimit_ = 0;
  std::uint64_t characters_ = 0;
  std::uint64_t expansions_ = 0;  // known exactly: content references and their nesting
  bool refused_ = false;
  bool countPassed_ = false;
  // Element types whose defaults are charged, and the decision per declaration.
  std::unordered_set<Text> chargedTypes_;
  std::unordered_map<const xercesc::XMLElementDecl*, bool> charges_;
  std::size_t defaultsCharged_ = 0;
};

}  // namespace Vorlan::X3D

#endif
