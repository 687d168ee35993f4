/*
 * Implements the host's side of the bridge for the benchmarks, doing little more than reading what
 * it is given. The bridge functions that stages call add their arguments to a checksum, so that
 * the reading has a visible result, and copy the call into `bench::recording` while that is set.
 * The replaced `operator new` counts allocations for the whole program, the recorder's own
 * included.
 */
#include "reading_host.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace scenario {

std::size_t bench::checksum = 0;
std::vector<bench::Call>* bench::recording = nullptr;
std::size_t bench::allocations = 0;

namespace {

using bench::Call;

void read(int value) {
    bench::checksum += static_cast<std::size_t>(value);
}

void read(std::string_view text) {
    bench::checksum += text.size();
}

void read(Arguments arguments) {
    for (const Argument& argument : arguments) std::visit([](auto value) { read(value); }, argument);
}

// Callers check `recording` first, since it is dereferenced here. A call has room for four
// arguments, and `at` throws on a fifth rather than writing past the array.
void record(Call::Function function, TriggerId trigger_id, int code, std::string_view text,
            Arguments arguments) {
    Call call{function, trigger_id, code, text, arguments.size()};
    for (std::size_t place = 0; place < arguments.size(); ++place) {
        call.arguments.at(place) = arguments[place];
    }
    bench::recording->push_back(call);
}

}  // namespace

TriggerId host_create_trigger(std::string_view funcName) {
    read(funcName);
    if (bench::recording != nullptr) record(Call::Function::create, 0, 0, funcName, {});
    return 1;
}

void host_trigger_add_event(TriggerId trigger_id, int event_type, Arguments arguments) {
    read(trigger_id);
    read(event_type);
    read(arguments);
    if (bench::recording != nullptr) record(Call::Function::add_event, trigger_id, event_type, {}, arguments);
}

void host_trigger_action(int action_type, Arguments arguments) {
    read(action_type);
    read(arguments);
    if (bench::recording != nullptr) record(Call::Function::action, 0, action_type, {}, arguments);
}

void host_log(std::string_view str) {
    read(str);
    if (bench::recording != nullptr) record(Call::Function::log, 0, 0, str, {});
}

// No stage calls these three.
int host_get_army_state(int /*sid*/) {
    return 0;
}

int host_get_area_country(int /*sid*/) {
    return 0;
}

void host_messagebox(std::string_view /*str*/) {}

}  // namespace scenario

void* operator new(std::size_t size) {
    ++scenario::bench::allocations;
    // `malloc(0)` may return null, which would be taken for a lack of memory, so a request for 0
    // bytes asks for 1.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
