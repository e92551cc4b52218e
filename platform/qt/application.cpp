// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include "platform/exception.h"
#include "platform/form.h"
#include "platform/qt/native.h"
#include "platform/qt/wayland_display.h"

#include <QApplication>
#include <QMessageBox>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

TApplication theApplication;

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

} // namespace

TApplication* const Application = &theApplication;

TApplication::TApplication() : TComponent(nullptr), native_(std::make_unique<Native>()) {}

TApplication::~TApplication() {
    // Qt cannot be torn down once main has returned, so whatever Run did not
    // free is left to the ending process.
    if (native_->desktop) {
        AbandonComponents();
        (void)native_->desktop.release();
    }
}

bool TApplication::Initialize() {
    if (QCoreApplication::instance())
        return true;
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "%s needs a graphical display: DISPLAY and WAYLAND_DISPLAY are not set.\n",
                     program_invocation_short_name);
        return false;
    }
    if (const std::optional<std::string> problem = UnreachableWaylandDisplay()) {
        std::fprintf(stderr, "%s cannot open its window: %s (QT_QPA_PLATFORM %s, DISPLAY %s)\n",
                     program_invocation_short_name, problem->c_str(), Setting("QT_QPA_PLATFORM"),
                     Setting("DISPLAY"));
        return false;
    }
    otherMessages = qInstallMessageHandler(StartupMessage);
    native_->desktop = std::make_unique<QApplication>(argumentCount, arguments);
    qInstallMessageHandler(otherMessages);
    SetTitle(title_);
    return true;
}

void TApplication::SetTitle(const String& title) {
    title_ = title;
    if (QCoreApplication::instance() && !title_.empty())
        QGuiApplication::setApplicationDisplayName(QString::fromStdString(title_));
}

void TApplication::Run() {
    if (!mainForm_ || !QCoreApplication::instance())
        return;
    mainForm_->Show();
    QApplication::exec();
    mainForm_ = nullptr;
    DestroyComponents();
    native_->desktop.reset();
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents();
}

void TApplication::ShowException(const Exception& error) {
    QMessageBox::critical(QApplication::activeWindow(), QString::fromStdString(title_),
                          QString::fromStdString(error.Message()));
}
