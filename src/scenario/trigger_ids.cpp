#include <scenario/trigger_ids.h>

namespace scenario {

TriggerId& TriggerIds::operator[](std::size_t trigger_no) {
    constexpr std::size_t room_to_grow = 16;  // One allocation then serves nearly every stage.
    if (trigger_no >= ids_.size()) ids_.resize(trigger_no + room_to_grow);
    std::optional<TriggerId>& id = ids_[trigger_no];
    return id ? *id : id.emplace();
}

std::optional<TriggerId> TriggerIds::find(std::size_t trigger_no) const {
    return trigger_no < ids_.size() ? ids_[trigger_no] : std::nullopt;
}

}  // namespace scenario
