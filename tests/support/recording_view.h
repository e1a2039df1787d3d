#pragma once
// A ViewServices that records every call for the tests to assert on, and answers questions
// from a script. Every call is also kept, in order, as one line of `calls` ("Draw_Map",
// "Message_Box: Target Outside of Maximum Range", ...), so a test can check the sequence.

#include <deque>
#include <string>
#include <vector>

#include "game/view_services.h"

namespace gh::test {

struct LoggedLine {
    std::string text;
    bool coloured = false;
    LogColour colour{0, 0, 0};
    bool operator==(const LoggedLine&) const = default;
};

class RecordingView : public ViewServices {
public:
    // --- what was shown
    std::vector<std::string> messages;       // message box texts
    std::vector<std::string> questions;      // Yes/No questions asked
    std::vector<ChoiceDialog> choices;       // choice dialogs opened
    std::vector<std::vector<ChoiceButton>> choiceOffers;  // the buttons of each, as offered
    std::vector<LoggedLine> log;             // the action log, cleared by Log_Clear
    std::vector<std::string> sounds;
    std::vector<int> pauses;                 // milliseconds of each pause
    std::vector<std::string> processingMessages;
    std::vector<std::string> calls;          // every call in order
    int drawMapCount = 0;
    std::vector<int> hitFrames;              // frame steps of each hit animation

    // --- the script: answers are taken from the front; an empty script answers No / NONE
    std::deque<bool> yesNoAnswers;
    // Choice answers are button ids; a disabled or absent button answers NONE (Escape).
    std::deque<int> choiceAnswers;
    // The player configuration: each request is kept as it arrived; an answer, when scripted,
    // replaces everything but the dice; without one the preselections are confirmed.
    std::vector<PlayerConfiguration> configurationRequests;
    std::deque<PlayerConfiguration> configurationAnswers;
    std::vector<std::string> titles;         // document titles set

    void Message_Box(const std::string& text) override;
    bool Ask_Yes_No(const std::string& question) override;
    int Ask_Choice(ChoiceDialog dialog, const std::vector<ChoiceButton>& buttons) override;
    void Log_Write(const std::string& line) override;
    void Log_Write_Color(const std::string& line, LogColour colour) override;
    void Log_Clear() override;
    void Draw_Map() override;
    void Draw_View_Background() override;
    void Draw_Turn_Segment_Header(Nationality side, Segment segment) override;
    void Display_Hex_Units() override;
    void Hide_Unit_Panel() override;
    void Show_Unit_Tree() override;
    void Clear_Unit_Tree() override;
    void Update_Command_Buttons() override;
    void Hide_Command_Controls() override;
    void Build_OOB_Tree(int clearOnly) override;
    void Refresh_Setup_Tree() override;
    void Fill_Setup_Tree() override;
    void Show_Turn_Message() override;
    void Show_Processing_Message(const std::string& text) override;
    void Show_Victory_Dialog() override;
    void Show_Hex_Display_Window() override;
    void Show_Target_Info_Window() override;
    void Center_Map_On_Hex(int x, int y) override;
    void Play_Sound(const std::string& name) override;
    void Play_Hit_Animation(int x, int y, int kind, int frames) override;
    void Pause(int milliseconds) override;
    void Ask_Player_Configuration(PlayerConfiguration& choices) override;
    void Load_Options() override;
    void Set_Document_Title(const std::string& title) override;
    void Show_Turn_Message_Window() override;
    void Show_Next_Segment_Button() override;
    void Hide_Next_Segment_Button() override;
    void Hide_Computer_Step_Button() override;

    // The log as plain lines, for comparing with an expected list.
    std::vector<std::string> log_lines() const;
};

} // namespace gh::test
