#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/Core/Color.h"

namespace brisk {

class Texture;

/// Values by name. Given to a renderer, they take the place of its material's for that renderer alone.
class MaterialProperties {
 public:
  /// The names that meshes are drawn with. The flash is a float: 1 is all white.
  static constexpr std::string_view mainColor = "color";
  static constexpr std::string_view mainTexture = "texture";
  static constexpr std::string_view emission = "emission";
  static constexpr std::string_view flash = "flash";

  bool empty() const { return _values.empty(); }

  std::optional<float> findFloat(std::string_view name) const;
  std::optional<Color> findColor(std::string_view name) const;
  std::shared_ptr<Texture> findTexture(std::string_view name) const;

  void setFloat(std::string_view name, float value);
  void setColor(std::string_view name, Color value);
  void setTexture(std::string_view name, std::shared_ptr<Texture> value);

 private:
  using Value = std::variant<float, Color, std::shared_ptr<Texture>>;

  template <class T>
  std::optional<T> find(std::string_view name) const;
  void set(std::string_view name, Value value);

  std::vector<std::pair<std::string, Value>> _values;
};

}  // namespace brisk
