#pragma once

#include <iosfwd>
#include <string_view>

namespace brisk {

class Playtest;

/// Plays each line as soon as it is read, so that another program can hold a conversation through a pipe. `dump` writes
/// to `output`. A step that is malformed or fails throws `StepFailure` with "`name`:line: why".
void playScript(Playtest& game, std::istream& script, std::string_view name, std::ostream& output);

}  // namespace brisk
