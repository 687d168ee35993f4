// The check's own tests: a slip planted in the guide's stage for each rule.

#include "stage_check.h"

#include "cues.h"
#include "markers.h"

#include <scenario/host/identifiers.h>
#include <scenario/loader.h>
#include <standin/signatures.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace scenario::stage_check {

void PrintTo(const Finding& finding, std::ostream* out) {
    *out << finding.line << ": " << finding.message;
}

namespace {

namespace fs = std::filesystem;

using recording::Function;

const fs::path guide = SOURCE_DIRECTORY "/docs/designing-stages.md";

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The stage that the guide shows, which the samples below plant their slips in, with its line numbers.
struct GuideStage {
    int id;
    std::string text;
};

GuideStage guide_stage() {
    const std::string text = read_file(guide);
    const std::regex shown(
        R"(Saved as `src/scenario/trigger/series\d/stage(\d+)\.cpp`[^\n]*\n\n```cpp\n([^`]*)```)");
    std::smatch found;
    if (!std::regex_search(text, found, shown)) {
        ADD_FAILURE() << guide.string() << " shows no stage saved as src/scenario/trigger/...";
        return {};
    }
    return {std::stoi(found[1]), found[2]};
}

using Edits =
    std::vector<std::pair<std::string, std::string>>;  ///< Text that occurs once, and what it becomes.

/// A further finding of a sample: its rule, the text that ends on its line, and its message.
struct Also {
    Rule rule;
    std::string at;
    std::string message;
};

/// A slip planted in the guide's stage, and the finding that it must give. Lines are found in the planted
/// text, so that the samples hold whatever lines the guide's stage gains above a slip.
struct Sample {
    std::string slip;  ///< As the guide's table names it, where the guide shows it.
    Edits edits;
    Rule rule;
    std::string at;  ///< Occurs once in the planted text, and ends on the finding's line.
    /// With "[[text]]" for the line on which that text ends.
    std::string message;
    std::function<void(Behaviour&)> unit_does{};  ///< Where the built unit does otherwise than its lines say.
    int stage_id = 0;                             ///< Where it is not the guide's.
    std::vector<Also> more{};                     ///< Further findings.
};

/// Samples of what the check must let pass.
struct Clean {
    std::string form;
    Edits edits;
};

const std::string h3_body =
    "    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 4259);\n";
/// Trigger 4 created after trigger 3, with the event that `event` writes ("ROUND_END, 9"), or none.
std::pair<std::string, std::string> fourth_trigger(const std::string& event) {
    const std::string third = "    T::add_event(tid[3], T::event::NONE);\n";
    std::string created = third + "    tid[4] = T::create(\"trigger_handle_4\");\n";
    if (!event.empty()) created += "    T::add_event(tid[4], T::event::" + event + ");\n";
    return {third, created};
}
/// Its handler, after trigger 3's, for its event ROUND_END(9).
const std::pair<std::string, std::string> fourth_handler = {
    h3_body + "}\n", h3_body + "}\n\n// Round 9 ends.\nvoid trigger_handle_4() {\n" + h3_body + "}\n"};
const std::string unit_line =
    "extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;";
const std::string namespace_end = "}  // namespace scenario::stage11701\n";
const std::string mark = "    // Id 11621 is deliberate: the host shows a text numbered for stage 11602.\n";
const std::string odd_dialogue = "    T::exec_action(T::action::DIALOGUE, 11621);\n";
const std::string colour_takes =
    R"m(trigger 3: CHANGE_ALLIANCE's colour takes 0, six lower-case hexadecimal digits as in "aa460b", or red, )m"
    R"m(green and blue in three decimal digits each as in 170070011, not )m";

/// The edits with those that give the stage a tid of its own, which the unit binds.
Edits with_global_tid(Edits edits) {
    edits.insert(edits.begin(),
                 {{"    TriggerIds tid;\n", ""},
                  {"using G = gamedefine;\n", "using G = gamedefine;\n\nTriggerIds tid;\n"},
                  {"unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;",
                   "unit = with_global_tid(tid, stage_unit<init, trigger_handle_1, trigger_handle_2, "
                   "trigger_handle_3>);"}});
    return edits;
}

const std::vector<Sample> samples = {
    // The form of the file.
    {"a condition or a loop in a handler",
     {{h3_body, "    if (T::army_state(5) == 1) {\n    " + h3_body + "    } else {\n    " + h3_body +
                    "    }\n" + h3_body}},
     Rule::form,
     "if (T::army_state(5) == 1) {",
     R"m(trigger 3's handler holds no conditions, loops or returns, only calls, and so not "if (T::army_state(5) == 1) {")m"},
    {"a return in a handler",
     {{h3_body, "    return;\n" + h3_body}},
     Rule::form,
     "return;",
     R"m(trigger 3's handler holds no conditions, loops or returns, only calls, and so not "return;")m"},
    {"a line that is none of a handler's",
     {{h3_body, h3_body + "    trigger_handle_1();\n"}},
     Rule::form,
     "trigger_handle_1();",
     R"m(trigger 3's handler may hold T::exec_action(T::action::NAME, ...), util::log("...") and )m"
     R"m(util::messagebox("..."), one call a line, and not "trigger_handle_1();")m"},
    {"a line that is none of init's",
     {{"    TriggerIds tid;\n", "    TriggerIds tid;\n    int rounds = 6;\n"}},
     Rule::form,
     "int rounds = 6;",
     R"m(init may hold "TriggerIds tid;" first, then tid[k] = T::create("trigger_handle_k") and T::add_event(tid[k], T::event::NAME, ...), )m"
     R"m(one call a line, and not "int rounds = 6;")m"},
    {"a routine that does not begin \"void NAME() {\"",
     {{"void trigger_handle_3() {", "inline void trigger_handle_3() {"}},
     Rule::form,
     "inline void trigger_handle_3() {",
     R"m(write a routine's first line as "void trigger_handle_3() {", not "inline void trigger_handle_3() {")m"},
    {"a routine's brace on a line of its own",
     {{"void trigger_handle_3() {", "void trigger_handle_3()\n{"}},
     Rule::form,
     "void trigger_handle_3()",
     R"m(write a routine's first line as "void trigger_handle_3() {", not "void trigger_handle_3()")m"},
    {"a comment after a routine's closing brace",
     {{"4259);\n}", "4259);\n}  // trigger 3"}},
     Rule::form,
     "}  // trigger 3",
     R"m(end trigger_handle_3 with a "}" alone on its line, and put what follows it above the routine, not "}  // trigger 3")m"},
    {"a line above init that is none of a stage's",
     {{"using G = gamedefine;\n", "using G = gamedefine;\nconst int rounds = 6;\n"}},
     Rule::form,
     "const int rounds = 6;",
     R"m("const int rounds = 6;" is none of the lines that a stage holds above init: // comments, )m"
     R"m(#include <scenario/trigger/stage.h>, the namespace's opening line, "using T = trigger;", )m"
     R"m("using G = gamedefine;" and "TriggerIds tid;")m"},
    {"a line between routines that is none of a stage's",
     {{"// Area 4100 is attacked.", "const int rounds = 6;\n// Area 4100 is attacked."}},
     Rule::form,
     "const int rounds = 6;",
     R"m("const int rounds = 6;" is none of the lines that a stage holds between its routines: // comments, )m"
     R"m("void NAME() {" and the definition of its unit)m"},
    {"a comment in `/* */`",
     {{"// Relay, run by trigger 1.\n", "/* Relay, run by trigger 1. */\n"}},
     Rule::form,
     "/* Relay",
     R"m(write comments with // at the start of each line, not "/* Relay, run by trigger 1. */")m"},
    {"a comment in /* */ over two lines",
     {{"// Relay, run by trigger 1.\n", "/* Relay, run by trigger 1.\n   It brings in group 1. */\n"}},
     Rule::form,
     "/* Relay",
     R"m(write comments with // at the start of each line, not "/* Relay, run by trigger 1.")m"},
    {"a comment in /* */ after a call",
     {{"G::moral::INCREASED);\n",
       "G::moral::INCREASED);\n    util::log(\"morale\");  /* Group 1\n    comes in. */\n"}},
     Rule::form,
     "/* Group 1",
     R"m(write comments with // at the start of each line, not "util::log("morale");  /* Group 1")m"},
    {"two calls on one line",
     {{h3_body,
       "    T::exec_action(T::action::DIALOGUE, 11711);T::exec_action(T::action::DIALOGUE, 11712);\n"}},
     Rule::form,
     "11711);",
     R"m("T::exec_action(T::action::DIALOGUE, 11711);T::exec_action(T::action::DIALOGUE, 11712);" holds more )m"
     R"m(than one call: write one call a line)m"},
    {"the declaration of tid in a handler",
     {{h3_body, "    TriggerIds tid;\n" + h3_body}},
     Rule::form,
     "trigger_handle_3() {\n    TriggerIds tid;",
     R"m(trigger 3's handler may hold T::exec_action(T::action::NAME, ...), util::log("...") and )m"
     R"m(util::messagebox("..."), one call a line, and not "TriggerIds tid;")m"},
    {"a second namespace block",
     {{"\n" + unit_line,
       "\n}  // namespace scenario::stage11701\n\nnamespace scenario::stage11701 {\n\n" + unit_line}},
     Rule::form,
     "stage11701\n\nnamespace scenario::stage11701 {",
     "the file's lines are one namespace, opened at line [[>\n\nnamespace scenario::stage11701 {]], and not "
     "a "
     "second \"namespace scenario::stage11701 {\""},
    {"a routine defined twice",
     {{h3_body + "}\n", h3_body + "}\n\n// Relay, run by trigger 1.\nvoid trigger_handle_3() {\n}\n"}},
     Rule::form,
     "4259);\n}\n\n// Relay, run by trigger 1.\nvoid trigger_handle_3() {",
     "trigger_handle_3 is defined a second time here, first at line "
     "[[INCREASED);\n}\n\n// Relay, run by trigger 1.\nvoid trigger_handle_3() {]]: a stage defines each "
     "routine once, so keep one of the two and drop or rename the other"},
    {"a call split over lines",
     {{h3_body,
       "    T::exec_action(\n        T::action::APPEAR_REINFORCEMENT,\n        G::armytype::GROUP, 1, "
       "4259);\n"}},
     Rule::form,
     "void trigger_handle_3() {\n    T::exec_action(",
     "keep each call on one line, so that it can be checked"},
    {"a call that `make format` split for its trailing comment",
     {{h3_body,
       "    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1,\n"
       "                   4259);  // Group 1 comes in where the road ends, as the dialogue says.\n"}},
     Rule::form,
     "T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1,",
     "make format splits this call to keep its trailing comment within 110 columns: put the comment on a "
     "line "
     "of its own above the call"},
    {"a name written otherwise than G::kind::NAME",
     {{"G::moral::INCREASED", "scenario::gamedefine::moral::INCREASED"}},
     Rule::form,
     "T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, "
     "scenario::gamedefine::moral::INCREASED);",
     R"m(cannot read the argument "scenario::gamedefine::moral::INCREASED": write a number in digits, a text )m"
     R"m(in double quotes, and a name of gamedefine.h as in G::ai::RADICAL)m"},
    {"a number written otherwise than in digits",
     {{"GROUP, 1, 4259", "GROUP, 1, G::ai{4259}"}},
     Rule::form,
     "T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, G::ai{4259});",
     R"m(cannot read the argument "G::ai{4259}": write a number in digits, a text in double quotes, and a name )m"
     R"m(of gamedefine.h as in G::ai::RADICAL)m"},
    {"arithmetic in an argument",
     {{"COUNTRY, 2, G::moral::INCREASED", "COUNTRY, 4 / 2, G::moral::INCREASED"}},
     Rule::form,
     "T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 4 / 2, G::moral::INCREASED);",
     R"m(cannot read the argument "4/2": write a number in digits, a text in double quotes, and a name of )m"
     R"m(gamedefine.h as in G::ai::RADICAL)m"},
    {"a number with a leading zero, which C++ reads as octal",
     {{"GROUP, 1, 4259", "GROUP, 01, 4259"}},
     Rule::form,
     "T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 01, 4259);",
     "C++ reads 01 as 1, since a number that begins with 0 is octal: write 1"},
    {"an argument left out between two commas",
     {{"T::action::TRIGGER, 3, 1);", "T::action::TRIGGER, , 1);"}},
     Rule::form,
     "T::exec_action(T::action::TRIGGER, , 1);",
     R"m(cannot read the argument "": write a number in digits, a text in double quotes, and a name of )m"
     R"m(gamedefine.h as in G::ai::RADICAL)m"},
    {"an action code and its arguments joined otherwise than by a comma",
     {{"T::action::TRIGGER, 2, 0);", "T::action::TRIGGER + 2, 0);"}},
     Rule::form,
     "T::exec_action(T::action::TRIGGER + 2, 0);",
     R"m(trigger 1's handler may hold T::exec_action(T::action::NAME, ...), util::log("...") and )m"
     R"m(util::messagebox("..."), one call a line, and not "T::exec_action(T::action::TRIGGER + 2, 0);")m"},
    {"an unknown code",
     {{"T::event::ROUND_BEGIN, 6", "T::event::ROUND_BEGINS, 6"}},
     Rule::form,
     "T::add_event(tid[2], T::event::ROUND_BEGINS, 6);",
     "trigger.h names no event ROUND_BEGINS"},
    {"a unit written otherwise than with stage_unit",
     {{"unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;",
       "unit = {init, handler_list<trigger_handle_1, trigger_handle_2, trigger_handle_3>};"}},
     Rule::form,
     "extern const StageUnit unit = {init, handler_list<trigger_handle_1, trigger_handle_2, "
     "trigger_handle_3>};",
     "write the unit as extern const StageUnit unit = stage_unit<init, trigger_handle_1, ...>;"},
    {"no unit at all",
     {{"extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, "
       "trigger_handle_3>;\n",
       ""}},
     Rule::form,
     "}  // namespace scenario::stage11701",
     "the file defines no unit: end it with extern const StageUnit unit = stage_unit<init, trigger_handle_1, "
     "...>;"},

    {"a file that ends inside a routine",
     {{"4259);\n}\n\n" + unit_line + "\n\n" + namespace_end, "4259);\n"}},
     Rule::form,
     "T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 4259);",
     "the file ends inside trigger_handle_3: end it with a \"}\" alone on its line"},
    {"a file that ends inside its unit",
     {{"trigger_handle_3>;\n\n" + namespace_end, "trigger_handle_3>\n"}},
     Rule::form,
     "extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>",
     "the file ends inside the definition of its unit: end it with \";\""},
    {"a file that ends inside a call",
     {{h3_body + "}\n\n" + unit_line + "\n\n" + namespace_end, "    T::exec_action(T::action::DIALOGUE,\n"}},
     Rule::form,
     "T::exec_action(T::action::DIALOGUE,",
     "keep each call on one line, so that it can be checked"},

    // What the built unit does.
    {"a call that no line shows",
     {},
     Rule::behaviour,
     "void trigger_handle_3() {",
     "trigger 3's handler makes other calls than its lines show: DIALOGUE(11711) after its last line",
     [](Behaviour& unit) {
         unit.handlers[2].push_back({Function::action, {2, 11711}});
     }},
    {"a line whose call is not made",
     {},
     Rule::behaviour,
     "T::exec_action(T::action::TRIGGER, 3, 1);",
     "trigger 1's handler makes other calls than its lines show: nothing where the line shows TRIGGER(3, 1)",
     [](Behaviour& unit) { unit.handlers[0].pop_back(); }},
    {"an event that is not the one its line shows",
     {},
     Rule::behaviour,
     "T::add_event(tid[2], T::event::ROUND_BEGIN, 6);",
     "init makes other calls than its lines show: ROUND_END(6) for trigger id 102 where the line shows "
     "ROUND_BEGIN(6) for trigger id 102",
     [](Behaviour& unit) { unit.init[3].values[1] = 2; }},
    {"a log line that its line does not show",
     {{h3_body, h3_body + "    util::log(\"trigger_action_3\");\n"}},
     Rule::behaviour,
     R"m(util::log("trigger_action_3");)m",
     R"m(trigger 3's handler makes other calls than its lines show: util::messagebox("trigger_action_3") where )m"
     R"m(the line shows util::log("trigger_action_3"))m",
     [](Behaviour& unit) { unit.handlers[2][1].function = Function::messagebox; }},
    {"a log text other than its line's",
     {{h3_body, h3_body + "    util::log(\"trigger 3 runs\");\n"}},
     Rule::behaviour,
     R"m(util::log("trigger 3 runs");)m",
     R"m(trigger 3's handler makes other calls than its lines show: util::log("trigger 3 ran") where the line )m"
     R"m(shows util::log("trigger 3 runs"))m",
     [](Behaviour& unit) { unit.handlers[2][1].values[0] = "trigger 3 ran"; }},
    {"a query of the host",
     {},
     Rule::behaviour,
     "T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 4259);",
     "trigger 3's handler makes other calls than its lines show: T::army_state(5) where the line shows "
     "APPEAR_REINFORCEMENT(2, 1, 4259)",
     [](Behaviour& unit) {
         unit.handlers[2].insert(unit.handlers[2].begin(), {Function::army_state, {5}});
     }},
    {"a query of an area's holder",
     {},
     Rule::behaviour,
     "void trigger_handle_3() {",
     "trigger 3's handler makes other calls than its lines show: T::area_country(4259) after its last line",
     [](Behaviour& unit) {
         unit.handlers[2].push_back({Function::area_country, {4259}});
     }},
    {"a trigger that is not the one its line creates",
     {},
     Rule::behaviour,
     R"m(tid[2] = T::create("trigger_handle_2");)m",
     R"m(init makes other calls than its lines show: T::create("trigger_handle_9") where the line shows )m"
     R"m(T::create("trigger_handle_2"))m",
     [](Behaviour& unit) { unit.init[2].values[0] = "trigger_handle_9"; }},
    {"an action of an unknown code",
     {},
     Rule::behaviour,
     "void trigger_handle_2() {",
     "trigger 2's handler makes other calls than its lines show: code 99(1) after its last line",
     [](Behaviour& unit) {
         unit.handlers[1].push_back({Function::action, {99, 1}});
     }},
    {"a load that calls the host",
     {},
     Rule::behaviour,
     "extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;",
     "loading the unit calls the host",
     [](Behaviour& unit) {
         unit.loading.push_back({Function::log, {"loaded"}});
     }},
    {"a unit that binds fewer handlers than its lines list",
     {},
     Rule::behaviour,
     "extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;",
     "the unit binds 2 handlers, but its lines list 3",
     [](Behaviour& unit) { unit.handlers.pop_back(); }},
    {"a unit that binds more handlers than its lines list",
     {},
     Rule::behaviour,
     "extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;",
     "the unit binds 4 handlers, but its lines list 3",
     [](Behaviour& unit) { unit.handlers.emplace_back(); }},

    // The order of init and of stage_unit.
    {"a trigger deleted without renumbering the others",
     {{"    tid[2] = T::create(\"trigger_handle_2\");\n    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);\n",
       ""},
      {"// Round 6 begins. Deadline for trigger 1, which switches it off by coming first.\nvoid "
       "trigger_handle_2() {\n"
       "    T::exec_action(T::action::TRIGGER, 1, 0);\n"
       "    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);\n}\n\n",
       ""},
      {"trigger_handle_1, trigger_handle_2, trigger_handle_3>", "trigger_handle_1, trigger_handle_3>"}},
     Rule::numbering,
     R"m(tid[3] = T::create("trigger_handle_3");)m",
     R"m(trigger 2 is created here, so write tid[2] and "trigger_handle_2", not tid[3] and "trigger_handle_3", )m"
     "and renumber the triggers after it, with their handlers, stage_unit and the TRIGGER and DELAY_TRIGGER "
     "calls that name them: they are numbered in the order of their creates; the call at line "
     "[[TRIGGER, 2, 0]] names trigger 2, which init does not create: if that is the trigger deleted, drop "
     "the call"},
    {"a trigger's id stored under another number",
     {{"tid[2] = T::create", "tid[3] = T::create"}},
     Rule::numbering,
     R"m(tid[3] = T::create("trigger_handle_2");)m",
     "trigger 2 is created here, so its id goes in tid[2], not tid[3]"},
    {"an event attached to another trigger than the one just created",
     {{"T::add_event(tid[3], T::event::NONE);", "T::add_event(tid[2], T::event::NONE);"}},
     Rule::event_placement,
     "T::add_event(tid[2], T::event::NONE);",
     "trigger 3 is created just above, so its event goes to tid[3], not tid[2]"},
    {"a second event",
     {{"T::event::ROUND_BEGIN, 6);\n",
       "T::event::ROUND_BEGIN, 6);\n    T::add_event(tid[2], T::event::ROUND_END, 6);\n"}},
     Rule::event_placement,
     "T::add_event(tid[2], T::event::ROUND_END, 6);",
     "trigger 2 has a second event, and a trigger waits for one event at most: give this event a trigger of "
     "its own"},
    {"a second event after NONE",
     {{"T::event::NONE);\n", "T::event::NONE);\n    T::add_event(tid[3], T::event::ROUND_END, 9);\n"}},
     Rule::event_placement,
     "ROUND_END, 9",
     "trigger 3 has a second event, and a trigger waits for one event at most: give this event a trigger of "
     "its own"},
    {"NONE after an event",
     {{"T::event::ROUND_BEGIN, 6);\n",
       "T::event::ROUND_BEGIN, 6);\n    T::add_event(tid[2], T::event::NONE);\n"}},
     Rule::event_placement,
     "tid[2], T::event::NONE",
     "trigger 2 has a second event, and a trigger waits for one event at most: give this event a trigger of "
     "its own"},
    {"an event before the first create",
     {{"    TriggerIds tid;\n", "    TriggerIds tid;\n    T::add_event(tid[1], T::event::NONE);\n"}},
     Rule::event_placement,
     "T::add_event(tid[1], T::event::NONE);",
     "an event before the first create: each event follows the create of its trigger"},
    {"handlers listed out of order in `stage_unit`",
     {{"trigger_handle_1, trigger_handle_2, trigger_handle_3>",
       "trigger_handle_1, trigger_handle_3, trigger_handle_2>"}},
     Rule::unit_list,
     "extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_3, trigger_handle_2>;",
     "stage_unit lists trigger_handle_3 where trigger_handle_2 belongs"},
    {"init under another name",
     {{"void init() {", "void start() {"}, {"stage_unit<init,", "stage_unit<start,"}},
     Rule::unit_list,
     "extern const StageUnit unit = stage_unit<start, trigger_handle_1, trigger_handle_2, trigger_handle_3>;",
     "stage_unit lists start where init belongs"},
    {"a unit that lists nothing",
     {{unit_line, "extern const StageUnit unit = stage_unit< >;"}},
     Rule::unit_list,
     "stage_unit< >",
     "stage_unit lists nothing where init belongs: write stage_unit<init, trigger_handle_1, ...>"},
    {"a handler that `stage_unit` lists and the file lacks",
     {{"// Relay, run by trigger 1.\nvoid trigger_handle_3() {\n" + h3_body + "}\n\n", ""}},
     Rule::unit_list,
     "extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;",
     "stage_unit lists trigger_handle_3, which this file does not define: define it, or drop it from "
     "stage_unit"},

    // The rules of a stage.
    {"a trigger added with its handler, and left out of `stage_unit`",
     {fourth_trigger("ROUND_END, 9"), fourth_handler},
     Rule::left_out,
     "extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;",
     "stage_unit leaves out trigger_handle_4"},
    {"two triggers left out of `stage_unit`",
     {{"    T::add_event(tid[3], T::event::NONE);\n",
       "    T::add_event(tid[3], T::event::NONE);\n    tid[4] = T::create(\"trigger_handle_4\");\n"
       "    T::add_event(tid[4], T::event::ROUND_END, 9);\n    tid[5] = T::create(\"trigger_handle_5\");\n"
       "    T::add_event(tid[5], T::event::ROUND_END, 10);\n"},
      {h3_body + "}\n", h3_body + "}\n\n// Round 9 ends.\nvoid trigger_handle_4() {\n" + h3_body +
                            "}\n\n// Round 10 ends.\nvoid trigger_handle_5() {\n" + h3_body + "}\n"}},
     Rule::left_out,
     "extern const",
     "stage_unit leaves out trigger_handle_4",
     {},
     0,
     {{Rule::left_out, "extern const", "stage_unit leaves out trigger_handle_5"}}},
    {"a trigger without a handler",
     {fourth_trigger("")},
     Rule::no_handler,
     R"m(tid[4] = T::create("trigger_handle_4");)m",
     "trigger 4 has no handler: define void trigger_handle_4() { and list it in stage_unit"},
    {"a trigger with an event and without a handler",
     {fourth_trigger("ROUND_END, 9")},
     Rule::no_handler,
     R"m(tid[4] = T::create("trigger_handle_4");)m",
     R"m(trigger 4 has no handler: define void trigger_handle_4() { under a comment that begins "Round 9 ends.", )m"
     "and list it in stage_unit"},
    {"a handler beyond the last trigger",
     {fourth_handler, {"trigger_handle_3>", "trigger_handle_3, trigger_handle_4>"}},
     Rule::never_created,
     "void trigger_handle_4() {",
     "trigger_handle_4 is bound, but init creates no trigger 4: create it in init, or drop trigger_handle_4 "
     "and its place in stage_unit"},
    {"a routine that is none of a stage's",
     {{h3_body + "}\n", h3_body + "}\n\nvoid reinforce() {\n" + h3_body + "}\n"}},
     Rule::never_created,
     "void reinforce() {",
     "reinforce is none of the stage's routines, which are init and its triggers' handlers: drop it, or make "
     "it the handler of a trigger that init creates"},
    {"a handler of no trigger, which `stage_unit` does not list",
     {{h3_body + "}\n", h3_body + "}\n\n// Round 9 ends.\nvoid trigger_handle_9() {\n" + h3_body + "}\n"}},
     Rule::never_created,
     "void trigger_handle_9() {",
     "trigger_handle_9 is none of the stage's routines, which are init and its triggers' handlers: drop it, "
     "or make it the handler of a trigger that init creates"},
    {"an action in init",
     {{"    TriggerIds tid;\n", "    TriggerIds tid;\n    T::exec_action(T::action::DIALOGUE, 11711);\n"}},
     Rule::routine_kind,
     "T::exec_action(T::action::DIALOGUE, 11711);",
     "init does more than create triggers and attach events: move T::exec_action(T::action::DIALOGUE, "
     "11711); into a handler"},
    {"a log line in init",
     {{"    TriggerIds tid;\n", "    TriggerIds tid;\n    util::log(\"init\");\n"}},
     Rule::routine_kind,
     "util::log",
     R"m(init does more than create triggers and attach events: move util::log("init"); into a handler)m"},
    {"a message box in init",
     {{"    TriggerIds tid;\n", "    TriggerIds tid;\n    util::messagebox(\"Stage 11701\");\n"}},
     Rule::routine_kind,
     "util::messagebox",
     R"m(init does more than create triggers and attach events: move util::messagebox("Stage 11701"); into a handler)m"},
    {"a trigger created in a handler",
     {{h3_body, h3_body + "    tid[4] = T::create(\"trigger_handle_4\");\n"}},
     Rule::form,
     R"m(tid[4] = T::create("trigger_handle_4");)m",
     R"m(trigger 3's handler does more than act and log: move tid[4] = T::create("trigger_handle_4"); into init)m"},
    {"a trigger created under a misspelt name",
     {{"T::create(\"trigger_handle_2\")", "T::create(\"trigger_handel_2\")"}},
     Rule::created_name,
     R"m(tid[2] = T::create("trigger_handel_2");)m",
     R"m(trigger 2: created as "trigger_handel_2", not "trigger_handle_2")m"},
    {"a trigger created under an empty name",
     {{"T::create(\"trigger_handle_2\")", "T::create(\"\")"}},
     Rule::created_name,
     "tid[2] = T::create",
     R"m(trigger 2: created as "", not "trigger_handle_2")m"},
    {"a trigger created under a name that is no text",
     {{"T::create(\"trigger_handle_2\")", "T::create(trigger_handle_2)"}},
     Rule::form,
     "tid[2] = T::create",
     R"m(init may hold "TriggerIds tid;" first, then tid[k] = T::create("trigger_handle_k") and T::add_event(tid[k], T::event::NAME, ...), )m"
     R"m(one call a line, and not "tid[2] = T::create(trigger_handle_2);")m"},
    {"a trigger created under another trigger's name",
     {{"T::create(\"trigger_handle_2\")", "T::create(\"trigger_handle_3\")"}},
     Rule::created_name,
     "tid[2] = T::create",
     R"m(trigger 2: created as "trigger_handle_3", not "trigger_handle_2")m"},
    {"an argument list of the wrong length",
     {{"AREA_BE_ATTACKED, 4100);", "AREA_BE_ATTACKED, 4100, 2);"}},
     Rule::arguments,
     "T::add_event(tid[1], T::event::AREA_BE_ATTACKED, 4100, 2);",
     "trigger 1: AREA_BE_ATTACKED takes (area_id), not (4100, 2)"},
    {"an argument left out of the middle",
     {{"G::armytype::COUNTRY, 2, G::moral::INCREASED", "G::armytype::COUNTRY, G::moral::INCREASED"}},
     Rule::arguments,
     "ARMY_MORALE",
     "trigger 2: ARMY_MORALE takes (army_type, army_id, moral), not (G::armytype::COUNTRY, "
     "G::moral::INCREASED)"},
    {"a `TRIGGER` one argument short",
     {{"T::action::TRIGGER, 3, 1);", "T::action::TRIGGER, 3);"}},
     Rule::arguments,
     "T::exec_action(T::action::TRIGGER, 3);",
     "trigger 1: TRIGGER takes (trigger_no, switch), not (3)"},
    {"an event's enumerator where a plain number belongs",
     {{"T::event::ROUND_BEGIN, 6);", "T::event::ROUND_BEGIN, G::ai::GUARD);"}},
     Rule::argument_kind,
     "T::add_event(tid[2], T::event::ROUND_BEGIN, G::ai::GUARD);",
     "trigger 2: ROUND_BEGIN's round takes a plain number, not G::ai::GUARD"},
    {"a value out of its range",
     {{"T::action::TRIGGER, 2, 0);", "T::action::TRIGGER, 2, 2);"}},
     Rule::arguments,
     "T::exec_action(T::action::TRIGGER, 2, 2);",
     "trigger 1: TRIGGER takes (trigger_no, switch), not (2, 2)"},
    {"two arguments swapped",
     {{"G::armytype::COUNTRY, 2, G::moral::INCREASED", "G::moral::INCREASED, 2, G::armytype::COUNTRY"}},
     Rule::argument_kind,
     "G::moral::INCREASED, 2, G::armytype::COUNTRY",
     "trigger 2: ARMY_MORALE's army_type and moral are swapped: write (G::armytype::COUNTRY, 2, "
     "G::moral::INCREASED)"},
    {"an enumerator of the wrong kind",
     {{"G::moral::INCREASED", "G::ai::RADICAL"}},
     Rule::argument_kind,
     "T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::ai::RADICAL);",
     "trigger 2: ARMY_MORALE's moral takes a G::moral, not G::ai::RADICAL"},
    {"a plain number where an enumerator belongs",
     {{"G::armytype::COUNTRY, 2", "3, 2"}},
     Rule::argument_kind,
     "T::exec_action(T::action::ARMY_MORALE, 3, 2, G::moral::INCREASED);",
     "trigger 2: ARMY_MORALE's army_type takes a G::armytype, not 3"},
    {"an enumerator where a plain number belongs",
     {{"GROUP, 1, 4259", "GROUP, G::armytype::GROUP, 4259"}},
     Rule::argument_kind,
     "T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, G::armytype::GROUP, 4259);",
     "trigger 3: APPEAR_REINFORCEMENT's army_id takes a plain number, not G::armytype::GROUP"},
    {"an alliance of another kind",
     {{h3_body, "    T::exec_action(T::action::CHANGE_ALLIANCE, 9, G::ai::GUARD, 0, 0);\n"}},
     Rule::argument_kind,
     "T::exec_action(T::action::CHANGE_ALLIANCE, 9, G::ai::GUARD, 0, 0);",
     "trigger 3: CHANGE_ALLIANCE's alliance takes a number or a G::alliance, not G::ai::GUARD"},
    {"an empty text where a number belongs",
     {{h3_body, "    T::exec_action(T::action::CHANGE_ALLIANCE, 9, \"\", 0, 0);\n"}},
     Rule::argument_kind,
     "CHANGE_ALLIANCE",
     R"m(trigger 3: CHANGE_ALLIANCE's alliance takes a number or a G::alliance, not "")m"},
    {"a colour of five digits",
     {{h3_body, "    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, \"aa460\");\n"}},
     Rule::colour,
     R"m(T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, "aa460");)m",
     colour_takes + R"m("aa460")m"},
    {"an enumerator where a colour belongs",
     {{h3_body, "    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, G::ai::GUARD);\n"}},
     Rule::colour,
     "CHANGE_ALLIANCE",
     colour_takes + "G::ai::GUARD"},
    {"a text with an escape",
     {{h3_body, "    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, \"aa460\\x62\");\n"}},
     Rule::form,
     R"m(T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, "aa460\x62");)m",
     R"m(cannot read the escape \x in the text "aa460\x62": write the character itself, or one of \" \\ \n \t)m"},
    {"an empty colour",
     {{h3_body, "    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, \"\");\n"}},
     Rule::colour,
     R"m(T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, "");)m",
     colour_takes + R"m("")m"},
    {"a colour in another form",
     {{h3_body, "    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, \"C61E00\");\n"}},
     Rule::colour,
     R"m(T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, "C61E00");)m",
     colour_takes + R"m("C61E00")m"},
    {"a dialogue id outside the stage's numbering",
     {{h3_body, "    T::exec_action(T::action::DIALOGUE, 11621);\n"}},
     Rule::dialogue,
     "T::exec_action(T::action::DIALOGUE, 11621);",
     "trigger 3: DIALOGUE(11621) is none of the stage's ids, 11711 to 11720: use one of them, or keep it "
     "with \"// Id 11621 is deliberate: why\" above it, and add 11701 to the row of such ids in the guide's "
     "odd "
     "values"},
    {"a dialogue id that the comment above does not mark",
     {{h3_body,
       "    // Id 11621 is deliberate: the host shows a text numbered for stage 11602.\n"
       "    T::exec_action(T::action::DIALOGUE, 11612);\n"}},
     Rule::dialogue,
     "T::exec_action(T::action::DIALOGUE, 11612);",
     "trigger 3: DIALOGUE(11612) is none of the stage's ids, 11711 to 11720, and the comment above it marks "
     "11621 as deliberate, not 11612: mend the id, or mark it too"},
    {"a mark that no dialogue id needs",
     {{"    T::exec_action(T::action::TRIGGER, 2, 0);\n",
       "    // Id 11711 is deliberate: the host shows its own text.\n    T::exec_action(T::action::TRIGGER, "
       "2, 0);\n"}},
     Rule::dialogue,
     "// Id 11711 is deliberate: the host shows its own text.",
     "trigger 1: the comment marks id 11711 as deliberate, but no DIALOGUE below it shows that id outside "
     "the numbering: drop the mark"},
    {"a mark that no dialogue id needs, in the last handler",
     {{h3_body, "    // Id 11712 is deliberate: the host shows its own text.\n" + h3_body}},
     Rule::dialogue,
     "// Id 11712 is deliberate: the host shows its own text.",
     "trigger 3: the comment marks id 11712 as deliberate, but no DIALOGUE below it shows that id outside "
     "the numbering: drop the mark"},
    {"a mark of an id beyond any number, above a dialogue id",
     {{h3_body, "    // Id 2147483648 is deliberate: the host shows a text numbered for stage 11602.\n" +
                    odd_dialogue}},
     Rule::dialogue,
     "DIALOGUE, 11621",
     "trigger 3: DIALOGUE(11621) is none of the stage's ids, 11711 to 11720, and the comment above it marks "
     "2147483648 as deliberate, not 11621: mend the id, or mark it too"},
    {"a mark of an id beyond any number, that no dialogue id needs",
     {{h3_body, "    // Ids 11621 and 99999999999999999999 are deliberate: the host shows its own texts.\n" +
                    odd_dialogue}},
     Rule::dialogue,
     "// Ids",
     "trigger 3: the comment marks id 99999999999999999999 as deliberate, but no DIALOGUE below it shows "
     "that id outside the numbering: drop the mark"},
    {"a mark that no dialogue id needs, below a handler that ends in a comment",
     {{"3, 1);\n}", "3, 1);\n    // Trigger 3 brings in the relief.\n}"},
      {"    T::exec_action(T::action::TRIGGER, 1, 0);\n",
       "    // Id 11711 is deliberate: the host shows its own text.\n    T::exec_action(T::action::TRIGGER, "
       "1, 0);\n"}},
     Rule::dialogue,
     "// Id 11711",
     "trigger 2: the comment marks id 11711 as deliberate, but no DIALOGUE below it shows that id outside "
     "the numbering: drop the mark"},
    {"a mark that no dialogue id needs, below the bare // that a marker above it leaves",
     {{"    T::exec_action(T::action::TRIGGER, 2, 0);\n",
       "    //\n    // Id 11711 is deliberate: the host shows its own text.\n"
       "    T::exec_action(T::action::TRIGGER, 2, 0);\n"}},
     Rule::dialogue,
     "// Id 11711",
     "trigger 1: the comment marks id 11711 as deliberate, but no DIALOGUE below it shows that id outside "
     "the numbering: drop the mark"},
    {"a dialogue id of the next stage",
     {{h3_body, "    T::exec_action(T::action::DIALOGUE, 11721);\n"}},
     Rule::dialogue,
     "T::exec_action(T::action::DIALOGUE, 11721);",
     "trigger 3: DIALOGUE(11721) is none of the stage's ids, 11711 to 11720: use one of them, or keep it "
     "with \"// Id 11721 is deliberate: why\" above it, and add 11701 to the row of such ids in the guide's "
     "odd "
     "values"},
    {"a dialogue id below a later comment than the mark",
     {{h3_body, mark + odd_dialogue + "    // The relief comes now.\n" + odd_dialogue}},
     Rule::dialogue,
     "// The relief comes now.\n    T::exec_action(T::action::DIALOGUE, 11621);",
     "trigger 3: DIALOGUE(11621) is none of the stage's ids, 11711 to 11720: use one of them, or keep it "
     "with \"// Id 11621 is deliberate: why\" above it, and add 11701 to the row of such ids in the guide's "
     "odd "
     "values"},
    {"a dialogue id in the routine after the mark",
     {{"G::moral::INCREASED);\n", "G::moral::INCREASED);\n" + mark + odd_dialogue}, {h3_body, odd_dialogue}},
     Rule::dialogue,
     "void trigger_handle_3() {\n    T::exec_action(T::action::DIALOGUE, 11621);",
     "trigger 3: DIALOGUE(11621) is none of the stage's ids, 11711 to 11720: use one of them, or keep it "
     "with \"// Id 11621 is deliberate: why\" above it, and add 11701 to the row of such ids in the guide's "
     "odd "
     "values"},
    {"a dialogue in a series without dialogues",
     {{h3_body, "    T::exec_action(T::action::DIALOGUE, 21711);\n"},
      {"namespace scenario::stage11701 {", "namespace scenario::stage21701 {"},
      {namespace_end, "}  // namespace scenario::stage21701\n"}},
     Rule::dialogue,
     "T::exec_action(T::action::DIALOGUE, 21711);",
     "trigger 3: DIALOGUE(21711) in series 2, whose stages number no dialogues: drop it, or keep it with "
     "\"// Id 21711 is deliberate: why\" above it, and add 21701 to the row of such ids in the guide's odd "
     "values",
     {},
     21701},
    {"a `TRIGGER` or `DELAY_TRIGGER` of a trigger that the stage lacks",
     {{"T::action::TRIGGER, 3, 1);",
       "T::action::TRIGGER, 3, 1);\n    T::exec_action(T::action::TRIGGER, 4, 1);"}},
     Rule::trigger_named,
     "T::exec_action(T::action::TRIGGER, 4, 1);",
     "trigger 1: names trigger 4, which the stage lacks: TRIGGER takes (trigger_no, switch), and the stage's "
     "triggers are 1 to 3"},
    {"a `TRIGGER` of trigger 0",
     {{"T::action::TRIGGER, 3, 1);",
       "T::action::TRIGGER, 3, 1);\n    T::exec_action(T::action::TRIGGER, 0, 1);"}},
     Rule::trigger_named,
     "TRIGGER, 0, 1",
     "trigger 1: names trigger 0, which the stage lacks: TRIGGER takes (trigger_no, switch), and the stage's "
     "triggers are 1 to 3; if the two are swapped, write TRIGGER(1, 0)"},
    {"a `DELAY_TRIGGER` of trigger 0",
     {{"T::action::TRIGGER, 3, 1);",
       "T::action::TRIGGER, 3, 1);\n    T::exec_action(T::action::DELAY_TRIGGER, 0, 2);"}},
     Rule::trigger_named,
     "DELAY_TRIGGER, 0, 2",
     "trigger 1: names trigger 0, which the stage lacks: DELAY_TRIGGER takes (trigger_no, rounds), and the "
     "stage's "
     "triggers are 1 to 3"},
    {"a relay that no event leads to",
     {{"T::action::TRIGGER, 3, 1);", "T::action::TRIGGER, 3, 0);"}},
     Rule::unreached_relay,
     "void trigger_handle_3() {",
     "trigger 3: a relay that nothing runs: give it an event, or run it with TRIGGER(3, 1) or "
     "DELAY_TRIGGER(3, n) in a handler that runs"
     ", or keep it with \"// Deliberate (unreached_relay): why\" above a comment that begins \"Relay that "
     "nothing runs.\""},
    {"a relay that only runs itself",
     {{"T::action::TRIGGER, 3, 1);", "T::action::TRIGGER, 3, 0);"},
      {h3_body, h3_body + "    T::exec_action(T::action::TRIGGER, 3, 1);\n"}},
     Rule::unreached_relay,
     "void trigger_handle_3() {",
     "trigger 3: a relay that nothing runs: give it an event, or run it with TRIGGER(3, 1) or "
     "DELAY_TRIGGER(3, n) in a handler that runs"
     ", or keep it with \"// Deliberate (unreached_relay): why\" above a comment that begins \"Relay that "
     "nothing runs.\""},
    {"a relay that only a relay that nothing runs runs, told with it",
     {{"T::action::TRIGGER, 3, 1);", "T::action::TRIGGER, 3, 0);"},
      fourth_trigger("NONE"),
      {h3_body + "}\n",
       h3_body + "    T::exec_action(T::action::TRIGGER, 4, 1);\n}\n\n// Relay, run by trigger 2.\n"
                 "void trigger_handle_4() {\n    T::exec_action(T::action::RESCUE, 4);\n}\n"},
      {"trigger_handle_3>", "trigger_handle_3, trigger_handle_4>"}},
     Rule::unreached_relay,
     "void trigger_handle_3() {",
     "trigger 3: a relay that nothing runs: give it an event, or run it with TRIGGER(3, 1) or "
     "DELAY_TRIGGER(3, n) in a handler that runs"
     ", or keep it with \"// Deliberate (unreached_relay): why\" above a comment that begins \"Relay that "
     "nothing runs.\""},
    {"a relay that only a relay kept unreached runs, judged as it is",
     {{"T::action::TRIGGER, 3, 1);", "T::action::TRIGGER, 3, 0);"},
      {"// Relay, run by trigger 1.\n",
       "// Relay that nothing runs.\n// Deliberate (unreached_relay): so.\n"},
      fourth_trigger("NONE"),
      {h3_body + "}\n",
       h3_body + "    T::exec_action(T::action::TRIGGER, 4, 1);\n}\n\n// Relay, run by trigger 2.\n"
                 "void trigger_handle_4() {\n    T::exec_action(T::action::RESCUE, 4);\n}\n"},
      {"trigger_handle_3>", "trigger_handle_3, trigger_handle_4>"}},
     Rule::cue,
     "// Relay, run by trigger 2.",
     R"m(trigger 4 is a relay, so its comment must begin "Relay, run by trigger 3.", not "Relay, run by trigger )m"
     R"m(2.", or mend the calls that run it, at line [[TRIGGER, 4, 1);]])m"},
    {"a delay whose two arguments are swapped",
     {{"T::action::TRIGGER, 3, 1);",
       "T::action::DELAY_TRIGGER, 2, 5);\n    T::exec_action(T::action::DELAY_TRIGGER, 1, 3);"}},
     Rule::unreached_relay,
     "void trigger_handle_3() {",
     "trigger 3: a relay that nothing runs: give it an event, or run it with TRIGGER(3, 1) or "
     "DELAY_TRIGGER(3, n) "
     "in a handler that runs, or keep it with \"// Deliberate (unreached_relay): why\" above a comment that "
     "begins \"Relay that nothing runs.\"; DELAY_TRIGGER(1, 3) at line [[DELAY_TRIGGER, 1, 3]] may have its "
     "two "
     "swapped"},
    {"a first sentence that does not fit the event",
     {{"T::event::ROUND_BEGIN, 6", "T::event::ROUND_END, 6"}},
     Rule::cue,
     "// Round 6 begins. Deadline for trigger 1, which switches it off by coming first.",
     R"m(trigger 2 waits for ROUND_END(6) at line [[ROUND_END, 6]], but its comment begins "Round 6 begins.": )m"
     R"m(begin it "Round 6 ends.", or mend the event)m"},
    {"the events of two triggers swapped",
     {{"T::event::AREA_BE_ATTACKED, 4100", "T::event::ROUND_BEGIN, 6"},
      {"tid[2], T::event::ROUND_BEGIN, 6", "tid[2], T::event::AREA_BE_ATTACKED, 4100"}},
     Rule::cue,
     "tid[1], T::event::ROUND_BEGIN",
     R"m(the events of triggers 1 and 2 are swapped, or their comments are: these begin "Area 4100 is attacked." and )m"
     R"m("Round 6 begins.", so swap the event at this line with the one at line [[tid[2], T::event::AREA]], or )m"
     R"m(the comments at lines [[// Area 4100]] and [[// Round 6 begins.]])m"},
    {"a comment of two lines whose first sentence does not fit the event",
     {{"// Round 6 begins. Deadline for trigger 1, which switches it off by coming first.\n",
       "// Round 7 begins. Deadline for trigger 1,\n// which switches it off by coming first.\n"}},
     Rule::cue,
     "// Round 7 begins.",
     R"m(trigger 2 waits for ROUND_BEGIN(6) at line [[ROUND_BEGIN, 6]], but its comment begins )m"
     R"m("Round 7 begins.": begin it "Round 6 begins.", or mend the event)m"},
    {"a first sentence of another area",
     {{"// Area 4100 is attacked.", "// Area 4101 is attacked."}},
     Rule::cue,
     "// Area 4101 is attacked. Either this or trigger 2.",
     R"m(trigger 1 waits for AREA_BE_ATTACKED(4100) at line [[AREA_BE_ATTACKED]], but its comment begins )m"
     R"m("Area 4101 is attacked.": begin it "Area 4100 is attacked.", or mend the event)m"},
    {"a blank line between a handler's comment and the handler",
     {{"// Relay, run by trigger 1.\n", "// Relay, run by trigger 1.\n\n"}},
     Rule::cue,
     "// Relay, run by trigger 1.\n\n",
     R"m(this blank line parts trigger 3's handler from its comment, which must begin "Relay, run by trigger 1.": )m"
     "remove it"},
    {"a handler without a comment",
     {{"// Relay, run by trigger 1.\n", ""}},
     Rule::cue,
     "void trigger_handle_3() {",
     R"m(trigger 3 is a relay, so its comment must begin "Relay, run by trigger 1.", and it has none)m"},

    // What the compiler reads otherwise than it looks.
    {"a trigger number with a leading zero",
     {{"tid[3] = T::create", "tid[010] = T::create"}},
     Rule::form,
     "tid[010] = T::create",
     "C++ reads tid[010] as tid[8], since a number that begins with 0 is octal: write tid[10]"},
    {"a line that ends in a backslash",
     {{"// Relay, run by trigger 1.", "// Relay, run by trigger 1. \\"}},
     Rule::form,
     "// Relay, run by trigger 1. \\",
     R"m(this line ends in "\", which joins the next line to it as C++ reads them: remove the backslash)m"},
    {"a line that ends in a backslash and a blank",
     {{"// Relay, run by trigger 1.", "// Relay, run by trigger 1. \\ "}},
     Rule::form,
     "// Relay, run by trigger 1. \\ ",
     R"m(this line ends in "\", which joins the next line to it as C++ reads them: remove the backslash)m"},
    {"a NUL byte in a comment",
     {{"// Relay, run by trigger 1.", std::string("// Relay, run by trigger 1.") + '\0'}},
     Rule::form,
     "// Relay, run by trigger 1.",
     "this line holds a NUL byte: remove it"},
    {"a number beyond an int",
     {{"GROUP, 1, 4259", "GROUP, 1, -2147483648"}},
     Rule::form,
     "-2147483648",
     "C++ reads -2147483648 as a long, but an argument is an int, from -2147483647 to 2147483647: write a "
     "number within them"},
    {"a file without the stage's header",
     {{"#include <scenario/trigger/stage.h>\n", "// A stage.\n"}},
     Rule::form,
     "// A stage.",
     "the file does not include the stage's header: begin it with #include <scenario/trigger/stage.h>"},
    {"T:: without its declaration",
     {{"using T = trigger;\n", ""}},
     Rule::form,
     "tid[1] = T::create",
     R"m(T:: is used here, but nothing above declares it: write "using T = trigger;" below the namespace's )m"
     "opening line"},
    {"tid without its declaration",
     {{"    TriggerIds tid;\n", ""}},
     Rule::form,
     "tid[1] = T::create",
     R"m(tid is used here, but nothing above declares it: write "TriggerIds tid;" as init's first line)m"},
    {"a handler defined below the unit",
     {{"// Relay, run by trigger 1.\nvoid trigger_handle_3() {\n" + h3_body + "}\n\n", ""},
      {unit_line + "\n",
       unit_line + "\n\n// Relay, run by trigger 1.\nvoid trigger_handle_3() {\n" + h3_body + "}\n"}},
     Rule::form,
     "void trigger_handle_3() {",
     "define trigger_handle_3 above the unit's definition at line [[extern const]], which can bind only the "
     "routines above it"},
    {"a unit defined twice",
     {{unit_line + "\n", unit_line + "\n" + unit_line + "\n"}},
     Rule::form,
     "trigger_handle_3>;\n" + unit_line,
     "the unit is defined a second time here, first at line [[}\n\nextern const]]: a stage defines it once"},
    {"a comment in /* */ that is never closed",
     {{"// Round 6 begins.", "/* Round 6 begins."}},
     Rule::form,
     "/* Round 6",
     R"m(write comments with // at the start of each line, not "/* Round 6 begins. Deadline for trigger 1, )m"
     R"m(which switches it off by coming first.")m"},
    {"a colour in hexadecimal digits as C++ writes them",
     {{h3_body, "    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, 0xC61E00);\n"}},
     Rule::form,
     "0xC61E00",
     R"m(cannot read the argument "0xC61E00": CHANGE_ALLIANCE's colour takes 0, six lower-case hexadecimal )m"
     R"m(digits as in "aa460b", or red, green and blue in three decimal digits each as in 170070011)m"},
    {"a stray semicolon after a call",
     {{"G::moral::INCREASED);", "G::moral::INCREASED);;"}},
     Rule::form,
     "INCREASED);;",
     R"m("T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);;" ends in a )m"
     R"m(stray ";": drop it)m"},
    {"a call without its semicolon",
     {{"G::moral::INCREASED);", "G::moral::INCREASED)"}},
     Rule::form,
     "INCREASED)",
     R"m("T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED)" does not end )m"
     R"m(in ";": end the call with one)m"},
    {"a create without its semicolon",
     {{"tid[3] = T::create(\"trigger_handle_3\");", "tid[3] = T::create(\"trigger_handle_3\")"}},
     Rule::form,
     "tid[3] = T::create",
     R"m("tid[3] = T::create("trigger_handle_3")" does not end in ";": end the call with one)m"},
    {"a call and its routine's closing brace on one line",
     {{"4259);\n}", "4259);}"}},
     Rule::form,
     "4259);}",
     R"m(end trigger_handle_3 with a "}" alone on the line below, not after )m"
     R"m("T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 4259);")m"},
    {"a namespace of no stage's name",
     {{"namespace scenario::stage11701 {", "namespace scenario::stage_11701 {"}},
     Rule::form,
     "namespace scenario::stage_11701 {",
     R"m("namespace scenario::stage_11701 {" is none of the lines that a stage holds between its routines: )m"
     R"m(write "namespace scenario::stage11701 {")m"},
    {"a call that is not closed",
     {{"T::exec_action(T::action::TRIGGER, 1, 0);", "T::exec_action(T::action::TRIGGER, 1, 0"}},
     Rule::form,
     "T::exec_action(T::action::TRIGGER, 1, 0\n",
     R"m("T::exec_action(T::action::TRIGGER, 1, 0" is not closed: end the call with ");")m"},
    {"a handler without its closing brace, before another",
     {{"G::moral::INCREASED);\n}\n", "G::moral::INCREASED);\n"}},
     Rule::form,
     "G::moral::INCREASED);",
     R"m(end trigger_handle_2 after this line with a "}" alone on its line: it runs on into trigger_handle_3)m"},
    {"the last handler without its closing brace",
     {{"4259);\n}\n", "4259);\n"}},
     Rule::form,
     "4259);",
     R"m(end trigger_handle_3 after this line with a "}" alone on its line: it runs on into the definition of its )m"
     "unit"},
    {"a namespace closed under another stage's name",
     {{namespace_end, "}  // namespace scenario::stage10302\n"}},
     Rule::form,
     "}  // namespace scenario::stage10302",
     R"m(close the namespace as it is opened at line [[namespace scenario::stage11701 {]], with )m"
     R"m("}  // namespace scenario::stage11701", not "}  // namespace scenario::stage10302")m"},
    {"a namespace that is not closed",
     {{"\n" + namespace_end, ""}},
     Rule::form,
     unit_line,
     R"m(the namespace opened at line [[namespace scenario::stage11701 {]] is not closed: end the file with )m"
     R"m("}  // namespace scenario::stage11701")m"},
    {"a brace that closes nothing",
     {{namespace_end, namespace_end + "}\n"}},
     Rule::form,
     "stage11701\n}",
     R"m(this "}" closes nothing, since the namespace is closed at line [[}  // namespace]]: remove it)m"},
    {"handlers not renumbered after their triggers",
     {{"    tid[2] = T::create(\"trigger_handle_2\");\n    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);\n",
       ""},
      {"// Round 6 begins. Deadline for trigger 1, which switches it off by coming first.\nvoid "
       "trigger_handle_2() {\n"
       "    T::exec_action(T::action::TRIGGER, 1, 0);\n"
       "    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);\n}\n\n",
       ""},
      {"tid[3] = T::create(\"trigger_handle_3\");\n    T::add_event(tid[3]",
       "tid[2] = T::create(\"trigger_handle_2\");\n    T::add_event(tid[2]"},
      {"trigger_handle_1, trigger_handle_2, trigger_handle_3>", "trigger_handle_1, trigger_handle_3>"}},
     Rule::unit_list,
     "extern const",
     "stage_unit lists trigger_handle_3 where trigger_handle_2 belongs, and the file defines no "
     "trigger_handle_2: "
     "rename the handlers from trigger_handle_3 on, and their places here, after their triggers' numbers"},
    {"a handler that ends in a stray semicolon",
     {{"4259);\n}\n", "4259);\n};\n"}},
     Rule::form,
     "4259);\n};",
     R"m(end trigger_handle_3 with a "}" alone on its line, without a stray ";")m"},
    {"a name that gamedefine.h lacks",
     {{"G::moral::INCREASED", "G::moral::DROPPED_SERIOUS"}},
     Rule::form,
     "DROPPED_SERIOUS",
     "gamedefine.h names no moral DROPPED_SERIOUS: write one of G::moral::INCREASED, G::moral::NORMAL, "
     "G::moral::DROPED, G::moral::DROPED_SERIOUS or G::moral::DROPED_CONFUSION"},
    {"an enumeration that gamedefine.h lacks",
     {{"G::moral::INCREASED", "G::morale::INCREASED"}},
     Rule::form,
     "G::morale",
     "gamedefine.h has no enumeration morale: write one of G::resource, G::moral, G::ai, G::alliance, "
     "G::armytype or G::movement, with a name of it"},
    {"a namespace of a stage without a number",
     {{"namespace scenario::stage11701 {", "namespace scenario::stage {"}},
     Rule::form,
     "namespace scenario::stage {",
     R"m("namespace scenario::stage {" is none of the lines that a stage holds between its routines: write )m"
     R"m("namespace scenario::stage11701 {")m"},
    {"a condition left open before the next handler",
     {{"    T::exec_action(T::action::TRIGGER, 1, 0);\n",
       "    if (T::army_state(5) == 1) {\n    T::exec_action(T::action::TRIGGER, 1, 0);\n"}},
     Rule::form,
     "if (T::army_state(5) == 1) {",
     R"m(trigger 2's handler holds no conditions, loops or returns, only calls, and so not )m"
     R"m("if (T::army_state(5) == 1) {")m",
     {},
     0,
     {{Rule::form, "G::moral::INCREASED);\n}",
       R"m(end trigger_handle_2 after this line with a "}" alone on its line: it runs on into trigger_handle_3)m"}}},
    {"a call that is not closed, before a line of another slip",
     {{"T::exec_action(T::action::TRIGGER, 1, 0);\n    T::exec_action(T::action::ARMY_MORALE",
       "T::exec_action(T::action::TRIGGER, 1, 0\n    T::exec_action(T::action::ARMY_MORAL"}},
     Rule::form,
     "T::exec_action(T::action::TRIGGER, 1, 0\n",
     R"m("T::exec_action(T::action::TRIGGER, 1, 0" is not closed: end the call with ");")m",
     {},
     0,
     {{Rule::form, "ARMY_MORAL,", "trigger.h names no action ARMY_MORAL"}}},
    {"handlers not renumbered after the first trigger is deleted",
     {{"    tid[1] = T::create(\"trigger_handle_1\");\n    T::add_event(tid[1], T::event::AREA_BE_ATTACKED, "
       "4100);\n",
       ""},
      {"tid[2] = T::create(\"trigger_handle_2\");\n    T::add_event(tid[2]",
       "tid[1] = T::create(\"trigger_handle_1\");\n    T::add_event(tid[1]"},
      {"tid[3] = T::create(\"trigger_handle_3\");\n    T::add_event(tid[3]",
       "tid[2] = T::create(\"trigger_handle_2\");\n    T::add_event(tid[2]"},
      {"// Area 4100 is attacked. Either this or trigger 2.\nvoid trigger_handle_1() {\n"
       "    T::exec_action(T::action::TRIGGER, 2, 0);\n    T::exec_action(T::action::TRIGGER, 3, 1);\n}\n\n",
       ""},
      {"stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>",
       "stage_unit<init, trigger_handle_2, trigger_handle_3>"}},
     Rule::unit_list,
     "extern const",
     "stage_unit lists trigger_handle_2 where trigger_handle_1 belongs, and the file defines no "
     "trigger_handle_1: "
     "rename the handlers from trigger_handle_2 on, and their places here, after their triggers' numbers"},
    {"a relay that something runs, without a handler",
     {fourth_trigger("NONE"),
      {"T::action::TRIGGER, 3, 1);\n}",
       "T::action::TRIGGER, 3, 1);\n    T::exec_action(T::action::TRIGGER, 4, 1);\n}"}},
     Rule::no_handler,
     R"m(tid[4] = T::create("trigger_handle_4");)m",
     R"m(trigger 4 has no handler: define void trigger_handle_4() { under a comment that begins "Relay, run by )m"
     R"m(trigger 1.", and list it in stage_unit)m"},
    {"a malformed call that names a relay whose comment is wrong",
     {{"T::action::TRIGGER, 3, 1);", "T::action::TRIGGER, 3, 2);"},
      {"// Relay, run by trigger 1.", "// Relay, run by trigger 2."}},
     Rule::arguments,
     "TRIGGER, 3, 2",
     "trigger 1: TRIGGER takes (trigger_no, switch), not (3, 2)"},
    {"a create written twice",
     {{"    tid[2] = T::create(\"trigger_handle_2\");\n",
       "    tid[2] = T::create(\"trigger_handle_2\");\n    tid[2] = T::create(\"trigger_handle_2\");\n"}},
     Rule::numbering,
     "tid[2] = T::create(\"trigger_handle_2\");\n    tid[2] = T::create(\"trigger_handle_2\");",
     "trigger 2 is created a second time, right below its create at line [[AREA_BE_ATTACKED, 4100);\n    "
     "tid[2] = T::create(\"trigger_handle_2\");]]: delete this line"},
    {"an event that trigger.h reserves",
     {{"T::event::NONE", "T::event::GROUP_ARMY_RANGE"}},
     Rule::arguments,
     "GROUP_ARMY_RANGE",
     "trigger 3: GROUP_ARMY_RANGE is reserved in trigger.h, with no agreed arguments, and the stand-in never "
     "raises it: wait for another event"},
    {"an action that trigger.h reserves",
     {{h3_body, "    T::exec_action(T::action::TARGET_ARMY);\n"}},
     Rule::arguments,
     "TARGET_ARMY",
     "trigger 3: TARGET_ARMY is reserved in trigger.h, with no agreed arguments, and the stand-in does "
     "nothing "
     "with it: use another action"},
    {"a mark left above a call that has a comment of its own",
     {{h3_body, mark + "    T::exec_action(T::action::DIALOGUE, 11711);  // The relief.\n"}},
     Rule::dialogue,
     "// Id 11621",
     "trigger 3: the comment marks id 11621 as deliberate, but no DIALOGUE below it shows that id outside "
     "the "
     "numbering: drop the mark"},
    {"the events of two triggers, each a qualifier short, swapped",
     {{"T::event::AREA_BE_ATTACKED, 4100", "T::event::ARMY_DIED, 215"},
      {"// Area 4100 is attacked.", "// Unit 216 is destroyed."},
      {"tid[2], T::event::ROUND_BEGIN, 6", "tid[2], T::event::ARMY_DIED, 216"},
      {"// Round 6 begins.", "// Unit 215 is destroyed."}},
     Rule::arguments,
     "ARMY_DIED, 215",
     "trigger 1: ARMY_DIED takes (unit_id, qualifier), not (215)",
     {},
     0,
     {{Rule::arguments, "ARMY_DIED, 216", "trigger 2: ARMY_DIED takes (unit_id, qualifier), not (216)"}}},

    // A slip that a marker keeps hides no other: the other rules judge the stage as the stand-in plays it.
    {"an event without its round, kept, under the comment of a round",
     {{"T::event::ROUND_BEGIN, 6);", "T::event::ROUND_BEGIN);  // Deliberate (arguments): the host's own."}},
     Rule::cue,
     "// Round 6 begins.",
     R"m(trigger 2 waits for ROUND_BEGIN() at line [[ROUND_BEGIN);]], but its comment begins "Round 6 begins.": )m"
     R"m(begin it "Waits for ROUND_BEGIN(), which the stand-in never raises.", or mend the event)m"},
    {"an event without its qualifier, kept, which the stand-in reads as 0",
     {{"T::event::AREA_BE_ATTACKED, 4100);",
       "T::event::AREA_LOST, 4100, 2);  // Deliberate (arguments): so."}},
     Rule::cue,
     "// Area 4100 is attacked.",
     R"m(trigger 1 waits for AREA_LOST(4100, 2) at line [[AREA_LOST]], but its comment begins "Area 4100 is )m"
     R"m(attacked.": begin it "Country 2 loses area 4100.", or mend the event)m"},
    {"a kind kept beside a value out of range",
     {{h3_body,
       "    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::moral::INCREASED, -48, 6725);  "
       "// Deliberate (argument_kind): so.\n"}},
     Rule::arguments,
     "-48",
     "trigger 3: APPEAR_REINFORCEMENT takes (army_type, army_id, area_id), not (G::moral::INCREASED, -48, "
     "6725)"},
    {"a switch kept out of range, which runs nothing",
     {{"T::action::TRIGGER, 3, 1);", "T::action::TRIGGER, 3, 2);  // Deliberate (arguments): so."}},
     Rule::unreached_relay,
     "void trigger_handle_3() {",
     "trigger 3: a relay that nothing runs: give it an event, or run it with TRIGGER(3, 1) or "
     "DELAY_TRIGGER(3, n) in a handler that runs"
     ", or keep it with \"// Deliberate (unreached_relay): why\" above a comment that begins \"Relay that "
     "nothing runs.\""},
    {"an action kept in init, of the wrong kind",
     {{"    TriggerIds tid;\n",
       "    TriggerIds tid;\n    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 3, "
       "G::ai::RADICAL);"
       "  // Deliberate (routine_kind): so.\n"}},
     Rule::argument_kind,
     "G::ai::RADICAL",
     "init: ARMY_MORALE's moral takes a G::moral, not G::ai::RADICAL"},
    {"a relay that a kept action of init runs",
     {{"    TriggerIds tid;\n",
       "    TriggerIds tid;\n    T::exec_action(T::action::TRIGGER, 3, 1);  // Deliberate (routine_kind): "
       "so.\n"},
      {"    T::exec_action(T::action::TRIGGER, 3, 1);\n}", "}"}},
     Rule::cue,
     "// Relay, run by trigger 1.",
     R"m(trigger 3 is a relay, so its comment must begin "Relay, run by init.", not "Relay, run by trigger 1.", or )m"
     "mend the calls that run it, at line [[TRIGGER, 3, 1);  // Deliberate]]"},
    {"a relay kept unreached, whose comment says that it is run",
     {{"T::action::TRIGGER, 3, 1);", "T::action::TRIGGER, 3, 0);"},
      {"// Relay, run by trigger 1.\n",
       "// Relay, run by trigger 1.\n// Deliberate (unreached_relay): so.\n"}},
     Rule::cue,
     "// Relay, run by trigger 1.",
     R"m(trigger 3 is a relay, so its comment must begin "Relay that nothing runs.", not "Relay, run by )m"
     R"m(trigger 1.")m"},
    {"a handler kept beyond the last trigger, whose calls are judged",
     {{h3_body + "}\n", h3_body + "}\n\n// Deliberate (never_created): a spare.\nvoid trigger_handle_4() {\n"
                                  "    T::exec_action(T::action::TRIGGER, 9, 1);\n}\n"},
      {"trigger_handle_3>", "trigger_handle_3, trigger_handle_4>"}},
     Rule::trigger_named,
     "TRIGGER, 9, 1",
     "trigger_handle_4: names trigger 9, which the stage lacks: TRIGGER takes (trigger_no, switch), and the "
     "stage's triggers are 1 to 3"},

    {"a handler kept beyond the last trigger, which runs nothing",
     {{"T::action::TRIGGER, 3, 1);", "T::action::TRIGGER, 3, 0);"},
      {h3_body + "}\n", h3_body + "}\n\n// Deliberate (never_created): a spare.\nvoid trigger_handle_4() {\n"
                                  "    T::exec_action(T::action::TRIGGER, 3, 1);\n}\n"},
      {"trigger_handle_3>", "trigger_handle_3, trigger_handle_4>"}},
     Rule::unreached_relay,
     "void trigger_handle_3() {",
     "trigger 3: a relay that nothing runs: give it an event, or run it with TRIGGER(3, 1) or "
     "DELAY_TRIGGER(3, n) in a handler that runs"
     ", or keep it with \"// Deliberate (unreached_relay): why\" above a comment that begins \"Relay that "
     "nothing runs.\""},
    {"a kind slip beside a value out of range, neither kept",
     {{h3_body, "    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::moral::INCREASED, -48, 6725);\n"}},
     Rule::argument_kind,
     "-48",
     "trigger 3: APPEAR_REINFORCEMENT's army_type takes a G::armytype, not G::moral::INCREASED"},
    {"a trigger number below 0",
     {{"T::action::TRIGGER, 2, 0);", "T::action::TRIGGER, -2, 0);"}},
     Rule::arguments,
     "TRIGGER, -2, 0",
     "trigger 1: TRIGGER takes (trigger_no, switch), not (-2, 0)"},
    {"a malformed call that names a relay, before a relay whose comment is wrong",
     {{"T::action::TRIGGER, 2, 0);", "T::action::TRIGGER, 2, 2);"},
      {"// Relay, run by trigger 1.", "// Relay, run by trigger 2."}},
     Rule::arguments,
     "TRIGGER, 2, 2",
     "trigger 1: TRIGGER takes (trigger_no, switch), not (2, 2)",
     {},
     0,
     {{Rule::cue, "// Relay, run by trigger 2.",
       R"m(trigger 3 is a relay, so its comment must begin "Relay, run by trigger 1.", not "Relay, run by trigger )m"
       R"m(2.", or mend the calls that run it, at line [[TRIGGER, 3, 1);]])m"}}},
    {"a trigger without a handler, before one whose comment is wrong",
     {{"// Round 6 begins. Deadline for trigger 1, which switches it off by coming first.\nvoid "
       "trigger_handle_2() {\n"
       "    T::exec_action(T::action::TRIGGER, 1, 0);\n"
       "    T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY, 2, G::moral::INCREASED);\n}\n\n",
       ""},
      {"trigger_handle_1, trigger_handle_2, trigger_handle_3>", "trigger_handle_1>"},
      {"// Relay, run by trigger 1.", "// Relay, run by trigger 2."}},
     Rule::no_handler,
     R"m(tid[2] = T::create("trigger_handle_2");)m",
     R"m(trigger 2 has no handler: define void trigger_handle_2() { under a comment that begins "Round 6 )m"
     R"m(begins.", and list it in stage_unit)m",
     {},
     0,
     {{Rule::left_out, "extern const", "stage_unit leaves out trigger_handle_3"},
      {Rule::cue, "// Relay, run by trigger 2.",
       R"m(trigger 3 is a relay, so its comment must begin "Relay, run by trigger 1.", not "Relay, run by trigger )m"
       R"m(2.", or mend the calls that run it, at line [[TRIGGER, 3, 1);]])m"}}},
    {"a comment that fits another trigger's event, which does not fit it back",
     {{"T::event::AREA_BE_ATTACKED, 4100", "T::event::ROUND_BEGIN, 6"},
      {"tid[2], T::event::ROUND_BEGIN, 6", "tid[2], T::event::ROUND_BEGIN, 7"}},
     Rule::cue,
     "// Area 4100 is attacked.",
     R"m(trigger 1 waits for ROUND_BEGIN(6) at line [[tid[1], T::event::ROUND_BEGIN]], but its comment begins )m"
     R"m("Area 4100 is attacked.": begin it "Round 6 begins.", or mend the event)m",
     {},
     0,
     {{Rule::cue, "// Round 6 begins.",
       R"m(trigger 2 waits for ROUND_BEGIN(7) at line [[tid[2], T::event::ROUND_BEGIN]], but its comment begins )m"
       R"m("Round 6 begins.": begin it "Round 7 begins.", or mend the event)m"}}},
    {"the events of the first and last of three triggers swapped, and the middle one's comment wrong",
     {{"T::event::AREA_BE_ATTACKED, 4100", "T::event::ROUND_END, 9"},
      {"tid[3], T::event::NONE", "tid[3], T::event::AREA_BE_ATTACKED, 4100"},
      {"// Relay, run by trigger 1.", "// Round 9 ends."},
      {"// Round 6 begins.", "// Round 5 begins."},
      {"T::action::TRIGGER, 3, 1);", "T::action::TRIGGER, 3, 0);"}},
     Rule::cue,
     "tid[1], T::event::ROUND_END",
     R"m(the events of triggers 1 and 3 are swapped, or their comments are: these begin "Area 4100 is attacked." and "Round 9 )m"
     R"m(ends.", so swap the event at this line with the one at line [[tid[3], T::event::AREA]], or the )m"
     R"m(comments at lines [[// Area 4100]] and [[// Round 9 ends.]])m",
     {},
     0,
     {{Rule::cue, "// Round 5 begins.",
       R"m(trigger 2 waits for ROUND_BEGIN(6) at line [[tid[2], T::event::ROUND_BEGIN]], but its comment begins )m"
       R"m("Round 5 begins.": begin it "Round 6 begins.", or mend the event)m"}}},

    {"a handler kept beyond the last trigger, whose malformed call runs nothing",
     {{"T::action::TRIGGER, 3, 1);", "T::action::TRIGGER, 3, 0);"},
      {h3_body + "}\n", h3_body + "}\n\n// Deliberate (never_created): a spare.\nvoid trigger_handle_4() {\n"
                                  "    T::exec_action(T::action::TRIGGER, 3, 2);\n}\n"},
      {"trigger_handle_3>", "trigger_handle_3, trigger_handle_4>"}},
     Rule::unreached_relay,
     "void trigger_handle_3() {",
     "trigger 3: a relay that nothing runs: give it an event, or run it with TRIGGER(3, 1) or "
     "DELAY_TRIGGER(3, n) in a handler that runs"
     ", or keep it with \"// Deliberate (unreached_relay): why\" above a comment that begins \"Relay that "
     "nothing runs.\"",
     {},
     0,
     {{Rule::arguments, "TRIGGER, 3, 2",
       "trigger_handle_4: TRIGGER takes (trigger_no, switch), not (3, 2)"}}},
    {"a delay kept out of range, which runs nothing",
     {{"T::action::TRIGGER, 3, 1);", "T::action::DELAY_TRIGGER, 3, -1);  // Deliberate (arguments): so."}},
     Rule::unreached_relay,
     "void trigger_handle_3() {",
     "trigger 3: a relay that nothing runs: give it an event, or run it with TRIGGER(3, 1) or "
     "DELAY_TRIGGER(3, n) in a handler that runs"
     ", or keep it with \"// Deliberate (unreached_relay): why\" above a comment that begins \"Relay that "
     "nothing runs.\""},
    {"a handler that the unit leaves out, kept, whose run reaches nothing",
     {fourth_trigger("ROUND_END, 9"),
      {h3_body + "}\n", h3_body + "}\n\n// Round 9 ends.\nvoid trigger_handle_4() {\n"
                                  "    T::exec_action(T::action::TRIGGER, 3, 1);\n}\n"},
      {"T::action::TRIGGER, 3, 1);\n}\n\n// Round 6", "T::action::RESCUE, 8);\n}\n\n// Round 6"},
      {unit_line, unit_line + "  // Deliberate (left_out): trigger 4 waits."}},
     Rule::unreached_relay,
     "void trigger_handle_3() {",
     "trigger 3: a relay that nothing runs: give it an event, or run it with TRIGGER(3, 1) or "
     "DELAY_TRIGGER(3, n) in a handler that runs"
     ", or keep it with \"// Deliberate (unreached_relay): why\" above a comment that begins \"Relay that "
     "nothing runs.\""},
    {"a trigger kept under another trigger's name runs that one's handler",
     {{"T::create(\"trigger_handle_2\");",
       "T::create(\"trigger_handle_3\");  // Deliberate (created_name): so."},
      {"T::event::NONE", "T::event::ROUND_END, 9"},
      {"// Relay, run by trigger 1.", "// Round 9 ends."},
      {"T::action::TRIGGER, 3, 1);", "T::action::RESCUE, 8);"},
      {h3_body, "    T::exec_action(T::action::TRIGGER, 4, 1);\n"},
      {"    T::add_event(tid[3], T::event::ROUND_END, 9);\n",
       "    T::add_event(tid[3], T::event::ROUND_END, 9);\n    tid[4] = T::create(\"trigger_handle_4\");\n"
       "    T::add_event(tid[4], T::event::NONE);\n"},
      {h3_body.substr(0, 0) + "\nextern const",
       "\n// Relay, run by trigger 3.\nvoid trigger_handle_4() {\n"
       "    T::exec_action(T::action::RESCUE, 4);\n}\n\nextern const"},
      {"trigger_handle_3>", "trigger_handle_3, trigger_handle_4>"}},
     Rule::cue,
     "// Relay, run by trigger 3.",
     R"m(trigger 4 is a relay, so its comment must begin "Relay, run by trigger 2 or 3.", not "Relay, run by )m"
     R"m(trigger 3.", or mend the calls that run it, at line [[TRIGGER, 4, 1);]])m"},
    {"a handler that attaches an event",
     {{h3_body, h3_body + "    T::add_event(tid[3], T::event::ROUND_BEGIN, 7);\n"}},
     Rule::form,
     "ROUND_BEGIN, 7",
     "trigger 3's handler does more than act and log: move T::add_event(tid[3], T::event::ROUND_BEGIN, 7); "
     "into init"},
    // A stage's own tid is declared where a handler too can name it, and the compiler lets it.
    {"a handler that creates a trigger in a stage's own tid",
     with_global_tid({{h3_body, h3_body + "    tid[4] = T::create(\"trigger_handle_4\");\n"}}),
     Rule::routine_kind, R"m(tid[4] = T::create("trigger_handle_4");)m",
     R"m(trigger 3's handler does more than act and log: move tid[4] = T::create("trigger_handle_4"); into init)m"},
    {"a handler that attaches an event in a stage's own tid",
     with_global_tid({{h3_body, h3_body + "    T::add_event(tid[3], T::event::ROUND_BEGIN, 7);\n"}}),
     Rule::routine_kind, "ROUND_BEGIN, 7",
     "trigger 3's handler does more than act and log: move T::add_event(tid[3], T::event::ROUND_BEGIN, 7); "
     "into init"},
    {"a handler's number with a leading zero",
     {{h3_body + "}\n", h3_body + "}\n\nvoid trigger_handle_03() {\n" + h3_body + "}\n"}},
     Rule::never_created,
     "void trigger_handle_03() {",
     "trigger_handle_03 is none of the stage's routines, which are init and its triggers' handlers: drop it, "
     "or "
     "make it the handler of a trigger that init creates"},
    {"a marker whose reason is empty",
     {{"T::action::TRIGGER, 2, 0);", "T::action::TRIGGER, 2, 2);  // Deliberate (arguments):"}},
     Rule::deliberate,
     "TRIGGER, 2, 2",
     R"m(the marker gives no reason: say why after its rule, as in "// Deliberate (arguments): why")m"},
    {"a marker whose reason follows no colon",
     {{"T::action::TRIGGER, 2, 0);", "T::action::TRIGGER, 2, 2);  // Deliberate (arguments) - so."}},
     Rule::deliberate,
     "TRIGGER, 2, 2",
     R"m(the marker's reason follows no ":": write it after one, as in "// Deliberate (arguments): why")m"},
    {"a marker whose reason runs on into a commented-out call",
     {{"    T::exec_action(T::action::TRIGGER, 2, 0);\n",
       "    // Deliberate (arguments): the host reads it\n    // T::exec_action(T::action::TRIGGER, 2, 0);\n"
       "    T::exec_action(T::action::TRIGGER, 2, 2);\n"}},
     Rule::deliberate,
     "// Deliberate (arguments)",
     "the marker keeps a finding of the rule arguments, and line [[// T::exec_action]] has none: drop the "
     "marker",
     {},
     0,
     {{Rule::arguments, "TRIGGER, 2, 2", "trigger 1: TRIGGER takes (trigger_no, switch), not (2, 2)"}}},
    {"a marker whose reason runs on over the handler's comment",
     {{"// Round 6 begins.", "// Deliberate (cue): the host reads it so\n// Round 6 starts."}},
     Rule::deliberate,
     "// Deliberate (cue)",
     "the marker's reason runs on down to trigger_handle_2, whose comment it takes in: end the reason with a "
     "full stop above the comment"},

    // The markers themselves.
    {"a marker that keeps its slip and gives no reason",
     {{"T::action::TRIGGER, 2, 0);", "T::action::TRIGGER, 2, 2);  // Deliberate (arguments)"}},
     Rule::deliberate,
     "TRIGGER, 2, 2",
     R"m(the marker gives no reason: say why after its rule, as in "// Deliberate (arguments): why")m"},
    {"a marker whose reach a commented-out call ends",
     {{"    T::exec_action(T::action::TRIGGER, 2, 0);\n",
       "    // Deliberate (trigger_named): the stage has no trigger 9, so nothing changes.\n"
       "    // T::exec_action(T::action::TRIGGER, 9, 0);\n    T::exec_action(T::action::TRIGGER, 10, 0);\n"}},
     Rule::deliberate,
     "// Deliberate (trigger_named)",
     "the marker keeps a finding of the rule trigger_named, and line [[// T::exec_action]] has none: drop "
     "the "
     "marker",
     {},
     0,
     {{Rule::trigger_named, "TRIGGER, 10, 0",
       "trigger 1: names trigger 10, which the stage lacks: TRIGGER takes (trigger_no, switch), and the "
       "stage's triggers are 1 to 3"}}},
    {"a marker whose reason ends above further comment lines",
     {{h3_body,
       "    // Deliberate (argument_kind): the host reads the number.\n    // The relief comes.\n"
       "    // It comes from the west.\n"
       "    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::moral::INCREASED, 1, 4259);\n"}},
     Rule::deliberate,
     "// Deliberate (argument_kind)",
     "the marker keeps a finding of the rule argument_kind, and line [[// The relief comes.]] has none: drop "
     "the marker",
     {},
     0,
     {{Rule::argument_kind, "G::moral::INCREASED, 1",
       "trigger 3: APPEAR_REINFORCEMENT's army_type takes a G::armytype, not G::moral::INCREASED"}}},
    {"a marker after a call that make format splits",
     {{h3_body,
       "    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::moral::INCREASED, 1,\n"
       "                   4259);  // Deliberate (argument_kind): the host reads the number.\n"}},
     Rule::form,
     "T::exec_action(T::action::APPEAR_REINFORCEMENT, G::moral::INCREASED, 1,",
     "make format splits this call to keep its trailing comment within 110 columns: put the comment on a "
     "line "
     "of its own above the call"},
    {"a marker among the lines of the unit, below the finding that it was meant for",
     {fourth_trigger("ROUND_END, 9"),
      fourth_handler,
      {unit_line,
       "extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3\n"
       "    // Deliberate (left_out): so.\n    >;"}},
     Rule::deliberate,
     "// Deliberate (left_out)",
     "the marker keeps a finding of the rule left_out, and line [[    >;]] has none, but line "
     "[[extern const StageUnit unit = stage_unit]] has: move the marker to just above line "
     "[[extern const StageUnit unit = stage_unit]]"},
    {"a marker of the rule dialogue",
     {{h3_body, "    // Deliberate (dialogue): so.\n    T::exec_action(T::action::DIALOGUE, 11630);\n"}},
     Rule::deliberate,
     "// Deliberate (dialogue)",
     R"m(a dialogue id is kept by the comment above it, "// Id 11630 is deliberate: why", and its stage is )m"
     R"m(listed in the guide's odd values: drop the marker)m",
     {},
     0,
     {{Rule::dialogue, "DIALOGUE, 11630",
       "trigger 3: DIALOGUE(11630) is none of the stage's ids, 11711 to 11720: use one of them, or keep it "
       "with "
       "\"// Id 11630 is deliberate: why\" above it, and add 11701 to the row of such ids in the guide's odd "
       "values"}}},
    {"a marker begun in lower case",
     {{"T::action::TRIGGER, 2, 0);", "T::action::TRIGGER, 2, 2);  // deliberate (arguments): so."}},
     Rule::deliberate,
     "TRIGGER, 2, 2",
     R"m(a marker begins "Deliberate", with a capital: line [[TRIGGER, 2, 2]]'s finding is "trigger 1: TRIGGER )m"
     R"m(takes (trigger_no, switch), not (2, 2) [arguments]"; to keep it, write "// Deliberate (arguments): why")m"},
    {"a marker of the rule dialogue beside no dialogue",
     {{"T::action::TRIGGER, 2, 0);", "T::action::TRIGGER, 2, 0);  // Deliberate (dialogue): so."}},
     Rule::deliberate,
     "TRIGGER, 2, 0",
     R"m(a dialogue id is kept by the comment above it, "// Id <id> is deliberate: why", and its stage is )m"
     R"m(listed in the guide's odd values: drop the marker)m"},
    {"a misspelt marker, meant for the finding at its line",
     {{"T::action::TRIGGER, 2, 0);", "T::action::TRIGGER, 2, 2);  // Deliberate (argument): so."}},
     Rule::deliberate,
     "TRIGGER, 2, 2",
     R"m(the check has no rule "argument": line [[TRIGGER, 2, 2]]'s finding is "trigger 1: TRIGGER takes )m"
     R"m((trigger_no, switch), not (2, 2) [arguments]"; to keep it, write "// Deliberate (arguments): why")m"},
    // Of the reader: each slip of a layout that C++ reads otherwise, told once at its line.
    {"a stage copied from another, its namespace not renamed",
     {},
     Rule::form,
     "namespace scenario::stage11701 {",
     R"m(the file is stage11702.cpp, so write "namespace scenario::stage11702 {", not )m"
     R"m("namespace scenario::stage11701 {")m",
     {},
     11702,
     {{Rule::form, "}  // namespace scenario::stage11701",
       R"m(close the namespace as the file's name says, with "}  // namespace scenario::stage11702", not )m"
       R"m("}  // namespace scenario::stage11701")m"}}},
    {"the namespace opened as two nested blocks",
     {{"namespace scenario::stage11701 {", "namespace scenario {\nnamespace stage11701 {"},
      {namespace_end, "}  // namespace stage11701\n}  // namespace scenario\n"}},
     Rule::form,
     "namespace scenario {",
     R"m(write the two namespaces as one, "namespace scenario::stage11701 {", and close it with one )m"
     R"m("}  // namespace scenario::stage11701")m"},
    {"an inline namespace",
     {{"namespace scenario::stage11701 {", "inline namespace scenario::stage11701 {"}},
     Rule::form,
     "inline namespace",
     R"m(write "namespace scenario::stage11701 {", not "inline namespace scenario::stage11701 {")m"},
    {"the namespace's opening line dropped",
     {{"namespace scenario::stage11701 {\n\n", ""}},
     Rule::form,
     "using T = trigger;",
     R"m(the file opens no namespace: write "namespace scenario::stage11701 {" above this line)m"},
    {"both namespace lines dropped",
     {{"namespace scenario::stage11701 {\n\n", ""}, {"\n" + namespace_end, ""}},
     Rule::form,
     "using T = trigger;",
     R"m(the file's lines stand in no namespace: write "namespace scenario::stage11701 {" above this line, )m"
     R"m(and "}  // namespace scenario::stage11701" below the file's last)m"},
    {"a routine's first line over two lines, as GNU style writes it",
     {{"void trigger_handle_2() {", "void\ntrigger_handle_2() {"}},
     Rule::form,
     "coming first.\nvoid",
     R"m(write a routine's first line as "void trigger_handle_2() {", not "void")m"},
    {"a routine's name and its brackets on two lines",
     {{"void init() {", "void init\n() {"}},
     Rule::form,
     "void init",
     R"m(write a routine's first line as "void init() {", not "void init")m"},
    {"a routine's first line without its brackets",
     {{"void trigger_handle_3() {", "void trigger_handle_3 {"}},
     Rule::form,
     "void trigger_handle_3 {",
     R"m(write a routine's first line as "void trigger_handle_3() {", not "void trigger_handle_3 {")m"},
    {"a routine's first line with a trailing return type",
     {{"void trigger_handle_1() {", "auto trigger_handle_1() -> void {"}},
     Rule::form,
     "auto trigger_handle_1",
     R"m(write a routine's first line as "void trigger_handle_1() {", not "auto trigger_handle_1() -> void {")m"},
    {"a look-alike letter in a routine's name",
     {{"void trigger_handle_2() {", "void trigger_h\xD0\xB0ndle_2() {"}},
     Rule::form,
     "ndle_2() {",
     R"m(a Cyrillic "а" (U+0430) at column 15, which looks like "a" but is another character to C++: write a )m"
     R"m(plain "a")m"},
    {"a handler's braces written as digraphs",
     {{"void trigger_handle_1() {\n", "void trigger_handle_1() <%\n"}, {"3, 1);\n}\n", "3, 1);\n%>\n"}},
     Rule::form,
     "void trigger_handle_1() <%",
     R"m(C++ reads the digraph "<%" as "{": write "{")m",
     {},
     0,
     {{Rule::form, "%>", R"m(C++ reads the digraph "%>" as "}": write "}")m"}}},
    {"a handler's closing brace written twice",
     {{"INCREASED);\n}\n", "INCREASED);\n}\n}\n"}},
     Rule::form,
     "INCREASED);\n}\n}",
     "trigger_handle_2 is closed at line [[INCREASED);\n}]] already: remove this \"}\""},
    {"the declaration of tid below its first use",
     {{"    TriggerIds tid;\n", ""}, {"4100);\n", "4100);\n    TriggerIds tid;\n"}},
     Rule::form,
     "tid[1] = T::create",
     "tid is used here, but \"TriggerIds tid;\" stands below it, at line [[4100);\n    TriggerIds tid;]]: "
     "move "
     "that line up to be init's first line"},
    {"the declaration of tid written twice",
     {{"    TriggerIds tid;\n", "    TriggerIds tid;\n    TriggerIds tid;\n"}},
     Rule::form,
     "tid;\n    TriggerIds tid;",
     "tid is declared a second time here, first at line [[void init() {\n    TriggerIds tid;]]: drop this "
     "line"},
    {"the declaration of tid in init, where the stage declares its own",
     with_global_tid({{"void init() {\n", "void init() {\n    TriggerIds tid;\n"}}), Rule::form,
     "void init() {\n    TriggerIds tid;",
     "init declares a tid of its own, which hides the stage's at line [[\nTriggerIds tid;]]: drop this line"},
    {"a using line above the namespace",
     {{"using T = trigger;\n", ""},
      {"namespace scenario::stage11701 {", "using T = trigger;\nnamespace scenario::stage11701 {"}},
     Rule::form,
     "using T = trigger;",
     "move this line below the namespace's opening line at line [[namespace scenario::stage11701 {]]"},
    {"the #include inside the namespace",
     {{"#include <scenario/trigger/stage.h>\n", ""},
      {"using T = trigger;", "#include <scenario/trigger/stage.h>\nusing T = trigger;"}},
     Rule::form,
     "#include",
     "move the #include above the namespace's opening line at line [[namespace scenario::stage11701 {]]"},
    {"the #include in double quotes",
     {{"#include <scenario/trigger/stage.h>", "#include \"scenario/trigger/stage.h\""}},
     Rule::form,
     "#include",
     R"m(write "#include <scenario/trigger/stage.h>", not "#include "scenario/trigger/stage.h"")m"},
    {"another header in place of the stage's",
     {{"#include <scenario/trigger/stage.h>", "#include <scenario/trigger/trigger.h>"}},
     Rule::form,
     "#include",
     R"m(write "#include <scenario/trigger/stage.h>", not "#include <scenario/trigger/trigger.h>")m"},
    {"the unit below the namespace's closing line",
     {{unit_line + "\n\n", ""}, {namespace_end, namespace_end + "\n" + unit_line + "\n"}},
     Rule::form,
     "extern const",
     "move the unit's definition above the namespace's closing line at line [[}  // namespace]]"},
    {"the unit above the last two routines",
     {{"// Round 6 begins. Deadline for trigger 1, which switches it off by coming first.\nvoid "
       "trigger_handle_2",
       unit_line + "\n\n// Round 6 begins. Deadline for trigger 1, which switches it off by coming "
                   "first.\nvoid trigger_handle_2"},
      {"}\n\n" + unit_line + "\n\n}", "}\n\n}"}},
     Rule::form,
     "extern const",
     "move the unit's definition below the last routine, trigger_handle_3 at line [[void trigger_handle_3() "
     "{]]: "
     "the unit can bind only the routines above it"},
    {"the unit declared above init",
     {{"void init() {", "extern const StageUnit unit;\n\nvoid init() {"}},
     Rule::form,
     "extern const StageUnit unit;",
     "drop this declaration: the unit's definition at line [[extern const StageUnit unit = ]] declares it "
     "too"},
    {"the unit declared and defined nowhere",
     {{unit_line, "extern const StageUnit unit;"}},
     Rule::form,
     "extern const StageUnit unit;",
     "the unit is declared here but defined nowhere: drop this line, and define the unit below the last "
     "routine as extern const StageUnit unit = stage_unit<init, trigger_handle_1, ...>;"},
    {"using T of another name",
     {{"using T = trigger;", "using T = scenario::trigger;"}},
     Rule::form,
     "using T = scenario",
     R"m(write "using T = trigger;", not "using T = scenario::trigger;")m"},
    {"using T of a misspelt name",
     {{"using T = trigger;", "using T = triger;"}},
     Rule::form,
     "using T = triger",
     R"m(write "using T = trigger;", not "using T = triger;")m"},
    {"G as a typedef",
     {{"using G = gamedefine;", "typedef gamedefine G;"}},
     Rule::form,
     "typedef",
     R"m(write "using G = gamedefine;", not "typedef gamedefine G;")m"},
    {"two calls joined by a comma",
     {{"    T::exec_action(T::action::TRIGGER, 2, 0);\n    T::exec_action(T::action::TRIGGER, 3, 1);\n",
       "    T::exec_action(T::action::TRIGGER, 2, 0), T::exec_action(T::action::TRIGGER, 3, 1);\n"}},
     Rule::form,
     "TRIGGER, 2, 0), T::",
     R"m("T::exec_action(T::action::TRIGGER, 2, 0), T::exec_action(T::action::TRIGGER, 3, 1);" holds more )m"
     R"m(than one call: write one call a line)m"},
    {"a stray comma after the last argument",
     {{"TRIGGER, 1, 0);", "TRIGGER, 1, 0,);"}},
     Rule::form,
     "TRIGGER, 1, 0,);",
     R"m("T::exec_action(T::action::TRIGGER, 1, 0,);" ends its arguments with a stray ",": drop it)m"},
    {"a call that ends in a backslash",
     {{"TRIGGER, 1, 0);", "TRIGGER, 1, 0); \\"}},
     Rule::form,
     "TRIGGER, 1, 0); \\",
     R"m(this line ends in "\", which joins the next line to it as C++ reads them: remove the backslash)m"},
    {"a text continued on the next line by a backslash",
     {{"TRIGGER, 1, 0);", "TRIGGER, 1, 0);\n    util::log(\"a \\\n b\");"}},
     Rule::form,
     "util::log(\"a \\",
     R"m(this line ends in "\", which joins the next line to it as C++ reads them: remove the backslash)m"},
    {"a marker that ends in a backslash",
     {{"    T::exec_action(T::action::TRIGGER, 1, 0);\n",
       "    // Deliberate (cue): so. \\\n    T::exec_action(T::action::TRIGGER, 1, 0);\n"}},
     Rule::form,
     "// Deliberate (cue): so. \\",
     R"m(this line ends in "\", which joins the next line to it as C++ reads them: remove the backslash)m"},
    {"a comment that ends in the trigraph of a backslash",
     {{"// Relay, run by trigger 1.", "// Relay, run by trigger 1. ?\?/"}},
     Rule::form,
     "?\?/",
     R"m(this comment ends in "??/", which GCC warns of as the trigraph of a "\" that would join the next line )m"
     R"m(to it: end the comment otherwise)m"},
    {"a no-break space before an argument",
     {{"TRIGGER, 1, 0",
       "TRIGGER,\xC2\xA0"
       "1, 0"}},
     Rule::form,
     "TRIGGER,\xC2\xA0"
     "1",
     "a no-break space (U+00A0) at column 39, where C++ reads only a plain blank: write a plain space"},
    {"a byte that is no character of UTF-8",
     {{"TRIGGER, 1, 0",
       "TRIGGER,\xA0"
       "1, 0"}},
     Rule::form,
     "TRIGGER,\xA0"
     "1",
     "the byte 0xA0 at column 39, which is no character of UTF-8: remove it"},
    {"a number with two leading zeros",
     {{"GROUP, 1, 4259", "GROUP, 002, 4259"}},
     Rule::form,
     "GROUP, 002",
     "C++ reads 002 as 2, since a number that begins with 0 is octal: write 2"},
    {"a trigger number with two leading zeros",
     {{"tid[3] = T::create", "tid[003] = T::create"}},
     Rule::form,
     "tid[003]",
     "C++ reads tid[003] as tid[3], since a number that begins with 0 is octal: write tid[3]"},
    {"a no-break space in a handler's comment",
     {{"// Round 6 begins.",
       "// Round\xC2\xA0"
       "6 begins."}},
     Rule::cue,
     "// Round",
     "trigger 2's comment begins \"Round\xC2\xA0"
     "6 begins.\" with a no-break space (U+00A0) at column 9: write a "
     "plain space"},
    {"a no-break space in a relay's comment",
     {{"// Relay, run by trigger 1.", "// Relay,\xC2\xA0run by trigger 1."}},
     Rule::cue,
     "// Relay,",
     "trigger 3's comment begins \"Relay,\xC2\xA0run by trigger 1.\" with a no-break space (U+00A0) at "
     "column 10: "
     "write a plain space"},
    {"a no-break space in a marker",
     {{"T::action::TRIGGER, 2, 0);", "T::action::TRIGGER, 2, 2);  // Deliberate\xC2\xA0(arguments): so."}},
     Rule::deliberate,
     "TRIGGER, 2, 2",
     "the marker holds a no-break space (U+00A0) at column 61: write a plain space"},
    {"a marker on the file's last line",
     {{namespace_end, namespace_end + "// Deliberate (cue): so.\n"}},
     Rule::deliberate,
     "// Deliberate (cue)",
     "the marker keeps a finding of the rule cue, and no line follows it: drop the marker"},
    {"a trigger left out of a unit written over two lines",
     {fourth_trigger("ROUND_END, 9"),
      fourth_handler,
      {"trigger_handle_2, trigger_handle_3>;", "trigger_handle_2,\n    trigger_handle_3>;"}},
     Rule::left_out,
     "    trigger_handle_3>;",
     "stage_unit leaves out trigger_handle_4"},
    {"the namespace's opening line without its brace",
     {{"namespace scenario::stage11701 {", "namespace scenario::stage11701"}},
     Rule::form,
     "#include <scenario/trigger/stage.h>\n\nnamespace",
     R"m(write "namespace scenario::stage11701 {", not "namespace scenario::stage11701")m"},
    {"a routine's brace written twice",
     {{"void trigger_handle_2() {", "void trigger_handle_2() {{"}},
     Rule::form,
     "void trigger_handle_2() {{",
     R"m(write a routine's first line as "void trigger_handle_2() {", not "void trigger_handle_2() {{")m"},
    {"a stray brace on a line of its own in a handler",
     {{"void trigger_handle_2() {", "void trigger_handle_2() {\n{"}},
     Rule::form,
     "void trigger_handle_2() {\n{",
     R"m(trigger 2's handler holds only calls, one a line: remove this "{")m"},
    {"a handler's name misspelt where it is defined",
     {{"void trigger_handle_2() {", "void trigger_handel_2() {"}},
     Rule::unit_list,
     "void trigger_handel_2() {",
     "rename trigger_handel_2 to trigger_handle_2, which stage_unit lists and this file does not define"},
    {"a handler defined under the next trigger's name, which init does not create",
     {{"void trigger_handle_3() {", "void trigger_handle_4() {"}},
     Rule::unit_list,
     "void trigger_handle_4() {",
     "rename trigger_handle_4 to trigger_handle_3, which stage_unit lists and this file does not define"},
    {"a handler deleted, beside the handler of the next trigger, which is no misspelling",
     {fourth_trigger("ROUND_END, 9"),
      fourth_handler,
      {"// Relay, run by trigger 1.\nvoid trigger_handle_3() {\n" + h3_body + "}\n\n", ""}},
     Rule::unit_list,
     "extern const",
     "stage_unit lists trigger_handle_3, which this file does not define: define it, or drop it from "
     "stage_unit"},
    {"init's name misspelt where it is defined",
     {{"void init() {", "void intit() {"}},
     Rule::unit_list,
     "void intit() {",
     "rename intit to init, which stage_unit lists and this file does not define"},
    {"a handler left out of the middle of `stage_unit`",
     {{"trigger_handle_1, trigger_handle_2, trigger_handle_3>", "trigger_handle_1, trigger_handle_3>"}},
     Rule::unit_list,
     "extern const",
     "stage_unit leaves out trigger_handle_2: list it before trigger_handle_3"},
    {"a handler's comment put inside it",
     {{"// Round 6 begins. Deadline for trigger 1, which switches it off by coming first.\nvoid "
       "trigger_handle_2() {\n",
       "void trigger_handle_2() {\n    // Round 6 begins. Deadline for trigger 1, which switches it off by "
       "coming first.\n"}},
     Rule::cue,
     "    // Round 6 begins.",
     R"m(trigger 2 waits for ROUND_BEGIN(6), so its comment must begin "Round 6 begins.", and stand above its )m"
     "first line: move this comment up above line [[void trigger_handle_2() {]]"},
    {"another header above the stage's",
     {{"#include <scenario/trigger/stage.h>", "#include <vector>\n#include <scenario/trigger/stage.h>"}},
     Rule::form,
     "#include <vector>",
     R"m("#include <vector>" is none of the lines that a stage holds above init: // comments, )m"
     R"m(#include <scenario/trigger/stage.h>, the namespace's opening line, "using T = trigger;", )m"
     R"m("using G = gamedefine;" and "TriggerIds tid;")m"},
    {"another header in place of the stage's, and a further one",
     {{"#include <scenario/trigger/stage.h>", "#include <scenario/stage.h>\n#include <vector>"}},
     Rule::form,
     "#include <scenario/stage.h>",
     R"m(write "#include <scenario/trigger/stage.h>", not "#include <scenario/stage.h>")m",
     {},
     0,
     {{Rule::form, "#include <vector>",
       R"m("#include <vector>" is none of the lines that a stage holds above init: // comments, )m"
       R"m(#include <scenario/trigger/stage.h>, the namespace's opening line, "using T = trigger;", )m"
       R"m("using G = gamedefine;" and "TriggerIds tid;")m"}}},
    {"using G of a misspelt name",
     {{"using G = gamedefine;", "using G = gamedefin;"}},
     Rule::form,
     "using G = gamedefin;",
     R"m(write "using G = gamedefine;", not "using G = gamedefin;")m"},
    {"a stage's own tid declared below init",
     with_global_tid({{"using G = gamedefine;\n\nTriggerIds tid;\n", "using G = gamedefine;\n"},
                      {"}\n\n// Area 4100", "}\n\nTriggerIds tid;\n\n// Area 4100"}}),
     Rule::form, "tid[1] = T::create",
     "tid is used here, but \"TriggerIds tid;\" stands below it, at line [[}\n\nTriggerIds tid;]]: move that "
     "line up "
     "above init"},
    {"a stage's own tid, which the unit binds, declared nowhere",
     with_global_tid({{"using G = gamedefine;\n\nTriggerIds tid;\n", "using G = gamedefine;\n"}}), Rule::form,
     "tid[1] = T::create",
     R"m(tid is used here, but nothing above declares it: write "TriggerIds tid;" below the namespace's opening )m"
     "line, since the unit binds it"},
    {"a unit that binds the stage's own tid, where init declares its own",
     {{"unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;",
       "unit = with_global_tid(tid, stage_unit<init, trigger_handle_1, trigger_handle_2, "
       "trigger_handle_3>);"}},
     Rule::form,
     "extern const",
     "the unit binds the stage's own tid, but init declares its own at line [[void init() {\n    TriggerIds "
     "tid;]]: "
     "move that line above init, or write the unit as extern const StageUnit unit = stage_unit<init, "
     "trigger_handle_1, ...>;"},
    {"a using line above an inline namespace",
     {{"using T = trigger;\n", ""},
      {"namespace scenario::stage11701 {", "using T = trigger;\ninline namespace scenario::stage11701 {"}},
     Rule::form,
     "using T = trigger;",
     "move this line below the namespace's opening line at line [[inline namespace]]",
     {},
     0,
     {{Rule::form, "inline namespace",
       R"m(write "namespace scenario::stage11701 {", not "inline namespace scenario::stage11701 {")m"}}},
    {"a text continued by a backslash, its closing quote first on the next line",
     {{"TRIGGER, 1, 0);", "TRIGGER, 1, 0);\n    util::log(\"go \\\n\");"}},
     Rule::form,
     "util::log(\"go \\",
     R"m(this line ends in "\", which joins the next line to it as C++ reads them: remove the backslash)m"},
    {"a curly quote that opens a text",
     {{"TRIGGER, 1, 0);", "TRIGGER, 1, 0);\n    util::log(\xE2\x80\x9Cgo\");"}},
     Rule::form,
     "util::log(\xE2\x80\x9C",
     "a left double quotation mark (U+201C) at column 15, which looks like a double quote but is another "
     "character to C++: write a plain double quote"},
    {"a character that C++ does not read in code, at the lower bound of three bytes",
     {{"TRIGGER, 1, 0);", "TRIGGER, 1, 0);\n    util::lo\xE0\xA0\x80g(\"go\");"}},
     Rule::form,
     "util::lo\xE0",
     "\"\xE0\xA0\x80\" (U+0800) at column 13, which C++ does not read in a stage's code: remove it"},
    {"an event's trigger number with a leading zero",
     {{"T::add_event(tid[1]", "T::add_event(tid[01]"}},
     Rule::form,
     "T::add_event(tid[01]",
     "C++ reads tid[01] as tid[1], since a number that begins with 0 is octal: write tid[1]"},
    {"a create of the same trigger right below it, under the next one's name",
     {{"    tid[1] = T::create(\"trigger_handle_1\");\n",
       "    tid[1] = T::create(\"trigger_handle_1\");\n    tid[1] = T::create(\"trigger_handle_2\");\n"}},
     Rule::numbering,
     "    tid[1] = T::create(\"trigger_handle_2\");",
     "trigger 2 is created here, so its id goes in tid[2], not tid[1]"},
    {"a look-alike character on the second line of a handler's comment",
     {{"// Round 6 begins. Deadline", "// Round 6\n// be\xE2\x80\x8Bgins. Deadline"}},
     Rule::cue,
     "// Round 6\n",
     "trigger 2's comment begins \"Round 6 be\xE2\x80\x8Bgins.\" with a zero-width space (U+200B) at column "
     "6 of "
     "line [[// be]]: remove it"},
    {"a no-break space in a handler's comment whose sentence is wrong",
     {{"// Round 6 begins.",
       "// Round\xC2\xA0"
       "7 begins."}},
     Rule::cue,
     "// Round\xC2\xA0",
     "trigger 2 waits for ROUND_BEGIN(6) at line [[tid[2], T::event::ROUND_BEGIN]], but its comment begins "
     "\"Round\xC2\xA0"
     "7 begins.\": begin it \"Round 6 begins.\", or mend the event; its comment holds a no-break "
     "space (U+00A0) at column 9: write a plain space"},
    {"a first sentence that runs on without a blank after its full stop",
     {{"// Round 6 begins. Deadline", "// Round 6 begins.Deadline"}},
     Rule::cue,
     "// Round 6 begins.Deadline",
     "trigger 2 waits for ROUND_BEGIN(6) at line [[tid[2], T::event::ROUND_BEGIN]], but its comment begins "
     "\"Round 6 begins.Deadline for trigger 1, which switches it off by coming first.\": begin it \"Round 6 "
     "begins.\", or mend the event"},
    {"a byte that no character of UTF-8 begins with, before bytes that would follow one",
     {{"TRIGGER, 1, 0",
       "TRIGGER,\xF5\x80\x80"
       " 1, 0"}},
     Rule::form,
     "TRIGGER,\xF5",
     "the byte 0xF5 at column 39, which is no character of UTF-8: remove it"},
    {"a zero-width joiner, the last of the blanks of U+2000 to U+200D",
     {{"TRIGGER, 1, 0",
       "TRIGGER,\xE2\x80\x8D"
       "1, 0"}},
     Rule::form,
     "TRIGGER,\xE2",
     "a zero-width joiner (U+200D) at column 39, which C++ does not read as a blank: remove it"},
    {"the #include written with a digraph",
     {{"#include", "%:include"}},
     Rule::form,
     "%:include",
     R"m(C++ reads the digraph "%:" as "#": write "#")m"},
    {"a trigraph in a text",
     {{"TRIGGER, 1, 0);", "TRIGGER, 1, 0);\n    util::log(\"why?\?!\");"}},
     Rule::form,
     "util::log(",
     R"m(the text holds "??!", which GCC warns of as a trigraph: write "?\?!")m"},
    {"a trigraph in a text, after a further question mark",
     {{"TRIGGER, 1, 0);", "TRIGGER, 1, 0);\n    util::log(\"why?\?\?!\");"}},
     Rule::form,
     "util::log(",
     R"m(the text holds "??!", which GCC warns of as a trigraph: write "?\?!")m"},
    {"a marker on the file's first line",
     {{"#include", "// Deliberate (cue): so.\n#include"}},
     Rule::deliberate,
     "// Deliberate (cue): so.",
     "the marker keeps a finding of the rule cue, and line [[\n#include]] has none: drop the marker"},
    {"two triggers deleted without renumbering the others",
     {{"    tid[2] = T::create(\"trigger_handle_2\");\n    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);\n",
       ""},
      {"tid[3] = T::create(\"trigger_handle_3\");\n    T::add_event(tid[3]",
       "tid[4] = T::create(\"trigger_handle_4\");\n    T::add_event(tid[4]"}},
     Rule::numbering,
     R"m(tid[4] = T::create("trigger_handle_4");)m",
     R"m(trigger 2 is created here, so write tid[2] and "trigger_handle_2", not tid[4] and "trigger_handle_4", )m"
     "and renumber the triggers after it, with their handlers, stage_unit and the TRIGGER and DELAY_TRIGGER "
     "calls that name them: they are numbered in the order of their creates; the calls at lines "
     "[[TRIGGER, 2, 0]] and [[TRIGGER, 3, 1]] name triggers 2 and 3, which init does not create: if those "
     "are "
     "the triggers deleted, drop those calls"},
    {"a stray character after a call",
     {{"TRIGGER, 3, 1);", "TRIGGER, 3, 1);:w"}},
     Rule::form,
     "TRIGGER, 3, 1);:w",
     R"m("T::exec_action(T::action::TRIGGER, 3, 1);:w" ends in a stray ":w": drop it)m"},
    {"a relay's comment naming a trigger that switches it off",
     {{"T::action::TRIGGER, 1, 0);",
       "T::action::TRIGGER, 1, 0);\n    T::exec_action(T::action::TRIGGER, 3, 0);"},
      {"// Relay, run by trigger 1.", "// Relay, run by trigger 2."}},
     Rule::cue,
     "// Relay, run by trigger 2.",
     R"m(trigger 3 is a relay, so its comment must begin "Relay, run by trigger 1.", not "Relay, run by trigger )m"
     R"m(2.", or mend the calls that run it, at line [[TRIGGER, 3, 1]])m"},
    {"a handler without its closing brace, before a routine whose type trails its name",
     {{"3, 1);\n}\n", "3, 1);\n"}, {"void trigger_handle_2() {", "auto trigger_handle_2() -> void {"}},
     Rule::form,
     "3, 1);",
     R"m(end trigger_handle_1 after this line with a "}" alone on its line: it runs on into trigger_handle_2)m",
     {},
     0,
     {{Rule::form, "auto trigger_handle_2",
       R"m(write a routine's first line as "void trigger_handle_2() {", not "auto trigger_handle_2() -> void {")m"}}},
    {"an empty handler's braces with more after them on its line",
     {{"void trigger_handle_3() {\n" + h3_body + "}", "void trigger_handle_3() {} x"}},
     Rule::form,
     "void trigger_handle_3() {} x",
     R"m(write a routine's first line as "void trigger_handle_3() {", not "void trigger_handle_3() {} x")m"},
    {"a call split over lines and not closed",
     {{"T::action::TRIGGER, 1, 0);", "T::action::TRIGGER, 1,\n        0"}},
     Rule::form,
     "T::action::TRIGGER, 1,",
     "keep each call on one line, so that it can be checked"},
    {"a stage's own tid above the namespace",
     with_global_tid(
         {{"using G = gamedefine;\n\nTriggerIds tid;\n", "using G = gamedefine;\n"},
          {"namespace scenario::stage11701 {", "TriggerIds tid;\n\nnamespace scenario::stage11701 {"}}),
     Rule::form, "stage.h>\n\nTriggerIds tid;",
     "move this line below the namespace's opening line at line [[\nnamespace scenario::stage11701 {]]"},
    {"the namespace's opening line with a stray character before its brace",
     {{"namespace scenario::stage11701 {", "namespace scenario::stage11701 ({"}},
     Rule::form,
     "stage11701 ({",
     R"m(write "namespace scenario::stage11701 {", not "namespace scenario::stage11701 ({")m"},
    {"the namespace's opening line ended by a semicolon",
     {{"namespace scenario::stage11701 {", "namespace scenario::stage11701;"}},
     Rule::form,
     "stage11701;",
     R"m(write "namespace scenario::stage11701 {", not "namespace scenario::stage11701;")m"},
    {"a handler's first line deleted",
     {{"void trigger_handle_1() {\n", ""}},
     Rule::form,
     "T::exec_action(T::action::TRIGGER, 2, 0);",
     R"m(this call stands outside any routine: write its routine's first line, "void trigger_handle_1() {", )m"
     "above it"},
    {"init's first line deleted",
     {{"void init() {\n", ""}},
     Rule::form,
     "tid[1] = T::create",
     R"m(this call stands outside any routine: write its routine's first line, "void init() {", above it)m"},
    {"init's first line without its brace, its calls below it",
     {{"void init() {", "void init()"}},
     Rule::form,
     "void init()",
     R"m(write a routine's first line as "void init() {", not "void init()")m"},
    {"a stray brace after a call, above the routine's other calls",
     {{"tid[1] = T::create(\"trigger_handle_1\");", "tid[1] = T::create(\"trigger_handle_1\");}"}},
     Rule::form,
     "trigger_handle_1\");}",
     "remove this \"}\": init goes on below it, to its \"}\" at line [[T::event::NONE);\n}]]"},
    {"a stray brace after the unit, above the namespace's closing line",
     {{"trigger_handle_3>;", "trigger_handle_3>;}"}},
     Rule::form,
     "trigger_handle_3>;}",
     R"m(remove this "}": the namespace is closed at line [[}  // namespace]])m"},
    {"a stray brace on a line of its own above the namespace's closing line",
     {{"trigger_handle_3>;\n", "trigger_handle_3>;\n}\n"}},
     Rule::form,
     "trigger_handle_3>;\n}",
     R"m(remove this "}": the namespace is closed at line [[}  // namespace]])m"},
    // A misspelling is a name within two letters' edits of the one listed, and the only such name.
    {"a handler's name with two letters left out where it is defined",
     {{"void trigger_handle_2() {", "void trigger_hndl_2() {"}},
     Rule::unit_list,
     "void trigger_hndl_2() {",
     "rename trigger_hndl_2 to trigger_handle_2, which stage_unit lists and this file does not define"},
    {"a handler's name with two letters too many where it is defined",
     {{"void trigger_handle_2() {", "void trigger_hanndlee_2() {"}},
     Rule::unit_list,
     "void trigger_hanndlee_2() {",
     "rename trigger_hanndlee_2 to trigger_handle_2, which stage_unit lists and this file does not define"},
    {"a handler's name with two letters in place of others, where it is defined",
     {{"void trigger_handle_3() {", "void trigger_hendla_3() {"}},
     Rule::unit_list,
     "void trigger_hendla_3() {",
     "rename trigger_hendla_3 to trigger_handle_3, which stage_unit lists and this file does not define"},
    {"a handler's name three letters' edits from the one listed",
     {{"void trigger_handle_2() {", "void my_trigger_handle_2() {"}},
     Rule::unit_list,
     "extern const",
     "stage_unit lists trigger_handle_2, which this file does not define: define it, or drop it from "
     "stage_unit"},
    {"two names, each within two letters' edits of a handler's that the file lacks",
     {{"void trigger_handle_2() {", "void trigger_handel_2() {"},
      {"// Relay, run by trigger 1.\nvoid trigger_handle_3() {",
       "void trigger_handle_2x() {\n}\n\n// Relay, run by trigger 1.\nvoid trigger_handle_3() {"}},
     Rule::unit_list,
     "extern const",
     "stage_unit lists trigger_handle_2, which this file does not define: define it, or drop it from "
     "stage_unit"},
    {"the first handler left out of `stage_unit`",
     {{"init, trigger_handle_1, trigger_handle_2", "init, trigger_handle_2"}},
     Rule::unit_list,
     "extern const",
     "stage_unit leaves out trigger_handle_1: list it before trigger_handle_2"},
    {"a block in a handler",
     {{h3_body, "    {\n" + h3_body + "    }\n"}},
     Rule::form,
     "void trigger_handle_3() {\n    {",
     R"m(trigger 3's handler holds no conditions, loops or returns, only calls, and so not "{")m"},
    {"a trigger deleted from the middle, the creates below going on from the next number",
     {fourth_trigger("ROUND_END, 9"),
      {"    tid[2] = T::create(\"trigger_handle_2\");\n    T::add_event(tid[2], T::event::ROUND_BEGIN, 6);\n",
       ""}},
     Rule::numbering,
     R"m(tid[3] = T::create("trigger_handle_3");)m",
     R"m(trigger 2 is created here, so write tid[2] and "trigger_handle_2", not tid[3] and "trigger_handle_3", )m"
     "and renumber the triggers after it, with their handlers, stage_unit and the TRIGGER and DELAY_TRIGGER "
     "calls that name them: they are numbered in the order of their creates; the call at line "
     "[[TRIGGER, 2, 0]] names trigger 2, which init does not create: if that is the trigger deleted, drop "
     "the call"},
    {"a relay run by a delay, under a comment of another runner",
     {{"T::action::TRIGGER, 3, 1);", "T::action::DELAY_TRIGGER, 3, 2);"}},
     Rule::cue,
     "// Relay, run by trigger 1.",
     R"m(trigger 3 is a relay, so its comment must begin "Relay, run 2 rounds after trigger 1.", not "Relay, run )m"
     R"m(by trigger 1.", or mend the calls that run it, at line [[DELAY_TRIGGER, 3, 2]])m"},
    {"a handler's sentence written after its first call",
     {{"// Round 6 begins. Deadline for trigger 1, which switches it off by coming first.\n", ""},
      {"T::action::TRIGGER, 1, 0);", "T::action::TRIGGER, 1, 0);  // Round 6 begins."}},
     Rule::cue,
     "void trigger_handle_2() {",
     R"m(trigger 2 waits for ROUND_BEGIN(6), so its comment must begin "Round 6 begins.", and it has none)m"},
    {"tid's declaration broken over two lines",
     {{"    TriggerIds tid;", "    Trigg\n    erIds tid;"}},
     Rule::form,
     "    Trigg\n",
     R"m(init may hold "TriggerIds tid;" first, then tid[k] = T::create("trigger_handle_k") and T::add_event(tid[k], T::event::NAME, ...), )m"
     R"m(one call a line, and not "Trigg")m",
     {},
     0,
     {{Rule::form, "erIds tid;",
       R"m(init may hold "TriggerIds tid;" first, then tid[k] = T::create("trigger_handle_k") and T::add_event(tid[k], T::event::NAME, ...), )m"
       R"m(one call a line, and not "erIds tid;")m"}}},
    {"handlers listed out of order in a unit written over two lines",
     {{"trigger_handle_2, trigger_handle_3>;", "trigger_handle_3,\n    trigger_handle_2>;"}},
     Rule::unit_list,
     "extern const",
     "stage_unit lists trigger_handle_3 where trigger_handle_2 belongs"},
};

const std::vector<Clean> clean_samples = {
    {"the guide's stage", {}},
    {"the namespace's brace on the line below it", {{"stage11701 {\n\nusing", "stage11701\n{\n\nusing"}}},
    {"the namespace's opening line without a blank before its brace, or indented",
     {{"namespace scenario::stage11701 {", "  namespace scenario::stage11701{"}}},
    {"an empty handler, its braces on one line",
     {{"void trigger_handle_3() {\n" + h3_body + "}", "void trigger_handle_3() {}"}}},
    {"an empty handler, a blank between its braces",
     {{"void trigger_handle_3() {\n" + h3_body + "}", "void trigger_handle_3() { }"}}},
    {"a text that holds what would be a trigraph, escaped as C++ writes it",
     {{h3_body, h3_body + "    util::log(\"why?\\?!\");\n"}}},
    {"a byte-order mark before the first line", {{"#include", "\xEF\xBB\xBF#include"}}},
    {"a comment line ended by a lone carriage return, as the compiler ends it",
     {{h3_body, "    // Group 1 comes in.\r" + h3_body}}},
    {"a text that holds escaped quotes and two slashes",
     {{h3_body, "    util::log(\"say \\\"go\\\" // now\");\n" + h3_body}}},
    {"a kind kept, whose number is none of the kind that its place takes",
     {{"G::moral::INCREASED);", "G::ai::ESCAPE);  // Deliberate (argument_kind): the host reads 4 so."}}},
    {"an event that trigger.h reserves, kept, under the comment that it never runs",
     {{"T::event::NONE);", "T::event::GROUP_ARMY_RANGE);  // Deliberate (arguments): for a later host."},
      {"// Relay, run by trigger 1.", "// Waits for GROUP_ARMY_RANGE(), which the stand-in never raises."},
      {"T::action::TRIGGER, 3, 1);", "T::action::RESCUE, 8);"}}},
    {"a trigger kept under a misspelt name, before one that runs a relay",
     {{"T::create(\"trigger_handle_1\");",
       "T::create(\"trigger_handel_1\");  // Deliberate (created_name): so."},
      {"T::action::TRIGGER, 3, 1);", "T::action::RESCUE, 8);"},
      {"G::moral::INCREASED);\n", "G::moral::INCREASED);\n    T::exec_action(T::action::TRIGGER, 3, 1);\n"},
      {"// Relay, run by trigger 1.", "// Relay, run by trigger 2."}}},
    {"a comment that says deliberate in lower case, and no marker",
     {{"T::action::TRIGGER, 2, 0);", "T::action::TRIGGER, 2, 0);  // deliberate choice: it comes first."}}},
    {"a marker whose reason ends without a full stop right above its line",
     {{"    T::exec_action(T::action::TRIGGER, 2, 0);\n",
       "    T::exec_action(T::action::TRIGGER, 2, 0);\n    // Deliberate (trigger_named): the stage has no "
       "trigger 9\n"
       "    T::exec_action(T::action::TRIGGER, 9, 0);\n"}}},
    {"a relay kept unreached by a marker above its comment",
     {{"T::action::TRIGGER, 3, 1);", "T::action::TRIGGER, 3, 0);"},
      {"// Relay, run by trigger 1.\n",
       "// Deliberate (unreached_relay): the orders are never given.\n// Relay that nothing runs.\n"}}},
    {"a mark whose ids run on over two lines",
     {{h3_body, "    // Ids 11621 and\n    // 10245 are deliberate: texts of stages 11602 and 10204.\n" +
                    odd_dialogue + "    T::exec_action(T::action::DIALOGUE, 10245);\n"}}},
    {"a text that holds an opening bracket", {{h3_body, "    util::log(\"relief (at last\");\n" + h3_body}}},
    {"a blank before the semicolon of a call",
     {{"T::action::TRIGGER, 1, 0);", "T::action::TRIGGER, 1, 0) ;"}}},
    {"a comment after the unit, and among its lines",
     {{unit_line,
       "extern const StageUnit unit =  // The three triggers.\n    // In their order.\n"
       "    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;  // All of them."}}},
    {"a marker after a handler's first line",
     {{"void trigger_handle_3() {", "void trigger_handle_3() {  // Deliberate (unreached_relay): for later."},
      {"// Relay, run by trigger 1.\n", "// Relay that nothing runs.\n"},
      {"T::action::TRIGGER, 3, 1);", "T::action::TRIGGER, 3, 0);"}}},
    {"a marked id whose call has a comment of its own",
     {{h3_body, mark + "    T::exec_action(T::action::DIALOGUE, 11621);  // The relief.\n"}}},
    {"a kept slip whose marker stands above a handler's comment of two lines",
     {{"// Relay, run by trigger 1.\n",
       "// Deliberate (cue): the stage data name it so.\n// Relay for trigger 1,\n// which brings the "
       "relief.\n"}}},
    {"a log line and a message box",
     {{h3_body, "    util::log(\"trigger_action_3\");\n    util::messagebox(\"Relief!\");\n" + h3_body}}},
    {"trigger:: and gamedefine:: in full",
     {{"T::exec_action(T::action::TRIGGER, 1, 0)", "trigger::exec_action(trigger::action::TRIGGER, 1, 0)"},
      {"G::moral::INCREASED", "gamedefine::moral::INCREASED"}}},
    {"an alliance by name, and the colours",
     {{h3_body,
       "    T::exec_action(T::action::CHANGE_ALLIANCE, 9, G::alliance::ALLIANCE_B, 0, \"aa460b\");\n"
       "    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 4, 1, 170070011);\n"
       "    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 4, 1, 11159051);\n"
       "    T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, 0);\n"}}},
    {"a dialogue id that the comment above marks, and a trailing comment",
     {{h3_body,
       "    // Ids 11621 and 10245 are deliberate: the host shows texts numbered for stages 11602 and "
       "10204.\n"
       "    T::exec_action(T::action::DIALOGUE, 11621);\n"
       "    T::exec_action(T::action::DIALOGUE, 10245);\n"
       "    T::exec_action(T::action::DIALOGUE, 11720);\n"
       "    T::exec_action(T::action::DIALOGUE, 11520);  // Id 11520 is deliberate: the host needs it.\n"}}},
    {"texts and comments that hold slashes",
     {{h3_body,
       "    util::log(\"see http://example.org/a//b\");\n"
       "    util::messagebox(\"Relief!\");  // After a text.\n"
       "    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 1, 4259);// Before format.\n"
       "    T::exec_action(T::action::APPEAR_REINFORCEMENT, G::armytype::GROUP, 2, 4259);  //\n"}}},
    {"texts and comments that hold what would begin a comment or end a call",
     {{h3_body,
       "    util::log(\"see /* here */\");\n    util::messagebox(\"done); next\");  // not /* a block\n" +
           h3_body}}},
    {"a note parted by a blank line from the comment of the handler below it",
     {{"// Relay, run by trigger 1.\n",
       "// Trigger 3 brings in the relief.\n\n// Relay, run by trigger 1.\n"}}},
    {"lines that end in blanks, or as on Windows",
     {{"void trigger_handle_3() {\n" + h3_body,
       "void trigger_handle_3() {  \r\n    T::exec_action(T::action::APPEAR_REINFORCEMENT, "
       "G::armytype::GROUP, 1, "
       "4259); \t\r\n"},
      {"unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;",
       "unit = \r\n    stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;  \r"}}},
    {"a mark over two lines, and a blank line in a handler",
     {{h3_body,
       "    // Id 11621 is deliberate: the host shows a text numbered for stage 11602, which the players\n"
       "    // know from there.\n" +
           odd_dialogue + "\n" + h3_body}}},
    {"lines that make format has not yet laid out",
     {{"T::add_event(tid[2], T::event::ROUND_BEGIN, 6);", "T::add_event( tid[2],T::event::ROUND_BEGIN,6 );"},
      {"tid[3] = T::create(\"trigger_handle_3\");", "tid[3]=T::create( \"trigger_handle_3\" );"},
      {h3_body, "    T::exec_action(T::action::APPEAR_REINFORCEMENT,G::armytype::GROUP,  1,4259);\n"}}},
    {"a global tid",
     {{"    TriggerIds tid;\n", ""},
      {"using G = gamedefine;\n", "using G = gamedefine;\n\nTriggerIds tid;\n"},
      {"unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;",
       "unit =\n    with_global_tid(tid, stage_unit<init, trigger_handle_1, trigger_handle_2, "
       "trigger_handle_3>);"}}},
};

// The sample's text, or the reason that it cannot be planted.
std::pair<std::string, std::string> planted(std::string text, const Edits& edits) {
    for (const auto& [was, becomes] : edits) {
        const std::size_t at = text.find(was);
        if (at == std::string::npos || text.find(was, at + 1) != std::string::npos) {
            return {"", "the guide's stage does not hold \"" + was + "\" once"};
        }
        text.replace(at, was.size(), becomes);
    }
    return {text, ""};
}

// The line, from 1, on which `at` ends, where it occurs once in the text; 0 where it does not.
int line_of(const std::string& text, const std::string& at) {
    const std::size_t found = text.find(at);
    if (at.empty() || found == std::string::npos || text.find(at, found + 1) != std::string::npos) return 0;
    return 1 + static_cast<int>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(found + at.size() - 1), '\n'));
}

// The message with each "[[text]]" replaced by the line on which that text ends.
std::string with_lines(std::string message, const std::string& text) {
    for (std::size_t open = message.find("[["); open != std::string::npos; open = message.find("[[", open)) {
        const std::size_t close = message.find("]]", open);
        if (close == std::string::npos) break;
        const std::string line = std::to_string(line_of(text, message.substr(open + 2, close - open - 2)));
        message.replace(open, close + 2 - open, line);
        open += line.size();
    }
    return message;
}

// Read and judged as a stage file is, its markers keeping their findings.
Verdict check_planted(const std::string& text, int stage_id,
                      const std::function<void(Behaviour&)>& unit_does) {
    const StageText stage = read_stage(stage_id, text);
    Behaviour behaviour = as_written(stage);
    if (unit_does) unit_does(behaviour);
    return check_stage(stage, behaviour, stage.markers);
}

std::string listed(const Findings& findings) {
    std::string text;
    for (const Finding& finding : findings) {
        text += "\n  " + std::to_string(finding.line) + ": " + finding.message + " (" +
                std::string(rule_name(finding.rule)) + ')';
    }
    return text.empty() ? " nothing" : text;
}

TEST(StageCheck, ReportsEachPlantedSlipOnceAtItsLine) {
    const GuideStage stage = guide_stage();
    std::set<Rule> tested;
    for (const Sample& sample : samples) {
        const auto [text, problem] = planted(stage.text, sample.edits);
        const int line = line_of(text, sample.at);
        if (!problem.empty() || line == 0) {
            ADD_FAILURE() << sample.slip << ": "
                          << (problem.empty() ? "the planted stage does not hold \"" + sample.at + "\" once"
                                              : problem);
            continue;
        }
        const Verdict verdict =
            check_planted(text, sample.stage_id != 0 ? sample.stage_id : stage.id, sample.unit_does);
        Findings expected{{sample.rule, line, with_lines(sample.message, text)}};
        for (const Also& also : sample.more) {
            expected.push_back({also.rule, line_of(text, also.at), with_lines(also.message, text)});
        }
        std::ranges::stable_sort(expected, {},
                                 [](const Finding& each) { return std::tie(each.line, each.rule); });
        EXPECT_EQ(verdict.findings, expected) << sample.slip << " gives" << listed(verdict.findings);
        EXPECT_EQ(verdict.judged_by_every_rule, sample.rule > Rule::unit_list)
            << sample.slip << ": a slip of the form or the order is reported alone, and no other is";
        tested.insert(sample.rule);
    }
    for (int rule = 0; !rule_name(Rule{rule}).empty(); ++rule) {
        EXPECT_TRUE(tested.contains(Rule{rule})) << "no sample breaks the rule " << rule_name(Rule{rule});
    }
}

// Each line that cannot be read is one finding, and the file is read on past it.
TEST(StageCheck, ReadsOnPastEachLineThatItCannotRead) {
    const GuideStage stage = guide_stage();
    const auto [text, problem] = planted(
        stage.text,
        {{"// Area 4100", "/* Triggers 1 and 2\n   switch each other off. */\n// Area 4100"},
         {"void trigger_handle_1() {\n",
          "inline void trigger_handle_1() {\n    return;\n"
          "    T::exec_action(T::action::TRIGGER, 2, 0);T::exec_action(T::action::TRIGGER, 3, 1);\n"},
         {"// Round 6", "/**/\n// Round 6"},
         {"void trigger_handle_2() {\n",
          "void trigger_handle_2()\n{\n    for (int i = 0; i < 2; ++i) {\n"
          "        T::exec_action(T::action::TRIGGER, 1, 0);\n    }\n"
          "    while (true) {\n    }\n"},
         {h3_body + "}\n",
          "    T::exec_action(\n        T::action::APPEAR_REINFORCEMENT,\n"
          "        G::armytype::GROUP, 1, 4259);\n}  // trigger 3\n"},
         {"\nextern const",
          "void prepare();\nint rounds = 6;\navoid(1);\nvoid_all(2);\nvoid (*hook)();\n\nextern const"}});
    ASSERT_EQ(problem, "");
    // Each at the line on which its text ends.
    const std::vector<std::pair<std::string, std::string>> expected_at = {
        {"/* Triggers", R"m(write comments with // at the start of each line, not "/* Triggers 1 and 2")m"},
        {"inline void trigger_handle_1() {",
         R"m(write a routine's first line as "void trigger_handle_1() {", not "inline void trigger_handle_1() {")m"},
        {"return;",
         R"m(trigger 1's handler holds no conditions, loops or returns, only calls, and so not "return;")m"},
        {"0);T::exec_action",
         R"m("T::exec_action(T::action::TRIGGER, 2, 0);T::exec_action(T::action::TRIGGER, 3, 1);" holds more than )m"
         R"m(one call: write one call a line)m"},
        {"/**/", R"m(write comments with // at the start of each line, not "/**/")m"},
        {"void trigger_handle_2()\n",
         R"m(write a routine's first line as "void trigger_handle_2() {", not "void trigger_handle_2()")m"},
        {"for (int i",
         R"m(trigger 2's handler holds no conditions, loops or returns, only calls, and so not )m"
         R"m("for (int i = 0; i < 2; ++i) {")m"},
        {"T::exec_action(\n", "keep each call on one line, so that it can be checked"},
        {"}  // trigger 3",
         R"m(end trigger_handle_3 with a "}" alone on its line, and put what follows it above the routine, )m"
         R"m(not "}  // trigger 3")m"},
        {"void prepare();", R"m(write a routine's first line as "void prepare() {", not "void prepare();")m"},
        {"int rounds",
         R"m("int rounds = 6;" is none of the lines that a stage holds between its routines: // comments, )m"
         R"m("void NAME() {" and the definition of its unit)m"},
        {"avoid(1);",
         R"m("avoid(1);" is none of the lines that a stage holds between its routines: // comments, )m"
         R"m("void NAME() {" and the definition of its unit)m"},
        {"void_all(2);",
         R"m("void_all(2);" is none of the lines that a stage holds between its routines: // comments, )m"
         R"m("void NAME() {" and the definition of its unit)m"},
        {"void (*hook)();",
         R"m("void (*hook)();" is none of the lines that a stage holds between its routines: // comments, )m"
         R"m("void NAME() {" and the definition of its unit)m"},
    };
    std::vector<std::pair<int, std::string>> expected;
    for (const auto& [at, message] : expected_at) expected.emplace_back(line_of(text, at), message);
    std::vector<std::pair<int, std::string>> found;
    for (const Finding& finding : check_planted(text, stage.id, {}).findings) {
        found.emplace_back(finding.line, finding.message);
    }
    EXPECT_EQ(found, expected);
}

// Whatever ends its lines, a stage's finding stands at the line that the compiler counts.
TEST(StageCheck, CountsLinesAsTheCompilerDoes) {
    const std::vector<std::string> lines = {
        "#include <scenario/trigger/stage.h>",
        "namespace scenario::stage11701 {",
        "using T = trigger;",
        "void init() {",
        "    TriggerIds tid;",
        "    tid[1] = T::create(\"trigger_handle_1\");",
        "    T::add_event(tid[1], T::event::ROUND_BEGINS, 6);",
        "}",
        "// Round 6 begins.",
        "void trigger_handle_1() {",
        "}",
        "extern const StageUnit unit = stage_unit<init, trigger_handle_1>;",
        "}  // namespace scenario::stage11701"};
    const auto joined = [&](const std::string& ending, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) text += lines[i] + ending;
        return text;
    };
    const Findings unknown_code = {{Rule::form, 7, "trigger.h names no event ROUND_BEGINS"}};
    for (const std::string ending : {"\n", "\r\n", "\r"}) {
        EXPECT_EQ(check_planted(joined(ending, lines.size()), 11701, {}).findings, unknown_code)
            << (ending == "\r\n" ? "CR LF"
                : ending == "\r" ? "CR"
                                 : "LF");
    }
    // LF CR is two line breaks, and a blank first line is a line.
    EXPECT_EQ(check_planted(joined("\n\r", lines.size()), 11701, {}).findings,
              (Findings{{Rule::form, 13, "trigger.h names no event ROUND_BEGINS"}}));
    EXPECT_EQ(check_planted('\n' + joined("\n", lines.size()), 11701, {}).findings,
              (Findings{{Rule::form, 8, "trigger.h names no event ROUND_BEGINS"}}));
    // The last line's own end is no line of its own.
    EXPECT_EQ(check_planted(joined("\r\n", lines.size() - 1), 11701, {}).findings,
              (Findings{unknown_code.front(),
                        {Rule::form, 12,
                         "the namespace opened at line 2 is not closed: end the file with \"}  // namespace "
                         "scenario::stage11701\""}}));
}

// A line of a call in each form that the reader tells apart: in place of trigger 3's action, or as a line of
// init after the declaration of tid, and the findings that it gives at that line.
TEST(StageCheck, ReadsEachFormOfACall) {
    const std::string may_hold =
        R"m(trigger 3's handler may hold T::exec_action(T::action::NAME, ...), )m"
        R"m(util::log("...") and util::messagebox("..."), one call a line, and not )m";
    const std::string init_may_hold =
        R"m(init may hold "TriggerIds tid;" first, then tid[k] = T::create("trigger_handle_k") and )m"
        R"m(T::add_event(tid[k], T::event::NAME, ...), one call a line, and not )m";
    const std::string cannot_read = R"m(: write a number in digits, a text in double quotes, and a name of )m"
                                    R"m(gamedefine.h as in G::ai::RADICAL)m";
    const std::string escape = R"m(: write the character itself, or one of \" \\ \n \t)m";
    struct Form {
        bool in_init;
        std::string line;
        std::vector<std::pair<Rule, std::string>> findings;
    };
    const std::vector<Form> forms = {
        {false,
         R"m(util::log("a\x41");)m",
         {{Rule::form, R"m(cannot read the escape \x in the text "a\x41")m" + escape}}},
        {false,
         R"m(util::messagebox("a\q");)m",
         {{Rule::form, R"m(cannot read the escape \q in the text "a\q")m" + escape}}},
        {false,
         R"m(T::exec_action(T::action::DIALOGUE, "a\x41");)m",
         {{Rule::form, R"m(cannot read the escape \x in the text "a\x41")m" + escape}}},
        {true,
         R"m(tid[4] = T::create("trigger_\x68andle_4");)m",
         {{Rule::form, R"m(cannot read the escape \x in the text "trigger_\x68andle_4")m" + escape}}},
        {false, "util::log(trigger);", {{Rule::form, may_hold + R"m("util::log(trigger);")m"}}},
        {false, R"m(util::logs("a");)m", {{Rule::form, may_hold + R"m("util::logs("a");")m"}}},
        {false, R"m(util::log("a"));)m", {{Rule::form, may_hold + R"m("util::log("a"));")m"}}},
        {false, R"m(util::log("a", 1);)m", {{Rule::form, may_hold + R"m("util::log("a", 1);")m"}}},
        {false, R"m(util::log("");)m", {}},
        {true,
         R"m(tid[1] = T::create("trigger_handle_1"), 2);)m",
         {{Rule::form, init_may_hold + R"m("tid[1] = T::create("trigger_handle_1"), 2);")m"}}},
        {false,
         "T::exec_action(T::action::ARMY_MORALE, f(1), 2, G::moral::INCREASED);",
         {{Rule::form, R"m(cannot read the argument "f(1)")m" + cannot_read}}},
        {false,
         "T::exec_action(T::action::ARMY_MORALE, G::armytype::COUNTRY.x, 2, G::moral::INCREASED);",
         {{Rule::form, R"m(cannot read the argument "G::armytype::COUNTRY.x")m" + cannot_read}}},
        {false,
         R"m(util::log("unclosed);)m",
         {{Rule::form,
           R"m("util::log("unclosed);" holds a text that is not closed: end it with a double quote)m"}}},
        {false,
         "T::exec_action(T::event::DIALOGUE, 11711);",
         {{Rule::form, may_hold + R"m("T::exec_action(T::event::DIALOGUE, 11711);")m"}}},
        {false,
         "T::exec_action(T::action::DIALOGUE 11711);",
         {{Rule::form, may_hold + R"m("T::exec_action(T::action::DIALOGUE 11711);")m"}}},
        {false,
         "T::exec_action(T::action::(11711));",
         {{Rule::form, may_hold + R"m("T::exec_action(T::action::(11711));")m"}}},
        {false, "T::exec_action(T::action::WAITS);", {{Rule::form, "trigger.h names no action WAITS"}}},
        {true,
         "T::add_event(tid[3], T::action::NONE);",
         {{Rule::form, init_may_hold + R"m("T::add_event(tid[3], T::action::NONE);")m"}}},
        {true,
         R"m(tid[9999999999] = T::create("trigger_handle_9999999999");)m",
         {{Rule::form, init_may_hold + R"m("tid[9999999999] = T::create("trigger_handle_9999999999");")m"}}},
        {true,
         R"m(tid[123456789] = T::create("trigger_handle_123456789");)m",
         {{Rule::numbering,
           "trigger 1 is created here, so write tid[1] and \"trigger_handle_1\", not tid[123456789] "
           "and \"trigger_handle_123456789\", and renumber the triggers after it, with their handlers, "
           "stage_unit and the TRIGGER and DELAY_TRIGGER calls that name them: they are numbered in the "
           "order of "
           "their creates"}}},
        {true,
         R"m(tid[07] = T::create("trigger_handle_7");)m",
         {{Rule::form,
           "C++ reads tid[07] as tid[7], since a number that begins with 0 is octal: write tid[7]"}}},
        {true,
         R"m(tid[09] = T::create("trigger_handle_9");)m",
         {{Rule::form, "C++ cannot read tid[09], since a number that begins with 0 is octal: write tid[9]"}}},
        {true,
         R"m(tid[00] = T::create("trigger_handle_0");)m",
         {{Rule::form,
           "C++ reads tid[00] as tid[0], since a number that begins with 0 is octal: write tid[0]"}}},
        {true,
         R"m(tid[0] = T::create("trigger_handle_0");)m",
         {{Rule::numbering,
           "trigger 1 is created here, so write tid[1] and \"trigger_handle_1\", not tid[0] and "
           "\"trigger_handle_0\", and renumber the triggers after it, with their handlers, stage_unit and "
           "the TRIGGER and DELAY_TRIGGER calls that name them: "
           "they are "
           "numbered in the order "
           "of their creates"}}},
        {false,
         "T::exec_action(T::action::DIALOGUE, -017);",
         {{Rule::form, "C++ reads -017 as -15, since a number that begins with 0 is octal: write -17"}}},
        {false,
         "T::exec_action(T::action::DIALOGUE, 0777777777777);",
         {{Rule::form,
           "C++ cannot read 0777777777777, since a number that begins with 0 is octal: write "
           "777777777777"}}},
        {false,
         "T::exec_action(T::action::DIALOGUE, (11711));",
         {{Rule::form, R"m(cannot read the argument "(11711)")m" + cannot_read}}},
        {false,
         "T::exec_action(T::action::DIALOGUE, f(1, 2));",
         {{Rule::form, R"m(cannot read the argument "f(1,2)")m" + cannot_read}}},
        {false,
         "T::exec_action(T::action::DIALOGUE, a[1, 2]);",
         {{Rule::form, R"m(cannot read the argument "a[1,2]")m" + cannot_read}}},
        {false,
         "T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, 0, 0x1);",
         {{Rule::form, R"m(cannot read the argument "0x1")m" + cannot_read}}},
        {false,
         R"m(T::exec_action(T::action::CHANGE_ALLIANCE, 9, 2, 0, "a,b");)m",
         {{Rule::colour,
           R"m(trigger 3: CHANGE_ALLIANCE's colour takes 0, six lower-case hexadecimal digits as in "aa460b", or )m"
           R"m(red, green and blue in three decimal digits each as in 170070011, not "a,b")m"}}},
    };
    const GuideStage stage = guide_stage();
    for (const Form& form : forms) {
        const auto [text, problem] =
            form.in_init
                ? planted(stage.text,
                          {{"    TriggerIds tid;\n", "    TriggerIds tid;\n    " + form.line + '\n'}})
                : planted(stage.text, {{h3_body, "    " + form.line + '\n'}});
        ASSERT_EQ(problem, "");
        const int line = line_of(text, form.line);
        Findings expected;
        for (const auto& [rule, message] : form.findings) expected.push_back({rule, line, message});
        EXPECT_EQ(check_planted(text, stage.id, {}).findings, expected) << form.line;
    }
}

// The unit in each form that the reader tells apart, in place of the guide's: what it gives at its line.
TEST(StageCheck, ReadsEachFormOfAUnit) {
    const std::string write_the_unit =
        "write the unit as extern const StageUnit unit = stage_unit<init, trigger_handle_1, ...>;";
    const std::string listed = "init, trigger_handle_1, trigger_handle_2, trigger_handle_3";
    const std::vector<std::pair<std::string, std::string>> forms = {
        {"extern const StageUnit unit = stage_unit<" + listed + ">;", ""},
        {"extern const StageUnit\n    unit = stage_unit<" + listed + ">;", ""},
        {"extern const StageUnit unit=stage_unit<" + listed + ">;", ""},
        {"extern const StageUnit unit = stage_unit<init,\n    trigger_handle_1, trigger_handle_2, "
         "trigger_handle_3>;",
         ""},
        {"extern const StageUnit unit = stage_unit<" + listed + ",>;", write_the_unit},
        {"extern const StageUnit unit = stage_unit<init,, trigger_handle_1, trigger_handle_2, "
         "trigger_handle_3>;",
         write_the_unit},
        {"extern const StageUnit unit = stage_unit<init, trigger handle_1, trigger_handle_2, "
         "trigger_handle_3>;",
         write_the_unit},
        {"extern const StageUnit unit = stage_unit<init, &trigger_handle_1, trigger_handle_2, "
         "trigger_handle_3>;",
         write_the_unit},
        {"extern const StageUnit unit = stage_unit<" + listed + ">;;",
         "\"extern const StageUnit unit = stage_unit<" + listed + ">;;\" ends in a stray \";\": drop it"},
        {"extern const StageUnit unit = with_global_tid(tid, stage_unit<" + listed + ">;", write_the_unit},
        {"const StageUnit unit = stage_unit<" + listed + ">;", write_the_unit},
        {"constexpr StageUnit unit = stage_unit<" + listed + ">;", write_the_unit},
        {"static const StageUnit unit = stage_unit<" + listed + ">;", write_the_unit},
    };
    const GuideStage stage = guide_stage();
    for (const auto& [unit, message] : forms) {
        const auto [text, problem] = planted(stage.text, {{unit_line, unit}});
        ASSERT_EQ(problem, "");
        const Findings expected =
            message.empty() ? Findings{} : Findings{{Rule::form, line_of(text, "StageUnit unit"), message}};
        EXPECT_EQ(check_planted(text, stage.id, {}).findings, expected) << unit;
    }
}

// The ids that a comment marks as deliberate, as written, in each form of the words.
TEST(StageText, ReadsTheIdsThatACommentMarks) {
    using Ids = std::vector<std::string>;
    const std::vector<std::pair<std::string, Ids>> comments = {
        {"Id 11621 is deliberate: the host's own.", {"11621"}},
        {"Id 11621 is deliberate", {"11621"}},
        {"Ids 11621 and 10245 are deliberate: texts of 11602 and 10204.", {"11621", "10245"}},
        {"Ids 1, 2 and 3 are deliberate.", {"1", "2", "3"}},
        {"Id 5 is deliberate. Id 6 is deliberate.", {"5", "6"}},
        {"Id 5 is odd; Id 6 is deliberate.", {"6"}},
        {"Ids 5 and six are deliberate.", {}},
        {"Id 5 is deliberately odd.", {}},
        {"AId 5 is deliberate.", {}},
        {"Idx 5 is deliberate.", {}},
        {"Id 5, is deliberate.", {}},
        {"Id is deliberate.", {}},
        {"The id 5 is deliberate.", {}},
    };
    for (const auto& [comment, ids] : comments) EXPECT_EQ(marked_ids(comment), ids) << comment;
}

TEST(StageCheck, PassesWhatAStageMayHold) {
    const GuideStage stage = guide_stage();
    for (const Clean& sample : clean_samples) {
        const auto [text, problem] = planted(stage.text, sample.edits);
        ASSERT_EQ(problem, "") << sample.form;
        const Verdict verdict = check_planted(text, stage.id, {});
        EXPECT_EQ(verdict.findings, Findings{}) << sample.form << " gives" << listed(verdict.findings);
        EXPECT_TRUE(verdict.judged_by_every_rule) << sample.form;
    }
}

// The guide's table of what `make test` reports is what the samples above report.
TEST(StageCheck, TheGuideShowsWhatItReports) {
    const GuideStage stage = guide_stage();
    const std::string text = read_file(guide);
    const std::regex row(R"(\n\| ([^|]+) \| (\d+) \| `([^`]+)` \|)");
    int rows = 0;
    for (std::sregex_iterator each(text.begin(), text.end(), row), end; each != end; ++each, ++rows) {
        const std::string slip = (*each)[1];
        const auto sample = std::ranges::find(samples, slip, &Sample::slip);
        if (sample == samples.end()) {
            ADD_FAILURE() << guide.string() << " shows a slip that no sample plants: " << slip;
            continue;
        }
        const std::string planted_text = planted(stage.text, sample->edits).first;
        EXPECT_EQ(std::tuple(std::stoi((*each)[2]), (*each)[3].str()),
                  std::tuple(line_of(planted_text, sample->at), with_lines(sample->message, planted_text)))
            << guide.string() << ": " << slip;
    }
    EXPECT_GT(rows, 0) << guide.string() << " gives no table of what make test reports";
}

// Markers name the rules, so the guide lists each rule of the check by its name, in its order, and no other.
TEST(StageCheck, TheGuideNamesEveryRule) {
    const std::string text = read_file(guide);
    const std::size_t table = text.find("| rule | a finding of |");
    ASSERT_NE(table, std::string::npos) << guide.string() << " gives no table of the rules";
    const std::string rows = text.substr(table, text.find("\n\n", table) - table);
    const std::regex row(R"(\n\| `(\w+)` \| [^|\n]+ \|)");
    std::vector<std::string> listed;
    for (std::sregex_iterator each(rows.begin(), rows.end(), row), end; each != end; ++each) {
        listed.push_back((*each)[1]);
    }
    std::vector<std::string> rules;
    for (int rule = 0; !rule_name(Rule{rule}).empty(); ++rule) rules.emplace_back(rule_name(Rule{rule}));
    EXPECT_EQ(listed, rules) << guide.string();
}

// The guide's table of first sentences holds what the check asks for.
TEST(StageCheck, TheGuideGivesTheCuesThatAreChecked) {
    const std::string text = read_file(guide);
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
        int code = 0;
        while (standin::event_signature(code) != nullptr && standin::event_signature(code)->name != name)
            ++code;
        const standin::Signature* signature = standin::event_signature(code);
        ASSERT_NE(signature, nullptr) << name << " in " << guide.string();
        ASSERT_TRUE(signature->accepts(given)) << name << '(' << numbers << ") in " << guide.string();
        EXPECT_EQ((*each)[3].str(), event_cue(trigger::event{code}, arguments)) << guide.string();
    }
    EXPECT_GT(rows, 0) << guide.string() << " gives no table of cues";
}

// The guide's table of relay cues holds what the check asks for, row by row.
TEST(StageCheck, TheGuideGivesTheRelayCuesThatAreChecked) {
    constexpr std::optional<int> at_once;
    // The runners of each relay that a row shows, by the row's first cell.
    const std::map<std::string, std::vector<std::set<Runner>>> relays = {
        {"trigger 5's `TRIGGER(k, 1)`", {{{5, at_once}}}},
        {"the same of triggers 2 and 3, or of 3, 4 and 5",
         {{{2, at_once}, {3, at_once}}, {{3, at_once}, {4, at_once}, {5, at_once}}}},
        {"the same of four or more triggers in a row",
         {{{1, at_once}, {2, at_once}, {3, at_once}, {4, at_once}}}},
        {"trigger 4's `DELAY_TRIGGER(k, 3)`, or `DELAY_TRIGGER(k, 1)`", {{{4, 3}}, {{4, 1}}}},
        {"both kinds", {{{2, at_once}, {4, 1}}}},
    };
    const std::string text = read_file(guide);
    const std::size_t table = text.find("| a relay run by | first sentence |");
    ASSERT_NE(table, std::string::npos) << guide.string() << " gives no table of relay cues";
    const std::string rows = text.substr(table, text.find("\n\n", table) - table);
    const std::regex row(R"(\n\| ([^|]+) \| ([^|]+) \|)");
    std::set<std::string> shown;
    for (std::sregex_iterator each(rows.begin(), rows.end(), row), end; each != end; ++each) {
        const std::string runners = (*each)[1];
        const auto relay = relays.find(runners);
        if (relay == relays.end()) {
            ADD_FAILURE() << guide.string() << " shows relays that this test does not know: " << runners;
            continue;
        }
        std::string cues;
        for (const std::set<Runner>& each_relay : relay->second) {
            cues += (cues.empty() ? "" : " ") + relay_cue(each_relay);
        }
        EXPECT_EQ((*each)[2].str(), cues) << guide.string() << ": " << runners;
        shown.insert(runners);
    }
    EXPECT_EQ(shown.size(), relays.size()) << guide.string() << " leaves out a row of relay cues";
}

// The cues at the bounds that the guide's rows pass by.
TEST(StageCheck, SaysWhenAHandlerRunsAtTheBounds) {
    using enum trigger::event;
    const std::vector<std::tuple<trigger::event, std::vector<int>, std::string>> events = {
        {ARMY_RANGE,
         {17, 2, 64, 0},
         "Unit 17 and unit 64, radius 0, in range mode 2 (in the stand-in, the unit has left that range)."},
        {AREA_RANGE,
         {125, 2, 8337, 0},
         "Unit 125 and area 8337, radius 0, in range mode 2 (in the stand-in, the unit has left that "
         "range)."},
        {ARMY_RANGE, {17, 1, 64, 1}, "Unit 17 comes within 1 area of unit 64."},
        {GROUP_AREA_RANGE, {4, 1, 12359, 0}, "A unit of group 4 stands on area 12359."},
        {ARMY_STATE, {4, 88, 3}, "Round 4 finds unit 88 in state 3."},
        {GROUP_DIED, {3, 4}, "Group 3 is destroyed (qualifier 4; in the stand-in, by round 4)."},
        {AREA_LOST_ALLIANCE,
         {6279, 2, 7},
         "Alliance 2 loses area 6279 (qualifier 7; in the stand-in, by round 7)."},
    };
    for (const auto& [event, arguments, cue] : events) EXPECT_EQ(event_cue(event, arguments), cue);

    constexpr std::optional<int> at_once;
    const std::vector<std::pair<std::set<Runner>, std::string>> relays = {
        {{{1, at_once}, {3, at_once}, {5, at_once}, {7, at_once}}, "Relay, run by trigger 1, 3, 5 or 7."},
        {{{1, at_once}, {2, at_once}, {3, at_once}, {5, at_once}}, "Relay, run by trigger 1, 2, 3 or 5."},
        {{{2, at_once}, {3, at_once}, {4, at_once}, {5, at_once}, {6, at_once}},
         "Relay, run by any of triggers 2 to 6."},
        {{{1, at_once}, {2, at_once}, {3, at_once}, {4, at_once}, {6, 2}},
         "Relay, run by any of triggers 1 to 4 or 2 rounds after trigger 6."},
        {{{3, 2}, {4, 0}}, "Relay, run 2 rounds after trigger 3 or 0 rounds after trigger 4."},
    };
    for (const auto& [runners, cue] : relays) EXPECT_EQ(relay_cue(runners), cue);
}

// Texts that once made the check throw, or read past what it holds: each is a finding at its line.
TEST(StageCheck, ReportsOddTextsAtTheirLines) {
    const std::string no_routines = "extern const StageUnit unit = stage_unit<init>;\n";
    const std::string no_unit =
        "the file defines no unit: end it with extern const StageUnit unit = stage_unit<init, "
        "trigger_handle_1, ...>;";
    std::vector<std::tuple<std::string, Findings>> probes = {
        {"extern const StageUnit unit = stage_unit< >;\n",
         {{Rule::unit_list, 1,
           "stage_unit lists nothing where init belongs: write stage_unit<init, trigger_handle_1, ...>"}}},
        {no_routines,
         {{Rule::unit_list, 1, "stage_unit lists init, which this file does not define: define it"}}},
        {"extern const StageUnit unit = stage_unit<init, trigger_handle_1>;\n",
         {{Rule::unit_list, 1, "stage_unit lists init, which this file does not define: define it"}}},
        {"void trigger_handle_1() {\n}\n\n" + no_routines,
         {{Rule::unit_list, 4, "stage_unit lists init, which this file does not define: define it"}}},
        {"void init() {\n}\n\nvoid trigger_handle_9999999999() {\n}\n\n" + no_routines,
         {{Rule::never_created, 4,
           "trigger_handle_9999999999 is none of the stage's routines, which are init and its triggers' "
           "handlers: drop it, or make it the handler of a trigger that init creates"}}},
        {"", {{Rule::form, 1, no_unit}}},
        {"/* a comment that the file never ends\n\nvoid init() {\n",
         {{Rule::form, 1,
           R"m(write comments with // at the start of each line, not "/* a comment that the file never ends")m"}}},
    };
    // A lone carriage return ends a line, as the compiler reads it, so that the call after it is one.
    const std::string one_trigger =
        "void init() {\n    TriggerIds tid;\n    tid[1] = T::create(\"trigger_handle_1\");\n"
        "    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);\n}\n\n// Round 1 begins.\nvoid "
        "trigger_handle_1() {\n";
    const std::string one_unit = "extern const StageUnit unit = stage_unit<init, trigger_handle_1>;\n";
    probes.emplace_back(
        one_trigger + "    // The relief.\r    T::exec_action(T::action::DIALOGUE, 11621);\n}\n" + one_unit,
        Findings{{Rule::dialogue, 10,
                  "trigger 1: DIALOGUE(11621) is none of the stage's ids, 11711 to 11720: use one "
                  "of them, or keep it with \"// Id 11621 is deliberate: why\" above it, and add "
                  "11701 to the row of such ids in the guide's odd values"}});
    // Relays that run one another, and nothing runs: one slip, told at the first of them. Relay 21, which
    // only relay 20 runs, follows from it, and relay 22, which nothing runs, is a slip of its own.
    std::string relays = "void init() {\n    TriggerIds tid;\n";
    for (int k = 1; k <= 22; ++k) {
        relays += "    tid[" + std::to_string(k) + "] = T::create(\"" + handler_name(k) +
                  "\");\n    T::add_event(tid[" + std::to_string(k) + "], T::event::NONE);\n";
    }
    relays += "}\n";
    std::string listed = "init";
    std::map<int, int> handler_lines;
    for (int k = 1; k <= 22; ++k) {
        relays += "\nvoid " + handler_name(k) + "() {\n";
        handler_lines[k] = static_cast<int>(std::ranges::count(relays, '\n'));
        for (int other = 1; other <= 20 && k <= 20; ++other) {
            if (other != k)
                relays += "    T::exec_action(T::action::TRIGGER, " + std::to_string(other) + ", 1);\n";
        }
        if (k == 20) relays += "    T::exec_action(T::action::TRIGGER, 21, 1);\n";
        relays += "}\n";
        listed += ", " + handler_name(k);
    }
    probes.emplace_back(
        relays + "\nextern const StageUnit unit = stage_unit<" + listed + ">;\n",
        Findings{{Rule::unreached_relay, handler_lines[1],
                  "trigger 1: a relay that nothing runs, nor relays 2 to 20, which it and they alone "
                  "run: give it an event, or run it with TRIGGER(1, 1) or DELAY_TRIGGER(1, n) in a "
                  "handler that runs, or keep it with \"// Deliberate (unreached_relay): why\" above a "
                  "comment that begins \"Relay that nothing runs.\""},
                 {Rule::unreached_relay, handler_lines[22],
                  "trigger 22: a relay that nothing runs: give it an event, or run it with "
                  "TRIGGER(22, 1) or DELAY_TRIGGER(22, n) in a handler that runs"
                  ", or keep it with \"// Deliberate (unreached_relay): why\" above a comment that begins "
                  "\"Relay that nothing runs.\""}});
    // A trigger that the stage lacks, told with the triggers that it has.
    const std::string runs_trigger_2 = "    T::exec_action(T::action::TRIGGER, 2, 1);\n}\n";
    probes.emplace_back(
        one_trigger + "    T::exec_action(T::action::TRIGGER, 0, 1);\n}\n" + one_unit,
        Findings{{Rule::trigger_named, 9,
                  "trigger 1: names trigger 0, which the stage lacks: TRIGGER takes (trigger_no, "
                  "switch), and the stage's one trigger is 1; if the two are swapped, write "
                  "TRIGGER(1, 0)"}});
    probes.emplace_back(
        one_trigger + runs_trigger_2 + one_unit,
        Findings{{Rule::trigger_named, 9,
                  "trigger 1: names trigger 2, which the stage lacks: TRIGGER takes (trigger_no, "
                  "switch), and the stage's one trigger is 1"}});
    probes.emplace_back(
        "void init() {\n}\n\nvoid trigger_handle_1() {\n" + runs_trigger_2 +
            "\nextern const StageUnit unit = stage_unit<init, trigger_handle_1>;\n",
        Findings{{Rule::never_created, 4,
                  "trigger_handle_1 is bound, but init creates no trigger 1: create it in init, or "
                  "drop trigger_handle_1 and its place in stage_unit"},
                 {Rule::trigger_named, 5,
                  "trigger_handle_1: names trigger 2, which the stage lacks: TRIGGER takes "
                  "(trigger_no, switch), and the stage creates none"}});
    // Groups of relays that run one another, each told once with the others of its group: a stage whose
    // triggers 1 to 6 are relays, but those given an event, and whose handlers run what `runs` says.
    const auto relays_running = [&](const std::set<int>& with_events,
                                    const std::map<int, std::vector<int>>& runs) {
        std::string text = "void init() {\n    TriggerIds tid;\n";
        for (int k = 1; k <= 6; ++k) {
            const std::string event = with_events.contains(k) ? "ROUND_BEGIN, " + std::to_string(k) : "NONE";
            text += "    tid[" + std::to_string(k) + "] = T::create(\"" + handler_name(k) +
                    "\");\n    T::add_event(tid[" + std::to_string(k) + "], T::event::" + event + ");\n";
        }
        text += "}\n";
        std::string unit = "init";
        for (int k = 1; k <= 6; ++k) {
            text += "\n// Round " + std::to_string(k) + " begins.\nvoid " + handler_name(k) + "() {\n";
            if (runs.contains(k)) {
                for (const int other : runs.at(k)) {
                    text += "    T::exec_action(T::action::TRIGGER, " + std::to_string(other) + ", 1);\n";
                }
            }
            text += "}\n";
            unit += ", " + handler_name(k);
        }
        return text + "\nextern const StageUnit unit = stage_unit<" + unit + ">;\n";
    };
    const auto told = [](int k, int line, const std::string& others) {
        return Finding{
            Rule::unreached_relay, line,
            "trigger " + std::to_string(k) + ": a relay that nothing runs" + others +
                ": give it an event, or run it with TRIGGER(" + std::to_string(k) + ", 1) or DELAY_TRIGGER(" +
                std::to_string(k) +
                ", n) in a handler that runs, or keep it with \"// Deliberate (unreached_relay): why\" "
                "above a comment that begins \"Relay that nothing runs.\""};
    };
    // Handler k's first line is 15 + 4 (k - 1) lines down, below init and its comment, where no handler runs
    // more.
    probes.emplace_back(relays_running({4, 5, 6}, {{1, {2}}, {2, {3}}, {3, {1}}}),
                        Findings{told(1, 18, ", nor relays 2 and 3, which it and they alone run")});
    probes.emplace_back(relays_running({3, 4, 5, 6}, {{1, {2}}, {2, {1}}}),
                        Findings{told(1, 18, ", nor relay 2, which it and they alone run")});
    probes.emplace_back(relays_running({2, 4, 6}, {{1, {3}}, {3, {5}}, {5, {1}}}),
                        Findings{told(1, 18, ", nor relays 3 and 5, which it and they alone run")});
    probes.emplace_back(relays_running({5, 6}, {{1, {2}}, {2, {3}}, {3, {4}}, {4, {1}}}),
                        Findings{told(1, 18, ", nor relays 2 to 4, which it and they alone run")});
    // Texts far longer than a stage's, which are read as any other, once.
    const std::string least_stage = "void init() {\n}\n\n" + no_routines;
    probes.emplace_back("// " + std::string(40000, 'x') + "\r\n" + least_stage, Findings{});

    std::string long_unit = "void init() {\n}\n\nextern const StageUnit unit = stage_unit<init";
    for (int k = 1; k <= 1000; ++k) long_unit += ",\n    " + handler_name(k);
    probes.emplace_back(
        long_unit + ">;\n",
        Findings{{Rule::unit_list, 5,  // The name's own line, below the unit's first.
                  "stage_unit lists trigger_handle_1, which this file does not define: define it, "
                  "or drop it from stage_unit"}});
    std::string ids_above_a_call =
        "void init() {\n    TriggerIds tid;\n    tid[1] = T::create(\"trigger_handle_1\");\n"
        "    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);\n}\n\n// Round 1 begins.\nvoid "
        "trigger_handle_1() {\n";
    for (int line = 0; line < 401; ++line) {
        ids_above_a_call += "    //";
        for (int id = 0; id < 16; ++id) ids_above_a_call += ' ' + std::to_string(11701 + id);
        ids_above_a_call += '\n';
    }
    probes.emplace_back(ids_above_a_call + "    T::exec_action(T::action::DIALOGUE, 11711);\n}\n" + one_unit,
                        Findings{});
    // Each below the lines that declare what a stage's calls use, and its findings as many lines lower.
    const std::string head =
        "#include <scenario/trigger/stage.h>\nnamespace scenario::stage11701 {\nusing T = trigger;\nusing G "
        "= "
        "gamedefine;\n";
    // A namespace opened at the first line is closed as any other.
    const std::string at_first_line =
        "namespace scenario::stage11701 {\n#include <scenario/trigger/stage.h>\n" + least_stage +
        "}  // namespace scenario::stage11701\n";
    const StageText opened_first = read_stage(11701, at_first_line);
    EXPECT_EQ(check_stage(opened_first, as_written(opened_first)).findings,
              (Findings{{Rule::form, 2, "move the #include above the namespace's opening line at line 1"}}));
    for (auto [text, expected] : probes) {
        if (!text.empty()) {  // An empty file's finding stands at its first line.
            text = head + text + "}\n";
            for (Finding& finding : expected) finding.line += 4;
        }
        const StageText stage = read_stage(11701, text);
        EXPECT_EQ(check_stage(stage, as_written(stage)).findings, expected) << text.substr(0, 200);
    }
}

// Arbitrary edits of the guide's stage give findings within the file's lines, and never stop the check, nor
// do they where the rule form is left out and the later rules read what the reader made of the lines.
TEST(StageCheck, KeepsToTheFileWhateverItHolds) {
    const GuideStage stage = guide_stage();
    const std::vector<std::string> pieces = {"{",
                                             "}",
                                             "(",
                                             ")",
                                             ";",
                                             ",",
                                             "\"",
                                             "//",
                                             "/*",
                                             "*/",
                                             "\n",
                                             "\n\n",
                                             " ",
                                             "0",
                                             "-1",
                                             "2147483648",
                                             "tid[",
                                             "]",
                                             "T::",
                                             "G::ai::GUARD",
                                             "T::exec_action(T::action::TRIGGER, ",
                                             "T::exec_action(T::action::DELAY_TRIGGER, ",
                                             "T::add_event(tid[1], T::event::",
                                             "NONE",
                                             "void trigger_handle_",
                                             "() {",
                                             "stage_unit<",
                                             ">",
                                             "init",
                                             "// Id 99999999999 is deliberate: so.\n",
                                             "namespace scenario::stage11701 {",
                                             "if (",
                                             "TriggerIds tid;"};
    const auto judge = [&](const std::string& text) {
        const int lines =
            std::max(1, static_cast<int>(std::ranges::count(text, '\n') + (text.ends_with('\n') ? 0 : 1)));
        StageText read;
        ASSERT_NO_THROW(read = read_stage(stage.id, text)) << text;
        for (const bool with_form : {true, false}) {
            if (!with_form) read.unreadable.clear();
            Verdict verdict;
            ASSERT_NO_THROW(verdict = check_stage(read, as_written(read))) << text;
            for (const Finding& finding : verdict.findings) {
                EXPECT_TRUE(finding.line >= 1 && finding.line <= lines)
                    << finding.line << ": " << finding.message << " in a file of " << lines << " lines:\n"
                    << text;
            }
        }
    };
    std::mt19937 random(20261230);  // The same texts on every run.
    const auto below = [&](std::size_t bound) { return bound == 0 ? 0 : random() % bound; };
    for (int run = 0; run < 2000; ++run) {
        std::string text = stage.text;
        for (std::size_t edits = 1 + below(4); edits > 0; --edits) {
            const std::size_t at = below(text.size() + 1);
            switch (below(3)) {
                case 0: text.erase(at, below(40)); break;
                case 1: text.insert(at, pieces[below(pieces.size())]); break;
                default: text.insert(at, text.substr(below(text.size()), below(80))); break;
            }
        }
        judge(text);
    }
    // A file may end anywhere, as one saved in the middle of an edit does.
    for (std::size_t end = 0; end <= stage.text.size(); ++end) judge(stage.text.substr(0, end));
}

// The messages above name the arguments as trigger.h documents them.
TEST(Signatures, NameTheArgumentsAsTriggerHDocumentsThem) {
    const std::string text = read_file(STAGE_DIRECTORY "/trigger.h");
    const std::regex documented(R"(/// \(([^)]*)\)[^\n]*\n(?:\s*///[^\n]*\n)*\s*([A-Z_]+) = (\d+),)");
    const auto actions = static_cast<std::ptrdiff_t>(text.find("enum class action"));
    int codes = 0;
    for (std::sregex_iterator code(text.begin(), text.end(), documented), end; code != end; ++code, ++codes) {
        const int number = std::stoi((*code)[3]);
        const standin::Signature* signature =
            code->position() > actions ? standin::action_signature(number) : standin::event_signature(number);
        ASSERT_NE(signature, nullptr) << (*code)[2];
        EXPECT_EQ(signature->name, (*code)[2].str());
        std::string names;
        for (const standin::Parameter& parameter : signature->parameters) {
            names += (names.empty() ? "" : ", ") + std::string(parameter.name);
        }
        EXPECT_EQ(names, (*code)[1].str()) << signature->name;
    }
    EXPECT_EQ(codes, 19 + 16 - 2);  // Every event and action but the two reserved ones.
}

}  // namespace
}  // namespace scenario::stage_check
