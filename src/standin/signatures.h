#pragma once

// The names and argument lists that trigger.h documents, in a form that a program can check and print.

#include <scenario/host/bridge.h>

#include <string_view>
#include <vector>

namespace scenario::standin {

/// What may stand in one place of an argument list.
enum class Kind {
    number,      ///< 0 or more: an id, a round, a radius, an amount.
    qualifier,   ///< 0 or more.
    on_off,      ///< 0 or 1.
    range_mode,  ///< 1 or 2.
    colour,      ///< 0, or what `read_colour` can read.
    // An enumerator of `gamedefine`:
    armytype,
    ai,
    moral,
    movement,
    resource,
};

struct Parameter {
    std::string_view name;  ///< As trigger.h names it: "area_id".
    Kind kind;

    /// Whether the argument is of the parameter's kind, and within its range.
    bool accepts(const Argument& argument) const;
};

struct Signature {
    std::string_view name;
    std::vector<Parameter> parameters;

    /// Whether the list has exactly the right length and kinds.
    bool accepts(Arguments arguments) const;

    /// The list with a missing last qualifier given as 0, as the stand-in reads an event's arguments.
    std::vector<Argument> completed(Arguments arguments) const;
};

/// Null for an unknown code.
const Signature* event_signature(int event_type);
const Signature* action_signature(int action_type);

/// The enumeration of gamedefine.h whose names a kind takes: "ai" for `Kind::ai`. Empty for the other kinds.
std::string_view enumeration_of(Kind kind);

/// "RADICAL" for `Kind::ai` and 1. Empty if the kind has no enumerator of that value.
std::string_view enumerator_name(Kind kind, int value);

}  // namespace scenario::standin
