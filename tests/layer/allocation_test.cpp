// What the stages' handlers cost a game in memory, with a host that allocates nothing of its own.

#include <scenario/host/identifiers.h>
#include <scenario/loader.h>
#include <scenario/units.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace scenario {

TriggerId host_create_trigger(std::string_view /*funcName*/) {
    return 0;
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

namespace {

// Every handler of every stage of the build.
TEST(Handlers, AllocateNothing) {
    for (const IndexedStage& stage : stage_index()) {
        ASSERT_TRUE(load(unit_name(stage.id)));
        std::vector<std::string> names;
        for (std::size_t k = 1; k <= stage.unit->handlers.size(); ++k) {
            names.push_back("trigger_handle_" + std::to_string(k));
        }
        for (const std::string& name : names) {
            const std::size_t before = allocations;
            call(name);
            EXPECT_EQ(allocations, before) << "stage " << stage.id << "'s " << name << " allocates";
        }
    }
}

}  // namespace
}  // namespace scenario
