#pragma once
// CMultiTreeCtrl: the tree of the unit control panel. A tree widget with three additions:
// Ctrl+click adds a line to the selection or takes it out (a plain press selects exactly the
// line whose row it hits, the blank part after the text included, and dragging it over other
// lines selects none of them);
// every left-button release runs the segment's selection check; each line may carry its own
// text colour and font, drawn over the standard look (a selected line keeps the standard
// highlight, whether the tree has the focus or not).

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QTreeWidget>

namespace gh {

class CMultiTreeCtrl : public QTreeWidget {
    Q_OBJECT
public:
    // The item-data role holding a line's item code.
    static constexpr int CODE_ROLE = Qt::UserRole;
    // COLORREF of an entry meaning "the system's window-text colour".
    static constexpr uint32_t SYSTEM_TEXT_COLOUR = 0xFFFFFFFFu;
    // The panel background the coloured lines are drawn on.
    static const QColor PANEL_BACKGROUND;

    explicit CMultiTreeCtrl(QWidget* parent = nullptr);
    ~CMultiTreeCtrl() override;

    // Gives the line a colour (a COLORREF: 0x00BBGGRR, or SYSTEM_TEXT_COLOUR). A line that has an
    // entry keeps its font; a new entry has no face name, so the tree's own font is used.
    void Set_Item_Color(QTreeWidgetItem* item, uint32_t colour);
    // Sets the font face of a line's entry (empty: the tree's font). Makes an entry if needed.
    void Set_Item_Font(QTreeWidgetItem* item, const QString& faceName);
    // The line's entry colour, or nothing when it has none.
    std::optional<uint32_t> Item_Color(const QTreeWidgetItem* item) const;

    // Selects or unselects the item with all its descendants and all its following siblings
    // with theirs. From the first root item with false it clears every mark of the tree.
    void Set_Branch_Selected(QTreeWidgetItem* item, bool selected);

    // The codes of the selected lines, walking each item, then its children, then its next
    // sibling.
    std::vector<int32_t> Selected_Codes() const;

    // What a line is drawn in: the font (weight 700 for a bold line) and the text colour, or
    // nothing when the standard look stays (no entry, or selected).
    struct LineLook {
        QFont font;
        QColor text;
    };
    std::optional<LineLook> Line_Look(const QTreeWidgetItem* item) const;

    // The selection check each release runs; the view binds it to the segment's check.
    std::function<void(CMultiTreeCtrl&)> onSelectionCheck;

    int32_t ctrlClick = 0;
    int32_t hexX = 0;
    int32_t hexY = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The line whose row holds the height y, wherever across the row: the column is only as wide
    // as the longest text.
    QTreeWidgetItem* Row_Item(int y) const;
    void Validate_Selection();
};

} // namespace gh
