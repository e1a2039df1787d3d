// The display and sound option commands of the menu and toolbar: each flips its flag, writes
// it at once to "Configuration.ini" as "Yes" or "No" (so the file always holds the last choice)
// and redraws or recomputes what it shows. While the order-of-battle panel covers the map only
// the two sound options switch. Also the overlay recomputations and the right-button release
// that closes the two information windows.

#include "view/qarv_view.h"
#include "state/segment_table.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include <QFileInfo>
#include <QMouseEvent>

#include "board/los_tool_marks.h"
#include "board/overlay_displays.h"
#include "game/awaited_rules.h"
#include "game/text_format.h"
#include "platform/game_folders.h"
#include "platform/profile_file.h"
#include "rules/movement/rout_obligations.h"
#include "view/command_ids.h"
#include "view/info_windows.h"

namespace gh {
namespace {

enum class After { Redraw, CoveredArc, FireRange, RoutTool, BackgroundSound, Nothing };

struct OptionCommand {
    int id;
    const char* key;        // nullptr: not stored
    After after;
    bool evenUnderPanel;    // switches while the order-of-battle panel is shown
};

constexpr OptionCommand OPTION_COMMANDS[] = {
    {cmd::UNITS_ON, nullptr, After::Redraw, false},
    {cmd::EXIT_HEXES, "ExitHex", After::Redraw, false},
    {cmd::OBJECTIVES, "Objectives", After::Redraw, false},
    {cmd::COVERED_ARC, "CoveredArc", After::CoveredArc, false},
    {cmd::FIRE_RANGE, "FireRange", After::FireRange, false},
    {cmd::LOS_TOOL, "LOSTool", After::Redraw, false},
    {cmd::FIRE_INTERRUPTION, "FireInterruption", After::Redraw, false},
    {cmd::ROUT_TOOL, "DisplayRoutTool", After::RoutTool, false},
    {cmd::MARKERS, "DisplayMarkers", After::Redraw, false},
    {cmd::HEX_DOT, "HexDot", After::Redraw, false},
    {cmd::HEX_TEXT, "TextLabels", After::Redraw, false},
    {cmd::COLOR_UNIT_PANEL, "ColorUnitControlPanel", After::Redraw, false},
    {cmd::COLOR_LOG_WINDOW, "ColorLogWindow", After::Redraw, false},
    {cmd::BACKGROUND_SOUND, "SoundBackground", After::BackgroundSound, true},
    {cmd::SOUND_FX, "SoundFX", After::Nothing, true},
};

// The keys of Configuration.ini in the order of the installed file, which is the order a start
// reads them in; a file written whole lists them so.
constexpr const char* SETTINGS_FILE_ORDER[] = {
    "Objectives", "SoundBackground", "ScenarioDifficulty", "CoveredArc", "ExitHex", "FireRange",
    "LOSTool", "FireInterruption", "DisplayRoutTool", "DisplayMarkers", "SoundFX", "HexDot",
    "TextLabels", "ColorUnitControlPanel", "ColorLogWindow", "Windowed", "Sizex", "Sizey",
};

// A key's place in that order; one it does not list goes after them.
size_t Settings_File_Place(const std::string& key)
{
    size_t place = 0;
    while (place < std::size(SETTINGS_FILE_ORDER) && key != SETTINGS_FILE_ORDER[place]) ++place;
    return place;
}

// As a save that cannot be written says it; after it the system's reason ("Permission denied").
constexpr const char* OPTION_NOT_KEPT_MESSAGE = "The option cannot be kept in \"%s\".";
constexpr const char* OPTION_NOT_KEPT_REASON = " %s.";

const OptionCommand* Find_Option_Command(int id)
{
    for (const OptionCommand& c : OPTION_COMMANDS)
        if (c.id == id) return &c;
    return nullptr;
}


} // namespace

std::string CQARVView::Options_To_Read() const
{
    return Configuration_To_Read(Configuration_Path(), programDir).toStdString();
}

std::vector<ProfileEntry> CQARVView::Settings_Entries() const
{
    std::vector<ProfileEntry> entries;
    for (const OptionCommand& c : OPTION_COMMANDS)
        if (c.key) entries.push_back({c.key, Option_Flag(c.id) ? PROFILE_YES : PROFILE_NO});
    entries.push_back({"ScenarioDifficulty", std::to_string(game_->ui.difficulty)});
    entries.push_back({"Windowed", windowSettings.windowed ? PROFILE_YES : PROFILE_NO});
    entries.push_back({"Sizex", std::to_string(windowSettings.width)});
    entries.push_back({"Sizey", std::to_string(windowSettings.height)});
    std::stable_sort(entries.begin(), entries.end(), [](const ProfileEntry& a, const ProfileEntry& b) {
        return Settings_File_Place(a.key) < Settings_File_Place(b.key);
    });
    return entries;
}

void CQARVView::Keep_Option(const std::string& key, const std::string& value)
{
    const std::string path = Configuration_Path().toStdString();
    // The player's file gone (removed while the game runs) is written whole: the key alone would
    // make a file without the window's size, and the next start would refuse it. His folder
    // missing too (an installed game whose start could not make it), it is made first, as the
    // first start makes it; where it cannot be, that is the reason the option is not kept. A file
    // there that cannot be read (a pipe, one he may not read) is not written (Write_Strings
    // refuses it): the read's reason is then why.
    std::vector<ProfileEntry> entries{{key, value}};
    std::string reason;
    if (!QFileInfo::exists(Configuration_Path())) {
        entries = Settings_Entries();
        const auto own = std::find_if(entries.begin(), entries.end(), [&key](const ProfileEntry& e) { return e.key == key; });
        if (own != entries.end()) own->value = value;
        else entries.push_back({key, value});
        reason = Make_Folder(QFileInfo(Configuration_Path()).absolutePath());
    }
    if (reason.empty() && ProfileFile(path).Write_Strings("Options", entries, &reason)) return;
    // The reason is a sentence of its own; a file that cannot be read gives it as the start's
    // message does, in lower case ("it is a named pipe").
    if (!reason.empty()) reason[0] = char(std::toupper(static_cast<unsigned char>(reason[0])));
    Message_Box(Format_Text(OPTION_NOT_KEPT_MESSAGE, path.c_str()) + Format_Text(OPTION_NOT_KEPT_REASON, reason.c_str()));
}

bool CQARVView::Is_Option_Command(int commandId) { return Find_Option_Command(commandId) != nullptr; }

bool CQARVView::Option_Flag(int commandId) const
{
    const InterfaceState& ui = game_->ui;
    switch (commandId) {
    case cmd::UNITS_ON: return ui.unitsOn;
    case cmd::EXIT_HEXES: return ui.optExitHexes;
    case cmd::OBJECTIVES: return ui.optObjectives;
    case cmd::COVERED_ARC: return ui.optCoveredArc;
    case cmd::FIRE_RANGE: return ui.optFireRange;
    case cmd::LOS_TOOL: return ui.optLosTool;
    case cmd::FIRE_INTERRUPTION: return ui.optFireInterruption;
    case cmd::ROUT_TOOL: return ui.optRoutTool;
    case cmd::MARKERS: return ui.optMarkers;
    case cmd::HEX_DOT: return ui.optHexDot;
    case cmd::HEX_TEXT: return ui.optTextLabels;
    case cmd::COLOR_UNIT_PANEL: return optColorUnitPanel != 0;
    case cmd::COLOR_LOG_WINDOW: return optColorLog != 0;
    case cmd::BACKGROUND_SOUND: return optSoundBackground != 0;
    case cmd::SOUND_FX: return ui.optSoundFx;
    default: return false;
    }
}

void CQARVView::Set_Option_Flag(int commandId, bool on)
{
    InterfaceState& ui = game_->ui;
    switch (commandId) {
    case cmd::UNITS_ON: ui.unitsOn = on; break;
    case cmd::EXIT_HEXES: ui.optExitHexes = on; break;
    case cmd::OBJECTIVES: ui.optObjectives = on; break;
    case cmd::COVERED_ARC: ui.optCoveredArc = on; break;
    case cmd::FIRE_RANGE: ui.optFireRange = on; break;
    case cmd::LOS_TOOL:
        // Shown, the marks are those the tool last worked out.
        if (on) Settle_LOS_Tool_Marks(*game_);
        ui.optLosTool = on;
        break;
    case cmd::FIRE_INTERRUPTION: ui.optFireInterruption = on; break;
    case cmd::ROUT_TOOL: ui.optRoutTool = on; break;
    case cmd::MARKERS: ui.optMarkers = on; break;
    case cmd::HEX_DOT: ui.optHexDot = on; break;
    case cmd::HEX_TEXT: ui.optTextLabels = on; break;
    case cmd::COLOR_UNIT_PANEL: optColorUnitPanel = on; break;
    case cmd::COLOR_LOG_WINDOW: optColorLog = on; break;
    case cmd::BACKGROUND_SOUND: optSoundBackground = on; break;
    case cmd::SOUND_FX: ui.optSoundFx = on; break;
    default: break;
    }
}

bool CQARVView::On_Option_Command(int commandId)
{
    const OptionCommand* c = Find_Option_Command(commandId);
    if (!c) return false;
    if (oobPanelShown && !c->evenUnderPanel) return true;
    const bool on = !Option_Flag(commandId);
    Set_Option_Flag(commandId, on);
    if (c->key) Keep_Option(c->key, on ? PROFILE_YES : PROFILE_NO);
    switch (c->after) {
    case After::Redraw:
        Draw_Map();
        break;
    case After::CoveredArc:
        Show_Covered_Arc();
        break;
    case After::FireRange:
        Show_Fire_Range();
        break;
    case After::RoutTool:
        if (on && Is_Rout_Segment(doc_.segment)) Mark_Rout_Obligations(*game_);
        Draw_Map();
        break;
    case After::BackgroundSound:
        if (on) Play_Slot(sounds::SOUND_SLOT_BACKGROUND);
        else if (auto& stream = resources.sounds[sounds::SOUND_SLOT_BACKGROUND]) stream->Stop();
        break;
    case After::Nothing:
        break;
    }
    return true;
}

int CQARVView::Option_Check_State(int commandId) const
{
    const OptionCommand* c = Find_Option_Command(commandId);
    if (!c) return -1;
    // Under the order-of-battle panel the display options keep their last check mark.
    if (oobPanelShown && !c->evenUnderPanel) return -1;
    return Option_Flag(commandId) ? 1 : 0;
}

void CQARVView::Show_Covered_Arc() { gh::Show_Covered_Arc(*game_); }
void CQARVView::Show_Fire_Range() { gh::Show_Fire_Range(*game_); }
void CQARVView::Show_LOS_Tool() { gh::Show_LOS_Tool(*game_); }

void CQARVView::OnRButtonUp()
{
    if (hexDisplayShown) {
        if (hexDisplayWindow) hexDisplayWindow->hide();
        hexDisplayShown = 0;
    }
    if (targetInfoShown) {
        if (targetInfoWindow) targetInfoWindow->hide();
        targetInfoShown = 0;
        game().ui.odds.Clear();
        game().ui.targetFacing = NONE;
    }
}

void CQARVView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) OnRButtonUp();
    QWidget::mouseReleaseEvent(event);
}

} // namespace gh
