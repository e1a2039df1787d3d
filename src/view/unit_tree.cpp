// The unit tree of the selected hex: rebuilt in full from the record on every change of a piece
// there (the lines and their looks come from unit_tree_lines), shown when a hex is selected,
// emptied and hidden with the selection.

#include "view/qarv_view.h"

#include <QTreeWidget>

#include "rules/checks/selection_checks.h"
#include "session/player_inputs.h"
#include "view/action_timing.h"
#include "view/multi_tree_ctrl.h"
#include "view/unit_tree_lines.h"

namespace gh {
namespace {

uint32_t Colorref(TreeColour c) { return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16; }

} // namespace

CMultiTreeCtrl* CQARVView::Unit_Tree() const { return qobject_cast<CMultiTreeCtrl*>(unitTree); }

void CQARVView::Bind_Unit_Tree(CMultiTreeCtrl* tree)
{
    tree->onSelectionCheck = [this](CMultiTreeCtrl& t) {
        if (Input_Ignored_While_Computer_Plays(*game_, GatedInput::Choose)) return;
        if (ActionTiming* timing = ActionTiming::Active()) timing->Begin("unit tree line");
        const ActionTiming::Span engine(ActionPart::Engine);
        Validate_Selection(*game_, t.Selected_Codes());
    };
}

void CQARVView::Display_Hex_Units()
{
    CMultiTreeCtrl* tree = Unit_Tree();
    if (!tree) return;
    const ActionTiming::Span panels(ActionPart::Panels);
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Base, CMultiTreeCtrl::PANEL_BACKGROUND);
    tree->setPalette(palette);
    tree->clear();
    unitTreeRoot = nullptr;

    const HexPair hex = game_->ui.selectedHex;
    if (hex.x < 0 || hex.x >= MAP_COLUMNS || hex.y < 0 || hex.y >= MAP_ROWS) return;

    const std::vector<UnitTreeLine> lines = Unit_Tree_Lines(doc_, hex.x, hex.y, optColorUnitPanel != 0);
    std::vector<QTreeWidgetItem*> items;
    for (const UnitTreeLine& line : lines) {
        auto* item = line.parent < 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(items[line.parent]);
        item->setText(0, QString::fromStdString(line.text));
        item->setData(0, CMultiTreeCtrl::CODE_ROLE, line.code);
        if (line.icon >= 0 && line.icon < int(resources.treeImages.size()))
            item->setIcon(0, QIcon(resources.treeImages[line.icon]));
        QFont font = item->font(0);
        font.setBold(line.bold);
        item->setFont(0, font);
        if (line.colour) tree->Set_Item_Color(item, Colorref(*line.colour));
        items.push_back(item);
    }
    // Expanded once every line is in (an item expands only with its children in place).
    for (size_t i = 0; i < items.size(); ++i) items[i]->setExpanded(lines[i].expanded);
    unitTreeRoot = items.empty() ? nullptr : items.front();
}

void CQARVView::Show_Unit_Tree()
{
    if (unitTree) unitTree->show();
}

void CQARVView::Clear_Unit_Tree()
{
    if (unitTree) unitTree->clear();
    unitTreeRoot = nullptr;
}

} // namespace gh
