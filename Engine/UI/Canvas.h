#pragma once

#include <vector>

#include "Engine/Render/Sprites/DrawListSource.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

/// The root of a UI tree. Wherever it hangs, it covers the screen with its origin in the middle, scaled so that the
/// design size just fits; the world coordinates of everything under it are screen pixels from the bottom left.
class Canvas final : public UiComponent, public DrawListSource {
 public:
  static constexpr Vector2 designSize{360, 640};

  /// Screen pixels per unit.
  static float scaleFactor();
  /// Those that are showing, from the bottom one to the top one.
  static std::vector<Canvas*> showing();
  /// Follows a change of the screen. Every frame does this before pointer events.
  static void fitAllToScreen();

  /// A higher one lies on top.
  int sortOrder() const { return _sortOrder; }
  void setSortOrder(int order) { _sortOrder = order; }
  /// Such a canvas is a backdrop: it catches no pointer.
  bool isBehindScene() const { return _behindScene; }

  DrawPlacement drawPlacement() const override;
  void draw(DrawList& list, const DrawView& view) override;

  void onAttached() override;
  void onParentChanged() override;
  void onEnabled() override;
  void onDisabled() override;

 private:
  void fitToScreen();

  int _sortOrder = 0;
  bool _behindScene = false;
  AUTHORED_FIELDS(_sortOrder, _behindScene);
};

}  // namespace brisk
