/*
 * Derives both heart counts from the tank and two counters: 3 initial, 1 extra and 5 lost leave 0,
 * not -1.
 */
#include "Code/Tank/Player/Hearts.h"

#include <algorithm>

#include "Code/Tank/Player/Tank.h"
#include "Code/Tank/Run/RunContext.h"

namespace brisk::tank {

Hearts::Hearts(const RunContext& run)
    : _maxHealth(
          zip(run.tank, _extraHealth, [](Handle<Tank> tank, int extra) { return tank->initialHealth() + extra; })),
      _healthNow(zip(_maxHealth, _healthLost, [](int most, int lost) { return std::max(0, most - lost); })) {}

}  // namespace brisk::tank
