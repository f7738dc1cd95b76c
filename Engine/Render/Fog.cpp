/*
 * Keeps the fog's colour, start and density in one file-wide record, which the static accessors
 * read and write unchecked and a registered load-time reset puts back to its defaults.
 */
#include "Engine/Render/Fog.h"

#include "Engine/Core/LoadTimeReset.h"

namespace brisk {
namespace {

struct Settings {
  Color color = Fog::defaultColor;
  float start = 0;
  float density = 0;
};

Settings settings;
const LoadTimeReset loadTimeReset{"Fog", &Fog::reset, ResetOrder::Engine};

}  // namespace

Color Fog::color() { return settings.color; }
void Fog::setColor(Color color) { settings.color = color; }

float Fog::start() { return settings.start; }
void Fog::setStart(float distance) { settings.start = distance; }

float Fog::density() { return settings.density; }
void Fog::setDensity(float density) { settings.density = density; }

// An empty initialiser brings back each member's own default, so a density of 0.
void Fog::reset() { settings = {}; }

}  // namespace brisk
