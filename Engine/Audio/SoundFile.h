#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace brisk {

/// An open mono or stereo sound file, decoded piece by piece. Opening decodes nothing.
class SoundFile {
 public:
  /// Throws `std::runtime_error` saying what is wrong with the file.
  explicit SoundFile(const std::string& path);
  ~SoundFile();

  int channels() const { return _channels; }
  int sampleRate() const { return _sampleRate; }
  /// A frame is one sample of each channel.
  std::int64_t frames() const { return _frames; }

  /// Decodes the next interleaved samples and returns how many: fewer than asked for only at the end.
  std::size_t read(std::span<float> samples);
  void rewind();

 private:
  struct Decoder;
  std::unique_ptr<Decoder> _decoder;
  int _channels = 0;
  int _sampleRate = 0;
  std::int64_t _frames = 0;
};

}  // namespace brisk
