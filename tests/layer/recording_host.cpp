/*
 * Implements the host functions by appending each call, with its arguments, to one list that
 * record() empties beforehand and copies out afterwards. That list and the trigger counter are
 * shared by the whole program, so recordings must not be nested: an inner one would clear what the
 * outer one had gathered.
 */
#include "recording_host.h"

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace scenario {

using recording::Function;

namespace {

recording::Calls calls;
TriggerId next_trigger_id = recording::first_trigger_id;

void note(Function function, std::vector<Argument> values, Arguments more = {}) {
    // Callers may pass views of texts that die before the recording is read, so the views are
    // pointed at copies kept here. A set never moves its elements as it grows, and a repeated text
    // reuses its first copy.
    static std::set<std::string> texts;
    values.insert(values.end(), more.begin(), more.end());
    for (Argument& value : values) {
        if (auto* text = std::get_if<std::string_view>(&value)) *text = *texts.emplace(*text).first;
    }
    calls.push_back({function, std::move(values)});
}

}  // namespace

recording::Calls recording::record(const std::function<void()>& code) {
    calls.clear();
    // Restarting the ids makes them predictable: the first trigger of a recording is always
    // first_trigger_id.
    next_trigger_id = first_trigger_id;
    code();
    return calls;
}

// As in: host_trigger_action(4, 3, 2, -3).
std::ostream& recording::operator<<(std::ostream& out, const Call& call) {
    // Indexed by the value of Function, so the names must keep the order of its enumerators.
    constexpr std::array<std::string_view, 7> names = {"host_create_trigger",   "host_trigger_add_event",
                                                       "host_trigger_action",   "host_get_army_state",
                                                       "host_get_area_country", "host_log",
                                                       "host_messagebox"};
    out << names.at(static_cast<std::size_t>(call.function)) << '(';
    for (const Argument& value : call.values) {
        // Only the first value shares its address with data(), so the others get a comma before
        // them.
        if (&value != call.values.data()) out << ", ";
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            out << '"' << *text << '"';
        } else {
            out << std::get<int>(value);
        }
    }
    return out << ')';
}

TriggerId host_create_trigger(std::string_view funcName) {
    note(Function::create, {funcName});
    return next_trigger_id++;
}

void host_trigger_add_event(TriggerId trigger_id, int event_type, Arguments arguments) {
    note(Function::add_event, {trigger_id, event_type}, arguments);
}

void host_trigger_action(int action_type, Arguments arguments) {
    note(Function::action, {action_type}, arguments);
}

int host_get_army_state(int sid) {
    note(Function::army_state, {sid});
    return 1000 + sid;
}

int host_get_area_country(int sid) {
    note(Function::area_country, {sid});
    return 2000 + sid;
}

void host_log(std::string_view str) {
    note(Function::log, {str});
}

void host_messagebox(std::string_view str) {
    note(Function::messagebox, {str});
}

}  // namespace scenario
