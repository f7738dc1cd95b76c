#pragma once

#include <string>

#include "Code/Lib/Functional/Hash.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

/// A template as a value and a key, which its type tells apart from a live copy.
template <class A>
class Template {
 public:
  Template() = default;
  explicit Template(Handle<A> wrapped) : _template(wrapped) {}

  Handle<A> template_() const { return _template; }

  bool operator==(const Template&) const = default;
  std::uint32_t hashCode() const { return brisk::hashCode(_template); }
  std::string toString() const {
    return "Template<" + std::string(shortTypeName<A>()) + ">(" + (_template ? _template->name() : "") + ")";
  }

 private:
  /// In content: the template's id.
  void loadShorthand(const auto& content) { content.loadInto(_template); }

  Handle<A> _template;
  AUTHORED_FIELDS(_template);
};

namespace Templates {

template <class A>
Template<A> a(Handle<A> wrapped) {
  return Template<A>(wrapped);
}

}  // namespace Templates

}  // namespace brisk
