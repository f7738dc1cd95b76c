#pragma once

#include <string>
#include <vector>

#include "Code/CommonUI/IShopDescriptionEntry.h"
#include "Code/Lib/Functional/Closure.h"

namespace brisk {

class IMainUnitData;

/// A mode's units and start upgrades without their types, so that the common screens compile once.
/// An upgrade is the number of a value of the mode's enum.
struct ModeCatalogue {
  ReadOnlyList<Handle<IMainUnitData>> allMainUnits;
  Closure<ShopDescription(Handle<IMainUnitData>)> getUnitDescription;
  Closure<std::vector<int>(Handle<IMainUnitData>)> getUpgradesToGiveOnStart;
  /// Empty in a mode without the pre-level wheel.
  Option<Closure<void(int)>> applySpinWheelUpgradeOpt;
  std::vector<int> allSpinWheelOptions;
  Closure<IRxVal<std::string>(int)> getSpinWheelOptionName;
};

/// The same as a mode writes it. One without the pre-level wheel leaves out the last three.
template <class MainUnitType, class SpinWheelOptionType>
struct ModeCatalogueOf {
  ReadOnlyList<Handle<MainUnitType>> allMainUnits;
  Closure<ShopDescription(Handle<MainUnitType>)> getUnitDescription;
  Option<Closure<void(SpinWheelOptionType)>> applySpinWheelUpgradeOpt{};
  ReadOnlyList<SpinWheelOptionType> allSpinWheelOptions{};
  Closure<IRxVal<std::string>(SpinWheelOptionType)> getSpinWheelOptionName{};

  operator ModeCatalogue() const {
    return {
        .allMainUnits = std::vector<Handle<IMainUnitData>>(allMainUnits.begin(), allMainUnits.end()),
        .getUnitDescription =
            [describe = getUnitDescription](Handle<IMainUnitData> unit) { return describe(unit.as<MainUnitType>()); },
        .getUpgradesToGiveOnStart =
            [](Handle<IMainUnitData> unit) { return numbersOf(unit.as<MainUnitType>()->upgradesToGiveOnStart()); },
        .applySpinWheelUpgradeOpt = applySpinWheelUpgradeOpt.map(byNumber<void>),
        .allSpinWheelOptions = numbersOf(allSpinWheelOptions),
        .getSpinWheelOptionName = byNumber(getSpinWheelOptionName),
    };
  }

 private:
  template <class Options>
  static std::vector<int> numbersOf(const Options& options) {
    std::vector<int> numbers;
    numbers.reserve(options.size());
    for (const SpinWheelOptionType option : options) numbers.push_back(static_cast<int>(option));
    return numbers;
  }

  template <class Result>
  static Closure<Result(int)> byNumber(const Closure<Result(SpinWheelOptionType)>& function) {
    return [function](int number) { return function(static_cast<SpinWheelOptionType>(number)); };
  }
};

}  // namespace brisk
