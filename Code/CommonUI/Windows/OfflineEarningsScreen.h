#pragma once

#include <functional>
#include <vector>

#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/Reactive/Subject.h"
#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class CommonUIContext;
class TextLabel;
class UIButton;

/// Offers the soft currency of the hours since the last offer: to take, to double by an ad, or to give up.
/// Unlike the other screens it stays idle unless the mode sets it up.
class OfflineEarningsScreen final : public Component {
 public:
  void setup(const CommonUIContext& context, const IRxVal<float>& gainPerHourRx);

  /// A designer's command, and the stream on which tools hear of it.
  void editorOpenOfflineEarningsButton() const { _editorOpenOfflineEarnings.push(nothing); }
  IRxObservable<Nothing> editorOpenOfflineEarnings() const { return _editorOpenOfflineEarnings; }

 private:
  /// Marks an offered amount as handed out, whether it was taken or refused.
  using Settle = std::function<void(float offered)>;

  void setupButtons(const CommonUIContext& context, const Settle& settle) const;
  void doubleByAd(const CommonUIContext& context, float amount, const Settle& settle) const;

  Handle<TextLabel> _offlineEarningsText;
  std::vector<Handle<UIButton>> _offlineEarningsCloseButtons;
  std::vector<Handle<UIButton>> _offlineEarningsDoubleButtons;
  std::vector<Handle<UIButton>> _offlineEarningsContinueButtons;
  AUTHORED_FIELDS(_offlineEarningsText, _offlineEarningsCloseButtons, _offlineEarningsDoubleButtons,
                  _offlineEarningsContinueButtons);

  /// While the ad is showing.
  RxRef<bool> _inProgress{false};
  Subject<Nothing> _editorOpenOfflineEarnings;
};

}  // namespace brisk
