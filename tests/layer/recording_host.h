#pragma once

// A host that only writes down what it is asked. Its n-th `create` of a recording returns 100 + n, and
// its queries return 1000 + sid (army) and 2000 + sid (area).

#include "host_calls.h"

#include <functional>
#include <ostream>

namespace scenario::recording {

/// The host calls that `code` makes. Their texts stay valid until the program ends.
Calls record(const std::function<void()>& code);

std::ostream& operator<<(std::ostream& out, const Call& call);

}  // namespace scenario::recording
