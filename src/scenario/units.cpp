/*
 * Passes `load`, `call` and `global` to one loader, built from the stage index on first use, so
 * that they all work on the same global names.
 */
#include <scenario/units.h>

#include <scenario/loader.h>

namespace scenario {

Loader& shared_loader() {
    static Loader instance(stage_index());
    return instance;
}

std::optional<Value> load(std::string_view unit) {
    return shared_loader().load(unit);
}

bool call(std::string_view name) {
    return shared_loader().call(name);
}

Value global(std::string_view name) {
    return shared_loader().global(name);
}

std::vector<int> stage_ids() {
    std::vector<int> ids;
    for (const IndexedStage& stage : stage_index()) ids.push_back(stage.id);
    return ids;
}

}  // namespace scenario
