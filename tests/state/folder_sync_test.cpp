// A save reported as done survives a power cut: the new file is flushed to the disk before it
// is renamed over the old one, and the folder, which holds the rename, after it.
//
// The test program's own fsync stands in for the C library's (the program's definition is the
// one every call of the program reaches) and notes what each call flushed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "state/byte_stream.h"

namespace {

struct Flushed {
    dev_t device;
    ino_t inode;
    bool folder;
};
std::vector<Flushed>* g_flushed = nullptr;  // noted only while a test listens

} // namespace

extern "C" int fsync(int fd)
{
    if (g_flushed) {
        struct stat info {};
        if (::fstat(fd, &info) == 0) g_flushed->push_back({info.st_dev, info.st_ino, S_ISDIR(info.st_mode)});
    }
    return int(::syscall(SYS_fsync, fd));
}

namespace gh {
namespace {

namespace fs = std::filesystem;

TEST(FolderSync, TheFileThenItsFolderAreFlushedWhenAFileIsReplaced)
{
    const fs::path dir = fs::temp_directory_path() / ("grimhollow_folder_sync_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "game.sav").string();
    ASSERT_TRUE(Write_File(path, std::string("old")));

    std::vector<Flushed> flushed;
    g_flushed = &flushed;
    const bool written = Write_File(path, std::string("new"));
    g_flushed = nullptr;

    ASSERT_TRUE(written);
    struct stat file {}, folder {};
    ASSERT_EQ(::stat(path.c_str(), &file), 0);
    ASSERT_EQ(::stat(dir.c_str(), &folder), 0);
    ASSERT_EQ(flushed.size(), 2u);
    EXPECT_FALSE(flushed[0].folder);
    EXPECT_EQ(flushed[0].inode, file.st_ino) << "the new file, now under the old name";
    EXPECT_TRUE(flushed[1].folder);
    EXPECT_EQ(flushed[1].device, folder.st_dev);
    EXPECT_EQ(flushed[1].inode, folder.st_ino);
    fs::remove_all(dir);
}

} // namespace
} // namespace gh
