#include "scratch_directory.h"

#include <play/command.h>

#include <play/transcript.h>
#include <scenario/test.h>
#include <scenario/units.h>
#include <scenario/util.h>

#include <gmock/gmock.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace scenario::play {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome run(const std::vector<std::string>& arguments, const std::string& script = "", bool typed = false) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = run_command(arguments, {in, out, err, typed});
    return {status, out.str(), err.str()};
}

std::string greeting(const std::string& stage) {
    return "stage " + stage + ": type one command a line (scenario-play --help lists them), Ctrl-D to end\n";
}

TEST(Command, NestsHandlersUnderWhatRanThem) {
    const Outcome outcome = run({"21001"},
                                "country 1 alliance 0 # a comment # that holds another\r\n\n"
                                "\tunit 61  country 1 at 500\r\nround\nturn 1\nround\ndestroy 61");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, R"(round 1
turn of country 1
round 2
unit 61 is destroyed
  trigger 4  ARMY_DIED(61, 99)
    log "trigger_action_4"
    CHANGE_ALLIANCE(3, 2, 0, 0)
    TRIGGER(5, 1)
      trigger 5
        log "trigger_action_5"
        TRIGGER(9, 0)
)");
}

// Taking an area that nobody holds is a step, though no loss.
TEST(Command, WritesAStepBeforeTheHandlersThatItRunsAndNothingForAStepThatIsNone) {
    EXPECT_EQ(run({"70105"},
                  "country 1 alliance 1\narea 9 country 1\nunit 60 country 1 at 9\n"
                  "round\ncapture 9 by 1\ncapture 10 by 1\nattack unit 60\n")
                  .out,
              R"(round 1
  trigger 10  ROUND_BEGIN(1)
    DIALOGUE(7010501)
area 10 is captured by country 1
unit 60 is attacked
  trigger 1  ARMY_BE_ATTACKED(60)
    TRIGGER(5, 1)
      trigger 5
        CHANGE_ARMY_AI(GROUP, 1, RADICAL)
)");
}

TEST(Command, MentionsTheEndOfATurnOrRoundThatRunsAHandlerButEndsNoneItself) {
    EXPECT_THAT(
        run({"11313"}, "country 14 alliance 1\nround\nturn 14\nround").out,
        HasSubstr(
            "turn of country 14\nend of the turn of country 14\n  trigger 2  COUNTRY_ROUND_END(14, 1)\n"));
    EXPECT_THAT(run({"70312"}, "round 3").out, EndsWith("round 2\nround 3\n"));
    EXPECT_THAT(run({"70312"}, "round 4").out,
                HasSubstr("round 3\nend of round 3\n  trigger 2  ROUND_END(3)\n"));
}

TEST(Command, ShowsTheStateOfPlay) {
    const Outcome outcome =
        run({"70304"},
            "country 2 alliance 1\ncountry 10 alliance 2\narea 3204 country 2\n"
            "unit 6 country 2 reinforcement movement NOT_LAND\nunit 5 country 2 group 1 at 7 movement NONE\n"
            "round\ncapture 3204 by 10\ndefeat 2\nshow");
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
)"));
}

// Orders are shown where they differ from a new unit's. A new unit has no alert radius, so 0 is shown too.
TEST(Command, ShowsTheOrdersThatAStageHasGiven) {
    const std::string alerted = run({"70402"},
                                    "country 1 alliance 1\nunit 15 country 1 at 9\n"
                                    "unit 20 country 1 group 1\nround\nshow\ndestroy 15\nshow")
                                    .out;
    EXPECT_THAT(alerted, HasSubstr("    20  country 1, group 1, waiting\n"));
    EXPECT_THAT(alerted,
                HasSubstr("    20  country 1, group 1, waiting, ai RADICAL, target 7080, alert radius 0\n"));
    EXPECT_THAT(run({"72203"},
                    "country 1 alliance 1\nunit 1 country 1 group 2\nunit 2 country 1 group 5\nround\nshow")
                    .out,
                HasSubstr("    1  country 1, group 2, waiting, pursues group 5\n    2  country 1, group 5, "
                          "waiting, pursues group 2\n"));
}

// A line is read whole up to that length, so the next line's number stays right.
TEST(Command, PlaysALineOfTheGreatestLength) {
    const Outcome outcome = run({"1"}, "round #" + std::string(4089, 'x') + "\nfly\n");
    EXPECT_EQ(outcome.out, "round 1\n");
    EXPECT_EQ(outcome.err, "<stdin>:2: expected a command, found \"fly\"\n");
}

TEST(Transcript, WritesDownWhateverAUnitSends) {
    std::ostringstream out;
    Transcript transcript(out);
    const standin::Game game(1, transcript);
    trigger::exec_action(trigger::action::ARMY_MORALE, 3, 2, -3);
    trigger::exec_action(trigger::action::CHANGE_ALLIANCE, 9, 2, 1, "c61e00");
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
    const std::string rest = "\nshow\nround 3\n";
    for (const auto& [line, message] : refusals) {
        SCOPED_TRACE(line.substr(0, 40));
        const Outcome stopped = run({"11313"}, nine_lines + line + rest);
        EXPECT_EQ(stopped.status, 1);
        EXPECT_EQ(stopped.err, "<stdin>:10: " + message + '\n');
        EXPECT_EQ(stopped.out, run({"11313"}, nine_lines).out);

        const Outcome typed = run({"11313"}, nine_lines + line + rest, true);
        EXPECT_EQ(typed.status, 0);
        EXPECT_EQ(typed.err, greeting("11313") + stopped.err);
        EXPECT_EQ(typed.out, run({"11313"}, nine_lines + rest).out);
    }
}

const std::string stage_data =
    "country 1 alliance 1\ncountry 14 alliance 2\narea 5 country 1\nunit 3 country 1 at 5\nunit 4 country "
    "1\n";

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
            {"country 2 alliance 4294967296",
             R"(expected an alliance from 0 to 2147483647, found "4294967296")"},
            {"unit 9 country 1 at 5 reinforcement", R"(expected the end of the line, found "reinforcement")"},
            {"unit 9 country 1 movement FAST", R"(expected NONE, NOT_LAND or NOT_SEA, found "FAST")"},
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

// Ending the open turn would run trigger 14, so a half-played line shows.
TEST(Command, RefusesBadLinesInPlay) {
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
    EXPECT_EQ(run({"1"}, "round 9999\nround").err, "<stdin>:2: round 9999 is the last\n");
    expect_refused(stage_data + "round\ndestroy 3\n\n\n", {
                                                              {"destroy 3", "unit 3 is already destroyed"},
                                                              {"move 3 to 6", "unit 3 is not on the map"},
                                                          });
}

TEST(Command, AnswersItsOptions) {
    std::string ids;
    for (const int id : stage_ids()) ids += std::to_string(id) + '\n';
    const std::vector<std::pair<std::string, testing::Matcher<std::string>>> cases = {
        {"--version", testing::Eq(std::string(runtime_ver) + '\n')},
        {"--list", testing::Eq(ids)},
        {"--help", StartsWith("usage: ")},
    };
    for (const auto& [option, printed] : cases) {
        const Outcome outcome = run({option});
        EXPECT_EQ(outcome.status, 0) << option;
        EXPECT_THAT(outcome.out, printed) << option;
        EXPECT_EQ(outcome.err, "") << option;
    }
}

TEST(Command, FailsWithOneMessageAndTheRightStatus) {
    const std::string usage = "usage: scenario-play STAGE [SCRIPT] | --list | --version | --help\n";
    const auto no_stage = [](const std::string& name) {
        return "scenario-play: no stage \"" + name + "\"; try --list\n";
    };
    const std::vector<std::tuple<std::vector<std::string>, int, std::string>> cases = {
        {{}, 2, usage},
        {{"--lost"}, 2, "scenario-play: unknown option \"--lost\"\n" + usage},
        {{"1", "-"}, 2, "scenario-play: unknown option \"-\"\n" + usage},
        {{"--list", "1"}, 2, usage},
        {{"1", "a", "b"}, 2, usage},
        {{"99999"}, 2, no_stage("99999")},
        {{"trigger"}, 2, no_stage("trigger")},
        {{"010104"}, 2, no_stage("010104")},
        {{"10104x"}, 2, no_stage("10104x")},
        {{"+10104"}, 2, no_stage("+10104")},
        {{"10 104~"}, 2, no_stage("10 104~")},
        {{"1", "no-such-file"}, 1, "scenario-play: cannot read no-such-file: No such file or directory\n"},
        {{"1", "."}, 1, "scenario-play: cannot read .: Is a directory\n"},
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
    struct Full : std::streambuf {
    } full;
    std::istringstream in("round\nround\nround\n");
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(run_command(std::vector<std::string>{"1"}, {in, out, err}), 1);
    EXPECT_EQ(err.str(), "scenario-play: cannot write to standard output\n");
    std::string unread;
    std::getline(in, unread, '\0');
    EXPECT_EQ(unread, "round\nround\n");
}

// A stream can fail without the system saying why, and an earlier call may have left its reason behind.
TEST(Command, GivesAReasonForAFailedReadOnlyWhenTheSystemGaveOne) {
    struct Broken : std::streambuf {
        int_type underflow() override { throw std::ios_base::failure("gone"); }
    } broken;
    std::istream in(&broken);
    std::ostringstream out;
    std::ostringstream err;
    errno = ENOENT;
    EXPECT_EQ(run_command(std::vector<std::string>{"1"}, {in, out, err}), 1);
    EXPECT_EQ(err.str(), "scenario-play: cannot read <stdin>\n");
}

// A script file is no player, even where standard input is a terminal.
TEST(Command, GreetsAndGoesOnAfterABadLineOnlyForAPlayerAtATerminal) {
    EXPECT_EQ(run({"11102"}, "round", true).err, greeting("11102"));
    EXPECT_EQ(run({"11102"}, "round").err, "");
    EXPECT_EQ(run({"11102", "no-such-file"}, "", true).err,
              "scenario-play: cannot read no-such-file: No such file or directory\n");

    const ScratchDirectory scratch;
    const std::string script = (scratch / "script.txt").string();
    std::ofstream(script) << "round\nfly\nround\n";
    const Outcome outcome = run({"1", script}, "", true);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "round 1\n");
    EXPECT_EQ(outcome.err, script + ":2: expected a command, found \"fly\"\n");
}

TEST(Command, PlaysAScriptThatBeginsWithAByteOrderMark) {
    const Outcome outcome = run({"1"}, "\xEF\xBB\xBFround\n\xEF\xBB\xBFround\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "round 1\n");
    EXPECT_EQ(outcome.err, "<stdin>:2: expected a command, found \"???round\"\n");
}

}  // namespace
}  // namespace scenario::play
