#pragma once

#include <string>

#include "Engine/Assets/Asset.h"

namespace brisk {

class Material;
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

/// A material dresses a text by giving its colour to the outline and the shadow.
void applyFontMaterial(TextStyle& style, const Material& material);

}  // namespace brisk
