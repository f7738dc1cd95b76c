#pragma once

#include <string>

#include "Code/CommonUI/CommonScreen.h"
#include "Code/Lib/Persistence/SerializedDictionary.h"
#include "Code/Lib/UI/Translation/Language.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"

namespace brisk {

class Dropdown;
class Slider;
class UIButton;

/// Volume, steering and language.
class SettingsScreen final : public CommonScreen {
 public:
  void setup(const CommonUIContext& context) override;
  void check(ContentCheck& check) const;

 private:
  void setupVolume(const ITracker& tracker) const;
  void setupSteering(const ITracker& tracker) const;
  void setupLanguage() const;

  Handle<UIButton> _enterSettingsButton;
  Handle<UIButton> _exitSettingsButton;
  Handle<Slider> _volumeSlider;
  Handle<Dropdown> _horizontalControlTypeDropdown;
  TranslationKey _swipeWord;
  TranslationKey _followFingerWord;
  Handle<Dropdown> _languageDropdown;
  /// Every language, named in its own words, in the order of the list: by those names, Latin letters first.
  SerializedDictionary<Language, std::string> _languageNames;
  AUTHORED_FIELDS(_enterSettingsButton, _exitSettingsButton, _volumeSlider, _horizontalControlTypeDropdown, _swipeWord,
                  _followFingerWord, _languageDropdown, _languageNames);
};

}  // namespace brisk
