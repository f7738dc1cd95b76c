#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"
#include "Engine/Render/Sprites/DrawListSource.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// Something flat in the 3D scene. It lies in its object's xy plane and reads the right way round when seen along +z.
class WorldGraphic : public Component, public DrawListSource {
 public:
  Color color() const { return _color; }
  void setColor(Color color) { _color = color; }

  void onEnabled() override { setDrawing(true); }
  void onDisabled() override { setDrawing(false); }

  DrawPlacement drawPlacement() const final;
  void draw(DrawList& list, const DrawView& view) final;

 protected:
  /// Roughly what `drawFlat` covers, for leaving out what is off the screen.
  virtual Rect localBounds() const = 0;
  /// What `drawFlat` shows, for keeping clear of the screen UI.
  virtual Rect shownBounds() const { return localBounds(); }
  /// What `drawFlat` paints with: `color`, faded where the graphic is almost too far to be read.
  Color shownColor() const { return _color.withAlpha(_color.a * _readability); }
  /// Draws in the object's own units, each of which covers about `pixelsPerUnit` pixels.
  virtual void drawFlat(DrawList& list, float pixelsPerUnit) = 0;

 private:
  Color _color = Color::white();
  /// Ignores the object's rotation and stays parallel to the screen.
  bool _faceCamera = false;
  /// Is never hidden by the scene, nor fogged.
  bool _onTop = false;
  /// Is drawn with the screen UI, over the whole scene: over a canvas whose sort order is below `_order`, and under
  /// the others. Meant for a graphic that faces the camera, which then keeps its size on the screen.
  bool _onScreen = false;
  /// A higher order covers a lower one, whatever their distances.
  int _order = 0;
  /// Beyond this distance from the camera the graphic could not be read, and is not drawn; it fades in over the last
  /// fifth of the way there. 0 draws it at any distance.
  float _readableWithin = 0;
  AUTHORED_FIELDS(_color, _faceCamera, _onTop, _onScreen, _order, _readableWithin);

  float _readability = 1;
};

}  // namespace brisk
