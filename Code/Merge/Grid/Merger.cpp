/*
 * Decides whether a unit may merge onto a cell and carries the merge out. A known result is placed
 * at once; a new one is first reserved, then revealed, then presented, while the camera override
 * marks the merger as busy.
 */
#include "Code/Merge/Grid/Merger.h"

#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/Merge/Level.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::merge {
namespace {

constexpr float secondsUntilReveal = 1;
constexpr float secondsToAdmire = 2;

}  // namespace

bool Merger::canMerge(Template<MergeMainUnit> unit, Cell onto) const {
  // The dragged unit has been lifted, so it is not found on its own origin. The last unit of a
  // chain has no successor and cannot merge.
  return _level.grid.shown().value().get_(onto) == Some::a(unit) && unit.template_()->nextUnit();
}

void Merger::mergeOnto(Cell cell) const {
  const auto before = _level.grid.shown().value()[cell].template_();
  const auto after = before->nextUnit();
  // Must be read before `markSeen`, which would make every merge look like a repeated one.
  const bool isFirst = !_level.hasSeen(after);
  _level.markSeen(after);
  if (isFirst && !_level.game.isAutomated()) return stageFirstMerge(cell, before);
  _level.play(_level.game.onRegularUnitMergeParticle(), positionOf(cell));
  _level.play(_level.game.onUnitMerge());
  _level.grid.place(cell, Template(after));
}

bool Merger::isBusy() const { return _level.cameraPosOverrideRx.value().isSome(); }

void Merger::stageFirstMerge(Cell cell, Handle<MergeMainUnit> before) const {
  const auto after = before->nextUnit();
  // The successor is owned from here on, even if the level ends before the reveal.
  _level.grid.reserve(cell, Template(after));
  const auto cameraParent = _grids->firstMergeCameraParentPos();
  cameraParent->setPosition(Exts::withY(positionOf(cell).xz(), cameraParent->position().y));
  // Makes `isBusy` true until the presentation completes and `endCloseUp` clears it.
  _level.cameraPosOverrideRx.set(Some::a(_grids->firstMergeCameraPos()));

  const auto present = [this, before, after] {
    const auto endCloseUp = [camera = _level.cameraPosOverrideRx] { camera.set(None); };
    _level.levelTracker.track(_onNewUnitGained(before, after, _level.levelTracker).subscribe(endCloseUp));
  };
  _level.after(secondsUntilReveal, [this, cell, after, present] {
    _level.grid.place(cell, Template(after));
    _level.play(_level.game.onNewUnitMergeParticle(), positionOf(cell));
    _level.play(_level.game.onNewUnitMerge());
    // Counted from the reveal, so the presentation starts 3 seconds after the merge.
    _level.after(secondsToAdmire, present);
  });
}

Vector3 Merger::positionOf(Cell cell) const { return _grids->grid()->cell(cell)->owner().position(); }

}  // namespace brisk::merge
