#pragma once

#include <string>
#include <vector>

#include "Code/Lib/Functional/Either.h"
#include "Code/Lib/Kit/PlayerPool.h"
#include "Code/Lib/Kit/PooledItemBehavior.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/OrderedMap.h"

namespace brisk {

class ParticleSystem;

/// Plays pooled copies of particle templates. The copies outlive scene loads.
class ParticlesController final : public Component {
 public:
  static constexpr FrameOrder frameOrder = FrameOrder::Particles;

  /// A point, or an object to follow. A follower is cut off when its object is disabled or gets a newer follower.
  using Position = Either<Vector3, Handle<SceneObject>>;

  /// The copies of one template.
  class Entry {
   public:
    explicit Entry(Handle<ParticleSystem> original) : _template(original) {}

    Handle<ParticleSystem> playOneTime(const Position& position, bool withChildren, Option<Vector3> spin,
                                       Option<Color> colorToSet);
    void playOrUpdate(const Position& position, bool withChildren);
    bool update();
    Handle<ParticleSystem> getFreeSource(Vector3 position);

   private:
    struct Playing {
      Handle<ParticleSystem> copy;
      Option<FollowPair> followed;
    };

    struct PlayingCont {
      Position key;
      Playing playing;
      int lastUpdateAt;
    };

    Playing place(const Position& position);
    bool followOrRetire(const Playing& playing, bool isWanted);

    Handle<ParticleSystem> _template;
    PlayerPool<ParticleSystem> _freeSystems;
    std::vector<Playing> _playingSingleSystems;
    std::vector<PlayingCont> _playingContSystems;
  };

  static ParticlesController& instance();

  /// `spin` turns the copy's +x toward its x and y. A reused copy keeps the last spin and colour that it was given.
  Handle<ParticleSystem> playOneTime(const Position& position, Handle<ParticleSystem> original,
                                     bool withChildren = true, Option<Vector3> spin = None,
                                     Option<Color> colorToSet = None);
  /// Call it on every frame for as long as the effect should last: it ends three frames after the last call.
  void playOrUpdate(const Position& position, Handle<ParticleSystem> original, bool withChildren = true);

  /// Moves the followers and recycles what has ended. Answers whether anything still plays.
  bool update();
  Entry& getEntry(Handle<ParticleSystem> original);
  static std::string now();

  void onFrame() override { update(); }

 private:
  OrderedMap<Handle<ParticleSystem>, Entry> _dict;
};

}  // namespace brisk
