// The check's cost grows with a stage's lines, not with how its triggers run one another, nor with the length
// of a comment above many calls, which is read once.

#include "ratios.h"

#include <deliberate.h>
#include <stage_text.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace scenario::bench {
namespace {

using stage_check::handler_name;

constexpr int triggers = 20;

// Twenty triggers, each of whose handlers makes 19 calls, each call the line that `call` writes, in a file of
// a stage's form, so that every rule judges it.
template <typename Call>
std::string stage_of(bool relays, Call call) {
    std::string text =
        "#include <scenario/trigger/stage.h>\n\nnamespace scenario::stage11701 {\n\nusing T = trigger;\n\n"
        "void init() {\n    TriggerIds tid;\n";
    for (int k = 1; k <= triggers; ++k) {
        const std::string event = relays ? "T::event::NONE" : "T::event::ROUND_BEGIN, " + std::to_string(k);
        text += "    tid[" + std::to_string(k) + "] = T::create(\"" + handler_name(k) +
                "\");\n    T::add_event(tid[" + std::to_string(k) + "], " + event + ");\n";
    }
    text += "}\n";
    std::string unit = "init";
    for (int k = 1; k <= triggers; ++k) {
        text += "\nvoid " + handler_name(k) + "() {\n";
        for (int other = 1; other <= triggers; ++other) {
            if (other != k) text += "    " + std::string(call(other)) + '\n';
        }
        text += "}\n";
        unit += ", " + handler_name(k);
    }
    return text + "\nextern const StageUnit unit = stage_unit<" + unit +
           ">;\n\n}  // namespace scenario::stage11701\n";
}

// A stage that a slip of its form stops would leave the other rules untimed, and its figure would mislead.
void check(benchmark::State& state, const std::string& text) {
    if (!stage_check::check_text(11701, text).judged_by_every_rule) {
        std::fputs("stage_check_bench: a slip of a stage's form stops the check before its other rules\n",
                   stderr);
        std::exit(1);
    }
    for (auto _ : state) benchmark::DoNotOptimize(stage_check::check_text(11701, text));
}

void plain_triggers(benchmark::State& state) {
    check(state, stage_of(false, [](int) { return "T::exec_action(T::action::DIALOGUE, 11711);"; }));
}
BENCHMARK(plain_triggers);

// Each relay runs every other, and nothing runs any of them.
void relays_that_run_one_another(benchmark::State& state) {
    check(state, stage_of(true, [](int other) {
              return "T::exec_action(T::action::TRIGGER, " + std::to_string(other) + ", 1);";
          }));
}
BENCHMARK(relays_that_run_one_another);

std::string logging_stage() {
    return stage_of(false, [](int) { return "util::log(\"trigger runs\");"; });
}

void log_lines(benchmark::State& state) {
    check(state, logging_stage());
}
BENCHMARK(log_lines);

// The same, under a comment of 4,000 characters above the 19 calls of each handler.
void log_lines_under_long_comments(benchmark::State& state) {
    std::string text = logging_stage();
    const std::string comment = "    // " + std::string(4000, 'x') + '\n';
    for (std::size_t at = text.find("() {\n"); at != std::string::npos; at = text.find("() {\n", at + 1)) {
        text.insert(at + 5, comment);
    }
    check(state, text);
}
BENCHMARK(log_lines_under_long_comments);

// Two thousand markers in a row above a call, against as many comment lines of the same length.
std::string under_comment_lines(const std::string& line) {
    std::string text = logging_stage();
    std::string lines;
    for (int each = 0; each < 2000; ++each) lines += "    // " + line + '\n';
    text.insert(text.find("() {\n") + 5, lines);
    return text;
}

void comment_lines(benchmark::State& state) {
    check(state, under_comment_lines("Kept as the host reads it: the data want it."));
}
BENCHMARK(comment_lines);

void markers_in_a_row(benchmark::State& state) {
    check(state, under_comment_lines("Deliberate (arguments): the data want it."));
}
BENCHMARK(markers_in_a_row);

}  // namespace
}  // namespace scenario::bench

int main(int argc, char** argv) {
    return scenario::bench::run_and_compare(argc, argv,
                                            {{"relays_that_run_one_another", "plain_triggers"},
                                             {"log_lines_under_long_comments", "log_lines"},
                                             {"markers_in_a_row", "comment_lines"}});
}
