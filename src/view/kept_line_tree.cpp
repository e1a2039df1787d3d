#include "view/kept_line_tree.h"

#include <QResizeEvent>

namespace gh {

void KeptLineTree::Show_Line(QTreeWidgetItem* line, ScrollHint hint)
{
    if (!line) return;
    if (const int children = line->childCount()) scrollToItem(line->child(children - 1), hint);
    scrollToItem(line);
}

bool KeptLineTree::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::Resize) return QTreeWidget::viewportEvent(event);
    // Only a line the player could see wholly is kept: one scrolled away stays where it is.
    QTreeWidgetItem* line = currentItem();
    const QRect row = line ? visualItemRect(line) : QRect();
    const bool wasShown = row.isValid() && row.top() >= 0 &&
                          row.bottom() < static_cast<QResizeEvent*>(event)->oldSize().height();
    const bool handled = QTreeWidget::viewportEvent(event);  // the scroll bars follow the new size
    if (wasShown) Show_Line(line);
    return handled;
}

} // namespace gh
