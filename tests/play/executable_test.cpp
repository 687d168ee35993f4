// The built scenario-play, run from a shell as a user runs it.

#include "scratch_directory.h"

#include <play/command.h>

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs `line` in the project's root, where "scenario-play" is the command that the build made.
Outcome shell(const std::string& line) {
    const scenario::play::ScratchDirectory scratch;
    const fs::path out = scratch / "out";
    const fs::path err = scratch / "err";
    const std::string command = "cd '" SOURCE_DIRECTORY "' && PATH='" +
                                fs::path(SCENARIO_PLAY).parent_path().string() + "':\"$PATH\" && { " + line +
                                "; } >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status)) << line;
    return {WEXITSTATUS(status), read_file(out), read_file(err)};
}

// Against what the same code prints in this process, which holds whatever the stage now does.
TEST(Executable, PlaysAScriptFromAFileOrAPipe) {
    std::istringstream script(read_file(SOURCE_DIRECTORY "/examples/scripts/70205-delayed-chain.txt"));
    std::ostringstream transcript;
    std::ostringstream unused;
    ASSERT_EQ(scenario::play::run_command(std::vector<std::string>{"70205"}, {script, transcript, unused}),
              0);
    for (const char* line : {"scenario-play 70205 examples/scripts/70205-delayed-chain.txt",
                             "cat examples/scripts/70205-delayed-chain.txt | scenario-play 70205"}) {
        const Outcome outcome = shell(line);
        EXPECT_EQ(outcome.status, 0) << line;
        EXPECT_EQ(outcome.out, transcript.str()) << line;
        EXPECT_EQ(outcome.err, "") << line;
    }
}

TEST(Executable, EndsWithTheStatusThatItsHelpGives) {
    const Outcome bad_line = shell("printf 'round\\nfly\\nround\\n' | scenario-play 1");
    EXPECT_EQ(bad_line.status, 1);
    EXPECT_EQ(bad_line.out, "round 1\n");
    EXPECT_EQ(bad_line.err, "<stdin>:2: expected a command, found \"fly\"\n");

    const Outcome no_stage = shell("scenario-play 99999 examples/scripts/70205-delayed-chain.txt");
    EXPECT_EQ(no_stage.status, 2);
    EXPECT_EQ(no_stage.err, "scenario-play: no stage \"99999\"; try --list\n");

    // Standard input that fails is no end of the script.
    const Outcome unreadable = shell("scenario-play 1 < examples");
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.err, "scenario-play: cannot read <stdin>: Is a directory\n");
}

// `script` runs it with the shell that SHELL names, on a terminal of its own, and passes on what it is given.
// The terminal echoes that input as it arrives, between two of the command's writes or before a line end,
// so each message is looked for on its own, without its line end.
TEST(Executable, GreetsAPlayerAtATerminalAndGoesOnAfterABadLine) {
    const Outcome typed = shell(
        "printf 'fly\\nround\\n' | SHELL=/bin/sh timeout 60 script --quiet --return "
        "--command 'scenario-play 1' /dev/null");
    EXPECT_EQ(typed.status, 0);
    EXPECT_THAT(typed.out, testing::HasSubstr("stage 1: type one command a line (scenario-play --help lists "
                                              "them), Ctrl-D to end"));
    EXPECT_THAT(typed.out, testing::HasSubstr("<stdin>:1: expected a command, found \"fly\""));
    EXPECT_THAT(typed.out, testing::HasSubstr("round 1"));
}

TEST(Executable, EndsQuietlyWhenItsReaderStopsAndReportsEveryOtherFailedWrite) {
    const scenario::play::ScratchDirectory scratch;
    const fs::path rounds = scratch / "rounds.txt";
    std::ofstream(rounds) << "round 9999\n";  // Far more than a pipe holds.

    // Also where the parent ignores the signal of a closed pipe, which its children inherit.
    const Outcome stopped = shell("trap '' PIPE; scenario-play 1 '" + rounds.string() + "' | head -n 1");
    EXPECT_EQ(stopped.out, "round 1\n");
    EXPECT_EQ(stopped.err, "");

    const Outcome full = shell("scenario-play 1 '" + rounds.string() + "' >/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "scenario-play: cannot write to standard output\n");
}

}  // namespace
