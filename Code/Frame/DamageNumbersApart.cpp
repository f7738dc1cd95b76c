#include "Code/Frame/DamageNumbersApart.h"

#include <algorithm>

#include "Code/Frame/DamageNumberVisual.h"
#include "Engine/Core/Rect.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

/// In pixels, between two numbers that were moved apart.
constexpr float spacing = 2;
/// Each round clears one older number, up to perspective's rounding; a few more rounds absorb that.
constexpr int extraRounds = 4;

/// How many pixels lift the box clear of the highest of `older` that it covers; 0 when it covers none.
float pixelsToClear(const Rect& box, const std::vector<Rect>& older) {
  float highest = box.y;
  for (const Rect& below : older) {
    if (box.overlaps(below)) highest = std::max(highest, below.yMax() + spacing);
  }
  return highest - box.y;
}

}  // namespace

void DamageNumbersApart::add(Handle<DamageNumberVisual> number, Vector3 position) {
  // A pooled number may come back before the frame has seen it go.
  std::erase_if(_shown, [&](const Shown& shown) { return shown.number == number; });
  _shown.push_back({number, position});
}

void DamageNumbersApart::onLateFrame() {
  std::erase_if(_shown, [](const Shown& shown) { return !shown.number || !shown.number->owner().isActiveInScene(); });
  const Handle<Camera> camera = Camera::main();
  if (!camera) return;

  std::vector<Rect> older;
  for (Shown& shown : _shown) {
    SceneObject& root = shown.number->owner();
    root.setPosition(shown.placed + Vector3(0, shown.lift, 0));
    Option<Rect> box = shown.number->onScreen(*camera);
    for (int round = 0; box && round < static_cast<int>(older.size()) + extraRounds; ++round) {
      const float pixels = pixelsToClear(*box, older);
      if (pixels <= 0) break;
      const Vector3 at = root.position();
      const float pixelsPerUnit = camera->worldToScreen(at + Vector3::up()).y - camera->worldToScreen(at).y;
      // Seen from straight above, lifting does not move the number on the screen.
      if (pixelsPerUnit <= 0) break;
      shown.lift += pixels / pixelsPerUnit;
      root.setPosition(shown.placed + Vector3(0, shown.lift, 0));
      box = shown.number->onScreen(*camera);
    }
    if (box) older.push_back(*box);
  }
}

}  // namespace brisk
