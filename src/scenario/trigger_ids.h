#pragma once

#include <scenario/host/bridge.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace scenario {

/// A stage's table `tid`: the host's trigger ids by trigger number.
class TriggerIds {
public:
    /// The place for that trigger's id. The table grows as needed.
    TriggerId& operator[](std::size_t trigger_no);

    /// The id stored for that trigger, if any.
    std::optional<TriggerId> find(std::size_t trigger_no) const;

private:
    std::vector<std::optional<TriggerId>> ids_;
};

}  // namespace scenario
