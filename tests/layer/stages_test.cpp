// One sweep over every stage unit, for the slips that editing or adding a stage invites.

#include "recording_host.h"

#include <scenario/host/identifiers.h>
#include <scenario/loader.h>
#include <standin/signatures.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace scenario::recording {
namespace {

using Findings = std::set<std::string>;

// Kept on purpose; each stage says why.
const Findings known_departures = {
    "stage1 trigger 1: no handler",
    "stage1 trigger 1: a relay that nothing runs",
    "stage10902 trigger 6: a relay that nothing runs",
    "stage20101 trigger 1: no handler",
    "stage20101 trigger 1: a relay that nothing runs",
    "stage21001 trigger 5: names trigger 9, which the stage lacks",
    "stage70910 trigger 6: a relay that nothing runs",
    "stage80307 trigger 4: wrong arguments for ROUND_BEGIN",
};

std::string handler_name(int k) {
    return "trigger_handle_" + std::to_string(k);
}

class Inspection {
public:
    Inspection(int stage_id, Findings& findings) : unit_(unit_name(stage_id)), findings_(findings) {}

    void run() {
        if (!record([&] { loader_.load(unit_); }).empty()) report(0, "loading calls the host");
        for (const Call& call : record([&] { loader_.call("init"); })) check_init_call(call);
        for (int k = 1; k <= triggers_; ++k) check_handler(k);
        if (loader_.global(handler_name(triggers_ + 1)) != Value{}) report(triggers_ + 1, "never created");
        for (int k = 1; k <= triggers_; ++k) {
            if (!reachable(k)) report(k, "a relay that nothing runs");
        }
    }

private:
    void check_init_call(const Call& call) {
        if (call.function == Function::create) {
            ++triggers_;
            if (call.values[0] != Argument{handler_name(triggers_)}) {
                report(triggers_, "created out of order");
            }
        } else if (call.function == Function::add_event) {
            const int k = std::get<int>(call.values[0]) - first_trigger_id + 1;
            const int code = std::get<int>(call.values[1]);
            if (k != triggers_) report(triggers_, "followed by an event for another trigger");
            if (!events_.emplace(k, trigger::event{code}).second) report(k, "a second event");
            check_arguments(triggers_, standin::event_signature(code), Arguments(call.values).subspan(2));
        } else {
            report(triggers_, "init does more than create triggers and attach events");
        }
    }

    void check_handler(int k) {
        const Calls calls = record([&] {
            if (!loader_.call(handler_name(k))) report(k, "no handler");
        });
        for (const Call& call : calls) {
            if (call.function == Function::action) {
                check_action(k, std::get<int>(call.values[0]), Arguments(call.values).subspan(1));
            } else if (call.function != Function::log) {
                report(k, "the handler does more than act and log");
            }
        }
    }

    void check_action(int k, int code, Arguments arguments) {
        if (!check_arguments(k, standin::action_signature(code), arguments)) return;
        const bool delays = trigger::action{code} == trigger::action::DELAY_TRIGGER;
        if (!delays && trigger::action{code} != trigger::action::TRIGGER) return;

        const int other = std::get<int>(arguments[0]);
        if (other < 1 || other > triggers_) {
            report(k, "names trigger " + std::to_string(other) + ", which the stage lacks");
        }
        if (delays || arguments[1] == Argument{1}) runners_[other].insert(k);
    }

    bool check_arguments(int k, const standin::Signature* signature, Arguments arguments) {
        if (signature != nullptr && signature->accepts(arguments)) return true;
        report(k,
               signature != nullptr ? "wrong arguments for " + std::string(signature->name) : "unknown code");
        return false;
    }

    // Whether some event leads to trigger k; relays that only run one another do not count.
    bool reachable(int k, std::set<int> passed = {}) {
        if (events_[k] != trigger::event::NONE) return true;
        if (!passed.insert(k).second) return false;
        return std::ranges::any_of(runners_[k], [&](int runner) { return reachable(runner, passed); });
    }

    void report(int k, const std::string& slip) {
        findings_.insert(unit_ + " trigger " + std::to_string(k) + ": " + slip);
    }

    std::string unit_;
    Findings& findings_;
    Loader loader_{stage_index()};  // Its own, so that no earlier stage's handler hides a missing one.
    int triggers_ = 0;
    std::map<int, trigger::event> events_;
    std::map<int, std::set<int>> runners_;
};

TEST(Stages, AreFreeOfSlips) {
    Findings findings;
    for (const int id : stage_ids()) Inspection(id, findings).run();

    for (const std::string& known : known_departures) {
        EXPECT_TRUE(findings.erase(known)) << "no longer so; drop it from known_departures: " << known;
    }
    for (const std::string& slip : findings) ADD_FAILURE() << slip;
}

// Handlers are bound by their place in the list, and no host call would show two of them swapped.
TEST(Stages, ListTheirHandlersInOrder) {
    const std::regex handler(R"(trigger_handle_\d+)");
    std::size_t files = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(STAGE_DIRECTORY)) {
        if (file.path().extension() != ".cpp") continue;
        ++files;
        std::string text;
        std::getline(std::ifstream(file.path()), text, '\0');
        const std::string list = text.substr(text.rfind("stage_unit<"));
        int k = 0;
        for (std::sregex_iterator name(list.begin(), list.end(), handler), end; name != end; ++name) {
            ++k;
            EXPECT_EQ(name->str(), handler_name(k)) << file.path().stem().string() << " trigger " << k;
        }
    }
    EXPECT_EQ(files, stage_ids().size());
}

TEST(Stages, OnlyTwoBindTheGlobalTid) {
    std::vector<int> binders;
    for (const int id : stage_ids()) {
        Loader loader(stage_index());
        loader.load(unit_name(id));
        if (loader.global("tid") == Value{}) continue;
        binders.push_back(id);
        record([&] { loader.call("init"); });
        EXPECT_EQ(std::get<const TriggerIds*>(loader.global("tid"))->find(1), first_trigger_id) << id;
    }
    EXPECT_THAT(binders, testing::ElementsAre(20101, 21001));
}

}  // namespace
}  // namespace scenario::recording
