// The line-of-sight check of the Tools menu: opening it times a full fog-of-war recompute and
// shows how many silent tests that recompute made, counted from 0 whether fog of war is on or
// off (off, the recompute makes none).

#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "dialogs/modal_script.h"
#include "dialogs/reference_dialogs.h"
#include "game/game.h"
#include "state/document.h"
#include "view/command_ids.h"
#include "view/view_fixture.h"

namespace gh {
namespace {

TEST(LosCheckCommand, ShowsTheTestsOfTheRecomputeAlone)
{
    test::ViewFixture f(test::Windowed(1280, 1024));
    CQARVView& v = *f.view;
    v.game().ui.gameRunning = true;
    for (FogOfWar fog : {FOW_OFF, FOW_ON}) {
        f.doc->scenario.fogOfWar = fog;
        // Tests made since the last recompute (the line-of-sight tool, the computer's searches).
        v.game().ui.losCheckCount = 57;
        std::string shown;
        test::ModalScript script([&](QDialog& d) {
            shown = static_cast<XLOSCheck&>(d).Timing()->text().toStdString();
            return int(QDialog::Rejected);
        });
        v.OnCommand(cmd::LOS_CHECK);
        ASSERT_EQ(script.runs.size(), 1u);
        const std::string tail = "seconds, Check_LOS_FOW() executed: 0 times";
        ASSERT_GE(shown.size(), tail.size());
        EXPECT_EQ(shown.substr(shown.size() - tail.size()), tail) << (fog == FOW_ON ? "on" : "off");
    }
}

} // namespace
} // namespace gh
