#pragma once

#include <optional>

#include "Engine/Core/Rect.h"

namespace brisk {

/// A piece of the screen UI that the world's flat graphics keep clear of: a text, sprite or bar of the scene that would
/// show under it is not drawn. It joins `EnabledList<ScreenCover>` while it is enabled.
class ScreenCover {
 public:
  /// In pixels from the bottom left; none while it shows nothing.
  virtual std::optional<Rect> coveredRect() const = 0;

 protected:
  ScreenCover() = default;
  ScreenCover(const ScreenCover&) = default;
  ScreenCover& operator=(const ScreenCover&) = default;
  ~ScreenCover() = default;
};

}  // namespace brisk
