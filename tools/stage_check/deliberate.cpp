/*
 * Runs a stage file's whole check, and holds the guide's row of odd dialogue ids against what such
 * checks find. The row is parsed once, when OddDialogueRow is built; check() then takes a stage
 * with its verdict, reports it if the row lacks it and notes whether the row may name it. slips()
 * compares the row with those notes, so it is right only after check() has seen every stage.
 */
#include "deliberate.h"

#include "markers.h"

#include <algorithm>
#include <iterator>
#include <regex>
#include <utility>

namespace scenario::stage_check {
namespace {

// The line of the first comment that marks one of the ids as deliberate, the routines and their calls being
// in the order of the file.
int line_marking(const StageText& stage, const std::set<int>& ids) {
    for (const RoutineText& routine : stage.routines) {
        for (const Statement& statement : routine.statements) {
            // The set picks the call by the id's number, but a comment is matched below by the
            // id's text as the call spells it.
            if (statement.name != "DIALOGUE" || statement.arguments.empty() ||
                !ids.contains(statement.arguments.front().value)) {
                continue;
            }
            // Both are indices into stage.comments, negative where there is none; the trailing
            // comment is tried first.
            for (const int comment : {statement.trailing, statement.above}) {
                if (comment < 0) continue;
                const Comment& marking = stage.comments[static_cast<std::size_t>(comment)];
                if (std::ranges::find(marking.marked_ids, statement.arguments.front().text) !=
                    marking.marked_ids.end()) {
                    return marking.line;
                }
            }
        }
    }
    return 0;
}

// "dialogue id 10245", "dialogue ids 10243, 10244 and 10245".
std::string ids_named(const std::set<int>& ids) {
    std::string named = ids.size() == 1 ? "dialogue id " : "dialogue ids ";
    for (auto id = ids.begin(); id != ids.end(); ++id) {
        const bool first = id == ids.begin();
        const bool last = std::next(id) == ids.end();
        // First is tested before last, so a single id, which is both, gets no " and ".
        named += (first ? "" : last ? " and " : ", ") + std::to_string(*id);
    }
    return named;
}

}  // namespace

Verdict check_text(int stage_id, std::string_view text, const Behaviour* built) {
    const StageText stage = read_stage(stage_id, text);
    return check_stage(stage, built != nullptr ? *built : as_written(stage), stage.markers);
}

// The stages as the row lists them: "10101 to 10105, 10205". An id of more than nine digits is no stage's.
OddDialogueRow::OddDialogueRow(std::string guide_name, std::string_view guide, std::span<const int> stage_ids)
    : guide_name_(std::move(guide_name)) {
    static const std::regex row(R"(\n\| ([^|\n]+) \| dialogue ids outside the numbering \|)");
    std::match_results<std::string_view::const_iterator> found;
    if (!std::regex_search(guide.begin(), guide.end(), found, row)) return;
    line_ = static_cast<int>(std::count(guide.begin(), found[1].first, '\n')) + 1;
    const std::string list = found[1];
    // Nine digits fit an int, so std::stoi cannot overflow; the word boundaries keep part of a
    // longer number from being read as an id.
    static const std::regex item(R"(\b(\d{1,9})\b(?: to (\d{1,9})\b)?)");
    for (std::sregex_iterator each(list.begin(), list.end(), item), end; each != end; ++each) {
        const int first = std::stoi((*each)[1]);
        if (!(*each)[2].matched) {
            listed_.insert(first);
            continue;
        }
        const int last = std::stoi((*each)[2]);
        // With 10101, 10103 and 10201 built, "10101 to 10105" lists the first two. An id on its
        // own is listed even if not built, and slips() then reports it unless check() has met it.
        for (const int id : stage_ids) {
            if (id >= first && id <= last) listed_.insert(id);
        }
    }
}

std::optional<Said> OddDialogueRow::check(const StageText& stage, const Verdict& verdict) {
    // A stage that a slip of its form stopped shows its marks only once it is mended.
    if (!verdict.marked_dialogues.empty() || !verdict.judged_by_every_rule)
        may_be_listed_.insert(stage.stage_id);
    // Without a row this stays silent for every stage, and slips() reports the missing row once.
    if (line_ == 0 || verdict.marked_dialogues.empty() || listed_.contains(stage.stage_id))
        return std::nullopt;
    return Said{line_marking(stage, verdict.marked_dialogues),
                "this stage keeps " + ids_named(verdict.marked_dialogues) +
                    " outside the numbering, so add " + std::to_string(stage.stage_id) +
                    " to the row of such ids in the odd values at " + guide_name_ + ':' +
                    std::to_string(line_)};
}

std::vector<Said> OddDialogueRow::slips() const {
    if (line_ == 0) {
        return {
            {1,
             "the odd values have no row for \"dialogue ids outside the numbering\": add one that lists the "
             "stages which keep such ids"}};
    }
    std::vector<Said> slips;
    for (const int id : listed_) {
        if (!may_be_listed_.contains(id)) {
            slips.push_back(
                {line_, "stage " + std::to_string(id) +
                            " keeps no dialogue id outside the numbering: drop it from this row"});
        }
    }
    return slips;
}

}  // namespace scenario::stage_check
