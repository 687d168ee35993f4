#pragma once

#include <scenario/host/bridge.h>

#include <string_view>

namespace scenario {

/// The unit `util`: two ways to put a text before a person. Both pass it on untouched.
struct util {
    /// Writes a line to the host's log.
    static void log(std::string_view str) { host_log(str); }

    /// Has the host show a message box.
    static void messagebox(std::string_view str) { host_messagebox(str); }
};

}  // namespace scenario
