#include "Code/Shop/ShopBindings.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

void bindText(Handle<TextLabel> label, const IRxVal<std::string>& text, const ITracker& tracker) {
  text.subscribe(tracker, [label](const std::string& now) { label->setText(now); });
}

void bindActive(Handle<SceneObject> object, const IRxVal<bool>& isActive, const ITracker& tracker) {
  isActive.subscribe(tracker, [object](bool active) { object->setActive(active); });
}

void bindBadge(Handle<SceneObject> badge, const IRxVal<int>& counter, const ITracker& tracker) {
  bindActive(badge, counter.map([](int count) { return count > 0; }), tracker);
}

}  // namespace brisk
