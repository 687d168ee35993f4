#pragma once

// The layer's only way out. The game defines these seven functions and the linker joins them to the layer.
// They are called on the thread that called into the layer, with values exactly as the unit wrote them.

#include <span>
#include <string_view>
#include <variant>

namespace scenario {

/// The host's own handle on a trigger. The layer passes it back and never looks at it.
using TriggerId = int;

/// A whole number or a text.
using Argument = std::variant<int, std::string_view>;

/// Valid only during the call, like every text passed here: copy what you keep.
using Arguments = std::span<const Argument>;

/// Creates the stage's next trigger; they are numbered from 1 in the order of these calls.
/// To run the trigger later, pass `funcName` to `scenario::call`.
TriggerId host_create_trigger(std::string_view funcName);

/// Attaches an event to a trigger. `event_type` is a `trigger::event`, which documents the arguments.
void host_trigger_add_event(TriggerId trigger_id, int event_type, Arguments arguments);

/// Carries out an action before it returns. `action_type` is a `trigger::action`, which documents the
/// arguments. May call `scenario::call`.
void host_trigger_action(int action_type, Arguments arguments);

/// The state of army `sid`, in the host's own numbering.
int host_get_army_state(int sid);

/// The country that holds area `sid`.
int host_get_area_country(int sid);

/// Writes one line to the game's log. `str` has no line end.
void host_log(std::string_view str);

/// Shows `str` in a message box.
void host_messagebox(std::string_view str);

}  // namespace scenario
