#pragma once

// A stage file's whole check, and the dialogue ids kept outside the numbering: each by its own comment, and
// its stage listed in the guide's odd values.

#include "finding.h"
#include "stage_check.h"

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scenario::stage_check {

/// The whole check of one stage file's text, read with its markers set aside and judged by every rule, kept
/// by its markers. Without `built`, the unit is taken to do what its lines show, so that the rule
/// `behaviour`, which needs the built unit, finds nothing.
Verdict check_text(int stage_id, std::string_view text, const Behaviour* built = nullptr);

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
