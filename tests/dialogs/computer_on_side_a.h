#pragma once
// An answer for a test's modal script: the first listed scenario started from the scenario
// manager, the computer playing side A, every other dialog closed at once.

#include <QComboBox>
#include <QDialog>

#include "dialogs/player_configuration_dialog.h"
#include "dialogs/scenario_manager.h"
#include "game/codes.h"

namespace gh::test {

inline int Start_With_The_Computer_On_Side_A(QDialog& dialog)
{
    if (qobject_cast<XScenarioManager*>(&dialog)) return int(XScenarioManager::IDC_START_SCENARIO);
    if (auto* configuration = qobject_cast<XAI_Config*>(&dialog)) {
        QComboBox* a = configuration->Combo(XAI_Config::IDC_PLAYER_A);
        a->setCurrentIndex(a->findData(int(CTRL_COMPUTER.v)));
        configuration->OnOK();
        return configuration->result();
    }
    return 0;
}

} // namespace gh::test
