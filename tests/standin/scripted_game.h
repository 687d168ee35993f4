#pragma once

#include <play/script.h>
#include <standin/game.h>

#include <functional>
#include <map>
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

    /// Stand in for the handlers of triggers that a test adds, by trigger number. A chain that loops is cut
    /// short after 100 runs, so that the test fails rather than overflows the stack.
    std::map<int, std::function<void()>> handlers;

private:
    void handler_entered(const Trigger& running, Cause /*cause*/) override {
        entered_.push_back(running.number);
        const auto handler = handlers.find(running.number);
        if (handler != handlers.end() && entered_.size() <= 100) handler->second();
    }

    std::vector<int> entered_;
};

}  // namespace scenario::standin
