#pragma once

#include <scenario/trigger/trigger.h>
#include <standin/world.h>

#include <set>
#include <span>
#include <vector>

namespace scenario::standin {

/// One instance of an event that names something; `first` and `second` answer to its first two arguments.
struct Occurrence {
    trigger::event event;
    int first;
    int second = 0;
};

/// The event that a trigger waits for. There are three sorts, each with a test of its own below; a malformed
/// attachment is kept, and fails all three.
class Attachment {
public:
    Attachment(int event_type, Arguments arguments);

    /// Events that occur: rounds, turns, attacks, losses, deaths and defeats.
    bool matches(const Occurrence& occurrence, int round) const;

    /// `ARMY_STATE` and `AREA_STATE`.
    bool passes_round_test(const World& world, int round) const;

    /// The range events. Remembers who has been within the radius, so ask after every move.
    bool range_holds(const World& world);

    int event_type() const { return event_type_; }

    /// With a missing qualifier filled in, and without texts, which no event takes.
    std::span<const int> arguments() const { return arguments_; }

private:
    bool unit_in_range(const World& world, int unit_id, int centre);

    int event_type_;
    std::vector<int> arguments_;
    trigger::event awaited_ = trigger::event::NONE;  // Stays NONE if the attachment is malformed.
    std::set<int> have_been_within_;
};

}  // namespace scenario::standin
