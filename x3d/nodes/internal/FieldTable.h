#ifndef VORLAN_X3D_NODES_INTERNAL_FIELDTABLE_H
#define VORLAN_X3D_NODES_INTERNAL_FIELDTABLE_H

// Field tables: how an X3D node class states its attribute fields once.
//
// A class lists its fields in attribute order in one static table: attribute
// name, member, default, and where a field deviates, how it is stored on load
// or written. The table sets the defaults (default constructor), reads the
// attributes that an element carries (load) and appends those that differ from
// their defaults (write). The field type decides the rest:
//
//   type            load (text of the attribute)       write, when          as
//   bool            upper-cased text == "TRUE"         != default (TRUE)    "FALSE"
//   int             SFString::toInt                    != default           toSFString
//   float, double   toFloat, toDouble                  text != default's    toSFString
//   SFString        the text unchanged                 != default           the text
//   SF value types  the type's constructor from text   text != default's    toSFString
//   MF lists        the type's constructor from text   not empty            toSFString
//
// A single value is written when its text differs from the text of its default:
// a value that differs from the default only beyond the six digits written
// ("1 0.99999994 1" for a scale of "1 1 1") would read back as the default and
// be dropped by the next save, so it is dropped at once. The texts are compared
// only where the values differ. List fields always default to the empty list.
// Every value written goes through appendAttribute, which escapes it for XML.
//
// Example, a class with a float and a bool attribute:
//
//   // Cone.h, private:  static const FieldTable<Cone>& fields();
//   //                   float bottomRadius_;  bool side_;
//   const FieldTable<Cone>& Cone::fields() {
//     static const FieldTable<Cone>& table = *new FieldTable<Cone>{
//         {"bottomRadius", &Cone::bottomRadius_, 1.0f},
//         {"side", &Cone::side_, true}};
//     return table;
//   }
//   Cone::Cone() {
//     fields().setDefaults(*this);
//     defineTypeName(this, "Cone", "Geometry3D", "");
//   }
//   void Cone::load(const X3DFileElement* element) { fields().load(*this, element); }
//   SFString& Cone::write(SFString& out) const { return fields().write(*this, out); }
//
// Tables are built on first use and never destroyed (`*new`), so that nodes
// built or destroyed while the program exits still find them.
//
// Deviations, per field:
//   {"fillStyle", &FillProperties::fillStyle_, SFString("NONE"), AttributeStyle::spaced}
//   {"url", &X3DUrlObject::url_, {}, AttributeStyle::singleQuoted}
//   {"coordIndex", &IndexedFaceSet::coordIndex_, &IndexedFaceSet::setCoordIndex}
//       load reads the value into the member, then hands the member itself to
//       the given member function (closing rules of index lists), which must
//       accept its own member as argument; the default is the type's default.
// Per class: base and mixin parts are read and written by explicit calls of
// their own load and write, where the class's order puts them; a class that
// reads a part but does not write it leaves out the write call.
//
// Copies need nothing from the table: fields are plain members, copied by the
// (defaulted) copy constructor and assignment.

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <vorlan/core/FieldText.h>
#include <vorlan/core/SFString.h>
#include <vorlan/core/X3DFileElement.h>
#include <vorlan/x3d/nodes/AttributeText.h>

namespace Vorlan::X3D {

namespace fieldText {

/// A field value from its attribute text.
template <class T>
T read(const SFString& text) {
  return T(text);
}
template <>
inline bool read<bool>(const SFString& text) {
  return text.upper() == "TRUE";
}
template <>
inline int read<int>(const SFString& text) {
  return text.toInt();
}
template <>
inline float read<float>(const SFString& text) {
  return text.toFloat();
}
template <>
inline double read<double>(const SFString& text) {
  return text.toDouble();
}
template <>
inline SFString read<SFString>(const SFString& text) {
  return text;
}

/// The attribute text of a field value.
template <class T>
SFString text(const T& value) {
  return toSFString(value);
}
inline SFString text(const SFString& value) { return value; }

/// MF lists are standard vectors of their items.
template <class T, class = void>
struct IsList : std::false_type {};
template <class T>
struct IsList<T, std::void_t<typename T::value_type>>
    : std::is_base_of<std::vector<typename T::value_type>, T> {};

/// Whether a field holds its default; lists by emptiness.
template <class T>
bool isDefault(const T& value, const T& defaultValue) {
  if constexpr (IsList<T>::value)
    return value.empty();
  else
    return value == defaultValue;
}

/// Keeps a parameter out of template argument deduction.
template <class T>
struct Same {
  using type = T;
};

}  // namespace fieldText

/// One attribute field of class Owner (see the head of this file).
template <class Owner>
class Field {
public:
  /// A field with its default and write style.
  template <class T>
  Field(const char* name, T Owner::*member,
        const typename fieldText::Same<T>::type& defaultValue = T(),
        AttributeStyle style = AttributeStyle::plain)
      : name_(name), style_(style), access_(std::make_shared<Member<T>>(member, defaultValue, nullptr)) {}

  /// A field whose loaded value is stored through `store`.
  template <class T>
  Field(const char* name, T Owner::*member, void (Owner::*store)(const T&))
      : name_(name), access_(std::make_shared<Member<T>>(member, T(), store)) {}

  const SFString& name() const { return name_; }
  void setDefault(Owner& owner) const { access_->setDefault(owner); }
  void load(Owner& owner, const SFString& text) const { access_->load(owner, text); }
  void write(const Owner& owner, SFString& out) const {
    if (access_->isDefault(owner)) return;
    const SFString text = access_->text(owner);
    if (!access_->isDefaultText(text)) appendAttribute(out, name_, text, style_);
  }

private:
  struct Access {
    virtual ~Access() = default;
    virtual void setDefault(Owner& owner) const = 0;
    virtual void load(Owner& owner, const SFString& text) const = 0;
    virtual bool isDefault(const Owner& owner) const = 0;
    /// Whether a value's text is the default's (never for lists).
    virtual bool isDefaultText(const SFString& text) const = 0;
    virtual SFString text(const Owner& owner) const = 0;
  };

  template <class T>
  struct Member final : Access {
    Member(T Owner::*m, const T& d, void (Owner::*s)(const T&)) : member(m), defaultValue(d), store(s) {
      if constexpr (!fieldText::IsList<T>::value) defaultText = fieldText::text(defaultValue);
    }
    void setDefault(Owner& owner) const override { owner.*member = defaultValue; }
    void load(Owner& owner, const SFString& text) const override {
      owner.*member = fieldText::read<T>(text);
      // The value is stored in place: a large list is never held twice.
      if (store) (owner.*store)(owner.*member);
    }
    bool isDefault(const Owner& owner) const override {
      return fieldText::isDefault(owner.*member, defaultValue);
    }
    bool isDefaultText(const SFString& text) const override {
      return !fieldText::IsList<T>::value && text == defaultText;
    }
    SFString text(const Owner& owner) const override { return fieldText::text(owner.*member); }

    T Owner::*member;
    T defaultValue;
    SFString defaultText;  // empty for lists
    void (Owner::*store)(const T&);
  };

  SFString name_;
  AttributeStyle style_ = AttributeStyle::plain;
  std::shared_ptr<const Access> access_;
};

/// The attribute fields of class Owner, in attribute order.
template <class Owner>
class FieldTable {
public:
  FieldTable(std::initializer_list<Field<Owner>> fields) : fields_(fields) {}

  /// Gives every field its default.
  void setDefaults(Owner& owner) const {
    for (const Field<Owner>& field : fields_) field.setDefault(owner);
  }

  /// Reads each field whose attribute the element carries, in table order.
  void load(Owner& owner, const X3DFileElement* element) const {
    if (!element) return;
    for (const Field<Owner>& field : fields_) {
      const int index = element->getIndexAttribute(field.name());
      if (index >= 0) field.load(owner, element->getAttribute(index));
    }
  }

  /// Appends each field that differs from its default, in table order.
  SFString& write(const Owner& owner, SFString& out) const {
    for (const Field<Owner>& field : fields_) field.write(owner, out);
    return out;
  }

private:
  std::vector<Field<Owner>> fields_;
};

}  // namespace Vorlan::X3D

#endif
