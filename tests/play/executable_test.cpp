// The built scenario-play, run from a shell as a user runs it.

#include "scratch_directory.h"
#include "shown_play.h"

#include <play/command.h>
#include <scenario/units.h>

#include <gmock/gmock.h>

#include <fcntl.h>
#include <stdlib.h>  // posix_openpt, grantpt, unlockpt, ptsname
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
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

// What the same code prints in this process, which holds whatever the stage now does.
std::string played_here(const std::string& stage, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream transcript;
    std::ostringstream unused;
    EXPECT_EQ(scenario::play::run_command(std::vector<std::string>{stage}, {in, transcript, unused}), 0);
    return transcript.str();
}

// Stage 70205 is the one that README.md shows played.
TEST(Executable, PlaysAScriptFromAFileOrAPipe) {
    const std::string transcript =
        played_here("70205", read_file(SOURCE_DIRECTORY "/examples/scripts/70205-delayed-chain.txt"));
    for (const char* line : {"scenario-play 70205 examples/scripts/70205-delayed-chain.txt",
                             "cat examples/scripts/70205-delayed-chain.txt | scenario-play 70205"}) {
        const Outcome outcome = shell(line);
        EXPECT_EQ(outcome.status, 0) << line << '\n' << outcome.err;
        EXPECT_EQ(outcome.out, transcript) << line;
        EXPECT_EQ(outcome.err, "") << line;
    }
}

TEST(Executable, EndsWithTheStatusThatItsHelpGives) {
    const Outcome bad_line = shell("printf 'round\\nfly\\nround\\n' | scenario-play 70205");
    EXPECT_EQ(bad_line.status, 1) << bad_line.err;
    EXPECT_EQ(bad_line.out, played_here("70205", "round\n"));
    EXPECT_EQ(bad_line.err, "<stdin>:2: expected a command, found \"fly\"\n");

    // Stage ids start at 1.
    const Outcome no_stage = shell("scenario-play 0 examples/scripts/70205-delayed-chain.txt");
    EXPECT_EQ(no_stage.status, 2) << no_stage.err;
    EXPECT_EQ(no_stage.err, "scenario-play: no stage \"0\"; try --list\n");

    // Standard input that fails is no end of the script.
    const Outcome unreadable = shell("scenario-play 70205 < examples");
    EXPECT_EQ(unreadable.status, 1) << unreadable.err;
    EXPECT_EQ(unreadable.err, "scenario-play: cannot read <stdin>: Is a directory\n");
}

// `script` runs it with the shell that SHELL names, on a terminal of its own, and passes on what it is given.
// The terminal echoes that input as it arrives, between two of the command's writes or before a line end,
// so each message is looked for on its own, without its line end.
TEST(Executable, GreetsAPlayerAtATerminalAndGoesOnAfterABadLine) {
    const Outcome typed = shell(
        "printf 'fly\\nround\\n' | SHELL=/bin/sh timeout 60 script --quiet --return "
        "--command 'scenario-play 70205' /dev/null");
    EXPECT_EQ(typed.status, 0) << typed.err;
    EXPECT_THAT(typed.out,
                testing::HasSubstr("stage 70205: type one command a line (scenario-play --help lists "
                                   "them), Ctrl-D to end"));
    EXPECT_THAT(typed.out, testing::HasSubstr("<stdin>:1: expected a command, found \"fly\""));
    EXPECT_THAT(typed.out, testing::HasSubstr("round 1"));
}

// A file descriptor, closed with its owner. Each is closed on exec, so that the command gets only the three
// that it is given.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {
        if (descriptor_ < 0 || fcntl(descriptor_, F_SETFD, FD_CLOEXEC) != 0) {
            throw std::system_error(errno, std::generic_category(), "open");
        }
    }
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }
    void close() {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_;
};

Descriptor open_file(const fs::path& path, int flags) {
    return Descriptor(open(path.c_str(), flags, 0600));
}

// A terminal of the test's own: the command is given its slave side, and the test holds its master side, at
// which it types and reads what the terminal shows.
class PseudoTerminal {
public:
    PseudoTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY)), slave_(open_slave(master_.get())) {}

    int slave() const { return slave_.get(); }

    // So that the master side reads to an end once the command, holding the only other copy, has ended.
    void close_slave() { slave_.close(); }

    // Lines that wait to be read as a player's typing, then the end of the input, as Ctrl-D gives it at the
    // start of a line.
    void type(const std::string& lines) const {
        termios settings{};
        if (tcgetattr(slave_.get(), &settings) != 0) throw std::system_error(errno, std::generic_category());
        const std::string typed = lines + static_cast<char>(settings.c_cc[VEOF]);
        if (write(master_.get(), typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) {
            throw std::system_error(errno, std::generic_category(), "typing");
        }
    }

    // All that the terminal shows until no one holds its slave side open, when a read gives EIO.
    std::string shown() const {
        std::string text;
        std::array<char, 4096> buffer{};
        for (;;) {
            const ssize_t count = read(master_.get(), buffer.data(), buffer.size());
            if (count > 0) text.append(buffer.data(), static_cast<std::size_t>(count));
            if (count == 0 || (count < 0 && errno != EINTR)) return text;
        }
    }

private:
    static Descriptor open_slave(int master) {
        if (grantpt(master) != 0 || unlockpt(master) != 0) {
            throw std::system_error(errno, std::generic_category(), "grantpt");
        }
        const char* name = ptsname(master);
        return Descriptor(name == nullptr ? -1 : open(name, O_RDWR | O_NOCTTY));
    }

    Descriptor master_;
    Descriptor slave_;
};

// Starts `scenario-play 70205` on the three descriptors given. A fault that leaves it waiting is ended after
// a minute by the alarm, which outlives the exec, and the test then fails at its status.
pid_t start_playing(int in, int out, int err) {
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child > 0) return child;
    if (dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) {
        _exit(127);
    }
    alarm(60);
    execl(SCENARIO_PLAY, "scenario-play", "70205", nullptr);
    _exit(127);
}

int exit_status(pid_t child) {
    int status = 0;
    pid_t ended = 0;
    do {
        ended = waitpid(child, &status, 0);
    } while (ended < 0 && errno == EINTR);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    return WEXITSTATUS(status);
}

// Whether its output goes to a terminal says nothing of who writes its input, in either direction.
const std::string bad_line_then_a_round = "bogus\nround\n";
const std::string bad_line_refused = "<stdin>:1: expected a command, found \"bogus\"\n";
constexpr int create = O_WRONLY | O_CREAT | O_TRUNC;

TEST(Executable, ReadsTypingWhereItsInputIsATerminalThoughItsOutputIsNot) {
    const scenario::play::ScratchDirectory scratch;
    const PseudoTerminal terminal;
    terminal.type(bad_line_then_a_round);
    const Descriptor out = open_file(scratch / "out", create);
    const Descriptor err = open_file(scratch / "err", create);
    EXPECT_EQ(exit_status(start_playing(terminal.slave(), out.get(), err.get())), 0);
    EXPECT_EQ(read_file(scratch / "out"), played_here("70205", "round\n"));
    EXPECT_EQ(read_file(scratch / "err"),
              "stage 70205: type one command a line (scenario-play --help lists them), Ctrl-D to end\n" +
                  bad_line_refused);
}

TEST(Executable, ReadsAScriptWhereItsOutputIsATerminalThoughItsInputIsNot) {
    const scenario::play::ScratchDirectory scratch;
    std::ofstream(scratch / "script") << bad_line_then_a_round;
    PseudoTerminal terminal;
    const Descriptor in = open_file(scratch / "script", O_RDONLY);
    const Descriptor err = open_file(scratch / "err", create);
    const pid_t child = start_playing(in.get(), terminal.slave(), err.get());
    terminal.close_slave();
    EXPECT_EQ(terminal.shown(), "");
    EXPECT_EQ(exit_status(child), 1);
    EXPECT_EQ(read_file(scratch / "err"), bad_line_refused);
}

TEST(Executable, EndsQuietlyWhenItsReaderStopsAndReportsEveryOtherFailedWrite) {
    const scenario::play::ScratchDirectory scratch;
    const fs::path rounds = scratch / "rounds.txt";
    std::ofstream(rounds) << "round 9999\n";  // Far more than a pipe holds.

    // Also where the parent ignores the signal of a closed pipe, which its children inherit.
    const Outcome stopped = shell("trap '' PIPE; scenario-play 70205 '" + rounds.string() + "' | head -n 1");
    EXPECT_EQ(stopped.out, "round 1\n");
    EXPECT_EQ(stopped.err, "");

    const Outcome full = shell("scenario-play 70205 '" + rounds.string() + "' >/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "scenario-play: cannot write to standard output\n");

    // Their answers are short enough to wait in the buffer until the command has chosen its status.
    for (const char* option : {"--help", "--list", "--version"}) {
        const Outcome answer = shell(std::string("scenario-play ") + option + " >/dev/full");
        EXPECT_EQ(answer.status, 1) << option;
        EXPECT_EQ(answer.err, "scenario-play: cannot write to standard output\n") << option;
    }
}

// The ids of the stage files in the project, ascending, one a line as --list prints them.
std::string ids_of_stage_files() {
    std::set<int> ids;
    for (const auto& file : fs::recursive_directory_iterator(SOURCE_DIRECTORY "/src/scenario/trigger")) {
        static const std::regex stage(R"(stage([1-9]\d*)\.cpp)");
        std::smatch id;
        const std::string name = file.path().filename().string();
        if (std::regex_match(name, id, stage)) ids.insert(std::stoi(id[1]));
    }
    std::string lines;
    for (const int id : ids) lines += std::to_string(id) + '\n';
    return lines;
}

void expect_every_stage_file(const std::string& what, const std::string& listed, const std::string& files) {
    if (listed == files) return;
    ADD_FAILURE() << what << " lists otherwise than the stage files, - as their ids, + as listed:\n"
                  << scenario::play::line_difference(files, listed);
}

// The build finds its stages by their files, so the stages that it lists are those found on disk, however
// many a game adds.
TEST(Executable, ListsTheStagesOfTheBuildAsTheStageFilesFound) {
    const std::string files = ids_of_stage_files();
    std::string ids;
    for (const int id : scenario::stage_ids()) ids += std::to_string(id) + '\n';
    expect_every_stage_file("scenario::stage_ids()", ids, files);
    const Outcome listed = shell("scenario-play --list");
    EXPECT_EQ(listed.status, 0);
    expect_every_stage_file("scenario-play --list", listed.out, files);
}

}  // namespace
