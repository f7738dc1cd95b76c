#pragma once

#include <string>

#include "Engine/Assets/Asset.h"

namespace brisk {

class ContentCheck;

/// A sound file of the content. It holds no samples: they are decoded when a device first plays them.
class SoundClip : public Asset {
 public:
  /// Reads only the file's header; throws `std::runtime_error` when that is broken.
  explicit SoundClip(std::string file);

  const std::string& file() const { return _file; }
  /// In seconds.
  float length() const { return _length; }

  /// The thorough check decodes everything.
  void check(ContentCheck& check) const;

 private:
  std::string _file;
  float _length = 0;
};

}  // namespace brisk
