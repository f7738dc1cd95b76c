#pragma once

#include <typeindex>
#include <variant>

#include "Code/Lib/Vornet/Serialization/SerializedEaseChoice.h"
#include "Engine/Assets/AnyKind.h"

namespace brisk {

/// The family of eases with parameters; see ComplexEases.h.
class IComplexSerializedEase : public Invalidatable {
 public:
  virtual ~IComplexSerializedEase() = default;

  virtual std::string easeName() const = 0;
  virtual Ease ease() const = 0;
  void invalidate() override {}
};

/// In content: a name (`BackOut`, `Punch`), a kind with its parameters (`{Punch: [6, 0.5]}`), or the keys of a curve.
class SerializedEaseV2 final : public SerializedEaseChoice<AnyKind<IComplexSerializedEase>> {
 public:
  using SerializedEaseChoice::SerializedEaseChoice;

 private:
  friend struct AuthoredAccess;

  void loadShorthand(const ContentValue& content);
  bool loadExtraKey(const ContentValue& key, const ContentValue& value);
};

/// What a tool's ease picker holds: a named ease, or the type of a complex one.
using SelectedEase = std::variant<SimpleSerializedEase, std::type_index>;

}  // namespace brisk
