#include <play/command.h>

#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // A reader that stops early, such as head, ends play at once and quietly, as it ends other tools. Set
    // anew, since a parent that ignores the signal passes that on. Every other failed write is reported.
    std::signal(SIGPIPE, SIG_DFL);
    std::ios::sync_with_stdio(false);  // Otherwise a failed read looks like the end of the input.

    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return scenario::play::run_command(arguments,
                                       {std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) == 1});
}
