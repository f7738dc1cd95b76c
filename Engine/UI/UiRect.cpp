/*
 * Keeps a UI rectangle, its object's local position and the rectangles below it in step. The
 * setters store their inputs and end in `place`, which finds the anchor point, moves the object,
 * rebuilds `_rect` around the pivot and passes a changed rectangle on to the children. A move made
 * on the scene object itself shows as a difference from `_placedAt`, and `anchoredPosition` turns
 * it back into an anchored position. `onAttached` settles the defaults and the margin once, before
 * the first placing.
 */
#include "Engine/UI/UiRect.h"

#include "Engine/Assets/Register.h"
#include "Engine/UI/Layout/UiLayout.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

REGISTER_KIND(Component, UiRect);

UiRect& UiRect::of(SceneObject& object) {
  auto* rect = object.findComponent<UiRect>();
  if (!rect) return *object.addComponent<UiRect>();
  // The rectangle may not have been attached yet; if it has, this returns at once.
  rect->onAttached();
  return *rect;
}

void UiRect::setAnchor(UiAnchor anchor) { setPlacement(anchor, anchoredPosition(), _size); }

void UiRect::setPivot(Vector2 pivot) {
  // Picks up a direct move first, since `place` would overwrite it with the stored position.
  _position = anchoredPosition();
  _pivot = pivot;
  place();
}

Vector2 UiRect::anchoredPosition() const {
  // With the anchor point at x 50 and `_position` 10, the object is placed at 60. If it is then
  // moved to 75, the answer is 25.
  return wasMovedDirectly() ? owner().localPosition().xy() - _anchorPoint : _position;
}

void UiRect::setAnchoredPosition(Vector2 position) {
  _position = position;
  place();
}

void UiRect::setSizeDelta(Vector2 delta) { setPlacement(anchor(), anchoredPosition(), delta); }

void UiRect::setPlacement(UiAnchor anchor, Vector2 anchoredPosition, Vector2 sizeDelta) {
  _anchor = anchor;
  _position = anchoredPosition;
  _size = sizeDelta;
  place();
}

void UiRect::setOffsets(Vector2 min, Vector2 max) {
  _size = max - min;
  // Offsets of (10, 10) and (-10, -20) give a size delta of (-20, -30) and, with a central pivot,
  // a position of (0, -5).
  _position = min + scale(_size, pivot());
  place();
}

// Takes off what the anchors already span: a width of 150 in a parent of 200, stretched from 0 to
// 1, needs a delta of -50.
void UiRect::setSize(Vector2 size) { setSizeDelta(size - scale(parentArea().size(), anchorMax() - anchorMin())); }

void UiRect::setSizeAlong(Axis axis, float size) {
  const int i = indexOf(axis);
  Vector2 delta = _size;
  delta[i] = size - parentArea().size()[i] * (anchorMax()[i] - anchorMin()[i]);
  setSizeDelta(delta);
}

std::array<Vector2, 4> UiRect::corners() const {
  const Matrix4& toScreen = owner().localToWorld();
  const auto at = [&](Vector2 fraction) { return toScreen.transformPoint(Vector3(_rect.pointAt(fraction))).xy(); };
  return {at({0, 0}), at({0, 1}), at({1, 1}), at({1, 0})};
}

Rect UiRect::screenRect() const {
  const auto [a, b, c, d] = corners();
  return Rect::fromMinMax(componentMin(componentMin(a, b), componentMin(c, d)),
                          componentMax(componentMax(a, b), componentMax(c, d)));
}

Vector2 UiRect::screenPointToLocal(Vector2 screenPoint) const {
  return owner().inverseTransformPoint(Vector3(screenPoint, owner().position().z)).xy();
}

bool UiRect::containsScreenPoint(Vector2 screenPoint) const {
  // The upright box rules most points out cheaply, and all of them under a scale of zero.
  return screenRect().contains(screenPoint) && _rect.contains(screenPointToLocal(screenPoint));
}

void UiRect::onAttached() {
  if (_attached) return;
  _attached = true;
  // The defaults must be fixed before the margin changes `_size`, because an unset anchor fills
  // the parent only while the size is zero.
  _anchor = anchor();
  _pivot = pivot();

  // A margin shortens a stretched axis, and moves the rectangle off the edge that it is anchored to.
  const Vector2 low{_margin.left, _margin.bottom};
  // Margins of 10 left and 30 right on a stretched axis with a central pivot move the position by
  // 10 - 40 * 0.5 = -10 and shorten the size by 40. In a parent 200 wide that leaves 10 to 170.
  for (const int i : {0, 1}) {
    _position[i] += low[i] - _margin.total()[i] * pivot()[i];
    if (anchorMin()[i] != anchorMax()[i]) _size[i] -= _margin.total()[i];
  }
  _margin = {};

  onParentChanged();
}

void UiRect::onParentChanged() {
  const Handle<SceneObject> parent = owner().parent();
  _parent = parent ? parent->componentInParents<UiRect>() : Handle<UiRect>{};
  // Must precede `anchoredPosition`, which measures a directly moved object from this point.
  _anchorPoint = parentArea().pointAt(anchorMin() + scale(anchorMax() - anchorMin(), pivot()));
  setAnchoredPosition(anchoredPosition());
}

void UiRect::onEnabled() { UiLayout::markForRebuild(*this); }

void UiRect::onDisabled() { UiLayout::markForRebuild(*this); }

bool UiRect::wasMovedDirectly() const { return _placedAt && *_placedAt != owner().localPosition().xy(); }

Rect UiRect::parentArea() const { return _parent ? _parent->_rect : Rect{}; }

void UiRect::place() {
  const Rect area = parentArea();
  const Vector2 span = anchorMax() - anchorMin();
  _anchorPoint = area.pointAt(anchorMin() + scale(span, pivot()));
  _placedAt = _anchorPoint + _position;
  const Vector3 local = owner().localPosition();
  if (local.xy() != *_placedAt) owner().setLocalPosition(Vector3(*_placedAt, local.z));

  const Vector2 newSize = scale(area.size(), span) + _size;
  const Rect before = std::exchange(_rect, Rect(-scale(newSize, pivot()), newSize));
  // Children are placed in this rectangle's own space, so a mere move carries them along and needs
  // no walk.
  if (before == _rect) return;
  placeRectsUnder(owner());
  // A new pivot alone shifts `_rect` without resizing it, so the children are placed again but no
  // new size is announced.
  if (before.size() != newSize) announceNewSize();
}

void UiRect::announceNewSize() {
  // An inactive object stays silent here; `onEnabled` marks it for layout later.
  if (!owner().isActiveInScene()) return;
  UiLayout::markForRebuild(*this);
  owner().send<UiComponent>([](UiComponent& component) {
    if (component.isActiveAndEnabled()) component.onRectSizeChanged();
  });
}

void UiRect::placeRectsUnder(SceneObject& object) {
  for (int i = 0; i < object.childCount(); ++i) {
    SceneObject& child = *object.child(i);
    auto* rect = child.findComponent<UiRect>();
    if (!rect) {
      // Objects without a rectangle are looked through. A rectangle not yet attached is passed
      // over with all below it, as attaching will place it.
      placeRectsUnder(child);
    } else if (rect->_attached) {
      rect->_parent = this;
      rect->setAnchoredPosition(rect->anchoredPosition());
    }
  }
}

}  // namespace brisk
