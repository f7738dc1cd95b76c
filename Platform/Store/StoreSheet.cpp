/*
 * Fills the sheet for one offer, with its card under `_cardParent` and its price as text; each
 * call adds a card and removes none.
 */
#include "Platform/Store/StoreSheet.h"

#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiGroup.h"
#include "Engine/UI/UiRect.h"
#include "Platform/Local/SheetButton.h"

namespace brisk {

REGISTER_KIND(Component, StoreSheet);

void StoreSheet::present(const StoreCatalogue::Offer& offer) {
  instantiate(offer._card, _cardParent);
  _price->setText(offer._price);
}

}  // namespace brisk
