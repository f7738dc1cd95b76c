/*
 * Answers what the UI shows by walking the canvases on display, and what a pointer would touch by
 * hit testing. `visible` is the filter that the lists share: it collects components by role and
 * drops those whose rect misses the screen or their mask. `obstacleToTapping` joins both sources,
 * and `visibleButtons` asks it about each button. Nothing is kept between calls, so an answer
 * holds only for the moment it was asked.
 */
#include "Engine/UI/UiQuery.h"

#include <algorithm>

#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Text/Markup.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasWalk.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/TapGuard.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiHit.h"

namespace brisk {
namespace {

// An object without a `UiRect` counts as an empty rect at its position, so its centre is that
// position.
Rect screenRectOf(const SceneObject& object) {
  const auto* rect = object.findComponent<UiRect>();
  return rect ? rect->screenRect() : Rect(object.position().xy(), {});
}

Rect windowOf(const ShownComponent& shown) {
  const Rect screen({}, Screen::size());
  return shown.inherited.clip ? shown.inherited.clip->intersection(screen) : screen;
}

/// `overTheScene` leaves out the canvases that are drawn behind the scene.
std::vector<ShownComponent> visible(UiRoles wanted, bool overTheScene = false) {
  std::vector<ShownComponent> found;
  for (const Canvas* canvas : Canvas::showing()) {
    if (!overTheScene || !canvas->isBehindScene()) collectShown(*canvas, wanted, found);
  }
  // A mask without area, or one that lies off the screen, leaves no window, and that hides the
  // component whatever its own rect is.
  std::erase_if(found, [](const ShownComponent& shown) {
    const Rect window = windowOf(shown);
    return window.width <= 0 || window.height <= 0 || !window.overlaps(screenRectOf(shown.component->owner()));
  });
  return found;
}

// Overlapping the window is not enough here, as the point itself must lie in it. With a mask from
// y 0 to 100, a row from 90 to 130 is listed as visible, yet its centre at 110 is not shown.
bool showsPoint(const SceneObject& object, Vector2 point) {
  const std::vector<ShownComponent> shown = visible({.pressable = true, .rect = true});
  return std::any_of(shown.begin(), shown.end(), [&](const ShownComponent& each) {
    return &each.component->owner() == &object && windowOf(each).contains(point);
  });
}

}  // namespace

bool UiQuery::isUiUnderPointer() { return topHitAt(Input::primary().position).exists(); }

Handle<SceneObject> UiQuery::topHitAt(Vector2 point) { return UiHit::topmostAt(point).object; }

void UiQuery::hitsAt(Vector2 point, std::vector<Handle<SceneObject>>& hits) {
  hits.clear();
  for (const UiHit& hit : UiHit::allAt(point)) hits.push_back(hit.object);
}

std::vector<std::string> UiQuery::visibleTexts() {
  std::vector<std::string> texts;
  for (const TextLabel* label : visibleLabels()) {
    // A text made up of markup alone has nothing to read and is left out.
    if (std::string readable = Markup::parse(label->text()).visibleText(); !readable.empty()) {
      texts.push_back(std::move(readable));
    }
  }
  return texts;
}

std::vector<const TextLabel*> UiQuery::visibleLabels() {
  std::vector<const TextLabel*> labels;
  for (const ShownComponent& shown : visible({.graphic = true})) {
    const auto* label = dynamic_cast<const TextLabel*>(shown.component);
    if (label && label->color().a > 0) labels.push_back(label);
  }
  return labels;
}

std::vector<VisibleGraphic> UiQuery::graphicsInFront(const SceneObject& apart) {
  const Rect screen({}, Screen::size());
  std::vector<VisibleGraphic> found;
  for (const ShownComponent& shown : visible({.graphic = true}, true)) {
    const auto& graphic = dynamic_cast<const Graphic&>(*shown.component);
    // These skips come before the covering test, so a full-screen graphic that is transparent or
    // inside `apart` does not clear the list.
    if (graphic.owner().isWithin(apart) || graphic.color().a <= 0) continue;
    const auto* label = dynamic_cast<const TextLabel*>(&graphic);
    if (label && Markup::parse(label->text()).visibleText().empty()) continue;
    const Rect rect = screenRectOf(graphic.owner());
    if (rect.xMin() <= screen.xMin() && rect.yMin() <= screen.yMin() && rect.xMax() >= screen.xMax() &&
        rect.yMax() >= screen.yMax()) {
      // The covering graphic is itself left out. Drawn in the order counter, backdrop, message,
      // only the message remains.
      found.clear();
      continue;
    }
    found.push_back({&graphic, rect.intersection(windowOf(shown))});
  }
  return found;
}

std::vector<VisibleButton> UiQuery::visibleButtons() {
  std::vector<VisibleButton> buttons;
  for (const ShownComponent& shown : visible({.pressable = true})) {
    SceneObject& object = shown.component->owner();
    const bool enabled = shown.inherited.interactable && dynamic_cast<Pressable&>(*shown.component).isEnabled();
    // Each button costs another walk of the canvases and a hit test.
    buttons.push_back({&object, screenRectOf(object), enabled, !obstacleToTapping(object)});
  }
  return buttons;
}

Vector2 UiQuery::centerOf(const SceneObject& object) { return screenRectOf(object).center(); }

std::optional<std::string> UiQuery::obstacleToTapping(const SceneObject& object) {
  const Vector2 center = centerOf(object);
  if (!showsPoint(object, center)) return "is hidden";

  const UiHit top = UiHit::topmostAt(center);
  const Handle<SceneObject> hit = top.object;
  const Handle<Component> button = nearestHandler<Pressable>(Handle<SceneObject>::fromId(object.id()));
  // The tap arrives if it lands inside the object, or if what it lands on leads to the same
  // handler, as with two parts of one button.
  if ((hit && hit->isWithin(object)) || (button && button == nearestHandler<Pressable>(hit))) {
    if (!top.interactable) return "takes no tap while its screen fades";
    if (TapGuard::dropsTap()) return "would be the second tap of a double tap that changed the screen";
    return std::nullopt;
  }
  // A hit on one of the object's own ancestors, such as the panel behind it, is not a cover. It
  // means that the tap fell through the object.
  if (hit && !object.isWithin(*hit)) return "is covered by " + hit->path();
  if (button) return "has no graphic that catches the pointer";
  return std::nullopt;
}

}  // namespace brisk
