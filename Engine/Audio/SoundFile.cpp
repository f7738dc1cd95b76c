/*
 * Wraps libsndfile: the constructor opens the file and rejects what the mixer cannot play, and
 * reading then moves on through it until `rewind`.
 */
#include "Engine/Audio/SoundFile.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <cstdio>
#include <stdexcept>

namespace brisk {

struct SoundFile::Decoder {
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file{nullptr, &sf_close};
};

SoundFile::SoundFile(const std::string& path) : _decoder(std::make_unique<Decoder>()) {
  SF_INFO info{};
  _decoder->file.reset(sf_open(path.c_str(), SFM_READ, &info));
  // Without a handle to ask, libsndfile gives the error of the last failed opening.
  if (!_decoder->file) throw std::runtime_error(fmt::format("not a sound file: {}", sf_strerror(nullptr)));
  if (info.channels > 2)
    throw std::runtime_error(fmt::format("a sound is mono or stereo, not {} channels", info.channels));
  if (info.frames <= 0 || info.frames == SF_COUNT_MAX) throw std::runtime_error("the sound is empty or cut short");
  _channels = info.channels;
  _sampleRate = info.samplerate;
  _frames = info.frames;
}

// Defined here because `unique_ptr` needs the complete `Decoder` to delete it.
SoundFile::~SoundFile() = default;

std::size_t SoundFile::read(std::span<float> samples) {
  // Counted in samples, so for stereo the span should hold an even number.
  const auto wanted = static_cast<sf_count_t>(samples.size());
  return static_cast<std::size_t>(sf_read_float(_decoder->file.get(), samples.data(), wanted));
}

void SoundFile::rewind() { sf_seek(_decoder->file.get(), 0, SEEK_SET); }

}  // namespace brisk
