/*
 * Keeps triggers in a vector in order of creation, so that a number is an index plus one.
 * Attaching, delaying, switching off and running all go through `find_armed`, which turns a spent
 * or unknown number into a null and so into no effect. A handler may call back into this object
 * while it runs.
 */
#include <standin/triggers.h>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace scenario::standin {
namespace {

void spend(Trigger& armed) {
    armed.state = TriggerState::spent;
    armed.pending_run.reset();
}

}  // namespace

int Triggers::create(std::string_view handler) {
    const int number = static_cast<int>(triggers_.size()) + 1;
    triggers_.push_back({.number = number, .handler = std::string(handler)});
    return number;
}

void Triggers::attach(int number, int event_type, Arguments arguments) {
    Trigger* armed = find_armed(number);
    if (armed != nullptr && !armed->attachment) armed->attachment.emplace(event_type, arguments);
}

void Triggers::run(int number, Cause cause) {
    Trigger* armed = find_armed(number);
    if (armed == nullptr) return;
    spend(*armed);
    watcher_.handler_entered(*armed, cause);
    loader_.call(armed->handler);
    watcher_.handler_left();
}

void Triggers::switch_off(int number) {
    if (Trigger* armed = find_armed(number)) spend(*armed);
}

void Triggers::delay(int number, std::int64_t due_round) {
    if (Trigger* armed = find_armed(number)) {
        // The first delay stands as given. With 7 pending, a delay to 5 gives 5, and one to 9
        // leaves 7.
        armed->pending_run = std::min(due_round, armed->pending_run.value_or(due_round));
    }
}

void Triggers::run_matching(const std::function<bool(const Attachment&)>& matches) {
    std::vector<int> matched;
    for (const Trigger& each : triggers_) {
        // Collects numbers, not pointers: a handler that creates a trigger may move the vector's
        // elements.
        if (each.attachment && matches(*each.attachment)) matched.push_back(each.number);
    }
    for (const int number : matched) run(number, Cause::own_event);
}

void Triggers::settle(const World& world, int round) {
    while (run_first_ready(world, round)) {
    }
}

Trigger* Triggers::find_armed(int number) {
    // `cmp_greater` compares signed with unsigned by value, without a conversion.
    if (number < 1 || std::cmp_greater(number, triggers_.size())) return nullptr;
    Trigger& found = triggers_[static_cast<std::size_t>(number) - 1];
    return found.state == TriggerState::armed ? &found : nullptr;
}

bool Triggers::run_first_ready(const World& world, int round) {
    for (Trigger& each : triggers_) {
        if (each.state == TriggerState::spent) continue;
        // An overdue run counts too: due in 3, it runs in 5.
        const bool due = each.pending_run && *each.pending_run <= round;
        if (due || (each.attachment && each.attachment->range_holds(world))) {
            run(each.number, due ? Cause::pending_run : Cause::own_event);
            // Leaves the loop at once, since the handler may have grown the vector under its
            // iterators.
            return true;
        }
    }
    return false;
}

}  // namespace scenario::standin
