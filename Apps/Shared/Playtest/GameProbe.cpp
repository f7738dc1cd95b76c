#include "Apps/Shared/Playtest/GameProbe.h"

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

/// A loaded ad, a cancelled purchase, and a purchase that was paid before a restart.
std::vector<std::string> linesOfNormalPlay() {
  return {"Rewarded ad loaded with response", "OnPurchaseFailed: ", "No waiting purchase found for product"};
}

}  // namespace

GameProbe GameProbe::standard() { return {.state = stateOfPlainScene, .expectedErrors = linesOfNormalPlay()}; }

}  // namespace brisk
