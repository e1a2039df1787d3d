// Grimhollow: the program's entry point.
//
//   grimhollow [--grab FILE.png]
// --grab paints the first window, saves it as a picture and exits (used to check the look of the
// game on a machine without a screen: QT_QPA_PLATFORM=offscreen ./grimhollow --grab shot.png).

#include <QApplication>
#include <QTimer>
#include <memory>

#include "app/startup_window.h"
#include "game/game.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Grimhollow");

    QString grabFile;
    const QStringList args = QApplication::arguments();
    int grabAt = args.indexOf("--grab");
    if (grabAt >= 0 && grabAt + 1 < args.size()) grabFile = args[grabAt + 1];

    // The one game-state record of the program's life, reset as for a new game.
    auto doc = std::make_unique<gh::CQARVDoc>();
    doc->OnNewDocument();

    gh::StartupWindow window;
    window.show();
    if (!grabFile.isEmpty()) {
        QTimer::singleShot(500, [&] {
            bool saved = window.grab().save(grabFile);
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
