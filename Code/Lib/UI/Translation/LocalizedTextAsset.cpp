/*
 * Registers the asset kind whose one authored field is an English text.
 */
#include "Code/Lib/UI/Translation/LocalizedTextAsset.h"

#include "Engine/Assets/Register.h"

namespace brisk {

REGISTER_KIND(Asset, LocalizedTextAsset);

}  // namespace brisk
