#include "Engine/Assets/Content.h"
#include "Engine/Core/LoadTimeReset.h"
#include "Engine/Render/Models/ModelSprite.h"
#include "Engine/Render/Sprites/SpritePreparation.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/UI/Canvas.h"

namespace brisk {
namespace {

/// The content loads the icons of a shop or a chest with the game, long before their screen copies its rows, and an
/// icon is the costliest sprite to rasterise: each one is put up for preparation as it is loaded. Screens lay icons
/// out at about half their own size, and a picture of that size also serves places half as large.
std::size_t loadedSeen = 0;

const LoadTimeReset reset{"ModelIconPreparation", [] { loadedSeen = 0; }, ResetOrder::Engine};
const FrameHook hook{FramePhase::Layout, "ModelIconPreparation", [] {
                       for (; loadedSeen < Content::loadedCount(); ++loadedSeen) {
                         if (auto* icon = dynamic_cast<ModelSprite*>(&Content::loaded(loadedSeen))) {
                           SpritePreparation::add(icon, Canvas::scaleFactor() / 2);
                         }
                       }
                     }};

}  // namespace
}  // namespace brisk
