#include <play/command.h>

#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);     // A closed pipe is then a failed write like any other.
    std::ios::sync_with_stdio(false);  // Otherwise a failed read looks like the end of the input.

    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return scenario::play::run_command(arguments,
                                       {std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) == 1});
}
