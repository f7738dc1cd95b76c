#include "Engine/UI/WorldCover.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/EnabledList.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UiGroup.h"

namespace brisk {

REGISTER_KIND(Component, WorldCover);

void WorldCover::onEnabled() { EnabledList<ScreenCover>::join(this); }

void WorldCover::onDisabled() { EnabledList<ScreenCover>::leave(this); }

std::optional<Rect> WorldCover::coveredRect() const {
  for (const SceneObject* each = &owner(); each != nullptr; each = each->parent().get()) {
    if (const Handle<UiGroup> group = each->component<UiGroup>(); group && group->alpha() <= 0) return std::nullopt;
  }
  return uiRect().screenRect();
}

}  // namespace brisk
