#include "session/save_game.h"

#include <filesystem>

#include "board/los_tool_marks.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/selection/selection.h"
#include "state/byte_stream.h"
#include "state/document.h"
#include "state/saved_game.h"

namespace gh {
namespace {

constexpr const char* kUnwritableMessage = "The game cannot be saved as \"%s\".";
// After it: the system's reason ("No space left on device", "Read-only file system").
constexpr const char* kUnwritableReason = " %s.";

} // namespace

std::vector<uint8_t> Store_Saved_Game(Game& g)
{
    Settle_LOS_Tool_Marks(g);
    Deselect_Hex(g, g.ui.selectedHex.x, g.ui.selectedHex.y);
    return Saved_Game_Bytes(g.doc);
}

bool Save_Game_File(Game& g, const std::string& path)
{
    // Writes that a kill cut short left their new files beside the old ones; they go first.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    Remove_Stale_Temporary_Files(folder.empty() ? "." : folder.string());
    std::string reason;
    if (Write_File(path, Store_Saved_Game(g), &reason)) return true;
    g.view.Message_Box(Format_Text(kUnwritableMessage, path.c_str()) + Format_Text(kUnwritableReason, reason.c_str()));
    return false;
}

} // namespace gh
