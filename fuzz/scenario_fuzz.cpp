// libFuzzer target of the scenario reader. Whatever the input, a load either puts the scenario in
// place, or stops at the radio limit of a side, or is refused with one message and leaves the game
// in memory byte for byte as it was.
//
// A scenario file is 850 KB, too large for the fuzzer to grow one from nothing, so the first input
// byte picks how the input becomes a file:
//   bit 0 clear: the rest of the input is the file itself (versions, lengths);
//   bit 0 set:   the rest patches a good scenario (version 102, or 101 with bit 2 set), five bytes
//                a patch (a 32-bit offset and the new byte), and with bit 1 set the first four
//                bytes give a length to cut it to.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "state/scenario_file.h"
#include "state/scenario_file_samples.h"
#include "support/game_fixture.h"

namespace {

uint32_t Read_U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

struct FuzzGame {
    gh::test::GameFixture game;
    std::vector<uint8_t> good102 = gh::Serialize_Scenario(gh::test::Sample_Scenario(gh::SCENARIO_VERSION_102));
    std::vector<uint8_t> good101 = gh::Serialize_Scenario(gh::test::Sample_Scenario(gh::SCENARIO_VERSION_101));
    std::vector<uint8_t> loaded;   // the record after loading the good scenario

    FuzzGame() { Restore(); }
    void Restore()
    {
        if (!gh::Load_Scenario_Data(game.game, "good.scn", good102.data(), good102.size())) std::abort();
        loaded = gh::test::Record_Image(game.doc);
    }
};

std::vector<uint8_t> Make_File(const FuzzGame& fuzz, const uint8_t* data, size_t size)
{
    uint8_t mode = data[0];
    ++data;
    --size;
    if (!(mode & 1)) return std::vector<uint8_t>(data, data + size);

    std::vector<uint8_t> file = (mode & 4) ? fuzz.good101 : fuzz.good102;
    if ((mode & 2) && size >= 4) {
        file.resize(Read_U32(data) % (file.size() + 16), 0);
        data += 4;
        size -= 4;
    }
    for (; size >= 5 && !file.empty(); data += 5, size -= 5) file[Read_U32(data) % file.size()] = data[4];
    return file;
}

bool Is_Radio_Limit_Message(const std::string& text)
{
    return text.find("may only have maxium of 2 Radios") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzGame fuzz;
    if (size == 0) return 0;

    std::vector<uint8_t> file = Make_File(fuzz, data, size);
    fuzz.game.view.messages.clear();
    fuzz.game.view.calls.clear();

    bool loaded = gh::Load_Scenario_Data(fuzz.game.game, "fuzz.scn", file.data(), file.size());
    const std::vector<std::string>& messages = fuzz.game.view.messages;
    if (loaded || (messages.size() == 1 && Is_Radio_Limit_Message(messages[0]))) {
        // The scenario (or its map and forces) replaced the game.
        if (loaded && !messages.empty()) std::abort();
        fuzz.Restore();
        return 0;
    }
    // Refused: one message and nothing of the game touched.
    if (messages.size() != 1) std::abort();
    if (gh::test::Record_Image(fuzz.game.doc) != fuzz.loaded) std::abort();
    return 0;
}
