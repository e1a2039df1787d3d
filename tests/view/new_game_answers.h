#pragma once
// The answers of a new game between two people started from the scenario manager: the named
// scenario is chosen and started, the player configuration is confirmed as it comes, and the
// turn message and any other window are let go.

#include <functional>

#include <QDialog>
#include <QListWidget>

#include "dialogs/player_configuration_dialog.h"
#include "dialogs/scenario_manager.h"

namespace gh::test {

inline std::function<int(QDialog&)> New_Game_Answers(QString scenario)
{
    return [scenario](QDialog& dialog) {
        if (auto* manager = qobject_cast<XScenarioManager*>(&dialog)) {
            const QList<QListWidgetItem*> found = manager->scenarioList->findItems(scenario, Qt::MatchExactly);
            if (found.isEmpty()) return int(XScenarioManager::IDCANCEL);
            manager->scenarioList->setCurrentItem(found.front());
            return int(XScenarioManager::IDC_START_SCENARIO);
        }
        if (auto* configuration = qobject_cast<XAI_Config*>(&dialog)) {
            configuration->OnOK();
            return configuration->result();
        }
        return 0;
    };
}

} // namespace gh::test
