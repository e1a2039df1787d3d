// libFuzzer target of the saved-game reader that changes a good saved game field by field. Where
// the byte-level target spends its inputs on a 1.5 MB file, this one knows the records: every
// input is a list of field edits on a good game, each aimed at one field of one record of one
// block and given a value of the field's kind (NONE, a neighbour of the value, a bound of its
// width, the same field of another record, a non-finite float, an unterminated text...). Then the
// file is loaded: a refused file leaves the game byte for byte as it was, with one message; an
// accepted file must leave a game that keeps the game's invariants.
//
// Input: byte 0 picks the good game (a position of the soak after some random play); then eight
// bytes an edit:
//   0      the block (a table of records)       4      the element of an array field
//   1, 2   the record                           5      how the new value is made (New_Value)
//   3      the field of the record              6, 7   a number for it
// Every number is taken modulo what it picks from, so every input is a valid list of edits.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "state/game_invariants.h"
#include "soak/soak_player.h"
#include "state/byte_stream.h"
#include "state/saved_game.h"
#include "state/saved_game_image.h"
#include "state/saved_game_samples.h"
#include "support/game_fixture.h"
#include "support/saved_record_fields.h"
#include "support/build_paths.h"

namespace {

using gh::test::FieldKind;
using gh::test::SavedField;
using gh::test::SavedTable;

// The good games: a position of the soak after this many random inputs, for each position.
constexpr int kRandomInputs = 200;

struct Base {
    std::string name;
    std::vector<uint8_t> bytes;
};

// A position of the soak after some random play, as a saved game. Playing it under the
// sanitizers takes a while, so the game is kept in the build's Save folder and read from there
// by the next runs.
std::vector<uint8_t> Position_Game(const std::filesystem::path& position)
{
    const std::filesystem::path kept = std::filesystem::path(GRIMHOLLOW_RUNTIME_DIR) / "Save" /
                                       ("fields-fuzz-" + position.stem().string() + ".sav");
    std::vector<uint8_t> bytes;
    if (gh::Read_File(kept.string(), bytes, gh::SAVED_GAME_SIZE) && bytes.size() == gh::SAVED_GAME_SIZE) return bytes;
    gh::test::SoakPlayer player({"", 7, 0, false, position.string()});
    bool ok = player.Start();
    while (ok && player.inputs() < kRandomInputs) ok = player.Step();
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", position.c_str(), player.error().c_str());
        std::abort();
    }
    bytes = gh::Saved_Game_Bytes(player.driver().game().doc);
    std::ofstream(kept, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bytes;
}

std::vector<Base> Good_Games()
{
    std::vector<Base> bases;
    {
        gh::test::GameFixture sample;
        gh::test::Put_Sample_Game(sample.doc);
        bases.push_back({"sample game", gh::Saved_Game_Bytes(sample.doc)});
    }
    const std::filesystem::path positions = std::filesystem::path(GRIMHOLLOW_SOURCE_DIR) / "tests/soak/positions";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(positions)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) bases.push_back({file.filename().string(), Position_Game(file)});
    return bases;
}

uint64_t Read_Int(const uint8_t* p, size_t size)
{
    uint64_t v = 0;
    std::memcpy(&v, p, size);
    return v;
}

void Write_Int(uint8_t* p, size_t size, uint64_t v) { std::memcpy(p, &v, size); }

// A new value for one element of a field (at `at` in the file); `other` is the same element in
// another record of the table.
void New_Value(const SavedField& field, uint8_t* at, const uint8_t* other, uint8_t how, uint16_t number)
{
    const size_t size = field.size;
    if (field.kind == FieldKind::Text) {
        switch (how % 4) {
        case 0: std::memset(at, 'A' + number % 26, size); break;           // no terminating zero
        case 1: std::memset(at, 0, size); break;                           // empty
        case 2: at[number % size] = uint8_t(number >> 8); break;           // one character
        default: std::memcpy(at, other, size); break;
        }
        return;
    }
    if (field.kind == FieldKind::Float) {
        float v = 0;
        std::memcpy(&v, at, sizeof v);
        switch (how % 8) {
        case 0: v = std::numeric_limits<float>::quiet_NaN(); break;
        case 1: v = std::numeric_limits<float>::infinity(); break;
        case 2: v = -std::numeric_limits<float>::infinity(); break;
        case 3: v = 0; break;
        case 4: v = -float(number) / 16; break;
        case 5: v = float(number) / 16; break;
        case 6: v = 1e30f; break;
        default: std::memcpy(&v, other, sizeof v); break;
        }
        std::memcpy(at, &v, sizeof v);
        return;
    }
    // Integers and codes.
    const uint64_t mask = size >= 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * size)) - 1;
    const int64_t current = int64_t(Read_Int(at, size));
    const bool isSigned = field.kind != FieldKind::Unsigned;
    const int64_t step = int64_t(number % 8) + 1;
    int64_t v = 0;
    switch (how % 10) {
    case 0: v = gh::NONE; break;
    case 1: v = 0; break;
    case 2: v = isSigned ? int64_t(int16_t(number)) : int64_t(number); break;
    case 3: v = current + step; break;
    case 4: v = current - step; break;
    case 5: std::memcpy(at, other, size); return;
    case 6: v = number % 2 ? int64_t(mask >> (isSigned ? 1 : 0)) : (isSigned ? -int64_t(mask >> 1) - 1 : 0); break;
    case 7: v = int64_t(number % 16); break;
    case 8: v = -1; break;
    default: v = gh::NONE + int64_t(number % 8) - 4; break;                // beside NONE
    }
    Write_Int(at, size, uint64_t(v) & mask);
}

struct FuzzGame {
    gh::test::GameFixture game;
    std::vector<Base> bases = Good_Games();
    std::vector<std::vector<uint8_t>> asLoaded;  // the saved blocks of each base once loaded
    std::vector<uint8_t> file;       // the base being edited; edits are undone after each input
    // The loader's room for the file image, kept from one input to the next: a fresh 1.5 MB
    // block each time costs the sanitizers' allocator a new mapping and its page faults.
    std::unique_ptr<gh::SavedGameImage> image = std::make_unique<gh::SavedGameImage>();
    size_t fileIndex = SIZE_MAX;     // the base `file` holds
    size_t baseIndex = SIZE_MAX;     // the base the game holds as loaded, SIZE_MAX after an edited load

    FuzzGame()
    {
        for (const SavedTable& table : gh::test::Saved_Game_Tables())
            if (std::string fault = gh::test::Check_Field_Cover(table); !fault.empty()) {
                std::fprintf(stderr, "field tables: %s\n", fault.c_str());
                std::abort();
            }
        // A good game keeps the invariants (the small sample does not: it is made for the file
        // layout, not for play), so that a breach after an edit is the edit's.
        for (size_t i = 0; i < bases.size();) {
            Load_Base(i);
            const std::vector<std::string> breaches = gh::Check_Game_Invariants_Quick(game.doc);
            baseIndex = SIZE_MAX;
            fileIndex = SIZE_MAX;
            if (!breaches.empty()) {
                std::fprintf(stderr, "%s left out: %s\n", bases[i].name.c_str(), breaches.front().c_str());
                bases.erase(bases.begin() + long(i));
                continue;
            }
            asLoaded.push_back(gh::Saved_Game_Bytes(game.doc));
            ++i;
        }
        if (bases.empty()) std::abort();
    }

    // The game as it is after loading base `index`: loaded the first time, then put back block
    // by block from what that load left (a load per input would halve the fuzzer's speed).
    void Load_Base(size_t index)
    {
        if (baseIndex == index) return;
        if (index < asLoaded.size()) {
            size_t at = sizeof(int16_t);
            for (const auto& block : gh::Saved_Blocks(game.doc)) {
                std::memcpy(block.data, asLoaded[index].data() + at, block.size);
                at += block.size;
            }
        } else if (!gh::Load_Saved_Game(game.game, bases[index].bytes, "good.sav")) {
            std::abort();
        }
        Forget_Shown();
        baseIndex = index;
        if (fileIndex != index) file = bases[index].bytes;
        fileIndex = index;
    }

    // What the loader showed goes with the input that made it: libFuzzer looks for a leak (a
    // scan of the whole heap) after every input that leaves more blocks allocated than it found.
    void Forget_Shown()
    {
        game.view.messages.clear();
        game.view.calls.clear();
        game.view.log.clear();
    }

    // True when the saved blocks of the game are those of the base after loading.
    bool Game_Is_Base_As_Loaded(size_t index) const
    {
        size_t at = sizeof(int16_t);
        for (const auto& block : gh::Saved_Blocks(game.doc)) {
            if (std::memcmp(block.data, asLoaded[index].data() + at, block.size) != 0) return false;
            at += block.size;
        }
        return true;
    }
};

// A stretch of the file an input changed: put back from the base after the load.
struct Edited {
    size_t at;
    size_t size;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzGame fuzz;
    if (size == 0) return 0;
    const std::vector<SavedTable>& tables = gh::test::Saved_Game_Tables();

    const size_t base = data[0] % fuzz.bases.size();
    fuzz.Load_Base(base);
    ++data;
    --size;

    // Kept from one input to the next, so that an input allocates nothing that outlives it.
    static std::vector<Edited> edited;
    edited.clear();
    for (; size >= 8; data += 8, size -= 8) {
        const SavedTable& table = tables[data[0] % tables.size()];
        const int record = int(Read_Int(data + 1, 2) % uint64_t(table.records));
        const int otherRecord = int(Read_Int(data + 6, 2) % uint64_t(table.records));
        const SavedField& field = table.fields[data[3] % table.fields.size()];
        const int element = data[4] % field.count;
        const size_t at = table.fileOffset + size_t(record) * table.recordSize + field.offset + size_t(element) * field.size;
        const size_t otherAt = table.fileOffset + size_t(otherRecord) * table.recordSize + field.offset + size_t(element) * field.size;
        edited.push_back({at, field.size});
        New_Value(field, fuzz.file.data() + at, fuzz.file.data() + otherAt, data[5], uint16_t(Read_Int(data + 6, 2)));
    }

    fuzz.game.view.messages.clear();
    fuzz.game.doc.radioLimitExceeded = 0;
    const bool loaded = gh::Load_Saved_Game(fuzz.game.game, fuzz.file.data(), fuzz.file.size(), "fuzz.sav", *fuzz.image);
    for (const Edited& edit : edited)
        std::memcpy(fuzz.file.data() + edit.at, fuzz.bases[base].bytes.data() + edit.at, edit.size);

    if (!loaded) {
        // Refused: one message, the flag set, and nothing of the game touched.
        if (fuzz.game.view.messages.size() != 1 || fuzz.game.doc.radioLimitExceeded != 1) std::abort();
        if (!fuzz.Game_Is_Base_As_Loaded(base)) std::abort();
        fuzz.Forget_Shown();
        return 0;
    }
    fuzz.baseIndex = SIZE_MAX;
    // Accepted: a game the rules can play.
    const std::vector<std::string> breaches = gh::Check_Game_Invariants_Quick(fuzz.game.doc);
    if (!breaches.empty()) {
        std::fprintf(stderr, "an accepted saved game breaks the game's invariants: %s\n", breaches.front().c_str());
        std::abort();
    }
    fuzz.Forget_Shown();
    return 0;
}
