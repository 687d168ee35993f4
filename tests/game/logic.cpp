// The game's logic, a shared library that links the layer. It keeps no more of a stage than its triggers.

#include "logic.h"

#include <scenario/host/bridge.h>
#include <scenario/test.h>
#include <scenario/units.h>

#include <string_view>

namespace {

int triggers = 0;

}  // namespace

namespace scenario {

TriggerId host_create_trigger(std::string_view /*funcName*/) {
    return ++triggers;
}

void host_trigger_add_event(TriggerId /*trigger_id*/, int /*event_type*/, Arguments /*arguments*/) {}

void host_trigger_action(int /*action_type*/, Arguments /*arguments*/) {}

int host_get_army_state(int /*sid*/) {
    return 0;
}

int host_get_area_country(int /*sid*/) {
    return 0;
}

void host_log(std::string_view /*str*/) {}

void host_messagebox(std::string_view /*str*/) {}

}  // namespace scenario

namespace game {

int start_stage(std::string_view unit) {
    triggers = 0;
    if (!scenario::load(unit) || !scenario::call("init")) return -1;
    return triggers;
}

std::string_view layer_version() {
    return scenario::runtime_ver;
}

}  // namespace game
