#pragma once

#include <play/script.h>
#include <standin/game.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace scenario::standin {

/// A game driven in the script language, which keeps the tables of cases short.
class ScriptedGame : Watcher {
public:
    explicit ScriptedGame(int stage_id) : game(stage_id, *this) {}

    /// Plays lines separated by semicolons; returns the triggers that ran, in order.
    std::vector<int> play(const std::string& lines) {
        std::ostringstream unread;
        play::Transcript transcript(unread);
        std::istringstream script(lines);
        for (std::string line; std::getline(script, line, ';');) play::play_line(line, game, transcript);
        return std::exchange(entered_, {});
    }

    Game game;

private:
    void handler_entered(const Trigger& running, Cause /*cause*/) override {
        entered_.push_back(running.number);
    }

    std::vector<int> entered_;
};

}  // namespace scenario::standin
