// Slips kept on purpose: each marker against findings of its own small text, with each message and line.

#include "deliberate.h"
#include "markers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace scenario::stage_check {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Said and
// outside the unnamed one below, which that lookup does not search. Without it a failed comparison
// would print a Said as raw bytes.
void PrintTo(const Said& said, std::ostream* out) {
    *out << said.line << ": " << said.message;
}

namespace {

// "17 arguments: trigger 4: ROUND_BEGIN takes (round), not ()", so that a failure reads as findings do.
std::vector<std::string> shown(const Findings& findings) {
    std::vector<std::string> lines;
    for (const Finding& finding : findings) {
        // Line, rule and message all go into the text, so two lists of findings compare equal only
        // where all three agree, in the same order.
        lines.push_back(std::to_string(finding.line) + ' ' + std::string(rule_name(finding.rule)) + ": " +
                        finding.message);
    }
    return lines;
}

// The findings as the check gives them, each offered to the markers of the text.
Findings unkept(const std::string& text, const Findings& findings) {
    // The rules do not run here: the text supplies only the markers and the lines around them, and
    // the findings come from the caller. That lets a case put any finding at any line, whatever
    // the call in its text would really earn.
    const StageText stage = read_stage(11701, text);
    Keeping keeping(stage.markers);
    Findings standing;
    for (const Finding& finding : findings) {
        // Asking is not free of effect: a marker is used up by the finding that it keeps. With two
        // equal findings and one marker, the first is kept and the second stands, so each finding
        // must be asked about once, in the order given.
        if (!keeping.keeps(finding)) standing.push_back(finding);
    }
    // Must come after the loop, since only then is it known which markers kept nothing. It gets
    // the findings still standing, so that a marker's message can point to one that it might have
    // kept.
    return keeping.judged(standing, stage);
}

// Has no line end, so that a case can put a marker after the call on the same line. A case that
// needs a further line adds the '\n' itself.
const std::string call = "    T::exec_action(T::action::TRIGGER, 9, 0);";
const Finding named_9{Rule::trigger_named, 1, "trigger 5: names trigger 9, which the stage lacks"};
const Finding arguments_1{Rule::arguments, 1, "trigger 5: TRIGGER takes (trigger_no, switch), not (9, 2)"};
// Serves the cases where a finding stands at the marker's line and yet no marker may keep it, so
// that the message must not advise writing one.
const Finding dialogue_11621{Rule::dialogue, 1,
                             "trigger 5: DIALOGUE(11621) is none of the stage's ids, 10901 to 10910"};

// A unit that leaves out trigger_handle_4 to trigger_handle_23, each a finding at its line.
const Findings left_out = [] {
    // All twenty share line and rule, so nothing but their order of arrival sets them apart.
    // Sorting by message would put trigger_handle_10 before trigger_handle_4, and a sort that is
    // not stable may leave a short run of equals in place but shuffle a longer one.
    Findings findings;
    for (int k = 4; k <= 23; ++k)
        findings.push_back({Rule::left_out, 1, "stage_unit leaves out " + handler_name(k)});
    return findings;
}();

// One text with the findings offered to its markers and those that must be left. The name is only
// printed when the case fails.
struct Case {
    std::string name;
    // Its lines count from 1 at the start of the string, and the findings' line numbers refer to
    // them, so adding a line to a text means moving the numbers in both lists and in the messages.
    std::string text;
    Findings findings;
    // Holds the unkept findings together with those about the markers themselves, by line. Where a
    // marker's message already points to a finding, by saying where to move the marker or by
    // quoting the finding, that finding is not listed a second time. Where the advice is to drop
    // the marker, the finding remains beside it.
    Findings left;
};

const std::vector<Case> cases = {
    {"a marker after the line of its finding",
     call + "  // Deliberate (trigger_named): no trigger 9.\n",
     {named_9},
     {}},
    {"a marker on a line of its own above its finding",
     "// Relay that nothing runs.\n// Deliberate (unreached_relay): never shown.\nvoid trigger_handle_6() "
     "{\n",
     {{Rule::unreached_relay, 3, "trigger 6: a relay that nothing runs"}},
     {}},
    {"a marker whose reason runs on over a second comment line",
     "    // Deliberate (trigger_named): the stage has no trigger 9,\n    // so nothing changes.\n" + call +
         '\n',
     {{Rule::trigger_named, 3, named_9.message}},
     {}},
    {"a marker on the line above a finding that has one of its own",
     "// Deliberate (trigger_named): why.\n" + call + "  // Deliberate (arguments): why.\n",
     {{Rule::trigger_named, 2, named_9.message}, {Rule::arguments, 2, arguments_1.message}},
     {}},
    {"a marker above the comment line of its finding",
     "// Deliberate (cue): the stage data call it round 7.\n// Round 7 begins.\nvoid trigger_handle_2() {\n",
     {{Rule::cue, 2, "trigger 2 waits for ROUND_BEGIN(6)"}},
     {}},
    {"a marker above a comment, and no finding down to the line below it",
     "// Deliberate (cue): why.\n// Round 6 begins.\nvoid trigger_handle_2() {\n",
     {{Rule::cue, 4, "trigger 3 waits for ROUND_BEGIN(6)"}},
     {{Rule::deliberate, 1,
       "the marker keeps a finding of the rule cue, and lines 2 to 3 have none, but line 4 has: move the "
       "marker "
       "to just above line 4"}}},
    {"a marker above a comment that ends at a call, with a finding at the call",
     "// Deliberate (cue): why.\n// Round 6 begins.\n" + call + '\n',
     {{Rule::cue, 3, "trigger 3 waits for ROUND_BEGIN(6)"}},
     {{Rule::deliberate, 1,
       "the marker keeps a finding of the rule cue, and line 2 has none: drop the marker"},
      {Rule::cue, 3, "trigger 3 waits for ROUND_BEGIN(6)"}}},
    {"a marker one line off its finding",
     call + "  // Deliberate (trigger_named): no trigger 9.\n" + call + '\n',
     {{Rule::trigger_named, 2, named_9.message}},
     {{Rule::deliberate, 1,
       "the marker keeps a finding of the rule trigger_named, and line 1 has none, but line 2 has: move the "
       "marker to the end of line 2"}}},
    {"a marker one line below its finding",
     call + '\n' + call + "  // Deliberate (trigger_named): no trigger 9.\n",
     {named_9},
     {{Rule::deliberate, 2,
       "the marker keeps a finding of the rule trigger_named, and line 2 has none, but line 1 has: move the "
       "marker to the end of line 1"}}},
    {"a marker on a line of its own, one line below its finding",
     call + "\n// Deliberate (trigger_named): no trigger 9.\n" + call + '\n',
     {named_9},
     {{Rule::deliberate, 2,
       "the marker keeps a finding of the rule trigger_named, and line 3 has none, but line 1 has: move the "
       "marker to just above line 1"}}},
    {"a marker above a blank line",
     "// Deliberate (no_handler): why.\n\nvoid trigger_handle_2() {\n",
     {{Rule::no_handler, 3, "trigger 2 has no handler"}},
     {{Rule::deliberate, 1,
       "the marker keeps a finding of the rule no_handler, and line 2 has none, but line 3 has: move the "
       "marker to just above line 3"}}},
    {"a marker on the last line, with none below it",
     call + "\n// Deliberate (cue): why.",
     {},
     {{Rule::deliberate, 2,
       "the marker keeps a finding of the rule cue, and no line follows it: drop the marker"}}},
    {"a marker above comment lines that run to the end of the file",
     "// Deliberate (cue): why.\n// Round 6 begins.\n// More.",
     {},
     {{Rule::deliberate, 1,
       "the marker keeps a finding of the rule cue, and line 2 has none: drop the marker"}}},
    {"a marker above a comment, one line below its finding",
     call + "\n// Deliberate (trigger_named): why.\n// A note.\n",
     {named_9},
     {{Rule::deliberate, 2,
       "the marker keeps a finding of the rule trigger_named, and line 3 has none, but line 1 has: move the "
       "marker "
       "to just above line 1"}}},
    {"two findings on one line, of which the marker keeps one",
     call + "  // Deliberate (trigger_named): no trigger 9.\n",
     {arguments_1, named_9},
     {arguments_1}},
    {"a second slip of the rule in the same trigger, at another line",
     call + "  // Deliberate (trigger_named): no trigger 9.\n" + call + '\n',
     {named_9, {Rule::trigger_named, 2, named_9.message}},
     {{Rule::trigger_named, 2, named_9.message}}},
    {"two findings of one rule on one line, and one marker",
     call + "  // Deliberate (arguments): why.\n",
     {arguments_1, arguments_1},
     {arguments_1}},
    {"many findings at one line, in the order that the check gives them",
     "extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2, "
     "trigger_handle_3>;\n",
     left_out, left_out},
    {"a marker of another rule than the line's finding",
     call + "  // Deliberate (arguments): why.\n",
     {named_9},
     {{Rule::deliberate, 1,
       "the marker keeps a finding of the rule arguments, and line 1 has none: line 1's finding is \"trigger "
       "5: "
       "names trigger 9, which the stage lacks [trigger_named]\"; to keep it, write \"// Deliberate "
       "(trigger_named): why\""}}},
    {"a marker of another rule than the line's finding, which no marker keeps",
     "    T::exec_action(T::action::DIALOGUE, 11621);  // Deliberate (arguments): why.\n",
     {dialogue_11621},
     {dialogue_11621,
      {Rule::deliberate, 1,
       "the marker keeps a finding of the rule arguments, and line 1 has none: drop the marker"}}},
    {"an unknown rule at a finding that no marker keeps",
     "    T::exec_action(T::action::DIALOGUE, 11621);  // Deliberate (dialog): why.\n",
     {dialogue_11621},
     {dialogue_11621,
      {Rule::deliberate, 1,
       "the check has no rule \"dialog\", and line 1 has no finding to keep: drop the marker, or reword the "
       "comment so that it does not begin \"Deliberate\""}}},
    {"an unknown rule",
     call + "  // Deliberate (trigger_name): no trigger 9.\n",
     {named_9},
     {{Rule::deliberate, 1,
       "the check has no rule \"trigger_name\": line 1's finding is \"trigger 5: names trigger 9, which the "
       "stage lacks [trigger_named]\"; to keep it, write \"// Deliberate (trigger_named): why\""}}},
    {"a marker that names no rule, at a finding",
     call + "  // Deliberate: no trigger 9.\n",
     {named_9},
     {{Rule::deliberate, 1,
       "the marker names no rule: line 1's finding is \"trigger 5: names trigger 9, which the stage lacks "
       "[trigger_named]\"; to keep it, write \"// Deliberate (trigger_named): why\""}}},
    {"a marker with empty brackets, and no finding",
     call + "  // Deliberate ( ): no trigger 9.\n",
     {},
     {{Rule::deliberate, 1,
       "the marker names no rule, and line 1 has no finding to keep: drop the marker, or reword the comment "
       "so "
       "that it does not begin \"Deliberate\""}}},
    {"a marker with spaces inside its brackets",
     call + "  // Deliberate ( trigger_named ): no trigger 9.\n",
     {named_9},
     {}},
    {"a marker without a space before its brackets",
     call + "  //Deliberate(trigger_named): no trigger 9.\n",
     {named_9},
     {}},
    {"a marker whose brackets are not closed",
     call + "  // Deliberate (trigger_named: no trigger 9.\n",
     {named_9},
     {{Rule::deliberate, 1,
       "the marker names no rule: line 1's finding is \"trigger 5: names trigger 9, which the stage lacks "
       "[trigger_named]\"; to keep it, write \"// Deliberate (trigger_named): why\""}}},
    {"a marker in a text in double quotes",
     "    util::log(\"// Deliberate (trigger_named): why\");\n",
     {named_9},
     {named_9}},
    {"a marker in a text that holds a quote of its own",
     "    util::log(\"say \\\"// Deliberate (trigger_named): why\\\"\");\n",
     {named_9},
     {named_9}},
    {"a marker after a text that holds two slashes",
     "    util::log(\"a // b\");  // Deliberate (trigger_named): why.\n",
     {named_9},
     {}},
    {"a comment that says Deliberately",
     "// Deliberately global: the host reads it.\nTriggerIds tid;\n",
     {},
     {}},
    {"Deliberate after the first word of a comment",
     call + "  // Kept. Deliberate (trigger_named): why.\n",
     {named_9},
     {named_9}},
};

TEST(Deliberate, KeepsTheOneFindingThatItNames) {
    for (const Case& each : cases) {
        // Both sides go through shown, so a failure prints readable findings, with the case's name
        // to tell which of the table it was.
        EXPECT_EQ(shown(unkept(each.text, each.findings)), shown(each.left)) << each.name;
    }
}

// A finding is written with its rule's name, and a marker written from that name keeps it; except where its
// slip must be mended.
TEST(Deliberate, KeepsEveryRuleButThoseOfFormOrderDialoguesAndMarkers) {
    // Runs over the rules by number from 0 up to deliberate, so a new rule numbered in between is
    // tested without a change here, while one numbered after deliberate would be passed over.
    for (int number = 0; number <= static_cast<int>(Rule::deliberate); ++number) {
        const Finding finding{Rule{number}, 1, "the slip"};
        const std::string name(rule_name(finding.rule));
        // Stops the test at a rule without a name, because a marker could not name it and the
        // expectations below would fail for a misleading reason.
        ASSERT_FALSE(name.empty()) << number;
        EXPECT_EQ(as_reported(finding), "the slip [" + name + ']');
        const Findings left = unkept("x();  // Deliberate (" + name + "): why.\n", {finding});
        if (Rule{number} == Rule::dialogue) {
            EXPECT_EQ(shown(left), shown({finding,
                                          {Rule::deliberate, 1,
                                           "a dialogue id is kept by the comment above it, \"// Id <id> is "
                                           "deliberate: why\", and its stage is listed in the guide's odd "
                                           "values: drop the marker"}}));
        } else if (Rule{number} <= Rule::unit_list || Rule{number} == Rule::deliberate) {
            // The rules numbered up to unit_list are those of form and order, whose slips stop the
            // check. The rule deliberate is refused as well, or one marker could excuse another
            // that keeps nothing.
            EXPECT_EQ(
                shown(left),
                shown({finding,
                       {Rule::deliberate, 1,
                        "a finding of the rule " + name + " cannot be kept, only mended: drop the marker"}}))
                << name;
        } else {
            // An empty list shows two things: the finding was kept, and the marker that kept it
            // earned no finding.
            EXPECT_EQ(shown(left), shown({})) << name;
        }
    }
}

// A slip of the form stops the check before the rules whose findings a marker keeps.
TEST(Deliberate, WaitsForTheOtherRulesWhereTheFormStoppedThem) {
    const std::string text =
        "#include <scenario/trigger/stage.h>\nnamespace scenario::stage11701 {\nvoid init() {\n"
        "    int rounds = 6;  // Deliberate (form): why.\n}\n"
        "// Deliberate (cue): why.\nextern const StageUnit unit = stage_unit<init>;\n}\n";
    // Only the slip of form is left. Neither marker is reported, because judged_by_every_rule is
    // false and the findings then pass through as they are.
    EXPECT_EQ(shown(check_text(11701, text).findings),
              (std::vector<std::string>{"4 form: init may hold \"TriggerIds tid;\" first, then tid[k] = "
                                        "T::create(\"trigger_handle_k\") and "
                                        "T::add_event(tid[k], T::event::NAME, ...), one call a line, and not "
                                        "\"int rounds = 6;\""}));
}

// A stage whose handler rescues country 20101, then shows each dialogue id at a line of its own under a
// comment.
StageText showing(int stage_id, const std::vector<int>& dialogues) {
    StageText stage{stage_id, {{"trigger_handle_1", 10, "Round 6 begins.", 9, {}}}, {}, std::nullopt, {}};
    const auto show = [&](std::string name, int id) {
        const int line = 12 + 2 * static_cast<int>(stage.routines[0].statements.size());
        Statement statement{Statement::Kind::exec_action, line, "", 0, std::move(name), 0, {}, -1, -1};
        statement.arguments.push_back({Written::Form::number, std::to_string(id), id, "", ""});
        if (statement.name == "DIALOGUE") {
            // Each dialogue gets such a comment, whether or not the verdict marks its id. The
            // tests say which ids count as marked through marking().
            stage.comments.push_back(
                {line - 1, 0, "Id " + std::to_string(id) + " is deliberate.", {std::to_string(id)}});
            // An index into stage.comments, taken after the push so that it means the comment just
            // added. The statement was built with -1, which stands for none.
            statement.above = static_cast<int>(stage.comments.size()) - 1;
        }
        stage.routines[0].statements.push_back(std::move(statement));
    };
    show("RESCUE", 20101);
    for (const int id : dialogues) show("DIALOGUE", id);
    return stage;
}

// A verdict without findings, judged by every rule, so that only the marked ids decide what the
// row says.
Verdict marking(std::set<int> ids) {
    return {{}, true, std::move(ids)};
}

const std::string guide_name = "docs/guide.md";
const std::string guide =
    "# Odd values\n\n| stage | value | effect |\n|---|---|---|\n"
    "| 11413 | target area 0 | clears the target |\n"
    "| 101 to 103, 205, 9999999999 | dialogue ids outside the numbering | passed on |\n";
// Leaves out 103, so the range 101 to 103 lists only 101 and 102. The stages 104 and 206 to 208
// are built but not in the row.
const std::vector<int> built = {101, 102, 104, 205, 206, 207, 208};

TEST(OddDialogueRow, ListsTheStagesThatKeepSuchIdsBothWays) {
    OddDialogueRow row(guide_name, guide, built);
    // 101 is listed through the range, and 205 below by its own number. These calls also record
    // that both keep such ids, which slips() needs at the end.
    EXPECT_EQ(row.check(showing(101, {10245}), marking({10245})), std::nullopt);
    EXPECT_EQ(row.check(showing(205, {10245}), marking({10245})), std::nullopt);
    // Not listed, but it marks no id, so there is nothing to add.
    EXPECT_EQ(row.check(showing(104, {}), marking({})), std::nullopt);
    // The statements are RESCUE at 12, 10101 at 14 and 20101 at 16. Only 20101 is marked, so the
    // line named is that of its comment, 15, and not 13, the comment of the first dialogue.
    EXPECT_EQ(row.check(showing(206, {10101, 20101}), marking({20101})),
              (Said{15,
                    "this stage keeps dialogue id 20101 outside the numbering, so add 206 to the row of such "
                    "ids in the odd values at docs/guide.md:6"}));
    // Three ids give the plural and the list with "and" before the last, but still one sentence,
    // at the first comment that marks one of them.
    EXPECT_EQ(
        row.check(showing(207, {10101, 20101, 20102, 20103}), marking({20101, 20102, 20103})),
        (Said{15,
              "this stage keeps dialogue ids 20101, 20102 and 20103 outside the numbering, so add 207 to "
              "the row of such ids in the odd values at docs/guide.md:6"}));
    EXPECT_EQ(row.check(showing(208, {20101}), marking({20101})),
              (Said{13,
                    "this stage keeps dialogue id 20101 outside the numbering, so add 208 to the row of such "
                    "ids in the odd values at docs/guide.md:6"}));
    // 102 is built and in the range, 103 is not built; 101 and 205 keep their ids.
    EXPECT_EQ(row.slips(),
              (std::vector<Said>{
                  {6, "stage 102 keeps no dialogue id outside the numbering: drop it from this row"}}));
}

// A mark after its call stands at the call's line, which the row's finding names.
TEST(OddDialogueRow, NamesTheLineOfAMarkAfterItsCall) {
    StageText stage = showing(208, {20101});
    // The last statement is the dialogue, since showing() puts RESCUE first. The references taken
    // here stay valid because nothing is added to either vector afterwards.
    Statement& dialogue = stage.routines[0].statements.back();
    Comment& mark = stage.comments[static_cast<std::size_t>(dialogue.above)];
    mark.line = dialogue.line;
    // Moves the comment's index from above to trailing and leaves -1 behind, so the comment
    // belongs to the call in one way only. With its line changed to match, the sentence must name
    // 14 rather than 13.
    dialogue.trailing = std::exchange(dialogue.above, -1);
    OddDialogueRow row(guide_name, guide, built);
    EXPECT_EQ(row.check(stage, marking({20101})),
              (Said{dialogue.line,
                    "this stage keeps dialogue id 20101 outside the numbering, so add 208 to the row of such "
                    "ids in the odd values at docs/guide.md:6"}));
}

TEST(OddDialogueRow, LeavesAStageStoppedByItsFormListed) {
    OddDialogueRow row(guide_name, guide, built);
    for (const int id : {101, 205}) row.check(showing(id, {10245}), marking({10245}));
    // The verdict has judged_by_every_rule false and no marked ids. That says nothing for or
    // against the row, so 102 counts as a stage that may be listed.
    EXPECT_EQ(row.check(showing(102, {}), {{{Rule::form, 3, "the slip"}}, false, {}}), std::nullopt);
    // Without the check of 102 above, the row would be told to drop it, as in the test of both
    // ways.
    EXPECT_EQ(row.slips(), std::vector<Said>{});
}

TEST(OddDialogueRow, SaysThatTheGuideHasNone) {
    // The row says "within" where the wanted one says "outside", so it does not count and no line
    // is recorded.
    OddDialogueRow row(guide_name, "| 101 | dialogue ids within the numbering | passed on |\n", built);
    EXPECT_EQ(row.check(showing(206, {20101}), marking({20101})), std::nullopt);
    EXPECT_EQ(row.slips(),
              (std::vector<Said>{{1,
                                  "the odd values have no row for \"dialogue ids outside the "
                                  "numbering\": add one that lists the stages which keep such ids"}}));
}

// The rules read no marker, nor the lines over which its reason runs on: not as a handler's comment, nor as
// a call's comment in place of the one above it.
TEST(Deliberate, TakesOutTheWordsOfEachMarkerAndNoOtherComment) {
    const StageText stage =
        read_stage(11701,
                   "// Relay, run by trigger 1.\n"
                   "// Deliberate (cue): why.\n"
                   "void trigger_handle_3() {\n"
                   "    // Id 11621 is deliberate: a text of stage 11602.\n"
                   "    //Deliberate(arguments): why.\n"
                   "    T::exec_action(T::action::DIALOGUE, 11621);  // Deliberate: why.\n"
                   "    util::log(\"// Deliberate (cue): why\");  // Deliberately so.\n"
                   "}\n"
                   "// Deliberate (cue): the stage data name it\n"
                   "// otherwise.\n"
                   "// Relay, run by trigger 2.\n"
                   "void trigger_handle_4() {\n"
                   "}\n");
    ASSERT_EQ(stage.routines.size(), 2U);
    EXPECT_EQ(std::tuple(stage.routines[0].comment, stage.routines[0].comment_line),
              std::tuple("Relay, run by trigger 1.", 1));
    EXPECT_EQ(std::tuple(stage.routines[1].comment, stage.routines[1].comment_line),
              std::tuple("Relay, run by trigger 2.", 11));
    std::vector<std::pair<int, std::string>> comments;
    for (const Comment& comment : stage.comments) comments.emplace_back(comment.line, comment.text);
    // Of the comments inside the handler these two remain, and their places in the list, 0 and 1,
    // are what above and trailing refer to below.
    EXPECT_EQ(comments, (std::vector<std::pair<int, std::string>>{
                            {4, "Id 11621 is deliberate: a text of stage 11602."}, {7, "Deliberately so."}}));
    const std::vector<Statement>& calls = stage.routines[0].statements;
    ASSERT_EQ(calls.size(), 2U);
    // The first call has the Id comment above it and nothing after it, since the words after it
    // were a marker, even though that marker names no rule.
    EXPECT_EQ(std::tuple(calls[0].above, calls[0].trailing), std::tuple(0, -1));
    // The second call has the same comment above it, with no other between them, and its own
    // comment, "Deliberately so.", after it.
    EXPECT_EQ(std::tuple(calls[1].above, calls[1].trailing), std::tuple(0, 1));
}

// A stage of the guide's form, its slips kept beside them, read and judged by the check itself.
TEST(Deliberate, KeepsWhatTheCheckFindsInAStage) {
    // Four slips, each with a marker: no_handler after its call at 14, cue at the comment on 18,
    // arguments at the call on 23, and cue at 27, where the handler itself is named because it has
    // no comment. The dialogue at 21 is kept by the Id comment above it and needs no marker.
    const std::string text =
        "#include <scenario/trigger/stage.h>\n"
        "\n"
        "namespace scenario::stage11701 {\n"
        "\n"
        "using T = trigger;\n"
        "using G = gamedefine;\n"
        "\n"
        "void init() {\n"
        "    TriggerIds tid;\n"
        "    tid[1] = T::create(\"trigger_handle_1\");\n"
        "    T::add_event(tid[1], T::event::ROUND_BEGIN, 6);\n"
        "    tid[2] = T::create(\"trigger_handle_2\");\n"
        "    T::add_event(tid[2], T::event::ROUND_BEGIN, 7);\n"
        "    tid[3] = T::create(\"trigger_handle_3\");  // Deliberate (no_handler): never runs.\n"
        "}\n"
        "\n"
        "// Deliberate (cue): the stage data call it round 8.\n"
        "// Round 8 begins.\n"
        "void trigger_handle_1() {\n"
        "    // Id 11621 is deliberate: a text of stage 11602.\n"
        "    T::exec_action(T::action::DIALOGUE, 11621);\n"
        "    // Deliberate (arguments): why.\n"
        "    T::exec_action(T::action::RESCUE, 4, 1);\n"
        "}\n"
        "\n"
        "// Deliberate (cue): it has no comment.\n"
        "void trigger_handle_2() {\n"
        "    T::exec_action(T::action::DIALOGUE, 11711);\n"
        "}\n"
        "\n"
        "extern const StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;\n"
        "\n"
        "}  // namespace scenario::stage11701\n";
    const StageText stage = read_stage(11701, text);
    const Verdict verdict = check_stage(stage, as_written(stage));  // With no markers to keep its slips.
    // The rest means nothing if a slip of form stopped the check, so this ends the test and prints
    // that slip. front() is reached only when the assertion fails, so an empty list does no harm
    // on the way past.
    ASSERT_TRUE(verdict.judged_by_every_rule) << shown(verdict.findings).front();
    EXPECT_EQ(
        shown(verdict.findings),
        (std::vector<std::string>{
            "14 no_handler: trigger 3 has no handler: define void trigger_handle_3() { and list it in "
            "stage_unit",
            "18 cue: trigger 1 waits for ROUND_BEGIN(6) at line 11, but its comment begins \"Round 8 "
            "begins.\": "
            "begin it \"Round 6 begins.\", or mend the event",
            "23 arguments: trigger 1: RESCUE takes (country_id), not (4, 1)",
            "27 cue: trigger 2 waits for ROUND_BEGIN(7), so its comment must begin \"Round 7 begins.\", and "
            "it has none"}));
    // The same text through the whole check: the four findings above must be gone, and no marker
    // may be reported in their place.
    const Verdict kept = check_text(11701, text);
    EXPECT_EQ(shown(kept.findings), shown({}));
    // The id kept by its comment is still recorded, though it gives no finding, because
    // OddDialogueRow needs it to hold the guide's row against the stage.
    EXPECT_EQ(kept.marked_dialogues, std::set<int>{11621});
}

}  // namespace
}  // namespace scenario::stage_check
