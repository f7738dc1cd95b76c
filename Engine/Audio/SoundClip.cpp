/*
 * Registers sound clips as the asset for ".ogg" files, takes their length from the header and, in
 * a thorough check, decodes them whole.
 */
#include "Engine/Audio/SoundClip.h"

#include <array>

#include "Engine/Assets/Register.h"
#include "Engine/Audio/SoundFile.h"

namespace brisk {
namespace {

const AssetImporter importer = AssetImporter::of<SoundClip>(".ogg");

}  // namespace

SoundClip::SoundClip(std::string file) : _file(std::move(file)) {
  const SoundFile sound(_file);
  _length = static_cast<float>(sound.frames()) / static_cast<float>(sound.sampleRate());
}

void SoundClip::check(ContentCheck& check) const {
  // Decoding the whole file is slow, so other checks stop here.
  if (!check.isThorough()) return;
  SoundFile sound(_file);
  std::array<float, 4096> samples{};
  // Counts single samples, not frames, as `read` does: 1000 stereo frames start it at 2000.
  std::int64_t missing = sound.frames() * sound.channels();
  while (const std::size_t count = sound.read(samples)) missing -= static_cast<std::int64_t>(count);
  check.require(missing <= 0, "the sound is damaged: some of it cannot be decoded");
}

}  // namespace brisk
