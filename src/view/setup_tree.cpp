// The set-up tree of the unit control panel: the acting side's pieces to place and those placed
// in this segment, rebuilt in full from the record; selecting a line picks its piece for the
// next placement click, and the Remove Unit button takes a placed piece off the map again.

#include "view/qarv_view.h"
#include "state/segment_table.h"

#include <QSignalBlocker>
#include <QTreeWidget>

#include "dialogs/skin_button.h"
#include "session/setup_tree_lines.h"
#include "view/action_timing.h"
#include "view/kept_line_tree.h"
#include "view/multi_tree_ctrl.h"
#include "view/unit_tree_lines.h"

namespace gh {

void CQARVView::Bind_Setup_Tree()
{
    if (setupTreeBound_ || !setupTree) return;
    setupTreeBound_ = true;
    connect(setupTree, &QTreeWidget::currentItemChanged, this, [this] { OnSelchangedSetupTree(); });
}

// Empties the tree without the emptying counting as a change of the selected line.
void CQARVView::Clear_Setup_Tree()
{
    if (!setupTree) return;
    Bind_Setup_Tree();
    const QSignalBlocker quiet(setupTree);
    setupTree->clear();
}

namespace {

bool Placing_Segment(Segment s) { return Is_Placement_Segment(s); }

} // namespace

// The set-up tree and its Remove Unit button are up while a person places the acting side's
// pieces, and away in every other segment.
void CQARVView::Show_Setup_Panel()
{
    if (!setupTree || !buttonRemoveUnit) return;
    const Controller acting = doc_.phasingSide == doc_.scenario.sideA ? doc_.controllerA : doc_.controllerB;
    const bool shown = Placing_Segment(doc_.segment) && acting == CTRL_HUMAN;
    setupTree->setVisible(shown);
    buttonRemoveUnit->setVisible(shown);
}

void CQARVView::Refresh_Setup_Tree()
{
    Clear_Setup_Tree();
    Show_Setup_Panel();
    if (Placing_Segment(doc_.segment) && Setup_Tree_Due(doc_)) Fill_Setup_Tree();
}

void CQARVView::Fill_Setup_Tree()
{
    if (!setupTree) return;
    const ActionTiming::Span panels(ActionPart::Panels);
    QPalette palette = setupTree->palette();
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Base, CMultiTreeCtrl::PANEL_BACKGROUND);
    setupTree->setPalette(palette);
    Clear_Setup_Tree();

    const std::vector<SetupTreeLine> lines = Setup_Tree_Lines(doc_);
    const QSignalBlocker quiet(setupTree);
    std::vector<QTreeWidgetItem*> items;
    for (const SetupTreeLine& line : lines) {
        auto* item = line.parent < 0 ? new QTreeWidgetItem(setupTree) : new QTreeWidgetItem(items[line.parent]);
        item->setText(0, QString::fromStdString(line.text));
        item->setData(0, CMultiTreeCtrl::CODE_ROLE, line.code);
        const int icon = line.parent < 0 ? TREE_ICON_ROOT : Tree_Icon_Of(line.side);
        if (icon < int(resources.treeImages.size())) item->setIcon(0, QIcon(resources.treeImages[icon]));
        QFont font = item->font(0);
        font.setBold(line.bold);
        item->setFont(0, font);
        items.push_back(item);
    }
    // Expanded once every line is in: the root and every piece line.
    for (size_t i = 0; i < items.size(); ++i)
        if (lines[i].parent <= 0) items[i]->setExpanded(true);
    // The piece of the current line was just placed: its line, now among the placed pieces at
    // the foot of the list, stays the current line and is brought into view, so the player sees
    // where it went and Remove Unit takes it back at once.
    for (size_t i = 0; i < items.size(); ++i)
        if (lines[i].parent == 0 && lines[i].bold && lines[i].code == game_->ui.setupTreeLine) {
            setupTree->setCurrentItem(items[i]);
            // Its weapon's line too, where the tree has the room.
            if (auto* kept = qobject_cast<KeptLineTree*>(setupTree))
                kept->Show_Line(items[i], QAbstractItemView::PositionAtCenter);
            break;
        }
    setupTree->update();
}

void CQARVView::OnSelchangedSetupTree()
{
    QTreeWidgetItem* item = setupTree ? setupTree->currentItem() : nullptr;
    const int32_t code = item ? item->data(0, CMultiTreeCtrl::CODE_ROLE).toInt() : SETUP_TREE_ROOT_CODE;
    game_->ui.setupTreeLine = code;
    if (Pick_Setup_Piece(doc_, code)) {
        QFont font = item->font(0);
        font.setBold(true);
        item->setFont(0, font);
    }
    Draw_Map();
    OnSetCursor();
}

void CQARVView::OnRemoveUnit()
{
    QTreeWidgetItem* item = setupTree ? setupTree->currentItem() : nullptr;
    if (!item) return;
    const int32_t code = item->data(0, CMultiTreeCtrl::CODE_ROLE).toInt();
    Remove_Setup_Piece(*game_, code);
    // The piece taken back is shown where it waits again, among the pieces to place.
    QTreeWidgetItem* root = setupTree->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i)
        if (root->child(i)->data(0, CMultiTreeCtrl::CODE_ROLE).toInt() == code) {
            setupTree->scrollToItem(root->child(i));
            break;
        }
}

} // namespace gh
