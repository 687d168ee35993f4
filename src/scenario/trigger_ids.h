#pragma once

#include <scenario/host/bridge.h>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace scenario {

/// A stage's table `tid`: the host's trigger ids by trigger number. It holds any number of them.
class TriggerIds {
public:
    /// The place for that trigger's id.
    TriggerId& operator[](std::size_t trigger_no) {
        std::optional<TriggerId>& id = trigger_no < low_.size() ? low_[trigger_no] : high(trigger_no);
        return id ? *id : id.emplace();
    }

    /// The id stored for that trigger, if any.
    std::optional<TriggerId> find(std::size_t trigger_no) const;

private:
    std::optional<TriggerId>& high(std::size_t trigger_no);

    // Low numbers are kept in place, so that `init` allocates nothing and its table can be optimised away.
    std::array<std::optional<TriggerId>, 64> low_{};
    std::vector<std::optional<TriggerId>> high_;  // Also indexed by trigger number.
};

}  // namespace scenario
