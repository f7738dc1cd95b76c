/*
 * Flattens the layers of a drawing's look into one style and one instance, and queues them
 * together with its shadow boxes. Later layers overrule earlier ones: the first material, the
 * second one's colour as trim, then the properties. The drawing's own colour multiplies the
 * result.
 */
#include "Engine/Render/Pipeline/MeshDrawing.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/Pipeline/MeshPasses.h"

namespace brisk {
namespace {

MeshStyle styleOf(Shader shader) {
  switch (shader) {
    case Shader::Lit:
      break;
    case Shader::Transparent:
      return {.blend = Blend::Alpha};
    case Shader::Unlit:
      return {.shading = Shading::Unlit};
    case Shader::Sprite:
    case Shader::SegmentedBar:
      return {.shading = Shading::Unlit, .blend = Blend::Alpha, .faces = Faces::Both};
    case Shader::Additive:
      return {.shading = Shading::Unlit, .blend = Blend::Additive, .faces = Faces::Both};
  }
  return {};
}

void apply(const Material& material, MeshStyle& style, MeshInstance& instance) {
  // This replaces the whole style, so the texture and tiling have to be set after it.
  style = styleOf(material.shader());
  style.texture = material.mainTexture().get();
  style.tiling = material.tiling();
  instance.mainPaint = material.color();
  // Gloss travels in the alpha of the trim paint, and flash in that of the emission.
  instance.trimPaint.a = material.gloss();
  instance.emission = material.emission().withAlpha(material.findFloat(MaterialProperties::flash).value_or(0));
}

void apply(const MaterialProperties& properties, MeshStyle& style, MeshInstance& instance) {
  if (const auto texture = properties.findTexture(MaterialProperties::mainTexture)) style.texture = texture.get();
  instance.mainPaint = properties.findColor(MaterialProperties::mainColor).value_or(instance.mainPaint);
  // Flash is settled first, because a new emission colour brings its own alpha, which must not
  // replace it. What the properties leave unset stays as the material had it.
  const float flash = properties.findFloat(MaterialProperties::flash).value_or(instance.emission.a);
  instance.emission = properties.findColor(MaterialProperties::emission).value_or(instance.emission).withAlpha(flash);
}

}  // namespace

void MeshDrawing::addTo(MeshPasses& passes) const {
  if (mesh == nullptr) return;
  MeshStyle style;
  MeshInstance instance{.toWorld = toWorld};
  if (!materials.empty() && materials[0]) apply(*materials[0], style, instance);
  // Keeps the gloss that the first material stored in this alpha.
  if (materials.size() > 1 && materials[1]) instance.trimPaint = materials[1]->color().withAlpha(instance.trimPaint.a);
  if (properties != nullptr && !properties->empty()) apply(*properties, style, instance);
  instance.mainPaint = instance.mainPaint * color;
  // Decided after all colours are multiplied, so fading an opaque material to an alpha of 0.5
  // makes it blend. Other blends stay as they are.
  if (style.blend == Blend::Opaque && instance.mainPaint.a < 1) style.blend = Blend::Alpha;
  style.mesh = mesh;
  passes.add(style, instance);
  for (const Bounds& caster : shadowCasters) passes.addShadow(caster, toWorld);
}

}  // namespace brisk
