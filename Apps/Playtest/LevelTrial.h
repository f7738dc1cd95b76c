#pragma once

namespace brisk {

class Playtest;

/// Who plays a trial: nobody, who only starts the level and never touches the game again, or the game's bot.
enum class Trier { Nobody, Bot };

/// Plays level `level` (counted from 1) once, where a player stands at it: the game's bot first wins the levels before
/// it. Prints one JSON line with whether it was won and how many seconds it was played. Tools/difficulty runs many of
/// these, one seed each.
void playLevelTrial(Playtest& game, int level, Trier trier);

}  // namespace brisk
