#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/EngineRun.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/EngineLog.h"

namespace brisk {

/// A freshly started game without scene, screen or files: seed 1, a fixed date, a preference store in memory.
/// An error or exception that was logged and that the test did not take fails it.
class EngineTest : public testing::Test {
 protected:
  static constexpr float frameSeconds = 1.f / 60;

  EngineTest();
  ~EngineTest() override;

  /// Plays `count` frames of the game and builds a scene that the last of them unloaded.
  static void runFrames(int count = 1);
  static void runSeconds(float seconds);
  /// Quits and starts the game again on the same preference store and content, doing `meanwhile` in between.
  void restartGame(const std::function<void()>& meanwhile = {});

  /// Loads `yaml` as a template or asset, under `id` if others are to refer to it.
  template <class T = SceneObject>
  Handle<T> define(const std::string& yaml, const std::string& id = {}) {
    return Content::load<T>(defineFile(yaml, id));
  }
  /// A live copy of the template `yaml`.
  template <class T = SceneObject>
  Handle<T> spawn(const std::string& yaml) {
    return instantiate(define<T>(yaml));
  }
  /// What loading `yaml` as the file "Broken.yaml" complains of, or "" if nothing.
  std::string mistakesIn(const std::string& yaml);
  /// Where two copies of `original` differ, as "path: what", after `change` has been made to them; "" where they are
  /// alike.
  static std::string differenceOfCopies(const SceneObject& original,
                                        const std::function<void(SceneObject& mine, SceneObject& theirs)>& change);

  /// The texts of the errors and exceptions that were logged since the last call.
  std::vector<std::string> takeErrors();
  /// The texts of all other lines since the last call.
  std::vector<std::string> takeInfos();

 private:
  std::string defineFile(const std::string& yaml, const std::string& id);
  void startGame();

  std::vector<std::string> _errors;
  std::vector<std::string> _infos;
  EngineLog::ListenerToken _listener;
  EngineLog::Listener _outerSink;
  std::optional<EngineRun> _run;
  int _definedCount = 0;
};

}  // namespace brisk
