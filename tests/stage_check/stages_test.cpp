// The check of every stage of the build, each finding at its stage's file and line.

#include "deliberate.h"
#include "markers.h"
#include "recording_host.h"
#include "stage_check.h"

#include <scenario/host/identifiers.h>
#include <scenario/loader.h>
#include <scenario/units.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>

namespace scenario::stage_check {
namespace {

namespace fs = std::filesystem;

const fs::path guide = SOURCE_DIRECTORY "/docs/designing-stages.md";

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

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

// Each finding stands at its stage's line, where an editor that reads compiler messages jumps, and so does
// each odd dialogue id that the guide's odd values leave out or list in vain.
TEST(Stages, AreFreeOfSlips) {
    const std::map<int, fs::path> files = stage_files();
    OddDialogueRow odd_dialogues(guide.string(), read_file(guide), stage_ids());
    for (const IndexedStage& stage : stage_index()) {
        if (!files.contains(stage.id)) {
            ADD_FAILURE_AT(STAGE_DIRECTORY, -1)
                << "stage " << stage.id << " is built, but no file below holds it: build anew";
            continue;
        }
        const fs::path& file = files.at(stage.id);
        const std::string text = read_file(file);
        const StageText stage_text = read_stage(stage.id, text);
        const Verdict verdict = check_stage(stage_text, behaviour_of(stage), stage_text.markers);
        for (const Finding& finding : verdict.findings) {
            ADD_FAILURE_AT(file.c_str(), finding.line) << as_reported(finding);
        }
        if (const std::optional<Said> said = odd_dialogues.check(stage_text, verdict)) {
            ADD_FAILURE_AT(file.c_str(), said->line) << said->message;
        }
    }

    for (const auto& [id, file] : files) {
        if (std::ranges::find(stage_index(), id, &IndexedStage::id) == stage_index().end()) {
            ADD_FAILURE_AT(file.c_str(), 1) << "stage " << id << " is not among the stages built; build anew";
        }
    }
    for (const Said& said : odd_dialogues.slips()) ADD_FAILURE_AT(guide.c_str(), said.line) << said.message;
}

}  // namespace
}  // namespace scenario::stage_check
