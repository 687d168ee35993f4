/*
 * Holds line_difference and line_at to hand-written cases, then compare to the printed play of a
 * two-trigger stage defined here. play() runs that stage by its id through run_command and a
 * Loader, and wraps what was printed as a Played. The stage plays DIALOGUE(7020510) where
 * as_written has 7020501, so the two texts part in that one line, and the StalePlay tests follow
 * it into the reported line and message.
 */
#include "shown_play.h"

#include <play/command.h>
#include <scenario/loader.h>

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace scenario::play {
namespace {

using T = trigger;

TEST(LineDifference, MarksEachChangeAmongTheLinesAroundIt) {
    // The columns are before, now and the difference expected. In the second case d becomes D: b,
    // c, e and f stay as the two lines on either side, while a and g each shrink to "...". Where
    // lines can be matched in more than one way, the case fixes which way wins, so another
    // matching fails here even if it is just as short.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"a\nb\n", "a\nb\n", ""},
        {"a\nb\nc\nd\ne\nf\ng\n", "a\nb\nc\nD\ne\nf\ng\n", "...\n b\n c\n-d\n+D\n e\n f\n...\n"},
        {"k\nx\ny\nl\n", "k\nX\nY\nl\n", " k\n-x\n-y\n+X\n+Y\n l\n"},
        {"x\na\nb\nc\nd\ne\nf\ng\nh\n", "a\nb\nc\nd\ne\nf\ng\nh\ny\n", "-x\n a\n b\n...\n g\n h\n+y\n"},
        {"a\nb", "a\nb\n", " a\n-b  (no line end)\n+b\n"},
        {"", "a\n", "+a\n"},
        {"a\nb\n", "a\n", " a\n-b\n"},
        {"x\na\nb\n", "a\nb\nx\n", "-x\n a\n b\n+x\n"},
        {"a\nb\nx\n", "x\na\nb\n", "+x\n a\n b\n-x\n"},
        {"b\nc\n", "c\nb\nc\n", "+c\n b\n c\n"},
        {"a\nc\nb\nb\n", "a\nc\na\nb\na\n", " a\n c\n-b\n+a\n b\n+a\n"},
        {"b\na\nc\nb\nc\n", "c\nb\nc\nc\na\n", "-b\n-a\n c\n b\n c\n+c\n+a\n"},
        {"c\nc\nb\n", "b\nc\nb\na\n", "-c\n+b\n c\n b\n+a\n"},  // Not "+b c -c b +a", as short.
    };
    for (const auto& [before, now, difference] : cases) {
        EXPECT_EQ(line_difference(before, now), difference) << before << "---\n" << now;
    }
}

// Of the lines around a quote, only those that replace quoted lines are shown.
TEST(LineDifference, KeepsToTheLinesThatAQuoteStandsFor) {
    // In the first case a and e lie outside the quote and leave not even a "...". Where no line
    // matches, as in the last, only the quote's own lines come out.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"b\nc\nd\n", "a\nb\nC\nd\ne\n", " b\n-c\n+C\n d\n"},
        {"b\nc\nd\n", "a\nB\nc\nd\ne\n", "-b\n+B\n c\n d\n"},
        {"b\nc\n", "a\nb\nC\ne\n", " b\n-c\n+C\n"},
        {"b\nd\n", "a\nb\nc\nd\ne\n", " b\n+c\n d\n"},
        {"x\n", "a\nb\n", "-x\n"},
    };
    for (const auto& [quote, now, difference] : cases) {
        EXPECT_EQ(line_difference(quote, now, true), difference) << quote << "---\n" << now;
    }
}

TEST(LineAt, CountsTheLineEndsBeforeTheOffset) {
    EXPECT_EQ(line_at("ab\ncd\n\ne", 0), 1);
    // The character at 2 is a line end, which belongs to the line that it ends.
    EXPECT_EQ(line_at("ab\ncd\n\ne", 2), 1);
    EXPECT_EQ(line_at("ab\ncd\n\ne", 3), 2);
    EXPECT_EQ(line_at("ab\ncd\n\ne", 7), 4);
}

// A stage whose first dialogue id has slipped from 7020501 to 7020510.
void init() {
    // The events name their triggers by number, so the creates must keep this order for round 1 to
    // reach trigger_handle_1.
    T::create("trigger_handle_1");
    T::add_event(1, T::event::ROUND_BEGIN, 1);
    T::create("trigger_handle_2");
    T::add_event(2, T::event::ROUND_BEGIN, 2);
}

// Round 1 begins.
void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 7020510);
}

// Round 2 begins.
void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 7020502);
}

constexpr StageUnit slipped = stage_unit<init, trigger_handle_1, trigger_handle_2>;
constexpr std::array<IndexedStage, 1> stages{{{70205, &slipped}}};

// A status other than 0 fails the test but still returns what was printed. The path is a label for
// the message.
Played play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    Loader loader(stages);
    EXPECT_EQ(run_command(std::vector<std::string>{"70205"}, {in, out, err}, loader), 0);
    return {70205, "src/series7/stage70205.cpp", out.str()};
}

const std::string as_written = R"(round 1
  trigger 1  ROUND_BEGIN(1)
    DIALOGUE(7020501)
round 2
  trigger 2  ROUND_BEGIN(2)
    DIALOGUE(7020502)
)";

TEST(StalePlay, NamesTheStageThenShowsTheChangeThenHowToRenewTheText) {
    const Shown transcript{"/root/x.transcript",
                           1,
                           as_written,
                           false,
                           "x.transcript says for x.txt",
                           "Write it anew:\n  play 70205 x.txt > x.transcript"};
    const std::optional<StalePlay> stale = compare(transcript, play("round 2\n"));
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->file, "/root/x.transcript");
    // "round 1" and the trigger's line still hold, so the third line, the dialogue, is the first
    // that does not.
    EXPECT_EQ(stale->line, 3);
    EXPECT_EQ(
        stale->message,
        "stage 70205 (src/series7/stage70205.cpp) plays otherwise than x.transcript says for x.txt; - as "
        "shown there, + as it plays now:\n"
        " round 1\n"
        "   trigger 1  ROUND_BEGIN(1)\n"
        "-    DIALOGUE(7020501)\n"
        "+    DIALOGUE(7020510)\n"
        " round 2\n"
        "   trigger 2  ROUND_BEGIN(2)\n"
        "...\n"
        "Write it anew:\n"
        "  play 70205 x.txt > x.transcript");
}

TEST(StalePlay, FindsAQuoteAnywhereInThePlayAndAWholeTextOnlyInAllOfIt) {
    const std::string quote = "round 2\n  trigger 2  ROUND_BEGIN(2)\n";
    const Played played = play("round 2\n");
    EXPECT_FALSE(compare({"page", 40, quote, true, "", ""}, played));
    EXPECT_FALSE(compare({"page", 40, played.text, false, "", ""}, played));
    // The same two lines that pass as a quote fail as a whole text, since the play goes on after
    // them.
    EXPECT_TRUE(compare({"page", 40, quote, false, "", ""}, played));

    // substr(8) drops "round 1\n", so the quote's first line, shown at 40, is the trigger's, and
    // the stale dialogue stands at 41.
    const std::optional<StalePlay> stale =
        compare({"page", 40, as_written.substr(8), true, "the page quotes", ""}, played);
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->line, 41);
    // The heading is cut off at its line end. "round 1" is missing from the difference because it
    // lies before the quote.
    EXPECT_EQ(stale->message.substr(stale->message.find('\n') + 1),
              "   trigger 1  ROUND_BEGIN(1)\n-    DIALOGUE(7020501)\n+    DIALOGUE(7020510)\n round 2\n"
              "   trigger 2  ROUND_BEGIN(2)\n...\n");
}

}  // namespace
}  // namespace scenario::play
