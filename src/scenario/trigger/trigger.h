#pragma once

#include <scenario/host/bridge.h>

#include <array>
#include <string_view>
#include <type_traits>

namespace scenario {

/// The unit `trigger`: all that a stage can wait for and all that it can do. Stage units know it as `T`.
/// Each routine is one call to the host and checks nothing. Hosts receive the codes as numbers, so those
/// must never change.
struct trigger {
    /// What a trigger waits for; the arguments follow the code in the order shown. However often an event
    /// occurs, it runs a trigger only once.
    ///
    /// The host gives three kinds of argument their exact meaning:
    /// - `qualifier`: 0 for none, else a further condition (the stand-in: the last round that counts);
    /// - `range_mode`: 1 or 2, how `radius` applies (the stand-in: 1 is inside, 2 has left again);
    /// - `state`: a state of a unit (the stand-in: 1 is on the map).
    ///
    /// A `radius` is counted in areas, and 0 is the area itself.
    enum class event {
        /// () Never occurs. Marks a relay, which only `TRIGGER` or `DELAY_TRIGGER` can run.
        NONE = 0,
        /// (round) The round begins. Rounds count from 1.
        ROUND_BEGIN = 1,
        /// (round) The round ends.
        ROUND_END = 2,
        /// (country_id, round) The country's turn in that round begins.
        COUNTRY_ROUND_BEGIN = 3,
        /// (country_id, round) The country's turn in that round ends.
        COUNTRY_ROUND_END = 4,
        /// (country_id) The country is defeated.
        COUNTRY_DEFEATED = 5,
        /// (area_id, country_id, qualifier) That country loses the area to another.
        AREA_LOST = 6,
        /// (area_id) The area is attacked.
        AREA_BE_ATTACKED = 7,
        /// (unit_id, range_mode, area_id, radius) The unit is in range of the area.
        AREA_RANGE = 8,
        /// (unit_id, range_mode, target_unit_id, radius) The unit is in range of the target unit.
        ARMY_RANGE = 9,
        /// (unit_id, qualifier) The unit is destroyed.
        ARMY_DIED = 10,
        /// (unit_id) The unit is attacked.
        ARMY_BE_ATTACKED = 11,
        /// (round, unit_id, state) Tested once, in that round: the unit is in that state.
        ARMY_STATE = 12,
        /// (round, area_id, country_id) Tested once, in that round: the country holds the area.
        AREA_STATE = 13,
        /// (area_id, alliance, qualifier) A member of the alliance loses the area to an outsider.
        AREA_LOST_ALLIANCE = 14,
        /// (group_id, qualifier) The group is destroyed.
        GROUP_DIED = 15,
        /// (group_id) The group is attacked.
        GROUP_BE_ATTACKED = 16,
        /// (group_id, range_mode, area_id, radius) The group is in range of the area.
        GROUP_AREA_RANGE = 17,
        /// Reserved: no stage uses it, and it has no agreed arguments.
        GROUP_ARMY_RANGE = 18,
    };

    /// What a handler does; the arguments follow the code in the order shown. Each action is in effect
    /// before the next one starts.
    ///
    /// `army_type, army_id` name a force (see `gamedefine::armytype`); `moral`, `ai`, `movement` and
    /// `resource` are the enumerations of `gamedefine`. An *order* stands until the force gets another of
    /// the same kind, and may be given before the force is on the map.
    enum class action {
        /// (trigger_no, switch) Switch 1 runs that trigger now, before the next action; 0 switches it off
        /// for the rest of the stage.
        TRIGGER = 0,
        /// () The effect is the host's choice.
        WAIT = 1,
        /// (dialogue_id) Shows the dialogue.
        DIALOGUE = 2,
        /// (area_id) An effect of the host's choice on the area.
        FIRE = 3,
        /// (army_type, army_id, moral) Gives the force that morale.
        ARMY_MORALE = 4,
        /// (army_type, army_id, ai) Order: the force's AI mode.
        CHANGE_ARMY_AI = 5,
        /// (country_id, alliance, alliance_option, colour) Moves the country into the alliance. Colour 0
        /// keeps its colour (see `read_colour`). `alliance_option`, mostly 0, is the host's to interpret.
        CHANGE_ALLIANCE = 6,
        /// (army_type, army_id, area_id) Order: the area that the force heads for.
        CHANGE_TARGET_AREA = 7,
        /// (army_type, army_id, movement) Order: where the force may not go.
        CHANGE_MOVEMENTLIMIT = 8,
        /// (country_id, resource, amount) Adds to the country's stock.
        OBTAIN_RES = 9,
        /// (army_type, army_id, area_id) Brings the force onto the map, all of it on that area.
        APPEAR_REINFORCEMENT = 10,
        /// (country_id) An effect of the host's choice for the country.
        RESCUE = 11,
        /// (army_type, army_id, radius) Order: the force's alert radius.
        ALERT_RANGE = 12,
        /// Reserved: no stage uses it, and it has no agreed arguments.
        TARGET_ARMY = 13,
        /// (army_type, army_id, group_id) Order: the group that the force pursues.
        TARGET_ARMY_GROUP = 14,
        /// (trigger_no, rounds) Runs that trigger so many rounds from now.
        DELAY_TRIGGER = 15,
    };

    /// Creates the stage's next trigger, whose handler is the routine named `funcName`.
    static TriggerId create(std::string_view funcName) { return host_create_trigger(funcName); }

    /// Attaches an event to the trigger that `create` has just returned.
    template <typename... Values>
    static void add_event(TriggerId trigger_id, event event_type, const Values&... values) {
        const std::array<Argument, sizeof...(Values)> arguments{to_argument(values)...};
        host_trigger_add_event(trigger_id, static_cast<int>(event_type), arguments);
    }

    /// Has the host carry out an action.
    template <typename... Values>
    static void exec_action(action action_type, const Values&... values) {
        const std::array<Argument, sizeof...(Values)> arguments{to_argument(values)...};
        host_trigger_action(static_cast<int>(action_type), arguments);
    }

    /// The state of army `sid`, in the host's numbering.
    static int army_state(int sid) { return host_get_army_state(sid); }

    /// The country that holds area `sid`.
    static int area_country(int sid) { return host_get_area_country(sid); }

private:
    template <typename Value>
    static Argument to_argument(const Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            return static_cast<int>(value);
        } else {
            return value;
        }
    }
};

}  // namespace scenario
