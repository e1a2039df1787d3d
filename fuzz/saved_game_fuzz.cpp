// libFuzzer target of the saved-game reader. Whatever the input, a load either replaces the game
// or is refused with one message and leaves the game in memory byte for byte as it was.
//
// A saved game is 1.5 MB, too large for the fuzzer to grow one from nothing, so the first input
// byte picks how the input becomes a file:
//   bit 0 clear: the rest of the input is the file itself (versions, lengths);
//   bit 0 set:   the rest patches a good saved game, five bytes a patch (a 32-bit offset and the
//                new byte), and with bit 1 set the first four bytes give a length to cut it to.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "state/saved_game.h"
#include "state/saved_game_samples.h"
#include "support/game_fixture.h"

namespace {

uint32_t Read_U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

struct FuzzGame {
    gh::test::GameFixture game;
    std::vector<uint8_t> good;     // a good saved game
    std::vector<uint8_t> loaded;   // the saved stretches of the game after loading it

    FuzzGame()
    {
        gh::test::Put_Sample_Game(game.doc);
        good = gh::Saved_Game_Bytes(game.doc);
        Restore();
    }
    void Restore()
    {
        if (!gh::Load_Saved_Game(game.game, good, "good.sav")) std::abort();
        loaded = gh::Saved_Game_Bytes(game.doc);
    }
};

std::vector<uint8_t> Make_File(const FuzzGame& fuzz, const uint8_t* data, size_t size)
{
    uint8_t mode = data[0];
    ++data;
    --size;
    if (!(mode & 1)) return std::vector<uint8_t>(data, data + size);

    std::vector<uint8_t> file = fuzz.good;
    if ((mode & 2) && size >= 4) {
        file.resize(Read_U32(data) % (file.size() + 16), 0);
        data += 4;
        size -= 4;
    }
    for (; size >= 5 && !file.empty(); data += 5, size -= 5) file[Read_U32(data) % file.size()] = data[4];
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzGame fuzz;
    if (size == 0) return 0;

    std::vector<uint8_t> file = Make_File(fuzz, data, size);
    fuzz.game.view.messages.clear();
    fuzz.game.view.calls.clear();
    fuzz.game.doc.radioLimitExceeded = 0;

    if (gh::Load_Saved_Game(fuzz.game.game, file, "fuzz.sav")) {
        fuzz.Restore();
        return 0;
    }
    // Refused: one message, the flag set, and nothing of the game touched.
    if (fuzz.game.view.messages.size() != 1 || fuzz.game.doc.radioLimitExceeded != 1) std::abort();
    if (gh::Saved_Game_Bytes(fuzz.game.doc) != fuzz.loaded) std::abort();
    return 0;
}
