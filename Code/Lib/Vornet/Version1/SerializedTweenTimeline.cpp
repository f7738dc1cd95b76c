/*
 * Turns a list of entries into a timeline by walking it once in order, as each start may depend on
 * the entry before. The result is kept until `invalidate()`, which also clears what the entries
 * keep.
 */
#include "Code/Lib/Vornet/Version1/SerializedTweenTimeline.h"

#include <cmath>
#include <stdexcept>

#include "Code/Lib/Vornet/TweenTimeline.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Format.h"

namespace brisk {

float SerializedTweenTimeline::Element::at(float lastElementTime, float lastElementDuration) const {
  switch (_at) {
    case At::AfterLastElement:
      // After a start of 1 and a length of 2, an offset of -0.5 gives 2.5 here, 0.5 with the last
      // element and -0.5 as a specific time.
      return lastElementTime + lastElementDuration + _timeOffset;
    case At::WithLastElement:
      return lastElementTime + _timeOffset;
    case At::SpecificTime:
      return _timeOffset;
  }
  throw std::invalid_argument(format("Unknown start rule {0}", static_cast<int>(_at)));
}

std::string SerializedTweenTimeline::Element::toString() const {
  return format("{0}{1}: {2}", _title.empty() ? "" : _title + " | ", startText(), _element ? _element->toString() : "");
}

std::string SerializedTweenTimeline::Element::startText() const {
  if (_at == At::SpecificTime) return format("@ {0}s", _timeOffset);
  if (_timeOffset == 0) return std::string(enumName(_at));
  return format(_timeOffset > 0 ? "{0} + {1}s" : "{0} - {1}s", enumName(_at), std::abs(_timeOffset));
}

TimelinePtr SerializedTweenTimeline::timeline() {
  if (_timeline) return _timeline;
  TweenTimeline::Builder builder;
  // With both at 0, the first entry starts at its own offset under each rule.
  float lastTime = 0;
  float lastDuration = 0;
  for (const Element& entry : _elements) {
    lastTime = entry.at(lastTime, lastDuration);
    for (const TweenElementPtr& element : entry.element()->elements()) builder.insert(lastTime, element);
    // Updated last, since `at` needs the length of the entry before.
    lastDuration = entry.element()->duration();
  }
  _timeline = builder.build();
  return _timeline;
}

void SerializedTweenTimeline::invalidate() {
  _timeline = nullptr;
  for (Element& entry : _elements) entry.invalidate();
}

}  // namespace brisk
