#pragma once
// A temporary copy of the game's runtime folder (Graphics and Sound as the build made them)
// with a Configuration.ini of the test's choosing, so a test can remove a file or change an
// option without touching the build.

#include <map>
#include <string>

#include <QString>
#include <QTemporaryDir>

namespace gh::test {

class RuntimeFolder {
public:
    // A copy with the given [Options] keys (none: no Configuration.ini at all).
    explicit RuntimeFolder(const std::map<std::string, std::string>& options = {});

    const QString& Path() const { return path_; }
    std::string Path_String() const { return path_.toStdString(); }
    // Deletes a file or a folder of the copy, by its path relative to the folder
    // ("Sound/VEH_MG2.ogg", "Graphics/ui").
    void Remove(const QString& relativePath) const;
    // Writes Configuration.ini with the given [Options] keys, in the map's order.
    void Write_Configuration(const std::map<std::string, std::string>& options) const;

private:
    QTemporaryDir dir_;
    QString path_;
};

// Options of a windowed game of the given size.
std::map<std::string, std::string> Windowed(int width, int height);

} // namespace gh::test
