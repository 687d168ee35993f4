// The least that a game must do: define the seven bridge functions, start a stage, and call a trigger's
// handler when its event occurs. This game knows one event, the start of a round, and one action.

#include <scenario/host/bridge.h>
#include <scenario/trigger/trigger.h>
#include <scenario/units.h>

#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

struct Trigger {
    std::string handler;
    int round = 0;  // The round whose start runs it; 0 if it waits for anything else.
};

std::vector<Trigger> triggers;

// A host tolerates what it cannot use, such as an argument that is missing or a text where a number belongs.
const int* first_number(scenario::Arguments arguments) {
    return arguments.empty() ? nullptr : std::get_if<int>(&arguments[0]);
}

}  // namespace

namespace scenario {

TriggerId host_create_trigger(std::string_view funcName) {
    triggers.push_back({std::string(funcName)});
    return static_cast<TriggerId>(triggers.size() - 1);
}

void host_trigger_add_event(TriggerId trigger_id, int event_type, Arguments arguments) {
    const int* round = first_number(arguments);
    if (trigger::event{event_type} == trigger::event::ROUND_BEGIN && round != nullptr) {
        triggers[static_cast<std::size_t>(trigger_id)].round = *round;
    }
}

void host_trigger_action(int action_type, Arguments arguments) {
    const int* dialogue = first_number(arguments);
    if (trigger::action{action_type} == trigger::action::DIALOGUE && dialogue != nullptr) {
        std::cout << "dialogue " << *dialogue << '\n';
    }
}

int host_get_army_state(int /*sid*/) {
    return 0;
}

int host_get_area_country(int /*sid*/) {
    return 0;
}

void host_log(std::string_view str) {
    std::clog << str << '\n';
}

void host_messagebox(std::string_view str) {
    std::cout << str << '\n';
}

}  // namespace scenario

int main() {
    if (!scenario::load("stage11102") || !scenario::call("init")) return 1;

    for (int round = 1; round <= 4; ++round) {
        std::cout << "round " << round << '\n';
        for (const Trigger& trigger : triggers) {
            if (trigger.round == round) scenario::call(trigger.handler);
        }
    }
}
