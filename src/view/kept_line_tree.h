#pragma once
// KeptLineTree: a tree whose current line stays wholly in view when the tree's viewport gets
// smaller. The tree lays a longer line out, and brings up its sideways scroll bar, only once the
// event loop runs again: a line just brought into view at the foot of the list would otherwise
// end half under the bar that comes up after.

#include <QTreeWidget>

namespace gh {

class KeptLineTree : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;

    // Brings the line into view and, where the tree has the room, its last child line under it
    // (a placed piece's weapon); hint places the child line.
    void Show_Line(QTreeWidgetItem* line, ScrollHint hint = EnsureVisible);

protected:
    bool viewportEvent(QEvent* event) override;
};

} // namespace gh
