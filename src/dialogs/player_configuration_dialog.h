#pragma once
// XAI_Config: the "Scenario Configuration" dialog of a new game. The player chooses who plays
// each side (the computer only for a side the scenario gives a posture), the computer's
// difficulty and path quality, fog of war and the optional rules. Computer against computer is
// refused. It ends only through OK: Escape and the window's close are ignored, so the choices
// are always set.

#include <QCursor>
#include <QString>

#include "dialogs/modal_dialog.h"
#include "game/player_configuration.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace gh {

class CQARVDoc;

class XAI_Config : public ModalDialog {
    Q_OBJECT
public:
    // Control ids of the template.
    static constexpr int IDC_PLAYER_A = 1008;
    static constexpr int IDC_PLAYER_B = 1012;
    static constexpr int IDC_POSTURE_A = 1019;
    static constexpr int IDC_POSTURE_B = 1032;
    static constexpr int IDC_ACTIVATION_A = 1066;
    static constexpr int IDC_ACTIVATION_B = 1069;
    static constexpr int IDC_DIFFICULTY = 1018;
    static constexpr int IDC_FOG_OF_WAR = 1016;
    static constexpr int IDC_PATH_QUALITY = 1077;
    static constexpr int IDC_LOS_QUALITY = 1078;
    static constexpr int IDC_RADIOLESS = 1041;
    static constexpr int IDC_RANDOM_VISIBILITY = 1108;
    static constexpr int IDC_END_WHEN_ELIMINATED = 1109;
    static constexpr int IDOK = 1;

    // doc: the loaded scenario; viewDifficulty: the difficulty line (0..3) the player last chose.
    XAI_Config(const CQARVDoc& doc, int viewDifficulty, const QString& programDir,
               const QCursor& cursor);
    ~XAI_Config() override;

    // The activation dice (side A's first) and the scenario's sides, postures and difficulty.
    void Set_Scenario(const CQARVDoc& doc, int rollA, int rollB);

    // The choices after OK (the dice as given to Set_Scenario).
    PlayerConfiguration Choices() const;
    // The difficulty line (0..3) chosen at OK.
    int View_Difficulty() const { return viewDifficulty_; }

    QComboBox* Combo(int id) const;
    QCheckBox* Check(int id) const;
    QLabel* Picture(int id) const;

    // Members of the dialog, as filled by Set_Scenario and OK.
    int activationIndexA = 0;
    int activationIndexB = 0;
    Nationality sideA = NONE;
    Posture postureA = NONE;
    Nationality sideB = NONE;
    Posture postureB = NONE;
    Difficulty difficulty = DIFF_NORMAL;
    int radiolessRule = 0;
    int activationA = 0;
    int activationB = 0;
    Controller controllerA = CTRL_HUMAN;
    Controller controllerB = CTRL_HUMAN;
    FogOfWar fogOfWar = FOW_ON;
    PathQuality pathQuality = PATH_HIGH;

    void OnOK();

protected:
    void OnInitDialog() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Build_Controls(const QString& programDir);
    void Fill_Side(int playerId, Posture posture, Nationality side, const int flagIds[4],
                   int postureId, int activationId, int activationIndex);

    const CQARVDoc& doc_;
    int viewDifficulty_;
    int rollA_ = 0;
    int rollB_ = 0;
    LosQuality losQuality_ = LOS_FINE;
    bool randomVisibility_ = false;
    bool endWhenSideEliminated_ = false;
};

} // namespace gh
