#pragma once

#include "Code/Economy/AutoGenCurrencyFarmData.h"
#include "Code/Lib/Reactive/Ref.h"

namespace brisk {

class AutoGenCurrencyFarmDatas;

/// Builds the farms' ground and plots, and takes the camera there, until `visit` ends. Answers the selected plot, which
/// begins as the first one.
IRxVal<Option<AutoGenCurrencyFarmData::Plot>> visitFarms(const AutoGenCurrencyFarmDatas& farmDatas,
                                                         const Ref<Option<Handle<SceneObject>>>& cameraOverride,
                                                         const ITracker& visit);

}  // namespace brisk
