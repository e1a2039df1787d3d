#pragma once
// The lines of a dialog's drop-down lists as tables: each line's text and the item data it
// carries.

#include <cstddef>

#include <QComboBox>

namespace gh {

struct ComboLine {
    const char* text;
    int data;
};

template <size_t N>
void Add_Lines(QComboBox* combo, const ComboLine (&lines)[N])
{
    for (const ComboLine& line : lines) combo->addItem(line.text, line.data);
}

} // namespace gh
