/*
 * Plays generated tones through the engine and judges the result by measuring the captured
 * samples, not by asking the sources about their settings. The fixture writes two Ogg files into a
 * temporary folder and opens it as content; a test then spawns sources from text fields and calls
 * listen, which alternates engine frames with short captures. The loopback output is opened before
 * the first capture in each test that listens. Most expectations are ratios to an earlier
 * measurement, so they don't depend on the absolute output level.
 */
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/SoundListener.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int toneHertz = 400;

/// What an ear would say of some captured sound.
struct Heard {
  float left = 0;
  float right = 0;
  float peak = 0;
  // Counted from rising zero crossings on the left channel, so its resolution is one over the
  // listening time: 4 Hz for the default 0.25 s, which is why the tests allow 5.
  float hertz = 0;

  float loudness() const { return std::hypot(left, right); }
};

class SoundTest : public EngineTest {
 protected:
  SoundTest() {
    writeTone("Beep", 1);
    writeTone("Music", 4);
    Content::open(_folder.path());
  }
  // The body runs before the members are destroyed, so audio is closed while the folder with the
  // sound files still exists.
  ~SoundTest() override { Audio::close(); }

  std::string pathOf(const std::string& id) const { return _folder.path() + "/" + id + ".ogg"; }

  void writeTone(const std::string& id, int seconds) const {
    SF_INFO info{.samplerate = 22050, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open(pathOf(id).c_str(), SFM_WRITE, &info);
    for (int i = 0; i < seconds * info.samplerate; ++i) {
      // A whole number of seconds holds a whole number of periods (400 in one second), so the end
      // of a file meets its beginning without a jump when it loops.
      const auto sample = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * toneHertz * i / info.samplerate));
      sf_write_float(file, &sample, 1);
    }
    sf_close(file);
  }

  Handle<SoundSource> play(const std::string& fields) {
    return spawn<SoundSource>("SoundSource: {_playOnEnable: true, " + fields + "}");
  }

  /// Lets changes settle for a moment first.
  static Heard listen(float seconds = 0.25f) {
    record(0.05f);
    const std::vector<float> samples = record(seconds);
    // The samples are interleaved left and right, so two of them make one frame.
    const auto frames = static_cast<float>(samples.size()) / 2;
    Heard heard;
    // Starts at the second frame because the crossing check looks one frame back, at samples[i -
    // 2].
    for (std::size_t i = 2; i < samples.size(); i += 2) {
      heard.left += samples[i] * samples[i] / frames;
      heard.right += samples[i + 1] * samples[i + 1] / frames;
      heard.peak = std::max(heard.peak, std::abs(samples[i]));
      if (samples[i - 2] < 0 && samples[i] >= 0) heard.hertz += 1 / seconds;
    }
    heard.left = std::sqrt(heard.left);
    heard.right = std::sqrt(heard.right);
    return heard;
  }

 private:
  static std::vector<float> record(float seconds) {
    std::vector<float> samples;
    // A capture of one frame's length follows each runFrames call, so that game time and sound
    // time advance together.
    for (int frame = math::roundToInt(seconds / frameSeconds); frame > 0; --frame) {
      runFrames();
      const std::vector<float> more = Audio::capture(frameSeconds);
      samples.insert(samples.end(), more.begin(), more.end());
    }
    return samples;
  }

  TemporaryFolder _folder;
};

TEST_F(SoundTest, VolumeAndPitchAreHeard) {
  Audio::openLoopback();
  const auto source = play("_clip: Beep, _loop: true");
  const Heard plain = listen();
  EXPECT_GT(plain.loudness(), 0.25f);
  EXPECT_NEAR(plain.hertz, toneHertz, 5);

  source->setVolume(0.5f);
  source->setPitch(1.5f);
  const Heard changed = listen();
  EXPECT_NEAR(changed.loudness() / plain.loudness(), 0.5f, 0.02f);
  EXPECT_NEAR(changed.hertz, toneHertz * 1.5f, 5);

  Audio::setMasterVolume(0.2f);
  // The master volume multiplies the source's own: 0.5 * 0.2 = 0.1 of the plain loudness.
  EXPECT_NEAR(listen().loudness() / plain.loudness(), 0.1f, 0.01f);

  source->sceneObject()->setActive(false);
  EXPECT_LT(listen().peak, 0.001f);
}

TEST_F(SoundTest, DistanceQuietensButNeverSilences) {
  Audio::openLoopback();
  SceneObject::create("Ear")->addComponent<SoundListener>();
  const auto source = play("_clip: Beep, _loop: true, _spatialBlend: 1");
  const float full = listen().loudness();

  struct Case {
    float min, max, distance, gain;
  };
  // The expected gain is min / distance, with the distance held between min and max: 2 / 4 = 0.5,
  // and 900 counts as 8, giving 2 / 8 = 0.25. With a minimum of 0 that quotient would be silence,
  // yet 0.1 must remain.
  for (const Case each : {Case{2, 8, 1, 1}, Case{2, 8, 4, 0.5f}, Case{2, 8, 900, 0.25f}, Case{0, 1, 900, 0.1f}}) {
    source->setMinDistance(each.min);
    source->setMaxDistance(each.max);
    source->owner().setPosition({0, 0, each.distance});
    EXPECT_NEAR(listen().loudness() / full, each.gain, 0.02f) << each.distance;
  }

  source->owner().setPosition({5, 0, 0});
  const Heard aside = listen();
  // Comparing the ears with each other makes the distance settings left by the last case
  // irrelevant. The far ear must be quieter but still hear something.
  EXPECT_GT(aside.right, aside.left * 1.3f);
  EXPECT_GT(aside.left, aside.right / 10);
}

TEST_F(SoundTest, PlayingFollowsTheClockWithOrWithoutADevice) {
  for (const bool withDevice : {false, true}) {
    if (withDevice) Audio::openLoopback();
    const auto fast = play("_clip: Beep, _pitch: 2");
    const auto looping = play("_clip: Beep, _loop: true");
    // The one-second beep lasts 0.5 s at double pitch, so it is checked just before and just after
    // that, at 0.45 s and 0.55 s.
    runSeconds(0.45f);
    EXPECT_TRUE(fast->isPlaying());
    runSeconds(0.1f);
    EXPECT_FALSE(fast->isPlaying());
    runSeconds(1);
    EXPECT_TRUE(looping->isPlaying());
  }
}

TEST_F(SoundTest, StreamedMusicLoopsWithoutAGapAndRecoversFromAStall) {
  Audio::openLoopback();
  const auto music = play("_clip: Music, _loop: true");
  const float first = listen().loudness();
  // About 0.3 s have been played, so five more seconds cross the end of the 4 s clip. One lost
  // period changes the result by only 0.2 Hz, so a gap of three or more fails.
  const Heard acrossTheSeam = listen(5);
  EXPECT_NEAR(acrossTheSeam.hertz, toneHertz, 0.5f);

  // Draws five seconds of sound without running a frame, so the engine gets no turn to supply more
  // of the stream.
  Audio::capture(5);
  EXPECT_NEAR(listen().loudness(), first, 0.01f);

  music->setLoop(false);
  // Eight seconds outlast whatever remains of the 4 s clip, so the voice must have been given
  // back.
  listen(8);
  EXPECT_EQ(Audio::mixer()->busyVoices(), 0);
}

TEST_F(SoundTest, ACrowdOfEffectsNeitherClipsNorStopsTheMusic) {
  Audio::openLoopback();
  play("_clip: Music, _loop: true");
  for (int i = 0; i < Audio::maxVoices * 2; ++i) play("_clip: Beep");
  runFrames();
  EXPECT_EQ(Audio::mixer()->busyVoices(), Audio::maxVoices);
  const Heard crowd = listen();
  EXPECT_LE(crowd.peak, 1.001f);
  // A pure sine has a root mean square of about 0.71 of its peak, and clipping pushes that towards
  // 1.
  EXPECT_LT(crowd.left, crowd.peak * 0.75f) << "the wave is flattened";

  listen(1);
  EXPECT_EQ(Audio::mixer()->busyVoices(), 1);
}

TEST_F(SoundTest, TheContentCheckNamesBrokenFiles) {
  std::ofstream(pathOf("Beep")) << "not a sound";
  writeTone("Music", 20);
  {
    // Opening for both reading and writing keeps the existing contents, where writing alone would
    // truncate them. The damage lies two thirds in, so the beginning of the file stays intact, and
    // the scope closes the file before the check reads it.
    std::fstream music(pathOf("Music"), std::ios::in | std::ios::out);
    music.seekp(static_cast<std::streamoff>(std::filesystem::file_size(pathOf("Music")) * 2 / 3));
    music << "scratched";
  }
  EXPECT_THAT(Content::checkAll(), ElementsAre(HasSubstr("Beep.ogg"), HasSubstr("Music.ogg")));
}

}  // namespace
}  // namespace brisk
