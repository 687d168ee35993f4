/*
 * Finds where a play's text, as shown in a page or transcript, differs from what it prints now,
 * and renders the difference by lines. A plain string comparison decides whether the shown text
 * holds; only if it does not are both texts split into lines and aligned into steps. For a quote,
 * the steps are then trimmed to the part of the play that it covers. The same steps give both the
 * rendered text and the line at which the failure is reported.
 */
#include "shown_play.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace scenario::play {
namespace {

// How many unchanged lines are shown on either side of a change.
constexpr std::size_t context = 2;

// The line is a view into the text that was compared, so that text must outlive the steps.
struct Step {
    char mark;              // ' ' unchanged, '-' only before, '+' only now
    std::string_view line;  // With its line end, if it has one.
};

using Steps = std::vector<Step>;

std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // Without a line end, find gives npos and the minimum takes the rest of the text: "a\nb"
        // splits into "a\n" and "b". The loop's condition keeps size() - 1 from wrapping round.
        const std::size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

// The longest common sequence of lines, walked from the start; within a change, "-" comes before "+".
Steps align(const std::vector<std::string_view>& before, const std::vector<std::string_view>& now) {
    // common[i][j]: how many lines before[i...] and now[j...] have in common.
    std::vector<std::vector<std::size_t>> common(before.size() + 1, std::vector<std::size_t>(now.size() + 1));
    // Runs from the ends because each cell needs those after it. The extra last row and column
    // stay 0, for nothing is left to share there.
    for (std::size_t i = before.size(); i-- > 0;) {
        for (std::size_t j = now.size(); j-- > 0;) {
            common[i][j] =
                before[i] == now[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    Steps steps;
    Steps added;  // Held back until the change's last "-".
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() || j < now.size()) {
        if (i < before.size() && j < now.size() && before[i] == now[j]) {
            steps.insert(steps.end(), added.begin(), added.end());
            added.clear();
            steps.push_back({' ', before[i++]});
            ++j;
        } else if (j == now.size() || (i < before.size() && common[i + 1][j] >= common[i][j + 1])) {
            // A tie goes to the removal: before "a", "b" and now "a", "c" give " a", "-b", "+c".
            steps.push_back({'-', before[i++]});
        } else {
            added.push_back({'+', now[j++]});
        }
    }
    steps.insert(steps.end(), added.begin(), added.end());
    return steps;
}

// Of the lines that `now` has before the first unchanged line, only those that replace quoted lines belong to
// the quote: as many as there are, next to the unchanged line. The same after the last unchanged line.
Steps trim_to_quote(const Steps& steps) {
    const auto unchanged = [](const Step& step) { return step.mark == ' '; };
    const auto first = std::ranges::find_if(steps, unchanged);
    // With no line in common, nothing tells which part of the play the quote stood for, so only
    // its own lines are shown as removed.
    if (first == steps.end()) {
        Steps removed;
        std::ranges::copy_if(steps, std::back_inserter(removed),
                             [](const Step& step) { return step.mark == '-'; });
        return removed;
    }
    // The base of the reverse iterator is one past the last unchanged line, so the range from
    // `first` to `last` includes it.
    const auto last = std::ranges::find_if(steps.rbegin(), steps.rend(), unchanged).base();
    const auto keep_next_to_unchanged = [](Steps edge, bool before_unchanged) {
        const auto removed = std::ranges::count(edge, '-', &Step::mark);
        // Reversed, the edge starts at the unchanged line, so the added lines nearest to it are
        // counted first. From "-a", "+x", "+y", one removal keeps "+y" and drops "+x".
        if (before_unchanged) std::ranges::reverse(edge);
        Steps kept;
        std::ptrdiff_t added = 0;
        for (const Step& step : edge) {
            if (step.mark == '-' || added++ < removed) kept.push_back(step);
        }
        if (before_unchanged) std::ranges::reverse(kept);
        return kept;
    };
    Steps trimmed = keep_next_to_unchanged(Steps(steps.begin(), first), true);
    trimmed.insert(trimmed.end(), first, last);
    const Steps after = keep_next_to_unchanged(Steps(last, steps.end()), false);
    trimmed.insert(trimmed.end(), after.begin(), after.end());
    return trimmed;
}

Steps difference(std::string_view before, std::string_view now, bool quoted) {
    const Steps steps = align(lines_of(before), lines_of(now));
    return quoted ? trim_to_quote(steps) : steps;
}

std::string render(const Steps& steps) {
    if (std::ranges::all_of(steps, [](const Step& step) { return step.mark == ' '; })) return {};
    const auto near_a_change = [&](std::size_t at) {
        const std::size_t from = at < context ? 0 : at - context;
        // A change at step 5 of ten shows steps 3 to 7; the runs on both sides shrink to one "..."
        // each.
        const std::size_t to = std::min(at + context + 1, steps.size());
        for (std::size_t k = from; k < to; ++k) {
            if (steps[k].mark != ' ') return true;
        }
        return false;
    };
    std::string text;
    bool left_out = false;
    for (std::size_t at = 0; at < steps.size(); ++at) {
        if (!near_a_change(at)) {
            if (!left_out) text += "...\n";
            left_out = true;
            continue;
        }
        left_out = false;
        const std::string_view line = steps[at].line;
        text += steps[at].mark;
        if (line.ends_with('\n')) {
            text += line;
        } else {
            // Makes a difference visible that lies only in the last line end.
            text.append(line).append("  (no line end)\n");
        }
    }
    return text;
}

// Counted from 0 among the lines of `before`: where the first change stands.
int first_changed_line(const Steps& steps) {
    int line = 0;
    for (const Step& step : steps) {
        if (step.mark != ' ') break;
        ++line;
    }
    return line;
}

}  // namespace

int line_at(std::string_view text, std::ptrdiff_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

std::string line_difference(std::string_view before, std::string_view now, bool quoted) {
    return render(difference(before, now, quoted));
}

std::optional<StalePlay> compare(const Shown& shown, const Played& played) {
    const bool holds =
        shown.quoted ? played.text.find(shown.text) != std::string::npos : played.text == shown.text;
    if (holds) return std::nullopt;
    const Steps steps = difference(shown.text, played.text, shown.quoted);
    return StalePlay{shown.file, shown.first_line + first_changed_line(steps),
                     "stage " + std::to_string(played.stage) + " (" + played.stage_file.string() +
                         ") plays otherwise than " + shown.where +
                         "; - as shown there, + as it plays now:\n" + render(steps) + shown.renewal};
}

}  // namespace scenario::play
