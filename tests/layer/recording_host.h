#pragma once

// A host that only writes down what it is asked. Its n-th `create` of a recording returns 100 + n, and
// its queries return 1000 + sid (army) and 2000 + sid (area).

#include <scenario/host/bridge.h>

#include <functional>
#include <ostream>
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

/// The host calls that `code` makes. Their texts stay valid until the program ends.
Calls record(const std::function<void()>& code);

std::ostream& operator<<(std::ostream& out, const Call& call);

}  // namespace scenario::recording
