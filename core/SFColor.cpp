/*
 * Reads colours from attribute text. One scanner runs through the whole text, so the order of the
 * reads decides which number each component gets.
 */
#include <vorlan/core/SFColor.h>

#include <vorlan/core/ValueScanner.h>

namespace Vorlan {

const SFColor SFColor::null(0, 0, 0);
const SFColorRGBA SFColorRGBA::null(0, 0, 0, 0);

SFColor::SFColor(const SFString& text) {
  ValueScanner in(text);
  r = in.readFloat();
  g = in.readFloat();
  b = in.readFloat();
}

SFColorRGBA::SFColorRGBA(const SFString& text) {
  ValueScanner in(text);
  r = in.readFloat();
  g = in.readFloat();
  b = in.readFloat();
  a = in.readFloat();
}

}  // namespace Vorlan
