#pragma once
// Little-endian byte streams over memory, for the game's binary files. A reader never reads
// past its end: a short read sets the failed flag, yields zeros, and stays failed, so a parser
// can read a whole layout and check once.

#include <cstdint>
#include <cstring>
#include <string>
#include <bit>
#include <type_traits>
#include <vector>

namespace gh {

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    explicit ByteReader(const std::vector<uint8_t>& bytes) : ByteReader(bytes.data(), bytes.size()) {}

    // Copies n raw bytes into out (zeros when the file is too short).
    void read_bytes(void* out, size_t n)
    {
        if (failed_ || n > size_ - pos_) {
            failed_ = true;
            std::memset(out, 0, n);
            return;
        }
        std::memcpy(out, data_ + pos_, n);
        pos_ += n;
    }

    // A trivially copyable record read as its raw bytes (the records are laid out little-endian).
    template <class T>
    void read_raw(T& out)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        read_bytes(&out, sizeof(T));
    }

    int16_t read_i16() { uint8_t b[2]; read_bytes(b, 2); return int16_t(b[0] | (b[1] << 8)); }
    int32_t read_i32()
    {
        uint8_t b[4];
        read_bytes(b, 4);
        return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    }
    double read_f64() { double d; read_bytes(&d, 8); return d; }

    bool failed() const { return failed_; }
    size_t position() const { return pos_; }
    size_t remaining() const { return failed_ ? 0 : size_ - pos_; }
    bool at_end() const { return !failed_ && pos_ == size_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool failed_ = false;
};

class ByteWriter {
public:
    void write_bytes(const void* data, size_t n)
    {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), p, p + n);
    }
    template <class T>
    void write_raw(const T& record)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        write_bytes(&record, sizeof(T));
    }
    void write_i16(int16_t v) { uint8_t b[2] = {uint8_t(v), uint8_t(uint16_t(v) >> 8)}; write_bytes(b, 2); }
    void write_i32(int32_t v)
    {
        uint32_t u = uint32_t(v);
        uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
        write_bytes(b, 4);
    }
    void write_f64(double d) { write_bytes(&d, 8); }

    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// What became of reading a whole file.
struct FileRead {
    enum Outcome {
        Read,            // the bytes are in `out`
        Failed,          // the system refused to open or read it: `reason` says why
        NotRegularFile,  // a folder, a named pipe, a device or a socket: `reason` names which
        TooLarge,        // larger than the caller takes: `size` is its length (nothing was read)
    };
    Outcome outcome = Failed;
    std::string reason;  // "No such file or directory", "a named pipe", ...
    uint64_t size = 0;

    explicit operator bool() const { return outcome == Read; }
};

// Reads a whole regular file of at most maxBytes bytes. Anything else is refused before a byte
// is read and without waiting: the file is opened without blocking (a named pipe with nobody
// writing to it would hold the game for ever) and only a regular file is read; its length is
// checked before the read, and the read stops past maxBytes, so a file that grows while it is
// read is refused too.
FileRead Read_File(const std::string& path, std::vector<uint8_t>& out, uint64_t maxBytes);

// The first `bytes` bytes of a regular file (all of a shorter one), refused and waited on as
// Read_File refuses and waits: for a text of which only a first part is shown.
FileRead Read_File_Start(const std::string& path, std::vector<uint8_t>& out, uint64_t bytes);

// Opens a regular file of at most maxBytes bytes for reading as Read_File does, and reads
// nothing: for a reader that takes the file from a file descriptor (a picture's or a sound's
// decoder) and must not open the path itself, which might then name a pipe. The descriptor is
// the caller's to close; -1 with the reason in `refused` when the file is refused.
int Open_Regular_File(const std::string& path, uint64_t maxBytes, FileRead& refused);

// Writes the whole file or nothing: the bytes go to a new file in the same folder, are flushed to
// the disk and only then renamed over the old file, and the folder is flushed after the rename,
// so a full disk, a kill or a power cut during the write leaves the previous file whole and a
// write reported as done survives a power cut. A file that already exists is written only when
// it may be written itself (one made read-only is refused, "Permission denied", and stays as it
// was), and keeps its permissions; in a folder that takes no new file ("Permission denied") it
// is written in place, as a direct write is (a failure part-way then leaves it part new, part
// old). A symbolic link is written through (the file it names is
// replaced, the link stays). False when the file could not be written; `reason` (when given)
// then holds the system's reason ("No space left on device").
bool Write_File(const std::string& path, const std::vector<uint8_t>& bytes, std::string* reason = nullptr);
bool Write_File(const std::string& path, const std::string& text, std::string* reason = nullptr);

// Write_File's new file is named after the file it replaces, with a dot before it and
// ".grimhollow-write-" and six letters or digits after it (".game.sav.grimhollow-write-a1B2c3"):
// a hidden file, and a name no player gives his own files. A kill before the rename leaves it
// behind. Where that would be longer than a file name may be (255 bytes), the name before its
// extension is shortened, so that a file of any name can be written ("<250 letters>.sav" gives
// ".<226 letters>.sav.grimhollow-write-XXXXXX").
// Gives that name for a file name, with the six X that mkstemp replaces.
std::string Temporary_File_Name(const std::string& fileName);
// Removes every such file in folder, whatever the name of the file it was to replace (a save
// keeps the name the player gave it: "Game.SAV", "Battle.bak"), that was last written
// STALE_TEMPORARY_SECONDS or more ago: a younger one may be the write of another game sharing
// the folder, under way. Other files stay, whatever their names look like ("game.sav.backup",
// "Configuration.ini.a1B2c3"). Returns how many were removed.
inline constexpr int STALE_TEMPORARY_SECONDS = 60;
int Remove_Stale_Temporary_Files(const std::string& folder);

static_assert(std::endian::native == std::endian::little,
              "the game's files are raw little-endian records");

} // namespace gh
