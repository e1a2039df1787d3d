/*
 * Builds a throwaway game folder for tests: the build's Graphics and Sound trees copied into a
 * temporary directory, plus an empty Save folder and an optional Configuration.ini. Remove and
 * Write_Configuration then act on that copy through the path cached at construction.
 */
#include "app/runtime_folder.h"

#include <filesystem>
#include <fstream>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "support/build_paths.h"

namespace gh::test {

namespace fs = std::filesystem;

RuntimeFolder::RuntimeFolder(const std::map<std::string, std::string>& options)
{
    // path_ is set first because Write_Configuration, called below, builds its file name from it.
    path_ = dir_.path();
    const fs::path from = GRIMHOLLOW_RUNTIME_DIR;
    const fs::path to = path_.toStdString();
    for (const char* folder : {"Graphics", "Sound"})
        fs::copy(from / folder, to / folder, fs::copy_options::recursive);
    fs::create_directory(to / "Save");
    // An empty map writes no file at all, so the copy has no Configuration.ini.
    if (!options.empty()) Write_Configuration(options);
}

void RuntimeFolder::Remove(const QString& relativePath) const
{
    const QString path = path_ + "/" + relativePath;
    if (QFileInfo(path).isDir()) QDir(path).removeRecursively();
    else QFile::remove(path);
}

void RuntimeFolder::Write_Configuration(const std::map<std::string, std::string>& options) const
{
    std::ofstream out((path_ + "/Configuration.ini").toStdString());
    out << "[Options]\n";
    // The map keeps its keys sorted, so Windowed(1280, 1024) writes Sizex=1280, Sizey=1024, then
    // Windowed=Yes.
    for (const auto& [key, value] : options) out << key << "=" << value << "\n";
}

std::map<std::string, std::string> Windowed(int width, int height)
{
    return {{"Windowed", "Yes"}, {"Sizex", std::to_string(width)}, {"Sizey", std::to_string(height)}};
}

} // namespace gh::test
