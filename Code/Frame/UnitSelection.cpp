/*
 * Picks the unit a mode starts with and keeps its stored id, the unlocked lists and the templates
 * in step. Loading chooses a fallback, reads the preference, then unlocks whatever came out.
 */
#include "Code/Frame/UnitSelection.h"

#include "Code/Economy/Currencies.h"
#include "Code/Economy/IMainUnitData.h"
#include "Code/Lib/Functional/Exts/Hierarchy.h"
#include "Code/Lib/Functional/Exts/RandomChoice.h"
#include "Code/Lib/Persistence/PrefVal.h"
#include "Engine/Assets/ContentCheck.h"
#include "Engine/Core/OrderedSet.h"

namespace brisk {
namespace {

void unlock(const IRxRef<IdList>& unlocked, const std::string& id) {
  if (!unlocked.value().contains(id)) appendId(unlocked, id);
}

}  // namespace

// Needs at least one template, as the first is the starting candidate. The strict comparison
// settles ties: of the prices 100, 50, 50 the second wins.
Handle<IMainUnitData> cheapestUnit(const UnitTemplates& templates) {
  Handle<IMainUnitData> cheapest = templates[0];
  for (const auto unit : templates) {
    if (unit->priceSoftCurrency() < cheapest->priceSoftCurrency()) cheapest = unit;
  }
  return cheapest;
}

Handle<IMainUnitData> unitTemplateOrFirst(const UnitTemplates& templates, const std::string& id) {
  for (const auto unit : templates) {
    if (unit->id() == id) return unit;
  }
  Log::error("There is no unit template with the id " + id);
  return templates[0];
}

IRxRef<std::string> loadSelectedUnit(const std::string& key, const UnitTemplates& templates) {
  const Currencies& stored = Currencies::instance();
  // The argument of getOrElse is computed even when a unit is unlocked, so the templates must not
  // be empty in either case.
  const std::string fallback = Exts::randomSafe(stored.unlockedUnits.value()).getOrElse(cheapestUnit(templates)->id());
  IRxRef<std::string> selected = PrefValString(key, fallback);
  // Unlocks the value read back, which may be a stored id and not the fallback.
  unlock(stored.unlockedUnits, selected.value());
  unlockSelectedBackground();
  return selected;
}

void unlockSelectedBackground() {
  const Currencies& stored = Currencies::instance();
  unlock(stored.unlockedBackgrounds, stored.selectedBackground.value());
}

void checkUnitTemplates(const UnitTemplates& templates, ContentCheck& check) {
  check.require(!templates.empty(), "a game needs at least one unit");
  OrderedSet<std::string> ids;
  for (const auto unit : templates) {
    // An empty handle has no id to compare.
    if (!unit) continue;
    check.require(!ids.contains(unit->id()), "two units have the id " + unit->id());
    ids.insert(unit->id());
  }
}

void destroyWith(const ITracker& tracker, Handle<SceneObject> object) {
  tracker.track([object] { Exts::destoySafe(object); });
}

}  // namespace brisk
