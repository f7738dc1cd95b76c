#pragma once

#include <array>
#include <optional>

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Insets.h"
#include "Engine/UI/UiAnchor.h"

namespace brisk {

enum class Axis { Horizontal, Vertical };

/// The index of an axis in a `Vector2`.
constexpr int indexOf(Axis axis) { return static_cast<int>(axis); }

/// The rectangle of a UI object. Its anchors mark a box in the nearest rectangle above it; its size is that box's plus
/// the size delta; its pivot, the scene object's origin, lies at the anchored position from the same spot of the box.
///
/// Everything here is current at all times, also on inactive objects and in templates. The anchored position and the
/// scene object's local position are two views of one thing, and either may be written.
class UiRect final : public Component {
 public:
  /// The object's rectangle; one that fills its parent is added if it has none.
  static UiRect& of(SceneObject& object);

  Vector2 anchorMin() const { return anchor().min; }
  void setAnchorMin(Vector2 min) { setAnchor({min, anchorMax()}); }
  Vector2 anchorMax() const { return anchor().max; }
  void setAnchorMax(Vector2 max) { setAnchor({anchorMin(), max}); }
  UiAnchor anchor() const { return _anchor.value_or(_size == Vector2::zero() ? UiAnchor::fill() : UiAnchor{}); }
  void setAnchor(UiAnchor anchor);
  Vector2 pivot() const { return _pivot.value_or(anchor().middle()); }
  void setPivot(Vector2 pivot);
  Vector2 anchoredPosition() const;
  void setAnchoredPosition(Vector2 position);
  Vector2 sizeDelta() const { return _size; }
  void setSizeDelta(Vector2 delta);
  /// All three in one step, with no size in between.
  void setPlacement(UiAnchor anchor, Vector2 anchoredPosition, Vector2 sizeDelta);

  /// From the lower anchor to the bottom left corner. Writing it leaves the opposite corner where it is.
  Vector2 offsetMin() const { return anchoredPosition() - scale(_size, pivot()); }
  void setOffsetMin(Vector2 offset) { setOffsets(offset, offsetMax()); }
  /// From the upper anchor to the top right corner.
  Vector2 offsetMax() const { return offsetMin() + _size; }
  void setOffsetMax(Vector2 offset) { setOffsets(offsetMin(), offset); }
  void setOffsets(Vector2 min, Vector2 max);

  /// In the object's own space.
  Rect rect() const { return _rect; }
  Vector2 size() const { return _rect.size(); }
  /// These keep the anchors.
  void setSize(Vector2 size);
  void setSizeAlong(Axis axis, float size);

  /// The nearest rectangle above this one, or an empty handle.
  Handle<UiRect> parentRect() const { return _parent; }
  /// In screen pixels: bottom left, top left, top right, bottom right.
  std::array<Vector2, 4> corners() const;
  /// The upright box around `corners`.
  Rect screenRect() const;
  Vector2 screenPointToLocal(Vector2 screenPoint) const;
  bool containsScreenPoint(Vector2 screenPoint) const;

  void onAttached() override;
  void onParentChanged() override;
  void onEnabled() override;
  void onDisabled() override;

 private:
  bool wasMovedDirectly() const;
  Rect parentArea() const;
  void place();
  void announceNewSize();
  void placeRectsUnder(SceneObject& object);

  std::optional<UiAnchor> _anchor;
  std::optional<Vector2> _pivot;
  Vector2 _position;
  Vector2 _size;
  /// Only for authoring: attaching folds it into the position and the size.
  Insets _margin;
  /// The local position last written from here. Listed, so that a copy too can tell that it has been moved since.
  std::optional<Vector2> _placedAt;
  AUTHORED_FIELDS(_anchor, _pivot, _position, _size, _margin, _placedAt);

  Handle<UiRect> _parent;
  /// Where an anchored position of zero lies in the parent's space.
  Vector2 _anchorPoint;
  Rect _rect;
  bool _attached = false;
};

}  // namespace brisk
