#pragma once

#include "Engine/Core/Color.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

class DrawList;

/// Something that is painted into its UI rect, and that a pointer can hit.
class Graphic : public UiComponent {
 public:
  Color color() const { return _color; }
  void setColor(Color color) { _color = color; }
  /// Holds for a transparent graphic too, which makes an invisible touch area.
  bool catchesPointer() const { return _catchesPointer; }
  void setCatchesPointer(bool catches) { _catchesPointer = catches; }

  /// Paints in the object's own space with `color` in place of its own. `pixelsPerUnit` tells how sharp to be.
  virtual void paint(DrawList& list, Color color, float pixelsPerUnit) = 0;

 protected:
  explicit Graphic(bool catchesPointer) : _catchesPointer(catchesPointer) {}

 private:
  Color _color = Color::white();
  bool _catchesPointer;
  AUTHORED_FIELDS(_color, _catchesPointer);
};

}  // namespace brisk
