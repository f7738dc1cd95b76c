#pragma once

#include <optional>

#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiComponent.h"
#include "Engine/UI/Widgets/ValueChangeSource.h"

namespace brisk {

/// Moves its content within the content's parent, the viewport: by dragging, with inertia and elastic ends, and by the
/// wheel. Listeners get the normalized position whenever the content has moved or either size has changed.
class ScrollView final : public UiComponent,
                         public DragHandler,
                         public WheelHandler,
                         public ValueChangeSource<Vector2> {
 public:
  Handle<UiRect> content() const { return _content; }
  Handle<UiRect> viewport() const { return _content->parentRect(); }
  bool horizontal() const { return _horizontal; }
  bool vertical() const { return _vertical; }

  /// (0, 0) shows the content's bottom left and (1, 1) its top right; an overstretched end lies outside that range.
  /// Content that fits rests at the top left, (0, 1).
  Vector2 normalizedPosition() const;
  /// Also stops the movement.
  void setNormalizedPosition(Vector2 position);
  /// Scrolls at once so that `child`, a rect within the content, lies as near the middle of the viewport as the
  /// content's ends allow; also stops the movement.
  void centreOn(const UiRect& child);

  void onDragPossible(const PointerEvent& event) override;
  void onBeginDrag(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent& event) override;
  void onWheel(float notches) override;

  void onFrame() override;
  void onDisabled() override;

 private:
  struct Drag {
    int pointerId;
    Vector2 startPoint;
    Vector2 startOffset;
  };

  /// How far the content is scrolled from its top left, to the right and downward, and how far it can be.
  Vector2 offset() const;
  Vector2 range() const;
  Vector2 withinRange(Vector2 offset) const;
  void scrollTo(Vector2 target);
  void coast(float seconds);
  void announceChange();
  void check(ContentCheck& check);

  Handle<UiRect> _content;
  bool _horizontal = false;
  bool _vertical = true;
  AUTHORED_FIELDS(_content, _horizontal, _vertical);

  std::optional<Drag> _drag;
  /// Units of offset per second.
  Vector2 _velocity;
  Vector2 _offsetLastFrame;
  Vector2 _announcedOffset;
  Vector2 _announcedRange;
  Vector2 _announcedViewport;
};

}  // namespace brisk
