// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"
#include "platform/application_driver.h"
#include "platform/backend.h"
#include "platform/form.h"
#include "platform/qt/wayland_display.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleHints>

#include <memory>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool HasDisplay() {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
}

// Qt reports a display it cannot reach with a fatal message that blames the
// installation, and aborts with a core dump. While the connection is made,
// the platform's own account of what failed is kept, and a fatal message
// ends the program with one line naming it and a plain failure code.
QString platformProblem;
QtMessageHandler otherMessages = nullptr;

const char* Setting(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value ? value : "unset";
}

void StartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool fromPlatform = context.category && QByteArray(context.category).startsWith("qt.qpa");
    if (type != QtFatalMsg) {
        if (!fromPlatform && otherMessages)
            otherMessages(type, context, message);
        else if (!fromPlatform)
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        else if (platformProblem.isEmpty())
            platformProblem = message.trimmed();
        return;
    }
    const QString problem =
        platformProblem.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : platformProblem;
    std::fprintf(stderr, "%s cannot open its window: %s (QT_QPA_PLATFORM %s, DISPLAY %s)\n",
                 program_invocation_short_name, qPrintable(problem), Setting("QT_QPA_PLATFORM"),
                 Setting("DISPLAY"));
    // Qt aborts once this handler returns, so the failure cannot travel back
    // to main from here; ending now keeps the abort and its core dump away.
    std::_Exit(EXIT_FAILURE);
}

// The program takes no arguments, so none reach Qt either; the process's own
// name stands in the place of the program's name.
int argumentCount = 1;
char* arguments[] = {program_invocation_short_name, nullptr};

class ApplicationDriver : public TApplicationDriver {
public:
    // Qt cannot be torn down once main has returned, so whatever Run did not
    // free is left to the ending process.
    ~ApplicationDriver() override { (void)desktop_.release(); }

    bool Connect() override {
        if (QCoreApplication::instance())
            return true;
        if (!HasDisplay()) {
            std::fprintf(stderr,
                         "%s needs a graphical display: DISPLAY and WAYLAND_DISPLAY are not set.\n",
                         program_invocation_short_name);
            return false;
        }
        if (const std::optional<std::string> problem = UnreachableWaylandDisplay()) {
            std::fprintf(stderr,
                         "%s cannot open its window: %s (QT_QPA_PLATFORM %s, DISPLAY %s)\n",
                         program_invocation_short_name, problem->c_str(),
                         Setting("QT_QPA_PLATFORM"), Setting("DISPLAY"));
            return false;
        }
        otherMessages = qInstallMessageHandler(StartupMessage);
        desktop_ = std::make_unique<QApplication>(argumentCount, arguments);
        qInstallMessageHandler(otherMessages);
        return true;
    }

    void ShowTitle(const String& title) override {
        if (!title.empty())
            QGuiApplication::setApplicationDisplayName(QString::fromStdString(title));
    }

    void RunLoop(TForm&) override { QApplication::exec(); }
    void Disconnect() override { desktop_.reset(); }
    void ProcessMessages() override { QCoreApplication::processEvents(); }

    void ShowErrorBox(const String& title, const String& message) override {
        QMessageBox::critical(QApplication::activeWindow(), QString::fromStdString(title),
                              QString::fromStdString(message));
    }

    int DoubleClickMilliseconds() const override {
        // No key reaches a program that has no desktop yet.
        return qGuiApp ? QGuiApplication::styleHints()->mouseDoubleClickInterval() : 0;
    }

    bool FreesAtExit() const override { return !desktop_; }

private:
    std::unique_ptr<QApplication> desktop_;
};

} // namespace

std::unique_ptr<TApplicationDriver> NewApplicationDriver(TApplication&) {
    return std::make_unique<ApplicationDriver>();
}
