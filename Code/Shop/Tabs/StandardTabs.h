#pragma once

#include <vector>

#include "Code/CommonUI/ShopTabData.h"
#include "Code/Economy/EditorBoxType.h"
#include "Code/Lib/Persistence/SerializedDictionary.h"
#include "Code/Lib/UI/Translation/TranslationKey.h"

namespace brisk {

struct InitData;

/// The tabs that every game has, with their authored words and icons.
class StandardTabs {
 public:
  /// In the order of their buttons; the mode's own come after the units.
  std::vector<ShopTabData::Ptr> allTabs(const InitData& data) const;
  /// What the equip button says of the unit in use: a state, where its other labels say what a tap does.
  const TranslationKey& equippedWord() const { return _equippedWord; }

 private:
  ShopTabData::Ptr mainUnits(const InitData& data) const;
  ShopTabData::Ptr lootboxes(const InitData& data) const;
  ShopTabData::Ptr accessories(const InitData& data) const;
  ShopTabData::Ptr paints(const InitData& data) const;
  ShopTabData::Ptr trails(const InitData& data) const;
  ShopTabData::Ptr backgrounds(const InitData& data) const;
  ShopTabData::Ptr softCurrency(const InitData& data) const;

  TranslationKey _buyWord;
  TranslationKey _equipWord;
  TranslationKey _equippedWord;
  TranslationKey _unEquipWord;
  TranslationKey _boxesWord;
  TranslationKey _openWord;
  TranslationKey _rewardsWord;
  TranslationKey _accessoriesWord;
  SerializedDictionary<EditorBoxType, TranslationKey> _accessoryItemTypeTranslations;
  TranslationKey _paintsWord;
  TranslationKey _paintWord;
  TranslationKey _resetPaintWord;
  TranslationKey _for_x_word;
  TranslationKey _trailsWord;
  TranslationKey _useTrailWord;
  TranslationKey _resetTrailWord;
  TranslationKey _backgroundsRx;
  TranslationKey _useItWord;

  /// The tabs of the units and of the soft currency show what they sell.
  Handle<Sprite> _boxesIcon;
  Handle<Sprite> _accessoriesIcon;
  Handle<Sprite> _paintsIcon;
  Handle<Sprite> _trailsIcon;
  Handle<Sprite> _backgroundsIcon;

  AUTHORED_FIELDS(_buyWord, _equipWord, _equippedWord, _unEquipWord, _boxesWord, _openWord, _rewardsWord,
                  _accessoriesWord, requireAllKeys(_accessoryItemTypeTranslations), _paintsWord, _paintWord,
                  _resetPaintWord, _for_x_word, _trailsWord, _useTrailWord, _resetTrailWord, _backgroundsRx, _useItWord,
                  _boxesIcon, _accessoriesIcon, _paintsIcon, _trailsIcon, _backgroundsIcon);
};

}  // namespace brisk
