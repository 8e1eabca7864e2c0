#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_PARAMETERENTITIES_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_PARAMETERENTITIES_H

#include <cstdint>

#include <xercesc/sax/InputSource.hpp>

namespace Vorlan::X3D {

/// The characters that the parameter-entity references of a document's
/// internal subset make the parser read, nested references included, counted
/// before the parser reads the subset (the parser counts none of them).
///
/// The prolog is read with the parser's own character reader, so that it is
/// decoded as the parse decodes it (the encoding the XML declaration names
/// included), and the internal subset is walked as the parser walks it: a
/// reference between declarations expands to its entity's text, which is
/// walked in turn and may declare further entities and reference them; each
/// expansion counts the characters of the entity's text. Character references
/// in a literal are replaced where the entity is declared, the first
/// declaration of a name binds, a name not declared and an external entity
/// read as nothing. The walk ends where the parser's reading ends with a fatal
/// error (a reference inside a declaration, a recursive one, markup left open
/// at the end of an entity's text, anything else out of place) and as soon as
/// the count passes `limit`; so it reads the subset and at most about `limit`
/// characters of entity text, and keeps no more than that.
///
/// The result is above `limit` when the references add more than it; 0 when
/// the file cannot be read or has no internal subset. Only a failure that is
/// not the parser's (memory) is thrown.
std::uint64_t parameterEntityCharacters(const xercesc::InputSource& source, std::uint64_t limit);

}  // namespace Vorlan::X3D

#endif
