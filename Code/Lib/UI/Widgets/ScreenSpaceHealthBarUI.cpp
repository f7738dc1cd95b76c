/*
 * Binds a bar on the canvas to reactive values. Whether the fill has a value decides if the bar is
 * shown; the following of the point, the fill, the text and the icon are then bound with the
 * tracker that comes with that shown state. The fill reaches the screen either as the image's fill
 * amount or as two floats of a material.
 */
#include "Code/Lib/UI/Widgets/ScreenSpaceHealthBarUI.h"

#include <algorithm>

#include "Code/Lib/UI/Widgets/WorldPointOnCanvas.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprites/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {
namespace {

constexpr float healthPerSegment = 100;

// A fill of (100, 250) gives 0.4. No value gives 0, so there is no division without a maximum.
float shareOf(const ScreenSpaceHealthBarUI::Fill& fill) { return fill ? fill->first / fill->second : 0; }

}  // namespace

REGISTER_KIND(Component, ScreenSpaceHealthBarUI);

void ScreenSpaceHealthBarUI::setup(Handle<SceneObject> worldSpacePointToFollow, const ITracker& tracker,
                                   const IRxVal<Fill>& fillRx, Vector3 offset, const IRxVal<std::string>& text,
                                   const IRxVal<Handle<Sprite>>& icon) {
  const Handle<ScreenSpaceHealthBarUI> bar = this;
  const IRxVal<bool> isShown = fillRx.map([](const Fill& fill) { return fill.isSome(); });
  isShown.subscribeWithSubTracker(tracker, [=](bool shown, const ITracker& whileShown) {
    bar->owner().setActive(shown);
    if (!shown) return;
    followOnCanvas(&bar->uiRect(), worldSpacePointToFollow, offset, whileShown);
    bar->showFill(fillRx, whileShown);
    text.subscribe(whileShown, [label = bar->_text](const std::string& value) { label->setText(value); });
    if (bar->_icon) bar->showIcon(icon, whileShown);
  });
}

void ScreenSpaceHealthBarUI::showFill(const IRxVal<Fill>& fillRx, const ITracker& tracker) const {
  if (!_useSegmentShader) {
    fillRx.subscribe(tracker, [image = _fill](const Fill& fill) { image->setFillAmount(shareOf(fill)); });
    return;
  }
  // A copy, so that the floats set below do not change other images that use the same material.
  const std::shared_ptr<Material> material = _fill->material()->copy();
  _fill->setMaterial(material.get());
  fillRx.subscribe(tracker, [material](const Fill& fill) {
    // A maximum of 250 gives 2.5 segments, and one of 40 still gives 1.
    material->setFloat("_SegmentCount", fill ? std::max(fill->second / healthPerSegment, 1.f) : 1);
    material->setFloat("_FillAmount", shareOf(fill));
  });
}

void ScreenSpaceHealthBarUI::showIcon(const IRxVal<Handle<Sprite>>& icon, const ITracker& tracker) const {
  icon.subscribe(tracker, [image = _icon](Handle<Sprite> sprite) {
    image->setSprite(sprite);
    image->setEnabled(sprite.exists());
  });
}

void ScreenSpaceHealthBarUI::check(ContentCheck& check) const {
  // `showFill` copies the material without testing for one. An unset fill passes this check, but
  // the field itself is not marked as one that may be unset.
  check.require(!_useSegmentShader || !_fill || _fill->material(), "a bar in segments needs a material on its fill");
}

}  // namespace brisk
