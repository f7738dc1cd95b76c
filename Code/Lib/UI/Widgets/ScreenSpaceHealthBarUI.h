#pragma once

#include <string>
#include <utility>

#include "Code/Lib/Reactive/IRxVal.h"
#include "Engine/UI/UiComponent.h"

namespace brisk {

class Image;
class Sprite;
class TextLabel;

/// A bar on the canvas that follows a point of the 3D scene. Its parent must cover the screen.
class ScreenSpaceHealthBarUI final : public UiComponent {
 public:
  /// (current, max), with a max above 0. Without a value the bar is hidden.
  using Fill = Option<std::pair<float, float>>;

  Handle<Image> fill() const { return _fill; }

  /// Binds the bar until `tracker` ends. `offset` is in world units; an empty `icon` hides the icon.
  void setup(Handle<SceneObject> worldSpacePointToFollow, const ITracker& tracker, const IRxVal<Fill>& fillRx,
             Vector3 offset, const IRxVal<std::string>& text, const IRxVal<Handle<Sprite>>& icon);

 private:
  void showFill(const IRxVal<Fill>& fillRx, const ITracker& tracker) const;
  void showIcon(const IRxVal<Handle<Sprite>>& icon, const ITracker& tracker) const;
  void check(ContentCheck& check) const;

  Handle<Image> _fill;
  Handle<Image> _icon;
  /// The fill's material draws a segment for each 100 of the maximum.
  bool _useSegmentShader = false;
  Handle<TextLabel> _text;
  AUTHORED_FIELDS(_fill, mayBeUnset(_icon), _useSegmentShader, _text);
};

}  // namespace brisk
