#pragma once

#include <string>

#include "Engine/Assets/Asset.h"

namespace brisk {

struct TextStyle;

/// A face that a game's style table can name.
class FontAsset : public Asset {
 public:
  void applyTo(TextStyle& style) const;

 private:
  /// As `TextStyle::font`.
  std::string _font;
  AUTHORED_FIELDS(_font);
};

}  // namespace brisk
