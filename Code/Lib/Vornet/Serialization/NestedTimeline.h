#pragma once

#include "Code/Lib/Vornet/Serialization/SerializedTweenerV2Base.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"

namespace brisk {

/// The kind "TweenManager": plays another component's timeline as a part of this one. That component's own manager is
/// neither started nor stopped.
class NestedTimeline final : public SerializedTweenerV2Base<VornetManagerV2> {
 public:
  bool hasDuration() const { return _customDuration; }
  float duration() const override;
  void trySetDuration(float duration) override;
  /// False too while the target's timeline is being built, which means that it holds this one.
  bool isValid() const override;
  Color editorColor() const override { return TweenerColors::cNested; }
  void loadDefaultTarget(const ContentValue& /*entry*/) override {}

  void applyStateAt(float time) override;
  void setRelativeTimePassed(const TweenMove& move) override;

 private:
  /// The move in the target's time.
  TweenMove convert(TweenMove move) const;
  void loadShorthand(const ContentValue& target);
  void check(ContentCheck& check) const;

  bool _customDuration = false;
  bool _reversed = false;
  /// Counts only without a custom duration.
  float _timeScale = 1;
  AUTHORED_FIELDS_AFTER(SerializedTweenerV2Base, _customDuration, _reversed, _timeScale);
};

}  // namespace brisk
