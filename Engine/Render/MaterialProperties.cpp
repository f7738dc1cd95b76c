/*
 * Keeps named values of three types in one list, searched from the front. The typed finders share
 * one lookup, and the typed setters one store that keeps each name unique.
 */
#include "Engine/Render/MaterialProperties.h"

namespace brisk {

template <class T>
std::optional<T> MaterialProperties::find(std::string_view name) const {
  for (const auto& [known, value] : _values) {
    // A value of another type counts as absent: after setFloat("flash", 1), findColor("flash")
    // finds nothing.
    if (known == name && std::holds_alternative<T>(value)) return std::get<T>(value);
  }
  return std::nullopt;
}

std::optional<float> MaterialProperties::findFloat(std::string_view name) const { return find<float>(name); }

std::optional<Color> MaterialProperties::findColor(std::string_view name) const { return find<Color>(name); }

std::shared_ptr<Texture> MaterialProperties::findTexture(std::string_view name) const {
  // A stored null texture looks the same as a missing name.
  return find<std::shared_ptr<Texture>>(name).value_or(nullptr);
}

void MaterialProperties::setFloat(std::string_view name, float value) { set(name, value); }

void MaterialProperties::setColor(std::string_view name, Color value) { set(name, value); }

void MaterialProperties::setTexture(std::string_view name, std::shared_ptr<Texture> value) {
  set(name, std::move(value));
}

void MaterialProperties::set(std::string_view name, Value value) {
  for (auto& [known, stored] : _values) {
    if (known != name) continue;
    // The new value may be of another type than the old one.
    stored = std::move(value);
    return;
  }
  _values.emplace_back(name, std::move(value));
}

}  // namespace brisk
