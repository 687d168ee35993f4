/*
 * Joins the version text at compile time, so SCENARIO_VERSION must be a string literal, and logs
 * it on each call of the probe.
 */
#include <scenario/test.h>

#include <scenario/util.h>

#include <string>

namespace scenario {

constinit const std::string_view runtime_ver = "scenario-triggers " SCENARIO_VERSION;

std::string_view get_ver(Argument /*n*/) {
    util::log(std::string("runtime_ver: ").append(runtime_ver));
    return runtime_ver;
}

}  // namespace scenario
