#pragma once

#include <string>

#include "Code/Economy/AccessoryItem.h"
#include "Code/Economy/Quantities.h"
#include "Code/Lib/Persistence/SerializedDictionary.h"

namespace brisk {

class PaintSlot;
class Trail;
class TrailItem;

/// The base of every mode's player unit.
class IMainUnitData : public Component {
 public:
  using Placements = SerializedDictionary<EditorBoxType, EditorPlacementData>;

  /// The key under which unlocks, equipment and the selection are stored.
  const std::string& id() const { return _id; }
  const TranslationsEntry& displayName() const { return _name_; }
  Handle<Sprite> icon() const { return _icon; }
  int priceSoftCurrency() const { return _priceSoftCurrency; }
  void setPriceSoftCurrency(int price) { _priceSoftCurrency = price; }
  int priceHardCurrency() const { return _priceHardCurrency; }
  void setPriceHardCurrency(int price) { _priceHardCurrency = price; }
  int levelRequired() const { return _levelRequired; }
  void setLevelRequired(int level) { _levelRequired = level; }
  int initialHealth() const { return _health; }
  void setInitialHealth(int health) { _health = health; }
  /// The designer's rating of the unit's strength, from 0 to 1.
  float howGoodIsThisItem() const { return _howGoodIsThisItem; }

  /// Where accessories and the trail are attached.
  Handle<SceneObject> accessoriesParent() const { return _accessoriesParent; }
  const ReadOnlyList<Handle<PaintSlot>>& paintSlots() const { return _paintSlots; }
  ReadOnlyDict<EditorBoxType, EditorPlacementData> editorBoxPlacementDatas() const {
    return _editorBoxPlacementDatas.dictionary();
  }
  Placements& editorBoxPlacementDatas_() { return _editorBoxPlacementDatas; }

  Option<Handle<Trail>> maybeTrailRenderer() const { return _maybeTrailRenderer; }
  /// Puts a copy of `trailTemplate` where the present trail is.
  void replaceTrail(Handle<TrailItem> trailTemplate);

 protected:
  /// Fits a trail that was just attached.
  virtual void setupTrail(Handle<TrailItem> trail) = 0;
  /// Where the first streak of a trail attached at the local `position` begins, in the same space.
  virtual Vector3 getSetupTrailOffset(Vector3 position) const = 0;

  void check(ContentCheck& check) const;

 private:
  Option<Handle<Trail>> _maybeTrailRenderer;
  TranslationsEntry _name_;
  std::string _id;
  int _priceSoftCurrency = 0;
  int _priceHardCurrency = 0;
  int _levelRequired = 0;
  int _health = 0;
  Handle<Sprite> _icon;
  Handle<SceneObject> _accessoriesParent;
  ReadOnlyList<Handle<PaintSlot>> _paintSlots;
  float _howGoodIsThisItem = 1;
  Placements _editorBoxPlacementDatas;
  AUTHORED_FIELDS(_maybeTrailRenderer, _name_, _id, quantity<quantities::Currency>(_priceSoftCurrency),
                  quantity<quantities::Currency>(_priceHardCurrency), quantity<quantities::Count>(_levelRequired),
                  quantity<quantities::Count>(_health), _icon, _accessoriesParent, _paintSlots,
                  nonZero(_howGoodIsThisItem), _editorBoxPlacementDatas);
};

/// A player unit that knows its mode's kind of upgrade. The .cpp file that registers one includes
/// Code/Frame/RegisterUnit.h.
template <class SpinWheelOptionType>
class IMainUnitDataOf : public IMainUnitData {
 public:
  Handle<IMainUnitData> mainUnitData() { return this; }
  /// Applied when a run starts after the wheel.
  virtual ReadOnlyList<SpinWheelOptionType> upgradesToGiveOnStart() const = 0;
};

}  // namespace brisk
