#include "Code/Merge/MergeGameData.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "Code/Frame/DamageNumberVisual.h"
#include "Code/Frame/UnitSelection.h"
#include "Code/Merge/Grid/Arrangement.h"
#include "Code/Merge/Grid/MergeGameGrids.h"
#include "Code/Merge/MergeGameInit.h"
#include "Code/Merge/Progression.h"
#include "Code/Merge/UI/MergeUI.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Effects/ParticleSystem.h"

namespace brisk::merge {
namespace {

/// Ends before the first unit that comes round again, so that the check can report a cycle.
UnitChain chainFrom(Handle<MergeMainUnit> head) {
  UnitChain chain;
  for (auto unit = head; unit && !chain.contains(unit); unit = unit->nextUnit()) chain = chain.add_(unit);
  return chain;
}

bool hasEnd(const UnitChain& chain) { return chain.empty() || !chain.items().back()->nextUnit(); }

/// The hits that the strongest unit of the content, at its health, may take from any unit, so that no battle outlasts a
/// player's patience even where a weak unit is left to finish it. The shipped chains need some 3700.
constexpr float mostHitsToBeatTheStrongest = 10'000;

/// Refuses a damage so small against the content's own health values that a battle would not end in any time a
/// player waits, counted in hits on the strongest unit.
void checkDamageAgainstHealth(const ReadOnlyList<Handle<MergeMainUnit>>& units, ContentCheck& check) {
  float strongest = 0;
  for (const auto unit : units) strongest = std::max(strongest, static_cast<float>(unit->initialHealth()));
  const float leastDamage = strongest / mostHitsToBeatTheStrongest;
  for (const auto unit : units) {
    const float damage = unit->damage();
    // Zero and below are the marker's to refuse.
    if (damage <= 0 || damage >= leastDamage) continue;
    check.failField(*unit, "_damage",
                    fmt::format("{:g} takes {:.3g} hits to beat the strongest unit's {:g} health", damage,
                                strongest / damage, strongest),
                    fmt::format("{:g} or more, so {:.0f} hits at most", leastDamage, mostHitsToBeatTheStrongest));
  }
}

}  // namespace

REGISTER_KIND(IGameControlData, MergeGameData);

RemoteConfigFloat MergeGameData::difficultyMultiplier{"difficulty_multiplier", 1.4F};
const MergeGameData* MergeGameData::editorInstance = nullptr;

MergeGameData::~MergeGameData() {
  if (editorInstance == this) editorInstance = nullptr;
}

AnyKind<ILevelSelection> MergeGameData::levelSelection() const {
  return AnyKind<ILevelSelection>::make<ILevelSelection::NoSelection>();
}

std::unique_ptr<IGameControlData::Init> MergeGameData::createInit(const DataFromGameData& dfg) const {
  return std::make_unique<Init>(*this, CommonGameInitData{levelToPlay(), dfg, {}, {}, trailItems()});
}

UnitChain MergeGameData::meleeUnitTemplates() const { return chainFrom(_firstMeleeUnitTemplate); }

UnitChain MergeGameData::rangedUnitTemplates() const { return chainFrom(_firstRangedUnitTemplate); }

ReadOnlyList<Handle<MergeMainUnit>> MergeGameData::bothChains() const {
  auto units = meleeUnitTemplates().items();
  for (const auto unit : rangedUnitTemplates()) units.push_back(unit);
  return units;
}

float MergeGameData::armyValue(int level) const {
  return _damagePerLevel * (static_cast<float>(level) + 2) * difficultyMultiplier.value();
}

int MergeGameData::lastLevel() const {
  float strongest = 0;
  for (const auto unit : bothChains()) strongest = std::max(strongest, unit->value());
  const double perLevel = static_cast<double>(_damagePerLevel) * difficultyMultiplier.value();
  // An army that does not grow with the level has no last level.
  if (!(perLevel > 0)) return std::numeric_limits<int>::max();
  constexpr int levelsBeforeTheFirst = 2;
  return std::max(0, math::ceilToInt(strongest * static_cast<double>(cellCount) / perLevel) - levelsBeforeTheFirst);
}

int MergeGameData::levelToPlay() const { return std::min(levelSelection()->levelIndex(), lastLevel()); }

void MergeGameData::generateProgression(const ProgressionInputs& /*inputs*/) const {
  fillChain(meleeUnitTemplates(), SeededDraws(_generationSeed), _meleeAttackInterval, _damagePerLevel);
  fillChain(rangedUnitTemplates(), SeededDraws(_generationSeed + 1LL), _rangedAttackInterval, _damagePerLevel);
}

void MergeGameData::check(ContentCheck& check) const {
  check.require(hasEnd(meleeUnitTemplates()) && hasEnd(rangedUnitTemplates()),
                "a chain of units leads back into itself");
  const auto units = bothChains();
  checkUnitTemplates(std::vector<Handle<IMainUnitData>>(units.begin(), units.end()), check);
  checkDamageAgainstHealth(units, check);
}

}  // namespace brisk::merge
