/*
 * Builds a rotation from text with four reads whose order is the text's order.
 */
#include <vorlan/core/SFRotation.h>

#include <vorlan/core/ValueScanner.h>

namespace Vorlan {

SFRotation::SFRotation(const SFString& text) {
  ValueScanner in(text);
  x = in.readFloat();
  y = in.readFloat();
  z = in.readFloat();
  angle = in.readFloat();
}

}  // namespace Vorlan
