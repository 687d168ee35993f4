/*
 * Checks which global names a Loader binds when it loads a unit, and which of them it can then
 * call. The tests load small made-up stages and run their routines under record(), so that the
 * dialogue id reaching the host tells which routine a name is bound to. Most build a Loader of
 * their own, but the TriggerIds object is shared by the whole program and keeps its contents
 * between loaders.
 */
#include "recording_host.h"

#include <scenario/loader.h>
#include <scenario/test.h>

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <utility>

namespace scenario::recording {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Ne;
using testing::Optional;

// A made-up routine, told from the others by the one dialogue that it shows.
template <int Id>
void show() {
    trigger::exec_action(trigger::action::DIALOGUE, Id);
}

template <int... K>
constexpr StageUnit long_stage(std::integer_sequence<int, K...> /*k*/) {
    // The first routine is init, and the rest are handlers by place: K runs from 0, so handler k
    // shows dialogue 900 + k, and trigger_handle_60 shows 960.
    return stage_unit<show<900>, show<901 + K>...>;
}

TriggerIds tid;

void init_with_global_tid() {
    // The unit that uses this routine lists no handler, so the name given here stays unbound; only
    // the stored id matters.
    tid[1] = trigger::create("trigger_handle_1");
}

constexpr StageUnit one_handler = stage_unit<show<200>, show<201>>;
constexpr StageUnit sixty_handlers = long_stage(std::make_integer_sequence<int, 60>());
constexpr StageUnit binds_tid = with_global_tid(tid, stage_unit<init_with_global_tid>);
constexpr StageUnit nine_digits = stage_unit<show<300>>;
// The ids ascend as numbers, which is not their order as text, where 10 would come before 2.
constexpr std::array<IndexedStage, 4> stages{
    {{2, &one_handler}, {9, &sixty_handlers}, {10, &binds_tid}, {123456789, &nine_digits}}};

// Names come back in the order of this list, not of binding, so expected lists must follow the
// same order.
std::vector<std::string> bound_names(const Loader& loader) {
    std::vector<std::string> bound;
    for (const char* name : {"gamedefine", "util", "trigger", "test", "runtime_ver", "get_ver", "init",
                             "trigger_handle_1", "trigger_handle_2", "tid"}) {
        if (loader.global(name) != Value{}) bound.emplace_back(name);
    }
    return bound;
}

int dialogue_shown_by(const Loader& loader, std::string_view name) {
    // Value 0 of a recorded action is its code and value 1 its first argument, here the dialogue
    // id. If the routine made no host call, at(0) throws and the test fails.
    return std::get<int>(record([&] { EXPECT_TRUE(loader.call(name)); }).at(0).values.at(1));
}

TEST(Loader, EachUnitBindsItsNamesAndThoseOfTheUnitsItLoads) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"gamedefine", {"gamedefine"}},
        {"util", {"util"}},
        {"trigger", {"util", "trigger"}},
        {"test", {"util", "runtime_ver", "get_ver"}},
        {"stage2", {"gamedefine", "util", "trigger", "init", "trigger_handle_1"}},
        {"stage10", {"gamedefine", "util", "trigger", "init", "tid"}},
    };
    for (const auto& [unit, names] : cases) {
        // A fresh loader for each case, since names bound by an earlier load would otherwise show
        // up in the result.
        Loader loader(stages);
        EXPECT_THAT(record([&loader, name = unit] { EXPECT_TRUE(loader.load(name)); }), IsEmpty()) << unit;
        EXPECT_EQ(bound_names(loader), names) << unit;
    }
}

TEST(Loader, ARecordIsTheSameOnEveryLoadAndUnderItsGlobalName) {
    Loader loader(stages);
    for (const char* unit : {"util", "trigger", "gamedefine"}) {
        const std::optional<Value> first = loader.load(unit);
        EXPECT_THAT(first, Optional(Ne(Value{}))) << unit;
        // A stage has no record to hand back, so a successful load gives an empty Value, which
        // differs from the empty optional of an unknown unit.
        EXPECT_EQ(loader.load("stage2"), Value{});
        EXPECT_EQ(loader.load(unit), first) << unit;
        EXPECT_EQ(loader.global(unit), first) << unit;
    }
    EXPECT_EQ(loader.load("test"), Value{});
    EXPECT_THAT(record([&] { std::get<const util*>(loader.global("util"))->log("by name"); }),
                ElementsAre(Call{Function::log, {"by name"}}));
}

TEST(Loader, AStageRebindsItsOwnRoutinesAndLeavesHigherHandlersBound) {
    Loader loader(stages);
    loader.load("stage9");
    // This load replaces init and trigger_handle_1 only. Handlers 2 to 60 still come from stage9,
    // hence 902 and 960 below.
    loader.load("stage2");
    EXPECT_EQ(dialogue_shown_by(loader, "init"), 200);
    EXPECT_EQ(dialogue_shown_by(loader, "trigger_handle_1"), 201);
    EXPECT_EQ(dialogue_shown_by(loader, "trigger_handle_2"), 902);
    EXPECT_EQ(dialogue_shown_by(loader, "trigger_handle_60"), 960);

    loader.load("stage9");
    EXPECT_EQ(dialogue_shown_by(loader, "init"), 900);
    EXPECT_EQ(dialogue_shown_by(loader, "trigger_handle_1"), 901);
}

TEST(Loader, FindsAStageWhateverTheLengthOfItsId) {
    Loader loader(stages);
    for (const auto& [unit, dialogue] :
         {std::pair{"stage9", 900}, {"stage123456789", 300}, {"stage2", 200}}) {
        EXPECT_TRUE(loader.load(unit)) << unit;
        EXPECT_EQ(dialogue_shown_by(loader, "init"), dialogue) << unit;
    }
}

TEST(Loader, TheGlobalTidOutlivesInitAndIsEmptiedByTheNextLoad) {
    Loader loader(stages);
    const auto first_id = [&] { return std::get<const TriggerIds*>(loader.global("tid"))->find(1); };
    loader.load("stage10");
    // Recording restarts the trigger ids, so the one trigger that init creates gets
    // first_trigger_id.
    record([&] { loader.call("init"); });
    loader.load("stage2");
    EXPECT_EQ(first_id(), first_trigger_id);
    loader.load("stage10");
    EXPECT_EQ(first_id(), std::nullopt);
}

TEST(Loader, AnUnknownUnitChangesNothing) {
    Loader loader(stages);
    // 4294967298 is 2^32 + 2 and would pass for stage2 if it wrapped to 32 bits; 12345678 and
    // 1234567890 are one digit off a known id.
    for (const char* unit :
         {"", "stage", "stage0", "stage3", "stage11", "stage02", "stage-2", "stage2 ", "Stage2", "stage2.cpp",
          "stage1/", "trigger/stage2", "stage12345678", "stage1234567890", "stage4294967298", "init"}) {
        EXPECT_FALSE(loader.load(unit)) << unit;
    }
    EXPECT_THAT(bound_names(loader), IsEmpty());
}

TEST(Loader, OnlyANameBoundToARoutineCanBeCalled) {
    Loader loader(stages);
    const Calls calls = record([&] {
        for (const char* name : {"init", "trigger_handle_1", "get_ver"}) {
            EXPECT_FALSE(loader.call(name)) << name;
        }
        for (const char* unit : {"stage10", "stage2", "test"}) loader.load(unit);
        // Some of these names are bound, but to a record, a text or the trigger ids. 4294967297 is
        // 2^32 + 1, which would wrap to handler 1.
        for (const char* name :
             {"", "Init", "initial", "init_stage", "trigger", "runtime_ver", "tid", "trigger_handle_",
              "trigger_handle_0", "trigger_handle_2", "trigger_handle_01", "trigger_handle_+1",
              "trigger_handle_-1", "trigger_handle_1x", "trigger_handle_4294967297"}) {
            EXPECT_FALSE(loader.call(name)) << name;
        }
    });
    EXPECT_THAT(calls, IsEmpty());
}

TEST(Units, TheVersionProbeLogsAndReturnsTheSameTextEveryTime) {
    ASSERT_TRUE(load("test"));
    const auto version = std::get<std::string_view>(global("runtime_ver"));
    EXPECT_THAT(std::string(version), testing::MatchesRegex(R"(scenario-triggers [0-9]+\.[0-9]+\.[0-9]+)"));

    const Calls calls = record([&] {
        // The argument has no effect on the text returned. This call, the direct one and the one
        // by name log once each, which makes the three equal calls expected below.
        EXPECT_EQ(std::get<VersionProbe>(global("get_ver"))("anything"), version);
        EXPECT_EQ(get_ver(), version);
        EXPECT_TRUE(call("get_ver"));
    });
    const std::string line = "runtime_ver: " + std::string(version);
    EXPECT_EQ(calls, Calls(3, {Function::log, {line}}));
}

}  // namespace
}  // namespace scenario::recording
