#include <scenario/loader.h>

#include <scenario/test.h>

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace scenario {
namespace {

constexpr gamedefine gamedefine_record;
constexpr util util_record;
constexpr trigger trigger_record;

bool is_bound(const Value& value) {
    return !std::holds_alternative<std::monostate>(value);
}

// The 12 of "stage12"; 0 unless all after the prefix is a positive number without leading zeros.
int number_after(std::string_view prefix, std::string_view name) {
    if (!name.starts_with(prefix)) return 0;
    name.remove_prefix(prefix.size());
    if (name.starts_with('0') || name.starts_with('-')) return 0;

    int number = 0;  // Stays 0 on overflow.
    const char* const end = name.data() + name.size();
    return std::from_chars(name.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

std::optional<Value> Loader::load(std::string_view unit) {
    if (const StageUnit* stage = find_stage(unit)) return load_stage(*stage);
    if (unit == "gamedefine") return load_gamedefine();
    if (unit == "util") return load_util();
    if (unit == "trigger") return load_trigger();
    if (unit == "test") return load_test();
    return std::nullopt;
}

bool Loader::call(std::string_view name) const {
    if (const Routine routine = find_routine(name)) {
        routine();
        return true;
    }
    const Value value = global(name);
    if (const auto* probe = std::get_if<VersionProbe>(&value)) {
        (*probe)({});
        return true;
    }
    return false;
}

Value Loader::global(std::string_view name) const {
    if (const Routine routine = find_routine(name)) return routine;
    if (name == "gamedefine") return gamedefine_;
    if (name == "util") return util_;
    if (name == "trigger") return trigger_;
    if (name == "runtime_ver") return runtime_ver_;
    if (name == "get_ver") return get_ver_;
    if (name == "tid") return tid_;
    return {};
}

Value Loader::load_gamedefine() {
    if (!is_bound(gamedefine_)) gamedefine_ = &gamedefine_record;
    return gamedefine_;
}

Value Loader::load_util() {
    if (!is_bound(util_)) util_ = &util_record;
    return util_;
}

Value Loader::load_trigger() {
    if (!is_bound(trigger_)) {
        load_util();
        trigger_ = &trigger_record;
    }
    return trigger_;
}

Value Loader::load_test() {
    if (!is_bound(get_ver_)) {
        load_util();
        runtime_ver_ = runtime_ver;
        get_ver_ = &get_ver;
    }
    return {};
}

Value Loader::load_stage(const StageUnit& stage) {
    load_trigger();
    load_gamedefine();
    if (stage.global_tid != nullptr) {
        *stage.global_tid = {};
        tid_ = stage.global_tid;
    }
    init_ = stage.init;
    handlers_.resize(std::max(handlers_.size(), stage.handlers.size()));
    std::ranges::copy(stage.handlers, handlers_.begin());
    return {};
}

const StageUnit* Loader::find_stage(std::string_view unit) const {
    const int id = number_after("stage", unit);
    const auto found = std::ranges::lower_bound(stages_, id, {}, &IndexedStage::id);
    return found != stages_.end() && found->id == id ? found->unit : nullptr;
}

Routine Loader::find_routine(std::string_view name) const {
    if (name == "init") return init_;
    const auto number = static_cast<std::size_t>(number_after("trigger_handle_", name));
    return number >= 1 && number <= handlers_.size() ? handlers_[number - 1] : nullptr;
}

}  // namespace scenario
