#pragma once

#include <string>
#include <vector>

#include "Code/Lib/Reactive/Future.h"
#include "Code/Lib/UI/Translation/TranslationsEntry.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class Image;
class Sprite;
class TextLabel;
class UIButton;

/// The popup that promotes another app while no ad is loaded. Leaving it counts as a watched ad.
class CrossPromoData final : public Component {
 public:
  struct Entry {
    Handle<Sprite> _sprite;
    std::string _url;
    std::string _appPackageName;
    AUTHORED_FIELDS(_sprite, nonEmpty(_url), nonEmpty(_appPackageName));
  };

  /// The template, with the apps that this one may promote.
  class CrossPromoDataInit {
   public:
    /// Nothing when the template promotes no app but the running one.
    static Option<CrossPromoDataInit> create(Handle<CrossPromoData> popupTemplate, const std::string& appPackageName);

    /// Completes with true when the player leaves the popup, and never if a reload takes it away.
    Future<bool> show() const;

   private:
    CrossPromoDataInit(Handle<CrossPromoData> popupTemplate, std::vector<Entry> entries);

    Handle<CrossPromoData> _template;
    std::vector<Entry> _entries;
  };

 private:
  Future<bool> present(const Entry& entry);
  /// Answers whether another tick is due.
  bool tick();

  Handle<Image> _image;
  Handle<TextLabel> _text;
  std::vector<Handle<UIButton>> _openButtons;
  std::vector<Handle<UIButton>> _closeButtons;
  std::vector<Entry> _entries;
  TranslationsEntry _readyToClose;
  TranslationsEntry _willCloseInXSeconds;
  AUTHORED_FIELDS(_image, _text, _openButtons, nonEmpty(_closeButtons), _entries, _readyToClose, _willCloseInXSeconds);

  int _secondsLeft = 5;
};

}  // namespace brisk
