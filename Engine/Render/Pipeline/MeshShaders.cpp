/*
 * Builds mesh shader programs from one pair of sources: #defines for the shading and for texturing
 * go in front, and the preprocessor picks the code. The vertex stage paints and lights each
 * vertex, then passes colour, fog and, where needed, uv and highlight through varyings that both
 * stages share. The fragment stage adds highlight, pattern or texture and mixes in the fog last.
 */
#include "Engine/Render/Pipeline/MeshShaders.h"

#include <fmt/core.h>

#include "Engine/Core/EnumNames.h"

// Light is worked out for each vertex, and only the highlight and the fog for each pixel: without a GPU, pixels are
// what a frame pays for. Colours stay in sRGB throughout, and leave premultiplied.

namespace brisk {
namespace {

// VARYING becomes `out` in one stage and `in` in the other, so both declare the same interface. A
// flat varying takes its value from one vertex of the triangle: `flash` belongs to the instance
// anyway, while `patternColor` also depends on the normal and needs it equal across the triangle.
constexpr const char* shared = R"(
#if defined(Checker) || defined(Stripes) || defined(Patches)
#define Pattern
#endif
#if defined(Textured) || defined(Shadow) || defined(Pattern)
#define HasUv
#endif

VARYING vec4 surfaceColor;
VARYING float fogAmount;
#ifdef HasUv
VARYING vec2 surfaceUv;
#endif
#ifdef Textured
flat VARYING float flash;
#endif
#ifdef Pattern
flat VARYING vec3 patternColor;
#endif
#if defined(Lit) && !defined(Textured)
#define HasHighlight
// How far the normal is from mirroring the sun into the eye, and the gloss.
VARYING vec4 highlight;
#endif
)";

// `toWorld` fills locations 5 to 8, so `mainPaint` starts at 9. Dividing the normal by the squared
// scale before applying `axes` leaves it divided by the scale once, as a stretched mesh needs: at
// a scale of 2 the factor is 2 / 4. Fog stays unclamped here so that it interpolates evenly; with
// a start of 28 and a density of 1 / 62, a depth of 59 gives 0.5. Patterns take uv from world x
// and z, so they stay put when their mesh moves.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 finish;
layout(location = 5) in mat4 toWorld;
layout(location = 9) in vec4 mainPaint;
layout(location = 10) in vec4 trimPaint;
layout(location = 11) in vec4 emission;

uniform mat4 viewProjection;
uniform vec3 eye, towardSun, sun, fromSky, fromGround;
uniform vec2 tiling, fogStartAndDensity;

vec3 worldNormal() {
  mat3 axes = mat3(toWorld);
  vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  return normalize(axes * (normal / max(squaredScale, 1e-8)));
}

// Sunlight wraps a little around the form, and the shade grows richer instead of greyer.
vec3 lit(vec3 base, vec3 facing) {
  float sunlit = clamp(dot(facing, towardSun) * 0.8 + 0.2, 0.0, 1.0);
  vec3 deepened = base * mix(base, vec3(1.0), 0.72 + 0.28 * min(sunlit * 1.25, 1.0));
  return deepened * (mix(fromGround, fromSky, facing.y * 0.5 + 0.5) + sun * sunlit);
}

void main() {
  vec4 world = toWorld * vec4(position, 1.0);
  gl_Position = viewProjection * world;
  fogAmount = (gl_Position.w - fogStartAndDensity.x) * fogStartAndDensity.y;
  vec3 shown = color.rgb * mix(vec3(1.0), mainPaint.rgb, finish.x) * mix(vec3(1.0), trimPaint.rgb, finish.y);
#ifdef Lit
  vec3 facing = worldNormal();
  shown = mix(lit(shown, facing), shown, finish.w);
#endif
#ifdef HasHighlight
  vec3 towardEye = normalize(eye - world.xyz);
  float gloss = min(finish.z + trimPaint.a, 1.0);
  float grazing = 1.0 - clamp(dot(facing, towardEye), 0.0, 1.0);
  shown += fromSky * (gloss * 0.3 * grazing * grazing * grazing * (facing.y * 0.5 + 0.5));
  highlight = vec4(facing - normalize(towardSun + towardEye), gloss);
#endif
#ifdef Pattern
  shown = lit(mainPaint.rgb, normal);
  patternColor = lit(trimPaint.rgb, normal);
  surfaceUv = world.xz * tiling;
#elif defined(HasUv)
  surfaceUv = uv * tiling;
#endif
#ifdef Textured
  flash = emission.a;
#endif
  surfaceColor = vec4(mix(shown + emission.rgb, vec3(1.0), emission.a), color.a * mainPaint.a);
}
)";

// Stripe and checker edges are divided by `blur`, the uv step across a pixel, which makes them
// about one pixel wide; as it grows from 0.5 to 1 they fade to an even mix. Shadows lose alpha in
// fog instead of taking its colour. A flash goes toward `texel.aaa`, which is white in
// premultiplied form, and the fog colour is scaled by `result.a` for the same reason.
constexpr const char* fragmentSource = R"(
uniform sampler2D picture;
uniform vec3 sun, fogColor;
out vec4 result;

#ifdef Pattern
// Runs between -1 and 1 with a period of 2, and is 0 at whole numbers.
vec2 zigzag(vec2 at) { return abs(fract(at * 0.5 - 0.25) - 0.5) * 4.0 - 1.0; }
vec2 wave(vec2 at) { vec2 z = zigzag(at); return z * (1.5 - 0.5 * z * z); }

float pattern() {
  vec2 blur = fwidth(surfaceUv);
#ifdef Patches
  vec2 warped = surfaceUv + 0.45 * wave(surfaceUv.yx * vec2(0.61, 0.43));
  vec2 hills = wave(warped);
  return clamp((hills.x + hills.y - 0.3) / (3.0 * (blur.x + blur.y) + 0.02), -1.0, 1.0);
#else
  vec2 sides = clamp(zigzag(surfaceUv) / (blur + 1e-5), -1.0, 1.0) * clamp(2.0 - 2.0 * blur, 0.0, 1.0);
#ifdef Checker
  return sides.x * sides.y;
#else
  return sides.x;
#endif
#endif
}
#endif

void main() {
  vec3 shown = surfaceColor.rgb;
  float alpha = surfaceColor.a;
  float fog = clamp(fogAmount, 0.0, 1.0);
#ifdef HasHighlight
  float spot = max(1.0 - 3.2 * dot(highlight.xyz, highlight.xyz), 0.0);
  spot *= spot;
  shown += (sun + 0.28) * (spot * spot * highlight.w * 0.7);
#endif
#ifdef Pattern
  shown = mix(shown, patternColor, pattern() * 0.5 + 0.5);
#endif
#ifdef Shadow
  // A square core with a soft margin, which makes the corners round.
  alpha *= smoothstep(0.0, 0.46, 0.72 - length(max(abs(surfaceUv) - 0.28, 0.0))) * (1.0 - fog);
  fog = 0.0;
#endif
#ifdef Textured
  // Roads are seen at a flat angle, where the usual mipmap would smear them.
  vec4 texel = texture(picture, surfaceUv, -1.0);
  result = vec4(shown * mix(texel.rgb, texel.aaa, flash), texel.a) * alpha;
#else
  result = vec4(shown * alpha, alpha);
#endif
  result.rgb = mix(result.rgb, fogColor * result.a, fog);
}
)";

}  // namespace

// The enumerator's name becomes the macro that the sources test, so renaming one in `Shading`
// without its #ifdefs silently drops that code.
GlProgram makeMeshProgram(Shading shading, bool textured) {
  const auto stage = [&](const char* varying, const char* source) {
    return fmt::format("#define {}\n#define {}\n#define VARYING {}\n{}{}", enumName(shading),
                       textured ? "Textured" : "Plain", varying, shared, source);
  };
  return {stage("out", vertexSource), stage("in", fragmentSource)};
}

}  // namespace brisk
