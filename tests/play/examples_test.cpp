// The example scripts play as the transcripts beside them say, and the README shows what play prints.

#include <play/command.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace scenario::play {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string play(const std::vector<std::string>& arguments, const std::string& script = "") {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run_command(arguments, {in, out, err}), 0);
    EXPECT_EQ(err.str(), "");
    return out.str();
}

TEST(Examples, PlayAsTheirTranscriptsSay) {
    std::size_t scripts = 0;
    for (const auto& entry : fs::directory_iterator(SOURCE_DIRECTORY "/examples/scripts")) {
        const fs::path& script = entry.path();
        if (script.extension() != ".txt") continue;
        ++scripts;
        SCOPED_TRACE(script.filename().string());
        const std::string name = script.stem().string();
        const std::string stage = name.substr(0, name.find('-'));  // Each name starts with its stage.
        EXPECT_EQ(play({stage, script.string()}),
                  read_file(fs::path(script).replace_extension(".transcript")));
    }
    EXPECT_NE(scripts, 0);
}

TEST(Examples, TheReadmeShowsWhatPlayPrints) {
    const std::string readme = read_file(SOURCE_DIRECTORY "/README.md");
    const std::regex example(
        R"(```console\n\$ printf '([^']*)' \| build/release/scenario-play (\d+)\n([^`]*)```)");
    std::smatch shown;
    ASSERT_TRUE(std::regex_search(readme, shown, example));
    const std::string script = std::regex_replace(shown[1].str(), std::regex(R"(\\n)"), "\n");
    EXPECT_EQ(play({shown[2].str()}, script), shown[3].str());
}

}  // namespace
}  // namespace scenario::play
