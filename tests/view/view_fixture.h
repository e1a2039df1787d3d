#pragma once
// A main view built on its own (no frame), from a temporary runtime folder with the given
// options, and made ready by its first update and the end of its sprite sheet's decode.

#include <memory>

#include "app/message_recorder.h"
#include "app/runtime_folder.h"
#include "view/qarv_view.h"

namespace gh::test {

struct ViewFixture {
    explicit ViewFixture(const std::map<std::string, std::string>& options,
                         QSize screen = QSize(1920, 1080))
        : folder(options), doc(std::make_unique<CQARVDoc>())
    {
        doc->OnNewDocument();
        view = std::make_unique<CQARVView>(*doc, dice, ViewEnvironment{.programDir = folder.Path(), .primaryScreen = screen});
        view->OnInitialUpdate();
        view->Finish_Terrain_Sheet();
    }

    RuntimeFolder folder;
    MessageRecorder boxes;
    std::unique_ptr<CQARVDoc> doc;
    Dice dice;
    std::unique_ptr<CQARVView> view;
};

} // namespace gh::test
