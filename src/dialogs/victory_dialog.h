#pragma once
// XVictory: the "Scenario Outcome..." dialog. The objective hexes with their value and holder,
// each side's victory points (objectives held, enemy losses, pieces exited off the map), the
// levels of victory of both sides and the outcome in words. It reads the game and changes
// nothing; the menu opens it at any time and the next-segment command at the scenario's end.

#include <map>

#include <QString>

#include "dialogs/modal_dialog.h"
#include "session/victory_outcome.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace gh {

class CQARVDoc;

class XVictory : public ModalDialog {
    Q_OBJECT
public:
    static constexpr int IDC_OBJECTIVES = 1185;
    static constexpr int IDC_LOCATIONS_A = 1106;
    static constexpr int IDC_LOCATIONS_B = 1136;
    static constexpr int IDC_TOTAL_A = 1142;
    static constexpr int IDC_TOTAL_B = 1147;
    static constexpr int IDC_OUTCOME = 1109;

    XVictory(const CQARVDoc& doc, const QString& programDir, QWidget* parent = nullptr);

    // The edit with the given id (a number or the outcome text), nullptr when there is none.
    QLineEdit* Edit(int id) const;
    QTableWidget* Objectives() const { return objectives_; }
    QLabel* Flag(int id) const;

protected:
    void OnInitDialog() override;

private:
    QLineEdit* Add_Edit(int id, int x, int y, int width);
    void Set_Number(int id, int value);

    const CQARVDoc& doc_;
    QTableWidget* objectives_ = nullptr;
    std::map<int, QLineEdit*> edits_;
    std::map<int, QLabel*> flags_;
};

} // namespace gh
