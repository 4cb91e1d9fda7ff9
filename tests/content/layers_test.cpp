// The folders of src are layers, and includes point down them. The order, and the few sources that may include
// upward, are those that docs/architecture.md gives.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

/// The project's own folder: the assets beside the program lead back to it.
fs::path SourceRoot() {
    return fs::read_symlink(fs::read_symlink("/proc/self/exe").parent_path() / "assets").parent_path();
}

struct Layers {
    /// Of each folder of src; folders of one layer share it.
    std::map<std::string, int> rank;
    /// Source below src, and the header it may include from above.
    std::set<std::pair<std::string, std::string>> allowed;
};

/// Reads the line `platform < core < ...` and the table that follows "These sources include upward".
Layers ReadArchitecture(const fs::path& file) {
    std::ifstream in(file);
    Layers layers;
    bool inTable = false;
    const std::regex quoted("`([^`]+)`");
    for (std::string line; std::getline(in, line);) {
        if (layers.rank.empty() && line.starts_with("platform <")) {
            std::istringstream words(line);
            int rank = 0;
            for (std::string word; words >> word;) {
                if (word == "<") {
                    ++rank;
                } else {
                    layers.rank[word] = rank;
                }
            }
        }
        if (line.find("These sources include upward") != std::string::npos) inTable = true;
        if (inTable && line.empty() && !layers.allowed.empty()) break;  // The end of the table.
        if (!inTable || !line.starts_with("| `")) continue;
        std::vector<std::string> cells;
        std::istringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
        if (cells.size() < 2) continue;
        std::smatch source;
        if (!std::regex_search(cells[0], source, quoted)) continue;
        for (auto header = std::sregex_iterator(cells[1].begin(), cells[1].end(), quoted);
             header != std::sregex_iterator(); ++header) {
            layers.allowed.emplace(source[1], (*header)[1]);
        }
    }
    return layers;
}

TEST(Layers, IncludesPointDown) {
    const fs::path root = SourceRoot();
    const Layers layers = ReadArchitecture(root / "docs/architecture.md");
    ASSERT_GT(layers.rank.size(), 5u) << "docs/architecture.md has lost its line of layers";

    const std::regex include(R"(#include\s+"(([a-z0-9_]+)/[^"]+)\")");
    std::set<std::pair<std::string, std::string>> seen;
    std::vector<std::string> upward;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string extension = entry.path().extension();
        if (extension != ".h" && extension != ".cpp") continue;
        const std::string source = fs::relative(entry.path(), root / "src").generic_string();
        const auto own = layers.rank.find(source.substr(0, source.find('/')));
        if (own == layers.rank.end()) continue;

        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const auto included = layers.rank.find(match[2]);
            if (included == layers.rank.end() || included->second <= own->second) continue;
            const std::pair<std::string, std::string> pair(source, match[1]);
            seen.insert(pair);
            if (!layers.allowed.contains(pair)) upward.push_back(source + " includes " + std::string(match[1]));
        }
    }
    EXPECT_TRUE(upward.empty()) << "Includes that point up the layers, which docs/architecture.md does not list:\n"
                                << testing::PrintToString(upward);
    for (const auto& pair : layers.allowed) {
        EXPECT_TRUE(seen.contains(pair)) << "docs/architecture.md lists " << pair.first << " including " << pair.second
                                         << ", which it no longer does";
    }
}

}  // namespace
