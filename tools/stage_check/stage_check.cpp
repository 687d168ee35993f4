#include "stage_check.h"

#include "cues.h"

#include <scenario/host/identifiers.h>
#include <standin/signatures.h>

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

namespace scenario::stage_check {
namespace {

using recording::Call;
using recording::Calls;
using recording::Function;

const standin::Signature& signature_of(const Statement& statement) {
    return *(statement.kind == Statement::Kind::add_event ? standin::event_signature(statement.code)
                                                          : standin::action_signature(statement.code));
}

Argument value_of(const Written& written) {
    if (written.form == Written::Form::text) return std::string_view(written.characters);
    return written.value;
}

std::vector<Argument> values_of(const Statement& statement) {
    std::vector<Argument> values;
    for (const Written& written : statement.arguments) values.push_back(value_of(written));
    return values;
}

// "4100, G::ai::RADICAL", as the line writes them.
std::string as_listed(const std::vector<Written>& arguments) {
    std::string text;
    for (const Written& written : arguments) text += (text.empty() ? "" : ", ") + written.text;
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

// A host call as a line would show it: DIALOGUE(11721), ROUND_BEGIN(6) for trigger id 102, log("...").
std::string describe(const Call& call) {
    std::string arguments;
    const auto list = [&](std::size_t from) {
        for (std::size_t i = from; i < call.values.size(); ++i) {
            const auto* number = std::get_if<int>(&call.values[i]);
            arguments +=
                (i == from ? "" : ", ") +
                (number != nullptr ? std::to_string(*number)
                                   : '"' + std::string(std::get<std::string_view>(call.values[i])) + '"');
        }
        return arguments;
    };
    // The code at that place of the values, by its name.
    const auto named = [&](const standin::Signature* (*signature_of)(int), std::size_t place) {
        const int code = std::get<int>(call.values[place]);
        const standin::Signature* signature = signature_of(code);
        return signature != nullptr ? std::string(signature->name) : "code " + std::to_string(code);
    };
    switch (call.function) {
        case Function::create: return "T::create(" + list(0) + ')';
        case Function::add_event:
            return named(standin::event_signature, 1) + '(' + list(2) + ") for trigger id " +
                   std::to_string(std::get<int>(call.values[0]));
        case Function::action: return named(standin::action_signature, 0) + '(' + list(1) + ')';
        case Function::log: return "util::log(" + list(0) + ')';
        case Function::messagebox: return "util::messagebox(" + list(0) + ')';
        case Function::army_state: return "T::army_state(" + list(0) + ')';
        case Function::area_country: return "T::area_country(" + list(0) + ')';
    }
    return {};
}

// The host call that a line makes; `trigger_id` is what tid holds for the trigger that an event names.
Call call_of(const Statement& statement, TriggerId trigger_id) {
    std::vector<Argument> values = values_of(statement);
    switch (statement.kind) {
        using enum Statement::Kind;
        case create: return {Function::create, {statement.name}};
        case add_event:
            values.insert(values.begin(), {trigger_id, statement.code});
            return {Function::add_event, std::move(values)};
        case exec_action:
            values.insert(values.begin(), statement.code);
            return {Function::action, std::move(values)};
        case log: return {Function::log, {statement.name}};
        case messagebox: return {Function::messagebox, {statement.name}};
    }
    return {};
}

// The host gives a routine's first create the id first_trigger_id, and each create after it the next, as the
// recording host does.
Calls calls_of(const RoutineText* routine) {
    Calls calls;
    if (routine == nullptr) return calls;
    std::map<int, TriggerId> tid;
    TriggerId next_id = recording::first_trigger_id;
    for (const Statement& statement : routine->statements) {
        calls.push_back(call_of(statement, tid[statement.tid_index]));
        if (statement.kind == Statement::Kind::create) tid[statement.tid_index] = next_id++;
    }
    return calls;
}

std::string trigger_no(int k) {
    return "trigger " + std::to_string(k);
}

// The line where the unit lists its k-th routine, init as 0, as the line where it lists the routines after
// which it belongs where it lists fewer.
int listed_line(const UnitText& unit, std::size_t k) {
    if (unit.listed_lines.empty()) return unit.line;
    return unit.listed_lines[std::min(k, unit.listed_lines.size() - 1)];
}

// The handlers that the unit lists after init.
int listed_handlers(const UnitText& unit) {
    return std::max(static_cast<int>(unit.listed.size()) - 1, 0);
}

// How a call or an event stands once its arguments are judged: without a slip, with slips that markers all
// keep, or with one that stands.
enum class Slip { none, kept, standing };

Slip worse(Slip a, Slip b) {
    return std::max(a, b);
}

bool is_reserved(const Statement& statement) {
    return statement.kind == Statement::Kind::add_event
               ? trigger::event{statement.code} == trigger::event::GROUP_ARMY_RANGE
               : trigger::action{statement.code} == trigger::action::TARGET_ARMY;
}

// "init", "trigger 3", or the name of a routine that is none of the stage's.
std::string routine_who(const RoutineText& routine, int triggers) {
    const int k = handler_number(routine.name);
    return k >= 1 && k <= triggers ? trigger_no(k) : routine.name;
}

// The fewest letters inserted, deleted or replaced that make one name the other.
std::size_t edits(std::string_view from, std::string_view to) {
    std::vector<std::size_t> row(to.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t replaced = diagonal + (from[i - 1] == to[j - 1] ? 0 : 1);
            diagonal = row[j];
            row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
        }
    }
    return row.back();
}

class Check {
public:
    Check(const StageText& stage, const Behaviour& behaviour, std::vector<Marker> markers)
        : stage_(stage), behaviour_(behaviour), keeping_(std::move(markers)) {
        for (const RoutineText& routine : stage_.routines) routines_.emplace(routine.name, &routine);
    }

    // Each rule guards what it reads, rather than trust the rules before it to have stopped at a slip.
    Verdict run() {
        if (!stage_.unreadable.empty() || !stage_.unit) return stopped(stage_.unreadable);
        const UnitText& unit = *stage_.unit;
        // A trigger deleted without renumbering would otherwise show first as a handler out of its place.
        if (const RoutineText* init = routine("init"); init != nullptr) walk_init(*init);
        if (stopping_.empty()) check_unit_list(unit);
        if (stopping_.empty()) compare_calls(unit);
        if (!stopping_.empty()) return stopped(stopping_);

        handlers_ = listed_handlers(unit);
        check_handlers_against_triggers(unit);
        for (const RoutineText& routine : stage_.routines) judge_calls(routine);
        find_runners();
        check_marks();
        judge_relays_and_cues();
        return {keeping_.judged(std::move(findings_), stage_), true, std::move(marked_dialogues_)};
    }

private:
    static Verdict stopped(Findings findings) {
        std::ranges::stable_sort(findings, {},
                                 [](const Finding& finding) { return std::tie(finding.line, finding.rule); });
        return {std::move(findings), false, {}};
    }

    // Null for a routine that the file lacks; found by name once per lookup, however many the stage has.
    const RoutineText* routine(std::string_view name) const {
        const auto found = routines_.find(name);
        return found != routines_.end() ? found->second : nullptr;
    }

    // Null for a handler that the file lacks, which the rule unit_list reports.
    const RoutineText* handler(int k) const { return routine(handler_name(k)); }

    // Whether the finding stands: a marker may keep it.
    bool report(Rule rule, int line, std::string message) {
        Finding finding{rule, line, std::move(message)};
        if (keeping_.keeps(finding)) return false;
        findings_.push_back(std::move(finding));
        return true;
    }

    Slip slip(Rule rule, int line, std::string message) {
        return report(rule, line, std::move(message)) ? Slip::standing : Slip::kept;
    }

    void stop(Rule rule, int line, std::string message) {
        stopping_.push_back({rule, line, std::move(message)});
    }

    // Handlers are bound by their place in the list, and no host call would show two of them swapped.
    // The first routine out of its place is the slip; those after it would only follow from it.
    void check_unit_list(const UnitText& unit) {
        if (unit.listed.empty())
            stop(
                Rule::unit_list, unit.line,
                "stage_unit lists nothing where init belongs: write stage_unit<init, trigger_handle_1, ...>");
        for (std::size_t k = 0; k < unit.listed.size(); ++k) {
            const std::string belongs = k == 0 ? "init" : handler_name(static_cast<int>(k));
            if (unit.listed[k] != belongs) {
                if (leaves_out(unit, k)) {
                    stop(Rule::unit_list, listed_line(unit, k),
                         "stage_unit leaves out " + belongs + ": list it before " + unit.listed[k]);
                    return;
                }
                // Triggers renumbered in init, and their handlers not yet.
                const bool renamed = k > 0 && routine(belongs) == nullptr &&
                                     routine(unit.listed[k]) != nullptr &&
                                     handler_number(unit.listed[k]) > static_cast<int>(k);
                stop(Rule::unit_list, listed_line(unit, k),
                     "stage_unit lists " + unit.listed[k] + " where " + belongs + " belongs" +
                         (renamed ? ", and the file defines no " + belongs + ": rename the handlers from " +
                                        unit.listed[k] +
                                        " on, and their places here, after their triggers' numbers"
                                  : ""));
                return;
            }
            if (routine(belongs) == nullptr) {
                if (const RoutineText* misspelt = misspelling_of(belongs, unit)) {
                    stop(Rule::unit_list, misspelt->line,
                         "rename " + misspelt->name + " to " + belongs +
                             ", which stage_unit lists and this file does not define");
                    return;
                }
                stop(Rule::unit_list, listed_line(unit, k),
                     "stage_unit lists " + belongs + ", which this file does not define: define it" +
                         (k == 0 ? "" : ", or drop it from stage_unit"));
                return;
            }
        }
    }

    // Whether the unit lists, from its k-th place on, the routines that belong from the next place on, where
    // the file defines the one that belongs at k: that one is left out, not misplaced.
    bool leaves_out(const UnitText& unit, std::size_t k) const {
        if (k == 0 || routine(handler_name(static_cast<int>(k))) == nullptr) return false;
        for (std::size_t j = k; j < unit.listed.size(); ++j) {
            if (unit.listed[j] != handler_name(static_cast<int>(j) + 1)) return false;
        }
        return true;
    }

    // The one routine of the file that the unit does not list, whose name is none of the stage's routines'
    // and is the name within two letters' edits, as "trigger_handel_2" is of "trigger_handle_2", or
    // "trigger_handle_4" of "trigger_handle_3" where init creates three triggers. The handler of a trigger
    // that init creates is no misspelling.
    const RoutineText* misspelling_of(const std::string& name, const UnitText& unit) const {
        const RoutineText* found = nullptr;
        for (const RoutineText& each : stage_.routines) {
            const int k = handler_number(each.name);
            const bool a_stages = each.name == "init" || (k > 0 && k <= triggers_);
            if (a_stages || std::ranges::find(unit.listed, each.name) != unit.listed.end() ||
                edits(each.name, name) > 2)
                continue;
            if (found != nullptr) return nullptr;
            found = &each;
        }
        return found;
    }

    // The lines are what the rules judge, so they must be all that the unit does.
    void compare_calls(const UnitText& unit) {
        if (!behaviour_.loading.empty()) stop(Rule::behaviour, unit.line, "loading the unit calls the host");
        compare(routine("init"), "init", behaviour_.init);
        if (std::ssize(behaviour_.handlers) != listed_handlers(unit)) {
            stop(Rule::behaviour, unit.line,
                 "the unit binds " + std::to_string(behaviour_.handlers.size()) +
                     " handlers, but its lines list " + std::to_string(listed_handlers(unit)));
            return;
        }
        for (std::size_t k = 1; k < unit.listed.size(); ++k) {
            compare(routine(unit.listed[k]), trigger_no(static_cast<int>(k)) + "'s handler",
                    behaviour_.handlers[k - 1]);
        }
    }

    void compare(const RoutineText* routine, const std::string& who, const Calls& made) {
        if (routine == nullptr) return;
        const Calls shown = calls_of(routine);
        const auto i = static_cast<std::size_t>(std::ranges::mismatch(shown, made).in1 - shown.begin());
        if (i == shown.size() && i == made.size()) return;
        const int line = i < routine->statements.size() ? routine->statements[i].line : routine->line;
        stop(Rule::behaviour, line,
             who + " makes other calls than its lines show: " +
                 (i < made.size() ? describe(made[i]) : "nothing") +
                 (i < shown.size() ? " where the line shows " + describe(shown[i]) : " after its last line"));
    }

    void walk_init(const RoutineText& init) {
        const Statement* before = nullptr;
        for (const Statement& statement : init.statements) {
            using enum Statement::Kind;
            const int k = triggers_;
            if (statement.kind == create) {
                if (statement.tid_index != k + 1) {
                    stop(Rule::numbering, statement.line,
                         misnumbered(k + 1, statement, before,
                                     numbered_on_from(init, statement)
                                         ? calls_naming(k + 1, statement.tid_index)
                                         : ""));
                    return;
                }
                triggers_ = k + 1;
                create_lines_[triggers_] = statement.line;
                created_names_[triggers_] = statement.name;
                created_handlers_.insert(handler_number(statement.name));
                if (statement.name != handler_name(triggers_)) {
                    report(Rule::created_name, statement.line,
                           trigger_no(triggers_) + ": created as \"" + statement.name + "\", not \"" +
                               handler_name(triggers_) + '"');
                }
            } else if (statement.kind == add_event) {
                if (k == 0) {
                    stop(Rule::event_placement, statement.line,
                         "an event before the first create: each event follows the create of its trigger");
                } else if (statement.tid_index != k) {
                    stop(Rule::event_placement, statement.line,
                         trigger_no(k) + " is created just above, so its event goes to tid[" +
                             std::to_string(k) + "], not tid[" + std::to_string(statement.tid_index) + ']');
                } else if (!events_.emplace(k, &statement).second) {
                    stop(Rule::event_placement, statement.line,
                         trigger_no(k) +
                             " has a second event, and a trigger waits for one event at most: give this "
                             "event a trigger of its own");
                }
            } else {
                report(Rule::routine_kind, statement.line,
                       "init does more than create triggers and attach events: move " + statement.text +
                           " into a handler");
            }
            before = &statement;
        }
    }

    // Whether the creates below this one go on from its number, as where the triggers above it were deleted.
    static bool numbered_on_from(const RoutineText& init, const Statement& create) {
        int next = create.tid_index + 1;
        bool below = false;
        for (const Statement& each : init.statements) {
            if (below && each.kind == Statement::Kind::create && each.tid_index != next++) return false;
            below = below || &each == &create;
        }
        return true;
    }

    // The lines of the TRIGGER and DELAY_TRIGGER calls that name a trigger from `first` to before `last`, or
    // only those that run it.
    std::vector<int> lines_of_calls_naming(int first, int last, bool only_runs) const {
        std::vector<int> lines;
        for (const RoutineText& routine : stage_.routines) {
            for (const Statement& call : routine.statements) {
                const bool delay = call.name == "DELAY_TRIGGER";
                if ((call.name != "TRIGGER" && !delay) || call.arguments.size() != 2) continue;
                const int named = call.arguments.front().value;
                const bool runs = delay || call.arguments.back().value == 1;
                if (named >= first && named < last && (runs || !only_runs)) lines.push_back(call.line);
            }
        }
        return lines;
    }

    // "20", "20 and 26", "20, 26 and 31".
    static std::string listed_numbers(const std::vector<int>& values) {
        std::string listed;
        for (std::size_t i = 0; i < values.size(); ++i) {
            listed += (i == 0 ? "" : i + 1 == values.size() ? " and " : ", ") + std::to_string(values[i]);
        }
        return listed;
    }

    // "; the calls at lines 20 and 26 name trigger 2, which init does not create: drop or mend them first",
    // for the TRIGGER and DELAY_TRIGGER calls that name a number from `first` to before `created`.
    std::string calls_naming(int first, int created) const {
        const std::vector<int> lines = lines_of_calls_naming(first, created, false);
        if (lines.empty()) return "";
        const std::string listed =
            (lines.size() == 1 ? "; the call at line " : "; the calls at lines ") + listed_numbers(lines);
        const bool one = created - first == 1;
        const std::string named = one ? trigger_no(first)
                                      : "triggers " + std::to_string(first) +
                                            (created - first == 2 ? " and " : " to ") +
                                            std::to_string(created - 1);
        return listed + (lines.size() == 1 ? " names " : " name ") + named +
               ", which init does not create: if " +
               (one ? "that is the trigger" : "those are the triggers") + " deleted, drop " +
               (lines.size() == 1 ? "the call" : "those calls");
    }

    static std::string misnumbered(int k, const Statement& statement, const Statement* before,
                                   const std::string& stale_calls) {
        const std::string written = std::to_string(statement.tid_index);
        const bool written_twice = before != nullptr && before->kind == Statement::Kind::create &&
                                   before->tid_index == statement.tid_index && before->name == statement.name;
        if (written_twice) {
            return trigger_no(statement.tid_index) +
                   " is created a second time, right below its create at line " +
                   std::to_string(before->line) + ": delete this line";
        }
        if (statement.name == handler_name(statement.tid_index)) {
            return trigger_no(k) + " is created here, so write tid[" + std::to_string(k) + "] and \"" +
                   handler_name(k) + "\", not tid[" + written + "] and \"" + statement.name +
                   "\", and renumber the triggers after it, with their handlers, stage_unit and the TRIGGER "
                   "and DELAY_TRIGGER calls that name them: they are numbered in the order of their creates" +
                   stale_calls;
        }
        return trigger_no(k) + " is created here, so its id goes in tid[" + std::to_string(k) +
               "], not tid[" + written + ']';
    }

    void check_handlers_against_triggers(const UnitText& unit) {
        for (int k = handlers_ + 1; k <= triggers_; ++k) {
            if (routine(handler_name(k)) != nullptr) {
                report(Rule::left_out, listed_line(unit, static_cast<std::size_t>(k)),
                       "stage_unit leaves out " + handler_name(k));
            } else {
                without_handlers_.push_back(k);
            }
        }
        for (int k = triggers_ + 1; k <= handlers_; ++k) {
            if (handler(k) == nullptr) continue;
            report(Rule::never_created, handler(k)->line,
                   handler_name(k) + " is bound, but init creates no " + trigger_no(k) +
                       ": create it in init, or drop " + handler_name(k) + " and its place in stage_unit");
        }
        for (const RoutineText& routine : stage_.routines) {
            const int k = handler_number(routine.name);
            if (routine.name == "init" || (k >= 1 && k <= std::max(handlers_, triggers_))) continue;
            report(Rule::never_created, routine.line,
                   routine.name +
                       " is none of the stage's routines, which are init and its triggers' handlers: drop "
                       "it, or make it the handler of a trigger that init creates");
        }
    }

    // The arguments of every call in the routine, whatever else is wrong with the routine, since a slip that
    // is kept must not hide another.
    void judge_calls(const RoutineText& routine) {
        using enum Statement::Kind;
        const bool in_init = routine.name == "init";
        const int k = handler_number(routine.name);
        // The runs that init and the handlers that triggers run order, by the routine's number.
        const std::optional<int> runner = in_init || runs_a_trigger(k) ? std::optional<int>(k) : std::nullopt;
        const std::string who = routine_who(routine, triggers_);
        for (const Statement& statement : routine.statements) {
            if (!in_init && (statement.kind == create || statement.kind == add_event)) {
                report(Rule::routine_kind, statement.line,
                       who + "'s handler does more than act and log: move " + statement.text + " into init");
            }
            if (statement.kind == add_event) {
                const Slip judged =
                    check_arguments(in_init ? trigger_no(statement.tid_index) : who, statement);
                if (in_init && events_.contains(statement.tid_index) &&
                    events_.at(statement.tid_index) == &statement) {
                    event_slips_[statement.tid_index] = judged;
                }
            }
            if (statement.kind == exec_action) check_action(who, runner, statement);
        }
    }

    void check_action(const std::string& who, std::optional<int> runner, const Statement& statement) {
        const trigger::action action{statement.code};
        const bool names_a_trigger =
            action == trigger::action::TRIGGER || action == trigger::action::DELAY_TRIGGER;
        const std::vector<Argument> values = values_of(statement);
        const Slip judged = check_arguments(who, statement);
        const bool numbered = !values.empty() && std::holds_alternative<int>(values[0]);
        if (judged == Slip::standing) {
            // What it names counts as run, and goes unjudged, so that the slip makes one sentence.
            if (names_a_trigger && numbered && runner)
                named_by_malformed_calls_.insert(std::get<int>(values[0]));
            return;
        }
        if (action == trigger::action::DIALOGUE && numbered) {
            check_dialogue(who, statement, std::get<int>(values[0]));
        }
        if (!names_a_trigger || !numbered) return;
        const int other = std::get<int>(values[0]);
        if (other < 1 || other > triggers_) {
            // TRIGGER(0, 1) for TRIGGER(1, 0): a switch where the trigger belongs, and trigger 1 after it.
            const bool swapped = action == trigger::action::TRIGGER && other == 0 &&
                                 values[1] == Argument{1} && triggers_ >= 1;
            report(Rule::trigger_named, statement.line,
                   who + ": names trigger " + std::to_string(other) +
                       ", which the stage lacks: " + std::string(signature_of(statement).name) + " takes (" +
                       parameter_names(signature_of(statement)) + "), and " + triggers_of_the_stage() +
                       (swapped ? "; if the two are swapped, write TRIGGER(1, 0)" : ""));
        }
        // A call that a marker keeps malformed runs nothing, as the stand-in plays it.
        if (!runner || !signature_of(statement).accepts(values)) return;
        if (action == trigger::action::DELAY_TRIGGER) {
            routine_runs_[*runner].emplace(other, std::get<int>(values[1]));
            delays_.push_back(&statement);
        } else if (values[1] == Argument{1}) {
            routine_runs_[*runner].emplace(other, std::nullopt);
        }
    }

    // Whether some trigger is created under the name of handler k, which the unit binds.
    bool runs_a_trigger(int k) const { return k >= 1 && k <= handlers_ && created_handlers_.contains(k); }

    // A trigger runs the routine that it is created under, so a relay's runners are the triggers whose
    // routines run it, and init; a handler that the unit leaves out is run by none.
    void find_runners() {
        for (const auto& [relay, rounds] : routine_runs_[0]) runners_[relay].emplace(0, rounds);
        for (int k = 1; k <= triggers_; ++k) {
            const int routine = handler_number(created_names_[k]);
            if (routine < 1 || routine > handlers_) continue;
            for (const auto& [relay, rounds] : routine_runs_[routine]) runners_[relay].emplace(k, rounds);
        }
    }

    std::string triggers_of_the_stage() const {
        if (triggers_ == 0) return "the stage creates none";
        if (triggers_ == 1) return "the stage's one trigger is 1";
        if (triggers_ == 2) return "the stage's triggers are 1 and 2";
        return "the stage's triggers are 1 to " + std::to_string(triggers_);
    }

    // Each argument in the form that its place takes, then the values in their ranges.
    Slip check_arguments(const std::string& who, const Statement& statement) {
        const standin::Signature& signature = signature_of(statement);
        if (is_reserved(statement)) {
            return slip(Rule::arguments, statement.line,
                        who + ": " + std::string(signature.name) +
                            " is reserved in trigger.h, with no agreed arguments, and the stand-in " +
                            (statement.kind == Statement::Kind::add_event
                                 ? "never raises it: wait for another event"
                                 : "does nothing with it: use another action"));
        }
        const std::string wrong = who + ": " + std::string(signature.name) + " takes (" +
                                  parameter_names(signature) + "), not (" + as_listed(statement.arguments) +
                                  ')';
        // A list of the wrong length puts arguments in the wrong places, which would make misleading
        // findings.
        if (statement.arguments.size() != signature.parameters.size()) {
            return slip(Rule::arguments, statement.line, wrong);
        }
        Slip judged = Slip::none;
        std::vector<bool> of_their_kind;
        for (std::size_t place = 0; place < signature.parameters.size(); ++place) {
            of_their_kind.push_back(
                !takes_otherwise(signature.parameters[place], statement.arguments[place]));
        }
        std::vector<bool> told(signature.parameters.size());
        // Two arguments that each fit the other's place are one slip.
        for (std::size_t first = 0; first < signature.parameters.size(); ++first) {
            for (std::size_t second = first + 1; second < signature.parameters.size() && !told[first];
                 ++second) {
                if (of_their_kind[first] || of_their_kind[second] || told[second] ||
                    takes_otherwise(signature.parameters[first], statement.arguments[second]) ||
                    takes_otherwise(signature.parameters[second], statement.arguments[first])) {
                    continue;
                }
                std::vector<Written> mended = statement.arguments;
                std::swap(mended[first], mended[second]);
                judged = worse(judged, slip(Rule::argument_kind, statement.line,
                                            who + ": " + std::string(signature.name) + "'s " +
                                                std::string(signature.parameters[first].name) + " and " +
                                                std::string(signature.parameters[second].name) +
                                                " are swapped: write (" + as_listed(mended) + ')'));
                told[first] = told[second] = true;
            }
        }
        for (std::size_t place = 0; place < signature.parameters.size(); ++place) {
            if (!of_their_kind[place] && !told[place]) {
                judged = worse(judged, check_place(who, statement, signature, place));
            }
        }
        if (judged == Slip::standing) return judged;
        // A place whose kind a marker keeps is that finding's; the others keep to their ranges.
        for (std::size_t place = 0; place < signature.parameters.size(); ++place) {
            if (of_their_kind[place] &&
                !signature.parameters[place].accepts(value_of(statement.arguments[place]))) {
                return worse(judged, slip(Rule::arguments, statement.line, wrong));
            }
        }
        return judged;
    }

    // A host sees only numbers, so G::ai::RADICAL where a morale belongs would play as INCREASED. The files
    // name their enumerators, though, and each must be of the kind that its place takes: this is what the
    // place takes, where the argument is not of its kind.
    static std::optional<std::string> takes_otherwise(const standin::Parameter& parameter,
                                                      const Written& written) {
        if (parameter.kind == standin::Kind::colour) {
            const bool readable = written.form != Written::Form::enumerator &&
                                  (value_of(written) == Argument{0} || read_colour(value_of(written)));
            if (readable) return std::nullopt;
            return std::string(colour_forms);
        }
        const std::string wanted =
            parameter.name == "alliance" ? "alliance" : std::string(standin::enumeration_of(parameter.kind));
        const bool fits = written.form == Written::Form::enumerator ? written.enumeration == wanted
                          : wanted == "alliance"                    ? written.form == Written::Form::number
                                                 : written.form == Written::Form::number && wanted.empty();
        if (fits) return std::nullopt;
        return wanted == "alliance" ? "a number or a G::alliance"
               : wanted.empty()     ? "a plain number"
                                    : "a G::" + wanted;
    }

    // For a place whose argument is not of its kind.
    Slip check_place(const std::string& who, const Statement& statement, const standin::Signature& signature,
                     std::size_t place) {
        const standin::Parameter& parameter = signature.parameters[place];
        const Written& written = statement.arguments[place];
        const std::optional<std::string> takes = takes_otherwise(parameter, written);
        return slip(parameter.kind == standin::Kind::colour ? Rule::colour : Rule::argument_kind,
                    statement.line,
                    who + ": " + std::string(signature.name) + "'s " + std::string(parameter.name) +
                        " takes " + *takes + ", not " + written.text);
    }

    // The comments that may mark a call's dialogue id: the one after it, and the last one above it.
    std::vector<int> comments_of(const Statement& statement) const {
        std::vector<int> comments;
        for (const int comment : {statement.trailing, statement.above}) {
            if (comment >= 0) comments.push_back(comment);
        }
        return comments;
    }

    const Comment& comment(int index) const { return stage_.comments[static_cast<std::size_t>(index)]; }

    // A dialogue id is its stage's k-th, for a k from 1 that stops short of the next stage's first id.
    void check_dialogue(const std::string& who, const Statement& statement, int dialogue) {
        const std::optional<int> first = dialogue_id(stage_.stage_id, 1);
        const std::optional<int> next = dialogue_id(stage_.stage_id + 1, 1);
        const bool numbered = first && next;
        if (numbered && *first <= dialogue && dialogue < *next) return;
        const std::string id = std::to_string(dialogue);
        bool marked = false;
        bool marks_another = false;
        for (const int index : comments_of(statement)) {
            const std::vector<std::string>& ids = comment(index).marked_ids;
            marked = marked || std::ranges::find(ids, id) != ids.end();
            marks_another = marks_another || !ids.empty();
        }
        if (marked) {
            for (const int index : comments_of(statement)) accounted_marks_.emplace(index, id);
            marked_dialogues_.insert(dialogue);
            return;
        }
        // The finding says that a comment marks another, so those marks make no finding of their own.
        for (const int index : comments_of(statement)) {
            for (const std::string& other : comment(index).marked_ids) accounted_marks_.emplace(index, other);
        }
        const std::string shown = who + ": DIALOGUE(" + id + ")";
        std::string message = !numbered ? shown + " in series " + std::to_string(series_of(stage_.stage_id)) +
                                              ", whose stages number no dialogues"
                                        : shown + " is none of the stage's ids, " + std::to_string(*first) +
                                              " to " + std::to_string(*next - 1);
        const std::string listed = ", and add " + std::to_string(stage_.stage_id) +
                                   " to the row of such ids in the guide's odd values";
        if (marks_another) {
            std::string others;
            for (const int index : comments_of(statement)) {
                for (const std::string& other : comment(index).marked_ids) {
                    others += (others.empty() ? "" : " and ") + other;
                }
            }
            message += ", and the comment above it marks " + others + " as deliberate, not " + id +
                       ": mend the id, or mark it too";
        } else {
            message += std::string(!numbered ? ": drop it" : ": use one of them") +
                       ", or keep it with \"// Id " + id + " is deliberate: why\" above it" + listed;
        }
        report(Rule::dialogue, statement.line, message);
    }

    // A comment that marks an id as deliberate where no call shows it would hide the next slip there.
    void check_marks() {
        for (std::size_t index = 0; index < stage_.comments.size(); ++index) {
            const Comment& marking = stage_.comments[index];
            for (const std::string& id : marking.marked_ids) {
                if (!accounted_marks_.emplace(static_cast<int>(index), id).second) continue;
                const RoutineText& routine = stage_.routines[static_cast<std::size_t>(marking.routine)];
                report(
                    Rule::dialogue, marking.line,
                    routine_who(routine, triggers_) + ": the comment marks id " + id +
                        " as deliberate, but no DIALOGUE below it shows that id outside the numbering: drop "
                        "the mark");
            }
        }
    }

    // The triggers that some event leads to, each visited once: those with an event, and those that a
    // malformed call names, which count as run so that the call's slip makes one sentence; then what they
    // and init run. Relays that only run one another are not reached.
    std::set<int> reached() {
        std::map<int, std::set<int>> runs;  // By runner.
        for (const auto& [relay, runners] : runners_) {
            for (const Runner& each : runners) runs[each.first].insert(relay);
        }
        std::vector<int> waiting = {0};
        for (const auto& [k, event] : events_) {
            if (event->name != "NONE") waiting.push_back(k);
        }
        waiting.insert(waiting.end(), named_by_malformed_calls_.begin(), named_by_malformed_calls_.end());
        std::set<int> reached;
        while (!waiting.empty()) {
            const int k = waiting.back();
            waiting.pop_back();
            if (!reached.insert(k).second) continue;
            waiting.insert(waiting.end(), runs[k].begin(), runs[k].end());
        }
        return reached;
    }

    struct Miscued {
        int k;
        std::string cue;    // What the comment must begin with.
        std::string found;  // What it begins with.
    };

    // Told once what runs the trigger is known, so that the message can give the comment to write.
    void report_without_handlers(const std::set<int>& reached_triggers) {
        for (const int k : without_handlers_) {
            const std::string cue = reached_triggers.contains(k) ? cue_of(k) : "";
            report(Rule::no_handler, create_lines_[k],
                   trigger_no(k) + " has no handler: define void " + handler_name(k) + "() {" +
                       (cue.empty() ? "" : " under a comment that begins \"" + cue + "\",") +
                       " and list it in stage_unit");
        }
    }

    // What the comment of trigger k's handler must begin with; empty where a slip that stands hides it.
    std::string cue_of(int k) {
        if (named_by_malformed_calls_.contains(k)) return "";
        if (!events_.contains(k) || events_.at(k)->name == "NONE") return relay_cue(runners_[k]);
        const Statement& event = *events_.at(k);
        if (event_slips_[k] == Slip::standing) return "";
        const std::vector<Argument> played = signature_of(event).completed(values_of(event));
        if (is_reserved(event) || !signature_of(event).accepts(played)) {
            return "Waits for " + event.name + '(' + as_listed(event.arguments) +
                   "), which the stand-in never raises.";
        }
        return event_cue(trigger::event{event.code}, numbers_of(played));
    }

    void judge_relays_and_cues() {
        const std::set<int> reached_triggers = reached();
        report_without_handlers(reached_triggers);
        std::vector<Miscued> events_miscued;
        const std::set<int> symptoms = unreached_symptoms(reached_triggers);
        bool unreached_stands = false;
        for (int k = 1; k <= triggers_; ++k) {
            const RoutineText* routine = handler(k);
            if (routine == nullptr || symptoms.contains(k)) continue;
            if (!reached_triggers.contains(k)) {
                const std::vector<int>& others = running_one_another_[k];
                const bool stands = report(
                    Rule::unreached_relay, routine->line,
                    trigger_no(k) + ": a relay that nothing runs" +
                        (others.empty() ? "" : ", nor " + numbers(others) + ", which it and they alone run") +
                        ": give it an event, or run it with TRIGGER(" + std::to_string(k) +
                        ", 1) or DELAY_TRIGGER(" + std::to_string(k) +
                        ", n) in a handler that runs, or keep it "
                        "with \"// Deliberate (unreached_relay): why\" above a comment that begins \"Relay "
                        "that "
                        "nothing runs.\"" +
                        swapped_delay(k));
                unreached_stands = unreached_stands || stands;
                if (!stands) check_relay_cue(k, *routine);
            } else if (named_by_malformed_calls_.contains(k)) {
                continue;
            } else if (!events_.contains(k) || events_.at(k)->name == "NONE") {
                check_relay_cue(k, *routine);
            } else if (std::optional<Miscued> miscued = event_cue_of(k, *routine)) {
                events_miscued.push_back(std::move(*miscued));
            }
        }
        report_miscued(events_miscued);
        // Where each relay that others follow from is kept unreached, those others are judged as it is.
        for (const int k : symptoms) {
            if (!unreached_stands) check_relay_cue(k, *handler(k));
        }
    }

    // DELAY_TRIGGER(1, 5) where relay 5 was meant to run a round later, as its number's place suggests.
    std::string swapped_delay(int relay) const {
        for (const Statement* delay : delays_) {
            if (delay->arguments[1].value != relay) continue;
            return "; DELAY_TRIGGER(" + delay->arguments[0].text + ", " + delay->arguments[1].text +
                   ") at line " + std::to_string(delay->line) + " may have its two swapped";
        }
        return "";
    }

    // "relay 3", "relays 3 and 5", "relays 2 to 20" where they run on without a gap.
    static std::string numbers(const std::vector<int>& relays) {
        if (relays.size() == 1) return "relay " + std::to_string(relays.front());
        if (relays.size() > 2 && relays.back() - relays.front() + 1 == std::ssize(relays)) {
            return "relays " + std::to_string(relays.front()) + " to " + std::to_string(relays.back());
        }
        return "relays " + listed_numbers(relays);
    }

    // Relays that nothing runs because the relays that run them are not run either: each slip is told once,
    // at the lowest-numbered relay of each group that runs one another and that no other such group runs.
    // Found by the groups' own order, each relay visited a few times, however the relays run one another.
    std::set<int> unreached_symptoms(const std::set<int>& reached_triggers) {
        std::vector<int> relays;  // Those that nothing reaches, and that have handlers.
        for (int k = 1; k <= triggers_; ++k) {
            if (!reached_triggers.contains(k) && handler(k) != nullptr) relays.push_back(k);
        }
        std::map<int, std::size_t> place;
        for (std::size_t i = 0; i < relays.size(); ++i) place[relays[i]] = i;
        std::vector<std::vector<std::size_t>> runs(relays.size());
        std::vector<std::vector<std::size_t>> run_by(relays.size());
        for (std::size_t i = 0; i < relays.size(); ++i) {
            for (const Runner& runner : runners_[relays[i]]) {
                // What runs a relay that nothing reaches is not reached either.
                runs[place.at(runner.first)].push_back(i);
                run_by[i].push_back(place.at(runner.first));
            }
        }
        const std::vector<std::size_t> group = groups_of(runs, run_by);
        std::set<std::size_t> run_from_outside;  // Groups that another group runs.
        for (std::size_t i = 0; i < relays.size(); ++i) {
            for (const std::size_t other : runs[i]) {
                if (group[other] != group[i]) run_from_outside.insert(group[other]);
            }
        }
        std::set<int> symptoms;
        std::map<std::size_t, int> told;  // The relay that each group is told at.
        for (std::size_t i = 0; i < relays.size(); ++i) {
            if (run_from_outside.contains(group[i])) {
                symptoms.insert(relays[i]);
            } else if (const auto [first, fresh] = told.emplace(group[i], relays[i]); !fresh) {
                symptoms.insert(relays[i]);
                running_one_another_[first->second].push_back(relays[i]);
            }
        }
        return symptoms;
    }

    // The group of each node of a graph in which each node of a group runs every other, in two walks with a
    // stack of their own, so that a long chain of relays takes no deeper a stack than a short one.
    static std::vector<std::size_t> groups_of(const std::vector<std::vector<std::size_t>>& runs,
                                              const std::vector<std::vector<std::size_t>>& run_by) {
        const std::size_t n = runs.size();
        std::vector<std::size_t> finished;
        std::vector<bool> seen(n);
        for (std::size_t start = 0; start < n; ++start) {
            if (seen[start]) continue;
            std::vector<std::pair<std::size_t, std::size_t>> stack = {{start, 0}};  // Node and next edge.
            seen[start] = true;
            while (!stack.empty()) {
                auto& [node, edge] = stack.back();
                if (edge < runs[node].size()) {
                    const std::size_t next = runs[node][edge++];
                    if (!seen[next]) {
                        seen[next] = true;
                        stack.emplace_back(next, 0);
                    }
                } else {
                    finished.push_back(node);
                    stack.pop_back();
                }
            }
        }
        constexpr std::size_t none = static_cast<std::size_t>(-1);
        std::vector<std::size_t> group(n, none);
        for (auto last = finished.rbegin(); last != finished.rend(); ++last) {
            if (group[*last] != none) continue;
            std::vector<std::size_t> stack = {*last};
            group[*last] = *last;
            while (!stack.empty()) {
                const std::size_t node = stack.back();
                stack.pop_back();
                for (const std::size_t runner : run_by[node]) {
                    if (group[runner] == none) {
                        group[runner] = *last;
                        stack.push_back(runner);
                    }
                }
            }
        }
        return group;
    }

    void check_relay_cue(int k, const RoutineText& routine) {
        const std::string cue = runners_[k].empty() ? "Relay that nothing runs." : relay_cue(runners_[k]);
        const std::string found = first_sentence(routine.comment);
        if (found == cue) return;
        if (found.empty()) return missing_cue(k, routine, trigger_no(k) + " is a relay", cue);
        if (misprinted(routine, found, cue)) return;
        report(Rule::cue, routine.comment_line,
               trigger_no(k) + " is a relay, so its comment must begin \"" + cue + "\", not \"" + found +
                   '"' + (runners_[k].empty() ? "" : ", or mend the calls that run it" + at_lines(k)) +
                   odd_in(routine, found));
    }

    // ", at line 21", ", at lines 21 and 27": of the calls that run trigger k.
    std::string at_lines(int k) const {
        const std::vector<int> lines = lines_of_calls_naming(k, k + 1, true);
        if (lines.empty()) return "";
        return (lines.size() == 1 ? ", at line " : ", at lines ") + listed_numbers(lines);
    }

    // A first sentence that prints as the one that it must be, but holds a character that prints like
    // another, or as nothing: told with that character, since a quote of the sentence shows no slip.
    bool misprinted(const RoutineText& routine, const std::string& found, const std::string& cue) {
        if (plain_text(found) != cue || odd_in(routine, found).empty()) return false;
        const OddInComment& odd = *routine.odd_in_comment;
        report(Rule::cue, routine.comment_line,
               trigger_no(handler_number(routine.name)) + "'s comment begins \"" + found + "\" with " +
                   odd.where + of_line(odd.line, routine.comment_line) + ": " + odd.mend);
        return true;
    }

    // "; its comment holds a no-break space (U+00A0) at column 9 of line 25: write a plain space", where the
    // sentence holds one.
    static std::string odd_in(const RoutineText& routine, const std::string& found) {
        if (!routine.odd_in_comment ||
            std::ranges::all_of(found, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            return "";
        }
        const OddInComment& odd = *routine.odd_in_comment;
        return "; its comment holds " + odd.where + of_line(odd.line, routine.comment_line) + ": " + odd.mend;
    }

    static std::string of_line(int line, int told_at) {
        return line == told_at ? "" : " of line " + std::to_string(line);
    }

    // Where the event's comment does not say when it runs: none if it does, or if the event's slip stands.
    std::optional<Miscued> event_cue_of(int k, const RoutineText& routine) {
        const Statement& event = *events_.at(k);
        const std::string cue = cue_of(k);
        if (cue.empty()) return std::nullopt;  // Its event is reported.
        const std::string found = first_sentence(routine.comment);
        if (found == cue) return std::nullopt;
        if (found.empty()) {
            missing_cue(k, routine, waits_for(event), cue);
            return std::nullopt;
        }
        return Miscued{k, cue, found};
    }

    static std::string waits_for(const Statement& event) {
        return trigger_no(event.tid_index) + " waits for " + event.name + '(' + as_listed(event.arguments) +
               ')';
    }

    // A comment on the routine's lines above its first call that begins with the handler's sentence: put
    // there by mistake for the handler's comment.
    const Comment* cue_inside(const RoutineText& routine, const std::string& cue) const {
        const int index = static_cast<int>(&routine - stage_.routines.data());
        const int first_call = routine.statements.empty() ? INT_MAX : routine.statements.front().line;
        const auto inside = std::ranges::find_if(stage_.comments, [&](const Comment& comment) {
            return comment.routine == index && comment.line > routine.line && comment.line < first_call &&
                   first_sentence(comment.text) == cue;
        });
        return inside != stage_.comments.end() ? &*inside : nullptr;
    }

    void missing_cue(int k, const RoutineText& routine, const std::string& because, const std::string& cue) {
        if (routine.parting_line != 0) {
            report(Rule::cue, routine.parting_line,
                   "this blank line parts " + trigger_no(k) +
                       "'s handler from its comment, which must begin \"" + cue + "\": remove it");
        } else if (const Comment* inside = cue_inside(routine, cue)) {
            report(Rule::cue, inside->line,
                   because + ", so its comment must begin \"" + cue +
                       "\", and stand above its first line: move this comment up above line " +
                       std::to_string(routine.line));
        } else {
            report(Rule::cue, routine.line,
                   because + ", so its comment must begin \"" + cue + "\", and it has none");
        }
    }

    // Either may be the slip, so each names its event's line; but two events swapped in init make two
    // comments look wrong, each of which fits the other's event, and that is one slip, mended in init.
    void report_miscued(const std::vector<Miscued>& miscued) {
        std::set<int> told;
        for (std::size_t i = 0; i < miscued.size(); ++i) {
            if (told.contains(miscued[i].k)) continue;
            const Miscued& one = miscued[i];
            const auto swapped = std::ranges::find_if(
                miscued.begin() + static_cast<std::ptrdiff_t>(i) + 1, miscued.end(),
                [&](const Miscued& other) { return other.found == one.cue && one.found == other.cue; });
            const Statement& event = *events_.at(one.k);
            if (swapped != miscued.end()) {
                const Statement& other = *events_.at(swapped->k);
                told.insert(swapped->k);
                report(Rule::cue, event.line,
                       "the events of triggers " + std::to_string(one.k) + " and " +
                           std::to_string(swapped->k) +
                           " are swapped, or their comments are: these begin \"" + one.found + "\" and \"" +
                           swapped->found + "\", so swap the event at this line with the one at line " +
                           std::to_string(other.line) + ", or the comments at lines " +
                           std::to_string(handler(one.k)->comment_line) + " and " +
                           std::to_string(handler(swapped->k)->comment_line));
                continue;
            }
            const RoutineText& routine = *handler(one.k);
            if (misprinted(routine, one.found, one.cue)) continue;
            report(Rule::cue, routine.comment_line,
                   waits_for(event) + " at line " + std::to_string(event.line) +
                       ", but its comment begins \"" + one.found + "\": begin it \"" + one.cue +
                       "\", or mend the event" + odd_in(routine, one.found));
        }
    }

    static std::vector<int> numbers_of(const std::vector<Argument>& values) {
        std::vector<int> numbers;
        for (const Argument& value : values) numbers.push_back(std::get<int>(value));
        return numbers;
    }

    const StageText& stage_;
    const Behaviour& behaviour_;
    Keeping keeping_;
    Findings findings_;
    Findings stopping_;  // Of the rules after which the others would only report symptoms.
    int triggers_ = 0;
    int handlers_ = 0;
    std::map<int, int> create_lines_;
    std::map<int, std::string> created_names_;
    std::set<int> created_handlers_;  // The numbers of the handlers that the creates name.
    std::map<std::string, const RoutineText*, std::less<>> routines_;  // By name.
    std::map<int, std::set<std::pair<int, std::optional<int>>>>
        routine_runs_;  // Relay and delay, by routine.
    std::vector<int> without_handlers_;
    std::map<int, const Statement*> events_;
    std::map<int, Slip> event_slips_;
    std::map<int, std::set<Runner>> runners_;  // By the relay that they run; runner 0 is init.
    std::set<int> named_by_malformed_calls_;
    std::vector<const Statement*> delays_;                   // The DELAY_TRIGGER calls that run a trigger.
    std::map<int, std::vector<int>> running_one_another_;    // The relays told with each unreached one.
    std::set<std::pair<int, std::string>> accounted_marks_;  // By comment and id.
    std::set<int> marked_dialogues_;
};

}  // namespace

Behaviour as_written(const StageText& stage) {
    Behaviour behaviour;
    behaviour.init = calls_of(stage.routine("init"));
    if (!stage.unit) return behaviour;
    for (std::size_t k = 1; k < stage.unit->listed.size(); ++k) {
        behaviour.handlers.push_back(calls_of(stage.routine(stage.unit->listed[k])));
    }
    return behaviour;
}

Verdict check_stage(const StageText& stage, const Behaviour& behaviour, std::vector<Marker> markers) {
    return Check(stage, behaviour, std::move(markers)).run();
}

}  // namespace scenario::stage_check
