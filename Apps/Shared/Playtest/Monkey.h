#pragma once

#include <functional>

namespace brisk {

class Playtest;

/// Taps, drags, types, pauses and resizes at random. The playtest's seed decides everything that it does.
/// `afterEvent` is told how many events are done.
void playMonkey(Playtest& game, int events, const std::function<void(int)>& afterEvent = {});

}  // namespace brisk
