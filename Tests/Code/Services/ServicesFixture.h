#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Code/Lib/UI/Translation/Translations.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/TextFile.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/UiQuery.h"
#include "Platform/LocalServices.h"
#include "Tests/Support/AnalyticsFile.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {

/// The shipped content and the stand-ins, on a save folder.
class ServicesFixture : public EngineTest {
 protected:
  ServicesFixture() {
    Content::open(Content::defaultFolder());
    startAgain();
  }
  ~ServicesFixture() override { PreferenceStore::openInMemory(); }

  /// As a new process would, with nothing but the files.
  void startAgain(ServiceMode mode = ServiceMode::Answer) {
    services.reset();
    restartGame([&] {
      PreferenceStore::openInMemory();
      PreferenceStore::open(folder.path());
      services.emplace(folder.path(), mode);
    });
    Translations::setInstance(Content::load<Translations>("Common/Translations"));
  }

  /// Ends with a frame that has heard from every other thread.
  void play(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / frameSeconds); ++frame) runFrames();
    services->finishDeliveries();
    runFrames();
  }

  void tap(const std::string& name) {
    const Handle<SceneObject> button = Scene::find(name);
    ASSERT_TRUE(button) << name;
    tapAt(UiQuery::centerOf(*button));
  }

  static void tapAt(Vector2 point) {
    Input::queuePress(0, point);
    runFrames();
    Input::queueRelease(0, point);
    runFrames();
  }

  std::string pathOf(const std::string& file) const { return folder.path() + "/" + file; }

  /// The lines of the analytics file that contain `text`.
  std::vector<std::string> eventsWith(const std::string& text) const {
    return analyticsEventsWith(folder.path(), text);
  }

  TemporaryFolder folder;
  std::optional<LocalServices> services;
};

}  // namespace brisk
