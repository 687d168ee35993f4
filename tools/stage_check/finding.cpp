/*
 * Puts rules and findings into the words that a designer reads.
 */
#include "finding.h"

namespace scenario::stage_check {

std::string_view rule_name(Rule rule) {
    switch (rule) {
        case Rule::form: return "form";
        case Rule::behaviour: return "behaviour";
        case Rule::numbering: return "numbering";
        case Rule::event_placement: return "event_placement";
        case Rule::unit_list: return "unit_list";
        case Rule::routine_kind: return "routine_kind";
        case Rule::left_out: return "left_out";
        case Rule::created_name: return "created_name";
        case Rule::no_handler: return "no_handler";
        case Rule::never_created: return "never_created";
        case Rule::arguments: return "arguments";
        case Rule::argument_kind: return "argument_kind";
        case Rule::colour: return "colour";
        case Rule::dialogue: return "dialogue";
        case Rule::trigger_named: return "trigger_named";
        case Rule::unreached_relay: return "unreached_relay";
        case Rule::cue: return "cue";
        case Rule::deliberate: return "deliberate";
    }
    // Reached for a value without a case above. The lookup by name in markers.cpp counts up from 0
    // until it meets this empty string, so a new rule without a case would hide itself and the
    // rules after it.
    return "";
}

// A cue finding with the message "x" gives "x [cue]"; its line is not in the text.
std::string as_reported(const Finding& finding) {
    return finding.message + " [" + std::string(rule_name(finding.rule)) + ']';
}

}  // namespace scenario::stage_check
