#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace scenario::stage_check {

/// One rule of the check for each kind of slip. The first five are about the file's form and its order, and
/// once one of them is broken the others are not judged: they would only report its symptoms.
enum class Rule {
    form,             ///< A line that is none of the lines that a stage is written in.
    behaviour,        ///< A routine makes other host calls than its lines show.
    numbering,        ///< A create out of the order that numbers the triggers.
    event_placement,  ///< An event attached to another trigger than the one just created, or a second one.
    unit_list,        ///< `stage_unit` binding a routine where another belongs.
    routine_kind,     ///< `init` acting, or a handler creating triggers.
    left_out,         ///< A handler that the file defines and `stage_unit` leaves out.
    created_name,     ///< A create under another name than its handler's.
    no_handler,       ///< A trigger without a handler.
    never_created,    ///< A handler beyond the last trigger, or a routine that is none of the stage's.
    arguments,        ///< An argument list of the wrong length, or a value out of its range.
    argument_kind,    ///< A number, a name or a text where another belongs.
    colour,           ///< A colour that a host cannot read.
    dialogue,         ///< A dialogue id outside the stage's numbering that no comment marks.
    trigger_named,    ///< A `TRIGGER` or `DELAY_TRIGGER` of a trigger that the stage lacks.
    unreached_relay,  ///< A relay that no event leads to.
    cue,              ///< A handler's comment that does not begin by saying when it runs.
    deliberate,       ///< A marker of a slip kept on purpose that keeps none, or names none that it can keep.
};

/// A slip, at the line of the stage file where it is mended.
struct Finding {
    Rule rule;
    int line;
    std::string message;  ///< One sentence: the slip and, where the check can know it, its mend.

    auto operator<=>(const Finding&) const = default;
};

using Findings = std::vector<Finding>;

/// The rule's name as a designer writes it, "no_handler"; empty for a number that is no rule's.
std::string_view rule_name(Rule rule);

/// The finding as a designer reads it: its message, then the name of its rule in brackets, which is what a
/// marker names to keep it.
std::string as_reported(const Finding& finding);

}  // namespace scenario::stage_check
