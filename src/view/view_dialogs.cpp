// The menu commands that open a window on the game and change nothing: the order-of-battle
// panel, the scenario's outcome, attributes and description, the About box, the terrain effect
// chart and the line-of-sight check.

#include "view/qarv_view.h"

#include <QFont>
#include <QTreeWidget>

#include "board/fog_of_war.h"
#include "dialogs/reference_dialogs.h"
#include "dialogs/scenario_attributes_dialog.h"
#include "dialogs/victory_dialog.h"
#include "session/los_check.h"
#include "session/oob_tree_lines.h"
#include "state/scenario_file.h"
#include "view/action_timing.h"
#include "view/multi_tree_ctrl.h"

namespace gh {

// --- the order-of-battle panel

void CQARVView::Build_OOB_Tree(int clearOnly)
{
    if (!oobTree) return;
    const ActionTiming::Span panels(ActionPart::Panels);
    QPalette palette = oobTree->palette();
    palette.setColor(QPalette::Base, Qt::white);
    oobTree->setPalette(palette);
    oobTree->clear();
    if (clearOnly) return;
    const std::vector<OobTreeLine> lines = OOB_Tree_Lines(doc_);
    std::vector<QTreeWidgetItem*> items;
    items.reserve(lines.size());
    for (const OobTreeLine& line : lines) {
        auto* item = line.parent < 0 ? new QTreeWidgetItem(oobTree) : new QTreeWidgetItem(items[line.parent]);
        item->setText(0, QString::fromStdString(line.text));
        item->setData(0, CMultiTreeCtrl::CODE_ROLE, line.code);
        if (line.icon < int(resources.treeImages.size())) item->setIcon(0, QIcon(resources.treeImages[line.icon]));
        if (line.bold) {
            QFont font = item->font(0);
            font.setBold(true);
            item->setFont(0, font);
        }
        items.push_back(item);
    }
    for (size_t i = 0; i < items.size(); ++i)
        if (lines[i].expanded) items[i]->setExpanded(true);
}

void CQARVView::OnOrderOfBattle()
{
    if (!oobTree) return;
    if (oobPanelShown) {
        oobPanelShown = 0;
        Build_OOB_Tree(1);
        oobTree->hide();
        Draw_Map();
        return;
    }
    Build_OOB_Tree(0);
    oobTree->setGeometry(0, 0, width() - hexMetrics.rightPanelWidth, height() - hexMetrics.bottomPanelHeight);
    oobPanelShown = 1;
    oobTree->show();
    oobTree->raise();
    QPalette palette = oobTree->palette();
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Base, CMultiTreeCtrl::PANEL_BACKGROUND);
    oobTree->setPalette(palette);
    oobTree->update();
}

// --- the scenario's outcome, attributes and description

void CQARVView::OnScenarioVictory()
{
    XVictory dialog(doc_, programDir, this);
    dialog.DoModal();
    Return_Focus();
}

void CQARVView::Show_Victory_Dialog()
{
    const ActionTiming::Span window(ActionPart::Window);
    OnScenarioVictory();
}

void CQARVView::OnScenarioAttributes()
{
    XScenarioAttributes dialog(doc_, programDir, this);
    dialog.DoModal();
    Return_Focus();
}

void CQARVView::OnScenarioDescription()
{
    const std::string path = Scenario_File_Path(doc_);
    const QString title = QString::fromLatin1(doc_.scenario.title, int(strnlen(doc_.scenario.title, SCENARIO_TITLE_SIZE)));
    XDescription dialog(title, QString::fromLatin1(Read_Scenario_Description(path)), this);
    dialog.DoModal();
    Return_Focus();
}

// --- Help and Tools

void CQARVView::OnAppAbout()
{
    XAboutDialog dialog(programDir, windowSettings, primaryScreen_, this);
    dialog.DoModal();
    Return_Focus();
}

void CQARVView::OnTerrainEffectChart()
{
    xTerrainEffectChart dialog(this);
    dialog.DoModal();
    Return_Focus();
}

void CQARVView::OnLOSCheck()
{
    Draw_Map();
    // Opening the check recomputes fog of war for the game as it stands, timed, and shows the
    // tests of that recompute alone: the count starts from 0 also when fog of war is off (the
    // recompute then makes none and leaves the count alone).
    XLOSCheck dialog([this] {
        if (!game_->ui.gameRunning) return 0;
        game_->ui.losCheckCount = 0;
        Update_FOW(*game_);
        return int(game_->ui.losCheckCount);
    }, this);
    if (dialog.DoModal() == QDialog::Accepted && game_->ui.gameRunning)
        Check_LOS_Between(*game_, dialog.sourceX, dialog.sourceY, dialog.destX, dialog.destY);
    Draw_Map();
    Return_Focus();
}

} // namespace gh
