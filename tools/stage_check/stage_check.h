#pragma once

// The check of a stage: its lines against what the unit does, and each rule against its lines.

#include "finding.h"
#include "host_calls.h"
#include "markers.h"
#include "stage_text.h"

#include <set>
#include <vector>

namespace scenario::stage_check {

/// What a stage unit does: the host calls of its load, of `init`, and of each handler that it binds,
/// trigger_handle_1 first.
struct Behaviour {
    recording::Calls loading;
    recording::Calls init;
    std::vector<recording::Calls> handlers;
};

/// What the stage's lines make a unit do, as a compiler would build it.
Behaviour as_written(const StageText& stage);

struct Verdict {
    Findings findings;  ///< By line.
    /// False where a slip of its form or order stopped the check before its other rules.
    bool judged_by_every_rule = false;
    /// The ids outside the stage's numbering that a comment above them marks as deliberate.
    std::set<int> marked_dialogues;
};

/// The stage judged by every rule, the markers keeping their findings as the rules give them. Where a slip
/// of its form or order stops the check, the markers wait until the other rules have judged the stage.
Verdict check_stage(const StageText& stage, const Behaviour& behaviour, std::vector<Marker> markers = {});

}  // namespace scenario::stage_check
