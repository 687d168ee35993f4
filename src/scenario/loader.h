#pragma once

// Not installed, so a game knows only <scenario/units.h>. The stand-in and the tests build loaders over
// stages of their choosing.

#include <scenario/units.h>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace scenario {

struct IndexedStage {
    int id;
    const StageUnit* unit;
};

/// Every stage unit, by ascending id. The build writes this function from the files that it finds.
std::span<const IndexedStage> stage_index();

/// One set of global names, and the loading that binds them.
class Loader {
public:
    /// `stages` must be sorted by id and outlive the loader.
    explicit Loader(std::span<const IndexedStage> stages) : stages_(stages) {}

    std::optional<Value> load(std::string_view unit);
    bool call(std::string_view name) const;
    Value global(std::string_view name) const;

    std::span<const IndexedStage> stages() const { return stages_; }

private:
    Value load_gamedefine();
    Value load_util();
    Value load_trigger();
    Value load_test();
    Value load_stage(const StageUnit& stage);

    const StageUnit* find_stage(std::string_view unit) const;
    Routine find_routine(std::string_view name) const;

    std::span<const IndexedStage> stages_;

    // The units can bind no names but these, so each has a member and no call needs a map.
    Value gamedefine_;
    Value util_;
    Value trigger_;
    Value runtime_ver_;
    Value get_ver_;
    Value tid_;
    Routine init_ = nullptr;
    std::vector<Routine> handlers_;  // trigger_handle_1 first
};

/// The loader over `stage_index()` that the functions of units.h share.
Loader& shared_loader();

}  // namespace scenario
