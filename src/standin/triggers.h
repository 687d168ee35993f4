#pragma once

#include <scenario/loader.h>
#include <standin/attachment.h>
#include <standin/watcher.h>
#include <standin/world.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scenario::standin {

enum class TriggerState { armed, spent };

struct Trigger {
    int number = 0;
    std::string handler;
    std::optional<Attachment> attachment{};
    TriggerState state = TriggerState::armed;
    std::optional<std::int64_t> pending_run{};  ///< The round in which it is due. Only while armed.
};

/// A stage's triggers and their life cycle. A trigger is spent before its handler starts and is never armed
/// again, so no handler runs twice and no chain can loop. A number that names no trigger changes nothing.
class Triggers {
public:
    /// Runs the handlers through `loader`.
    Triggers(Watcher& watcher, const Loader& loader) : watcher_(watcher), loader_(loader) {}

    /// Returns the new trigger's number, which also serves as its id.
    int create(std::string_view handler);

    /// A trigger keeps its first attachment.
    void attach(int number, int event_type, Arguments arguments);

    void run(int number, Cause cause);
    void switch_off(int number);

    /// Of two pending runs the earlier stays; the later would find the trigger spent.
    void delay(int number, std::int64_t due_round);

    /// One occurrence: decides first which triggers match, then runs in order those still armed.
    void run_matching(const std::function<bool(const Attachment&)>& matches);

    /// Runs the lowest-numbered trigger that is due or in range, and again, until there is none.
    void settle(const World& world, int round);

    std::span<const Trigger> all() const { return triggers_; }

private:
    Trigger* find_armed(int number);
    bool run_first_ready(const World& world, int round);

    Watcher& watcher_;
    const Loader& loader_;
    std::vector<Trigger> triggers_;
};

}  // namespace scenario::standin
