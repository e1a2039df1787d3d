// What the rules ask of the screen (the ViewServices seam), as the main view answers it. Calls
// whose windows belong to later work (trees, dialogs, message bands, the painter's animation)
// are quiet until those windows exist.

#include "view/qarv_view.h"

#include <QEventLoop>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include "dialogs/message_windows.h"
#include "platform/sound_slots.h"

namespace gh {

// --- messages and questions

void CQARVView::Message_Box(const std::string& text) { Show_Message_Box(text); }

bool CQARVView::Ask_Yes_No(const std::string& question)
{
    return Show_Message_Box(question, MessageIcon::Question, MessageButtons::YesNo) ==
           MessageAnswer::Yes;
}

int CQARVView::Ask_Choice(ChoiceDialog, const std::vector<int>&)
{
    // The fire choice dialogs are not built yet: the question is cancelled.
    return NONE;
}

// --- the action log

void CQARVView::Log_Write(const std::string& line) { Log_Write_Color(line, LogColour{255, 255, 255}); }

void CQARVView::Log_Write_Color(const std::string& line, LogColour colour)
{
    if (!logEdit) return;
    const QColor shown = optColorLog ? QColor(colour.r, colour.g, colour.b) : QColor(Qt::white);
    QTextCursor cursor(logEdit->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(shown);
    cursor.insertText(QString::fromStdString(line) + "\n", format);
    logEdit->verticalScrollBar()->setValue(logEdit->verticalScrollBar()->maximum());
    logEdit->repaint();
}

void CQARVView::Log_Clear()
{
    if (!logEdit) return;
    logEdit->clear();
    logEdit->repaint();
}

// --- panels and windows of later work

void CQARVView::Display_Hex_Units() {}

void CQARVView::Hide_Unit_Panel()
{
    if (!unitTree) return;
    unitTree->hide();
    unitTree->clear();
}

void CQARVView::Update_Command_Buttons() {}
void CQARVView::Build_OOB_Tree(int) {}
void CQARVView::Refresh_Setup_Tree() {}
void CQARVView::Fill_Setup_Tree() {}
// The turn message shows from turn 1 on; the game start shows its own at turn 0.
void CQARVView::Show_Turn_Message()
{
    if (doc_.turn != 0) Show_Turn_Message_Window();
}

void CQARVView::Show_Processing_Message(const std::string& text)
{
    XProcessingDlg band(text, mapCursor_);
    band.DoModal();
}
void CQARVView::Show_Victory_Dialog() {}
void CQARVView::Show_Hex_Display_Window() {}
void CQARVView::Show_Target_Info_Window() {}
void CQARVView::Center_Map_On_Hex(int, int) {}
void CQARVView::Play_Hit_Animation(int, int, int) {}

// --- sound and pauses

void CQARVView::Play_Slot(int slot)
{
    if (slot >= 0 && slot < sounds::SOUND_SLOT_COUNT && resources.sounds[slot])
        resources.sounds[slot]->Play();
}

void CQARVView::Play_Sound(const std::string& name)
{
    if (!game_->ui.optSoundFx) return;
    const std::string file = name + ".ogg";
    for (int slot = 0; slot < sounds::SOUND_SLOT_COUNT; ++slot)
        if (file == sounds::SOUND_SLOT_FILES[slot]) {
            Play_Slot(slot);
            return;
        }
}

void CQARVView::Pause(int milliseconds)
{
    // The window keeps painting; the player's input waits until the pause is over.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace gh
