#include "view/multi_tree_ctrl.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace gh {
namespace {

// The colour entry of a line lives in the line itself, so it goes when the line is deleted.
constexpr int COLOUR_ROLE = Qt::UserRole + 1;
constexpr int FACE_ROLE = Qt::UserRole + 2;

QColor From_Colorref(uint32_t colour)
{
    if (colour == CMultiTreeCtrl::SYSTEM_TEXT_COLOUR) return QApplication::palette().color(QPalette::WindowText);
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Draws a line with an entry in its own colour and font over the panel background.
class ColourDelegate : public QStyledItemDelegate {
public:
    explicit ColourDelegate(CMultiTreeCtrl* tree) : QStyledItemDelegate(tree), tree_(tree) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto look = tree_->Line_Look(tree_->itemFromIndex(index));
        if (!look) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem coloured(option);
        coloured.font = look->font;
        coloured.palette.setColor(QPalette::Text, look->text);
        coloured.palette.setColor(QPalette::HighlightedText, look->text);
        coloured.palette.setColor(QPalette::Highlight, CMultiTreeCtrl::PANEL_BACKGROUND);
        coloured.backgroundBrush = CMultiTreeCtrl::PANEL_BACKGROUND;
        QStyledItemDelegate::paint(painter, coloured, index);
    }

private:
    CMultiTreeCtrl* tree_;
};

} // namespace

const QColor CMultiTreeCtrl::PANEL_BACKGROUND(50, 50, 61);

CMultiTreeCtrl::CMultiTreeCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setSelectionMode(QAbstractItemView::MultiSelection);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setItemDelegate(new ColourDelegate(this));
}

CMultiTreeCtrl::~CMultiTreeCtrl() = default;

void CMultiTreeCtrl::Set_Item_Color(QTreeWidgetItem* item, uint32_t colour)
{
    if (!item) return;
    item->setData(0, COLOUR_ROLE, QVariant::fromValue<uint32_t>(colour));
    if (!item->data(0, FACE_ROLE).isValid()) item->setData(0, FACE_ROLE, QString());
}

void CMultiTreeCtrl::Set_Item_Font(QTreeWidgetItem* item, const QString& faceName)
{
    if (!item) return;
    if (!item->data(0, COLOUR_ROLE).isValid()) item->setData(0, COLOUR_ROLE, QVariant::fromValue<uint32_t>(SYSTEM_TEXT_COLOUR));
    item->setData(0, FACE_ROLE, faceName);
}

std::optional<uint32_t> CMultiTreeCtrl::Item_Color(const QTreeWidgetItem* item) const
{
    const QVariant v = item ? item->data(0, COLOUR_ROLE) : QVariant();
    if (!v.isValid()) return std::nullopt;
    return v.value<uint32_t>();
}

std::optional<CMultiTreeCtrl::LineLook> CMultiTreeCtrl::Line_Look(const QTreeWidgetItem* item) const
{
    const auto colour = Item_Color(item);
    if (!colour) return std::nullopt;
    // A chosen line keeps the standard highlight, also while a dialog or the map has the focus:
    // the player must see which pieces will act.
    if (item->isSelected()) return std::nullopt;
    QFont font = this->font();
    const QString face = item->data(0, FACE_ROLE).toString();
    if (!face.isEmpty()) font.setFamily(face);
    if (item->font(0).bold()) font.setWeight(QFont::Bold);
    return LineLook{font, From_Colorref(*colour)};
}

void CMultiTreeCtrl::Set_Branch_Selected(QTreeWidgetItem* item, bool selected)
{
    while (item) {
        if (item->childCount()) Set_Branch_Selected(item->child(0), selected);
        item->setSelected(selected);
        QTreeWidgetItem* parent = item->parent();
        item = parent ? parent->child(parent->indexOfChild(item) + 1)
                      : topLevelItem(indexOfTopLevelItem(item) + 1);
    }
}

std::vector<int32_t> CMultiTreeCtrl::Selected_Codes() const
{
    std::vector<int32_t> codes;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        if (item->isSelected()) codes.push_back(item->data(0, CODE_ROLE).toInt());
        for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
    };
    for (int i = 0; i < topLevelItemCount(); ++i) walk(topLevelItem(i));
    return codes;
}

void CMultiTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        // The selection changes on the release; the press only takes the focus.
        ctrlClick = 1;
        setFocus();
        return;
    }
    const QPoint at = event->position().toPoint();
    QTreeWidgetItem* row = Row_Item(at.y());
    if (row) Set_Branch_Selected(topLevelItem(0), false);
    QTreeWidget::mousePressEvent(event);
    // Beside its text the press is still on the line, and selects it as a press on the text does.
    if (row && !itemAt(at)) {
        setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
        row->setSelected(true);
    }
}

// Only a Ctrl+click adds a line: a press dragged over other lines leaves the pressed one alone
// selected.
void CMultiTreeCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) return;
    QTreeWidget::mouseMoveEvent(event);
}

QTreeWidgetItem* CMultiTreeCtrl::Row_Item(int y) const
{
    return itemAt(QPoint(std::max(0, header()->sectionViewportPosition(0)), y));
}

void CMultiTreeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QTreeWidget::mouseReleaseEvent(event);
        return;
    }
    QTreeWidgetItem* hit = itemAt(event->position().toPoint());
    if (ctrlClick && hit) {
        const bool toggled = !hit->isSelected();
        QTreeWidgetItem* caret = currentItem();
        const bool caretSelected = caret && caret->isSelected();
        setCurrentItem(hit, 0, QItemSelectionModel::NoUpdate);
        hit->setSelected(toggled);
        if (caret && caret != hit) caret->setSelected(caretSelected);
    }
    Validate_Selection();
    ctrlClick = 0;
    QTreeWidget::mouseReleaseEvent(event);
}

void CMultiTreeCtrl::Validate_Selection()
{
    if (onSelectionCheck) onSelectionCheck(*this);
}

} // namespace gh
