#include "Code/Frame/ILevelSelection.h"

#include "Engine/Assets/Register.h"
#include "Engine/Prefs/PreferenceStore.h"

namespace brisk {
namespace {
constexpr const char* levelKey = "levelIdx";
}

REGISTER_KIND(ILevelSelection, ILevelSelection::NoSelection);

int ILevelSelection::NoSelection::levelIndex() const { return PreferenceStore::instance().getInt(levelKey, 0); }

void ILevelSelection::NoSelection::setLevelIndex(int index) { PreferenceStore::instance().setInt(levelKey, index); }

}  // namespace brisk
