// A seeded random game on every stage, checked for what must always hold.

#include "scripted_game.h"

#include <scenario/loader.h>
#include <scenario/units.h>
#include <standin/game.h>
#include <standin/signatures.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace scenario::standin {
namespace {

constexpr int countries = 18;
constexpr int groups = 15;
constexpr int rounds = 20;
constexpr int steps_per_round = 30;

class RandomGame : Watcher {
public:
    explicit RandomGame(int stage_id, Loader& loader = shared_loader())
        : random_(static_cast<unsigned>(stage_id)),
          handlers_(handlers_of(stage_id, loader)),
          game_(stage_id, *this, loader) {}

    /// A line for every handler entered and every action issued; none if the stage ran a handler that it
    /// lacks.
    std::optional<std::string> play() {
        invent_stage_data();
        for (int round = 1; round <= rounds; ++round) {
            game_.advance_to(round);
            for (int step = 0; step < steps_per_round; ++step) take_step();
        }
        if (lacked_a_handler_) return std::nullopt;
        return history_;
    }

private:
    // A stage that lacks a handler runs whatever an earlier stage bound to its name, as a game would. The
    // sweep of the stages reports that slip; here it only makes the play depend on the stage before.
    static std::size_t handlers_of(int stage_id, const Loader& loader) {
        const auto stages = loader.stages();
        return std::ranges::find(stages, stage_id, &IndexedStage::id)->unit->handlers.size();
    }

    // Every number in the stage's events becomes a unit and an area, so that play runs into the triggers.
    void invent_stage_data() {
        std::set<int> ids = {1, 2, 3};
        for (const Trigger& each : game_.triggers()) {
            if (each.attachment) {
                ids.insert(each.attachment->arguments().begin(), each.attachment->arguments().end());
            }
        }
        ids.erase(none);
        ids_.assign(ids.begin(), ids.end());

        World& world = game_.stage_data();
        for (int id = 1; id <= countries; ++id) world.add_country(id, up_to(2));
        for (const int id : ids_) {
            world.add_area(id, up_to(countries));
            world.add_unit(id, {.country = up_to(countries),
                                .group = up_to(groups),
                                .area = up_to(5) > 1 ? any_id() : none});
        }
    }

    void take_step() {
        const int id = any_id();
        try {
            switch (up_to(8)) {
                case 1: game_.begin_turn(up_to(countries)); break;
                case 2: game_.move(id, any_id()); break;
                case 3: game_.attack_unit(id); break;
                case 4: game_.attack_area(id); break;
                case 5: game_.destroy(id); break;
                case 6: game_.defeat(up_to(countries)); break;
                default: game_.capture(id, up_to(countries));
            }
        } catch (const Refusal&) {
            // Chance often picks a unit that is gone or a country that has had its turn.
        }
        for (const Trigger& each : game_.triggers()) {
            EXPECT_EQ(each.state == TriggerState::spent, finished_.contains(each.number)) << each.number;
            EXPECT_TRUE(!each.pending_run || *each.pending_run > game_.round()) << each.number;
        }
    }

    void handler_entered(const Trigger& running, Cause /*cause*/) override {
        EXPECT_TRUE(finished_.insert(running.number).second)
            << "trigger " << running.number << " ran twice, or after its switch-off";
        running_.push_back(running.number);
        history_ += "trigger " + std::to_string(running.number) + " runs\n";
        if (running.handler != "trigger_handle_" + std::to_string(running.number) ||
            std::cmp_greater(running.number, handlers_)) {
            lacked_a_handler_ = true;
        }
    }

    // A malformed TRIGGER changes nothing, and the sweep of the stages reports it. So it does an action that
    // init issues, outside any handler, which a stage may keep on purpose.
    void action(int action_type, Arguments arguments) override {
        const bool switches_off = trigger::action{action_type} == trigger::action::TRIGGER &&
                                  action_signature(action_type)->accepts(arguments) &&
                                  arguments[1] == Argument{0};
        if (switches_off) finished_.insert(std::get<int>(arguments[0]));
        const std::string issuer = running_.empty() ? "init" : "trigger " + std::to_string(running_.back());
        history_ += issuer + " issues action " + std::to_string(action_type) + listed(arguments) + '\n';
    }

    void handler_left() override { running_.pop_back(); }

    int up_to(int most) { return 1 + static_cast<int>(random_() % static_cast<unsigned>(most)); }
    int any_id() { return ids_[random_() % ids_.size()]; }

    std::mt19937 random_;
    std::size_t handlers_;
    bool lacked_a_handler_ = false;
    std::vector<int> ids_;
    std::set<int> finished_;    // Triggers that have run or been switched off.
    std::vector<int> running_;  // Innermost last.
    std::string history_;
    Game game_;
};

TEST(RandomGames, KeepTheLifeCycleAndOweNothingToTheStageBefore) {
    std::map<int, std::optional<std::string>> histories;
    for (const int id : stage_ids()) {
        SCOPED_TRACE("stage " + std::to_string(id));
        histories[id] = RandomGame(id).play();
    }
    for (auto game = histories.rbegin(); game != histories.rend(); ++game) {
        const std::optional<std::string> again = RandomGame(game->first).play();
        if (game->second && again) {
            EXPECT_EQ(*game->second, *again)
                << "stage " << game->first << " played otherwise after the stages "
                << "above it (+) than after those below it (-)";
        }
    }
    const auto eventful = std::ranges::count_if(
        histories, [](const auto& game) { return game.second && !game.second->empty(); });
    EXPECT_GT(eventful, std::ssize(histories) * 9 / 10) << "the games hardly reach the triggers";
}

// Init shows the opening dialogue and switches off trigger 2 before the game begins, so only trigger 1 runs.
namespace init_acts {

using T = trigger;

void init() {
    TriggerIds tid;
    tid[1] = T::create("trigger_handle_1");
    T::add_event(tid[1], T::event::ROUND_BEGIN, 1);
    tid[2] = T::create("trigger_handle_2");
    T::add_event(tid[2], T::event::ROUND_BEGIN, 2);
    T::exec_action(T::action::DIALOGUE, 10);
    T::exec_action(T::action::TRIGGER, 2, 0);
}

void trigger_handle_1() {
    T::exec_action(T::action::DIALOGUE, 11);
}

void trigger_handle_2() {
    T::exec_action(T::action::DIALOGUE, 12);
}

constexpr StageUnit unit = stage_unit<init, trigger_handle_1, trigger_handle_2>;

}  // namespace init_acts

TEST(RandomGames, PlayAStageWhoseInitIssuesActions) {
    const std::array<IndexedStage, 1> index{{{1, &init_acts::unit}}};
    Loader loader(index);
    const std::string dialogue = std::to_string(static_cast<int>(trigger::action::DIALOGUE));
    const std::string switch_off = std::to_string(static_cast<int>(trigger::action::TRIGGER));
    EXPECT_EQ(RandomGame(1, loader).play(),
              "init issues action " + dialogue + "(10)\n" + "init issues action " + switch_off + "(2, 0)\n" +
                  "trigger 1 runs\n" + "trigger 1 issues action " + dialogue + "(11)\n");
}

}  // namespace
}  // namespace scenario::standin
