#include "Engine/UI/TextSizeGroup.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, TextSizeGroup);

float TextSizeGroup::sharedSize() const {
  float shared = 0;
  for (const Handle<TextLabel> label : owner().componentsInChildren<TextLabel>()) {
    if (!label->isActiveAndEnabled() || label->owner().name() != _labels || label->text().empty()) continue;
    const float size = label->sizeInItsBox();
    shared = shared == 0 ? size : std::min(shared, size);
  }
  return shared;
}

}  // namespace brisk
