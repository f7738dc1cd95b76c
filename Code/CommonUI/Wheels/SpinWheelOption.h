#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Image;
class TextLabel;

/// One sector of the wheel before a run.
class SpinWheelOption final : public Component {
 public:
  Handle<TextLabel> text() const { return _text; }
  Handle<Image> image() const { return _image; }
  /// What `showUnderPointer` goes back to.
  Color starterColor() const { return _starterColor; }
  void setStarterColor(Color color) { _starterColor = color; }

  void showUnderPointer(bool isUnderPointer) const;

 private:
  Handle<TextLabel> _text;
  Handle<Image> _image;
  AUTHORED_FIELDS(_text, _image);

  Color _starterColor;
};

}  // namespace brisk
