// unity_batch_check BUILD_DIR SOURCE_DIR: reads every unity batch that CMake wrote for the
// targets of the build (CMakeFiles/<target>.dir/Unity/unity_<n>_cxx.cxx, a list of #include
// lines of the batch's sources) and prints each name that one source of a batch keeps file-local
// and another source of the same batch also declares (unity_build/file_local_names.h), the
// sources named from SOURCE_DIR. Ends with status 1 when there is one; a build that is no unity
// build has no batches, and nothing to check.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "unity_build/file_local_names.h"

namespace fs = std::filesystem;

namespace {

std::string Text_Of(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: unity_batch_check BUILD_DIR SOURCE_DIR\n";
        return 2;
    }
    const fs::path build = argv[1];
    const fs::path sourceDir = fs::weakly_canonical(argv[2]);
    static const std::regex batchName(R"(unity_\d+_cxx\.cxx)");
    std::vector<fs::path> batches;
    for (auto it = fs::recursive_directory_iterator(build); it != fs::recursive_directory_iterator(); ++it) {
        // Another build inside this one (a test's own) has batches of its own.
        if (it->is_directory() && fs::exists(it->path() / "CMakeCache.txt")) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && it->path().parent_path().filename() == "Unity" &&
            std::regex_match(it->path().filename().string(), batchName))
            batches.push_back(it->path());
    }
    std::sort(batches.begin(), batches.end());
    if (batches.empty()) {
        std::cout << "no unity batches in " << build.string() << ": nothing to check\n";
        return 0;
    }
    static const std::regex include(R"(#include\s+"([^"]+)\")");
    int clashes = 0;
    for (const fs::path& batch : batches) {
        const std::string list = Text_Of(batch);
        std::vector<gh::test::BatchSource> sources;
        for (std::sregex_iterator it(list.begin(), list.end(), include), end; it != end; ++it) {
            const fs::path path = (*it)[1].str();
            const fs::path shown = path.lexically_relative(sourceDir);
            sources.push_back({shown.empty() || *shown.begin() == ".." ? path.string() : shown.string(),
                               Text_Of(path)});
        }
        for (const std::string& clash : gh::test::Batch_Clashes(sources)) {
            std::cout << fs::relative(batch, build).string() << ": " << clash << "\n";
            ++clashes;
        }
    }
    std::cout << batches.size() << " unity batches, " << clashes << " names file-local in one source and declared "
              << "again in another of its batch\n";
    if (clashes)
        std::cout << "Give each such helper a name that says what it is, or move a helper several files "
                     "need into a header (docs/ARCHITECTURE.md, Building).\n";
    return clashes ? 1 : 0;
}
