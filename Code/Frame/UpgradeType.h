#pragma once

namespace brisk {

/// The options of the pre-level wheel in every mode that has no start upgrades of its own.
enum class UpgradeType { Plus10PercentHp = 0, Plus20PercentHp = 1, Minus10PercentHp = 2, Minus20PercentHp = 3 };

}  // namespace brisk
