/*
 * Defines what styling does to each kind of target, registers the kinds of entry that content can
 * name, and applies an object's entries when it starts. A kind is mostly just a StyleProperty,
 * which pairs a table of the supplier with a setter, and the StyleEntry template does the rest.
 * The supplier has to be installed before onStarted() runs, since that is where it is looked up.
 */
#include "Code/Lib/UI/Styles/StyleApplier.h"

#include "Code/Lib/Functional/Log.h"
#include "Code/Lib/UI/Styles/StyleEntry.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/WorldSprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {
namespace {

using IEntry = StyleApplier::IEntry;

void setFontMaterial(TextLabel& label, const Handle<Material>& material) {
  // Changes a copy of the whole style and sets it back, so what the material does not touch keeps
  // its value.
  TextStyle style = label.style();
  applyFontMaterial(style, *material);
  label.setStyle(style);
}

void setFont(TextLabel& label, const FontAssetAndMaterial& font) {
  TextStyle style = label.style();
  font.fontAsset()->applyTo(style);
  label.setStyle(style);
  // Has to come after setStyle(): it reads the label's style afresh and so builds on the new font.
  // Called earlier, its material would be overwritten by the local copy of the style.
  setFontMaterial(label, font.material());
}

// These two are generic so that one setter serves both UI and world targets. Having no captures,
// they convert to the plain function pointer that StyleProperty holds.
constexpr auto setSprite = [](auto& target, const Handle<Sprite>& sprite) { target.setSprite(sprite); };
constexpr auto setColor = [](auto& target, const Color& color) { target.setColor(color); };

constexpr StyleProperty<Image, Handle<Sprite>> imageSprite{"ImageSprite", &StyleSupplier::sprites, setSprite};
constexpr StyleProperty<Graphic, Color> graphicColor{"GraphicColor", &StyleSupplier::colors, setColor};
constexpr StyleProperty<WorldSprite, Handle<Sprite>> worldSpriteSprite{"WorldSpriteSprite", &StyleSupplier::sprites,
                                                                       setSprite};
constexpr StyleProperty<WorldSprite, Color> worldSpriteColor{"WorldSpriteColor", &StyleSupplier::colors, setColor};
constexpr StyleProperty<TextLabel, FontAssetAndMaterial> textFontAsset{"TextFontAsset", &StyleSupplier::fontAsset,
                                                                       setFont};
constexpr StyleProperty<TextLabel, Handle<Material>> textFontMaterial{"TextFontMaterial", &StyleSupplier::materials,
                                                                      setFontMaterial};

/// The one kind with a field of its own.
class ImageSprite final : public StyleEntry<Image, Handle<Sprite>> {
 public:
  explicit ImageSprite(Handle<Image> target = {}) : StyleEntry(imageSprite, target) {}

 private:
  void applyToTarget(Image& image, const Handle<Sprite>& sprite) const override {
    // The type and the aspect setting go along with the sprite. When the table lacks the id,
    // apply() never gets here and the image keeps both as they were.
    StyleEntry::applyToTarget(image, sprite);
    image.setType(_imageType);
    image.setPreserveAspect(true);
  }

  ImageType _imageType = ImageType::Simple;
  AUTHORED_FIELDS_AFTER(StyleEntry, _imageType);
};

template <class... Target, class... Value>
bool registerEntries(StyleProperty<Target, Value>... properties) {
  (registerKind<IEntry, StyleEntry<Target, Value>>(properties.kindName, properties), ...);
  // The value only serves to initialise the constant below, which is what makes the registration
  // run during static initialisation.
  return true;
}

REGISTER_KIND(IEntry, ImageSprite);
// `imageSprite` is left out, because its kind is the class registered just above.
[[maybe_unused]] const bool registered =
    registerEntries(graphicColor, worldSpriteSprite, worldSpriteColor, textFontAsset, textFontMaterial);

}  // namespace

REGISTER_KIND(Component, StyleApplier);

void StyleApplier::onStarted() {
  const StyleSupplier* supplier = StyleSupplier::instance();
  // Without a supplier no entry is applied, and nothing here tries again later.
  if (!supplier) {
    Log::error("StyleSupplier.instance is null. Please ensure it is set before using StyleApplier.", sceneObject());
    return;
  }
  for (const auto& entry : _entries) entry->apply(*supplier);
}

// Applies nothing and takes the supplier as an argument, so tables can be tested without being
// installed.
Findings StyleApplier::errors(const StyleSupplier& supplier) const {
  Findings all;
  for (const auto& entry : _entries) {
    for (Error& error : entry->errors(supplier)) all.push_back(std::move(error));
  }
  return all;
}

void StyleApplier::onEditorReset() {
  // Adds an entry only if the object has the property's target. A WorldSprite fits two properties
  // and so gets two entries, one for its sprite and one for its colour.
  const auto addFor = [this]<class Target, class Value>(StyleProperty<Target, Value> property) {
    if (const Handle<Target> target = owner().component<Target>()) {
      _entries.push_back(AnyKind<IEntry>::make<StyleEntry<Target, Value>>(property, target));
    }
  };
  // Made by hand, since `addFor` would create a plain StyleEntry, which has no image type.
  if (const auto image = owner().component<Image>()) _entries.push_back(AnyKind<IEntry>::make<ImageSprite>(image));
  addFor(graphicColor);
  addFor(worldSpriteSprite);
  addFor(worldSpriteColor);
  addFor(textFontAsset);
  addFor(textFontMaterial);
}

}  // namespace brisk
