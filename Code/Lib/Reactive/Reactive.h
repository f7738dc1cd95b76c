#pragma once

// The everyday set: trackers, streams, futures, cells, constants and zips. docs/reactive.md explains them.
// ASync.h, SceneObjectDisposeTracker.h and the collections are included by name.

#include "Code/Lib/Reactive/Future.h"
#include "Code/Lib/Reactive/ITracker.h"
#include "Code/Lib/Reactive/Observable.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Code/Lib/Reactive/RxVal.h"
#include "Code/Lib/Reactive/Subject.h"
#include "Code/Lib/Reactive/Zip.h"
