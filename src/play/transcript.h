#pragma once

#include <standin/game.h>
#include <standin/watcher.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace scenario::play {

/// Writes a game down: each happening on a line, with the handlers that it runs indented under it.
/// Programs read this too, so only a handler's line starts "trigger K", and only an action's with its name.
class Transcript : public standin::Watcher {
public:
    explicit Transcript(std::ostream& out) : out_(out) {}

    void happened(const standin::Happening& happening) override;
    void handler_entered(const standin::Trigger& running, standin::Cause cause) override;
    void handler_left() override;
    void action(int action_type, Arguments arguments) override;
    void log(std::string_view text) override;
    void messagebox(std::string_view text) override;

    /// The countries, areas, units and triggers as they stand.
    void show(const standin::Game& game);

private:
    std::ostream& indent(std::size_t extra_levels = 0);

    std::ostream& out_;
    std::size_t open_handlers_ = 0;
    std::string quiet_ending_;  // The end of a turn or round, written only if it runs a handler.
};

}  // namespace scenario::play
