/*
 * Plays small stages through run_command and compares its status, standard output and standard
 * error with the text expected. A stage here is an init, which creates triggers and binds events
 * to them, with the handlers that those triggers run; the stages array offers them to a Loader.
 * Most tests go through play or run, which feed in a script and gather an Outcome, and
 * expect_refused does this for tables of bad lines, both as a script and as if typed. Two tests
 * also read the designers' guide, so a change to its tables or headings can fail here.
 */
#include "scratch_directory.h"

#include <play/command.h>

#include <play/transcript.h>
#include <scenario/loader.h>
#include <scenario/test.h>
#include <scenario/util.h>
#include <standin/enumerators.h>

#include <gmock/gmock.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace scenario::play {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using T = trigger;
using G = gamedefine;

// The stages that these tests play, each written for what its tests show.

namespace empty {

constexpr int id = 10;

// With no triggers, the transcript holds nothing but the lines of the steps themselves, which
// suits tests of reading, options and failures.
void init() {}

constexpr StageUnit unit = stage_unit<init>;

}  // namespace empty

// Unit 61's death (trigger 1) runs relay 2. Every handler logs its number first, so the host's log shows the
// path taken.
namespace log_lines {

constexpr int id = 20;

void init() {
    TriggerIds tid;
    // Handlers are named by strings, so init can stand before the functions it names. A misspelt
    // name would still compile.
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 61, 99);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::NONE);
}

// Unit 61 is destroyed (qualifier 99; in the stand-in, by round 99).
void trigger_handle_1() {
    util::log("trigger_action_1");
    T::exec_action(T::action::CHANGE_ALLIANCE, 3, G::alliance::ALLIANCE_B, 0, 0);
    // The relay runs inside this call, so its lines come before those of the DIALOGUE below.
    T::exec_action(T::action::TRIGGER, 2, 1);
    T::exec_action(T::action::DIALOGUE, 7100101);
}

// Relay, run by trigger 1.
void trigger_handle_2() {
    util::log("trigger_action_2");
    T::exec_action(T::action::RESCUE, 4);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace log_lines

// An attack on unit 60 (trigger 1) rouses group 1 through relay 2.
namespace pickets {

// The id is what the command line takes as STAGE, so it must differ from those of the other
// stages.
constexpr int id = 30;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_BE_ATTACKED, 60);
    tid[2] = T::create("trigger_handle_2");
    // NONE binds the relay to no happening; it runs when trigger 1's TRIGGER action names it.
    T::add_event(tid[2], T::event::NONE);
    tid[3] = T::create("trigger_handle_3");
    T::add_event(tid[3], T::event::ROUND_BEGIN, 1);
}

// Unit 60 is attacked.
void trigger_handle_1() {
    T::exec_action(T::action::TRIGGER, 2, 1);
}

// Relay, run by trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
}

// Round 1 begins.
void trigger_handle_3() {
    T::exec_action(T::action::DIALOGUE, 7010501);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, trigger_handle_3>;

}  // namespace pickets

namespace endings {

constexpr int id = 40;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    // Bound to country 14 and round 1, so the end of that country's turn in round 2 runs nothing.
    T::add_event(tid[1], T::event::COUNTRY_ROUND_END, 14, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_END, 3);
}

// Country 14 ends its turn in round 1.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 21335);
}

// Round 3 ends.
void trigger_handle_2() {
    T::exec_action(T::action::OBTAIN_RES, 1, G::resource::GOLD, 1200);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace endings

// Country 2's loss of area 3204 (trigger 1) moves it into alliance 2, and runs relay 2 three rounds later.
// The relay deliberately has no event.
namespace change_of_side {

constexpr int id = 50;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::AREA_LOST, 3204, 2, 0);
    tid[2] = T::create("trigger_handle_2");
}

// Country 2 loses area 3204.
void trigger_handle_1() {
    // The decimal colour is deliberate: red 170, green 70, blue 11, the same as "aa460b".
    T::exec_action(T::action::CHANGE_ALLIANCE, 2, 2, 0, 170070011);
    // The delay counts from the round in which the area is lost: lost in round 1, it leaves the
    // relay pending for round 4.
    T::exec_action(T::action::DELAY_TRIGGER, 2, 3);
}

// Relay, run 3 rounds after trigger 1.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 7030401);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace change_of_side

// Unit 15's death (trigger 1) rouses group 1 and sends it to area 7080. As round 1 begins (trigger 2), groups
// 2 and 5 set out after each other.
namespace orders {

constexpr int id = 60;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ARMY_DIED, 15, 0);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 1);
}

// Unit 15 is destroyed.
void trigger_handle_1() {
    T::exec_action(T::action::CHANGE_ARMY_AI, G::armytype::GROUP, 1, G::ai::RADICAL);
    T::exec_action(T::action::CHANGE_TARGET_AREA, G::armytype::GROUP, 1, 7080);
    // A radius of 0 is an order in its own right, and must show up as one in the state of play.
    T::exec_action(T::action::ALERT_RANGE, G::armytype::GROUP, 1, 0);
}

// Round 1 begins.
void trigger_handle_2() {
    // The two groups pursue each other, so the orders form a circle. Showing them must name the
    // group pursued without following it further.
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 2, 5);
    T::exec_action(T::action::TARGET_ARMY_GROUP, G::armytype::GROUP, 5, 2);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace orders

// The ids rise from 10 to 60, the order in which --list is expected to print them. A stage added
// here must be added to that expectation as well.
constexpr std::array<IndexedStage, 6> stages{{{empty::id, &empty::unit},
                                              {log_lines::id, &log_lines::unit},
                                              {pickets::id, &pickets::unit},
                                              {endings::id, &endings::unit},
                                              {change_of_side::id, &change_of_side::unit},
                                              {orders::id, &orders::unit}}};

// What one run leaves behind: the exit status, the transcript from standard output, and the
// messages from standard error.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the command over the stages above.
Outcome run(const std::vector<std::string>& arguments, const std::string& script = "", bool typed = false) {
    // Each call has streams and a Loader of its own. With typed set, the input counts as a player
    // at a terminal, who is greeted and may go on after a bad line.
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    Loader loader(stages);
    const int status = run_command(arguments, {in, out, err, typed}, loader);
    return {status, out.str(), err.str()};
}

// Passes the stage id alone, so the script is read as standard input and messages call it <stdin>.
Outcome play(int stage_id, const std::string& script, bool typed = false) {
    return run({std::to_string(stage_id)}, script, typed);
}

// A player's greeting goes to standard error, which keeps it out of the transcript on standard
// output.
std::string greeting(int stage_id) {
    return "stage " + std::to_string(stage_id) +
           ": type one command a line (scenario-play --help lists them), Ctrl-D to end\n";
}

// The script mixes in what a reader must pass over: a comment holding a second #, CR LF ends, an
// empty line, a tab, doubled spaces and a last line without an end. Indentation grows by two
// spaces a level: trigger 1 stands at 2, its actions at 4, trigger 2 at 6 and RESCUE at 8.
// DIALOGUE is back at 4 because the relay has finished by then.
TEST(Command, NestsHandlersUnderWhatRanThem) {
    const Outcome outcome = play(log_lines::id,
                                 "country 1 alliance 0 # a comment # that holds another\r\n\n"
                                 "\tunit 61  country 1 at 500\r\nround\nturn 1\nround\ndestroy 61");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, R"(round 1
turn of country 1
round 2
unit 61 is destroyed
  trigger 1  ARMY_DIED(61, 99)
    log "trigger_action_1"
    CHANGE_ALLIANCE(3, 2, 0, 0)
    TRIGGER(2, 1)
      trigger 2
        log "trigger_action_2"
        RESCUE(4)
    DIALOGUE(7100101)
)");
}

// Taking an area that nobody holds is a step, though no loss.
TEST(Command, WritesAStepBeforeTheHandlersThatItRunsAndNothingForAStepThatIsNone) {
    // Country 1 already holds area 9, so capturing it writes nothing. Area 10 is in no line of
    // stage data, yet its capture is written, with no handler beneath it.
    EXPECT_EQ(play(pickets::id,
                   "country 1 alliance 1\narea 9 country 1\nunit 60 country 1 at 9\n"
                   "round\ncapture 9 by 1\ncapture 10 by 1\nattack unit 60\n")
                  .out,
              R"(round 1
  trigger 3  ROUND_BEGIN(1)
    DIALOGUE(7010501)
area 10 is captured by country 1
unit 60 is attacked
  trigger 1  ARMY_BE_ATTACKED(60)
    TRIGGER(2, 1)
      trigger 2
        CHANGE_ARMY_AI(GROUP, 1, RADICAL)
)");
}

// The ends are found while playing on. The second round line closes country 14's turn and runs
// trigger 1. "round 4" then closes that country's second turn without a word, passes through round
// 3, whose end runs trigger 2, and stops at the start of round 4.
TEST(Command, MentionsTheEndOfATurnOrRoundThatRunsAHandlerButEndsNoneItself) {
    EXPECT_EQ(play(endings::id, "country 14 alliance 1\nround\nturn 14\nround\nturn 14\nround 4").out,
              R"(round 1
turn of country 14
end of the turn of country 14
  trigger 1  COUNTRY_ROUND_END(14, 1)
    DIALOGUE(21335)
round 2
turn of country 14
round 3
end of round 3
  trigger 2  ROUND_END(3)
    OBTAIN_RES(1, GOLD, 1200)
round 4
)");
}

// Trigger 1 runs, and so is spent; relay 2, which has no event, waits for the run that trigger 1 delayed.
const std::string state_of_play =
    "country 2 alliance 1\ncountry 10 alliance 2\narea 3204 country 2\n"
    "unit 6 country 2 reinforcement movement NOT_LAND\nunit 5 country 2 group 1 at 7 movement NONE\n"
    "round\ncapture 3204 by 10\ndefeat 2\nshow";

// Rows go by number, not by the script's order or as text: unit 5 comes before unit 6, which was
// listed first, and country 2 before country 10. Unit 5's movement NONE is left out, being no
// limit. Country 2 began in alliance 1 and stands in 2 with a colour, as trigger 1 ordered when
// the area fell in round 1; the delay of 3 makes the relay due in round 4.
TEST(Command, ShowsTheStateOfPlay) {
    const Outcome outcome = play(change_of_side::id, state_of_play);
    EXPECT_THAT(outcome.out, EndsWith(R"(show
  countries
     2  alliance 2, colour "aa460b", gold 0, industry 0, culture 0, defeated
    10  alliance 2, gold 0, industry 0, culture 0
  areas
    3204  country 10
  units
    5  country 2, group 1, at 7
    6  country 2, waiting as reinforcement, movement NOT_LAND
  triggers
    1  spent  AREA_LOST(3204, 2, 0)
    2  armed  no event, pending run in round 4
)"));
}

// Each phrase of a trigger's line, its event and numbers left out, is one that the guide explains.
TEST(Command, TheDesignersGuideExplainsEachWordOfTheTriggersShown) {
    std::string guide;
    // A text file holds no NUL, so with that as the delimiter getline takes in the whole guide.
    std::getline(std::ifstream(SOURCE_DIRECTORY "/docs/designing-stages.md"), guide, '\0');
    // The search starts at the heading, so that a row for show in an earlier table is not taken.
    // Without the heading the start is npos, where nothing can be found, and the assertion below
    // fails as it should.
    const std::size_t row = guide.find("\n| `show` |", guide.find("### Reading the transcript"));
    ASSERT_NE(row, std::string::npos) << "the guide's table of transcript lines has no row for show";
    // Counts from row + 1 because row itself points at the newline before the row, where the
    // search would stop at once.
    const std::string explained = guide.substr(row, guide.find('\n', row + 1) - row);

    const std::string shown = play(change_of_side::id, state_of_play).out;
    const std::size_t table = shown.find("  triggers\n");
    ASSERT_NE(table, std::string::npos) << shown;
    std::string lines = shown.substr(table + std::string_view("  triggers\n").size());
    // Takes out the event with its bracketed numbers in one piece, before its commas could be
    // taken for separators, and then the bare numbers. What is left of the second row is "armed
    // no event, pending run in round ".
    lines = std::regex_replace(lines, std::regex(R"([A-Z_]+\([^)]*\)|\d+)"), "");
    // The iterator below keeps a pointer to this regex, so it needs a name and must outlive the
    // loop.
    const std::regex parts(R"( {2,}|, |\n)");
    // The -1 asks for the text between the matches: here "spent", "armed", "no event" and "pending
    // run in round", with some blank pieces that are passed over.
    for (std::sregex_token_iterator part(lines.begin(), lines.end(), parts, -1), end; part != end; ++part) {
        const std::string phrase = std::regex_replace(part->str(), std::regex("^ +| +$"), "");
        if (phrase.empty()) continue;
        // Just the opening backquote is required, so the guide may write something after the
        // phrase, such as a placeholder for the round.
        EXPECT_THAT(explained, HasSubstr('`' + phrase))
            << "the guide's row for show leaves out \"" << phrase << '"';
    }
}

// Orders are shown where they differ from a new unit's. A new unit has no alert radius, so 0 is shown too.
TEST(Command, ShowsTheOrdersThatAStageHasGiven) {
    // Shows the state twice, on both sides of unit 15's death. The first line for unit 20 must end
    // right after "waiting", which proves that the orders in the second came from trigger 1. Unit
    // 15 itself is in no group, so the orders reach unit 20 through group 1.
    const std::string shown =
        play(orders::id,
             "country 1 alliance 1\nunit 15 country 1 at 9\nunit 20 country 1 group 1\n"
             "unit 1 country 1 group 2\nunit 2 country 1 group 5\nround\nshow\ndestroy 15\nshow")
            .out;
    EXPECT_THAT(shown, HasSubstr("    20  country 1, group 1, waiting\n"));
    EXPECT_THAT(shown,
                HasSubstr("    20  country 1, group 1, waiting, ai RADICAL, target 7080, alert radius 0\n"));
    EXPECT_THAT(shown, HasSubstr("     1  country 1, group 2, waiting, pursues group 5\n"
                                 "     2  country 1, group 5, waiting, pursues group 2\n"));
}

// A line is read whole up to that length, and its end, LF or CR LF, is no part of it, so the next line's
// number stays right. One character longer, it is refused, and a player's next line is the next line.
TEST(Command, PlaysALineOfTheGreatestLengthWhateverItsEnd) {
    // "round #" is 7 characters, and 4089 more make 4096. The filler is a comment, so the line
    // still plays as a plain round.
    const std::string longest = "round #" + std::string(4089, 'x');
    // Naming the type turns the literals into strings, so the comparison below looks at the text
    // and not at pointers.
    for (const std::string ending : {"\n", "\r\n"}) {
        SCOPED_TRACE(ending == "\n" ? "LF" : "CR LF");
        // The bad second line is there for its number: if the first line were split, or its CR
        // counted as a line, the message would not say 2.
        const Outcome played = play(empty::id, longest + ending + "fly" + ending);
        EXPECT_EQ(played.out, "round 1\n");
        EXPECT_EQ(played.err, "<stdin>:2: expected a command, found \"fly\"\n");

        const std::string too_long = "<stdin>:1: the line is longer than 4096 characters\n";
        EXPECT_EQ(play(empty::id, longest + 'x' + ending + "round" + ending).err, too_long);
        // The player's "round" plays as round 1, so the tail of the refused line was dropped and
        // not read as a line of its own.
        const Outcome typed = play(empty::id, longest + 'x' + ending + "round" + ending, true);
        EXPECT_EQ(typed.out, "round 1\n");
        EXPECT_EQ(typed.err, greeting(empty::id) + too_long);
    }
}

TEST(Transcript, WritesDownWhateverAUnitSends) {
    std::ostringstream out;
    Transcript transcript(out);
    Loader loader(stages);
    // The game needs a name to live until the end of the test; a temporary would be gone before
    // the first call below.
    const standin::Game game(empty::id, transcript, loader);
    trigger::exec_action(trigger::action::ARMY_MORALE, 3, 2, -3);
    trigger::exec_action(trigger::action::CHANGE_ALLIANCE, 9, 2, 1, "c61e00");
    // The numbers fit this action badly on purpose. No army type is 9, so it stays a number; the
    // third argument, 1, becomes RADICAL; and the one too many is written as it came. Action 99,
    // which has no name, is written as its code.
    trigger::exec_action(trigger::action::CHANGE_ARMY_AI, 9, 1, 1, 1);
    trigger::exec_action(trigger::action{99}, 1);
    util::messagebox("hello");
    EXPECT_EQ(out.str(), R"(ARMY_MORALE(COUNTRY, 2, DROPED_CONFUSION)
CHANGE_ALLIANCE(9, 2, 1, "c61e00")
CHANGE_ARMY_AI(9, 1, RADICAL, 1)
code 99(1)
message box "hello"
)");
}

using Refusals = std::vector<std::pair<std::string, std::string>>;

// Each line, as line 10 of a script, must stop a file, and at a terminal change nothing.
void expect_refused(const std::string& nine_lines, const Refusals& refusals) {
    // Follows the bad line: show lays open a change of state, and round 3 plays on, so that a
    // changed turn or round shows in the transcript.
    const std::string rest = "\nshow\nround 3\n";
    for (const auto& [line, message] : refusals) {
        // Cut short because one of the lines is three million characters long.
        SCOPED_TRACE(line.substr(0, 40));
        const Outcome stopped = play(endings::id, nine_lines + line + rest);
        EXPECT_EQ(stopped.status, 1);
        EXPECT_EQ(stopped.err, "<stdin>:10: " + message + '\n');
        // Nothing after the bad line may have been played, so the output equals that of the nine
        // lines alone.
        EXPECT_EQ(stopped.out, play(endings::id, nine_lines).out);

        const Outcome typed = play(endings::id, nine_lines + line + rest, true);
        EXPECT_EQ(typed.status, 0);
        EXPECT_EQ(typed.err, greeting(endings::id) + stopped.err);
        // Here rest's leading newline leaves an empty line where the bad one stood. Equal output
        // means that the refused line had no effect, not even in part.
        EXPECT_EQ(typed.out, play(endings::id, nine_lines + rest).out);
    }
}

// The movement limits of gamedefine.h, as many as it holds, joined as "NONE, NOT_LAND or NOT_SEA", or with
// one separator between all, as "NONE | NOT_LAND | NOT_SEA".
std::string movement_limits(std::string_view between, std::string_view before_last) {
    std::vector<std::string_view> names;
    for (const standin::Enumerator& limit : standin::gamedefine_enumerators()) {
        if (limit.enumeration == "movement") names.push_back(limit.name);
    }
    std::string listed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // With three names the separators are nothing, between and before_last, giving "NONE,
        // NOT_LAND or NOT_SEA". The test for the first name comes first, so a single name would
        // get no separator.
        listed.append(i == 0 ? "" : i + 1 == names.size() ? before_last : between).append(names[i]);
    }
    return listed;
}

const std::string stage_data =
    "country 1 alliance 1\ncountry 14 alliance 2\narea 5 country 1\nunit 3 country 1 at 5\nunit 4 country "
    "1\n";

// A message quotes at most 24 characters of a word, adding "..." when it cuts, and puts ? for
// bytes such as NUL or escape. The length 3 is given because a NUL would end the literal early. At
// the limit, "fly #" with 4091 more is 4096 and is judged by its command, while "round #" with
// 4090 more is 4097 and too long. 4294967296 is 2 to the power 32, which must be refused and not
// wrap round to alliance 0. The lines for play name known units and countries, so just their
// timing is wrong.
TEST(Command, RefusesBadLinesBeforePlay) {
    expect_refused(
        stage_data + "\n\n\n\n",
        {
            {"fly 3", R"(expected a command, found "fly")"},
            {std::string("\0\x1b\xff", 3), R"(expected a command, found "???")"},
            {std::string(100, 'x'), R"(expected a command, found "xxxxxxxxxxxxxxxxxxxxxxxx...")"},
            {std::string(24, 'x'), R"(expected a command, found "xxxxxxxxxxxxxxxxxxxxxxxx")"},
            {std::string(3'000'000, 'x'), "the line is longer than 4096 characters"},
            {"round #" + std::string(4090, 'x'), "the line is longer than 4096 characters"},
            {"fly #" + std::string(4091, 'x'), R"(expected a command, found "fly")"},  // The longest line.
            {"country 2", R"(expected "alliance", found the end of the line)"},
            {"country 2 alliance 1 1", R"(expected the end of the line, found "1")"},
            {"country 2x alliance 1", R"(expected a country id, found "2x")"},
            {"country 0 alliance 1", R"(expected a country id from 1 to 2147483647, found "0")"},
            {"area 0 country 1", R"(expected an area id from 1 to 2147483647, found "0")"},
            {"country 2 alliance 4294967296",
             R"(expected an alliance from 0 to 2147483647, found "4294967296")"},
            {"unit 9 country 1 at 5 reinforcement", R"(expected the end of the line, found "reinforcement")"},
            {"unit 9 country 1 movement FAST",
             "expected " + movement_limits(", ", " or ") + R"(, found "FAST")"},
            {"unit 9 country 1 group 0", R"(expected a group id from 1 to 2147483647, found "0")"},
            {"country 1 alliance 2", "country 1 is listed twice"},
            {"area 5 country 14", "area 5 is listed twice"},
            {"unit 3 country 14", "unit 3 is listed twice"},
            {"area 6 country 2", "country 2 is unknown"},
            {"unit 9 country 2", "country 2 is unknown"},
            {"turn 1", "the first round has not begun"},
            {"move 3 to 6", "the first round has not begun"},
            {"attack unit 3", "the first round has not begun"},
            {"attack area 5", "the first round has not begun"},
            {"destroy 3", "the first round has not begun"},
            {"capture 5 by 14", "the first round has not begun"},
            {"defeat 1", "the first round has not begun"},
        });
}

// Ending the open turn would run trigger 1, so a half-played line shows.
TEST(Command, RefusesBadLinesInPlay) {
    // Country 1 is defeated and has had its turn, and country 14's turn in round 1 is open. That
    // gives "defeat 1" and "turn 1" their own reasons for refusal, apart from those for unknown
    // countries.
    expect_refused(stage_data + "round\ndefeat 1\nturn 1\nturn 14\n",
                   {
                       {"country 2 alliance 1", "stage data must come before the first round"},
                       {"round 1", "round 1 is not ahead of round 1"},
                       {"round 10000", R"(expected a round from 1 to 9999, found "10000")"},
                       {"round 2 3", R"(expected the end of the line, found "3")"},
                       {"round5", R"(expected a command, found "round5")"},
                       {"turn5", R"(expected a command, found "turn5")"},
                       {"turn 1", "country 1 has had its turn in this round"},
                       {"turn 2", "country 2 is unknown"},
                       {"move 4 to 6", "unit 4 is not on the map"},
                       {"attack unit 4", "unit 4 is not on the map"},
                       {"attack 3", R"(expected "unit" or "area", found "3")"},
                       {"destroy 9", "unit 9 is unknown"},
                       {"capture 5 by 2", "country 2 is unknown"},
                       {"capture 5 14", R"(expected "by", found "14")"},
                       {"defeat 2", "country 2 is unknown"},
                       {"defeat 1", "country 1 is already defeated"},
                   });
    // Apart from the table, because it needs the last round to have been reached. A round line
    // without a number asks for the next one, which would be 10000.
    EXPECT_EQ(play(empty::id, "round 9999\nround").err, "<stdin>:2: round 9999 is the last\n");
    // A destroyed unit is still known: the messages say that it is destroyed or off the map, not
    // that it is unknown.
    expect_refused(stage_data + "round\ndestroy 3\n\n\n", {
                                                              {"destroy 3", "unit 3 is already destroyed"},
                                                              {"move 3 to 6", "unit 3 is not on the map"},
                                                          });
}

// Printed on standard output as the head of --help, and on standard error after wrong arguments.
const std::string usage = "usage: scenario-play STAGE [SCRIPT] | --list | --version | --help\n";

TEST(Command, AnswersItsOptions) {
    // Holding matchers lets one table mix exact text with the help, of which just the beginning is
    // fixed here.
    const std::vector<std::pair<std::string, testing::Matcher<std::string>>> cases = {
        {"--version", testing::Eq(std::string(runtime_ver) + '\n')},
        {"--list", testing::Eq("10\n20\n30\n40\n50\n60\n")},
        {"--help", StartsWith(usage + "\nPlays the stage with id STAGE")},
    };
    for (const auto& [option, printed] : cases) {
        const Outcome outcome = run({option});
        EXPECT_EQ(outcome.status, 0) << option;
        EXPECT_THAT(outcome.out, printed) << option;
        EXPECT_EQ(outcome.err, "") << option;
    }
}

// The guide's table of script lines, played in its order after the country that its capture needs.
TEST(Command, TheHelpListsEachLineOfTheDesignersGuideAndEveryMovementLimit) {
    std::string guide;
    std::getline(std::ifstream(SOURCE_DIRECTORY "/docs/designing-stages.md"), guide, '\0');
    const std::size_t table = guide.find("| line | meaning |\n|---|---|\n");
    ASSERT_NE(table, std::string::npos) << "the guide has no table of script lines";
    // The table ends at the first empty line after its head.
    const std::string rows = guide.substr(table, guide.find("\n\n", table) - table);
    std::string script = "country 7 alliance 2\n";
    // Takes a backquoted sample that opens a row or follows a comma and a space, so a row may
    // offer several forms of a line.
    const std::regex sample(R"((?:\n\| |, )`([^`]+)`)");
    for (std::sregex_iterator each(rows.begin(), rows.end(), sample), end; each != end; ++each) {
        script += (*each)[1].str() + '\n';
    }
    // If the pattern matched nothing, the script would be the country alone and the checks below
    // would pass without testing the guide.
    ASSERT_NE(script, "country 7 alliance 2\n") << "the guide's table of script lines holds none";
    const Outcome played = play(empty::id, script);
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.err, "") << script;

    const std::string help = run({"--help"}).out;
    EXPECT_THAT(help, HasSubstr(" [movement " + movement_limits(" | ", " | ") + "]\n"));
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        // Looks for the line's first word at the start of an indented help line. For a line of one
        // word, find gives npos and substr returns it whole, so "round" is sought as "round" with
        // a space after it.
        EXPECT_THAT(help, HasSubstr("\n  " + line.substr(0, line.find(' ')) + ' ')) << line;
    }
}

TEST(Command, FailsWithOneMessageAndTheRightStatus) {
    const auto no_stage = [](const std::string& name) {
        return "scenario-play: no stage \"" + name + "\"; try --list\n";
    };
    // Status 2 means that the arguments were wrong, and 1 that a script could not be read. A stage
    // must be written just as --list prints it: "010" and "+10" are refused though their value is
    // 10. A lone "-" counts as an unknown option, not as standard input.
    const std::vector<std::tuple<std::vector<std::string>, int, std::string>> cases = {
        {{}, 2, usage},
        {{"--lost"}, 2, "scenario-play: unknown option \"--lost\"\n" + usage},
        {{"10", "-"}, 2, "scenario-play: unknown option \"-\"\n" + usage},
        {{"--list", "10"}, 2, usage},
        {{"10", "a", "b"}, 2, usage},
        {{"99999"}, 2, no_stage("99999")},
        {{"trigger"}, 2, no_stage("trigger")},
        {{"010"}, 2, no_stage("010")},
        {{"10x"}, 2, no_stage("10x")},
        {{"+10"}, 2, no_stage("+10")},
        {{"1 0~"}, 2, no_stage("1 0~")},
        {{"10", "no-such-file"}, 1, "scenario-play: cannot read no-such-file: No such file or directory\n"},
        {{"10", "."}, 1, "scenario-play: cannot read .: Is a directory\n"},
    };
    for (const auto& [arguments, status, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, status);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, message);
    }
}

TEST(Command, StopsReadingOnceTheTranscriptCannotBeWritten) {
    // A bare streambuf has no buffer, and its overflow reports failure by default, so whatever is
    // written to it fails.
    struct Full : std::streambuf {
    } full;
    std::istringstream in("round\nround\nround\n");
    std::ostream out(&full);
    std::ostringstream err;
    Loader loader(stages);
    EXPECT_EQ(run_command(std::vector<std::string>{"10"}, {in, out, err}, loader), 1);
    EXPECT_EQ(err.str(), "scenario-play: cannot write to standard output\n");
    // What is left in the input shows how far the command read: one round line was taken and two
    // remain, so it noticed the failure after the first step and not at the end.
    std::string unread;
    std::getline(in, unread, '\0');
    EXPECT_EQ(unread, "round\nround\n");
}

// A stream can fail without the system saying why, and an earlier call may have left its reason behind.
TEST(Command, GivesAReasonForAFailedReadOnlyWhenTheSystemGaveOne) {
    struct Broken : std::streambuf {
        // The istream catches this exception and sets its badbit, so the command sees a failed
        // stream and no new errno.
        int_type underflow() override { throw std::ios_base::failure("gone"); }
    } broken;
    std::istream in(&broken);
    std::ostringstream out;
    std::ostringstream err;
    // A stale reason, as an earlier call might leave it. If the command reported errno without
    // clearing it first, the message would end in "No such file or directory".
    errno = ENOENT;
    Loader loader(stages);
    EXPECT_EQ(run_command(std::vector<std::string>{"10"}, {in, out, err}, loader), 1);
    EXPECT_EQ(err.str(), "scenario-play: cannot read <stdin>\n");
}

// A script file is no player, even where standard input is a terminal.
TEST(Command, GreetsAndGoesOnAfterABadLineOnlyForAPlayerAtATerminal) {
    EXPECT_EQ(play(empty::id, "round", true).err, greeting(empty::id));
    EXPECT_EQ(play(empty::id, "round").err, "");
    // Naming a script is enough to drop the greeting, even when the file cannot be opened.
    EXPECT_EQ(run({"10", "no-such-file"}, "", true).err,
              "scenario-play: cannot read no-such-file: No such file or directory\n");

    const ScratchDirectory scratch;
    const std::string script = (scratch / "script.txt").string();
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the command opens it.
    std::ofstream(script) << "round\nfly\nround\n";
    // Although typed is set, the bad second line ends the run with status 1, the last round is not
    // played, and the message gives the script's path in place of <stdin>.
    const Outcome outcome = run({"10", script}, "", true);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "round 1\n");
    EXPECT_EQ(outcome.err, script + ":2: expected a command, found \"fly\"\n");
}

// The mark is no part of the first line, which may then be of the greatest length.
TEST(Command, PlaysAScriptThatBeginsWithAByteOrderMark) {
    const Outcome outcome = play(empty::id, "\xEF\xBB\xBFround\n\xEF\xBB\xBFround\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "round 1\n");
    EXPECT_EQ(outcome.err, "<stdin>:2: expected a command, found \"???round\"\n");

    // With the mark, the first line has 4099 bytes before its end, yet it plays, so the mark is
    // taken off before the length is checked.
    const Outcome longest = play(empty::id, "\xEF\xBB\xBFround #" + std::string(4089, 'x') + "\nfly\n");
    EXPECT_EQ(longest.out, "round 1\n");
    EXPECT_EQ(longest.err, "<stdin>:2: expected a command, found \"fly\"\n");
}

}  // namespace
}  // namespace scenario::play
