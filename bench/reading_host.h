#pragma once

// A host that only reads its arguments. It has a source file to itself so that neither the layer nor the
// yardstick can inline it.

#include <scenario/host/bridge.h>

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace scenario::bench {

/// A host call, kept to be made again. The texts that stages pass are literals, so views of them last.
struct Call {
    enum class Function { create, add_event, action, log };

    Function function;
    TriggerId trigger_id = 0;
    int code = 0;
    std::string_view text{};
    std::size_t argument_count = 0;
    std::array<Argument, 4> arguments{};
};

/// The sum of everything that the host has read.
extern std::size_t checksum;

/// While this is set, the host also appends every call to it.
extern std::vector<Call>* recording;

/// How often the program has called `operator new`.
extern std::size_t allocations;

}  // namespace scenario::bench
