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

// As the designer runs it from the project's root.
std::string from_root(const fs::path& path) {
    return fs::relative(path, SOURCE_DIRECTORY).string();
}

TEST(Examples, PlayAsTheirTranscriptsSay) {
    std::size_t scripts = 0;
    for (const auto& entry : fs::directory_iterator(SOURCE_DIRECTORY "/examples/scripts")) {
        const fs::path& script = entry.path();
        if (script.extension() != ".txt") continue;
        ++scripts;
        const std::string name = script.stem().string();
        const std::string stage = name.substr(0, name.find('-'));  // Each name starts with its stage.
        const fs::path transcript = fs::path(script).replace_extension(".transcript");
        SCOPED_TRACE("stage " + stage + ", " + from_root(script));
        // The transcript first, so that the difference reads as what the change does: - before, + now.
        EXPECT_EQ(read_file(transcript), play({stage, script.string()}))
            << from_root(transcript) << " no longer says what stage " << stage << " prints. If the change is "
            << "meant, write it anew from the project's root:\n  " << from_root(SCENARIO_PLAY) << ' ' << stage
            << ' ' << from_root(script) << " > " << from_root(transcript);
    }
    EXPECT_NE(scripts, 0);
}

TEST(Examples, TheReadmeShowsWhatPlayPrints) {
    const std::string readme = read_file(SOURCE_DIRECTORY "/README.md");
    const std::regex example(
        R"(```console\n\$ printf '([^']*)' \| build/release/scenario-play (\d+)\n([^`]*)```)");
    std::smatch shown;
    ASSERT_TRUE(std::regex_search(readme, shown, example)) << "README.md shows no play in a console block";
    const std::string script = std::regex_replace(shown[1].str(), std::regex(R"(\\n)"), "\n");
    EXPECT_EQ(shown[3].str(), play({shown[2].str()}, script))
        << "README.md's console block no longer shows what stage " << shown[2] << " prints. If the change is "
        << "meant, put in the block what this prints, run from the project's root:\n  printf '" << shown[1]
        << "' | " << from_root(SCENARIO_PLAY) << ' ' << shown[2];
}

TEST(Examples, TheDesignersGuideQuotesATranscriptAsItStands) {
    const std::string guide = read_file(SOURCE_DIRECTORY "/docs/designing-stages.md");
    const std::regex quote(R"(\[([\w-]+\.transcript)\]\([^)]*\)[\s\S]*?```text\n([^`]*)```)");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(guide, found, quote)) << "docs/designing-stages.md quotes no transcript";
    const fs::path transcript = fs::path(SOURCE_DIRECTORY "/examples/scripts") / found[1].str();
    const std::string name = transcript.stem().string();
    if (read_file(transcript).find(found[2].str()) != std::string::npos) return;
    ADD_FAILURE() << "docs/designing-stages.md quotes lines that " << from_root(transcript)
                  << " no longer holds. If the change is meant, quote them anew from what this prints, run "
                  << "from the project's root:\n  " << from_root(SCENARIO_PLAY) << ' '
                  << name.substr(0, name.find('-')) << ' '
                  << from_root(fs::path(transcript).replace_extension(".txt"));
}

}  // namespace
}  // namespace scenario::play
