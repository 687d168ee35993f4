/*
 * Looks up ids in two tables, both indexed by the full trigger number, so the vector's first 64
 * places are never used.
 */
#include <scenario/trigger_ids.h>

namespace scenario {

std::optional<TriggerId> TriggerIds::find(std::size_t trigger_no) const {
    if (trigger_no < low_.size()) return low_[trigger_no];
    return trigger_no < high_.size() ? high_[trigger_no] : std::nullopt;
}

std::optional<TriggerId>& TriggerIds::high(std::size_t trigger_no) {
    if (trigger_no >= high_.size()) high_.resize(trigger_no + 1);
    return high_[trigger_no];
}

}  // namespace scenario
