#pragma once

// Slips kept on purpose. "// Deliberate (RULE): why", after the line of a finding or as a comment line of
// its own above it, keeps that one finding of that rule, so that a reviewer reads why beside the line. The
// other rules then judge the stage as the stand-in plays it with the slip in it, so that keeping one slip
// hides no other.

#include "finding.h"
#include "source.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario::stage_check {

struct StageText;

struct Marker {
    int line = 0;
    int first_kept = 0;  ///< The lines where the finding that it keeps may stand.
    int last_kept = 0;
    std::optional<std::string> rule;  ///< As written in its brackets, where it has them.
    bool has_reason = false;          ///< ": why" after the brackets.
    bool lacks_colon = false;         ///< Words after the brackets, but no ":" before them.
    bool alone = false;               ///< On a line of its own.
    bool capital = true;              ///< Begun "Deliberate", not "deliberate".
    int reason_last = 0;              ///< The last line over which its reason runs on.
    bool nothing_below = false;       ///< On a line of its own, and the file ends with its reason.
    /// A character of its words up to its reason that is none of ASCII's, where it stands.
    std::optional<std::string> odd;
    /// The lines beside its reach, where the finding that it was written for stands if it is one line off.
    std::vector<int> beside;

    bool keeps_at(int at) const { return at >= first_kept && at <= last_kept; }
};

/// Each marker of the text, as its reading found the comments. One after a line keeps a finding at that line.
/// One on a line of its own keeps a finding at the line below its reason, which runs on over the comment
/// lines that continue its sentence; or, above a handler's comment, at that comment or at the handler's
/// first line. A commented-out call ends its reach.
std::vector<Marker> markers_in(const Source& source);

/// The markers of a stage while its rules judge it: each keeps the first finding of its rule that it is
/// offered in its reach, and no other.
class Keeping {
public:
    explicit Keeping(std::vector<Marker> markers);

    /// Whether a marker keeps the finding, which is then reported no more.
    bool keeps(const Finding& finding);

    /// The findings that stand, once each marker that keeps nothing, or keeps without saying why, has become
    /// a finding of the rule `deliberate`. Where such a marker was meant for a finding in its reach or beside
    /// it, the two are one slip and told as one, at the marker.
    Findings judged(Findings standing, const StageText& stage) const;

private:
    std::vector<Marker> markers_;
    std::vector<std::optional<Finding>> kept_;  // By marker.
    // The markers by the lines where they keep: those of one line, and those whose reach runs over a
    // handler's comment, by its last line.
    std::multimap<int, std::size_t> at_line_;
    std::map<int, std::vector<std::size_t>> over_comment_;
};

}  // namespace scenario::stage_check
