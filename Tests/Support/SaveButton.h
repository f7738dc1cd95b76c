#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UiQuery.h"
#include "Engine/UI/UiRect.h"

namespace brisk {

/// What of the screen the saving notice's button would cover where it stands, shown or not: the paths of the graphics
/// in front of the ground that overlap it.
inline std::vector<std::string> graphicsUnderTheSaveButton() {
  const SceneObject& notice = *Scene::find("SavingNotice");
  SceneObject& ask = *notice.findChild("Safe/Ask");
  const Vector3 scale = ask.localScale();
  ask.setLocalScale(Vector3::one());
  const Rect area = ask.component<UiRect>()->screenRect();
  ask.setLocalScale(scale);
  std::vector<std::string> covered;
  for (const VisibleGraphic& shown : UiQuery::graphicsInFront(notice)) {
    if (shown.area.overlaps(area)) covered.push_back(shown.graphic->owner().path());
  }
  return covered;
}

}  // namespace brisk
