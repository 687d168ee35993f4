/*
 * Decides whether what has happened is the event that a trigger waits for. The constructor checks
 * the arguments against the event's signature and sets `awaited_` only if they fit. The three
 * tests rely on that: each looks at `awaited_` before it reads an argument by its index. Only the
 * range test changes the object, since it notes which units have been within the radius.
 */
#include <standin/attachment.h>

#include <scenario/host/identifiers.h>
#include <standin/signatures.h>

#include <algorithm>
#include <cstdlib>

namespace scenario::standin {
namespace {

using enum trigger::event;

int distance(int from, int to) {
    // The larger difference counts, so areas three rows and one column apart are at distance 3.
    return std::max(std::abs(row_of(from) - row_of(to)), std::abs(column_of(from) - column_of(to)));
}

int area_of(const World& world, int unit_id) {
    const Unit* unit = world.find_unit(unit_id);
    return unit != nullptr ? unit->area : none;
}

}  // namespace

Attachment::Attachment(int event_type, Arguments arguments) : event_type_(event_type) {
    const Signature* signature = event_signature(event_type);
    const std::vector<Argument> complete = signature != nullptr
                                               ? signature->completed(arguments)
                                               : std::vector<Argument>(arguments.begin(), arguments.end());
    // The completed list is tested, not the given one, so that an event written without its
    // trailing qualifier is still accepted.
    if (signature != nullptr && signature->accepts(complete)) awaited_ = trigger::event{event_type};
    for (const Argument& argument : complete) {
        if (const int* value = std::get_if<int>(&argument)) arguments_.push_back(*value);
    }
}

bool Attachment::matches(const Occurrence& occurrence, int round) const {
    // The codes are compared first, because a malformed attachment may hold no arguments to index.
    if (awaited_ != occurrence.event || arguments_[0] != occurrence.first) return false;

    // The qualifier is the last argument: 0 sets no limit, while 3 lets rounds 1 to 3 pass but not
    // round 4.
    const auto in_time = [&] { return arguments_.back() == 0 || round <= arguments_.back(); };
    switch (awaited_) {
        case COUNTRY_ROUND_BEGIN:
        case COUNTRY_ROUND_END: return arguments_[1] == occurrence.second;
        case AREA_LOST: return (arguments_[1] == occurrence.second || arguments_[1] == none) && in_time();
        case AREA_LOST_ALLIANCE: return arguments_[1] == occurrence.second && in_time();
        case ARMY_DIED:
        case GROUP_DIED: return in_time();
        default: return true;
    }
}

bool Attachment::passes_round_test(const World& world, int round) const {
    if (awaited_ == ARMY_STATE && arguments_[0] == round) {
        const Unit* unit = world.find_unit(arguments_[1]);
        return unit != nullptr && unit->state() == UnitState{arguments_[2]};
    }
    if (awaited_ == AREA_STATE && arguments_[0] == round) {
        const int holder = world.holder(arguments_[1]);
        return holder != none && holder == arguments_[2];
    }
    return false;
}

bool Attachment::range_holds(const World& world) {
    switch (awaited_) {
        case AREA_RANGE: return unit_in_range(world, arguments_[0], arguments_[2]);
        case ARMY_RANGE: return unit_in_range(world, arguments_[0], area_of(world, arguments_[2]));
        case GROUP_AREA_RANGE:
            return std::ranges::any_of(world.members(arguments_[0]),
                                       [&](int id) { return unit_in_range(world, id, arguments_[2]); });
        default: return false;
    }
}

bool Attachment::unit_in_range(const World& world, int unit_id, int centre) {
    const int range_mode = arguments_[1];
    const int radius = arguments_[3];
    const int area = area_of(world, unit_id);
    if (area == none || centre == none) return false;

    const bool within = distance(area, centre) <= radius;
    if (range_mode == 1) return within;
    // Mode 2 needs an earlier test that found the unit inside. With radius 2, successive distances
    // of 4, 1 and 3 give false, false and true.
    if (within) have_been_within_.insert(unit_id);
    return !within && have_been_within_.contains(unit_id);
}

}  // namespace scenario::standin
