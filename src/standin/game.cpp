/*
 * Plays a stage by turning each step of the caller into work for the triggers. A step that changes
 * the world does so first, then tells the watcher, then lets the triggers run, so handlers see the
 * new state. Their actions come back through the bridge functions at the end, which find the
 * running game in `current` and enter `perform` while the step is still under way. Turns nest in
 * rounds: an open turn is closed before another begins and before its round ends.
 */
#include <standin/game.h>

#include <scenario/host/identifiers.h>
#include <standin/signatures.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace scenario::standin {
namespace {

using enum trigger::event;
using enum Happening::Type;

// The game that the bridge functions serve. Without one they do nothing.
Game* current = nullptr;

}  // namespace

Game::Game(int stage_id, Watcher& watcher, Loader& loader) : watcher_(watcher), triggers_(watcher, loader) {
    if (current != nullptr) throw Refusal("another game is still running");
    if (!loader.load(unit_name(stage_id))) throw Refusal("there is no stage " + std::to_string(stage_id));
    // Must be set before `init` runs, because the triggers that `init` creates reach this game
    // through `current`. A refusal above leaves it as it was.
    current = this;
    loader.call("init");
}

Game::~Game() {
    current = nullptr;
}

World& Game::stage_data() {
    if (round_ != 0) throw Refusal("stage data must come before the first round");
    return world_;
}

void Game::advance_to(int round) {
    if (round <= round_) {
        throw Refusal("round " + std::to_string(round) + " is not ahead of round " + std::to_string(round_));
    }
    // Going from round 0 to 2 begins 1, ends 1 and begins 2. Round 0 is only the time before play,
    // so it has no end.
    while (round_ < round) {
        if (round_ != 0) end_round();
        begin_round();
    }
}

void Game::begin_turn(int country_id) {
    require_play();
    world_.require_country(country_id);
    // Testing and recording are one step. A second turn is refused here, before the open turn is
    // closed, so the refusal changes nothing.
    if (!turns_begun_.insert(country_id).second) {
        throw Refusal("country " + std::to_string(country_id) + " has had its turn in this round");
    }
    end_turn();
    open_turn_ = country_id;
    watcher_.happened({turn_begins, country_id});
    occur({COUNTRY_ROUND_BEGIN, country_id, round_});
}

void Game::move(int unit_id, int area_id) {
    require_play();
    world_.move(unit_id, area_id);
    watcher_.happened({unit_moves, unit_id, area_id});
    // A move raises no occurrence, so it has to settle the triggers itself; other steps get this
    // from `occur`.
    triggers_.settle(world_, round_);
}

void Game::attack_unit(int unit_id) {
    require_play();
    world_.require_on_map(unit_id);
    const Unit& unit = world_.units().at(unit_id);
    watcher_.happened({unit_attacked, unit_id});
    occur({ARMY_BE_ATTACKED, unit_id});
    if (unit.group != none) occur({GROUP_BE_ATTACKED, unit.group});
    occur({AREA_BE_ATTACKED, unit.area});
}

void Game::attack_area(int area_id) {
    require_play();
    watcher_.happened({area_attacked, area_id});
    occur({AREA_BE_ATTACKED, area_id});
}

void Game::destroy(int unit_id) {
    require_play();
    world_.destroy(unit_id);
    watcher_.happened({unit_destroyed, unit_id});
    occur({ARMY_DIED, unit_id});

    const int group = world_.units().at(unit_id).group;
    const auto is_destroyed = [&](int id) { return world_.units().at(id).destroyed; };
    // The unit just destroyed already counts as such, so the last member to fall completes the
    // group. In a group of two, the first loss raises only `ARMY_DIED`, the second `GROUP_DIED` as
    // well.
    if (group != none && std::ranges::all_of(world_.members(group), is_destroyed)) occur({GROUP_DIED, group});
}

void Game::capture(int area_id, int country_id) {
    require_play();
    // Read before the capture, which replaces the holder.
    const int loser = world_.holder(area_id);
    world_.capture(area_id, country_id);
    if (loser == country_id) return;
    watcher_.happened({area_captured, area_id, country_id});
    // An area that nobody held is reported to the watcher, but no country has lost it, so no
    // trigger hears of it.
    if (loser == none) return;

    // Read now, since the handlers of the first occurrence may change alliances.
    const int losing_alliance = world_.countries().at(loser).alliance;
    const int gaining_alliance = world_.countries().at(country_id).alliance;
    occur({AREA_LOST, area_id, loser});
    // A capture between members of one alliance is a loss for the country only.
    if (losing_alliance != gaining_alliance) occur({AREA_LOST_ALLIANCE, area_id, losing_alliance});
}

void Game::defeat(int country_id) {
    require_play();
    world_.defeat(country_id);
    watcher_.happened({country_defeated, country_id});
    occur({COUNTRY_DEFEATED, country_id});
}

void Game::require_play() const {
    if (round_ == 0) throw Refusal("the first round has not begun");
}

void Game::begin_round() {
    // Comes first, since the occurrences, the round tests and any delay set by a handler below all
    // read the new number.
    ++round_;
    turns_begun_.clear();
    watcher_.happened({round_begins, round_});
    occur({ROUND_BEGIN, round_});
    // These tests follow the handlers of `ROUND_BEGIN`, so a unit that one of them has just
    // brought onto the map is seen there by an `ARMY_STATE` test of the same round.
    triggers_.run_matching([&](const Attachment& each) { return each.passes_round_test(world_, round_); });
    triggers_.settle(world_, round_);
}

void Game::end_round() {
    end_turn();
    watcher_.happened({round_ends, round_});
    occur({ROUND_END, round_});
}

void Game::end_turn() {
    // The turn is marked closed before its handlers run. With no turn open the call does nothing,
    // so `begin_turn` and `end_round` need not check.
    const int country_id = std::exchange(open_turn_, none);
    if (country_id == none) return;
    watcher_.happened({turn_ends, country_id});
    occur({COUNTRY_ROUND_END, country_id, round_});
}

void Game::occur(const Occurrence& occurrence) {
    triggers_.run_matching([&](const Attachment& each) { return each.matches(occurrence, round_); });
    triggers_.settle(world_, round_);
}

void Game::perform(int action_type, Arguments arguments) {
    // The watcher hears of every action, including one that is malformed and dropped just below.
    watcher_.action(action_type, arguments);
    const Signature* signature = action_signature(action_type);
    if (signature == nullptr || !signature->accepts(arguments)) return;

    const trigger::action action{action_type};
    if (action == trigger::action::DELAY_TRIGGER) {
        // The signature has made sure that both arguments are ints. In round 3 a delay of 2 gives
        // round 5; the sum is taken in 64 bits because a large delay could overflow an int.
        triggers_.delay(std::get<int>(arguments[0]), std::int64_t{round_} + std::get<int>(arguments[1]));
    } else if (action == trigger::action::TRIGGER && arguments[1] == Argument{1}) {
        triggers_.run(std::get<int>(arguments[0]), Cause::trigger_action);
    } else if (action == trigger::action::TRIGGER) {
        // The switch can only be 0 here, as the signature admits nothing but 0 and 1.
        triggers_.switch_off(std::get<int>(arguments[0]));
    } else {
        world_.apply(action, arguments);
    }
}

}  // namespace scenario::standin

// The bridge stays in this file so that a program which makes a Game also links it from the static library.
namespace scenario {

using standin::current;

TriggerId host_create_trigger(std::string_view funcName) {
    return current != nullptr ? current->triggers_.create(funcName) : standin::none;
}

void host_trigger_add_event(TriggerId trigger_id, int event_type, Arguments arguments) {
    if (current != nullptr) current->triggers_.attach(trigger_id, event_type, arguments);
}

void host_trigger_action(int action_type, Arguments arguments) {
    if (current != nullptr) current->perform(action_type, arguments);
}

int host_get_army_state(int sid) {
    const standin::Unit* unit = current != nullptr ? current->world().find_unit(sid) : nullptr;
    // An unknown unit reads as state 0, as does any unit when no game is running.
    return unit != nullptr ? static_cast<int>(unit->state()) : 0;
}

int host_get_area_country(int sid) {
    return current != nullptr ? current->world().holder(sid) : standin::none;
}

void host_log(std::string_view str) {
    if (current != nullptr) current->watcher_.log(str);
}

void host_messagebox(std::string_view str) {
    if (current != nullptr) current->watcher_.messagebox(str);
}

}  // namespace scenario
