/*
 * Finds the smallest fitting size among active labels with the asking label's object name and
 * kind, measuring them afresh on each call.
 */
#include "Engine/UI/TextSizeGroup.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Render/Text/Typeface.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, TextSizeGroup);

float TextSizeGroup::sharedSize(const TextLabel& asking) const {
  if (asking.owner().name() != _labels) return 0;
  const bool number = Typeface::isNumber(asking.text());
  float shared = 0;
  for (const Handle<TextLabel> label : owner().componentsInChildren<TextLabel>()) {
    if (!label->isActiveAndEnabled() || label->owner().name() != _labels || label->text().empty()) continue;
    if (Typeface::isNumber(label->text()) != number) continue;
    const float size = label->sizeInItsBox();
    // 0 means no size yet: sizes of 20, 14 and 17 leave 20, 14 and 14.
    shared = shared == 0 ? size : std::min(shared, size);
  }
  return shared;
}

}  // namespace brisk
