/*
 * Prefixes each block the parser asks for with a header in a circular doubly linked list, so that
 * single blocks can be unlinked and the destructor can free those still listed.
 */
#include <vorlan/x3d/processors/internal/ParseArena.h>

#include <new>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace Vorlan::X3D {

// The list head points at itself when empty, so linking and unlinking need no null checks.
ParseArena::ParseArena() : list_{&list_, &list_} {}

ParseArena::~ParseArena() {
  Header* header = list_.next;
  while (header != &list_) {
    Header* next = header->next;
    ::operator delete(header);
    header = next;
  }
}

xercesc::MemoryManager* ParseArena::getExceptionMemoryManager() {
  return xercesc::XMLPlatformUtils::fgMemoryManager;
}

void* ParseArena::allocate(XMLSize_t size) {
  void* memory = nullptr;
  try {
    memory = ::operator new(sizeof(Header) + size);
  } catch (const std::bad_alloc&) {
    throw xercesc::OutOfMemoryException();
  }
  auto* header = static_cast<Header*>(memory);
  header->previous = &list_;
  header->next = list_.next;
  list_.next->previous = header;
  list_.next = header;
  // The caller gets the address just past the header; deallocate steps back one header to find it.
  return header + 1;
}

void ParseArena::deallocate(void* block) {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  header->previous->next = header->next;
  header->next->previous = header->previous;
  ::operator delete(header);
}

}  // namespace Vorlan::X3D
