#pragma once

#include <scenario/loader.h>

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace scenario::play {

struct Console {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool in_is_terminal = false;  ///< Then play greets the player and goes on after a bad line.
};

/// Runs scenario-play with the arguments after the program's name, and returns its exit status. It lists and
/// plays the stages that `loader` has, by default all that the build found.
int run_command(std::span<const std::string> arguments, const Console& console,
                Loader& loader = shared_loader());

}  // namespace scenario::play
