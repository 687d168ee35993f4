// The check of every stage of the build, each finding at its stage's file and line.

#include "stage_check.h"

#include <scenario/host/identifiers.h>
#include <scenario/loader.h>
#include <scenario/units.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace scenario::stage_check {
namespace {

namespace fs = std::filesystem;

const fs::path guide = SOURCE_DIRECTORY "/docs/designing-stages.md";

std::string read_file(const fs::path& path) {
    std::string text;
    std::getline(std::ifstream(path), text, '\0');
    return text;
}

/// A slip kept on purpose, by its rule and its place; each stage says why.
struct Departure {
    Rule rule;
    int stage_id;
    int trigger;

    auto operator<=>(const Departure&) const = default;
};

const std::set<Departure> known_departures = {
    {Rule::no_handler, 1, 1},          {Rule::no_handler, 20101, 1},    {Rule::unreached_relay, 10902, 6},
    {Rule::unreached_relay, 70910, 6}, {Rule::trigger_named, 21001, 5}, {Rule::arguments, 80307, 4},
};

// What the built unit does, loaded by a loader of its own, so that no earlier stage's handler hides one
// that is missing.
Behaviour behaviour_of(const IndexedStage& stage) {
    Loader loader(stage_index());
    Behaviour behaviour;
    behaviour.loading = recording::record([&] { loader.load(unit_name(stage.id)); });
    behaviour.init = recording::record([&] { loader.call("init"); });
    for (std::size_t k = 1; k <= stage.unit->handlers.size(); ++k) {
        behaviour.handlers.push_back(
            recording::record([&] { loader.call(handler_name(static_cast<int>(k))); }));
    }
    return behaviour;
}

std::map<int, fs::path> stage_files() {
    std::map<int, fs::path> files;
    for (const auto& file : fs::recursive_directory_iterator(STAGE_DIRECTORY)) {
        static const std::regex stage(R"(stage(\d+)\.cpp)");
        std::smatch id;
        const std::string name = file.path().filename().string();
        if (std::regex_match(name, id, stage)) files[std::stoi(id[1])] = file.path();
    }
    return files;
}

// As the guide's odd values list them: "10101 to 10105, 10205".
std::set<int> stages_listed_for_odd_dialogues() {
    const std::string text = read_file(guide);
    const std::regex row(R"(\n\| ([^|]+) \| dialogue ids outside the numbering \|)");
    std::smatch found;
    if (!std::regex_search(text, found, row)) {
        ADD_FAILURE() << guide.string() << " has no odd value for dialogue ids outside the numbering";
        return {};
    }
    std::set<int> stages;
    const std::string list = found[1];
    const std::regex item(R"((\d+)(?: to (\d+))?)");
    for (std::sregex_iterator each(list.begin(), list.end(), item), end; each != end; ++each) {
        const int first = std::stoi((*each)[1]);
        const int last = (*each)[2].matched ? std::stoi((*each)[2]) : first;
        for (const int id : stage_ids()) {
            if (id >= first && id <= last) stages.insert(id);
        }
    }
    return stages;
}

// Each finding stands at its stage's line, where an editor that reads compiler messages jumps.
TEST(Stages, AreFreeOfSlips) {
    const std::map<int, fs::path> files = stage_files();
    std::set<Departure> departures_seen;
    std::set<int> judged;
    std::set<int> with_marked_dialogues;
    for (const IndexedStage& stage : stage_index()) {
        ASSERT_TRUE(files.contains(stage.id))
            << "stage " << stage.id << " is built, but its file is gone; build anew";
        const fs::path& file = files.at(stage.id);
        const Verdict verdict = check_stage(read_stage(stage.id, read_file(file)), behaviour_of(stage));
        if (verdict.judged_by_every_rule) judged.insert(stage.id);
        if (!verdict.marked_dialogues.empty()) with_marked_dialogues.insert(stage.id);
        for (const Finding& finding : verdict.findings) {
            const Departure place{finding.rule, stage.id, trigger_of(finding)};
            if (known_departures.contains(place)) {
                departures_seen.insert(place);
            } else {
                ADD_FAILURE_AT(file.c_str(), finding.line) << finding.message;
            }
        }
    }

    for (const auto& [id, file] : files) {
        if (std::ranges::find(stage_index(), id, &IndexedStage::id) == stage_index().end()) {
            ADD_FAILURE_AT(file.c_str(), 1) << "stage " << id << " is not among the stages built; build anew";
        }
    }
    for (const Departure& known : known_departures) {
        EXPECT_TRUE(departures_seen.contains(known) || !judged.contains(known.stage_id))
            << "stage " << known.stage_id << " trigger " << known.trigger << " no longer breaks the rule "
            << rule_name(known.rule) << "; drop it from known_departures";
    }
    for (const int id : stages_listed_for_odd_dialogues()) {
        EXPECT_TRUE(with_marked_dialogues.contains(id) || !judged.contains(id))
            << "stage " << id
            << " shows no dialogue id outside the numbering; drop it from the odd values of "
            << guide.string();
    }
    for (const int id : with_marked_dialogues) {
        EXPECT_TRUE(stages_listed_for_odd_dialogues().contains(id))
            << "stage " << id << " shows dialogue ids outside the numbering; add it to the odd values of "
            << guide.string();
    }
}

}  // namespace
}  // namespace scenario::stage_check
