/*
 * Resolves unit names and global names. Loading a unit binds names in this loader and runs no
 * stage code; `call` and `global` later consult those bindings, so a name stays unknown until its
 * unit is loaded. A stage first pulls in `trigger`, `util` and `gamedefine`, then replaces `init`
 * and the handlers whose numbers it shares with earlier stages.
 */
#include <scenario/loader.h>

#include <scenario/test.h>

#include <algorithm>
#include <cstddef>

namespace scenario {
namespace {

constexpr gamedefine gamedefine_record;
constexpr util util_record;
constexpr trigger trigger_record;

bool is_bound(const Value& value) {
    return !std::holds_alternative<std::monostate>(value);
}

// 0 unless `digits` is a positive number of at most nine digits, without leading zeros.
int read_number(std::string_view digits) {
    // Nine digits always fit an int. A leading zero is refused so that "trigger_handle_01" is no
    // second name for handler 1.
    if (digits.size() > 9 || digits.starts_with('0')) return 0;
    int number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return 0;
        number = number * 10 + (digit - '0');
    }
    return number;
}

}  // namespace

// An empty optional means an unknown unit. A unit that loads but has nothing to return, such as a
// stage, gives an optional that holds an empty value.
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
    // Stands for both names, which are bound together.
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
    // Grows but never shrinks: stage 10101 loaded after 10102 replaces handlers 1 to 8, while 9 to
    // 15 stay callable.
    handlers_.resize(std::max(handlers_.size(), stage.handlers.size()));
    std::ranges::copy(stage.handlers, handlers_.begin());
    return {};
}

const StageUnit* Loader::find_stage(std::string_view unit) const {
    constexpr std::string_view prefix = "stage";
    if (!unit.starts_with(prefix)) return nullptr;
    const int id = read_number(unit.substr(prefix.size()));
    // A malformed number arrives here as 0, for which `lower_bound` yields the first stage, so the
    // id must be compared as well.
    const auto found = std::ranges::lower_bound(stages_, id, {}, &IndexedStage::id);
    return found != stages_.end() && found->id == id ? found->unit : nullptr;
}

Routine Loader::find_routine(std::string_view name) const {
    constexpr std::string_view prefix = "trigger_handle_";
    if (!name.starts_with(prefix)) return name == "init" ? init_ : nullptr;
    const auto number = static_cast<std::size_t>(read_number(name.substr(prefix.size())));
    // Number 1 is slot 0. The 0 of a malformed number must be stopped before the subtraction,
    // which would wrap.
    return number >= 1 && number <= handlers_.size() ? handlers_[number - 1] : nullptr;
}

}  // namespace scenario
