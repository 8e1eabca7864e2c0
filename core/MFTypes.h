#ifndef VORLAN_CORE_MFTYPES_H
#define VORLAN_CORE_MFTYPES_H

#include <vector>

#include <vorlan/core/SFColor.h>
#include <vorlan/core/SFRotation.h>
#include <vorlan/core/SFString.h>
#include <vorlan/core/SFVec.h>

namespace Vorlan {

// The multi-valued field types: standard vectors of their element type with a
// constructor from the attribute text. The numeric lists are read by the value
// scanner (a run of blanks, tabs, newlines and commas separates two numbers); an
// element whose text runs out has its missing components at 0.

/// Items "TRUE" and "FALSE" in any case; any other item reads as false.
class MFBool : public std::vector<bool> {
public:
  using std::vector<bool>::vector;
  MFBool() = default;
  explicit MFBool(const SFString& text);
};

class MFInt32 : public std::vector<int> {
public:
  using std::vector<int>::vector;
  MFInt32() = default;
  explicit MFInt32(const SFString& text);
};

class MFFloat : public std::vector<float> {
public:
  using std::vector<float>::vector;
  MFFloat() = default;
  explicit MFFloat(const SFString& text);
};

/// Read in double precision.
class MFDouble : public std::vector<double> {
public:
  using std::vector<double>::vector;
  MFDouble() = default;
  explicit MFDouble(const SFString& text);
};

/// Items in double quotes; text between items is ignored. An item ends at the
/// next double quote, tab or newline, or at the end of the text; there are no
/// escapes.
class MFString : public std::vector<SFString> {
public:
  using std::vector<SFString>::vector;
  MFString() = default;
  explicit MFString(const SFString& text);
};

class MFVec2f : public std::vector<SFVec2f> {
public:
  using std::vector<SFVec2f>::vector;
  MFVec2f() = default;
  explicit MFVec2f(const SFString& text);
};

class MFVec3f : public std::vector<SFVec3f> {
public:
  using std::vector<SFVec3f>::vector;
  MFVec3f() = default;
  explicit MFVec3f(const SFString& text);
};

class MFVec2d : public std::vector<SFVec2d> {
public:
  using std::vector<SFVec2d>::vector;
  MFVec2d() = default;
  explicit MFVec2d(const SFString& text);
};

class MFVec3d : public std::vector<SFVec3d> {
public:
  using std::vector<SFVec3d>::vector;
  MFVec3d() = default;
  explicit MFVec3d(const SFString& text);
};

class MFPoint2f : public std::vector<SFPoint2f> {
public:
  using std::vector<SFPoint2f>::vector;
  MFPoint2f() = default;
  explicit MFPoint2f(const SFString& text);
};

class MFPoint3f : public std::vector<SFPoint3f> {
public:
  using std::vector<SFPoint3f>::vector;
  MFPoint3f() = default;
  explicit MFPoint3f(const SFString& text);
};

class MFColorRGBA : public std::vector<SFColorRGBA> {
public:
  using std::vector<SFColorRGBA>::vector;
  MFColorRGBA() = default;
  explicit MFColorRGBA(const SFString& text);
};

class MFColor : public std::vector<SFColor> {
public:
  using std::vector<SFColor>::vector;
  MFColor() = default;
  explicit MFColor(const SFString& text);
  /// The same colours, opaque.
  operator MFColorRGBA() const;
};

class MFRotation : public std::vector<SFRotation> {
public:
  using std::vector<SFRotation>::vector;
  MFRotation() = default;
  explicit MFRotation(const SFString& text);
};

}  // namespace Vorlan

#endif
