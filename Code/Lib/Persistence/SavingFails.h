#pragma once

#include "Code/Lib/Reactive/IRxVal.h"

namespace brisk {

/// Whether the preference store fails to save, so that what the player does meanwhile lives only in memory. It follows
/// the store's own record of its commits, whichever store is open.
IRxVal<bool> savingFailsRx();

}  // namespace brisk
