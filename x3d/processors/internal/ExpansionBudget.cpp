#include <vorlan/x3d/processors/internal/ExpansionBudget.h>

#include <algorithm>

#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/framework/XMLEntityDecl.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>
#include <xercesc/validators/DTD/DTDGrammar.hpp>

namespace Vorlan::X3D {

namespace {

// A marker: U+E000, then the entity's index in three digits of the private use
// area U+E001..U+F8FF.
constexpr XMLCh markerStart = 0xE000;
constexpr XMLCh firstDigit = 0xE001;
constexpr std::uint64_t digitBase = 0xF8FF - 0xE001 + 1;
constexpr std::size_t markerLength = 4;
constexpr std::uint64_t markerCapacity = digitBase * digitBase * digitBase;

// Sums stop far below overflow; anything that large is past every budget.
constexpr std::uint64_t saturation = std::uint64_t(1) << 62;

std::uint64_t add(std::uint64_t a, std::uint64_t b) { return std::min(saturation, a + b); }

std::size_t lengthOf(const XMLCh* text) {
  std::size_t n = 0;
  if (text)
    while (text[n]) ++n;
  return n;
}

bool startsWith(const XMLCh* text, std::size_t length, std::size_t at, const char* ascii) {
  for (; *ascii; ++ascii, ++at)
    if (at >= length || text[at] != static_cast<XMLCh>(*ascii)) return false;
  return true;
}

// The position after the first `end` at or after `at` (the length when none).
std::size_t skipPast(const XMLCh* text, std::size_t length, std::size_t at, const char* end) {
  for (; at < length; ++at)
    if (startsWith(text, length, at, end)) return at + std::char_traits<char>::length(end);
  return length;
}

}  // namespace

bool endsEntityName(XMLCh c) {
  if (c <= 0x20) return true;
  switch (c) {
    case u'&': case u';': case u'<': case u'>': case u'"': case u'\'': case u'=':
    case u'/': case u'%': case u'!': case u'?': case u'#': case u'(': case u')':
    case u'[': case u']': case u'|': case u',':
      return true;
    default:
      return false;
  }
}

ExpansionBudget::ExpansionBudget(std::size_t budget) : budget_(budget) {}

ExpansionBudget::~ExpansionBudget() = default;

void ExpansionBudget::startPrescan(xercesc::SAX2XMLReader* reader) {
  reader_ = reader;
  reading_ = false;
  entities_.clear();
  byName_.clear();
  defaults_.clear();
  longest_ = 0;
  measured_ = true;
  characters_ = 0;
  expansions_ = 0;
  refused_ = false;
  countPassed_ = false;
  chargedTypes_.clear();
  charges_.clear();
  defaultsCharged_ = 0;
}

void ExpansionBudget::endPrescan() {
  reader_ = nullptr;
  std::vector<Entity>().swap(entities_);
  std::unordered_map<Text, int>().swap(byName_);
  std::vector<Default>().swap(defaults_);
}

void ExpansionBudget::startReading() {
  reader_ = nullptr;
  reading_ = true;
  charges_.clear();
  defaultsCharged_ = 0;
}

void ExpansionBudget::declareEntity(const XMLCh* name, const XMLCh* value) {
  if (!reader_ || !name) return;
  const std::size_t length = lengthOf(value);
  longest_ = std::max(longest_, length);
  if (name[0] == u'%') return;  // parameter entities are read as they are
  if (!byName_.emplace(Text(name), static_cast<int>(entities_.size())).second) return;
  const std::size_t index = entities_.size();
  entities_.push_back(Entity{Text(value ? value : u""), false});
  // The parser keeps the value in its grammar; the prescan reads the marker.
  xercesc::Grammar* grammar = reader_->getGrammar(xercesc::XMLUni::fgDTDEntityString);
  xercesc::DTDEntityDecl* entity =
      grammar && grammar->getGrammarType() == xercesc::Grammar::DTDGrammarType
          ? static_cast<xercesc::DTDGrammar*>(grammar)->getEntityDecl(name)
          : nullptr;
  if (!entity || index >= markerCapacity) {
    measured_ = false;
    return;
  }
  XMLCh marker[markerLength + 1] = {markerStart, 0, 0, 0, 0};
  std::uint64_t rest = index;
  for (std::size_t digit = markerLength - 1; digit > 0; --digit) {
    marker[digit] = static_cast<XMLCh>(firstDigit + rest % digitBase);
    rest /= digitBase;
  }
  entity->setValue(marker);
}

void ExpansionBudget::declareExternalEntity(const XMLCh* name) {
  if (!reader_ || !name || name[0] == u'%') return;
  if (byName_.emplace(Text(name), static_cast<int>(entities_.size())).second)
    entities_.push_back(Entity{Text(), true});
}

void ExpansionBudget::declareDefault(const XMLCh* element, const XMLCh* attribute,
                                     const XMLCh* value) {
  if (!reader_ || !element || !attribute || !value) return;
  defaults_.push_back(Default{Text(element), lengthOf(attribute), Text(value)});
}

void ExpansionBudget::endDeclarations() {
  if (!reader_) return;
  std::unordered_map<Text, std::uint64_t> totals;
  for (const Default& d : defaults_) {
    const std::uint64_t value = chargeMarkers(d.value.data(), d.value.size());
    std::uint64_t& total = totals[d.element];
    total = add(total, add(d.nameLength, value));
  }
  defaults_.clear();
  for (const auto& [element, total] : totals)
    if (total > freeDefaults) chargedTypes_.insert(element);
}

int ExpansionBudget::findEntity(const XMLCh* name, std::size_t length) const {
  const auto found = byName_.find(Text(name, length));
  return found == byName_.end() ? -1 : found->second;
}

// The characters the parser reads for one reference: the entity's text and, in
// turn, the texts of the references it holds (comments, processing
// instructions and CDATA sections in it expand nothing). A reference back into
// an entity being expanded ends the parse with an error, but the parser finds
// it only below the innermost entity: a reference of an entity to itself reads
// that entity once more, up to the reference (charged as all of it read so
// far).
void ExpansionBudget::measure(std::size_t root) {
  struct Frame {
    std::size_t entity;
    std::size_t position;
  };
  auto open = [this](std::size_t index) {
    Entity& e = entities_[index];
    e.state = 1;
    e.characters = e.text.size();
    e.expansions = 1;
  };
  std::vector<Frame> stack{{root, 0}};
  open(root);
  while (!stack.empty()) {
    const std::size_t current = stack.back().entity;
    const Text& text = entities_[current].text;
    const XMLCh* data = text.data();
    const std::size_t length = text.size();
    std::size_t at = stack.back().position;
    int next = -1;
    while (at < length && next < 0) {
      const XMLCh c = data[at];
      if (c == u'&') {
        std::size_t end = at + 1;
        if (end < length && data[end] == u'#') {
          at = skipPast(data, length, end, ";");
          continue;
        }
        while (end < length && !endsEntityName(data[end])) ++end;
        if (end < length && data[end] == u';' && end > at + 1) {
          next = findEntity(data + at + 1, end - at - 1);
          at = end + 1;
        } else {
          ++at;
        }
      } else if (c == u'<') {
        if (startsWith(data, length, at, "<!--"))
          at = skipPast(data, length, at + 4, "-->");
        else if (startsWith(data, length, at, "<![CDATA["))
          at = skipPast(data, length, at + 9, "]]>");
        else if (startsWith(data, length, at, "<?"))
          at = skipPast(data, length, at + 2, "?>");
        else
          ++at;
      } else {
        ++at;
      }
    }
    stack.back().position = at;
    if (next < 0) {
      Entity& done = entities_[current];
      done.state = 2;
      stack.pop_back();
      if (!stack.empty()) {
        Entity& parent = entities_[stack.back().entity];
        parent.characters = add(parent.characters, done.characters);
        parent.expansions = add(parent.expansions, done.expansions);
      }
      continue;
    }
    Entity& child = entities_[static_cast<std::size_t>(next)];
    if (child.state == 2 || static_cast<std::size_t>(next) == current) {
      Entity& e = entities_[current];
      e.characters = add(e.characters, child.characters);
      e.expansions = add(e.expansions, child.expansions);
    } else if (child.state == 0) {
      open(static_cast<std::size_t>(next));
      stack.push_back(Frame{static_cast<std::size_t>(next), 0});
    }
  }
}

int ExpansionBudget::markerAt(const XMLCh* text, std::size_t length) const {
  if (length < markerLength || text[0] != markerStart) return -1;
  std::uint64_t index = 0;
  for (std::size_t digit = 1; digit < markerLength; ++digit) {
    const XMLCh c = text[digit];
    if (c < firstDigit || c >= firstDigit + digitBase) return -1;
    index = index * digitBase + (c - firstDigit);
  }
  if (index >= entities_.size() || entities_[index].external) return -1;
  return static_cast<int>(index);
}

std::uint64_t ExpansionBudget::chargeMarkers(const XMLCh* text, std::size_t length) {
  std::uint64_t expanded = 0;
  for (std::size_t at = 0; at < length;) {
    const int index = text[at] == markerStart ? markerAt(text + at, length - at) : -1;
    if (index < 0) {
      expanded = add(expanded, 1);
      ++at;
      continue;
    }
    Entity& entity = entities_[static_cast<std::size_t>(index)];
    if (entity.state != 2) measure(static_cast<std::size_t>(index));
    // The prescan sees where a reference in an attribute value stands, but not
    // whether the file itself wrote those characters: counted as characters,
    // never as expansions.
    charge(entity.characters, 0);
    expanded = add(expanded, entity.characters);
    at += markerLength;
  }
  return expanded;
}

void ExpansionBudget::charge(std::uint64_t characters, std::uint64_t expansions) {
  characters_ = add(characters_, characters);
  expansions_ = add(expansions_, expansions);
  if (characters_ > budget_) refused_ = true;
  if (expansions_ > expansionLimit_) countPassed_ = true;
}

void ExpansionBudget::startEntityReference(const xercesc::XMLEntityDecl& entity) {
  if (reading_ || !reader_ || settled()) return;
  if (entity.isExternal()) {
    charge(0, 1);  // read as empty, but an expansion to the parser
    return;
  }
  const int index = markerAt(entity.getValue(), entity.getValueLen());
  if (index < 0) {
    if (entity.getValueLen() > 0) measured_ = false;
    return;
  }
  Entity& e = entities_[static_cast<std::size_t>(index)];
  if (e.state != 2) measure(static_cast<std::size_t>(index));
  charge(e.characters, e.expansions);
}

void ExpansionBudget::startElement(const xercesc::XMLElementDecl& element, const unsigned int,
                                   const XMLCh* const,
                                   const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                                   const XMLSize_t count, const bool, const bool) {
  if (reading_) {
    chargeDefaults(element, attributes, count);
    return;
  }
  if (!reader_ || settled()) return;
  for (XMLSize_t i = 0; i < count; ++i) {
    const xercesc::XMLAttr* attribute = attributes.elementAt(i);
    // Defaults taken were expanded where they were declared.
    if (!attribute->getSpecified()) continue;
    const XMLCh* value = attribute->getValue();
    chargeMarkers(value, lengthOf(value));
  }
}

void ExpansionBudget::chargeDefaults(const xercesc::XMLElementDecl& element,
                                     const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                                     XMLSize_t count) {
  if (chargedTypes_.empty()) return;
  auto found = charges_.find(&element);
  if (found == charges_.end())
    found = charges_.emplace(&element, chargedTypes_.count(Text(element.getFullName())) > 0)
                .first;
  if (!found->second) return;
  for (XMLSize_t i = 0; i < count; ++i) {
    const xercesc::XMLAttr* attribute = attributes.elementAt(i);
    if (attribute->getSpecified()) continue;
    defaultsCharged_ += lengthOf(attribute->getQName()) + lengthOf(attribute->getValue());
  }
  if (defaultsCharged_ > budget_) throw ExpansionRefused();
}

}  // namespace Vorlan::X3D
