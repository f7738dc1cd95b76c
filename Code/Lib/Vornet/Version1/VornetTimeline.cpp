/*
 * Registers the timeline and the element that refers to another timeline, and rejects content in
 * which such references lead back to their start.
 */
#include "Code/Lib/Vornet/Version1/VornetTimeline.h"

#include "Code/Lib/Vornet/Serialization/Cycles.h"
#include "Engine/Assets/Register.h"

namespace brisk {
namespace {

REGISTER_KIND(Component, VornetTimeline);
REGISTER_KIND(Component, TimelineReference);

// Lists direct references only. Elements of other kinds and references left unset are skipped, so
// the result holds no null.
std::vector<VornetTimeline*> referencedBy(VornetTimeline* component) {
  std::vector<VornetTimeline*> referenced;
  for (const auto& entry : component->timeline().elements()) {
    const auto reference = entry.element().as<TimelineReference>();
    if (reference && reference->referenced()) referenced.push_back(reference->referenced().get());
  }
  return referenced;
}

}  // namespace

void VornetTimeline::check(ContentCheck& check) {
  check.require(!containsItself(this, referencedBy), "the timeline contains itself");
}

std::vector<TweenElementPtr> TimelineReference::elements() {
  // Built on the first request, then reused until invalidate() empties it.
  if (_elements.empty()) _elements = {_timeline->timeline().timeline()};
  return _elements;
}

void TimelineReference::invalidate() {
  _elements.clear();
  _timeline->invalidate();
}

}  // namespace brisk
