#pragma once

#include <vector>

namespace brisk {

class Mixer;

/// The sound output. It is silent until opened, and sources behave the same either way.
class Audio {
 public:
  /// No more sounds than this are mixed at once, and a limiter keeps their sum from clipping.
  static constexpr int maxVoices = 24;
  static constexpr int captureRate = 44100;

  /// Opens the speakers. Without any it logs one line and stays silent.
  static void openDevice();
  /// Opens an output that is heard only through `capture`.
  static void openLoopback();
  static void close();

  /// From 0 to 1.
  static float masterVolume();
  static void setMasterVolume(float volume);

  /// Mixes the next `seconds` of the loopback output: interleaved stereo at `captureRate`.
  static std::vector<float> capture(float seconds);

  /// Null while silent.
  static Mixer* mixer();
};

}  // namespace brisk
