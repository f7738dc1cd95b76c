#include "Code/CommonUI/Screens/SavingNotice.h"

#include "Code/CommonUI/CommonUIContext.h"
#include "Code/Lib/Persistence/SavingFails.h"
#include "Code/Lib/Reactive/Zip.h"
#include "Code/Lib/ReactiveScene/ASync.h"
#include "Engine/Assets/Register.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, SavingNotice);

void SavingNotice::setup(const CommonUIContext& context) {
  const IRxVal<bool> fails = savingFailsRx();
  context.bind(_text, zip(fails, _cannotSave.getRx(), _savedAgain.getRx(),
                          [](bool isFailing, const std::string& cannotSave, const std::string& savedAgain) {
                            return isFailing ? cannotSave : savedAgain;
                          }));
  _shown.SetInstant(fails.value());
  fails.subscribeWithoutEmit(
      context.tracker(), [this, tracker = context.tracker(), hiding = IDisposable()](bool isFailing) mutable {
        hiding.dispose();
        _shown.DoTransitionManualUpdate(true);
        if (isFailing) return;
        hiding = ASync::delayedAction(secondsShownOnceSaved, [this] { _shown.DoTransitionManualUpdate(false); });
        tracker.track(hiding);
      });
}

void SavingNotice::onFrame() { _shown.update(); }

}  // namespace brisk
