#pragma once

namespace brisk {

class DrawList;

/// What the hierarchy above an object makes of its drawing.
struct UiDrawContext {
  /// The product of the groups' alphas; never 0.
  float alpha = 1;
  /// Screen pixels per unit of the object's own space.
  float pixelsPerUnit = 1;
};

/// A component under a canvas that inherits this is drawn at its place in the hierarchy while it is enabled.
class UiDrawable {
 public:
  /// `list` comes with the object's transform, the masks' clip and alpha blending; the call may change them.
  virtual void drawInUi(DrawList& list, const UiDrawContext& context) = 0;

 protected:
  ~UiDrawable() = default;
};

}  // namespace brisk
