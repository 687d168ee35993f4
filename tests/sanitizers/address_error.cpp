// Reads one element past the end of an array on the heap.
#include <cstddef>
#include <memory>

int main(int argc, char** /*argv*/) {
    const auto values = std::make_unique<int[]>(4);
    return values[static_cast<std::size_t>(argc) + 3];
}
