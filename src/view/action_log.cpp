// The action log: the read-only rich-text box of the unit control panel where the rules report,
// one line at a time. Lines are white, or in the caller's colour while the Color Action Log
// Window option is on; the newest lines scroll into view and show at once, also inside long
// handlers such as the computer's turn.

#include "view/qarv_view.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include "session/log_filter.h"
#include "view/action_timing.h"

namespace gh {

void CQARVView::Log_Write(const std::string& line) { Log_Write_Color(line, LogColour{255, 255, 255}); }

void CQARVView::Log_Write_Color(const std::string& line, LogColour colour)
{
    if (!logEdit || Log_Is_Silenced(doc_)) return;
    const ActionTiming::Span panels(ActionPart::Panels);
    const QColor shown = optColorLog ? QColor(colour.r, colour.g, colour.b) : QColor(Qt::white);
    QTextCursor cursor(logEdit->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(shown);
    // A line may hold line breaks of its own; each starts a line of the log.
    QString text = QString::fromStdString(line);
    text.replace("\r\n", "\n");
    cursor.insertText(text + "\n", format);
    logEdit->verticalScrollBar()->setValue(logEdit->verticalScrollBar()->maximum());
    logEdit->repaint();
}

void CQARVView::Log_Clear()
{
    if (!logEdit) return;
    const ActionTiming::Span panels(ActionPart::Panels);
    logEdit->clear();
    logEdit->repaint();
}

QString CQARVView::Log_Get_Text() const { return logEdit ? logEdit->toPlainText() : QString(); }

} // namespace gh
