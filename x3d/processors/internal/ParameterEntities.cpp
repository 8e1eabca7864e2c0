#include <vorlan/x3d/processors/internal/ParameterEntities.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <xercesc/internal/XMLReader.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/XMLException.hpp>

#include <vorlan/x3d/processors/internal/ExpansionBudget.h>
#include <vorlan/x3d/processors/internal/ParseArena.h>

namespace Vorlan::X3D {

namespace {

using Text = std::basic_string<XMLCh>;

bool isSpace(XMLCh c) { return c == 0x20 || c == 0x09 || c == 0x0A || c == 0x0D; }

bool isQuote(XMLCh c) { return c == u'"' || c == u'\''; }

int digitValue(XMLCh c, bool hex) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (!hex) return -1;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// One walk through the prolog of a file. Each step that meets what the
// parser's reading would end on answers false, and the walk ends there.
class SubsetWalk {
public:
  SubsetWalk(xercesc::XMLReader& reader, std::uint64_t limit) : reader_(reader), limit_(limit) {}
  SubsetWalk(const SubsetWalk&) = delete;
  SubsetWalk& operator=(const SubsetWalk&) = delete;

  // The characters counted. A character the reader cannot decode ends the walk
  // where it ends the parser's reading too.
  std::uint64_t run() {
    try {
      if (prolog()) subset();
    } catch (const xercesc::XMLException&) {
    }
    return characters_;
  }

private:
  struct Entity {
    Text text;  // replacement text (empty for an external entity)
    bool external = false;
    int open = 0;  // expansions of it being read
  };
  // An entity's text being read; below the innermost one, the file.
  struct Frame {
    std::size_t entity;
    std::size_t at;
  };

  // The character `ahead` places on in the text being read; 0 at its end.
  XMLCh peek(std::size_t ahead = 0) {
    if (text_) {
      const std::size_t at = frames_.back().at + ahead;
      return at < length_ ? text_[at] : 0;
    }
    while (file_.size() <= fileAt_ + ahead) {
      XMLCh c = 0;
      if (fileEnded_ || !reader_.getNextChar(c) || c == 0) {
        fileEnded_ = true;
        return 0;
      }
      file_ += c;
    }
    return file_[fileAt_ + ahead];
  }

  // Passes characters already seen by peek.
  void skip(std::size_t count = 1) {
    if (text_) {
      frames_.back().at += count;
      return;
    }
    fileAt_ += count;
    if (fileAt_ >= 4096) {
      file_.erase(0, fileAt_);
      fileAt_ = 0;
    }
  }

  bool lookingAt(const char* ascii) {
    for (std::size_t i = 0; ascii[i]; ++i)
      if (peek(i) != static_cast<XMLCh>(ascii[i])) return false;
    return true;
  }

  void skipSpaces() {
    while (isSpace(peek())) skip();
  }

  // Passes everything up to and including `end`; false when the text ends first.
  bool skipPast(const char* end) {
    const std::size_t length = std::char_traits<char>::length(end);
    while (!lookingAt(end)) {
      if (peek() == 0) return false;
      skip();
    }
    skip(length);
    return true;
  }

  bool skipQuoted() {
    const XMLCh quote = peek();
    skip();
    for (XMLCh c = peek(); c != quote; c = peek()) {
      if (c == 0) return false;
      skip();
    }
    skip();
    return true;
  }

  // Passes characters, each quoted literal whole, up to `end`; false when the
  // text ends or `stop` comes first.
  bool skipUntil(XMLCh end, XMLCh stop) {
    for (XMLCh c = peek(); c != end; c = peek()) {
      if (c == 0 || c == stop) return false;
      if (isQuote(c)) {
        if (!skipQuoted()) return false;
      } else {
        skip();
      }
    }
    return true;
  }

  void readName() {
    name_.clear();
    for (XMLCh c = peek(); !endsEntityName(c); c = peek()) {
      name_ += c;
      skip();
    }
  }

  void enter(std::size_t entity) {
    Entity& e = entities_[entity];
    ++e.open;
    frames_.push_back(Frame{entity, 0});
    text_ = e.text.data();
    length_ = e.text.size();
  }

  void leave() {
    --entities_[frames_.back().entity].open;
    frames_.pop_back();
    if (frames_.empty()) {
      text_ = nullptr;
      length_ = 0;
      return;
    }
    const Text& text = entities_[frames_.back().entity].text;
    text_ = text.data();
    length_ = text.size();
  }

  // The XML declaration, comments and processing instructions up to the
  // DOCTYPE's internal subset; false when there is none. The encoding the
  // declaration names is set on the reader as the parser sets it, before
  // anything after the declaration is decoded.
  bool prolog() {
    if (lookingAt("<?xml") && isSpace(peek(5)) && !xmlDeclaration()) return false;
    while (true) {
      skipSpaces();
      if (lookingAt("<!--")) {
        skip(4);
        if (!skipPast("-->")) return false;
      } else if (lookingAt("<?")) {
        skip(2);
        if (!skipPast("?>")) return false;
      } else {
        break;
      }
    }
    if (!lookingAt("<!DOCTYPE")) return false;
    skip(9);
    if (!skipUntil(u'[', u'>')) return false;
    skip();
    return true;
  }

  bool xmlDeclaration() {
    skip(5);
    Text encoding, version, value;
    while (true) {
      skipSpaces();
      if (lookingAt("?>")) break;
      readName();
      const Text attribute = name_;
      skipSpaces();
      if (attribute.empty() || peek() != u'=') return false;
      skip();
      skipSpaces();
      const XMLCh quote = peek();
      if (!isQuote(quote)) return false;
      skip();
      value.clear();
      for (XMLCh c = peek(); c != quote; c = peek()) {
        if (c == 0) return false;
        value += c;
        skip();
      }
      skip();
      if (attribute == u"version") version = value;
      if (attribute == u"encoding") encoding = value;
    }
    skip(2);
    if (version == u"1.1") reader_.setXMLVersion(xercesc::XMLReader::XMLV1_1);
    if (!encoding.empty()) reader_.setEncoding(encoding.c_str());
    return true;
  }

  // Between declarations, in the file and in the entities it references.
  void subset() {
    while (true) {
      skipSpaces();
      const XMLCh c = peek();
      if (c == 0) {
        if (frames_.empty()) return;
        leave();
        continue;
      }
      bool goesOn = false;
      if (c == u'%') {
        goesOn = reference();
      } else if (lookingAt("<!--")) {
        skip(4);
        goesOn = skipPast("-->");
      } else if (lookingAt("<?")) {
        skip(2);
        goesOn = skipPast("?>");
      } else if (lookingAt("<!") && peek(2) != u'[') {
        goesOn = declaration();
      }
      // A "]" ends the subset in the file; anything else ends the reading.
      if (!goesOn) return;
    }
  }

  bool reference() {
    skip();
    readName();
    if (name_.empty() || peek() != u';') return false;
    skip();
    const auto found = byName_.find(name_);
    if (found == byName_.end()) return true;
    Entity& entity = entities_[found->second];
    if (entity.external) return true;
    // The parser finds a reference back into an entity it reads only when the
    // entity is read below the innermost one: a reference to the innermost
    // entity itself is expanded once more.
    const bool innermost = !frames_.empty() && frames_.back().entity == found->second;
    if (entity.open > (innermost ? 1 : 0)) return false;
    characters_ += entity.text.size();
    if (characters_ > limit_) return false;
    if (!entity.text.empty()) enter(found->second);
    return true;
  }

  // A markup declaration; a parameter entity's is recorded.
  bool declaration() {
    if (!lookingAt("<!ENTITY") || !isSpace(peek(8))) {
      skip(2);
      return declarationEnd();
    }
    skip(8);
    skipSpaces();
    bool parameter = false;
    if (peek() == u'%') {
      if (!isSpace(peek(1))) return false;  // a reference inside the declaration
      parameter = true;
      skip();
      skipSpaces();
    }
    readName();
    if (name_.empty()) return false;
    Text name = name_;
    skipSpaces();
    Text value;
    const bool external = !isQuote(peek());
    if (!external && !literal(parameter ? &value : nullptr)) return false;
    if (!declarationEnd()) return false;
    if (parameter && byName_.emplace(name, entities_.size()).second)
      entities_.push_back(Entity{std::move(value), external});
    return true;
  }

  // An entity's literal: character references are replaced, references to
  // general entities kept.
  bool literal(Text* value) {
    const XMLCh quote = peek();
    skip();
    for (XMLCh c = peek(); c != quote; c = peek()) {
      if (c == 0 || c == u'%') return false;
      if (c == u'&' && peek(1) == u'#') {
        if (!characterReference(value)) return false;
        continue;
      }
      if (value) *value += c;
      skip();
    }
    skip();
    return true;
  }

  bool characterReference(Text* value) {
    skip(2);
    const bool hex = peek() == u'x';
    if (hex) skip();
    std::uint32_t code = 0;
    std::size_t digits = 0;
    for (int d = digitValue(peek(), hex); d >= 0; d = digitValue(peek(), hex)) {
      code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
      if (code > 0x10FFFF) return false;
      ++digits;
      skip();
    }
    if (digits == 0 || peek() != u';') return false;
    skip();
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return false;
    if (!value) return true;
    if (code < 0x10000) {
      *value += static_cast<XMLCh>(code);
    } else {
      code -= 0x10000;
      *value += static_cast<XMLCh>(0xD800 + (code >> 10));
      *value += static_cast<XMLCh>(0xDC00 + (code & 0x3FF));
    }
    return true;
  }

  // The rest of a declaration, to its ">" (a reference in it ends the reading).
  bool declarationEnd() {
    if (!skipUntil(u'>', u'%')) return false;
    skip();
    return true;
  }

  xercesc::XMLReader& reader_;
  const std::uint64_t limit_;
  Text file_;  // characters of the file read so far, from fileAt_ on unread
  std::size_t fileAt_ = 0;
  bool fileEnded_ = false;
  std::deque<Entity> entities_;  // a deque: a text stays in place while it is read
  std::unordered_map<Text, std::size_t> byName_;
  std::vector<Frame> frames_;
  const XMLCh* text_ = nullptr;  // the innermost entity's text; null: the file
  std::size_t length_ = 0;
  Text name_;
  std::uint64_t characters_ = 0;
};

}  // namespace

std::uint64_t parameterEntityCharacters(const xercesc::InputSource& source, std::uint64_t limit) {
  // The reader leaves what it took behind when its construction fails: the
  // arena (declared first, so it outlives the reader) frees it, and the stream
  // is held here until the reader is made.
  ParseArena arena;
  std::unique_ptr<xercesc::XMLReader> reader;
  try {
    std::unique_ptr<xercesc::BinInputStream> stream(source.makeStream());
    if (!stream) return 0;
    reader.reset(new (&arena) xercesc::XMLReader(
        source.getPublicId(), source.getSystemId(), stream.get(),
        xercesc::XMLReader::RefFrom_NonLiteral, xercesc::XMLReader::Type_General,
        xercesc::XMLReader::Source_External, false, true, 100, xercesc::XMLReader::XMLV1_0,
        &arena));
    stream.release();
  } catch (const xercesc::XMLException&) {
    return 0;  // the parser cannot read the file either
  }
  return SubsetWalk(*reader, limit).run();
}

}  // namespace Vorlan::X3D
