#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brisk {

/// All that a playtest knows of the game beyond what is on the screen.
struct GameProbe {
  /// The game state's text, such as "MainMenu".
  std::function<std::string()> state = [] { return std::string(); };
  /// Asked after every frame; each change to true counts as a level won.
  std::function<bool()> isLevelWon = [] { return false; };
  /// Beginnings of the error lines that normal play logs. They do not count as errors.
  std::vector<std::string> expectedErrors;

  /// Also expects the lines in which the game reports a service that fails or does not answer.
  void expectOutages();

  /// The probe for our four games.
  static GameProbe standard();
};

}  // namespace brisk
