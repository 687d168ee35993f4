#pragma once

// The host calls that a built unit makes, as the check compares them with the unit's lines. A host that
// records them, as the tests' does, gives the first create of a recording the id first_trigger_id, and each
// create after it the next id.

#include <scenario/host/bridge.h>

#include <vector>

namespace scenario::recording {

enum class Function { create, add_event, action, army_state, area_country, log, messagebox };

struct Call {
    Function function;
    std::vector<Argument> values;  ///< All parameters in order, the argument list spread out.

    bool operator==(const Call&) const = default;
};

using Calls = std::vector<Call>;

inline constexpr TriggerId first_trigger_id = 101;

}  // namespace scenario::recording
