/*
 * Builds the default preview, with only the unit's id filled in.
 */
#include "Code/CommonUI/ShopTabData.h"

#include "Code/Economy/IMainUnitData.h"

namespace brisk {

MainUnitPreviewData plainPreviewOf(Handle<IMainUnitData> unit) { return MainUnitPreviewData({.unitId = unit->id()}); }

}  // namespace brisk
