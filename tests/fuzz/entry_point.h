#pragma once

// What a fuzz target does with one input. The fuzzer calls it for each input that it makes, and the kept
// cases' test for each case. Where the code under test breaks a promise it says which and stops the
// program, so that the fuzzer keeps the input that broke it.

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace scenario::fuzz {

void run_one_input(std::string_view input);

/// Writes which promise is broken, and stops the program.
[[noreturn]] inline void broken_promise(std::string_view promise) {
    std::cerr << "broken promise: " << promise << '\n';
    std::abort();
}

}  // namespace scenario::fuzz
