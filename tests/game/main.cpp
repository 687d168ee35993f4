// `game --version` prints the layer's version; `game <unit>` starts that stage and counts its triggers.

#include "logic.h"

#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    const std::string_view argument = argc == 2 ? argv[1] : "";
    if (argument == "--version") {
        std::cout << game::layer_version() << '\n';
        return 0;
    }
    const int triggers = game::start_stage(argument);
    if (triggers <= 0) return 1;
    std::cout << argument << ": " << triggers << " triggers\n";
    return 0;
}
