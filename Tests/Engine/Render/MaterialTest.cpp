/*
 * Covers two behaviours of materials: when a renderer gets its own copy and how long that copy
 * lives, and how a segmented bar turns its fill amount into filled stretches.
 */
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using MaterialTest = EngineTest;

TEST_F(MaterialTest, OwnCopiesLeaveTheSharedOneAloneAndEndWithTheirLastUser) {
  const auto shared = define<Material>("{asset: Material, _shader: Unlit, _color: '#ff0000'}", "Red");
  const auto renderer = spawn<MeshRenderer>("MeshRenderer: {_materials: [Red]}");

  // The first material() call makes a copy and later calls return the same one. The handle does
  // not keep it alive, as the check of exists() below relies on.
  const Handle<Material> own = renderer->material();
  own->setColor(Color::blue());
  EXPECT_EQ(own->shader(), Shader::Unlit);
  EXPECT_EQ(renderer->material(), own);
  EXPECT_EQ(shared->color(), Color::red());

  // Instantiated after the copy was made, so the twin shares it and becomes its last user once the
  // original is destroyed.
  const auto twin = instantiate(renderer);
  renderer->owner().destroy();
  runFrames();
  EXPECT_EQ(twin->sharedMaterial()->color(), Color::blue());
  twin->setSharedMaterial(shared);
  EXPECT_FALSE(own.exists());
  EXPECT_NE(twin->material(), shared);
}

TEST_F(MaterialTest, ABarIsFilledSegmentBySegment) {
  const auto bar = define<Material>("{asset: Material, _shader: SegmentedBar, _segmentGap: 0.1}")->copy();
  const auto segmentsAt = [&](float fill) {
    bar->setFloat("_FillAmount", fill);
    std::vector<int> percents;
    for (const Vector2 segment : bar->filledSegments()) {
      percents.insert(percents.end(), {math::roundToInt(segment.x * 100), math::roundToInt(segment.y * 100)});
    }
    return percents;
  };
  bar->setFloat("_SegmentCount", 2.5f);
  // 2.5 segments give a pitch of 1 / 2.5 = 0.4, of which the gap takes 0.1: 0 to 30, 40 to 70, and
  // the half segment from 80 to 100. At half fill the second segment is cut at 50.
  EXPECT_THAT(segmentsAt(1), testing::ElementsAre(0, 30, 40, 70, 80, 100));
  EXPECT_THAT(segmentsAt(0.5f), testing::ElementsAre(0, 30, 40, 50));
  EXPECT_THAT(segmentsAt(0), testing::IsEmpty());
}

}  // namespace
}  // namespace brisk
