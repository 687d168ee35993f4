/*
 * Holds the stage's countries, area holders and units, and checks each change before it is made.
 * The `require_` functions and the failed insertions end in `refuse`, which throws a `Refusal`
 * naming the thing and its id, so a refused call leaves the world as it was. Countries have to be
 * added before the areas and units that refer to them.
 */
#include <standin/world.h>

#include <standin/refusal.h>

#include <string>

namespace scenario::standin {
namespace {

[[noreturn]] void refuse(const std::string& thing, int id, const std::string& problem) {
    throw Refusal(thing + ' ' + std::to_string(id) + ' ' + problem);
}

}  // namespace

UnitState Unit::state() const {
    // Tested first, because a destroyed unit has no area either and would otherwise pass for a
    // waiting one.
    if (destroyed) return UnitState::destroyed;
    return area == none ? UnitState::waiting : UnitState::on_map;
}

void World::add_country(int id, int alliance) {
    if (!countries_.emplace(id, Country{.alliance = alliance}).second) {
        refuse("country", id, "is listed twice");
    }
}

void World::add_area(int id, int holder) {
    require_country(holder);
    if (!holders_.emplace(id, holder).second) refuse("area", id, "is listed twice");
}

void World::add_unit(int id, const Unit& unit) {
    require_country(unit.country);
    if (!units_.emplace(id, unit).second) refuse("unit", id, "is listed twice");
    // Comes after the insertion, so that a unit listed twice is not indexed twice in its group.
    if (unit.group != none) members_[unit.group].push_back(id);
}

void World::move(int unit_id, int area_id) {
    require_on_map(unit_id);
    units_.at(unit_id).area = area_id;
}

void World::destroy(int unit_id) {
    const Unit* unit = find_unit(unit_id);
    // Tested ahead of `move`, which would refuse a destroyed unit merely as not on the map. An
    // unknown unit is left for `move` to refuse.
    if (unit != nullptr && unit->destroyed) refuse("unit", unit_id, "is already destroyed");
    // Has to precede the flag: once marked destroyed, the unit no longer counts as on the map.
    move(unit_id, none);
    units_.at(unit_id).destroyed = true;
}

void World::capture(int area_id, int country_id) {
    require_country(country_id);
    holders_[area_id] = country_id;
}

void World::defeat(int country_id) {
    require_country(country_id);
    Country& country = countries_.at(country_id);
    if (country.defeated) refuse("country", country_id, "is already defeated");
    country.defeated = true;
}

void World::require_country(int id) const {
    if (!countries_.contains(id)) refuse("country", id, "is unknown");
}

void World::require_on_map(int unit_id) const {
    const Unit* unit = find_unit(unit_id);
    if (unit == nullptr) refuse("unit", unit_id, "is unknown");
    if (unit->state() != UnitState::on_map) refuse("unit", unit_id, "is not on the map");
}

const Unit* World::find_unit(int id) const {
    const auto found = units_.find(id);
    return found != units_.end() ? &found->second : nullptr;
}

int World::holder(int area_id) const {
    const auto found = holders_.find(area_id);
    return found != holders_.end() ? found->second : none;
}

std::span<const int> World::members(int group_id) const {
    const auto found = members_.find(group_id);
    // The span views the stored vector, so adding a unit to the group may invalidate it.
    return found != members_.end() ? found->second : std::span<const int>();
}

}  // namespace scenario::standin
