#pragma once

namespace brisk {

class Playtest;

/// Taps, drags, types, pauses and resizes at random. The playtest's seed decides everything that it does.
void playMonkey(Playtest& game, int events);

}  // namespace brisk
