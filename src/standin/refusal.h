#pragma once

#include <stdexcept>

namespace scenario::standin {

/// Thrown, before anything has changed, at a caller who asks for the impossible; `what` says why in a few
/// words. Never thrown at a stage unit, whose mistakes simply have no effect.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace scenario::standin
