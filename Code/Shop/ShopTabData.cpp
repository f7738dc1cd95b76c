/*
 * Makes a preview that sets the unit's id and nothing else.
 */
#include "Code/Shop/ShopTabData.h"

#include "Code/Frame/IMainUnitData.h"

namespace brisk {

MainUnitPreviewData plainPreviewOf(Handle<IMainUnitData> unit) { return MainUnitPreviewData({.unitId = unit->id()}); }

}  // namespace brisk
