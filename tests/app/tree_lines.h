#pragma once
// The lines of the game's trees (the set-up tree, the unit tree) as a player finds and clicks
// them: by the item code each line carries.

#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "view/multi_tree_ctrl.h"

namespace gh::test {

// The tree's line with the item code, or nullptr.
inline QTreeWidgetItem* Tree_Line(QTreeWidget* tree, int code)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, CMultiTreeCtrl::CODE_ROLE).toInt() == code) return *it;
    return nullptr;
}

// Scrolls the line with the item code into view and clicks it; with Ctrl it is added to the
// lines chosen. False, with nothing clicked, when the tree has no such line.
inline bool Click_Tree_Line(QTreeWidget* tree, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTreeWidgetItem* item = Tree_Line(tree, code);
    if (!item) return false;
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, tree->visualItemRect(item).center());
    return true;
}

} // namespace gh::test
