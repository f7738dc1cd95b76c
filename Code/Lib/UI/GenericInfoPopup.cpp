/*
 * Fills in the popup's texts, plays its opening tween and turns the next OK click into a future
 * that completes after the closing tween.
 */
#include "Code/Lib/UI/GenericInfoPopup.h"

#include "Code/Lib/UI/UIButton.h"
#include "Code/Lib/Vornet/VornetManagerV2.h"
#include "Engine/Assets/Register.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {

REGISTER_KIND(Component, GenericInfoPopup);

Future<Nothing> GenericInfoPopup::show(std::string_view title, std::string_view message) {
  _title->setText(title);
  _message->setText(message);
  _vornetManager->manager().play();
  // Captures the tween's handle and not `this`; if the tween is gone by the time of the click, the
  // future completes at once.
  return _okButton->onClick().toFuture().flatMap([tween = _vornetManager](Nothing) {
    return tween ? tween->manager().playToEnd(false) : Future<Nothing>::completed(nothing);
  });
}

void GenericInfoPopup::hide() { _vornetManager->manager().stopAndResetToStart(); }

}  // namespace brisk
