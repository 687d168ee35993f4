#pragma once

// The game's way in: load a unit by name, then call its routines by name.
//
// All units share one set of global names, and loading a unit binds some of them:
//
//   unit         loads first          binds                                  hands back
//   gamedefine                        gamedefine                             its record
//   util                              util                                   its record
//   trigger      util                 trigger                                its record
//   test         util                 runtime_ver, get_ver
//   stage<id>    trigger, gamedefine  init, trigger_handle_<k>, rarely tid
//
// A stage unit binds its names anew on every load. Names that it does not define, such as an earlier
// stage's higher-numbered handlers, stay as they were. Nothing here locks: use one thread at a time.

#include <scenario/trigger/stage.h>

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace scenario {

/// The type of `get_ver`.
using VersionProbe = std::string_view (*)(Argument n);

/// What a global name is bound to, or a unit hands back. `std::monostate` is nothing.
using Value = std::variant<std::monostate, const gamedefine*, const util*, const trigger*,  // the records
                           std::string_view, VersionProbe,  // runtime_ver, get_ver
                           Routine, const TriggerIds*>;     // init and the handlers, tid

/// Loads a unit by its bare name, as in "stage10104", without calling the host. Holds what the unit hands
/// back; tests false, with nothing changed, if there is no such unit.
std::optional<Value> load(std::string_view unit);

/// Calls the routine bound to `name` and drops any result; false if no routine is bound to it.
/// May be entered again from inside `host_trigger_action`.
bool call(std::string_view name);

/// What `name` is bound to now.
Value global(std::string_view name);

/// The ids of all stage units, ascending. `unit_name` turns one into the name to load.
std::vector<int> stage_ids();

}  // namespace scenario
