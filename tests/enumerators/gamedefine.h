#pragma once

// Each form of enumeration that the layer's gamedefine.h takes, for the tests of the build that reads it.
struct gamedefine {
    /// Negative numbers too.
    enum class moral { INCREASED = 1, NORMAL = 0, DROPED_CONFUSION = -3 };

    enum class ai { NORMAL = 0, ESCAPE = 4 };

    enum class movement {
        NONE = 0,     ///< A comment, with a comma, is no enumerator.
        NOT_SEA = 2,  ///< Nor is "ESCAPE = 5".
    };
};
