// What the layer costs on top of the host calls that it makes.

#include "ratios.h"
#include "reading_host.h"

#include <scenario/host/identifiers.h>
#include <scenario/units.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace scenario::bench {
namespace {

struct Stage {
    std::string unit;
    std::vector<std::string_view> handlers{};
};

// The host appends to `recording` only while it is set, so just the calls made inside `code` are
// kept. The pointer refers to a local vector and is cleared before that vector is handed back.
template <typename Code>
std::vector<Call> record(Code code) {
    std::vector<Call> calls;
    recording = &calls;
    code();
    recording = nullptr;
    return calls;
}

// A stage's handlers are learnt by running its `init` and keeping the name passed with each
// trigger that it creates, in order of creation. The two placeholders are loaded but keep an empty
// handler list.
std::vector<Stage> list_stages() {
    std::vector<Stage> stages;
    for (const int id : stage_ids()) {
        Stage& stage = stages.emplace_back(Stage{unit_name(id)});
        load(stage.unit);
        if (id == 1 || id == 20101) continue;  // The placeholders have no handler.
        for (const Call& made : record([] { call("init"); })) {
            if (made.function == Call::Function::create) stage.handlers.push_back(made.text);
        }
    }
    return stages;
}

void run_all(const std::vector<Stage>& stages) {
    for (const Stage& stage : stages) {
        load(stage.unit);
        call("init");
        for (const std::string_view handler : stage.handlers) call(handler);
    }
}

void every_stage_by_name(benchmark::State& state) {
    const std::vector<Stage> stages = list_stages();
    for (auto _ : state) run_all(stages);

    // Counted in a separate pass outside the timed loop. `before` is read after `load`, so what
    // loading allocates stays out of the figure.
    std::size_t in_handlers = 0;
    for (const Stage& stage : stages) {
        load(stage.unit);
        const std::size_t before = allocations;
        for (const std::string_view handler : stage.handlers) call(handler);
        in_handlers += allocations - before;
    }
    state.counters["allocations_in_handlers"] = static_cast<double>(in_handlers);
}
BENCHMARK(every_stage_by_name)->Unit(benchmark::kMicrosecond);

void same_calls_from_array(benchmark::State& state) {
    const std::vector<Stage> stages = list_stages();
    // Recorded once before timing starts; the loop then repeats the calls without loading a unit
    // or finding a handler by name.
    const std::vector<Call> calls = record([&] { run_all(stages); });
    for (auto _ : state) {
        for (const Call& each : calls) {
            // Covers only the places that were filled: a call recorded with two arguments passes
            // places 0 and 1 of its four.
            const Arguments arguments(each.arguments.data(), each.argument_count);
            switch (each.function) {
                case Call::Function::create: host_create_trigger(each.text); break;
                case Call::Function::add_event:
                    host_trigger_add_event(each.trigger_id, each.code, arguments);
                    break;
                case Call::Function::action: host_trigger_action(each.code, arguments); break;
                case Call::Function::log: host_log(each.text); break;
            }
        }
    }
    state.counters["host_calls"] = static_cast<double>(calls.size());
}
BENCHMARK(same_calls_from_array)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace scenario::bench

int main(int argc, char** argv) {
    return scenario::bench::run_and_compare(argc, argv, {{"every_stage_by_name", "same_calls_from_array"}});
}
