/*
 * Passes libFuzzer's bytes to `run_one_input` as a view bounded by `size`.
 */
#include "entry_point.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    scenario::fuzz::run_one_input({reinterpret_cast<const char*>(data), size});
    return 0;
}
