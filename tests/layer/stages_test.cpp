// One sweep over every stage unit, for the slips that editing or adding a stage invites. Each slip is one
// failure: a sentence that names the stage and the trigger, with the file and line where it has one.

#include "recording_host.h"

#include <scenario/host/identifiers.h>
#include <scenario/loader.h>
#include <standin/signatures.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace scenario::recording {
namespace {

namespace fs = std::filesystem;

using Findings = std::set<std::string>;

// Kept on purpose; each stage says why.
const Findings known_departures = {
    "stage1 trigger 1: no handler",
    "stage1 trigger 1: a relay that nothing runs",
    "stage10902 trigger 6: a relay that nothing runs",
    "stage20101 trigger 1: no handler",
    "stage20101 trigger 1: a relay that nothing runs",
    "stage21001 trigger 5: names trigger 9, which the stage lacks",
    "stage70910 trigger 6: a relay that nothing runs",
    "stage80307 trigger 4: ROUND_BEGIN takes (round), not ()",
};

// Both the list of odd dialogue ids and the table of cues are read from this guide, so a change to
// its tables can fail the tests below. The path is joined at compile time, which needs
// SOURCE_DIRECTORY to be a string literal.
const fs::path guide = SOURCE_DIRECTORY "/docs/designing-stages.md";

std::string read_file(const fs::path& path) {
    std::string text;
    // With a NUL as the delimiter, one getline takes the whole of a text file. A file that cannot
    // be opened gives an empty text, which callers must expect.
    std::getline(std::ifstream(path), text, '\0');
    return text;
}

std::string handler_name(int k) {
    return "trigger_handle_" + std::to_string(k);
}

// 3 for "trigger_handle_3"; 0 for a routine that is no handler.
int handler_number(const std::string& routine) {
    // The first digit may not be 0, so "trigger_handle_0" and "trigger_handle_01" are no handlers
    // and a result of 0 stays unambiguous.
    static const std::regex handler(R"(trigger_handle_([1-9]\d*))");
    std::smatch number;
    return std::regex_match(routine, number, handler) ? std::stoi(number[1]) : 0;
}

// The codes of either kind run from 0 without a gap.
const standin::Signature* signature_named(const std::string& call, const std::string& name) {
    const auto signature_of = call == "add_event" ? standin::event_signature : standin::action_signature;
    // Searches upward until the lookup returns null, so a gap in the codes would hide the names
    // after it.
    for (int code = 0; const standin::Signature* signature = signature_of(code); ++code) {
        if (signature->name == name) return signature;
    }
    return nullptr;
}

// "1, 2 or 3"
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The first item is tested before the last, so a single item stands alone without " or ".
        text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
    }
    return text;
}

// "unit_id, range_mode, area_id, radius"
std::string parameter_names(const standin::Signature& signature) {
    std::string names;
    for (const standin::Parameter& parameter : signature.parameters) {
        names += (names.empty() ? "" : ", ") + std::string(parameter.name);
    }
    return names;
}

std::string written(Arguments arguments) {
    std::string text;
    for (const Argument& argument : arguments) {
        const auto* number = std::get_if<int>(&argument);
        // Even an empty text argument adds its two quotes, so an empty result here can only mean
        // the first argument.
        text += text.empty() ? "" : ", ";
        text += number != nullptr ? std::to_string(*number)
                                  : '"' + std::string(std::get<std::string_view>(argument)) + '"';
    }
    return text;
}

// "AREA_BE_ATTACKED takes (area_id), not (4100, 2)"
std::string mismatch(const standin::Signature& signature, Arguments arguments) {
    return std::string(signature.name) + " takes (" + parameter_names(signature) + "), not (" +
           written(arguments) + ')';
}

// The first sentence of a handler's comment says when it runs, in these words.

std::string areas(int radius) {
    return std::to_string(radius) + (radius == 1 ? " area" : " areas");
}

std::string qualified(int qualifier) {
    const std::string q = std::to_string(qualifier);
    return qualifier == 0 ? "" : " (qualifier " + q + "; in the stand-in, by round " + q + ')';
}

// "Unit 146 comes within 2 areas of area 4569."
std::string in_range(const std::string& mover, const std::string& who, const std::string& target, int mode,
                     int radius) {
    if (mode == 2) {
        return mover + " and " + target + ", radius " + std::to_string(radius) +
               ", in range mode 2 (in the stand-in, " + who + " has left that range).";
    }
    if (radius == 0) return mover + " stands on " + target + '.';
    return mover + " comes within " + areas(radius) + " of " + target + '.';
}

std::string in_state(int state) {
    switch (state) {
        case 0: return " (in the stand-in, waiting)";
        case 1: return " (in the stand-in, on the map)";
        case 2: return " (in the stand-in, destroyed)";
        // A state without a known meaning is still named by its number in the cue, just without a
        // gloss.
        default: return "";
    }
}

// For a well-formed event other than NONE.
std::string event_cue(trigger::event event, const std::vector<int>& arguments) {
    // Places are not checked against the size, so the arguments must already have been accepted by
    // the event's signature.
    const auto n = [&](std::size_t place) { return std::to_string(arguments[place]); };
    using enum trigger::event;
    switch (event) {
        case ROUND_BEGIN: return "Round " + n(0) + " begins.";
        case ROUND_END: return "Round " + n(0) + " ends.";
        case COUNTRY_ROUND_BEGIN: return "Country " + n(0) + " begins its turn in round " + n(1) + '.';
        case COUNTRY_ROUND_END: return "Country " + n(0) + " ends its turn in round " + n(1) + '.';
        case COUNTRY_DEFEATED: return "Country " + n(0) + " is defeated.";
        // The area comes first among the arguments but second in the sentence: (10, 3, 0) reads
        // "Country 3 loses area 10."
        case AREA_LOST: return "Country " + n(1) + " loses area " + n(0) + qualified(arguments[2]) + '.';
        case AREA_BE_ATTACKED: return "Area " + n(0) + " is attacked.";
        case AREA_RANGE:
            return in_range("Unit " + n(0), "the unit", "area " + n(2), arguments[1], arguments[3]);
        case ARMY_RANGE:
            // In general in_range would say that the unit "stands on unit 7"; for radius 0 in mode
            // 1 the wording has to be that it stands on the area of that unit.
            if (arguments[1] == 1 && arguments[3] == 0) {
                return "Unit " + n(0) + " stands on the area of unit " + n(2) + '.';
            }
            return in_range("Unit " + n(0), "the unit", "unit " + n(2), arguments[1], arguments[3]);
        case ARMY_DIED: return "Unit " + n(0) + " is destroyed" + qualified(arguments[1]) + '.';
        case ARMY_BE_ATTACKED: return "Unit " + n(0) + " is attacked.";
        case ARMY_STATE:
            return "Round " + n(0) + " finds unit " + n(1) + " in state " + n(2) + in_state(arguments[2]) +
                   '.';
        case AREA_STATE: return "Round " + n(0) + " finds area " + n(1) + " held by country " + n(2) + '.';
        case AREA_LOST_ALLIANCE:
            return "Alliance " + n(1) + " loses area " + n(0) + qualified(arguments[2]) + '.';
        case GROUP_DIED: return "Group " + n(0) + " is destroyed" + qualified(arguments[1]) + '.';
        case GROUP_BE_ATTACKED: return "Group " + n(0) + " is attacked.";
        case GROUP_AREA_RANGE:
            // In mode 2 the sentence opens with the group as a whole and leaves the unit to the
            // gloss; otherwise it opens with "A unit of group".
            return in_range(arguments[1] == 2 ? "Group " + n(0) : "A unit of group " + n(0),
                            "a unit of the group", "area " + n(2), arguments[1], arguments[3]);
        // Listed by name instead of under a default, so that compilers which check switches over
        // enumerations can warn when an enumerator is added without a cue.
        case NONE:
        case GROUP_ARMY_RANGE: return "";
    }
    return "";
}

/// A trigger that runs a relay: at once, or so many rounds later.
using Runner = std::pair<int, std::optional<int>>;

// "Relay, run by trigger 2 or 3." For a relay that something runs.
std::string relay_cue(const std::set<Runner>& runners) {
    // The set is ordered by trigger, so this list ascends, and it holds a trigger once however
    // often its handler runs the relay. The range test below depends on both.
    std::vector<int> now;
    std::vector<std::string> ways;
    for (const auto& [k, rounds] : runners) {
        if (!rounds) now.push_back(k);
        if (rounds) {
            ways.push_back(std::to_string(*rounds) + (*rounds == 1 ? " round" : " rounds") +
                           " after trigger " + std::to_string(k));
        }
    }
    // Without duplicates, last - first + 1 equals the size only if no number is skipped. Triggers
    // 2, 3, 4 and 5 give 5 - 2 + 1 = 4 and read "by any of triggers 2 to 5"; 2, 3, 4 and 6 give 5
    // and are listed one by one.
    if (now.size() >= 4 && now.back() - now.front() + 1 == std::ssize(now)) {
        ways.insert(ways.begin(), "by any of triggers " + std::to_string(now.front()) + " to " +
                                      std::to_string(now.back()));
    } else if (!now.empty()) {
        std::vector<std::string> numbers;
        for (const int k : now) numbers.push_back(std::to_string(k));
        // Goes in front, so immediate runners precede delayed ones: "Relay, run by trigger 2 or 3
        // rounds after trigger 5."
        ways.insert(ways.begin(), "by trigger " + listed(numbers));
    }
    return "Relay, run " + listed(ways) + '.';
}

// Up to and with its first full stop.
std::string first_sentence(const std::string& text) {
    // A full stop counts only with a space after it, and a text without one is returned whole.
    // Cues must therefore not contain ". " themselves, or no comment could ever match them.
    const std::size_t end = text.find(". ");
    return end == std::string::npos ? text : text.substr(0, end + 1);
}

// A routine of a stage file, as written.
struct RoutineText {
    std::string name;
    int line = 0;
    std::string comment;  // The lines above it, joined, without their "//".
    // Stays 0 when the routine has no comment; messages then point at the routine itself.
    int comment_line = 0;
    std::vector<std::pair<int, std::string>> body;  // By line number.
};

std::vector<RoutineText> routines_of(const fs::path& path) {
    // The whole line must match, so a routine is seen only if it returns void, takes nothing and
    // opens its brace on the same line.
    static const std::regex opening(R"(void (\w+)\(\) \{(\})?)");  // An empty one closes at once.
    std::vector<RoutineText> routines;
    std::string comment;
    int comment_line = 0;
    bool open = false;
    std::ifstream file(path);
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        std::smatch name;
        if (open) {
            // Only a brace alone in the first column ends the body. Indented braces of inner
            // blocks do not match and are kept as body lines.
            open = line != "}";
            if (open) routines.back().body.emplace_back(number, line);
        } else if (line.starts_with("//")) {
            if (comment.empty()) comment_line = number;
            // Strips slashes and spaces together. A line of slashes alone has no text and adds
            // only the joining space.
            const std::size_t text = line.find_first_not_of("/ ");
            comment += (comment.empty() ? "" : " ") + (text != std::string::npos ? line.substr(text) : "");
            // Skips the clearing below, so that successive comment lines add up. Any other line,
            // even a blank one, drops them, and a comment belongs to a routine only if it stands
            // directly above it.
            continue;
        } else if (std::regex_match(line, name, opening)) {
            routines.push_back({name[1], number, comment, comment_line, {}});
            open = !name[2].matched;
        }
        comment.clear();
    }
    return routines;
}

/// The stages that the guide lists as showing dialogue ids outside the numbering, and those seen doing so.
struct OddDialogues {
    std::set<int> listed;
    // A subset of listed. A stage that is listed but not seen after the sweep has an outdated
    // entry in the guide, which fails the test.
    std::set<int> seen;
};

// Inspects one stage, once. First init is run and its host calls give the triggers and their
// events; then each handler is run and its calls show which relays it runs and how many actions it
// takes; last, the source text is compared with what was gathered. The maps at the end carry
// results from one phase to the next, so the phases cannot be reordered.
class Inspection {
public:
    Inspection(int stage_id, const fs::path& file, OddDialogues& odd_dialogues, Findings& findings)
        : stage_id_(stage_id),
          unit_(unit_name(stage_id)),
          file_(file),
          odd_dialogues_(odd_dialogues),
          findings_(findings) {}

    void run() {
        // Everything below would judge one handler by another's trigger.
        if (!handlers_listed_in_order()) return;
        // Reported under trigger 0, which stands for the stage as a whole. The load must come
        // first, as it binds the names called below.
        if (!record([&] { loader_.load(unit_); }).empty()) report(0, "loading calls the host");
        // The recording is complete before the first call is judged, so triggers_ grows step by
        // step here and is final when the loop over the handlers starts.
        for (const Call& call : record([&] { loader_.call("init"); })) check_init_call(call);
        for (int k = 1; k <= triggers_; ++k) check_handler(k);
        // Handlers are bound by place, so looking one past the last trigger is enough to notice a
        // surplus.
        if (loader_.global(handler_name(triggers_ + 1)) != Value{}) report(triggers_ + 1, "never created");
        // Needs a loop of its own: a relay may be run by a handler with a higher number, so all of
        // them must have been recorded first.
        for (int k = 1; k <= triggers_; ++k) {
            if (!reachable(k)) report(k, "a relay that nothing runs");
        }
        // Comes last because cues are built from the events and runners, and the written calls are
        // counted against those that were made.
        for (const RoutineText& routine : routines_of(file_)) {
            check_cue(routine);
            check_written_calls(routine);
        }
    }

private:
    // Handlers are bound by their place in the list, and no host call would show two of them swapped.
    bool handlers_listed_in_order() {
        const std::string text = read_file(file_);
        // The last occurrence counts, so an earlier mention of the template does not mislead. A
        // file without one passes, as there is no list to judge.
        const std::size_t start = text.rfind("stage_unit<");
        if (start == std::string::npos) return true;
        const std::string list = text.substr(start, text.find('>', start) - start);
        // Slips are reported at the line where the list starts, even when the misplaced name
        // stands further down.
        const auto line =
            std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(start), '\n') + 1;
        const std::regex name(R"(\w+)");
        int k = -1;  // Past the template's own name and init.
        for (std::sregex_iterator each(list.begin(), list.end(), name), end; each != end; ++each, ++k) {
            // For "stage_unit<init, trigger_handle_1, trigger_handle_3" the words get k = -1, 0, 1
            // and 2, and the last one is reported, since trigger_handle_2 belongs there.
            if (k >= 1 && each->str() != handler_name(k)) {
                note(line, "stage_unit lists " + each->str() + " where " + handler_name(k) + " belongs");
                // One misplaced name shifts those after it, so only the first is reported.
                return false;
            }
        }
        return true;
    }

    void check_init_call(const Call& call) {
        if (call.function == Function::create) {
            // Counts before comparing, so triggers_ is the number of the trigger just created, and
            // the event that follows is expected to be for that one.
            ++triggers_;
            const auto given = std::get<std::string_view>(call.values[0]);
            if (given != handler_name(triggers_)) {
                report(triggers_,
                       "created as \"" + std::string(given) + "\", not \"" + handler_name(triggers_) + '"');
            }
        } else if (call.function == Function::add_event) {
            ++calls_[0];
            // Turns the recorded id back into a number from 1: the third trigger has id 103, and
            // 103 - 101 + 1 = 3.
            const int k = std::get<int>(call.values[0]) - first_trigger_id + 1;
            const int code = std::get<int>(call.values[1]);
            // Drops the trigger id and the event code. This is a view into the call, valid only as
            // long as the call is.
            const Arguments arguments = Arguments(call.values).subspan(2);
            if (k != triggers_) report(triggers_, "followed by an event for another trigger");
            // emplace keeps the first event when there is a second, so later checks go by the
            // first.
            if (!events_.emplace(k, trigger::event{code}).second) report(k, "a second event");
            // Leaves before well_formed_ gets an entry. The event stays known in events_, so the
            // trigger still counts as reachable, but its comment is not judged.
            if (!check_arguments(triggers_, "event", code, arguments)) return;
            // Creates the entry even for an event without arguments, because check_cue tests for
            // the entry and not for its contents.
            std::vector<int>& numbers = well_formed_[k];
            for (const Argument& argument : arguments) numbers.push_back(std::get<int>(argument));
        } else {
            report(triggers_, "init does more than create triggers and attach events");
        }
    }

    void check_handler(int k) {
        const Calls calls = record([&] {
            // A failed call makes no host calls, so a missing handler yields this one slip and the
            // loop below has nothing to judge.
            if (!loader_.call(handler_name(k))) report(k, "no handler");
        });
        for (const Call& call : calls) {
            if (call.function == Function::action) {
                // Logging is allowed but not counted, as the total is later compared with the
                // written exec_action lines alone.
                ++calls_[k];
                check_action(k, std::get<int>(call.values[0]), Arguments(call.values).subspan(1));
            } else if (call.function != Function::log) {
                report(k, "the handler does more than act and log");
            }
        }
    }

    void check_action(int k, int code, Arguments arguments) {
        const trigger::action action{code};
        const bool names_a_trigger =
            action == trigger::action::TRIGGER || action == trigger::action::DELAY_TRIGGER;
        if (!check_arguments(k, "action", code, arguments)) {
            // What it names counts as run, and goes unjudged, so that the slip makes one sentence.
            if (names_a_trigger && !arguments.empty() && std::holds_alternative<int>(arguments[0])) {
                named_by_malformed_calls_.insert(std::get<int>(arguments[0]));
            }
            return;
        }
        if (action == trigger::action::DIALOGUE) check_dialogue(k, std::get<int>(arguments[0]));
        if (!names_a_trigger) return;

        const int other = std::get<int>(arguments[0]);
        if (other < 1 || other > triggers_) {
            report(k, "names trigger " + std::to_string(other) + ", which the stage lacks");
        }
        if (action == trigger::action::DELAY_TRIGGER) {
            // Stored under the relay that gets run, with the trigger that runs it and the delay in
            // rounds. A relay that the stage lacks is stored too, but the later loops stop at
            // triggers_.
            runners_[other].emplace(k, std::get<int>(arguments[1]));
        } else if (arguments[1] == Argument{1}) {
            // TRIGGER makes a runner only when its second argument is 1. A relay named solely with
            // other values is still reported as one that nothing runs.
            runners_[other].emplace(k, std::nullopt);
        }
    }

    // A dialogue id is its stage's k-th, for a k from 1 that stops short of the next stage's first id.
    void check_dialogue(int k, int dialogue) {
        const std::optional<int> first = dialogue_id(stage_id_, 1);
        // The next id serves only as the upper bound; no stage with that number has to exist.
        const std::optional<int> next = dialogue_id(stage_id_ + 1, 1);
        // With a first id of 10511 and a next of 10521, dialogues 10511 to 10520 pass. A series
        // that numbers no dialogues has neither bound, so this test fails there and only the
        // guide's list can excuse the stage.
        if (first && next && *first <= dialogue && dialogue < *next) return;
        if (odd_dialogues_.listed.contains(stage_id_)) {
            odd_dialogues_.seen.insert(stage_id_);
            return;
        }
        const std::string shown = "DIALOGUE(" + std::to_string(dialogue) + ")";
        // Either bound may be missing, so the range is spelled out only when both exist.
        report(k, !first || !next ? shown + " in series " + std::to_string(series_of(stage_id_)) +
                                        ", whose stages number no dialogues"
                                  : shown + " is none of the stage's ids, " + std::to_string(*first) +
                                        " to " + std::to_string(*next - 1));
    }

    // Returns whether the arguments have the number and kinds that the code takes. Callers read
    // them by place and type afterwards, so they must stop on false. The slip itself is already
    // reported here.
    bool check_arguments(int k, const std::string& kind, int code, Arguments arguments) {
        const standin::Signature* signature =
            kind == "event" ? standin::event_signature(code) : standin::action_signature(code);
        if (signature != nullptr && signature->accepts(arguments)) return true;
        report(k, signature != nullptr ? mismatch(*signature, arguments)
                                       : "unknown " + kind + " code " + std::to_string(code));
        return false;
    }

    // Whether some event leads to trigger k; relays that only run one another do not count.
    bool reachable(int k, std::set<int> passed = {}) {
        // For a trigger without an event, operator[] adds event{0}, so this relies on NONE having
        // the value 0.
        if (events_[k] != trigger::event::NONE || named_by_malformed_calls_.contains(k)) return true;
        // Ends loops: if 2 and 3 only run each other, asking for 2 leads to 3 and back to 2, which
        // is already passed, and the answer is false.
        if (!passed.insert(k).second) return false;
        // The recursion may add entries to runners_ while this set is being walked, which std::map
        // allows without moving the others. Each step gets its own copy of passed.
        return std::ranges::any_of(runners_[k],
                                   [&](const Runner& runner) { return reachable(runner.first, passed); });
    }

    void check_cue(const RoutineText& routine) {
        const int k = handler_number(routine.name);
        // Helpers, handlers without a trigger, and triggers named by a malformed call have no cue
        // that could be worked out.
        if (k < 1 || k > triggers_ || named_by_malformed_calls_.contains(k)) return;
        const trigger::event event = events_[k];
        std::string because = "trigger " + std::to_string(k);
        std::string cue;
        if (event == trigger::event::NONE) {
            if (!reachable(k)) return;  // Reported as a relay that nothing runs.
            because += " is a relay";
            // Not empty at this point: a relay is reachable only through a runner or a malformed
            // call, and the latter was ruled out above. relay_cue needs at least one.
            cue = relay_cue(runners_[k]);
        } else if (well_formed_.contains(k)) {
            const std::vector<int>& arguments = well_formed_[k];
            because += " waits for " + std::string(standin::event_signature(static_cast<int>(event))->name) +
                       '(' + written(std::vector<Argument>(arguments.begin(), arguments.end())) + ')';
            cue = event_cue(event, arguments);
        } else {
            return;  // The sweep of host calls reports the event.
        }
        // The first sentence must equal the cue to the letter; whatever follows it is free.
        const std::string found = first_sentence(routine.comment);
        if (found == cue) return;
        note(routine.comment.empty() ? routine.line : routine.comment_line,
             because + ", so its comment must begin \"" + cue + '"' +
                 (found.empty() ? ", and it has none" : ", not \"" + found + '"'));
    }

    // A host sees only numbers, so G::ai::RADICAL where a morale belongs would play as INCREASED. The files
    // name their enumerators, though, and each must be of the kind that its place takes.
    void check_written_calls(const RoutineText& routine) {
        // In "T::add_event(tid[3], T::event::AREA_RANGE, 146, 1, 4569, 2);" the groups are
        // add_event, AREA_RANGE and ", 146, 1, 4569, 2". The trigger's id is skipped, so the third
        // group lines up with the parameters of the signature.
        static const std::regex call(
            R"((?:T|trigger)::(add_event|exec_action)\((?:tid\[\d+\], )?(?:T|trigger)::(?:event|action)::(\w+)(.*)\);)");
        // Splits at commas, so an argument that has a comma of its own would count as two.
        static const std::regex argument(R"(, ([^,]+))");
        static const std::regex attached_to(R"(add_event\(tid\[(\d+)\])");
        const int k = handler_number(routine.name);
        const bool is_init = routine.name == "init";
        // Other routines have no trigger to report under. Calls made through them still reach the
        // host and show up as a difference in the count below.
        if (!is_init && k == 0) return;
        const std::string called = is_init ? "add_event" : "exec_action";
        int written = 0;
        for (const auto& [line, text] : routine.body) {
            // True when the line starts with "//", and also for a blank line, where both searches
            // find nothing.
            const bool commented = text.find_first_not_of(' ') == text.find("//");
            if (commented || text.find(called + '(') == std::string::npos) continue;
            // Counts lines, not calls, and does so before the pattern is tried, so a badly formed
            // line is reported once and not again by the count.
            ++written;
            std::smatch found;
            const std::string who = !is_init ? "trigger " + std::to_string(k)
                                    : std::regex_search(text, found, attached_to)
                                        ? "trigger " + found[1].str()
                                        : "init";
            if (!std::regex_search(text, found, call)) {
                note(line, who + ": keep each call on one line, written T::" + called + "(T::" +
                               (is_init ? "event" : "action") + "::NAME, ...), so that it can be checked");
                continue;
            }
            const standin::Signature* signature = signature_named(found[1], found[2]);
            if (signature == nullptr) continue;  // The sweep of host calls reports an unknown code.
            const std::string arguments = found[3];
            std::size_t place = 0;
            // Stops at the last parameter. A surplus of arguments is left to the sweep of host
            // calls, which compares their number with the signature.
            for (std::sregex_iterator each(arguments.begin(), arguments.end(), argument), end;
                 each != end && place < signature->parameters.size(); ++each, ++place) {
                const std::string problem = misfit(signature->parameters[place], (*each)[1]);
                if (!problem.empty()) note(line, who + ": " + std::string(signature->name) + "'s " + problem);
            }
        }
        // Any call that the lines above cannot see, however it is made.
        if (const auto made = calls_.find(k); made != calls_.end() && made->second != written) {
            const auto times = [](int n) {
                return n == 1 ? std::string("once") : std::to_string(n) + " times";
            };
            note(routine.line, (is_init ? "init" : "trigger " + std::to_string(k) + "'s handler") +
                                   " calls " + called + ' ' + times(made->second) + ", but " +
                                   std::to_string(written) + " of those calls are lines that can be checked");
        }
    }

    // The enumeration of `gamedefine` whose names belong in that place; empty where a plain number does.
    static std::string enumeration_of(const standin::Parameter& parameter) {
        switch (parameter.kind) {
            case standin::Kind::armytype: return "armytype";
            case standin::Kind::ai: return "ai";
            case standin::Kind::moral: return "moral";
            case standin::Kind::movement: return "movement";
            case standin::Kind::resource: return "resource";
            // An alliance has no kind of its own here and is known by the parameter's name.
            default: return parameter.name == "alliance" ? "alliance" : "";
        }
    }

    // Why an argument, as written, does not fit its place; empty if it does. An alliance may be either.
    static std::string misfit(const standin::Parameter& parameter, const std::string& argument) {
        static const std::regex enumerator(R"((?:G|gamedefine)::(\w+)::\w+)");
        const std::string wanted = enumeration_of(parameter);
        std::smatch named;
        // An enumerator must come from the wanted enumeration, so G::ai::RADICAL fails where moral
        // is wanted, and also where a plain number belongs. Anything else, such as 3, fits only a
        // plain place or an alliance.
        const bool fits = std::regex_match(argument, named, enumerator)
                              ? named[1] == wanted
                              : wanted.empty() || wanted == "alliance";
        if (fits) return "";
        return std::string(parameter.name) + " takes " +
               (wanted.empty() ? "no enumerator" : "a G::" + wanted) + ", not " + argument;
    }

    void report(int k, const std::string& slip) {
        // The wording is compared letter for letter with known_departures, so a change here or in
        // a slip's text must be made there too. Findings are a set, so a slip met twice is kept
        // once.
        findings_.insert(unit_ + " trigger " + std::to_string(k) + ": " + slip);
    }

    void note(std::ptrdiff_t line, const std::string& slip) {
        findings_.insert(file_.string() + ':' + std::to_string(line) + ": " + slip);
    }

    int stage_id_;
    std::string unit_;
    fs::path file_;
    // This and the findings belong to the test and collect results across stages, so they must
    // outlive the inspection.
    OddDialogues& odd_dialogues_;
    Findings& findings_;
    Loader loader_{stage_index()};  // Its own, so that no earlier stage's handler hides a missing one.
    // Counts the triggers that init created; they are numbered from 1 in order of creation.
    int triggers_ = 0;
    std::map<int, trigger::event> events_;         // NONE where a trigger has none.
    std::map<int, std::vector<int>> well_formed_;  // The arguments of the events that are.
    // Keyed by the relay that is run, not by the trigger that runs it.
    std::map<int, std::set<Runner>> runners_;
    std::set<int> named_by_malformed_calls_;
    std::map<int, int> calls_;  // Events that init attaches (at 0), and actions by handler.
};

std::map<int, fs::path> stage_files() {
    std::map<int, fs::path> files;
    for (const auto& file : fs::recursive_directory_iterator(STAGE_DIRECTORY)) {
        static const std::regex stage(R"(stage(\d+)\.cpp)");
        std::smatch id;
        const std::string name = file.path().filename().string();
        // The whole name must match. Should two directories hold the same stage, the one visited
        // last wins.
        if (std::regex_match(name, id, stage)) files[std::stoi(id[1])] = file.path();
    }
    return files;
}

// As the guide's odd values list them: "10101 to 10105, 10205".
std::set<int> stages_with_odd_dialogues() {
    const std::string text = read_file(guide);
    const std::regex row(R"(\n\| ([^|]+) \| dialogue ids outside the numbering \|)");
    std::smatch found;
    if (!std::regex_search(text, found, row)) {
        // Fails without stopping, so the sweep still runs, with no stage excused.
        ADD_FAILURE() << guide.string() << " has no odd value for dialogue ids outside the numbering";
        return {};
    }
    std::set<int> stages;
    const std::string list = found[1];
    // "10101 to 10105, 10205" gives two items: one from 10101 to 10105, and 10205 alone, whose
    // missing second number makes it a range of one.
    const std::regex item(R"((\d+)(?: to (\d+))?)");
    for (std::sregex_iterator each(list.begin(), list.end(), item), end; each != end; ++each) {
        const int first = std::stoi((*each)[1]);
        const int last = (*each)[2].matched ? std::stoi((*each)[2]) : first;
        // Goes through the stages that exist, so a range may span unused ids without the test
        // later asking for them.
        for (const int id : stage_ids()) {
            if (id >= first && id <= last) stages.insert(id);
        }
    }
    return stages;
}

TEST(Stages, AreFreeOfSlips) {
    Findings findings;
    OddDialogues odd_dialogues{stages_with_odd_dialogues(), {}};
    const std::map<int, fs::path> files = stage_files();
    for (const int id : stage_ids()) {
        // Ends the test at once, because files.at would throw for this id.
        ASSERT_TRUE(files.contains(id)) << "stage " << id << " is built, but its file is gone; build anew";
        Inspection(id, files.at(id), odd_dialogues, findings).run();
    }

    for (const std::string& known : known_departures) {
        // Erasing does two things: it fails if the departure no longer occurs, and it keeps the
        // known ones out of the failures reported at the end.
        EXPECT_TRUE(findings.erase(known)) << "no longer so; drop it from known_departures: " << known;
    }
    for (const int id : odd_dialogues.listed) {
        EXPECT_TRUE(odd_dialogues.seen.contains(id))
            << "stage " << id
            << " shows no dialogue id outside the numbering; drop it from the odd values of "
            << guide.string();
    }
    for (const std::string& slip : findings) ADD_FAILURE() << slip;
}

// The guide's table of first sentences holds what the check asks for.
TEST(Stages, TheGuideGivesTheCuesThatAreChecked) {
    const std::string text = read_file(guide);
    // Takes rows whose first cell is an event with its numbers in backticks. The second cell holds
    // the expected sentence.
    const std::regex row(R"(\n\| `([A-Z_]+)\(([\d, ]*)\)` \| ([^|]+) \|)");
    const std::regex digits(R"(\d+)");
    int rows = 0;
    for (std::sregex_iterator each(text.begin(), text.end(), row), end; each != end; ++each, ++rows) {
        const std::string name = (*each)[1];
        const std::string numbers = (*each)[2];
        std::vector<int> arguments;
        std::vector<Argument> given;
        for (std::sregex_iterator number(numbers.begin(), numbers.end(), digits), last; number != last;
             ++number) {
            arguments.push_back(std::stoi(number->str()));
            given.emplace_back(arguments.back());
        }
        const standin::Signature* signature = signature_named("add_event", name);
        ASSERT_NE(signature, nullptr) << name << " in " << guide.string();
        // Must hold before event_cue is called, since that reads the arguments by place without
        // checking how many there are.
        ASSERT_TRUE(signature->accepts(given)) << name << '(' << numbers << ") in " << guide.string();
        // Finds the code by comparing pointers. This ends because signature_named took the pointer
        // from the same lookup.
        int code = 0;
        while (standin::event_signature(code) != signature) ++code;
        EXPECT_EQ((*each)[3].str(), event_cue(trigger::event{code}, arguments)) << guide.string();
    }
    // If the table's layout changed, no row would match and the loop would pass without comparing
    // anything.
    EXPECT_GT(rows, 0) << guide.string() << " gives no table of cues";
}

// 20101 and 21001 keep their tid global, and each load empties it and binds it to "tid" for the host to read.
TEST(Stages, BindTheGlobalTidOnlyWhereTheirUnitAsks) {
    std::vector<int> binders;
    for (const IndexedStage& stage : stage_index()) {
        // A new loader for each stage, as a "tid" bound by an earlier stage would stay bound.
        Loader loader(stage_index());
        loader.load(unit_name(stage.id));
        if (stage.unit->global_tid == nullptr) {
            EXPECT_EQ(loader.global("tid"), Value{}) << stage.id;
            continue;
        }
        binders.push_back(stage.id);
        record([&] { loader.call("init"); });
        // A recording starts its ids afresh, so trigger 1 must hold the first id. An id left over
        // in the global would go unnoticed, but init has just stored a new one.
        EXPECT_EQ(std::get<const TriggerIds*>(loader.global("tid"))->find(1), first_trigger_id) << stage.id;
    }
    // A superset, so that further stages may keep a global tid without a change here.
    EXPECT_THAT(binders, testing::IsSupersetOf({20101, 21001}));
}

// The messages above name the arguments as trigger.h documents them.
TEST(Signatures, NameTheArgumentsAsTriggerHDocumentsThem) {
    const std::string text = read_file(STAGE_DIRECTORY "/trigger.h");
    // Matches a "/// (names)" line, any further "///" lines, then "NAME = number,". The names in
    // brackets must equal the signature's parameters, in order and spelling.
    const std::regex documented(R"(/// \(([^)]*)\)[^\n]*\n(?:\s*///[^\n]*\n)*\s*([A-Z_]+) = (\d+),)");
    // Events and actions reuse the same numbers, so the position in the file decides which lookup
    // applies. The enumeration of events must therefore stand before that of actions.
    const auto actions = static_cast<std::ptrdiff_t>(text.find("enum class action"));
    int codes = 0;
    for (std::sregex_iterator code(text.begin(), text.end(), documented), end; code != end; ++code, ++codes) {
        const int number = std::stoi((*code)[3]);
        const standin::Signature* signature =
            code->position() > actions ? standin::action_signature(number) : standin::event_signature(number);
        ASSERT_NE(signature, nullptr) << (*code)[2];
        EXPECT_EQ(signature->name, (*code)[2].str());
        EXPECT_EQ(parameter_names(*signature), (*code)[1].str()) << signature->name;
    }
    // Guards the pattern itself: a comment in another form would be skipped in silence, and the
    // total would fall below 33.
    EXPECT_EQ(codes, 19 + 16 - 2);  // Every event and action but the two reserved ones.
}

}  // namespace
}  // namespace scenario::recording
