// What the actions do to the world.

#include <standin/world.h>

#include <cstddef>

namespace scenario::standin {

using G = gamedefine;

// Unlike the moves of play, an action that names an unknown unit, group or country is passed over
// without a refusal. `std::get<int>` throws if a place holds no int, hence the need for a matching
// signature.
void World::apply(trigger::action action_type, Arguments arguments) {
    const auto at = [&](std::size_t place) { return std::get<int>(arguments[place]); };
    const auto order = [&]<typename Value>(Value Unit::*field) {
        // Places 0 and 1 name the force and place 2 the order. The braces turn that int into the
        // field's own type, be it an enumeration, an int or an optional.
        for (Unit* unit : force(G::armytype{at(0)}, at(1))) unit->*field = Value{at(2)};
    };

    using enum trigger::action;
    switch (action_type) {
        case ARMY_MORALE: order(&Unit::moral); break;
        case CHANGE_ARMY_AI: order(&Unit::ai); break;
        case CHANGE_TARGET_AREA: order(&Unit::target_area); break;
        case CHANGE_MOVEMENTLIMIT: order(&Unit::movement); break;
        // A radius of 0 is stored as an optional holding 0, which differs from never having had
        // the order.
        case ALERT_RANGE: order(&Unit::alert_radius); break;
        case TARGET_ARMY_GROUP:
            // 0 ends the pursuit, while an unknown group leaves the former order standing. A group
            // whose units are all destroyed is still known.
            if (at(2) == none || members_.contains(at(2))) order(&Unit::pursued_group);
            break;
        case APPEAR_REINFORCEMENT: bring_in(G::armytype{at(0)}, at(1), at(2)); break;
        case CHANGE_ALLIANCE: change_alliance(at(0), at(1), read_colour(arguments[3])); break;
        case OBTAIN_RES: grant(at(0), G::resource{at(1)}, at(2)); break;

        // These concern triggers, or things that the stand-in does not model.
        case TRIGGER:
        case DELAY_TRIGGER:
        case DIALOGUE:
        case WAIT:
        case FIRE:
        case RESCUE:
        case TARGET_ARMY: break;
    }
}

// The units of a force that are not destroyed.
std::vector<Unit*> World::force(G::armytype army_type, int army_id) {
    // Pointers to the elements of an unordered map survive a rehash, so callers can write through
    // them.
    std::vector<Unit*> found;
    switch (army_type) {
        case G::armytype::UNIT:
            if (units_.contains(army_id)) found.push_back(&units_.at(army_id));
            break;
        case G::armytype::GROUP:
            // `at` finds each id, as `add_unit` indexes a unit only once it is stored.
            for (const int id : members(army_id)) found.push_back(&units_.at(id));
            break;
        case G::armytype::COUNTRY:
            for (auto& [id, unit] : units_) {
                if (unit.country == army_id) found.push_back(&unit);
            }
            break;
    }
    std::erase_if(found, [](const Unit* unit) { return unit->destroyed; });
    return found;
}

void World::bring_in(G::armytype army_type, int army_id, int area_id) {
    for (Unit* unit : force(army_type, army_id)) {
        // A country's call brings in only its units marked as reinforcement; a call by unit or
        // group needs no mark. Units already on the map stay where they are.
        const bool called = army_type != G::armytype::COUNTRY || unit->reinforcement;
        if (called && unit->state() == UnitState::waiting) unit->area = area_id;  // Area 0 leaves it waiting.
    }
}

void World::change_alliance(int country_id, int alliance, std::optional<Colour> colour) {
    if (!countries_.contains(country_id)) return;
    Country& country = countries_.at(country_id);
    country.alliance = alliance;
    // Without a colour the country keeps the one it had.
    if (colour) country.colour = colour;
}

void World::grant(int country_id, G::resource resource, int amount) {
    if (!countries_.contains(country_id)) return;
    Country& country = countries_.at(country_id);
    switch (resource) {
        // The totals are 64 bits wide, so grants that each fit an int can add up beyond its range.
        case G::resource::GOLD: country.gold += amount; break;
        case G::resource::INDUSTRY: country.industry += amount; break;
        case G::resource::CULTURE: country.culture += amount; break;
    }
}

}  // namespace scenario::standin
