/*
 * Connects the settings controls to stored preferences: each control is first given the stored
 * value and then writes the player's changes back to it. Volume reaches the audio through its
 * stored cell rather than straight from the slider. Both dropdowns work with positions, which
 * steering casts directly to its enum and language looks up in a list built along with the
 * options.
 */
#include "Code/CommonUI/Screens/SettingsScreen.h"

#include <fmt/core.h>

#include <utility>
#include <vector>

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/Economy/Currencies.h"
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Lib/UI/Translation/LanguageFile.h"
#include "Code/Lib/UI/Translation/TextChecks.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Code/Lib/UI/UIButton.h"
#include "Code/Services/FirebaseInit.h"
#include "Engine/Assets/Register.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Device.h"
#include "Engine/UI/Widgets/Dropdown.h"
#include "Engine/UI/Widgets/Slider.h"

namespace brisk {

namespace {

/// The device's language leads, for a player who reads no other; the rest keep the order of `names`.
std::vector<std::pair<Language, std::string>> languagesInListOrder(
    const SerializedDictionary<Language, std::string>& names) {
  const Language ofDevice = languageOfLocale(Device::locale());
  std::vector<std::pair<Language, std::string>> list;
  if (const Option<std::string> name = names.get(ofDevice)) list.emplace_back(ofDevice, *name);
  for (const auto& [language, name] : names) {
    // Skipped here because it may already lead the list: with names A, B, C and a device set to C,
    // the result is C, A, B.
    if (language != ofDevice) list.emplace_back(language, name);
  }
  return list;
}

}  // namespace

REGISTER_KIND(Component, SettingsScreen);

void SettingsScreen::setup(const CommonUIContext& context) {
  setupVolume(context.tracker());
  setupSteering(context.tracker());
  setupLanguage();

  context.enterOnClick(_exitSettingsButton, ICommonGameState::MainMenu{});
  context.enterOnClick(_enterSettingsButton, ICommonGameState::Settings{});
  _enterSettingsButton->onClick().subscribe(context.tracker(), [] {
    FirebaseInit::logAnalytics("popup", {{"type", "settings"}});
  });
}

void SettingsScreen::setupVolume(const ITracker& tracker) const {
  const auto volume = Currencies::instance().volumeLevel;
  _volumeSlider->setValue(volume.value());
  _volumeSlider->onValueChanged([volume](float level) { volume.set(level); });
  volume.subscribe(tracker, [](float level) { Audio::setMasterVolume(level); });
}

void SettingsScreen::setupSteering(const ITracker& tracker) const {
  const auto steering = Currencies::instance().horizontalControlType;
  const auto dropdown = _horizontalControlTypeDropdown;
  zipSubscribe(_swipeWord.getRx(), _followFingerWord.getRx(), tracker,
               [dropdown, steering](const std::string& swipe, const std::string& follow) {
                 // Runs again whenever either word changes, so the old options must go first or
                 // the list would grow by two each time.
                 dropdown->clearOptions();
                 dropdown->addOption(swipe);
                 dropdown->addOption(follow);
                 // Set without notifying, so that refilling the list does not count as a choice by
                 // the player. The cast needs the options in the order of the enum's values.
                 dropdown->setValueWithoutNotify(static_cast<int>(steering.value()));
               });
  dropdown->onValueChanged([steering](int position) { steering.set(static_cast<HorizontalControlType>(position)); });
}

void SettingsScreen::setupLanguage() const {
  const auto stored = Translations::languagePrefVal();
  // The device's language may lead the list, so a position says nothing about the enum's number;
  // this maps one to the other.
  std::vector<int> numberAtPosition;
  _languageDropdown->clearOptions();
  for (const auto& [language, name] : languagesInListOrder(_languageNames)) {
    _languageDropdown->addOption(name);
    const int number = static_cast<int>(language);
    // The size before the push is the position of the option just added: 0 for the first, 1 for
    // the second.
    if (number == stored.value()) _languageDropdown->setValueWithoutNotify(static_cast<int>(numberAtPosition.size()));
    numberAtPosition.push_back(number);
  }
  _languageDropdown->onValueChanged(
      [stored, numberAtPosition](int position) { stored.set(numberAtPosition.at(position)); });
}

void SettingsScreen::check(ContentCheck& check) const {
  if (!check.isThorough()) return;
  // Walks the enum rather than the names, so a language that was never given a name is still
  // checked.
  for (const Language language : enumValues<Language>()) {
    check.require(LanguageFile::existsFor(language), fmt::format("{} has no file of texts", enumName(language)));
    const std::string name = _languageNames.get(language).getOrElse("");
    for (const std::string& flaw : flawsOfTranslation(name, enumName(language))) {
      check.fail(fmt::format("the name of {} {}", enumName(language), flaw));
    }
  }
}

}  // namespace brisk
