#pragma once

#include <scenario/host/bridge.h>

#include <string_view>

namespace scenario::standin {

struct Trigger;

/// A step of play.
struct Happening {
    enum class Type {
        round_begins,      ///< (round)
        round_ends,        ///< (round)
        turn_begins,       ///< (country)
        turn_ends,         ///< (country)
        unit_moves,        ///< (unit, area)
        unit_attacked,     ///< (unit)
        area_attacked,     ///< (area)
        unit_destroyed,    ///< (unit)
        area_captured,     ///< (area, captor)
        country_defeated,  ///< (country)
    };

    Type type;
    int first;
    int second = 0;
};

/// Why a handler runs.
enum class Cause { own_event, trigger_action, pending_run };

/// Is told everything that goes on in a game, in order, and by default ignores it.
class Watcher {
public:
    virtual ~Watcher() = default;

    /// Comes before the handlers that the step runs.
    virtual void happened(const Happening& /*happening*/) {}

    /// These two nest: a `TRIGGER` action enters a handler inside another.
    virtual void handler_entered(const Trigger& /*running*/, Cause /*cause*/) {}
    virtual void handler_left() {}

    /// Every action, also one that will have no effect; comes before the effect.
    virtual void action(int /*action_type*/, Arguments /*arguments*/) {}

    virtual void log(std::string_view /*text*/) {}
    virtual void messagebox(std::string_view /*text*/) {}
};

}  // namespace scenario::standin
