/*
 * Triggers sounds through a component loaded from YAML, lets frames pass, and then looks at which
 * sources are audible in the scene. One-shots, refreshed loops and feedback actions all end up as
 * SoundSource components on root objects, so the same search over the roots serves them all. A
 * loop lasts only while it is asked for again, so those tests alternate frames with refreshes. The
 * last test loads faulty texts instead and checks the reported mistake.
 */
#include "Code/Lib/Sounds/IEffectAction.h"
#include "Code/Lib/Sounds/SoundsController.h"
#include "Engine/Assets/Register.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

struct Noisy : Component {
  Handle<SingleSoundInfo> single;
  Handle<ContinuousSoundInfo> loop;
  IEffectActions actions;
  AUTHORED_FIELDS(mayBeUnset(single), mayBeUnset(loop), actions);
};
REGISTER_KIND(Component, Noisy);

class SoundsTest : public EngineTest {
 protected:
  SoundsTest() { Content::open("Content"); }

  Noisy& noisy(const std::string& fields) { return *spawn<Noisy>("Noisy: {" + fields + "}"); }

  // Only components on the root objects themselves are looked at, so a source on a child would not
  // be counted.
  static std::vector<Handle<SoundSource>> playing() {
    std::vector<Handle<SoundSource>> sources;
    for (const SceneObject* root : Scene::roots()) {
      if (const auto source = root->component<SoundSource>(); source && source->isPlaying()) sources.push_back(source);
    }
    return sources;
  }

  // The frame comes before the refresh, so the helper returns right after a refresh that no frame
  // has followed yet.
  static void refreshFor(int frames, const std::function<void()>& refresh) {
    for (int frame = 0; frame < frames; ++frame) {
      runFrames();
      refresh();
    }
  }
};

TEST_F(SoundsTest, AOneShotPlaysToItsEndAndItsPlayerIsReused) {
  const auto sound = noisy("single: {_clips: [Common/Sounds/Pop], _soundLevel: SuperWeak}").single;
  sound->play(Vector2(3, 4));
  const auto player = playing().at(0);
  EXPECT_EQ(player->owner().position(), Vector3(3, 4, 0));
  EXPECT_EQ(player->spatialBlend(), 1);
  EXPECT_EQ(player->maxDistance(), 1);
  EXPECT_THAT(takeInfos(), ElementsAre("Creating SoundsController"));

  runSeconds(1);
  // After a second the clip has ended and update() has nothing left to run. The player is kept,
  // which is why the UI sound below gets the same one, with its spatial blend set back to 0.
  EXPECT_FALSE(SoundsController::instance().update());
  sound->playForUI();
  EXPECT_THAT(playing(), ElementsAre(player));
  EXPECT_EQ(player->spatialBlend(), 0);

  SoundsController::instance().destroyAllEditor();
  EXPECT_FALSE(player);
}

TEST_F(SoundsTest, OnlyTheNewestSoundFollowsAnObjectAndOnlyWhileItExists) {
  const auto sound = noisy("single: Common/Sounds/Win").single;
  const auto target = SceneObject::create("Target");
  // Both plays name the same target, yet only one source may remain. It takes x and y from the
  // target, while the target's z of 3 is dropped.
  sound->play(target);
  sound->play(target);
  target->setPosition({1, 2, 3});
  runFrames();
  ASSERT_THAT(playing(), SizeIs(1));
  EXPECT_EQ(playing()[0]->owner().position(), Vector3(1, 2, 0));

  target->destroyImmediately();
  runFrames();
  EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SoundsTest, ALoopFadesInLastsWhileRefreshedAndFadesOut) {
  const auto loop = noisy("loop: {_clip: Common/Sounds/Pop, _minVolume: 1, _fadeIn: 2, _fadeOut: 1}").loop;
  const auto refresh = [&] { loop->playOrUpdate(None); };
  refresh();
  const auto player = playing().at(0);
  EXPECT_EQ(player->volume(), 0);
  // 60 frames make one second, half of the two-second fade-in, hence the volume of 0.5. The 90
  // frames after that carry the loop past the end of the fade.
  refreshFor(60, refresh);
  EXPECT_NEAR(player->volume(), 0.5f, 0.001f);
  refreshFor(90, refresh);

  // From here nothing refreshes the loop. Two frames are too few to lower the volume, 30 in all
  // bring it to half of the one-second fade-out, and 62 outlast it.
  runFrames(2);
  EXPECT_EQ(player->volume(), 1);
  runFrames(28);
  EXPECT_NEAR(player->volume(), 0.5f, 0.001f);
  runFrames(32);
  EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SoundsTest, ALoopHasAVoiceForEachObjectAndOneForAMovingPoint) {
  const auto loop = noisy("loop: Common/Sounds/Pop").loop;
  Vector2 point;
  // The point is different at each of the ten calls and still keeps a single voice, which ends at
  // y = 10.
  refreshFor(10, [&] { loop->playOrUpdate(point += Vector2(0, 1)); });
  ASSERT_THAT(playing(), SizeIs(1));
  EXPECT_EQ(playing()[0]->owner().position(), Vector3(0, 10, 0));
  EXPECT_EQ(playing()[0]->pitch(), 1);

  const auto first = SceneObject::create("First");
  const auto second = SceneObject::create("Second");
  const auto refreshBoth = [&] {
    loop->playOrUpdate(first);
    loop->playOrUpdate(second);
  };
  // The point's voice is no longer refreshed and fades out during these 30 frames, so two voices
  // are left and not three.
  refreshFor(30, refreshBoth);
  EXPECT_THAT(playing(), SizeIs(2));

  first->destroyImmediately();
  refreshFor(30, [&] { loop->playOrUpdate(second); });
  EXPECT_THAT(playing(), SizeIs(1));
}

TEST_F(SoundsTest, FeedbackActionsLoadInEveryForm) {
  define<SingleSoundInfo>("{asset: SingleSoundInfo, _clips: [Common/Sounds/Pop]}", "Shared");
  // The number is how many sources one invoke() starts. An action without a sound or without clips
  // starts none, and two clips in one action still start one.
  const std::vector<std::pair<std::string, std::size_t>> cases{
      {"[]", 0},
      {"[PlayUiSound, {PlayUiSound: {_sound: {_clips: []}}}]", 0},
      {"Common/Sounds/Pop", 1},
      {"Shared", 1},
      {"[{PlayUiSound: [Common/Sounds/Pop, Common/Sounds/Tick]}]", 1},
      {"[{PlayUiSound: Shared}, {PlayUiSound: {_sound: Shared}}]", 2},
  };
  for (const auto& [written, sounds] : cases) {
    noisy("actions: " + written).actions.invoke();
    EXPECT_THAT(playing(), SizeIs(sounds)) << written;
    // Lets the sounds end, since the next case would otherwise count them too.
    runSeconds(1);
  }
}

TEST_F(SoundsTest, SoundsThatCannotPlayAreMistakes) {
  // A limit can come from a field that the text leaves out: _maxVolume: 0.5 fails against a
  // _minVolume of 0.95, and _minPitch: 2 is reported at _maxPitch, which is 1.1.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"single: Common/Sounds/Nothing", "there is no asset"},
      {"single: {_maxVolume: 0.5}", "_maxVolume: 0.5 lies outside _minVolume to 1 (allowed: 0.95 to 1)"},
      {"single: {_minPitch: 0}", "_minPitch: 0 is not above 0 (allowed: above 0)"},
      {"single: {_minPitch: 2}", "_maxPitch: 1.1 is below _minPitch (allowed: 2 or more)"},
      {"loop: {_fadeIn: 1}", "_clip must be set"},
      {"actions: [none]", "must be set"},
  };
  for (const auto& [fields, mistake] : cases) EXPECT_THAT(mistakesIn("Noisy: {" + fields + "}"), HasSubstr(mistake));
}

}  // namespace
}  // namespace brisk
