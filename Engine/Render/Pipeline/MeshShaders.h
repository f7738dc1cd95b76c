/*
 * Offers a shader program for a shading, with or without texture.
 */
#pragma once

#include "Engine/Render/Gl/GlProgram.h"
#include "Engine/Render/Pipeline/MeshQueue.h"

namespace brisk {

GlProgram makeMeshProgram(Shading shading, bool textured);

}  // namespace brisk
