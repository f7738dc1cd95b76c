#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brisk {

/// How one voice is heard at this moment.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  /// From -1 (left) to 1 (right). Stereo files are not panned.
  float pan = 0;
  bool loop = false;
};

/// Names one playback. It goes stale, harmlessly, when the sound ends or loses its voice; 0 names none.
using VoiceId = std::uint64_t;

/// The sound device and its voices. Short files are decoded once and kept, long ones streamed.
class Mixer {
 public:
  enum class Output { Speakers, Loopback };

  /// Null when the output cannot be opened. Only one mixer may exist at a time.
  static std::unique_ptr<Mixer> open(Output output);
  ~Mixer();

  /// With all voices busy the oldest one-shot sound gives way; loops never do. Throws when the file is unreadable.
  VoiceId play(const std::string& path, const VoiceSettings& settings);
  /// False when the voice is gone.
  bool adjust(VoiceId id, const VoiceSettings& settings);
  void stop(VoiceId id);
  /// Feeds the streams and frees the voices that have ended.
  void update();

  void setMasterGain(float gain);
  int busyVoices() const;
  /// Mixes the next interleaved stereo frames of a loopback output; empty for speakers.
  std::vector<float> render(int frames);

 private:
  struct Device;
  explicit Mixer(std::unique_ptr<Device> device);

  std::unique_ptr<Device> _device;
};

}  // namespace brisk
