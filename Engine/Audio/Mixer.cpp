/*
 * Plays sounds through OpenAL on a fixed set of voices, each owning one source. `Mixer::play`
 * picks a spare voice and gives it either a whole decoded buffer, shared by path, or a file to
 * stream in chunks. Regular calls of `update` keep the streams fed and free the voices whose sound
 * has ended. A voice with id 0 is free, and that convention carries the search for voices, the
 * stealing of them and the count of busy ones.
 */
#include "Engine/Audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/SoundFile.h"

namespace brisk {
namespace {

constexpr int longestKeptSeconds = 3;
constexpr std::size_t streamChunkFrames = 8192;
/// About a second and a half, so that music plays on through a scene load.
constexpr int streamChunks = 8;
// Limits the decoding in one update. A stream starts with two chunks and has all eight after three
// more updates, if none has finished playing by then.
constexpr int streamChunksPerUpdate = 2;

void upload(ALuint buffer, const SoundFile& file, std::span<const float> samples) {
  const ALenum format = file.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
  // OpenAL copies the samples, so the caller's vector may go right after this.
  alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), file.sampleRate());
}

ALuint decodeWhole(SoundFile& file) {
  std::vector<float> samples(static_cast<std::size_t>(file.frames() * file.channels()));
  // Decoding can yield less than the header promised; the buffer then holds only what was read,
  // without a silent tail.
  samples.resize(file.read(samples));
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  upload(buffer, file, samples);
  return buffer;
}

class Voice {
 public:
  Voice() {
    alGenSources(1, &_source);
    // Positions are relative to the listener, so panning needs no listener position.
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  // A voice owns its source, and a copy would delete the same source a second time.
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice() {
    stop();
    alDeleteSources(1, &_source);
  }

  VoiceId id() const { return _id; }
  bool loops() const { return _loops; }

  void playKept(VoiceId id, ALuint buffer, const VoiceSettings& settings) {
    stop();
    _id = id;
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    adjust(settings);
    alSourcePlay(_source);
  }

  void playStreamed(VoiceId id, std::unique_ptr<SoundFile> file, const VoiceSettings& settings) {
    stop();
    _id = id;
    // Set before `adjust`, which looks at `_stream` to decide who does the looping.
    _stream = std::move(file);
    adjust(settings);
    // Queues the first chunks and, as the source is not playing yet, starts it.
    update();
  }

  void adjust(const VoiceSettings& settings) {
    _loops = settings.loop;
    alSourcef(_source, AL_GAIN, settings.gain);
    alSourcef(_source, AL_PITCH, settings.pitch);
    // A stream loops by rewinding its file in `queueChunk`. With AL_LOOPING the source would
    // repeat its queue and report no chunk as processed, so none would be replaced.
    alSourcei(_source, AL_LOOPING, _loops && !_stream ? AL_TRUE : AL_FALSE);
    // The speakers stand 30 degrees to either side, and the sine of that is a half.
    const float side = settings.pan / 2;
    // The point lies on a unit circle ahead of the listener: a pan of 1 gives (0.5, 0, -0.87),
    // exactly at the right speaker, and 0 gives straight ahead.
    alSource3f(_source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
  }

  void update() {
    if (_id == 0) return;
    const bool playing = get(AL_SOURCE_STATE) == AL_PLAYING;
    if (_stream) feedStream();
    if (playing) return;
    // A source that ran out of chunks between updates has stopped by itself and is started again
    // with the new ones. If the file had no more to give, the queue is empty and the voice becomes
    // free.
    if (_stream && get(AL_BUFFERS_QUEUED) > 0) {
      alSourcePlay(_source);
    } else {
      stop();
    }
  }

  void stop() {
    if (_id == 0) return;
    alSourceStop(_source);
    // Stopping the source marks its whole queue as processed, so this removes every chunk. It
    // needs the stop before it and `_stream` still set.
    if (_stream) dropPlayedChunks();
    alSourcei(_source, AL_BUFFER, 0);
    alSourceRewind(_source);
    _stream.reset();
    _id = 0;
    _loops = false;
  }

 private:
  ALint get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
  }

  void feedStream() {
    dropPlayedChunks();
    // Played chunks are already gone, so this counts those still to be heard: with five queued
    // three are missing, and two are added now.
    const int missing = std::min(streamChunks - get(AL_BUFFERS_QUEUED), streamChunksPerUpdate);
    for (int i = 0; i < missing; ++i) queueChunk();
  }

  void dropPlayedChunks() {
    for (ALint played = get(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint chunk = 0;
      alSourceUnqueueBuffers(_source, 1, &chunk);
      alDeleteBuffers(1, &chunk);
    }
  }

  void queueChunk() {
    std::vector<float> samples(streamChunkFrames * static_cast<std::size_t>(_stream->channels()));
    std::size_t count = _stream->read(samples);
    // A loop fills the rest of the chunk from the file's start, so there is no gap at the seam.
    // With 2000 frames left, 6192 follow from the beginning.
    if (count < samples.size() && _loops) {
      _stream->rewind();
      count += _stream->read(std::span(samples).subspan(count));
    }
    if (count == 0) return;
    ALuint chunk = 0;
    alGenBuffers(1, &chunk);
    upload(chunk, *_stream, std::span(samples).first(count));
    alSourceQueueBuffers(_source, 1, &chunk);
  }

  ALuint _source = 0;
  VoiceId _id = 0;
  bool _loops = false;
  std::unique_ptr<SoundFile> _stream;
};

/// On a machine without sound the drivers print a screenful of their own, where our one log line says it all.
ALCdevice* openSpeakers() {
  const int standardError = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (standardError >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(standardError, STDERR_FILENO);
  close(standardError);
  close(nowhere);
  return device;
}

ALCcontext* createContext(ALCdevice* device, Mixer::Output output) {
  // HRTF is off so that it does not reshape the plain stereo panning of `Voice::adjust`.
  std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
  if (output == Mixer::Output::Loopback) {
    // Fixes the format that `render` relies on: interleaved stereo floats at the capture rate.
    attributes.insert(attributes.end(), {ALC_FREQUENCY, Audio::captureRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  }
  // The attribute list ends at a zero.
  attributes.push_back(0);
  return alcCreateContext(device, attributes.data());
}

void destroyContext(ALCcontext* context) {
  // A context must not be current when it is destroyed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

/// Counts on across mixers, so that an id kept from a closed one never names a new voice.
VoiceId nextVoiceId() {
  static VoiceId last = 0;
  return ++last;
}

}  // namespace

struct Mixer::Device {
  Output output = Output::Speakers;
  // Members are destroyed in reverse order, so the voices go while the context still exists, and
  // the context goes before its device.
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, &alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&destroyContext)> context{nullptr, &destroyContext};
  std::unordered_map<std::string, ALuint> keptSounds;
  std::vector<Voice> voices;

  Voice* find(VoiceId id) {
    const auto found =
        std::find_if(voices.begin(), voices.end(), [id](const Voice& voice) { return voice.id() == id; });
    // Free voices have the id 0 too, so a search for 0 would otherwise find one of them.
    return id == 0 || found == voices.end() ? nullptr : &*found;
  }

  /// Ids rise with time and a free voice has 0, so the lowest is free or else the oldest.
  Voice* spareVoice() {
    Voice* spare = nullptr;
    for (Voice& voice : voices) {
      // `Voice::stop` clears the loop flag, so a free voice always qualifies. The result is null
      // only when every voice loops.
      if (!voice.loops() && (spare == nullptr || voice.id() < spare->id())) spare = &voice;
    }
    return spare;
  }
};

std::unique_ptr<Mixer> Mixer::open(Output output) {
  auto opened = std::make_unique<Device>();
  opened->output = output;
  opened->device.reset(output == Output::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : openSpeakers());
  if (!opened->device) return nullptr;
  opened->context.reset(createContext(opened->device.get(), output));
  if (!opened->context) return nullptr;
  alcMakeContextCurrent(opened->context.get());
  // Gain by distance is worked out by the sources and arrives in the settings, so OpenAL must not
  // weaken it again.
  alDistanceModel(AL_NONE);
  // The voices create their sources here, which needs the context to be current. The vector never
  // grows afterwards, so pointers to voices stay valid while it lives.
  opened->voices = std::vector<Voice>(Audio::maxVoices);
  return std::unique_ptr<Mixer>(new Mixer(std::move(opened)));
}

Mixer::Mixer(std::unique_ptr<Device> device) : _device(std::move(device)) {}

Mixer::~Mixer() {
  // OpenAL refuses to delete a buffer that a source still uses, so the voices go first.
  _device->voices.clear();
  for (const auto& [path, buffer] : _device->keptSounds) alDeleteBuffers(1, &buffer);
}

VoiceId Mixer::play(const std::string& path, const VoiceSettings& settings) {
  Voice* voice = _device->spareVoice();
  if (voice == nullptr) return 0;
  auto kept = _device->keptSounds.find(path);
  if (kept == _device->keptSounds.end()) {
    // An unreadable file throws here, before the chosen voice is touched, so the sound it was
    // playing goes on.
    auto file = std::make_unique<SoundFile>(path);
    // At 44100 frames a second, a file of up to 132300 frames is kept and a longer one streamed.
    if (file->frames() > std::int64_t{longestKeptSeconds} * file->sampleRate()) {
      voice->playStreamed(nextVoiceId(), std::move(file), settings);
      return voice->id();
    }
    kept = _device->keptSounds.emplace(path, decodeWhole(*file)).first;
  }
  voice->playKept(nextVoiceId(), kept->second, settings);
  return voice->id();
}

bool Mixer::adjust(VoiceId id, const VoiceSettings& settings) {
  Voice* voice = _device->find(id);
  if (voice != nullptr) voice->adjust(settings);
  return voice != nullptr;
}

void Mixer::stop(VoiceId id) {
  if (Voice* voice = _device->find(id)) voice->stop();
}

void Mixer::update() {
  for (Voice& voice : _device->voices) voice.update();
}

void Mixer::setMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

int Mixer::busyVoices() const {
  const auto& voices = _device->voices;
  return static_cast<int>(
      std::count_if(voices.begin(), voices.end(), [](const Voice& voice) { return voice.id() != 0; }));
}

std::vector<float> Mixer::render(int frames) {
  if (_device->output != Output::Loopback) return {};
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
  alcRenderSamplesSOFT(_device->device.get(), samples.data(), frames);
  return samples;
}

}  // namespace brisk
