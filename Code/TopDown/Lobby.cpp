/*
 * Shows the menu set, tells its animator whether the shop is open, and removes itself once play
 * begins.
 */
#include "Code/TopDown/Lobby.h"

#include "Code/Lib/ReactiveScene/SceneObjectDisposeTracker.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Animator.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::topdown {

REGISTER_KIND(Component, Lobby);

void Lobby::init(const IRxVal<ICommonGameState>& state) const {
  state.subscribe(asDisposableTracker(*this), [this](const ICommonGameState& now) {
    _animator->setFlag("shop", now.is<ICommonGameState::Shop>());
    if (!now.is<ICommonGameState::Playing>()) return;
    // Destruction takes effect only at the end of the frame, so the set is hidden at once.
    owner().setActive(false);
    owner().destroy();
  });
}

void Lobby::onStarted() { _stage->setActive(true); }

}  // namespace brisk::topdown
