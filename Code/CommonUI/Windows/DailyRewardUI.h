#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class CommonUIContext;
class Image;
class RewardsSet;
class TextLabel;
class TranslationKey;
class UIButton;

/// One day of the daily rewards. Its button looks normal until the streak reaches the day, alternative while it can be
/// claimed, and disabled for good after that.
class DailyRewardUI final : public Component {
 public:
  void setup(const CommonUIContext& context, const TranslationKey& dayWord, int day, const RewardsSet& rewards);

 private:
  void showFirstOf(const RewardsSet& rewards, const CommonUIContext& context) const;

  Handle<Image> _image;
  Handle<TextLabel> _text;
  Handle<TextLabel> _dayText;
  Handle<UIButton> _button;
  AUTHORED_FIELDS(_image, _text, _dayText, _button);
};

}  // namespace brisk
