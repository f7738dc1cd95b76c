/*
 * Copies the authored face name into a text's style; a material passes on nothing but its colour,
 * to the outline.
 */
#include "Engine/Render/Text/FontAsset.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Text/TextStyle.h"

namespace brisk {

void FontAsset::applyTo(TextStyle& style) const { style.font = _font; }

void applyFontMaterial(TextStyle& style, const Material& material) { style.outlineColor = material.color(); }

REGISTER_KIND(Asset, FontAsset);

}  // namespace brisk
