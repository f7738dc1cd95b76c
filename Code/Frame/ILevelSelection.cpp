#include "Code/Frame/ILevelSelection.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Prefs/PreferenceStore.h"

namespace brisk {
namespace {
constexpr const char* levelKey = "levelIdx";
/// Nobody plays this far, and the modes can add to it and multiply it without overflow.
constexpr int lastLevelIndex = 1'000'000;
}  // namespace

REGISTER_KIND(ILevelSelection, ILevelSelection::NoSelection);

int ILevelSelection::NoSelection::levelIndex() const {
  return std::clamp(PreferenceStore::instance().getInt(levelKey, 0), 0, lastLevelIndex);
}

void ILevelSelection::NoSelection::setLevelIndex(int index) { PreferenceStore::instance().setInt(levelKey, index); }

}  // namespace brisk
