#pragma once

// The first sentence of a handler's comment says when it runs, in these words.

#include <scenario/trigger/trigger.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace scenario::stage_check {

/// "Round 6 begins." For a well-formed event other than NONE.
std::string event_cue(trigger::event event, const std::vector<int>& arguments);

/// A trigger that runs a relay, or init as 0: at once, or so many rounds later.
using Runner = std::pair<int, std::optional<int>>;

/// "Relay, run by trigger 2 or 3." For a relay that something runs.
std::string relay_cue(const std::set<Runner>& runners);

/// Up to and with its first full stop.
std::string first_sentence(const std::string& text);

}  // namespace scenario::stage_check
