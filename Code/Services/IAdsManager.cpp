/*
 * Defines the ads switch that all managers share, keyed "ads_enabled" and built with false.
 */
#include "Code/Services/IAdsManager.h"

namespace brisk {

RemoteConfigBool IAdsManager::adsEnabled{"ads_enabled", false};

}  // namespace brisk
