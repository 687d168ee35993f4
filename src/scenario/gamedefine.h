#pragma once

namespace scenario {

/// The unit `gamedefine`: the game values that actions take. Stage units know it as `G`.
/// Hosts receive the numbers, so those must never change. The stand-in takes the names from this file, so
/// write each enumerator as NAME = number.
struct gamedefine {
    /// What `OBTAIN_RES` grants.
    enum class resource { GOLD = 1, INDUSTRY = 2, CULTURE = 3 };

    /// What `ARMY_MORALE` gives, from highest to lowest.
    enum class moral { INCREASED = 1, NORMAL = 0, DROPED = -1, DROPED_SERIOUS = -2, DROPED_CONFUSION = -3 };

    /// The modes of `CHANGE_ARMY_AI`. Stages rouse a force with `RADICAL` and release it with `NORMAL`.
    enum class ai { NORMAL = 0, RADICAL = 1, CONSERVATIVE = 2, GUARD = 3, ESCAPE = 4 };

    /// Names for the first alliances. Stages mostly write the number, and also use an alliance 4.
    enum class alliance { ALLIANCE_N = 0, ALLIANCE_A = 1, ALLIANCE_B = 2, ALLIANCE_C = 3 };

    /// Says what the id after it names. The two together are a *force*.
    enum class armytype {
        UNIT = 1,     ///< That one unit.
        GROUP = 2,    ///< All units of that group.
        COUNTRY = 3,  ///< All units of that country; to `APPEAR_REINFORCEMENT`, its reinforcement.
    };

    /// The limits of `CHANGE_MOVEMENTLIMIT`.
    enum class movement {
        NONE = 0,      ///< Lifts the limit, also one that came with the stage data.
        NOT_LAND = 1,  ///< Keeps off the land.
        NOT_SEA = 2,   ///< Keeps off the sea.
    };
};

}  // namespace scenario
