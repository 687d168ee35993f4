#pragma once

#include <scenario/gamedefine.h>
#include <scenario/host/identifiers.h>
#include <scenario/trigger/trigger.h>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace scenario::standin {

/// Ids start at 1, which leaves 0 for "no country", "no group" and "no area".
inline constexpr int none = 0;

struct Country {
    int alliance = 0;
    std::optional<Colour> colour{};
    std::int64_t gold = 0;
    std::int64_t industry = 0;
    std::int64_t culture = 0;
    bool defeated = false;

    bool operator==(const Country&) const = default;
};

/// The numbers are those of `ARMY_STATE` and `host_get_army_state`.
enum class UnitState { waiting = 0, on_map = 1, destroyed = 2 };

struct Unit {
    int country = none;
    int group = none;
    int area = none;             ///< `none` unless the unit is on the map.
    bool reinforcement = false;  ///< Comes in with its country's reinforcement.
    bool destroyed = false;
    gamedefine::moral moral = gamedefine::moral::NORMAL;

    // The five standing orders.
    gamedefine::ai ai = gamedefine::ai::NORMAL;
    int target_area = none;
    gamedefine::movement movement = gamedefine::movement::NONE;
    std::optional<int> alert_radius{};
    int pursued_group = none;

    UnitState state() const;
    bool operator==(const Unit&) const = default;
};

/// Countries, areas and units. Knows nothing of triggers or of time.
class World {
public:
    // The stage data. Each refuses an id that is listed twice and a country that is not listed yet.
    void add_country(int id, int alliance);
    void add_area(int id, int holder);
    void add_unit(int id, const Unit& unit);

    // The moves of play. Each refuses an unknown country and a unit that is not on the map.
    void move(int unit_id, int area_id);
    void destroy(int unit_id);
    void capture(int area_id, int country_id);
    void defeat(int country_id);  ///< Also refuses a second defeat.

    /// Carries out an action whose signature accepts `arguments`.
    void apply(trigger::action action_type, Arguments arguments);

    // Refuse an unknown country, and a unit that is not on the map.
    void require_country(int id) const;
    void require_on_map(int unit_id) const;

    const Unit* find_unit(int id) const;  ///< Null for an unknown unit.
    int holder(int area_id) const;        ///< `none` for an area that nobody holds.

    /// The ids of a group's units, destroyed ones included.
    std::span<const int> members(int group_id) const;

    const std::map<int, Country>& countries() const { return countries_; }
    const std::map<int, int>& holders() const { return holders_; }
    const std::unordered_map<int, Unit>& units() const { return units_; }

    bool operator==(const World&) const = default;

private:
    std::vector<Unit*> force(gamedefine::armytype army_type, int army_id);
    void bring_in(gamedefine::armytype army_type, int army_id, int area_id);
    void change_alliance(int country_id, int alliance, std::optional<Colour> colour);
    void grant(int country_id, gamedefine::resource resource, int amount);

    std::map<int, Country> countries_;
    std::map<int, int> holders_;
    // Hashed, and indexed by group, so that what befalls one unit costs the same in an army of any size.
    std::unordered_map<int, Unit> units_;
    std::unordered_map<int, std::vector<int>> members_;
};

}  // namespace scenario::standin
