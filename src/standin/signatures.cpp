/*
 * Holds the argument rules for event and action codes, and tests calls against them. A code is
 * looked up in a table to give a signature, which compares each argument with the kind of the
 * parameter in the same place. Kinds that stand for an enumeration are checked against the list
 * generated from gamedefine.h, so a new enumerator there needs no change here. Nothing throws on a
 * bad call: an unlisted code gives a null pointer and a misfit gives false, and the caller decides
 * what follows.
 */
#include <standin/signatures.h>

#include <scenario/host/identifiers.h>
#include <scenario/trigger/trigger.h>
#include <standin/enumerators.h>

#include <algorithm>
#include <map>

namespace scenario::standin {
namespace {

template <typename Code>
const Signature* find(const std::map<Code, Signature>& table, int code) {
    // A stage may pass any number as a code. The cast is valid for every int, and one that the
    // table lacks simply is not found. The pointer handed back stays good because the tables are
    // static and never change.
    const auto found = table.find(static_cast<Code>(code));
    return found != table.end() ? &found->second : nullptr;
}

bool is_of_kind(const Argument& argument, Kind kind) {
    // Colour is settled before the int test below, since it need not be an int. 0 is let through
    // by itself because it means that the country keeps its colour.
    if (kind == Kind::colour) return argument == Argument{0} || read_colour(argument);
    const int* value = std::get_if<int>(&argument);
    if (value == nullptr) return false;
    switch (kind) {
        case Kind::number:
        // Ids, rounds, radii and amounts share this rule: 0 passes and -1 does not. Whether an id
        // exists is not tested here.
        case Kind::qualifier: return *value >= 0;
        case Kind::on_off: return *value == 0 || *value == 1;
        case Kind::range_mode: return *value == 1 || *value == 2;
        // The kinds left are enumerations, where a value is valid exactly when it has a name.
        default: return !enumerator_name(kind, *value).empty();
    }
}

}  // namespace

bool Parameter::accepts(const Argument& argument) const {
    return is_of_kind(argument, kind);
}

bool Signature::accepts(Arguments arguments) const {
    // The projection takes the kind out of each parameter. Lists of different length are unequal,
    // so a missing or surplus argument fails too.
    return std::ranges::equal(arguments, parameters, is_of_kind, {}, &Parameter::kind);
}

std::vector<Argument> Signature::completed(Arguments arguments) const {
    std::vector<Argument> complete(arguments.begin(), arguments.end());
    // Fills in one missing argument at most, and only a final qualifier: `ARMY_DIED` with (7)
    // becomes (7, 0), while an empty list stays empty and is then rejected. The size test also
    // ensures that there is a last parameter to look at.
    if (arguments.size() + 1 == parameters.size() && parameters.back().kind == Kind::qualifier) {
        complete.emplace_back(0);
    }
    return complete;
}

const Signature* event_signature(int event_type) {
    using enum Kind;
    using enum trigger::event;
    // The order of the parameters matters beyond this table, because `Attachment` reads arguments
    // by index: for `AREA_RANGE` it takes the mode from 1, the centre from 2 and the radius from
    // 3. An empty list accepts only a call without arguments.
    static const std::map<trigger::event, Signature> signatures = {
        {NONE, {"NONE", {}}},
        {ROUND_BEGIN, {"ROUND_BEGIN", {{"round", number}}}},
        {ROUND_END, {"ROUND_END", {{"round", number}}}},
        {COUNTRY_ROUND_BEGIN, {"COUNTRY_ROUND_BEGIN", {{"country_id", number}, {"round", number}}}},
        {COUNTRY_ROUND_END, {"COUNTRY_ROUND_END", {{"country_id", number}, {"round", number}}}},
        {COUNTRY_DEFEATED, {"COUNTRY_DEFEATED", {{"country_id", number}}}},
        {AREA_LOST, {"AREA_LOST", {{"area_id", number}, {"country_id", number}, {"qualifier", qualifier}}}},
        {AREA_BE_ATTACKED, {"AREA_BE_ATTACKED", {{"area_id", number}}}},
        {AREA_RANGE,
         {"AREA_RANGE",
          {{"unit_id", number}, {"range_mode", range_mode}, {"area_id", number}, {"radius", number}}}},
        {ARMY_RANGE,
         {"ARMY_RANGE",
          {{"unit_id", number}, {"range_mode", range_mode}, {"target_unit_id", number}, {"radius", number}}}},
        {ARMY_DIED, {"ARMY_DIED", {{"unit_id", number}, {"qualifier", qualifier}}}},
        {ARMY_BE_ATTACKED, {"ARMY_BE_ATTACKED", {{"unit_id", number}}}},
        {ARMY_STATE, {"ARMY_STATE", {{"round", number}, {"unit_id", number}, {"state", number}}}},
        {AREA_STATE, {"AREA_STATE", {{"round", number}, {"area_id", number}, {"country_id", number}}}},
        {AREA_LOST_ALLIANCE,
         {"AREA_LOST_ALLIANCE", {{"area_id", number}, {"alliance", number}, {"qualifier", qualifier}}}},
        {GROUP_DIED, {"GROUP_DIED", {{"group_id", number}, {"qualifier", qualifier}}}},
        {GROUP_BE_ATTACKED, {"GROUP_BE_ATTACKED", {{"group_id", number}}}},
        {GROUP_AREA_RANGE,
         {"GROUP_AREA_RANGE",
          {{"group_id", number}, {"range_mode", range_mode}, {"area_id", number}, {"radius", number}}}},
        {GROUP_ARMY_RANGE, {"GROUP_ARMY_RANGE", {}}},
    };
    return find(signatures, event_type);
}

const Signature* action_signature(int action_type) {
    using enum Kind;
    using enum trigger::action;
    // `Game::perform` reads the first argument of `TRIGGER` and both of `DELAY_TRIGGER` as ints,
    // on the strength of the kinds given here. A kind that admits text would make `std::get` throw
    // there.
    static const std::map<trigger::action, Signature> signatures = {
        {TRIGGER, {"TRIGGER", {{"trigger_no", number}, {"switch", on_off}}}},
        {WAIT, {"WAIT", {}}},
        {DIALOGUE, {"DIALOGUE", {{"dialogue_id", number}}}},
        {FIRE, {"FIRE", {{"area_id", number}}}},
        {ARMY_MORALE, {"ARMY_MORALE", {{"army_type", armytype}, {"army_id", number}, {"moral", moral}}}},
        {CHANGE_ARMY_AI, {"CHANGE_ARMY_AI", {{"army_type", armytype}, {"army_id", number}, {"ai", ai}}}},
        {CHANGE_ALLIANCE,
         {"CHANGE_ALLIANCE",
          {{"country_id", number}, {"alliance", number}, {"alliance_option", number}, {"colour", colour}}}},
        {CHANGE_TARGET_AREA,
         {"CHANGE_TARGET_AREA", {{"army_type", armytype}, {"army_id", number}, {"area_id", number}}}},
        {CHANGE_MOVEMENTLIMIT,
         {"CHANGE_MOVEMENTLIMIT", {{"army_type", armytype}, {"army_id", number}, {"movement", movement}}}},
        {OBTAIN_RES, {"OBTAIN_RES", {{"country_id", number}, {"resource", resource}, {"amount", number}}}},
        {APPEAR_REINFORCEMENT,
         {"APPEAR_REINFORCEMENT", {{"army_type", armytype}, {"army_id", number}, {"area_id", number}}}},
        {RESCUE, {"RESCUE", {{"country_id", number}}}},
        {ALERT_RANGE, {"ALERT_RANGE", {{"army_type", armytype}, {"army_id", number}, {"radius", number}}}},
        {TARGET_ARMY, {"TARGET_ARMY", {}}},
        {TARGET_ARMY_GROUP,
         {"TARGET_ARMY_GROUP", {{"army_type", armytype}, {"army_id", number}, {"group_id", number}}}},
        {DELAY_TRIGGER, {"DELAY_TRIGGER", {{"trigger_no", number}, {"rounds", number}}}},
    };
    return find(signatures, action_type);
}

std::string_view enumeration_of(Kind kind) {
    switch (kind) {
        case Kind::armytype: return "armytype";
        case Kind::ai: return "ai";
        case Kind::moral: return "moral";
        case Kind::movement: return "movement";
        case Kind::resource: return "resource";
        // The other kinds have no enumeration, and the empty name matches no entry in the list.
        default: return {};
    }
}

std::string_view enumerator_name(Kind kind, int value) {
    const std::string_view enumeration = enumeration_of(kind);
    for (const Enumerator& each : gamedefine_enumerators()) {
        // Both parts must agree, since different enumerations may use the same value.
        if (each.enumeration == enumeration && each.value == value) return each.name;
    }
    // `is_of_kind` takes the empty name as its sign that the value is not valid.
    return {};
}

}  // namespace scenario::standin
