#pragma once

#include "Code/Lib/Vornet/TweenTimelineElement.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

/// The family of everything that content can put on a timeline. Each kind is its own run-time element.
class ISerializedTweenTimelineElementBase : public TweenTimelineElement,
                                            public std::enable_shared_from_this<ISerializedTweenTimelineElementBase> {
 public:
  TweenElementPtr toTimelineElement() { return shared_from_this(); }

  /// Ignored by a kind whose length is not its own to choose.
  virtual void trySetDuration(float duration) = 0;
  virtual Handle<EngineObject> getTarget() const = 0;
  /// An invalid element is left out when its timeline is built.
  virtual bool isValid() const { return getTarget().exists(); }
  /// The colour of its bar in a tool.
  virtual Color editorColor() const { return Color::white(); }
  /// Called while loading an entry that names no `_target`. A kind for which that is natural takes the timeline's
  /// object.
  virtual void loadDefaultTarget(const ContentValue& /*entry*/) {}
};

/// The tweeners.
class ISerializedTweenTimelineElement : public ISerializedTweenTimelineElementBase {};

/// The elements without length.
class ISerializedTweenTimelineCallback : public ISerializedTweenTimelineElementBase {};

}  // namespace brisk
