#include "Apps/Shared/Playtest/GameProbe.h"

#include "Apps/Shared/NormalPlay.h"
#include "Code/Frame/GameController.h"
#include "Code/Frame/LevelFinishedRewardData.h"
#include "Code/TopDown/TopDownGameInit.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

/// A scene that holds no game tells its state through the name of a root object: "State: Open".
std::string stateOfPlainScene() {
  constexpr std::string_view marker = "State: ";
  for (const SceneObject* root : Scene::roots()) {
    if (root->active() && root->name().starts_with(marker)) return root->name().substr(marker.size());
  }
  return {};
}

Option<ICommonGameState> gameState() {
  const auto controller = GameController::instance();
  if (!controller || !controller->mode()) return None;
  return Some::a(controller->mode()->currentState());
}

std::string stateText() {
  const auto state = gameState();
  return state ? state->toString() : stateOfPlainScene();
}

/// A lost battle and an endless run also end on the finish screen. The top-down game wins with the variant that the
/// merge game loses with.
bool showsWonLevel() {
  const auto finished = gameState().getOrElse({}).as<ICommonGameState::Finished>();
  if (!finished || finished->mode != CommonGameMode::Level) return false;
  return finished->finishData->type() != FinishScreenType::SpinWheelLost ||
         dynamic_cast<topdown::TopDownGameData::Init*>(GameController::instance()->mode());
}

}  // namespace

void GameProbe::expectOutages() {
  expectedErrors.insert(expectedErrors.end(),
                        {"Could not resolve all Firebase dependencies", "PurchasingManager initialization failed",
                         "Rewarded ad failed to load", "Retrieval hasn't finished",
                         "FirebaseRemoteConfig fetchComplete was unsuccessful"});
}

GameProbe GameProbe::standard() {
  return {.state = stateText, .isLevelWon = showsWonLevel, .expectedErrors = linesOfNormalPlay()};
}

}  // namespace brisk
