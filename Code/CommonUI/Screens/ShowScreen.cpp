#include <vector>

#include "Code/Lib/UI/Toggles/PerStateElement.h"
#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UiGroup.h"

namespace brisk::StateToggleElement {
namespace {

/// Gives each state a group, and fades from whichever are showing to the state's own. That one alone takes input, once
/// it has faded in (its group is a screen); the others are switched off once they have faded.
class ShowScreen final : public PerStateElement<Handle<UiGroup>> {
 public:
  std::string label2() const override { return "ShowScreen"; }

  void RegisterTransitionStart() override {
    _startAlphas.clear();
    for (const auto& entry : values()) _startAlphas.push_back(entry.value() ? entry.value()->alpha() : 0);
  }

  void Update(float percentage, int toIndex) override {
    if (_startAlphas.empty()) RegisterTransitionStart();
    for (std::size_t i = 0; i < values().size(); ++i) {
      const Handle<UiGroup> screen = values()[i].value();
      if (!screen) continue;
      const bool isCurrent = screen == valueAt(toIndex);
      screen->setAlpha(math::lerp(_startAlphas[i], isCurrent ? 1.f : 0.f, percentage));
      screen->setInteractable(isCurrent);
      screen->setBlocksPointer(isCurrent);
      screen->owner().setActive(isCurrent || screen->alpha() > 0);
    }
  }

 private:
  std::vector<float> _startAlphas;
};

REGISTER_KIND(IElementBase, ShowScreen);

}  // namespace
}  // namespace brisk::StateToggleElement
