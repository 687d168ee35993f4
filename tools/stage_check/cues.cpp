#include "cues.h"

#include <cstddef>

namespace scenario::stage_check {
namespace {

// "1, 2 or 3"
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The first item is tested for first, so a single one gets no " or " before it.
        text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
    }
    return text;
}

std::string areas(int radius) {
    return std::to_string(radius) + (radius == 1 ? " area" : " areas");
}

// Starts with a space and leaves the full stop to the caller. A qualifier of 0 adds nothing, since
// it sets no limit on the round.
std::string qualified(int qualifier) {
    const std::string q = std::to_string(qualifier);
    return qualifier == 0 ? "" : " (qualifier " + q + "; in the stand-in, by round " + q + ')';
}

// "Unit 146 comes within 2 areas of area 4569."
std::string in_range(const std::string& mover, const std::string& who, const std::string& target, int mode,
                     int radius) {
    if (mode == 2) {
        return mover + " and " + target + ", radius " + std::to_string(radius) +
               ", in range mode 2 (in the stand-in, " + who + " has left that range).";
    }
    if (radius == 0) return mover + " stands on " + target + '.';
    return mover + " comes within " + areas(radius) + " of " + target + '.';
}

std::string in_state(int state) {
    switch (state) {
        case 0: return " (in the stand-in, waiting)";
        case 1: return " (in the stand-in, on the map)";
        case 2: return " (in the stand-in, destroyed)";
        default: return "";
    }
}

}  // namespace

// Arguments are read by place without a check on their number, so the list must be complete, with
// a 0 filled in for a qualifier that a stage leaves out.
std::string event_cue(trigger::event event, const std::vector<int>& arguments) {
    const auto n = [&](std::size_t place) { return std::to_string(arguments[place]); };
    using enum trigger::event;
    switch (event) {
        case ROUND_BEGIN: return "Round " + n(0) + " begins.";
        case ROUND_END: return "Round " + n(0) + " ends.";
        case COUNTRY_ROUND_BEGIN: return "Country " + n(0) + " begins its turn in round " + n(1) + '.';
        case COUNTRY_ROUND_END: return "Country " + n(0) + " ends its turn in round " + n(1) + '.';
        case COUNTRY_DEFEATED: return "Country " + n(0) + " is defeated.";
        case AREA_LOST: return "Country " + n(1) + " loses area " + n(0) + qualified(arguments[2]) + '.';
        case AREA_BE_ATTACKED: return "Area " + n(0) + " is attacked.";
        case AREA_RANGE:
            return in_range("Unit " + n(0), "the unit", "area " + n(2), arguments[1], arguments[3]);
        case ARMY_RANGE:
            // in_range would say "Unit 1 stands on unit 3." here, so radius 0 gets a sentence that
            // names the area.
            if (arguments[1] == 1 && arguments[3] == 0) {
                return "Unit " + n(0) + " stands on the area of unit " + n(2) + '.';
            }
            return in_range("Unit " + n(0), "the unit", "unit " + n(2), arguments[1], arguments[3]);
        case ARMY_DIED: return "Unit " + n(0) + " is destroyed" + qualified(arguments[1]) + '.';
        case ARMY_BE_ATTACKED: return "Unit " + n(0) + " is attacked.";
        case ARMY_STATE:
            return "Round " + n(0) + " finds unit " + n(1) + " in state " + n(2) + in_state(arguments[2]) +
                   '.';
        case AREA_STATE: return "Round " + n(0) + " finds area " + n(1) + " held by country " + n(2) + '.';
        case AREA_LOST_ALLIANCE:
            return "Alliance " + n(1) + " loses area " + n(0) + qualified(arguments[2]) + '.';
        case GROUP_DIED: return "Group " + n(0) + " is destroyed" + qualified(arguments[1]) + '.';
        case GROUP_BE_ATTACKED: return "Group " + n(0) + " is attacked.";
        case GROUP_AREA_RANGE:
            // In mode 1 a single unit of the group is enough, so the sentence is about that unit.
            return in_range(arguments[1] == 2 ? "Group " + n(0) : "A unit of group " + n(0),
                            "a unit of the group", "area " + n(2), arguments[1], arguments[3]);
        case NONE:
        case GROUP_ARMY_RANGE: return "";
    }
    // Reached by a number outside the enumeration, such as 99. Without a default in the switch, a
    // compiler can warn of an enumerator that has no case.
    return "";
}

// A runner is a trigger number, 0 for init, with the rounds it waits, if any. Init and trigger 2
// without a wait and trigger 5 with 3 rounds give "Relay, run by init, by trigger 2 or 3 rounds
// after trigger 5."
std::string relay_cue(const std::set<Runner>& runners) {
    std::vector<int> now;
    std::vector<std::string> ways;
    for (const auto& [k, rounds] : runners) {
        if (!rounds && k > 0) now.push_back(k);
        if (rounds) {
            ways.push_back(std::to_string(*rounds) + (*rounds == 1 ? " round" : " rounds") + " after " +
                           (k == 0 ? "init" : "trigger " + std::to_string(k)));
        }
    }
    // True for four or more numbers without a gap, which relies on their coming in ascending
    // order, once each: 3 to 6 gives 6 - 3 + 1 = 4, the size, but 3, 4, 5 and 7 give 5 and are
    // listed singly.
    if (now.size() >= 4 && now.back() - now.front() + 1 == std::ssize(now)) {
        ways.insert(ways.begin(), "by any of triggers " + std::to_string(now.front()) + " to " +
                                      std::to_string(now.back()));
    } else if (!now.empty()) {
        std::vector<std::string> numbers;
        for (const int k : now) numbers.push_back(std::to_string(k));
        ways.insert(ways.begin(), "by trigger " + listed(numbers));
    }
    // An action in init is a slip, but one that a marker keeps runs the relay all the same.
    if (runners.contains({0, std::nullopt})) ways.insert(ways.begin(), "by init");
    return "Relay, run " + listed(ways) + '.';
}

// Keeps the full stop and drops the space. A stop at the very end has no space after it, so a text
// of one sentence comes back whole.
std::string first_sentence(const std::string& text) {
    const std::size_t end = text.find(". ");
    return end == std::string::npos ? text : text.substr(0, end + 1);
}

}  // namespace scenario::stage_check
