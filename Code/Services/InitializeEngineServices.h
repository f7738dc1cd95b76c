#pragma once

#include "Code/Lib/Reactive/Future.h"

namespace brisk {

/// Stands for a started online service layer.
struct InitializeEngineServices {
  /// The first call starts the layer. Completes when that has ended, well or badly.
  static Future<InitializeEngineServices> instance();
  static void reset();
};

}  // namespace brisk
