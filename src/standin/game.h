#pragma once

#include <scenario/loader.h>
#include <standin/refusal.h>
#include <standin/triggers.h>
#include <standin/watcher.h>
#include <standin/world.h>

#include <set>
#include <span>
#include <string_view>

namespace scenario::standin {

/// One play of one stage: keeps time, and turns what its caller says has happened into occurrences.
/// There is no AI and no combat. A step that cannot be played throws a `Refusal` and changes nothing.
///
/// The bridge functions are global, so only one game can exist at a time.
class Game {
public:
    /// Loads the stage through `loader` and calls its `init`; refuses a stage that `loader` lacks. The
    /// default is the loader behind the functions of units.h, which a game's host uses. Both must outlive the
    /// game.
    Game(int stage_id, Watcher& watcher, Loader& loader = shared_loader());
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// The world, to be filled in. Refused once the first round has begun.
    World& stage_data();

    /// Ends the open turn and round and begins the next round, until `round` has begun.
    void advance_to(int round);

    // These are refused before the first round.
    void begin_turn(int country_id);  ///< Ends the open turn first. One turn a country in each round.
    void move(int unit_id, int area_id);
    void attack_unit(int unit_id);
    void attack_area(int area_id);
    void destroy(int unit_id);
    void capture(int area_id, int country_id);
    void defeat(int country_id);

    int round() const { return round_; }  ///< 0 before the first.
    const World& world() const { return world_; }
    std::span<const Trigger> triggers() const { return triggers_.all(); }

private:
    friend TriggerId scenario::host_create_trigger(std::string_view funcName);
    friend void scenario::host_trigger_add_event(TriggerId trigger_id, int event_type, Arguments arguments);
    friend void scenario::host_trigger_action(int action_type, Arguments arguments);
    friend void scenario::host_log(std::string_view str);
    friend void scenario::host_messagebox(std::string_view str);

    void require_play() const;
    void begin_round();
    void end_round();
    void end_turn();
    void occur(const Occurrence& occurrence);
    void perform(int action_type, Arguments arguments);

    Watcher& watcher_;
    World world_;
    Triggers triggers_;
    int round_ = 0;
    int open_turn_ = none;
    std::set<int> turns_begun_;  // in this round
};

}  // namespace scenario::standin
