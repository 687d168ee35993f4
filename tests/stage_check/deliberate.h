#pragma once

// Slips kept on purpose. "// Deliberate (RULE): why", after the line of a finding or as a comment line of
// its own above it, keeps that one finding of that rule, so that a reviewer reads why beside the line. A
// dialogue id outside the numbering is kept by its own comment instead, and listed in the guide's odd values.

#include "finding.h"
#include "stage_check.h"

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scenario::stage_check {

/// The finding as a designer reads it: its message, then the name of its rule in brackets, which is what a
/// marker names to keep it.
std::string as_reported(const Finding& finding);

/// The stage's text as its rules are to read it, every line in its place: a marker on a line of its own left
/// as a bare `//`, and one after a call taken out, so that no marker reads as a handler's comment or as a
/// call's comment in place of the one above it.
std::string unmarked(std::string_view text);

/// The verdict's findings that no marker in the stage's text keeps, and one of the rule `deliberate` for each
/// marker that keeps none, by line. Where a slip of the form or order stopped the check, its findings come
/// as they are: the markers wait until the other rules have judged the stage.
Findings unkept_findings(std::string_view text, const Verdict& verdict);

/// The whole check of one stage file's text, taking its lines for what its unit does: read with its markers
/// set aside, judged by every rule but `behaviour`, which needs the built unit, then kept by its markers.
Verdict check_text(int stage_id, std::string_view text);

/// A sentence at a line of the guide or of a stage that is no rule's finding.
struct Said {
    int line;
    std::string message;

    auto operator<=>(const Said&) const = default;
};

/// The guide's row of odd values that lists the stages whose comments keep dialogue ids outside the
/// numbering, held to those stages both ways.
class OddDialogueRow {
public:
    /// `stage_ids`, those built, are what a range such as "10101 to 10105" lists.
    OddDialogueRow(std::string guide_name, std::string_view guide, std::span<const int> stage_ids);

    /// Where the row leaves out a stage that keeps such ids: said at the first comment that keeps one.
    std::optional<Said> check(const StageText& stage, const Verdict& verdict);

    /// Once every stage is checked, what the row lists in vain, or that there is no row, at the guide's line.
    std::vector<Said> slips() const;

private:
    std::string guide_name_;
    int line_ = 0;  // 0 where the guide has no such row.
    std::set<int> listed_;
    std::set<int> may_be_listed_;
};

}  // namespace scenario::stage_check
