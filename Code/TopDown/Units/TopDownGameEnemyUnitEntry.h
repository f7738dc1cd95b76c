#pragma once

#include "Code/TopDown/Levels/TopDownGameEnemyUnit.h"
#include "Engine/Core/Hash.h"

namespace brisk::topdown {

/// An enemy with two tuning numbers, as the level tool lists it. A run reads none of this.
struct TopDownGameEnemyUnitEntry {
  std::string_view float1Label() const { return hasBehaviour() ? _template->behaviour()->float1Label() : "Float 1"; }
  std::string_view float2Label() const { return hasBehaviour() ? _template->behaviour()->float2Label() : "Float 2"; }
  bool hasBehaviour() const { return _template && _template->behaviour(); }

  bool operator==(const TopDownGameEnemyUnitEntry&) const = default;
  std::uint32_t hashCode() const { return static_cast<std::uint32_t>(hashOf(_template, _float1, _float2)); }

  Handle<TopDownGameEnemyUnit> _template;
  float _float1 = 0;
  float _float2 = 0;
  AUTHORED_FIELDS(mayBeUnset(_template), _float1, _float2);
};

}  // namespace brisk::topdown
