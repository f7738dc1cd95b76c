#pragma once

#include "Code/Lib/Vornet/Serialization/SerializedEaseChoice.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// An ease with parameters, as a component of its own: `Ease_AnimationCurve` or `Ease_Punch`.
class ComplexSerializedEase : public Component, public Invalidatable {
 public:
  /// Made on first use and kept.
  const Ease& ease();
  virtual std::string easeName() const = 0;
  std::string toString() const { return easeName(); }
  void invalidate() override { _ease.reset(); }

 protected:
  virtual Ease createEase() const = 0;

 private:
  std::optional<Ease> _ease;
};

/// In content: an ease's name, or `{_isComplex: true, _complex: Object}`.
class SerializedEase final : public SerializedEaseChoice<Handle<ComplexSerializedEase>> {
 public:
  using SerializedEaseChoice::SerializedEaseChoice;

 private:
  friend struct AuthoredAccess;

  void loadShorthand(const ContentValue& name);
};

}  // namespace brisk
