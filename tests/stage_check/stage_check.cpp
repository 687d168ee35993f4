/*
 * Judges a stage file, already read into text, by a set of rules and by the host calls that its
 * unit was recorded making. check_stage builds one Check and runs it: slips in numbering, unit
 * list or behaviour end the run early, and otherwise events, handler calls, marks and comments are
 * judged in that order, since each step reads what earlier ones gathered. calls_of replays a
 * routine's lines as the calls they should make, which serves both the comparison with the
 * recording and as_written. Findings come back in a Verdict sorted by line, then rule.
 */
#include "stage_check.h"

#include "cues.h"

#include <scenario/host/identifiers.h>
#include <standin/signatures.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <tuple>
#include <utility>

namespace scenario::stage_check {
namespace {

using recording::Call;
using recording::Calls;
using recording::Function;

// The result of the lookup is dereferenced unchecked, so the statement's code must be one that the
// signature tables know. Every kind but add_event is looked up as an action, so pass events and
// actions here, not creates or logs.
const standin::Signature& signature_of(const Statement& statement) {
    return *(statement.kind == Statement::Kind::add_event ? standin::event_signature(statement.code)
                                                          : standin::action_signature(statement.code));
}

// Text is kept with its quotes, and the view drops them: "aa460b" is eight characters as written,
// and substr(1, 6) leaves the six digits. The view points into `written`, which must outlive the
// Argument. Numbers and enumerators both give their value.
Argument value_of(const Written& written) {
    if (written.form == Written::Form::text) {
        return std::string_view(written.text).substr(1, written.text.size() - 2);
    }
    return written.value;
}

// Text values are views into the statement, so the result must not outlive it.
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
    // `list` appends to this one string by reference, so each description may call it once; a
    // second call would repeat the first one's arguments.
    std::string arguments;
    const auto list = [&](std::size_t from) {
        for (std::size_t i = from; i < call.values.size(); ++i) {
            // A value that is no int is taken to be text; std::get throws if it is neither.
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
        // The place must hold an int. A recorded call may carry a code without a signature, so
        // null is handled here and shown as "code" and the number.
        const int code = std::get<int>(call.values[place]);
        const standin::Signature* signature = signature_of(code);
        return signature != nullptr ? std::string(signature->name) : "code " + std::to_string(code);
    };
    switch (call.function) {
        case Function::create: return "T::create(" + list(0) + ')';
        case Function::add_event:
            // An event's values are the trigger id, the event code, then the arguments as written,
            // which is the order call_of builds. Hence the name comes from place 1 and the list
            // starts at 2; an action has no id, so its places are 0 and 1.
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
        // A create carries its name alone. The id that the host would return is no part of the
        // call, and calls_of keeps count of it.
        case create: return {Function::create, {statement.name}};
        case add_event:
            // Both go in ahead of the written arguments in one insertion, so that the id stays
            // before the code. Events on the recorded side must have the same layout, or every one
            // would count as a difference.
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

// The host gives the n-th create of a routine the id first_trigger_id + n, as the recording host does.
Calls calls_of(const RoutineText* routine) {
    // `tid` plays the part of the file's own tid array, so that an event's call names the id its
    // trigger would have been given. A null routine makes no calls.
    Calls calls;
    if (routine == nullptr) return calls;
    std::map<int, TriggerId> tid;
    TriggerId next_id = recording::first_trigger_id;
    for (const Statement& statement : routine->statements) {
        // The id is read before this statement can change it. An index that no create has filled
        // yet reads as 0, and for a create the value is passed but call_of ignores it.
        calls.push_back(call_of(statement, tid[statement.tid_index]));
        // The counter moves on creates alone: the first create stores first_trigger_id, the second
        // first_trigger_id + 1, whatever index each is written to.
        if (statement.kind == Statement::Kind::create) tid[statement.tid_index] = next_id++;
    }
    return calls;
}

std::string trigger_no(int k) {
    return "trigger " + std::to_string(k);
}

// "10243" and "10244" in "Ids 10243 and 10244 are deliberate: ...", as written, since a slip may make an id
// that no int holds.
std::set<std::string> marked_ids(const std::string& comment) {
    // Numbers may be joined by ", " or " and ", so "Ids 1, 2 and 3 are deliberate" marks three,
    // while "1, 2, and 3" does not match. Case and single spaces matter too. The patterns are
    // static so that they are compiled once.
    static const std::regex mark(R"(\bIds? (\d+(?:(?:, | and )\d+)*) (?:is|are) deliberate\b)");
    static const std::regex number(R"(\d+)");
    std::set<std::string> ids;
    for (std::sregex_iterator each(comment.begin(), comment.end(), mark), end; each != end; ++each) {
        // The copy must be a named string: the inner iterator keeps pointing into it for the whole
        // loop.
        const std::string list = (*each)[1];
        for (std::sregex_iterator id(list.begin(), list.end(), number), last; id != last; ++id) {
            ids.insert(id->str());
        }
    }
    return ids;
}

// The handlers that the unit lists after init.
int listed_handlers(const UnitText& unit) {
    // The size becomes an int before 1 is taken off for init, so an empty list gives -1 and then
    // 0, not a huge unsigned number.
    return std::max(static_cast<int>(unit.listed.size()) - 1, 0);
}

// Holds the state of a single run. It keeps references to the stage and the behaviour, which must
// outlive it, and its maps and sets fill up as the rules go along. Since run adds to them and
// moves some out, a Check is good for one run.
class Check {
public:
    Check(const StageText& stage, const Behaviour& behaviour) : stage_(stage), behaviour_(behaviour) {}

    // Each rule guards what it reads, rather than trust the rules before it to have stopped at a slip.
    Verdict run() {
        // Nothing is judged when lines could not be read: the verdict holds just those findings,
        // and judged_by_every_rule stays false.
        if (!stage_.unreadable.empty() || !stage_.unit) return finish(stage_.unreadable);
        const UnitText& unit = *stage_.unit;
        // A trigger deleted without renumbering would otherwise show first as a handler out of its place.
        if (const RoutineText* init = stage_.routine("init"); init != nullptr) walk_init(*init);
        if (stopping_.empty()) check_unit_list(unit);
        if (stopping_.empty()) compare_calls(unit);
        // The stopping findings go back alone. Whatever walk_init put in findings_, such as a
        // wrongly created name, waits until these are mended.
        if (!stopping_.empty()) return finish(stopping_);

        handlers_ = listed_handlers(unit);
        check_handlers_against_triggers(unit);
        // Events come before the comments are judged, because check_cue needs to know which events
        // were well formed.
        for (const Statement& statement : statements_of(stage_.routine("init"))) {
            if (statement.kind == Statement::Kind::add_event) check_event(statement);
        }
        // The smaller count limits the loop to numbers that have both a trigger and a handler.
        // With 5 triggers and 3 handlers it judges 1 to 3; check_handlers_against_triggers has
        // reported 4 and 5.
        for (int k = 1; k <= std::min(triggers_, handlers_); ++k) {
            for (const Statement& statement : statements_of(handler(k))) check_handler_call(k, statement);
        }
        // This has to follow the handler calls, since check_dialogue records there which marks are
        // accounted for.
        check_marks();
        // A second loop is needed because a trigger may be run by a later handler: whether trigger
        // 2 is reached can depend on handler 7, so runners_ must be complete first.
        for (int k = 1; k <= std::min(triggers_, handlers_); ++k) {
            if (handler(k) == nullptr) continue;
            if (!reachable(k)) {
                report(Rule::unreached_relay, handler(k)->line,
                       trigger_no(k) +
                           ": a relay that nothing runs: give it an event, or run it with TRIGGER(" +
                           std::to_string(k) + ", 1) or DELAY_TRIGGER(" + std::to_string(k) +
                           ", n) in a handler that runs");
            } else {
                // A relay that nothing runs gets the finding above and no judgement of its
                // comment, as its cue is derived from its runners.
                check_cue(k, *handler(k));
            }
        }
        Verdict verdict = finish(findings_);
        // finish sets this to false, and this is the one path that turns it on: no stopping rule
        // fired, so all the rules had their turn.
        verdict.judged_by_every_rule = true;
        verdict.marked_dialogues = std::move(marked_dialogues_);
        return verdict;
    }

private:
    static Verdict finish(Findings findings) {
        // The sort is stable, so findings that share a line and a rule keep the order in which
        // they were made.
        std::ranges::stable_sort(findings, {},
                                 [](const Finding& finding) { return std::tie(finding.line, finding.rule); });
        return {std::move(findings), false, {}};
    }

    // Null for a handler that the file lacks, which the rule unit_list reports.
    const RoutineText* handler(int k) const { return stage_.routine(handler_name(k)); }

    // Gives a static empty list for null, so that callers can loop over a missing routine without
    // a check of their own.
    static const std::vector<Statement>& statements_of(const RoutineText* routine) {
        static const std::vector<Statement> none;
        return routine != nullptr ? routine->statements : none;
    }

    // For slips that leave the other rules meaningful; they are returned once every rule has run.
    void report(Rule rule, int line, std::string message) {
        findings_.push_back({rule, line, std::move(message)});
    }

    // For slips that would mislead later rules. It only records the finding: the caller decides
    // whether to return, and run looks at stopping_ between its steps.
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
        // Place 0 belongs to init and place k to handler k. If the list goes from init straight to
        // handler 2, the slip is found at place 1, and the loop ends there.
        for (std::size_t k = 0; k < unit.listed.size(); ++k) {
            const std::string belongs = k == 0 ? "init" : handler_name(static_cast<int>(k));
            if (unit.listed[k] != belongs) {
                stop(Rule::unit_list, unit.line,
                     "stage_unit lists " + unit.listed[k] + " where " + belongs + " belongs");
                return;
            }
            if (stage_.routine(belongs) == nullptr) {
                stop(Rule::unit_list, unit.line,
                     "stage_unit lists " + belongs + ", which this file does not define: define it" +
                         (k == 0 ? "" : ", or drop it from stage_unit"));
                return;
            }
        }
    }

    // The lines are what the rules judge, so they must be all that the unit does.
    void compare_calls(const UnitText& unit) {
        // There is no return here, so a slip in loading and one in init or a handler can be
        // reported together.
        if (!behaviour_.loading.empty()) stop(Rule::behaviour, unit.line, "loading the unit calls the host");
        compare(stage_.routine("init"), "init", behaviour_.init);
        // Beyond being a finding, this guards the indexing below: with equal counts, handlers[k -
        // 1] exists for every listed k.
        if (std::ssize(behaviour_.handlers) != listed_handlers(unit)) {
            stop(Rule::behaviour, unit.line,
                 "the unit binds " + std::to_string(behaviour_.handlers.size()) +
                     " handlers, but its lines list " + std::to_string(listed_handlers(unit)));
            return;
        }
        // The list has init at 0 and the recorded handlers do not, hence k on one side and k - 1
        // on the other.
        for (std::size_t k = 1; k < unit.listed.size(); ++k) {
            compare(stage_.routine(unit.listed[k]), trigger_no(static_cast<int>(k)) + "'s handler",
                    behaviour_.handlers[k - 1]);
        }
    }

    void compare(const RoutineText* routine, const std::string& who, const Calls& made) {
        if (routine == nullptr) return;
        const Calls shown = calls_of(routine);
        // The length of the stretch that both lists share. With three calls shown and only the
        // first two made, i is 2, and the message says that nothing was made where the third line
        // shows a call.
        const auto i = static_cast<std::size_t>(std::ranges::mismatch(shown, made).in1 - shown.begin());
        if (i == shown.size() && i == made.size()) return;
        // calls_of makes one call per statement, so i also indexes the statements. When the unit
        // makes more calls than the lines show, there is no statement to point at, and the
        // routine's own line is used.
        const int line = i < routine->statements.size() ? routine->statements[i].line : routine->line;
        stop(Rule::behaviour, line,
             who + " makes other calls than its lines show: " +
                 (i < made.size() ? describe(made[i]) : "nothing") +
                 (i < shown.size() ? " where the line shows " + describe(shown[i]) : " after its last line"));
    }

    void walk_init(const RoutineText& init) {
        for (const Statement& statement : init.statements) {
            using enum Statement::Kind;
            // The number of the latest create, or 0 before the first. An event must belong to this
            // trigger.
            const int k = triggers_;
            if (statement.kind == create) {
                // Each create must take the next number, so the triggers run from 1 to triggers_
                // without gaps, as later loops assume. The walk ends at the first slip, since the
                // numbers after it would all seem wrong.
                if (statement.tid_index != k + 1) {
                    stop(Rule::numbering, statement.line, misnumbered(k + 1, statement));
                    return;
                }
                triggers_ = k + 1;
                create_lines_[triggers_] = statement.line;
                // A wrong name leaves the numbering intact, so it is reported without stopping the
                // run.
                if (statement.name != handler_name(triggers_)) {
                    report(Rule::created_name, statement.line,
                           trigger_no(triggers_) + ": created as \"" + statement.name + "\", not \"" +
                               handler_name(triggers_) + '"');
                }
            } else if (statement.kind == add_event) {
                // Misplaced events do not end the walk, so several can be listed at once. The
                // chain's order matters: an event is stored in events_ only after the first two
                // tests have cleared its place.
                if (k == 0) {
                    stop(Rule::event_placement, statement.line,
                         "an event before the first create: each event follows the create of its trigger");
                } else if (statement.tid_index != k) {
                    stop(Rule::event_placement, statement.line,
                         trigger_no(k) + " is created just above, so its event goes to tid[" +
                             std::to_string(k) + "], not tid[" + std::to_string(statement.tid_index) + ']');
                } else if (!events_.emplace(k, &statement).second) {
                    // emplace keeps the first event when the trigger already has one, and its
                    // refusal is what brings us here. The stored pointer leads into the stage's
                    // own statements.
                    stop(Rule::event_placement, statement.line,
                         trigger_no(k) +
                             " has a second event, and a trigger waits for one event at most: give this "
                             "event a trigger of "
                             "its own");
                }
            } else {
                report(Rule::routine_kind, statement.line,
                       "init does more than create triggers and attach events: move " + statement.text +
                           " into a handler");
            }
        }
    }

    static std::string misnumbered(int k, const Statement& statement) {
        const std::string written = std::to_string(statement.tid_index);
        // When name and index agree with each other but not with the count, as with tid[4] and
        // handler 4's name at the third create, both must change and so must the creates after it.
        // Otherwise the index alone is named as the slip.
        if (statement.name == handler_name(statement.tid_index)) {
            return trigger_no(k) + " is created here, so write tid[" + std::to_string(k) + "] and \"" +
                   handler_name(k) + "\", not tid[" + written + "] and \"" + statement.name +
                   "\", and renumber the triggers after it: they are numbered in the order of their creates";
        }
        return trigger_no(k) + " is created here, so its id goes in tid[" + std::to_string(k) +
               "], not tid[" + written + ']';
    }

    void check_handlers_against_triggers(const UnitText& unit) {
        // Triggers beyond the bound handlers: a handler that exists but is not listed is a slip in
        // stage_unit, and one that does not exist is reported at the line of its create.
        for (int k = handlers_ + 1; k <= triggers_; ++k) {
            if (stage_.routine(handler_name(k)) != nullptr) {
                report(Rule::left_out, unit.line, "stage_unit leaves out " + handler_name(k));
            } else {
                report(Rule::no_handler, create_lines_[k],
                       trigger_no(k) + " has no handler: define void " + handler_name(k) +
                           "() { and list it in stage_unit");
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
            // The larger count takes in the surplus on either side, which the two loops above have
            // reported, so no routine is reported twice.
            if (routine.name == "init" || (k >= 1 && k <= std::max(handlers_, triggers_))) continue;
            report(Rule::never_created, routine.line,
                   routine.name +
                       " is none of the stage's routines, which are init and its triggers' handlers: drop "
                       "it, or make "
                       "it the handler of a trigger that init creates");
        }
    }

    void check_event(const Statement& statement) {
        const int k = statement.tid_index;
        // Remembering the sound events lets check_cue pass over a trigger whose event has already
        // been reported.
        if (check_arguments(k, statement)) well_formed_.insert(k);
    }

    void check_handler_call(int k, const Statement& statement) {
        using enum Statement::Kind;
        if (statement.kind == create || statement.kind == add_event) {
            report(Rule::routine_kind, statement.line,
                   trigger_no(k) + "'s handler does more than act and log: move " + statement.text +
                       " into init");
        }
        // Logs and message boxes are allowed in a handler and have no arguments judged.
        if (statement.kind == exec_action) check_action(k, statement);
    }

    void check_action(int k, const Statement& statement) {
        const trigger::action action{statement.code};
        const bool names_a_trigger =
            action == trigger::action::TRIGGER || action == trigger::action::DELAY_TRIGGER;
        const std::vector<Argument> values = values_of(statement);
        if (!check_arguments(k, statement)) {
            // What it names counts as run, and goes unjudged, so that the slip makes one sentence.
            if (names_a_trigger && !values.empty() && std::holds_alternative<int>(values[0])) {
                // This has two effects on the trigger named: reachable counts it as run, and
                // check_cue leaves its comment alone.
                named_by_malformed_calls_.insert(std::get<int>(values[0]));
            }
            return;
        }
        if (action == trigger::action::DIALOGUE) check_dialogue(k, statement, std::get<int>(values[0]));
        if (!names_a_trigger) return;
        // The arguments were accepted above, so the first value can be read as an int. A number
        // that the stage lacks is reported and still recorded below, where no later loop asks for
        // it.
        const int other = std::get<int>(values[0]);
        if (other < 1 || other > triggers_) {
            report(Rule::trigger_named, statement.line,
                   trigger_no(k) + ": names trigger " + std::to_string(other) + ", which the stage lacks");
        }
        if (action == trigger::action::DELAY_TRIGGER) {
            // A runner is the trigger whose handler makes the call, with the delay, or no delay
            // for TRIGGER. relay_cue receives the whole set.
            runners_[other].emplace(k, std::get<int>(values[1]));
        } else if (values[1] == Argument{1}) {
            // TRIGGER counts as running the other when its second value is 1. With any other value
            // no runner is recorded, so the call does not make that trigger reachable.
            runners_[other].emplace(k, std::nullopt);
        }
    }

    // Each argument in the form that its place takes, then the values in their ranges.
    bool check_arguments(int k, const Statement& statement) {
        const standin::Signature& signature = signature_of(statement);
        // Comparing this count afterwards shows whether check_place found anything among the
        // arguments.
        const std::size_t reported = findings_.size();
        // A list of the wrong length puts arguments in the wrong places, which would make misleading
        // findings.
        if (statement.arguments.size() == signature.parameters.size()) {
            for (std::size_t place = 0; place < signature.parameters.size(); ++place) {
                check_place(k, statement, signature, place);
            }
            // An argument of the wrong kind has its own finding, so the ranges are left unjudged
            // and the list is not reported a second time.
            if (findings_.size() != reported) return false;
            if (signature.accepts(values_of(statement))) return true;
        }
        // Reached when the number of arguments is wrong, or when each has the right form but the
        // signature does not accept the values.
        report(Rule::arguments, statement.line,
               trigger_no(k) + ": " + std::string(signature.name) + " takes (" + parameter_names(signature) +
                   "), not (" + as_listed(statement.arguments) + ')');
        return false;
    }

    // A host sees only numbers, so G::ai::RADICAL where a morale belongs would play as INCREASED. The files
    // name their enumerators, though, and each must be of the kind that its place takes.
    void check_place(int k, const Statement& statement, const standin::Signature& signature,
                     std::size_t place) {
        const standin::Parameter& parameter = signature.parameters[place];
        const Written& written = statement.arguments[place];
        const std::string where =
            trigger_no(k) + ": " + std::string(signature.name) + "'s " + std::string(parameter.name);
        if (parameter.kind == standin::Kind::colour) {
            // Text and numbers can both write a colour, and an enumerator cannot. 170070011 splits
            // into 170, 070 and 011, which is the same colour as "aa460b".
            const bool readable = written.form != Written::Form::enumerator &&
                                  (value_of(written) == Argument{0} || read_colour(value_of(written)));
            if (!readable) {
                report(Rule::colour, statement.line,
                       where +
                           " takes 0, six lower-case hexadecimal digits as in \"aa460b\", or red, green and "
                           "blue in three decimal digits each as in 170070011, not " +
                           written.text);
            }
            return;
        }
        // The parameter's name is tested before its kind, because an alliance may be written as a
        // plain number as well as an enumerator.
        const std::string wanted =
            parameter.name == "alliance" ? "alliance" : std::string(standin::enumeration_of(parameter.kind));
        // Enumerators are compared by the enumeration they are written with, not by value. Where a
        // G::ai is wanted, a bare 2 is refused even if some enumerator equals 2. Text fits none of
        // these places.
        const bool fits = written.form == Written::Form::enumerator ? written.enumeration == wanted
                          : wanted == "alliance"                    ? written.form == Written::Form::number
                                                 : written.form == Written::Form::number && wanted.empty();
        if (fits) return;
        const std::string takes = wanted == "alliance" ? "a number or a G::alliance"
                                  : wanted.empty()     ? "a plain number"
                                                       : "a G::" + wanted;
        report(Rule::argument_kind, statement.line, where + " takes " + takes + ", not " + written.text);
    }

    // A dialogue id is its stage's k-th, for a k from 1 that stops short of the next stage's first id.
    void check_dialogue(int k, const Statement& statement, int dialogue) {
        const std::optional<int> first = dialogue_id(stage_.stage_id, 1);
        const std::optional<int> next = dialogue_id(stage_.stage_id + 1, 1);
        // Both ends are needed to bound the range. If this stage began at 100 and the next at 120,
        // the ids from 100 to 119 would pass.
        const bool numbered = first && next;
        if (numbered && *first <= dialogue && dialogue < *next) return;
        const std::set<std::string> marked = marked_ids(statement.comment);
        // Ids are compared as strings, so a mark written with a leading zero does not match the
        // call.
        if (marked.contains(std::to_string(dialogue))) {
            // The first record keeps check_marks from reporting this mark, and the second hands
            // the id to the caller through the verdict.
            accounted_marks_.emplace(statement.comment_line, std::to_string(dialogue));
            marked_dialogues_.insert(dialogue);
            return;
        }
        // The finding says that the comment marks another, so those marks make no finding of their own.
        for (const std::string& id : marked) accounted_marks_.emplace(statement.comment_line, id);
        const std::string shown = trigger_no(k) + ": DIALOGUE(" + std::to_string(dialogue) + ")";
        std::string message = !numbered ? shown + " in series " + std::to_string(series_of(stage_.stage_id)) +
                                              ", whose stages number no dialogues"
                                        : shown + " is none of the stage's ids, " + std::to_string(*first) +
                                              " to " + std::to_string(*next - 1);
        const std::string kept = " \"// Id " + std::to_string(dialogue) + " is deliberate: why\" above it";
        if (!marked.empty()) {
            message += ", and the comment above it marks another as deliberate: mend the id or the mark";
        } else if (!numbered) {
            message += ": drop it, or keep it with" + kept;
        } else {
            message += ": use one of them, or keep it with" + kept;
        }
        report(Rule::dialogue, statement.line, message);
    }

    // A comment that marks an id as deliberate where no call shows it would hide the next slip there.
    void check_marks() {
        for (int k = 1; k <= std::min(triggers_, handlers_); ++k) {
            for (const Statement& statement : statements_of(handler(k))) {
                for (const std::string& id : marked_ids(statement.comment)) {
                    // emplace succeeds if check_dialogue did not account for the mark. That
                    // includes a mark on an id inside the stage's own range, where check_dialogue
                    // returns before it reads the comment. The insertion also keeps statements
                    // that share a comment line from reporting the same mark twice.
                    if (accounted_marks_.emplace(statement.comment_line, id).second) {
                        report(Rule::dialogue, statement.comment_line,
                               trigger_no(k) + ": the comment marks id " + id +
                                   " as deliberate, but no DIALOGUE below it shows that id outside the "
                                   "numbering: drop the mark");
                    }
                }
            }
        }
    }

    // Whether some event leads to trigger k; relays that only run one another do not count.
    bool reachable(int k, std::set<int> passed = {}) {
        // An event named NONE counts as no event here, just as in check_cue.
        const auto event = events_.find(k);
        if ((event != events_.end() && event->second->name != "NONE") ||
            named_by_malformed_calls_.contains(k)) {
            return true;
        }
        // `passed` holds the triggers on the way here, which ends the search in a loop. If 3 and 4
        // run only each other and have no events, asking for 3 leads to 4, back to 3, and then to
        // false.
        if (!passed.insert(k).second) return false;
        // The recursion may add empty entries to runners_ while this set is being walked; a
        // std::map leaves references to its other entries valid when it grows.
        return std::ranges::any_of(runners_[k],
                                   [&](const Runner& runner) { return reachable(runner.first, passed); });
    }

    void check_cue(int k, const RoutineText& handler) {
        // The call that runs this trigger was malformed, so the cue cannot be worked out from it.
        if (named_by_malformed_calls_.contains(k)) return;
        const auto event = events_.find(k);
        const bool relay = event == events_.end() || event->second->name == "NONE";
        if (!relay && !well_formed_.contains(k)) return;  // Its event is reported.
        const Statement* statement = relay ? nullptr : event->second;
        // The expected opening is derived afresh from init and the handlers, so a change to an
        // event or a delay asks for a change to the comment as well. The match below must be
        // exact.
        const std::string cue = relay ? relay_cue(runners_[k])
                                      : event_cue(trigger::event{statement->code}, numbers_of(*statement));
        const std::string found = first_sentence(handler.comment);
        if (found == cue) return;
        const std::string because = relay ? trigger_no(k) + " is a relay"
                                          : trigger_no(k) + " waits for " + statement->name + '(' +
                                                as_listed(statement->arguments) + ')';
        if (found.empty() && handler.parting_line != 0) {
            report(Rule::cue, handler.parting_line,
                   "this blank line parts " + trigger_no(k) +
                       "'s handler from its comment, which must begin \"" + cue + "\": remove it");
        } else if (found.empty()) {
            report(Rule::cue, handler.line,
                   because + ", so its comment must begin \"" + cue + "\", and it has none");
        } else if (relay) {
            report(Rule::cue, handler.comment_line,
                   because + ", so its comment must begin \"" + cue + "\", not \"" + found + '"');
        } else {
            // Either may be the slip: events swapped in init make both comments look wrong.
            report(Rule::cue, handler.comment_line,
                   because + " at line " + std::to_string(statement->line) + ", but its comment begins \"" +
                       found + "\": begin it \"" + cue + "\", or mend the event");
        }
    }

    static std::vector<int> numbers_of(const Statement& statement) {
        // Takes the value of each argument whatever its form, unlike value_of, which gives the
        // string for text.
        std::vector<int> numbers;
        for (const Written& written : statement.arguments) numbers.push_back(written.value);
        return numbers;
    }

    const StageText& stage_;
    const Behaviour& behaviour_;
    Findings findings_;
    Findings stopping_;  // Of the rules after which the others would only report symptoms.
    // The number of creates that walk_init has accepted.
    int triggers_ = 0;
    // Set once the stopping rules have passed; 0 until then.
    int handlers_ = 0;
    std::map<int, int> create_lines_;
    // By trigger, pointing into the stage's statements, which must stay where they are during the
    // run.
    std::map<int, const Statement*> events_;
    std::set<int> well_formed_;  // Triggers whose events are.
    // By the trigger that is run. Being a set, it keeps two equal calls in one handler as a single
    // runner.
    std::map<int, std::set<Runner>> runners_;
    std::set<int> named_by_malformed_calls_;
    std::set<std::pair<int, std::string>> accounted_marks_;  // By comment line and id.
    std::set<int> marked_dialogues_;
};

}  // namespace

// Builds the behaviour that the lines themselves show, with the same replay that compare_calls
// uses. For a well-listed stage it therefore agrees with the lines, so the remaining rules can be
// run without a recording. `loading` stays empty, and without a unit there are no handlers.
Behaviour as_written(const StageText& stage) {
    Behaviour behaviour;
    behaviour.init = calls_of(stage.routine("init"));
    if (!stage.unit) return behaviour;
    // Starts at 1 because place 0 of the list is init. A listed routine that the stage does not
    // define adds an empty list of calls, so the handlers after it keep their places.
    for (std::size_t k = 1; k < stage.unit->listed.size(); ++k) {
        behaviour.handlers.push_back(calls_of(stage.routine(stage.unit->listed[k])));
    }
    return behaviour;
}

Verdict check_stage(const StageText& stage, const Behaviour& behaviour) {
    return Check(stage, behaviour).run();
}

}  // namespace scenario::stage_check
