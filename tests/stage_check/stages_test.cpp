// The check of every stage of the build, each finding at its stage's file and line.

#include "deliberate.h"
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

/// The guide's row of odd values that lists the stages with dialogue ids outside the numbering, kept by
/// their comments.
struct OddDialogues {
    int line = 0;  ///< 0 where the guide has no such row.
    std::set<int> stages;
};

// The stages as the row lists them: "10101 to 10105, 10205".
OddDialogues stages_listed_for_odd_dialogues(const std::string& text) {
    const std::regex row(R"(\n\| ([^|]+) \| dialogue ids outside the numbering \|)");
    std::smatch found;
    if (!std::regex_search(text, found, row)) return {};
    OddDialogues listed{static_cast<int>(std::count(text.begin(), found[1].first, '\n')) + 1, {}};
    const std::string list = found[1];
    const std::regex item(R"(\b(\d{1,9})\b(?: to (\d{1,9})\b)?)");
    for (std::sregex_iterator each(list.begin(), list.end(), item), end; each != end; ++each) {
        const int first = std::stoi((*each)[1]);
        if (!(*each)[2].matched) {
            listed.stages.insert(first);
            continue;
        }
        const int last = std::stoi((*each)[2]);
        for (const int id : stage_ids()) {
            if (id >= first && id <= last) listed.stages.insert(id);
        }
    }
    return listed;
}

// The line of the first comment that marks one of the ids as deliberate.
int line_marking(const StageText& stage, const std::set<int>& ids) {
    int line = 0;
    for (const RoutineText& routine : stage.routines) {
        for (const Statement& statement : routine.statements) {
            const bool marked = statement.name == "DIALOGUE" && !statement.arguments.empty() &&
                                ids.contains(statement.arguments.front().value);
            if (marked && (line == 0 || statement.comment_line < line)) line = statement.comment_line;
        }
    }
    return line;
}

// "dialogue id 10245", "dialogue ids 10243, 10244 and 10245".
std::string ids_named(const std::set<int>& ids) {
    std::string named = ids.size() == 1 ? "dialogue id " : "dialogue ids ";
    for (auto id = ids.begin(); id != ids.end(); ++id) {
        const bool first = id == ids.begin();
        const bool last = std::next(id) == ids.end();
        named += (first ? "" : last ? " and " : ", ") + std::to_string(*id);
    }
    return named;
}

// Each finding stands at its stage's line, where an editor that reads compiler messages jumps, and so does
// each odd dialogue id that the guide's odd values leave out or list in vain.
TEST(Stages, AreFreeOfSlips) {
    const std::map<int, fs::path> files = stage_files();
    const OddDialogues listed = stages_listed_for_odd_dialogues(read_file(guide));
    if (listed.line == 0) {
        ADD_FAILURE_AT(guide.c_str(), 1) << "the odd values have no row for \"dialogue ids outside the "
                                            "numbering\": add one that lists the stages which keep such ids";
    }
    std::set<int> may_be_listed;
    for (const IndexedStage& stage : stage_index()) {
        if (!files.contains(stage.id)) {
            ADD_FAILURE_AT(STAGE_DIRECTORY, -1)
                << "stage " << stage.id << " is built, but no file below holds it: build anew";
            continue;
        }
        const fs::path& file = files.at(stage.id);
        const std::string text = read_file(file);
        const StageText stage_text = read_stage(stage.id, text);
        const Verdict verdict = check_stage(stage_text, behaviour_of(stage));
        for (const Finding& finding : unkept_findings(text, verdict)) {
            ADD_FAILURE_AT(file.c_str(), finding.line) << as_reported(finding);
        }
        // A stage that a slip of its form stopped shows no marks until it is mended.
        if (!verdict.marked_dialogues.empty() || !verdict.judged_by_every_rule) {
            may_be_listed.insert(stage.id);
        }
        if (listed.line != 0 && !verdict.marked_dialogues.empty() && !listed.stages.contains(stage.id)) {
            ADD_FAILURE_AT(file.c_str(), line_marking(stage_text, verdict.marked_dialogues))
                << "this stage keeps " << ids_named(verdict.marked_dialogues)
                << " outside the numbering, so add " << stage.id
                << " to the row of such ids in the odd values at " << guide.string() << ':' << listed.line;
        }
    }

    for (const auto& [id, file] : files) {
        if (std::ranges::find(stage_index(), id, &IndexedStage::id) == stage_index().end()) {
            ADD_FAILURE_AT(file.c_str(), 1) << "stage " << id << " is not among the stages built; build anew";
        }
    }
    for (const int id : listed.stages) {
        if (!may_be_listed.contains(id)) {
            ADD_FAILURE_AT(guide.c_str(), listed.line)
                << "stage " << id << " keeps no dialogue id outside the numbering: drop it from this row";
        }
    }
}

}  // namespace
}  // namespace scenario::stage_check
