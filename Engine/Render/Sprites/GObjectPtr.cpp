/*
 * Drops the one GObject reference that a smart pointer owns.
 */
#include "Engine/Render/Sprites/GObjectPtr.h"

#include <glib-object.h>

namespace brisk {

// `unique_ptr` skips this for null, which `g_object_unref` rejects.
void GObjectRelease::operator()(void* object) const { g_object_unref(object); }

}  // namespace brisk
