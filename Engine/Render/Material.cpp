/*
 * Describes a surface by authored fields plus a set of named properties that code can change. The
 * main texture may come from either side, a sprite handle or a property, and the setters keep only
 * one of them filled. A bar's segments are computed from the named floats at each call.
 */
#include "Engine/Render/Material.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Render/Sprites/Sprite.h"

namespace brisk {

REGISTER_KIND(Asset, Material);

std::optional<Shader> Material::findShader(std::string_view name) { return enumFromName<Shader>(name); }

std::shared_ptr<Material> Material::create(Shader shader) {
  auto material = std::make_shared<Material>();
  material->_shader = shader;
  return material;
}

std::shared_ptr<Material> Material::copy() const {
  auto copy = create();
  // Brings over the authored fields, the shader among them; the name and the properties have to
  // follow by hand.
  copyAuthored(*this, *copy, Remap());
  copy->setName(name());
  copy->_properties = _properties;
  return copy;
}

std::shared_ptr<Texture> Material::mainTexture() const {
  return _texture ? _texture->texture() : _properties.findTexture(MaterialProperties::mainTexture);
}

void Material::setMainTexture(std::shared_ptr<Texture> texture) {
  _texture = {};
  _properties.setTexture(MaterialProperties::mainTexture, std::move(texture));
}

void Material::setMainTexture(Handle<Sprite> sprite) {
  // The typed null picks the texture overload, which empties both sources before the sprite is
  // stored.
  setMainTexture(std::shared_ptr<Texture>());
  _texture = sprite;
}

std::vector<Vector2> Material::filledSegments() const {
  // More than this would be all gaps.
  constexpr float mostSegments = 20;
  const float count = math::clamp(findFloat("_SegmentCount").value_or(1), 1.f, mostSegments);
  const float fill = math::clamp01(findFloat("_FillAmount").value_or(1));
  // The cap leaves each whole segment at least 70% of its share, however many there are.
  const float gap = std::min(_segmentGap, 0.3f / count);
  std::vector<Vector2> segments;
  for (int i = 0; static_cast<float>(i) / count < fill; ++i) {
    const float end = static_cast<float>(i + 1) / count;
    // The last segment has no gap after it. A count of 2.5, full, with a gap of 0.02 gives 0 to
    // 0.38, 0.4 to 0.78 and 0.8 to 1; a fill of 0 gives none.
    segments.emplace_back(static_cast<float>(i) / count, std::min(end < 1 ? end - gap : 1, fill));
  }
  return segments;
}

}  // namespace brisk
