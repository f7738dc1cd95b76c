/*
 * Lets one authored timeline be nested in another: a component owns the timeline, and an element
 * refers to that component and passes duration, contents and invalidation through.
 */
#pragma once

#include "Code/Lib/Vornet/Version1/SerializedTweenTimeline.h"

namespace brisk {

class VornetTimeline final : public Component, public Invalidatable {
 public:
  SerializedTweenTimeline& timeline() { return _timeline; }
  void invalidate() override { _timeline.invalidate(); }

 private:
  void check(ContentCheck& check);

  SerializedTweenTimeline _timeline;
  AUTHORED_FIELDS(_timeline);
};

/// Plays another timeline as one element.
class TimelineReference final : public SerializedTweenTimelineElement {
 public:
  Handle<VornetTimeline> referenced() const { return _timeline; }
  // The first timeline() gives the authored wrapper, the second the timeline built from it. The
  // reference must be set.
  float duration() override { return _timeline->timeline().timeline()->duration(); }
  std::vector<TweenElementPtr> elements() override;
  void invalidate() override;

 private:
  Handle<VornetTimeline> _timeline;
  AUTHORED_FIELDS(_timeline);

  // Empty means not yet built.
  std::vector<TweenElementPtr> _elements;
};

}  // namespace brisk
