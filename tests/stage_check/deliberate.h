#pragma once

// A slip kept on purpose. "// Deliberate (RULE): why", after the line of a finding or as a comment line of
// its own above it, keeps that one finding of that rule, so that a reviewer reads why beside the line.

#include "finding.h"
#include "stage_check.h"

#include <string>
#include <string_view>

namespace scenario::stage_check {

/// The finding as a designer reads it: its message, then the name of its rule in brackets, which is what a
/// marker names to keep it.
std::string as_reported(const Finding& finding);

/// The verdict's findings that no marker in the stage's text keeps, and one of the rule `deliberate` for each
/// marker that keeps none, by line. Where a slip of the form or order stopped the check, its findings come
/// as they are: the markers wait until the other rules have judged the stage.
Findings unkept_findings(std::string_view text, const Verdict& verdict);

}  // namespace scenario::stage_check
