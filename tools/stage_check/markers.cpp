#include "markers.h"

#include "stage_text.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace scenario::stage_check {
namespace {

bool comment_alone(const SourceLine& line) {
    return line.comment && line.code.empty();
}

// A line of code that is commented out, rather than words.
bool commented_out(const SourceLine& line) {
    const std::string_view words = comment_words(line.comment.value_or(""));
    return words.ends_with(';') || words.ends_with('{') || words.ends_with('}');
}

bool ends_sentence(std::string_view words) {
    return words.ends_with('.') || words.ends_with('!') || words.ends_with('?');
}

// "Deliberate (cue): why", and "Deliberate: why", which names no rule; "Deliberately" begins no marker. It is
// read with the characters that print like plain ones as those, which its finding then names.
std::optional<Marker> marker_in(int number, const SourceLine& line) {
    constexpr std::string_view word = "Deliberate";
    if (!line.comment) return std::nullopt;
    const std::string plain = plain_text(*line.comment);
    std::string_view rest = trimmed(plain);
    const bool capital = rest.starts_with(word);
    if (!capital && !rest.starts_with("deliberate")) return std::nullopt;
    rest.remove_prefix(word.size());
    if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest[0])) != 0) return std::nullopt;
    rest = trimmed(rest);
    // "deliberate" in a sentence of its own is no marker; "deliberate (cue):" is one, mistyped.
    if (!capital && !rest.starts_with('(')) return std::nullopt;
    Marker read;
    read.line = read.first_kept = read.last_kept = read.reason_last = number;
    read.capital = capital;
    if (const std::size_t close = rest.find(')'); rest.starts_with('(') && close != std::string_view::npos) {
        const std::string_view rule = trimmed(rest.substr(1, close - 1));
        if (!rule.empty()) read.rule = std::string(rule);
        rest = trimmed(rest.substr(close + 1));
    }
    read.has_reason = rest.starts_with(':') && !trimmed(rest.substr(1)).empty();
    read.lacks_colon = !rest.empty() && !rest.starts_with(':');
    read.alone = comment_alone(line);
    const std::string_view head = line.comment->substr(0, line.comment->find(':'));
    if (std::optional<OddCharacter> odd = first_odd_character(head)) {
        odd->offset += line.comment_at;
        read.odd = where_it_stands(*odd, line.text) + ": " + plain_mend(*odd);
    }
    return read;
}

bool opens_routine(std::string_view line) {
    return line.starts_with("void ") || line.find(" void ") != std::string_view::npos;
}

// Where a marker on a line of its own reaches: past its reason, to the line that it keeps, and over a
// handler's comment to the handler's first line.
void place_alone(Marker& marker, const std::vector<SourceLine>& lines,
                 const std::vector<std::size_t>& words_end) {
    const auto n = lines.size();
    auto reason = static_cast<std::size_t>(marker.line - 1);
    while (marker.has_reason && reason + 1 < n && comment_alone(lines[reason + 1]) &&
           !commented_out(lines[reason + 1]) && !marker_in(0, lines[reason + 1]) &&
           !ends_sentence(comment_words(*lines[reason].comment))) {
        ++reason;
    }
    marker.reason_last = static_cast<int>(reason) + 1;
    const std::size_t next = reason + 1;
    marker.first_kept = marker.last_kept = static_cast<int>(next) + 1;
    marker.nothing_below = next >= n;
    if (next < n && comment_alone(lines[next]) && !commented_out(lines[next])) {
        const std::size_t below = words_end[next];
        if (below < n && opens_routine(trimmed(lines[below].text)))
            marker.last_kept = static_cast<int>(below) + 1;
    }
}

// For each line, the first at or below it that is not a comment of words: found once for all the markers,
// however many of them stand in a row.
std::vector<std::size_t> ends_of_words(const std::vector<SourceLine>& lines) {
    std::vector<std::size_t> ends(lines.size() + 1, lines.size());
    for (std::size_t i = lines.size(); i-- > 0;) {
        ends[i] = comment_alone(lines[i]) && !commented_out(lines[i]) ? ends[i + 1] : i;
    }
    return ends;
}

// "line 17 has none", "lines 30 to 32 have none", "no line follows it"
std::string reach_has(const Marker& marker, std::string_view what) {
    if (marker.nothing_below) return "no line follows it";
    if (marker.first_kept == marker.last_kept) {
        return "line " + std::to_string(marker.first_kept) + " has " + std::string(what);
    }
    return "lines " + std::to_string(marker.first_kept) + " to " + std::to_string(marker.last_kept) +
           " have " + std::string(what);
}

std::optional<Rule> rule_named(std::string_view name) {
    for (int rule = 0; !rule_name(Rule{rule}).empty(); ++rule) {
        if (rule_name(Rule{rule}) == name) return Rule{rule};
    }
    return std::nullopt;
}

// A slip of the form or order stops the check before its other rules, which a kept one would leave blind; a
// dialogue id is kept by its comment; and a marker that keeps no finding is to be mended, not kept.
bool can_be_kept(Rule rule) {
    return rule > Rule::unit_list && rule != Rule::dialogue && rule != Rule::deliberate;
}

// Not past a comment line, which may be a commented-out call or a note of its own.
std::vector<int> beside(const Marker& marker, const std::vector<SourceLine>& lines) {
    const auto kept = static_cast<std::size_t>(marker.last_kept - 1);
    if (kept < lines.size() && comment_alone(lines[kept])) return {marker.line - 1};
    return {marker.line - 1, marker.last_kept + 1};
}

class Judging {
public:
    Judging(Findings standing, const StageText& stage) : standing_(std::move(standing)) {
        for (std::size_t i = 0; i < standing_.size(); ++i) by_line_.emplace(standing_[i].line, i);
        for (const RoutineText& routine : stage.routines) {
            routines_.emplace(routine.line, &routine);
            for (const Statement& statement : routine.statements) {
                if (statement.name == "DIALOGUE" && !statement.arguments.empty()) {
                    dialogues_.emplace(statement.line, statement.arguments.front().text);
                }
            }
        }
    }

    void judge(const Marker& marker, const std::optional<Finding>& kept) {
        std::string message;
        if (const RoutineText* bare = left_without_comment(marker)) {
            message = "the marker's reason runs on down to " + bare->name +
                      ", whose comment it takes in: end the reason with a full stop above the comment";
            if (const auto cue = find(Rule::cue, bare->line)) absorbed_.insert(*cue);
        } else if (kept && marker.has_reason) {
            // It keeps its finding, but a character that prints like another would mislead its reader.
            if (!marker.odd) return;
            message = "the marker holds " + *marker.odd;
        } else if (kept) {
            message =
                std::string(marker.lacks_colon ? "the marker's reason follows no \":\": write it after one"
                                               : "the marker gives no reason: say why after its rule") +
                ", as in \"// Deliberate (" + *marker.rule + "): why\"" +
                (marker.odd ? ", and it holds " + *marker.odd : "");
        } else {
            message = slip_of(marker);
        }
        said_.push_back({Rule::deliberate, marker.line, std::move(message)});
    }

    Findings done() {
        Findings findings;
        for (std::size_t i = 0; i < standing_.size(); ++i) {
            if (!absorbed_.contains(i)) findings.push_back(standing_[i]);
        }
        findings.insert(findings.end(), said_.begin(), said_.end());
        std::ranges::stable_sort(findings, {},
                                 [](const Finding& finding) { return std::tie(finding.line, finding.rule); });
        return findings;
    }

private:
    std::string slip_of(const Marker& marker) {
        if (!marker.capital) return "a marker begins \"Deliberate\", with a capital" + remedy(marker);
        if (!marker.rule) return "the marker names no rule" + remedy(marker);
        const std::optional<Rule> rule = rule_named(*marker.rule);
        if (!rule) return "the check has no rule \"" + *marker.rule + '"' + remedy(marker);
        if (*rule == Rule::dialogue) {
            return "a dialogue id is kept by the comment above it, \"// Id " + dialogue_in_reach(marker) +
                   " is deliberate: why\", and its stage is listed in the guide's odd values: drop the "
                   "marker";
        }
        if (!can_be_kept(*rule)) {
            return "a finding of the rule " + *marker.rule + " cannot be kept, only mended: drop the marker";
        }
        const std::string none =
            "the marker keeps a finding of the rule " + *marker.rule + ", and " + reach_has(marker, "none");
        for (const int line : marker.beside) {
            if (const auto off = find(*rule, line)) {
                absorbed_.insert(*off);
                return none + ", but line " + std::to_string(line) + " has: move the marker " +
                       (marker.alone ? "to just above line " : "to the end of line ") + std::to_string(line);
            }
        }
        return in_reach(marker) ? none + remedy(marker) : none + ": drop the marker";
    }

    // Written from the first finding that stands where the marker could keep one, which it then tells.
    std::string remedy(const Marker& marker) {
        const std::optional<std::size_t> finding = in_reach(marker);
        if (!finding) {
            return ", and " + reach_has(marker, "no finding to keep") +
                   ": drop the marker, or reword the comment so that it does not begin \"Deliberate\"";
        }
        absorbed_.insert(*finding);
        const Finding& meant = standing_[*finding];
        return ": line " + std::to_string(meant.line) + "'s finding is \"" + as_reported(meant) +
               "\"; to keep it, write \"// Deliberate (" + std::string(rule_name(meant.rule)) + "): why\"";
    }

    // The routine right below a reason of more than one line, where the routine has no comment: the reason
    // ran on over the comment, for want of a full stop.
    const RoutineText* left_without_comment(const Marker& marker) const {
        if (!marker.alone || marker.reason_last == marker.line) return nullptr;
        const auto below = routines_.find(marker.reason_last + 1);
        return below != routines_.end() && below->second->comment.empty() ? below->second : nullptr;
    }

    // The dialogue id that a marker stands beside, for the mark that keeps it.
    std::string dialogue_in_reach(const Marker& marker) const {
        const auto dialogue = dialogues_.lower_bound(marker.first_kept);
        return dialogue != dialogues_.end() && dialogue->first <= marker.last_kept ? dialogue->second
                                                                                   : "<id>";
    }

    // The first finding as the rules gave them that stands at the lines, and that `fits`.
    template <typename Fits>
    std::optional<std::size_t> first_at(int first_line, int last_line, Fits fits) const {
        std::optional<std::size_t> first;
        for (auto at = by_line_.lower_bound(first_line); at != by_line_.end() && at->first <= last_line;
             ++at) {
            const std::size_t i = at->second;
            if (!absorbed_.contains(i) && fits(standing_[i]) && (!first || i < *first)) first = i;
        }
        return first;
    }

    std::optional<std::size_t> in_reach(const Marker& marker) const {
        return first_at(marker.first_kept, marker.last_kept,
                        [](const Finding& each) { return can_be_kept(each.rule); });
    }

    std::optional<std::size_t> find(Rule rule, int line) const {
        return first_at(line, line, [&](const Finding& each) { return each.rule == rule; });
    }

    Findings standing_;
    std::multimap<int, std::size_t> by_line_;     // The places of the standing findings, by line.
    std::map<int, std::string> dialogues_;        // The ids that DIALOGUE calls show, by line.
    std::map<int, const RoutineText*> routines_;  // By their first lines.
    std::set<std::size_t> absorbed_;              // Told by the marker that was meant for them.
    Findings said_;
};

}  // namespace

std::vector<Marker> markers_in(const Source& source) {
    const std::vector<std::size_t> words_end = ends_of_words(source.lines);
    std::vector<Marker> markers;
    for (std::size_t i = 0; i < source.lines.size(); ++i) {
        std::optional<Marker> marker = marker_in(static_cast<int>(i) + 1, source.lines[i]);
        if (!marker) continue;
        if (marker->alone) place_alone(*marker, source.lines, words_end);
        marker->beside = beside(*marker, source.lines);
        markers.push_back(*marker);
    }
    return markers;
}

Keeping::Keeping(std::vector<Marker> markers) : markers_(std::move(markers)), kept_(markers_.size()) {
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        if (markers_[i].first_kept == markers_[i].last_kept) {
            at_line_.emplace(markers_[i].first_kept, i);
        } else {
            over_comment_[markers_[i].last_kept].push_back(i);
        }
    }
}

bool Keeping::keeps(const Finding& finding) {
    if (!can_be_kept(finding.rule)) return false;
    std::optional<std::size_t> keeper;  // The first marker in the text that may keep it.
    const auto consider = [&](std::size_t i) {
        const Marker& marker = markers_[i];
        if (!kept_[i] && marker.capital && marker.rule == rule_name(finding.rule) &&
            marker.keeps_at(finding.line) && (!keeper || i < *keeper)) {
            keeper = i;
        }
    };
    for (auto [at, end] = at_line_.equal_range(finding.line); at != end; ++at) consider(at->second);
    // Reaches over different handlers' comments never overlap, so one group alone may hold the line.
    if (const auto group = over_comment_.lower_bound(finding.line); group != over_comment_.end()) {
        for (const std::size_t i : group->second) consider(i);
    }
    if (!keeper) return false;
    kept_[*keeper] = finding;
    return true;
}

Findings Keeping::judged(Findings standing, const StageText& stage) const {
    Judging judging(std::move(standing), stage);
    for (std::size_t i = 0; i < markers_.size(); ++i) judging.judge(markers_[i], kept_[i]);
    return judging.done();
}

}  // namespace scenario::stage_check
