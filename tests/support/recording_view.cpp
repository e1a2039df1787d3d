/*
 * Each override appends one line to calls, named after the method with its arguments after a
 * colon, and many also append their argument to their own vector. The three asking methods take
 * one answer per call from the front of their scripted deques. Once a deque is empty they fall
 * back to No, NONE or a configuration left untouched. Nothing here draws, plays or waits: Pause
 * only records its milliseconds.
 */
#include "support/recording_view.h"

#include "rules/fire/fire_choice.h"

namespace gh::test {

void RecordingView::Message_Box(const std::string& text)
{
    messages.push_back(text);
    calls.push_back("Message_Box: " + text);
}

bool RecordingView::Ask_Yes_No(const std::string& question)
{
    questions.push_back(question);
    calls.push_back("Ask_Yes_No: " + question);
    // An empty script answers No; the question is already recorded, so a test can still see an
    // unexpected extra question.
    if (yesNoAnswers.empty()) return false;
    bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

int RecordingView::Ask_Choice(ChoiceDialog dialog, const std::vector<ChoiceButton>& buttons)
{
    choices.push_back(dialog);
    choiceOffers.push_back(buttons);
    calls.push_back("Ask_Choice: " + std::string(Choice_Dialog_Name(dialog)));
    // With no scripted answer the dialog counts as dismissed; the dialog and its buttons are
    // already recorded, so the offer can still be checked.
    if (choiceAnswers.empty()) return NONE;
    const int answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    // A player can press only an enabled button of the dialog; a scripted press of anything else
    // is taken as Escape, as the real dialog would give nothing else.
    for (const ChoiceButton& b : buttons)
        if (b.id == answer && b.enabled) return answer;
    // The answer left the script before the check, so a refused press is used up and does not
    // carry over to the next dialog.
    return NONE;
}

void RecordingView::Log_Write(const std::string& line)
{
    // Plain lines carry coloured=false and a zero colour, so under the defaulted == two plain
    // lines with the same text are equal, and never equal to a coloured line.
    log.push_back({line, false, {0, 0, 0}});
    calls.push_back("Log_Write: " + line);
}

void RecordingView::Log_Write_Color(const std::string& line, LogColour colour)
{
    log.push_back({line, true, colour});
    calls.push_back("Log_Write_Color: " + line);
}

void RecordingView::Log_Clear()
{
    log.clear();
    calls.push_back("Log_Clear");
}

void RecordingView::Draw_Map()
{
    ++drawMapCount;
    calls.push_back("Draw_Map");
}

void RecordingView::Draw_View_Background() { calls.push_back("Draw_View_Background"); }

void RecordingView::Draw_Turn_Segment_Header(Nationality side, Segment segment)
{
    // Side and segment are written as their numeric values, one space apart.
    calls.push_back("Draw_Turn_Segment_Header: " + std::to_string(side.v) + " " +
                    std::to_string(segment.v));
}

void RecordingView::Display_Hex_Units() { calls.push_back("Display_Hex_Units"); }
void RecordingView::Hide_Unit_Panel() { calls.push_back("Hide_Unit_Panel"); }
void RecordingView::Show_Unit_Tree() { calls.push_back("Show_Unit_Tree"); }
void RecordingView::Clear_Unit_Tree() { calls.push_back("Clear_Unit_Tree"); }
void RecordingView::Update_Command_Buttons() { calls.push_back("Update_Command_Buttons"); }
void RecordingView::Hide_Command_Controls() { calls.push_back("Hide_Command_Controls"); }

void RecordingView::Build_OOB_Tree(int clearOnly)
{
    calls.push_back("Build_OOB_Tree: " + std::to_string(clearOnly));
}

void RecordingView::Refresh_Setup_Tree() { calls.push_back("Refresh_Setup_Tree"); }
void RecordingView::Fill_Setup_Tree() { calls.push_back("Fill_Setup_Tree"); }
void RecordingView::Show_Turn_Message() { calls.push_back("Show_Turn_Message"); }

void RecordingView::Show_Processing_Message(const std::string& text)
{
    processingMessages.push_back(text);
    calls.push_back("Show_Processing_Message: " + text);
}

void RecordingView::Show_Victory_Dialog() { calls.push_back("Show_Victory_Dialog"); }
void RecordingView::Show_Hex_Display_Window() { calls.push_back("Show_Hex_Display_Window"); }
void RecordingView::Show_Target_Info_Window() { calls.push_back("Show_Target_Info_Window"); }

void RecordingView::Center_Map_On_Hex(int x, int y)
{
    calls.push_back("Center_Map_On_Hex: " + std::to_string(x) + " " + std::to_string(y));
}

void RecordingView::Play_Sound(const std::string& name)
{
    sounds.push_back(name);
    calls.push_back("Play_Sound: " + name);
}

void RecordingView::Play_Hit_Animation(int x, int y, int kind, int frames)
{
    // The frame step goes only into hitFrames; the calls line carries position and kind but not
    // frames, so a sequence check does not see it.
    hitFrames.push_back(frames);
    calls.push_back("Play_Hit_Animation: " + std::to_string(x) + " " + std::to_string(y) + " " +
                    std::to_string(kind));
}

void RecordingView::Pause(int milliseconds)
{
    pauses.push_back(milliseconds);
    calls.push_back("Pause: " + std::to_string(milliseconds));
}

void RecordingView::Ask_Player_Configuration(PlayerConfiguration& choices)
{
    // The request is kept before any answer is applied, so it shows the preselections and dice as
    // the game offered them.
    configurationRequests.push_back(choices);
    calls.push_back("Ask_Player_Configuration: " + std::to_string(choices.rollA) + " " +
                    std::to_string(choices.rollB));
    if (configurationAnswers.empty()) return;
    // The game's dice are saved and put back after the scripted answer is copied in, so a script
    // can never change the rolls.
    const PlayerConfiguration dice = choices;
    choices = configurationAnswers.front();
    configurationAnswers.pop_front();
    choices.rollA = dice.rollA;
    choices.rollB = dice.rollB;
}

void RecordingView::Load_Options() { calls.push_back("Load_Options"); }

void RecordingView::Set_Document_Title(const std::string& title)
{
    titles.push_back(title);
    calls.push_back("Set_Document_Title: " + title);
}

void RecordingView::Show_Turn_Message_Window() { calls.push_back("Show_Turn_Message_Window"); }
void RecordingView::Show_Next_Segment_Button() { calls.push_back("Show_Next_Segment_Button"); }
void RecordingView::Hide_Next_Segment_Button() { calls.push_back("Hide_Next_Segment_Button"); }
void RecordingView::Hide_Computer_Step_Button() { calls.push_back("Hide_Computer_Step_Button"); }

// Keeps each entry's text in log order and drops the colour; the result is empty after Log_Clear.
std::vector<std::string> RecordingView::log_lines() const
{
    std::vector<std::string> lines;
    for (const LoggedLine& line : log) lines.push_back(line.text);
    return lines;
}

} // namespace gh::test
