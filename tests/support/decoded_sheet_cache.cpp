#include "support/decoded_sheet_cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "data/png_image.h"
#include "support/build_paths.h"

namespace gh::test {
namespace {

// The cache file: this header, then width x height pixels of four bytes, row by row.
struct CacheHeader {
    char magic[8];
    uint64_t pngSize;    // the PNG it was decoded from: its size in bytes
    uint64_t pngHash;    // and the hash of its bytes
    uint32_t width;
    uint32_t height;
    uint64_t pixelHash;  // the hash of the pixels that follow
};
static_assert(sizeof(CacheHeader) == SHEET_CACHE_HEADER_BYTES);
static_assert(offsetof(CacheHeader, pixelHash) == SHEET_CACHE_PIXEL_HASH_OFFSET);
constexpr char MAGIC[8] = {'G', 'H', 'R', 'G', 'B', 'A', '0', '1'};
constexpr uint32_t MAX_SIDE = 1 << 14;

// A fast 64-bit hash of a block of bytes (four lanes of multiply-rotate rounds): it tells a
// damaged or stale file, not a forged one.
uint64_t Hash_Bytes(const void* data, size_t size)
{
    constexpr uint64_t P1 = 0x9E3779B185EBCA87ull, P2 = 0xC2B2AE3D27D4EB4Full, P3 = 0x165667B19E3779F9ull;
    auto round = [](uint64_t acc, uint64_t word) {
        acc += word * P2;
        acc = (acc << 31) | (acc >> 33);
        return acc * P1;
    };
    const auto* bytes = static_cast<const unsigned char*>(data);
    uint64_t lanes[4] = {P1 + P2, P2, 0, 0 - P1};
    size_t i = 0;
    for (; i + 32 <= size; i += 32)
        for (int lane = 0; lane < 4; ++lane) {
            uint64_t word;
            std::memcpy(&word, bytes + i + 8 * lane, 8);
            lanes[lane] = round(lanes[lane], word);
        }
    uint64_t hash = uint64_t(size) * P3;
    for (uint64_t lane : lanes) hash = round(hash ^ round(0, lane), 0) + P3;
    for (; i < size; ++i) hash = round(hash, bytes[i]);
    hash ^= hash >> 29;
    hash *= P3;
    return hash ^ (hash >> 32);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool Read_Whole_File(const std::string& path, std::vector<unsigned char>& bytes)
{
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    struct stat info;
    if (fstat(fileno(file.get()), &info) != 0 || info.st_size < 0) return false;
    bytes.resize(size_t(info.st_size));
    return std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

// The cache's pixels, when the file is whole and answers for this PNG.
bool Read_Cache(const std::string& cache_path, uint64_t pngSize, uint64_t pngHash, Raster& out)
{
    File file(std::fopen(cache_path.c_str(), "rb"));
    if (!file) return false;
    CacheHeader header;
    if (std::fread(&header, sizeof header, 1, file.get()) != 1) return false;
    if (std::memcmp(header.magic, MAGIC, sizeof MAGIC) != 0 || header.pngSize != pngSize ||
        header.pngHash != pngHash || header.width == 0 || header.height == 0 || header.width > MAX_SIDE ||
        header.height > MAX_SIDE)
        return false;
    const size_t pixelBytes = size_t(header.width) * header.height * sizeof(uint32_t);
    struct stat info;
    if (fstat(fileno(file.get()), &info) != 0 || uint64_t(info.st_size) != sizeof header + pixelBytes) return false;
    Raster picture(int(header.width), int(header.height));
    if (std::fread(picture.pixels.data(), 1, pixelBytes, file.get()) != pixelBytes) return false;
    if (Hash_Bytes(picture.pixels.data(), pixelBytes) != header.pixelHash) return false;
    out = std::move(picture);
    return true;
}

// Writes the cache beside its place and renames it there, so a reader sees the old file or the
// whole new one, never a part.
void Write_Cache(const std::string& cache_path, uint64_t pngSize, uint64_t pngHash, const Raster& picture)
{
    CacheHeader header{};
    std::memcpy(header.magic, MAGIC, sizeof MAGIC);
    header.pngSize = pngSize;
    header.pngHash = pngHash;
    header.width = uint32_t(picture.width);
    header.height = uint32_t(picture.height);
    const size_t pixelBytes = picture.pixels.size() * sizeof(uint32_t);
    header.pixelHash = Hash_Bytes(picture.pixels.data(), pixelBytes);

    const std::string temporary = cache_path + ".part" + std::to_string(getpid());
    bool written = false;
    if (File file{std::fopen(temporary.c_str(), "wb")}) {
        written = std::fwrite(&header, sizeof header, 1, file.get()) == 1 &&
                  std::fwrite(picture.pixels.data(), 1, pixelBytes, file.get()) == pixelBytes &&
                  std::fflush(file.get()) == 0;
    }
    if (!written || std::rename(temporary.c_str(), cache_path.c_str()) != 0) std::remove(temporary.c_str());
}

// An exclusive lock on a file beside the cache while it is checked and written, so that of the
// test processes started together one decodes and the others wait for its file.
class CacheLock {
public:
    explicit CacheLock(const std::string& cache_path) : fd_(open((cache_path + ".lock").c_str(), O_RDWR | O_CREAT, 0644))
    {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~CacheLock()
    {
        if (fd_ >= 0) close(fd_);  // closing releases the lock
    }
    CacheLock(const CacheLock&) = delete;
    CacheLock& operator=(const CacheLock&) = delete;

private:
    int fd_;
};

} // namespace

uint64_t Sheet_Cache_Hash(const void* data, size_t size) { return Hash_Bytes(data, size); }

bool Load_Png_Rgba_Cached(const std::string& png_path, const std::string& cache_path, Raster& out,
                          std::string& error)
{
    std::vector<unsigned char> png;
    if (!Read_Whole_File(png_path, png)) return Load_Png_Rgba(png_path, out, error);  // let the reader say why
    const uint64_t pngSize = png.size();
    const uint64_t pngHash = Hash_Bytes(png.data(), png.size());
    if (Read_Cache(cache_path, pngSize, pngHash, out)) return true;

    CacheLock lock(cache_path);
    // Another process may have written it while this one waited for the lock.
    if (Read_Cache(cache_path, pngSize, pngHash, out)) return true;
    if (!Load_Png_Rgba(png_path, out, error)) return false;
    Write_Cache(cache_path, pngSize, pngHash, out);
    return true;
}

std::string Sheet_Cache_Path(const std::string& png_path)
{
    return std::string(GRIMHOLLOW_TEST_CACHE_DIR) + "/" + std::filesystem::path(png_path).filename().string() +
           ".rgba";
}

bool Load_Png_Rgba_Cached(const std::string& png_path, Raster& out, std::string& error)
{
    return Load_Png_Rgba_Cached(png_path, Sheet_Cache_Path(png_path), out, error);
}

} // namespace gh::test
