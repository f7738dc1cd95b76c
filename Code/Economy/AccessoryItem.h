#pragma once

#include <string>

#include "Code/Economy/EditorBoxType.h"
#include "Code/Economy/Quantities.h"
#include "Code/Lib/Functional/ReadOnlyDict.h"
#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Code/Lib/UI/Translation/TranslationsEntry.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class IMainUnitData;
class Sprite;

/// Where a box lies on a unit, under its `accessoriesParent`.
class EditorPlacementData {
 public:
  Vector3 editorBoxPlacement() const { return _editorBoxPlacement; }
  /// Degrees.
  Vector3 editorBoxRotation() const { return _editorBoxRotation; }
  /// The accessory's scale.
  float editorPlaneSize() const { return _editorPlaneSize; }

 private:
  Vector3 _editorBoxPlacement;
  Vector3 _editorBoxRotation;
  float _editorPlaneSize = 0.5F;
  AUTHORED_FIELDS(_editorBoxPlacement, _editorBoxRotation, _editorPlaneSize);
};

/// Marks the template of something that a unit can wear.
class AccessoryItem : public Component {
 public:
  const std::string& id() const { return _id; }
  const TranslationsEntry& displayName() const { return _name_; }
  Handle<Sprite> icon() const { return _icon; }
  /// The boxes that it fits.
  const ReadOnlyList<EditorBoxType>& editorBoxTypes() const { return _editorBoxTypes; }

  /// Puts a copy on the unit, unless the unit has no such box.
  void spawnThisInsideUnit(Handle<IMainUnitData> unit, EditorBoxType box) const;

 private:
  void check(ContentCheck& check) const;

  std::string _id;
  std::string _name;
  TranslationsEntry _name_;
  Handle<Sprite> _icon;
  float _howGoodIsThisItem = 1;
  ReadOnlyList<EditorBoxType> _editorBoxTypes;
  AUTHORED_FIELDS(_id, _name, _name_, _icon, nonZero(_howGoodIsThisItem), _editorBoxTypes);
};

/// The terms on which a game sells an accessory.
class AccessorySlot {
 public:
  int priceSoftCurrency() const { return _priceSoftCurrency; }
  void setPriceSoftCurrency(int price) { _priceSoftCurrency = price; }
  int levelRequired() const { return _levelRequired; }
  void setLevelRequired(int level) { _levelRequired = level; }

 private:
  int _priceSoftCurrency = 0;
  int _levelRequired = 0;
  AUTHORED_FIELDS(quantity<quantities::Currency>(_priceSoftCurrency), _levelRequired);
};

using AccessoryCatalogue = ReadOnlyDict<Handle<AccessoryItem>, AccessorySlot>;

}  // namespace brisk
