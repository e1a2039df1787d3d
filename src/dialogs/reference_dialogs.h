#pragma once
// Three dialogs that tell the player something and change nothing in the game:
// - XAboutDialog: the picture, the version and the window mode;
// - xTerrainEffectChart: the terrain effect chart, a fixed reference table;
// - XLOSCheck: two hexes picked by their coordinates, to ask whether they see each other. As it
//   opens it times a full fog-of-war recompute and shows the time and the number of tests.

#include <functional>

#include <QSize>
#include <QString>

#include "dialogs/modal_dialog.h"
#include "platform/window_settings.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace gh {

class XAboutDialog : public ModalDialog {
    Q_OBJECT
public:
    static constexpr int IDC_VERSION = 1139;
    // window: the window settings the game runs with; screen: the screen size in pixels.
    XAboutDialog(const QString& programDir, const WindowSettings& window, QSize screen,
                 QWidget* parent = nullptr);
    QLineEdit* Version() const { return version_; }

protected:
    void OnInitDialog() override;

private:
    WindowSettings window_;
    QSize screen_;
    QLineEdit* version_ = nullptr;
};

// The chart's rows: terrain, DEF, LOS, and the four movement columns.
struct TerrainChartLine {
    const char* terrain;
    const char* def;
    const char* los;
    const char* personnel;
    const char* armouredCar;
    const char* fullyTracked;
    const char* halfTrack;
};
inline constexpr int TERRAIN_CHART_LINES = 18;
extern const TerrainChartLine TERRAIN_EFFECT_CHART[TERRAIN_CHART_LINES];

class xTerrainEffectChart : public ModalDialog {
    Q_OBJECT
public:
    static constexpr int IDC_CHART = 1157;
    explicit xTerrainEffectChart(QWidget* parent = nullptr);
    QTableWidget* Chart() const { return chart_; }

protected:
    void OnInitDialog() override;

private:
    QTableWidget* chart_ = nullptr;
};

class XLOSCheck : public ModalDialog {
    Q_OBJECT
public:
    static constexpr int IDC_SOURCE_X = 1222;
    static constexpr int IDC_SOURCE_Y = 1224;
    static constexpr int IDC_DEST_X = 1217;
    static constexpr int IDC_DEST_Y = 1054;
    static constexpr int IDC_TIMING = 1143;

    // recompute: the full fog-of-war recompute, answering the number of line-of-sight tests it
    // made; it is timed as the dialog opens.
    XLOSCheck(std::function<int()> recompute, QWidget* parent = nullptr);

    QComboBox* List(int id) const;
    QLineEdit* Timing() const { return timing_; }
    // The four chosen list indices after OK.
    int sourceX = -1, sourceY = -1, destX = -1, destY = -1;

    void OnOK();

protected:
    void OnInitDialog() override;

private:
    std::function<int()> recompute_;
    QComboBox* lists_[4] = {};
    QLineEdit* timing_ = nullptr;
};

} // namespace gh
