#include "app/window_system_start.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

namespace gh {

namespace {

// A message of Qt's held back, with the context it came with.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// The watch's state: Qt's message handler is a plain function.
bool watching = false;
QtMessageHandler usualHandler = nullptr;
CommandLineReply failureReply;
std::vector<HeldMessage> heldMessages;
std::mutex heldMessagesMutex;  // a thread of Qt's may say something meanwhile

void Pass_On(const HeldMessage& message)
{
    const QMessageLogContext context(message.file.isNull() ? nullptr : message.file.constData(), message.line,
                                     message.function.isNull() ? nullptr : message.function.constData(),
                                     message.category.isNull() ? nullptr : message.category.constData());
    usualHandler(message.type, context, message.text);
}

void Pass_On_Held()
{
    std::vector<HeldMessage> held;
    {
        const std::lock_guard<std::mutex> lock(heldMessagesMutex);
        held.swap(heldMessages);
    }
    for (const HeldMessage& message : held) Pass_On(message);
}

void Watch_Message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // A fatal report while Qt has no platform yet is its window system failing to start.
    if (type == QtFatalMsg && QGuiApplication::platformName().isEmpty()) {
        std::fputs(failureReply.standardOutput.c_str(), stdout);
        std::fputs(failureReply.standardError.c_str(), stderr);
        std::fflush(nullptr);
        // Not exit(): the application object is half made, and the static objects' ends would
        // run under it.
        std::_Exit(failureReply.status);
    }
    {
        const std::lock_guard<std::mutex> lock(heldMessagesMutex);
        heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
    }
    // Any other fatal report ends the program as Qt would, its lead-up said first.
    if (type == QtFatalMsg) Pass_On_Held();
}

} // namespace

WindowSystemStartWatch::WindowSystemStartWatch(CommandLineReply failure)
{
    failureReply = std::move(failure);
    watching = true;
    usualHandler = qInstallMessageHandler(Watch_Message);
}

WindowSystemStartWatch::~WindowSystemStartWatch() { End(); }

void WindowSystemStartWatch::End()
{
    if (!watching) return;
    watching = false;
    qInstallMessageHandler(usualHandler);
    Pass_On_Held();
}

} // namespace gh
