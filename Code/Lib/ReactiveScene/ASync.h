#pragma once

#include "Code/Lib/Reactive/Subject.h"
#include "Engine/Core/DebugShapes.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// The way into the frame loop for code that is not a component. Its routines outlive scene loads: track the handle
/// that stops one, or capture nothing that can die. Times are seconds of scaled game time.
class ASync final : public Component {
 public:
  static constexpr FrameOrder frameOrder = FrameOrder::First;

  /// Made on first use, and again after it was destroyed. For the main thread only.
  static ASync& instance();
  static void reset();

  /// Any thread may call this. The action runs after the next `onUpdate` event.
  static void runOnMainThread(rx::Action action) { MainThread::enqueue(std::move(action)); }

  /// Lives as long as this component.
  ITracker tracker() const { return _tracker; }

  /// Emits each frame's delta time, before any game component's `onFrame`.
  IRxObservable<float> onUpdate() const { return _onUpdate; }
  IRxObservable<float> onFixedStep() const { return _onFixedStep; }

  /// Disposing the answer stops the routine; dropping it does not. The same goes for the timers below.
  static IDisposable runRoutine(Routine routine);

  static IDisposable delayedAction(float delay, rx::Action action);

  /// Calls `action` after `firstDelay + delay`, and then every `delay` until it answers false.
  static IDisposable everyXSeconds(float firstDelay, float delay, rx::Fn<bool()> action);

  /// Ticks every `delay`. Its timer runs from the first subscriber to the first tick that finds none.
  static IRxObservable<Nothing> everyXSeconds(float delay);

  /// Calls `action` in every frame from the next one on, until it answers false.
  static IDisposable everyFrame(rx::Fn<bool()> action);

  /// These record their shape in a development run only; a duration of 0 keeps it until the next frame.
  static void debugLine(Vector3 from, Vector3 to, Color color, float duration = 0);
  static void debugArrow(Vector3 from, Vector3 to, Color color, float duration = 0);
  static void debugCube(Vector3 centre, Vector3 size, Color color, float duration = 0);
  static void debugWireSphere(Vector3 centre, float radius, Color color, float duration = 0);
  void drawDebugShapes(DebugCanvas& canvas) const { _debugShapes.draw(canvas); }

  void onFrame() override;
  void onPhysicsStep() override;
  void onDestroyed() override;

 private:
  static void record(const DebugShapes::Shape& shape);

  DisposableTracker _tracker;
  Subject<float> _onUpdate;
  Subject<float> _onFixedStep;
  DebugShapes _debugShapes;
};

}  // namespace brisk
