/*
 * Loads a list of timed elements from content and turns it into a TweenTimeline when timeline() is
 * first called. In the short form each entry goes through loadFlat(), which finds the kind, makes
 * its element and shares the other fields out between that element and the entry. timeline() keeps
 * what build() returns until invalidate() drops it, so a change to an element shows only after
 * that.
 */
#include "Code/Lib/Vornet/Serialization/SerializedTweenTimelineV2.h"

#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/Vornet/Serialization/LoadKind.h"
#include "Code/Lib/Vornet/TweenTimeline.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Runtime.h"

namespace brisk {
namespace {

using Element = SerializedTweenTimelineV2::Element;

void logError(std::string_view message, Handle<EngineObject> parent) {
  Log::error(format("{0} Parent={1}", message, parent ? parent->name() : "none"), parent);
}

bool namesField(const ContentEntry& entry) { return entry.key.text().starts_with('_'); }

ContentEntry kindOf(const ContentValue& element) {
  std::vector<ContentEntry> entries = element.entries();
  std::erase_if(entries, namesField);
  // {LocalScale: [0, 1], LocalPosition: [2, 3]} fails here, and so does an entry that has fields
  // but no kind.
  if (entries.size() != 1) element.fail("expected one kind in each entry, as in {LocalScale: [0, 1], _startsAt: 0.5}");
  return entries.front();
}

}  // namespace

void Element::setEndTime(float time) {
  // The start stays put: with _startsAt at 0.5, an end of 2 asks for a duration of 1.5.
  if (_element) _element->trySetDuration(time - _startsAt);
}

Element Element::deepClone() const {
  Element clone;
  copyAuthored(*this, clone, Remap());
  return clone;
}

void Element::loadFlat(const ContentValue& entry) {
  const ContentEntry kind = kindOf(entry);
  const LoadingRecord element = loadKind(_element, kind.key);
  element.load(kind.value);

  // Fields beside the kind are loaded after the kind's own value; _ease, for one, goes to the
  // element and _startsAt to this entry.
  const LoadingRecord own{this, valueTypeOf<Element>()};
  for (const ContentEntry& field : entry.entries()) {
    if (!namesField(field)) continue;
    const bool isOwn = field.key.text() == "_startsAt" || field.key.text() == "_timelineChannelIdx";
    (isOwn ? own : element).loadField(field);
  }

  const bool namesTarget = entry.find("_target") || (kind.value.isMap() && kind.value.find("_target"));
  if (!namesTarget) _element->loadDefaultTarget(entry);
}

void SerializedTweenTimelineV2::loadShorthand(const ContentValue& list) {
  const std::vector<ContentValue> entries = list.items();
  _elements = std::vector<Element>(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) _elements[i].loadFlat(entries[i]);
}

TimelinePtr SerializedTweenTimelineV2::timeline(Handle<EngineObject> parent) {
  // The flag is set only while build() runs, so a call that finds it set came from one of the
  // elements being built. The empty answer ends the loop and is not kept.
  if (_buildingTimeline) {
    logError("Cyclical timeline building was detected.", parent);
    return TweenTimeline::empty();
  }
  if (!_timeline) {
    _buildingTimeline = true;
    try {
      _timeline = build(parent);
    } catch (...) {
      // Without this reset the next call would report a cycle that is not there.
      _buildingTimeline = false;
      throw;
    }
    _buildingTimeline = false;
  }
  return _timeline;
}

TimelinePtr SerializedTweenTimelineV2::build(Handle<EngineObject> parent) const {
  TweenTimeline::Builder builder;
  for (const Element& entry : _elements) {
    if (entry.isValid()) {
      builder.insert(entry.startsAt(), entry.element()->toTimelineElement());
    } else if (Runtime::isPlaying()) {
      logError("Element in animation is invalid. Skipping broken element.", parent);
    }
  }
  return builder.build();
}

}  // namespace brisk
