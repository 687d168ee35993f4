#include <scenario/units.h>

#include <scenario/loader.h>

namespace scenario {
namespace {

Loader& loader() {
    static Loader instance(stage_index());
    return instance;
}

}  // namespace

std::optional<Value> load(std::string_view unit) {
    return loader().load(unit);
}

bool call(std::string_view name) {
    return loader().call(name);
}

Value global(std::string_view name) {
    return loader().global(name);
}

std::vector<int> stage_ids() {
    std::vector<int> ids;
    for (const IndexedStage& stage : stage_index()) ids.push_back(stage.id);
    return ids;
}

}  // namespace scenario
