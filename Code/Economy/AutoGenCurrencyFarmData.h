#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Economy/Quantities.h"
#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Code/Lib/Reactive/IRxVal.h"
#include "Code/Lib/Reactive/Subject.h"
#include "Code/Lib/UI/Toggles/StateToggleBool.h"
#include "Code/Lib/UI/Translation/TranslationsEntry.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"

namespace brisk {

class CurrencyData;
class Sprite;
class WorldText;

/// Sits on the root of a farm's template, beside the collider that takes the taps.
class AutoGenCurrencyFarmData : public Component {
 public:
  class Init;
  class InitRegular;
  class InitCrafting;

  /// A live plot; it equals only itself.
  using Plot = std::shared_ptr<Init>;

  /// What the plots of one farm screen share.
  struct PlotContext {
    /// Ends the plots.
    ITracker tracker;
    /// Gets a plot when it is tapped, or when it is made while nothing is selected.
    Subject<Plot> click;
    IRxVal<Option<Plot>> selectedFarmRx;
  };

  class UpgradeLevelData {
   public:
    const TranslationsEntry& displayName() const { return _name_; }
    /// What it costs to come here from the level below.
    int priceToUpgrade() const { return _priceToUpgrade; }
    Handle<Sprite> icon() const { return _icon; }
    float amountPerHour() const { return _amountPerHour; }

   private:
    friend class AutoGenCurrencyFarmData;

    std::string _name;
    TranslationsEntry _name_;
    int _priceToUpgrade = 0;
    Handle<Sprite> _icon;
    float _amountPerHour = 0;
    Handle<SceneObject> _templateForPlacement1;
    Vector3 _templateForPlacement1Offset;
    AUTHORED_FIELDS(_name, _name_, quantity<quantities::Currency>(_priceToUpgrade), _icon,
                    quantity<quantities::Currency>(_amountPerHour), mayBeUnset(_templateForPlacement1),
                    _templateForPlacement1Offset);
  };

  /// The middle of the farm scene, far from any road.
  static constexpr Vector3 sceneOrigin{-1000, 0, -1000};

  const std::string& id() const { return _id; }
  /// Level 0 is the plot that was never bought.
  const ReadOnlyList<UpgradeLevelData>& upgradeLevels() const { return _upgradeLevels; }
  const ReadOnlyList<Vector2>& plotPlacements() const { return _plotPlacements; }

  /// Makes a regular plot at each placement.
  std::vector<Plot> instantiateAll(const PlotContext& context);
  std::vector<Plot> instantiateAll(const PlotContext& context, const ReadOnlyList<Vector2>& placements);
  /// Puts a copy of this farm on a plot until `tracker` ends, and answers what `setup` makes of the copy.
  Plot instantiateOne(const ITracker& tracker, Vector2 plotPlacement,
                      const std::function<Plot(Handle<AutoGenCurrencyFarmData>)>& setup);
  /// Shows a level's number and, until `tracker` ends, its models.
  void applyLevel(const UpgradeLevelData& data, const ITracker& tracker, int level) const;

  void onFrame() override;

 private:
  void check(ContentCheck& check) const;
  void disableInnerColliders() const;

  std::string _id;
  StateToggleBool _isUnlocked;
  StateToggleBool _isSelected;
  std::vector<Handle<SceneObject>> _placementsForTemplates1;
  ReadOnlyList<UpgradeLevelData> _upgradeLevels;
  ReadOnlyList<Vector2> _plotPlacements;
  Option<Handle<WorldText>> _maybeLevelText;
  float _howGoodIsThisItem = 1;
  AUTHORED_FIELDS(_id, _isUnlocked, _isSelected, _placementsForTemplates1, _upgradeLevels, _plotPlacements,
                  _maybeLevelText, nonZero(_howGoodIsThisItem));

  Subject<Nothing> _clickSubject;
};

class AutoGenCurrencyFarmData::Init {
 public:
  virtual ~Init() = default;

  Handle<AutoGenCurrencyFarmData> backing() const { return _backing; }
  const IRxVal<int>& levelRx() const { return _levelRx; }
  int plotIdx() const { return _plotIdx; }
  /// Still answers after the copy is gone.
  const ReadOnlyList<UpgradeLevelData>& upgradeLevels() const { return _upgradeLevels; }

  /// Buys the next level, if there is one and the player can pay.
  void upgrade() const;
  virtual std::string asString() const = 0;

 protected:
  Init(Handle<AutoGenCurrencyFarmData> backing, int plotIdx, IRxVal<int> levelRx);

  /// Ties a new plot to its copy of the farm and to the screen; the context's tracker keeps it alive.
  static Plot connect(Plot plot, const PlotContext& context);
  virtual void afterUpgradeIncreaseLevel() const = 0;

 private:
  Handle<AutoGenCurrencyFarmData> _backing;
  IRxVal<int> _levelRx;
  int _plotIdx;
  ReadOnlyList<UpgradeLevelData> _upgradeLevels;
};

/// Produces soft currency.
class AutoGenCurrencyFarmData::InitRegular final : public Init {
 public:
  static Plot create(Handle<AutoGenCurrencyFarmData> backing, int plotIdx, const PlotContext& context);

  /// The farm's id.
  const std::string& actualId() const { return _actualId; }
  std::string asString() const override;

 private:
  InitRegular(Handle<AutoGenCurrencyFarmData> backing, int plotIdx);
  void afterUpgradeIncreaseLevel() const override;

  std::string _actualId;
};

/// Produces an extra currency.
class AutoGenCurrencyFarmData::InitCrafting final : public Init {
 public:
  static Plot create(Handle<AutoGenCurrencyFarmData> backing, int plotIdx, const PlotContext& context,
                     IRxVal<int> levelRx, Handle<CurrencyData> currencyData);

  Handle<CurrencyData> currencyData() const { return _currencyData; }
  std::string asString() const override;

 private:
  InitCrafting(Handle<AutoGenCurrencyFarmData> backing, int plotIdx, IRxVal<int> levelRx,
               Handle<CurrencyData> currencyData);
  void afterUpgradeIncreaseLevel() const override;

  Handle<CurrencyData> _currencyData;
};

}  // namespace brisk
