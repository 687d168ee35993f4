// The stage check's whole reading of one stage file's text, as make test reads each stage.

#include "deliberate.h"
#include "entry_point.h"
#include "stage_text.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace scenario::fuzz {
namespace {

using stage_check::Finding;

constexpr int unnamed_stage_id = 11701;  // The guide's new stage.

// The id that the stage's namespace names. A stage's dialogue ids are numbered from its id, so a real stage
// checked under another id would make each of its dialogues a finding of one rule, and the paths that they
// take through the check's other rules would go untried.
int stage_id_of(std::string_view text) {
    constexpr std::string_view opening = "namespace scenario::stage";
    const std::size_t at = text.find(opening);
    if (at == std::string_view::npos) return unnamed_stage_id;
    const char* const digits = text.data() + at + opening.size();
    const char* const end = text.data() + text.size();
    int id = 0;
    const auto [stop, error] = std::from_chars(digits, end, id);
    const bool a_stage_id = error == std::errc{} && id >= 1 && id <= 999'999'999;
    return a_stage_id && std::string_view(stop, end).starts_with(" {") ? id : unnamed_stage_id;
}

}  // namespace

void run_one_input(std::string_view text) {
    const stage_check::Verdict verdict = stage_check::check_text(stage_id_of(text), text);
    if (!std::ranges::is_sorted(verdict.findings, {}, &Finding::line))
        broken_promise("findings come by line");
    // As the compiler counts them; an empty text's finding stands at its first.
    const auto lines = std::max<std::size_t>(1, stage_check::lines_of(text).size());
    for (const Finding& finding : verdict.findings) {
        if (finding.line < 1 || static_cast<std::size_t>(finding.line) > lines)
            broken_promise("each finding stands at a line of the text");
        if (finding.message.empty() || stage_check::rule_name(finding.rule).empty()) {
            broken_promise("each finding names its slip and its rule");
        }
    }
}

}  // namespace scenario::fuzz
