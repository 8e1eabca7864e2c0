#ifndef VORLAN_CORE_FIELDTEXT_H
#define VORLAN_CORE_FIELDTEXT_H

#include <iosfwd>
#include <type_traits>

#include <vorlan/core/MFTypes.h>
#include <vorlan/core/SFColor.h>
#include <vorlan/core/SFMatrix34f.h>
#include <vorlan/core/SFRotation.h>
#include <vorlan/core/SFString.h>
#include <vorlan/core/SFVec.h>

namespace Vorlan {

// The text forms of field values as written to files. Single floats and doubles
// are written in the general format with 6 significant digits (as "%.6g"),
// MFDouble elements with 15 ("%.15g"); components are joined by " ", list
// elements of several components by ", ". Empty lists give the empty text. The
// texts are the same whatever the global C or C++ locale is. No text says "inf"
// or "nan": an infinity is written as the largest finite value of its sign (of
// float or of double, as the value is), a NaN as 0, so every text reads back as
// the value it says.

/// "TRUE" or "FALSE". Takes exactly a bool, so that pointers and values that
/// convert to one do not end up here.
template <class T, std::enable_if_t<std::is_same<T, bool>::value, int> = 0>
SFString toSFString(T value) {
  return SFString(value ? "TRUE" : "FALSE");
}
SFString toSFString(int value);
SFString toSFString(float value);
/// Also 6 significant digits.
SFString toSFString(double value);
SFString toSFString(SFVec2f value);
SFString toSFString(SFVec3f value);
SFString toSFString(SFColor value);
SFString toSFString(SFColorRGBA value);
SFString toSFString(SFRotation value);

SFString toSFString(const MFInt32& values);
SFString toSFString(const MFFloat& values);
SFString toSFString(const MFDouble& values);
SFString toSFString(const MFVec2f& values);
SFString toSFString(const MFVec3f& values);
SFString toSFString(const MFColor& values);
SFString toSFString(const MFColorRGBA& values);
SFString toSFString(const MFRotation& values);
/// Each item in double quotes (a quote inside an item is written as it is),
/// joined by ", ".
SFString toSFString(const MFString& values);

/// The DEF and USE attributes: ` DEF="def"` when def is not empty, then
/// ` USE="use"` when use is not empty.
SFString toSFString(const SFString& def, const SFString& use);

// Listings for debugging: numbers in the stream's current format.
std::ostream& operator<<(std::ostream& out, const SFVec2f& v);
std::ostream& operator<<(std::ostream& out, const SFVec3f& v);
std::ostream& operator<<(std::ostream& out, const SFPoint2f& p);
std::ostream& operator<<(std::ostream& out, const SFPoint3f& p);
std::ostream& operator<<(std::ostream& out, const SFVec2d& v);
std::ostream& operator<<(std::ostream& out, const SFVec3d& v);
std::ostream& operator<<(std::ostream& out, const SFColor& c);
std::ostream& operator<<(std::ostream& out, const SFColorRGBA& c);
std::ostream& operator<<(std::ostream& out, const SFRotation& r);
/// Three lines "| a b c t |", one per row.
std::ostream& operator<<(std::ostream& out, const SFMatrix34f& m);

std::ostream& operator<<(std::ostream& out, const MFInt32& values);
std::ostream& operator<<(std::ostream& out, const MFFloat& values);
std::ostream& operator<<(std::ostream& out, const MFDouble& values);
/// Items joined by " ", without quotes.
std::ostream& operator<<(std::ostream& out, const MFString& values);
/// "TRUE" or "FALSE" per item, joined by ", ".
std::ostream& operator<<(std::ostream& out, const MFBool& values);
std::ostream& operator<<(std::ostream& out, const MFVec2f& values);
std::ostream& operator<<(std::ostream& out, const MFVec3f& values);
std::ostream& operator<<(std::ostream& out, const MFVec2d& values);
std::ostream& operator<<(std::ostream& out, const MFVec3d& values);
std::ostream& operator<<(std::ostream& out, const MFPoint2f& values);
std::ostream& operator<<(std::ostream& out, const MFPoint3f& values);
std::ostream& operator<<(std::ostream& out, const MFColor& values);
std::ostream& operator<<(std::ostream& out, const MFColorRGBA& values);
std::ostream& operator<<(std::ostream& out, const MFRotation& values);

}  // namespace Vorlan

#endif
