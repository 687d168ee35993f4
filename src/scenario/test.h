#pragma once

// The unit `test`: the version probe. Loading it binds both names below.

#include <scenario/host/bridge.h>

#include <string_view>

namespace scenario {

/// The name and version of the layer that was linked, as in "scenario-triggers 1.2.3".
extern const std::string_view runtime_ver;

/// Logs "runtime_ver: " followed by the version text, and returns that text. `n` is ignored.
std::string_view get_ver(Argument n = {});

}  // namespace scenario
