#pragma once

// The first generation of authored animation, in which every element is a component and a `VornetTimeline` lists them.
// The games use `VornetManagerV2`.

#include <string>
#include <vector>

#include "Code/Lib/Vornet/Serialization/Invalidatable.h"
#include "Code/Lib/Vornet/TweenTimelineElement.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class SerializedTweenTimelineElement : public Component, public Invalidatable {
 public:
  virtual float duration() = 0;
  /// They all start at the same time.
  virtual std::vector<TweenElementPtr> elements() = 0;
  virtual std::string toString() const { return name(); }
};

}  // namespace brisk
