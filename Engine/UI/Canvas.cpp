/*
 * Fits each canvas to the screen and draws the UI below it. Enabling a canvas moves it to the end
 * of a shared list, from which the showing ones are sorted into layers. Drawing collects the
 * visible components in tree order and paints each with the transform, clip and alpha that it
 * inherits.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/ObjectPool.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Sprites/DrawList.h"
#include "Engine/UI/CanvasWalk.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UiDrawable.h"
#include "Engine/UI/UiShadow.h"

namespace brisk {

REGISTER_KIND(Component, Canvas);

namespace {

/// Every canvas of the scene, in the order in which they were last enabled.
std::vector<Handle<Canvas>> canvases;

void moveToEndOfList(Handle<Canvas> canvas) {
  // Clears out handles of destroyed canvases as well, so the list does not grow from scene to
  // scene.
  std::erase_if(canvases, [canvas](Handle<Canvas> each) { return each == canvas || !each; });
  canvases.push_back(canvas);
}

void paintGraphic(DrawList& list, const ShownComponent& shown, float pixelsPerUnit) {
  auto& graphic = static_cast<Graphic&>(*shown.component);
  const Color color = graphic.color().withAlpha(graphic.color().a * shown.inherited.alpha);
  const std::optional<Rect>& clip = shown.inherited.clip;
  // This also skips the shadow, which fades with its graphic.
  if (color.a <= 0 || (clip && !clip->overlaps(graphic.uiRect().screenRect()))) return;

  if (shown.shadow) {
    const Matrix4 toScreen = list.transform();
    const Color ink = shown.shadow->effectColor();
    // Multiplied on the right, the offset is in the graphic's own units and turns and scales with
    // it. The shadow is painted first, so it lies beneath.
    list.setTransform(toScreen * Matrix4::trs(Vector3(shown.shadow->offset()), {}, Vector3::one()));
    graphic.paint(list, ink.withAlpha(ink.a * color.a), pixelsPerUnit);
    list.setTransform(toScreen);
  }
  graphic.paint(list, color, pixelsPerUnit);
}

}  // namespace

// A screen of 720 by 1600 allows 2 across and 2.5 down; the smaller, 2, keeps the whole design
// size visible.
float Canvas::scaleFactor() { return std::min(Screen::size().x / designSize.x, Screen::size().y / designSize.y); }

std::vector<Canvas*> Canvas::showing() {
  std::vector<Canvas*> found;
  for (const Handle<Canvas> canvas : canvases) {
    if (canvas && canvas->isActiveAndEnabled()) found.push_back(canvas.get());
  }
  std::stable_sort(found.begin(), found.end(), [](const Canvas* a, const Canvas* b) {
    // False sorts before true, so a backdrop of order 9 still lies below an overlay of order 0.
    // The stable sort leaves equals in list order, the last enabled on top.
    return std::pair(!a->_behindScene, a->_sortOrder) < std::pair(!b->_behindScene, b->_sortOrder);
  });
  return found;
}

void Canvas::fitAllToScreen() {
  // Walks a copy, so a change to the list during a fit cannot invalidate the loop.
  for (const Handle<Canvas> canvas : std::vector(canvases)) {
    if (canvas) canvas->fitToScreen();
  }
}

DrawPlacement Canvas::drawPlacement() const {
  return {_behindScene ? DrawPass::BehindScene : DrawPass::Overlay, _sortOrder};
}

void Canvas::draw(DrawList& list, const DrawView& /*view*/) {
  ScratchList<ShownComponent> all;
  collectShown(*this, {.graphic = true, .drawable = true}, *all);
  for (const ShownComponent& shown : *all) {
    const Matrix4& toScreen = shown.component->owner().localToWorld();
    // The columns' lengths are the pixels that one unit covers along x and y. Under an uneven
    // scale of 2 by 3 the larger, 3, counts.
    const float pixelsPerUnit = std::max(toScreen.column(0).magnitude(), toScreen.column(1).magnitude());
    // The drawing state is set for each component, so nothing left by the one before carries over.
    list.setTransform(toScreen);
    list.setClip(shown.inherited.clip);
    list.setBlend(DrawBlend::Alpha);
    if (shown.roles.graphic) {
      paintGraphic(list, shown, pixelsPerUnit);
    } else {
      // The walk returns only components with one of the two wanted roles, so one that is no
      // graphic must be a drawable. A component with both is painted as a graphic.
      dynamic_cast<UiDrawable&>(*shown.component).drawInUi(list, {shown.inherited.alpha, pixelsPerUnit});
    }
  }
}

void Canvas::onAttached() {
  uiRect().setAnchor({});
  uiRect().setPivot({0.5f, 0.5f});
  fitToScreen();
  if (!owner().isTemplate()) moveToEndOfList(this);
}

void Canvas::onParentChanged() { fitToScreen(); }

void Canvas::onEnabled() {
  moveToEndOfList(this);
  setDrawing(true);
}

void Canvas::onDisabled() { setDrawing(false); }

void Canvas::fitToScreen() {
  SceneObject& object = owner();
  const float outerScale = object.parent() ? object.parent()->worldScale().x : 1;
  // Nothing can make up for an outer scale of 0, and the division below would fail.
  if (outerScale == 0) return;

  // Any write to the pose would make every matrix under the canvas stale.
  const Vector3 ownScale = Vector3::one() * (scaleFactor() / outerScale);
  if (object.localScale() != ownScale) object.setLocalScale(ownScale);
  const Vector3 middle(Screen::size() / 2);
  // The tolerance absorbs rounding in the world position, which would otherwise cause a write each
  // time.
  if (distance(object.position(), middle) > 0.01f) object.setPosition(middle);
  uiRect().setSizeDelta(Screen::size() / scaleFactor());
}

}  // namespace brisk
