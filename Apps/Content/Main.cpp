/*
 * Hands the command line, without the program's own name, to ContentCommand::run through
 * runProgram.
 */
#include "Apps/Shared/CommandLine.h"
#include "Apps/Shared/Commands/ContentCommand.h"

int main(int argc, char** argv) {
  using namespace brisk;
  return runProgram("brisk-content", ContentCommand::usage(), CommandLine({argv + 1, argv + argc}),
                    ContentCommand::run);
}
