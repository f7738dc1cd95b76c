#pragma once

#include <cstdint>

#include "Code/Lib/Vornet/ITweenTimeline.h"
#include "Code/Lib/Vornet/Version1/SerializedTweenTimelineElement.h"

namespace brisk {

/// Element components, each with a rule for its start, and the timeline that is built from them.
class SerializedTweenTimeline final : public Invalidatable {
 public:
  class Element final : public Invalidatable {
   public:
    enum class At : std::uint8_t { AfterLastElement, WithLastElement, SpecificTime };

    Handle<SerializedTweenTimelineElement> element() const { return _element; }
    /// Its start, given the start and the length of the element before it.
    float at(float lastElementTime, float lastElementDuration) const;
    void invalidate() override { _element->invalidate(); }
    std::string_view timeOffsetDescription() const { return _at == At::SpecificTime ? "Time" : "Time Offset"; }
    std::string toString() const;

   private:
    std::string startText() const;

    std::string _title;
    At _at = At::AfterLastElement;
    float _timeOffset = 0;
    Handle<SerializedTweenTimelineElement> _element;
    AUTHORED_FIELDS(_title, _at, quantity<quantities::SecondsEitherWay>(_timeOffset), _element);
  };

  const std::vector<Element>& elements() const { return _elements; }
  /// Built once.
  TimelinePtr timeline();
  void invalidate() override;

 private:
  std::vector<Element> _elements;
  AUTHORED_FIELDS(_elements);

  TimelinePtr _timeline;
};

}  // namespace brisk
