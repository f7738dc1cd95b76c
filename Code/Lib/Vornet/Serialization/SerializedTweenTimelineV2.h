#pragma once

#include <vector>

#include "Code/Lib/Vornet/ITweenTimeline.h"
#include "Code/Lib/Vornet/Serialization/ISerializedTweenTimelineElementBase.h"
#include "Code/Lib/Vornet/Serialization/Invalidatable.h"
#include "Engine/Assets/AnyKind.h"

namespace brisk {

/// An authored list of timed elements, and the timeline that is built from it.
class SerializedTweenTimelineV2 final : public Invalidatable {
 public:
  using AnyElement = AnyKind<ISerializedTweenTimelineElementBase>;

  class Element {
   public:
    Element() = default;
    Element(float startsAt, int timelineChannelIdx, AnyElement element)
        : _startsAt(startsAt), _timelineChannelIdx(timelineChannelIdx), _element(std::move(element)) {}

    float startsAt() const { return _startsAt; }
    const AnyElement& element() const { return _element; }
    bool isValid() const { return _element && _element->isValid(); }
    /// 0 without an element.
    float endTime() const { return _element ? _startsAt + _element->duration() : 0; }
    void setEndTime(float time);
    /// A copy with an authored element of its own, on the same targets.
    Element deepClone() const;

    /// Reads the short form, in which the kind and its fields stand beside `_startsAt`.
    void loadFlat(const ContentValue& entry);

   private:
    float _startsAt = 0;
    /// The row on which a tool draws it.
    int _timelineChannelIdx = 0;
    AnyElement _element;
    AUTHORED_FIELDS(quantity<quantities::Seconds>(_startsAt), _timelineChannelIdx, _element);
  };

  /// Built once. Invalid elements are logged against `parent` and left out.
  TimelinePtr timeline(Handle<EngineObject> parent);
  bool buildingTimeline() const { return _buildingTimeline; }
  const std::vector<Element>& elements() const { return _elements; }
  void invalidate() override { _timeline = nullptr; }

 private:
  void loadShorthand(const ContentValue& list);
  TimelinePtr build(Handle<EngineObject> parent) const;

  std::vector<Element> _elements;
  AUTHORED_FIELDS(_elements);

  TimelinePtr _timeline;
  bool _buildingTimeline = false;
};

}  // namespace brisk
