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
#include <vector>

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
    "stage80307 trigger 4: ROUND_BEGIN takes (round), not ()",
};

std::string handler_name(int k) {
    return "trigger_handle_" + std::to_string(k);
}

// "unit_id, range_mode, area_id, radius"
std::string parameter_names(const standin::Signature& signature) {
    std::string names;
    for (const standin::Parameter& parameter : signature.parameters) {
        names += (names.empty() ? "" : ", ") + std::string(parameter.name);
    }
    return names;
}

// "AREA_BE_ATTACKED takes (area_id), not (4100, 2)"
std::string mismatch(const standin::Signature& signature, Arguments arguments) {
    std::string given;
    for (const Argument& argument : arguments) {
        const auto* number = std::get_if<int>(&argument);
        given += given.empty() ? "" : ", ";
        given += number != nullptr ? std::to_string(*number)
                                   : '"' + std::string(std::get<std::string_view>(argument)) + '"';
    }
    return std::string(signature.name) + " takes (" + parameter_names(signature) + "), not (" + given + ')';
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
            const auto given = std::get<std::string_view>(call.values[0]);
            if (given != handler_name(triggers_)) {
                report(triggers_,
                       "created as \"" + std::string(given) + "\", not \"" + handler_name(triggers_) + '"');
            }
        } else if (call.function == Function::add_event) {
            const int k = std::get<int>(call.values[0]) - first_trigger_id + 1;
            const int code = std::get<int>(call.values[1]);
            if (k != triggers_) report(triggers_, "followed by an event for another trigger");
            if (!events_.emplace(k, trigger::event{code}).second) report(k, "a second event");
            check_arguments(triggers_, "event", code, Arguments(call.values).subspan(2));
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
        if (!check_arguments(k, "action", code, arguments)) return;
        const bool delays = trigger::action{code} == trigger::action::DELAY_TRIGGER;
        if (!delays && trigger::action{code} != trigger::action::TRIGGER) return;

        const int other = std::get<int>(arguments[0]);
        if (other < 1 || other > triggers_) {
            report(k, "names trigger " + std::to_string(other) + ", which the stage lacks");
        }
        if (delays || arguments[1] == Argument{1}) runners_[other].insert(k);
    }

    bool check_arguments(int k, const std::string& kind, int code, Arguments arguments) {
        const standin::Signature* signature =
            kind == "event" ? standin::event_signature(code) : standin::action_signature(code);
        if (signature != nullptr && signature->accepts(arguments)) return true;
        report(k, signature != nullptr ? mismatch(*signature, arguments)
                                       : "unknown " + kind + " code " + std::to_string(code));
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

std::vector<std::filesystem::path> stage_files() {
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(STAGE_DIRECTORY)) {
        if (file.path().extension() == ".cpp") files.push_back(file.path());
    }
    EXPECT_EQ(files.size(), stage_ids().size());
    return files;
}

// Handlers are bound by their place in the list, and no host call would show two of them swapped.
TEST(Stages, ListTheirHandlersInOrder) {
    const std::regex handler(R"(trigger_handle_\d+)");
    for (const std::filesystem::path& file : stage_files()) {
        std::string text;
        std::getline(std::ifstream(file), text, '\0');
        const std::string list = text.substr(text.rfind("stage_unit<"));
        int k = 0;
        for (std::sregex_iterator name(list.begin(), list.end(), handler), end; name != end; ++name) {
            ++k;
            EXPECT_EQ(name->str(), handler_name(k)) << file.stem().string() << " trigger " << k;
        }
    }
}

// The enumeration of `gamedefine` whose names belong in that place; empty where a plain number does.
std::string enumeration_of(const standin::Parameter& parameter) {
    switch (parameter.kind) {
        case standin::Kind::armytype: return "armytype";
        case standin::Kind::ai: return "ai";
        case standin::Kind::moral: return "moral";
        case standin::Kind::movement: return "movement";
        case standin::Kind::resource: return "resource";
        default: return parameter.name == "alliance" ? "alliance" : "";
    }
}

// Why an argument, as written, does not fit its place; empty if it does. An alliance may be either.
std::string misfit(const standin::Parameter& parameter, const std::string& argument) {
    static const std::regex enumerator(R"(G::(\w+)::\w+)");
    const std::string wanted = enumeration_of(parameter);
    std::smatch named;
    const bool fits = std::regex_match(argument, named, enumerator) ? named[1] == wanted
                                                                    : wanted.empty() || wanted == "alliance";
    if (fits) return "";
    return std::string(parameter.name) + " takes " + (wanted.empty() ? "no enumerator" : "a G::" + wanted) +
           ", not " + argument;
}

// The codes of either kind run from 0 without a gap.
const standin::Signature* signature_named(const std::string& call, const std::string& name) {
    const auto signature_of = call == "add_event" ? standin::event_signature : standin::action_signature;
    for (int code = 0; const standin::Signature* signature = signature_of(code); ++code) {
        if (signature->name == name) return signature;
    }
    return nullptr;
}

// A host sees only numbers, so G::ai::RADICAL where a morale belongs would play as INCREASED. The files
// name their enumerators, though, and each must be of the kind that its place takes.
TEST(Stages, NameEnumeratorsOfTheKindThatTheirPlaceTakes) {
    const std::regex call(
        R"(T::(add_event|exec_action)\((?:tid\[\d+\], )?T::(?:event|action)::(\w+)(.*)\);)");
    const std::regex argument(R"(, ([^,]+))");
    for (const std::filesystem::path& file : stage_files()) {
        std::ifstream text(file);
        int line_number = 0;
        for (std::string line; std::getline(text, line);) {
            ++line_number;
            const std::string where = file.string() + ':' + std::to_string(line_number) + ": ";
            std::smatch found;
            if (!std::regex_search(line, found, call)) {
                if (line.find("T::add_event(") != std::string::npos ||
                    line.find("T::exec_action(") != std::string::npos) {
                    ADD_FAILURE() << where << "keep each call on one line, so that it can be checked";
                }
                continue;
            }
            const standin::Signature* signature = signature_named(found[1], found[2]);
            if (signature == nullptr) continue;  // The sweep of host calls reports an unknown code.
            const std::string arguments = found[3];
            std::size_t place = 0;
            for (std::sregex_iterator each(arguments.begin(), arguments.end(), argument), end;
                 each != end && place < signature->parameters.size(); ++each, ++place) {
                const std::string problem = misfit(signature->parameters[place], (*each)[1]);
                if (!problem.empty()) ADD_FAILURE() << where << signature->name << "'s " << problem;
            }
        }
    }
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

// The messages above name the arguments as trigger.h documents them.
TEST(Signatures, NameTheArgumentsAsTriggerHDocumentsThem) {
    std::string text;
    std::getline(std::ifstream(STAGE_DIRECTORY "/trigger.h"), text, '\0');
    const std::regex documented(R"(/// \(([^)]*)\)[^\n]*\n(?:\s*///[^\n]*\n)*\s*([A-Z_]+) = (\d+),)");
    const auto actions = static_cast<std::ptrdiff_t>(text.find("enum class action"));
    int codes = 0;
    for (std::sregex_iterator code(text.begin(), text.end(), documented), end; code != end; ++code, ++codes) {
        const int number = std::stoi((*code)[3]);
        const standin::Signature* signature =
            code->position() > actions ? standin::action_signature(number) : standin::event_signature(number);
        ASSERT_NE(signature, nullptr) << (*code)[2];
        EXPECT_EQ(signature->name, (*code)[2].str());
        EXPECT_EQ(parameter_names(*signature), (*code)[1].str()) << signature->name;
    }
    EXPECT_EQ(codes, 19 + 16 - 2);  // Every event and action but the two reserved ones.
}

}  // namespace
}  // namespace scenario::recording
