#include "deliberate.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <regex>
#include <tuple>
#include <utility>
#include <vector>

namespace scenario::stage_check {
namespace {

struct Line {
    int number;
    std::string_view text;
    std::string_view code;                    ///< Before its comment.
    std::optional<std::string_view> comment;  ///< After the "//".

    bool comment_alone() const { return comment && code.find_first_not_of(" \t") == std::string_view::npos; }
};

// A "//" in a text in double quotes begins no comment.
Line line_of(int number, std::string_view text) {
    bool in_text = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (in_text && text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            in_text = !in_text;
        } else if (!in_text && text.substr(i, 2) == "//") {
            return {number, text, text.substr(0, i), text.substr(i + 2)};
        }
    }
    return {number, text, text, std::nullopt};
}

std::vector<Line> lines_of(std::string_view text) {
    std::vector<Line> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(line_of(static_cast<int>(lines.size()) + 1, text.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

struct Marker {
    int line;
    int first_kept;  ///< The lines where the finding that it keeps may stand.
    int last_kept;
    std::optional<std::string> rule;  ///< As written in its brackets, where it has them.

    bool keeps_at(int kept) const { return kept >= first_kept && kept <= last_kept; }

    // "line 17 has", "lines 30 to 32 have"
    std::string kept_lines_have() const {
        if (first_kept == last_kept) return "line " + std::to_string(first_kept) + " has";
        return "lines " + std::to_string(first_kept) + " to " + std::to_string(last_kept) + " have";
    }
};

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// "Deliberate (cue): why", and "Deliberate: why", which names no rule; "Deliberately" begins no marker.
std::optional<Marker> marker_in(const Line& line) {
    constexpr std::string_view word = "Deliberate";
    if (!line.comment) return std::nullopt;
    std::string_view rest = trimmed(*line.comment);
    if (!rest.starts_with(word)) return std::nullopt;
    rest.remove_prefix(word.size());
    if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest[0])) != 0) return std::nullopt;
    Marker read{line.number, line.number, line.number, std::nullopt};
    rest = trimmed(rest);
    if (const std::size_t close = rest.find(')'); rest.starts_with('(') && close != std::string_view::npos) {
        const std::string_view rule = trimmed(rest.substr(1, close - 1));
        if (!rule.empty()) read.rule = std::string(rule);
    }
    return read;
}

// A marker on a line of its own keeps a finding at a line below it, down to the first that is not a comment:
// the line of a handler's comment, or the handler's own line under that comment, or a call below the lines
// over which the marker's reason runs on.
std::vector<Marker> markers_in(const std::vector<Line>& lines) {
    std::vector<Marker> markers;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::optional<Marker> marker = marker_in(lines[i]);
        if (!marker) continue;
        if (lines[i].comment_alone()) {
            std::size_t below = i + 1;
            while (below < lines.size() && lines[below].comment_alone()) ++below;
            marker->first_kept = marker->line + 1;
            marker->last_kept = static_cast<int>(below) + 1;
        }
        markers.push_back(*marker);
    }
    return markers;
}

std::optional<Rule> rule_named(std::string_view name) {
    for (int rule = 0; !rule_name(Rule{rule}).empty(); ++rule) {
        if (rule_name(Rule{rule}) == name) return Rule{rule};
    }
    return std::nullopt;
}

// A slip of the form or order stops the check before its other rules, which a kept one would leave blind;
// and a marker that keeps no finding is to be mended, not kept.
bool can_be_kept(Rule rule) {
    return rule > Rule::unit_list && rule != Rule::deliberate;
}

class Keeping {
public:
    explicit Keeping(Findings findings) : left_(std::move(findings)) {}

    void judge(const Marker& marker) {
        if (std::optional<std::string> slip = slip_of(marker)) {
            reports_.push_back({Rule::deliberate, marker.line, std::move(*slip)});
        }
    }

    Findings done() {
        Findings findings = std::move(left_);
        findings.insert(findings.end(), reports_.begin(), reports_.end());
        std::ranges::stable_sort(findings, {},
                                 [](const Finding& finding) { return std::tie(finding.line, finding.rule); });
        return findings;
    }

private:
    // What is wrong with the marker; where nothing is, the finding that it keeps is taken out.
    std::optional<std::string> slip_of(const Marker& marker) {
        if (!marker.rule) return "the marker names no rule" + remedy(marker);
        const std::optional<Rule> rule = rule_named(*marker.rule);
        if (!rule) return "the check has no rule \"" + *marker.rule + '"' + remedy(marker);
        if (*rule == Rule::dialogue) {
            return "a dialogue id is kept by the comment above it, \"// Id 11621 is deliberate: why\", and "
                   "its "
                   "stage is listed in the guide's odd values: drop the marker";
        }
        if (!can_be_kept(*rule)) {
            return "a finding of the rule " + *marker.rule + " cannot be kept, only mended: drop the marker";
        }
        const auto kept = std::ranges::find_if(left_, [&](const Finding& finding) {
            return marker.keeps_at(finding.line) && finding.rule == *rule;
        });
        if (kept == left_.end()) {
            const std::string none = "the marker keeps a finding of the rule " + *marker.rule + ", and " +
                                     marker.kept_lines_have() + " none";
            return keepable_at(marker) == left_.end() ? none + ": drop the marker" : none + remedy(marker);
        }
        left_.erase(kept);
        return std::nullopt;
    }

    // The first finding left at the lines that the marker keeps, but for a dialogue id, which no marker
    // keeps.
    Findings::const_iterator keepable_at(const Marker& marker) const {
        return std::ranges::find_if(left_, [&](const Finding& left) {
            return marker.keeps_at(left.line) && left.rule != Rule::dialogue;
        });
    }

    // Written from the first finding left where the marker could keep one.
    std::string remedy(const Marker& marker) const {
        const auto finding = keepable_at(marker);
        if (finding == left_.end()) {
            return ", and " + marker.kept_lines_have() +
                   " no finding to keep: drop the marker, or reword the comment so that it does not begin "
                   "\"Deliberate\"";
        }
        return ": to keep the finding at line " + std::to_string(finding->line) +
               ", write \"// Deliberate (" + std::string(rule_name(finding->rule)) + "): why\"";
    }

    Findings left_;
    Findings reports_;
};

// The line of the first comment that marks one of the ids as deliberate, the routines and their calls being
// in the order of the file.
int line_marking(const StageText& stage, const std::set<int>& ids) {
    for (const RoutineText& routine : stage.routines) {
        for (const Statement& statement : routine.statements) {
            if (statement.name == "DIALOGUE" && !statement.arguments.empty() &&
                ids.contains(statement.arguments.front().value)) {
                return statement.comment_line;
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
        named += (first ? "" : last ? " and " : ", ") + std::to_string(*id);
    }
    return named;
}

}  // namespace

std::string as_reported(const Finding& finding) {
    return finding.message + " [" + std::string(rule_name(finding.rule)) + ']';
}

std::string unmarked(std::string_view text) {
    std::string read;
    for (const Line& line : lines_of(text)) {
        if (line.number > 1) read += '\n';
        if (!marker_in(line)) {
            read += line.text;
        } else if (line.comment_alone()) {
            read += std::string(line.code) + "//";
        } else {
            read += line.code.substr(0, line.code.find_last_not_of(" \t") + 1);
        }
    }
    return read;
}

Findings unkept_findings(std::string_view text, const Verdict& verdict) {
    if (!verdict.judged_by_every_rule) return verdict.findings;
    Keeping keeping(verdict.findings);
    for (const Marker& marker : markers_in(lines_of(text))) keeping.judge(marker);
    return keeping.done();
}

Verdict check_text(int stage_id, std::string_view text) {
    const StageText stage = read_stage(stage_id, unmarked(text));
    Verdict verdict = check_stage(stage, as_written(stage));
    verdict.findings = unkept_findings(text, verdict);
    return verdict;
}

// The stages as the row lists them: "10101 to 10105, 10205". An id of more than nine digits is no stage's.
OddDialogueRow::OddDialogueRow(std::string guide_name, std::string_view guide, std::span<const int> stage_ids)
    : guide_name_(std::move(guide_name)) {
    static const std::regex row(R"(\n\| ([^|\n]+) \| dialogue ids outside the numbering \|)");
    std::match_results<std::string_view::const_iterator> found;
    if (!std::regex_search(guide.begin(), guide.end(), found, row)) return;
    line_ = static_cast<int>(std::count(guide.begin(), found[1].first, '\n')) + 1;
    const std::string list = found[1];
    static const std::regex item(R"(\b(\d{1,9})\b(?: to (\d{1,9})\b)?)");
    for (std::sregex_iterator each(list.begin(), list.end(), item), end; each != end; ++each) {
        const int first = std::stoi((*each)[1]);
        if (!(*each)[2].matched) {
            listed_.insert(first);
            continue;
        }
        const int last = std::stoi((*each)[2]);
        for (const int id : stage_ids) {
            if (id >= first && id <= last) listed_.insert(id);
        }
    }
}

std::optional<Said> OddDialogueRow::check(const StageText& stage, const Verdict& verdict) {
    // A stage that a slip of its form stopped shows its marks only once it is mended.
    if (!verdict.marked_dialogues.empty() || !verdict.judged_by_every_rule)
        may_be_listed_.insert(stage.stage_id);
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
