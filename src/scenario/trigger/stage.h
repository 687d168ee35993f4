#pragma once

// The one header that a stage unit includes.

#include <scenario/gamedefine.h>
#include <scenario/trigger/trigger.h>
#include <scenario/trigger_ids.h>
#include <scenario/util.h>

#include <array>
#include <span>

namespace scenario {

/// A stage's `init`, or one of its handlers.
using Routine = void (*)();

/// What loading a stage unit binds. Every stage file ends by defining one, named `unit`.
struct StageUnit {
    Routine init = nullptr;
    std::span<const Routine> handlers;  ///< `trigger_handle_1` first.
    TriggerIds* global_tid = nullptr;
};

/// Gives `stage_unit` a lasting place for its list.
template <Routine... Handlers>
inline constexpr std::array<Routine, sizeof...(Handlers)> handler_list{Handlers...};

/// Describes a stage unit. List the handlers in order: the k-th is bound to "trigger_handle_<k>".
template <Routine Init, Routine... Handlers>
inline constexpr StageUnit stage_unit{Init, handler_list<Handlers...>};

/// The same unit, but every load empties `tid` and binds it to the global name "tid".
constexpr StageUnit with_global_tid(TriggerIds& tid, StageUnit unit) {
    unit.global_tid = &tid;
    return unit;
}

}  // namespace scenario
