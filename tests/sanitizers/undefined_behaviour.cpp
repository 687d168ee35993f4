// Overflows a signed integer, and otherwise succeeds.
#include <cstdio>
#include <limits>

int main(int argc, char** /*argv*/) {
    const int largest = std::numeric_limits<int>::max() - 1 + argc;
    std::printf("%d\n", largest + argc);
    return 0;
}
