#include "Engine/Render/Text/FontAsset.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/Text/TextStyle.h"

namespace brisk {

void FontAsset::applyTo(TextStyle& style) const { style.font = _font; }

REGISTER_KIND(Asset, FontAsset);

}  // namespace brisk
