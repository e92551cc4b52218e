// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor for the start-up: the program's first screen as plain Qt
// makes it, a window of the same size with nine plain controls at the same
// places, with the same texts and font, and nothing of the program's own.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

QLabel* WrappedLabel(const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setWordWrap(true);
    return label;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    window.setFont(font);
    window.setWindowTitle(QString::fromUtf8("Кворнел"));
    window.resize(311, 237);

    struct Place {
        QWidget* Control;
        QRect Box;
    };
    const Place places[] = {
        {WrappedLabel("        Запущенная вами программа является тестом определения степени "
                      "уверенности в себе. Если у Вас хватит уверенности пройти тест, - жмите "
                      "начать и отвечайте на 30 вопросов, выражая степень своего согласия или "
                      "не согласия."),
         {8, 8, 277, 65}},
        {new QRadioButton(QString::fromUtf8("очень характерно для меня")), {24, 80, 180, 17}},
        {new QRadioButton(QString::fromUtf8("скорее да, чем нет")), {24, 96, 180, 17}},
        {new QRadioButton(QString::fromUtf8("50 на 50")), {24, 112, 180, 17}},
        {new QRadioButton(QString::fromUtf8("скорее нет, чем да")), {24, 128, 180, 17}},
        {new QRadioButton(QString::fromUtf8("описание совсем не верно")), {24, 144, 180, 17}},
        {new QPushButton(QString::fromUtf8("Начать")), {8, 168, 281, 25}},
        {WrappedLabel("В конце теста Вы увидите на 120 бальной шкале - на сколько вы себя "
                      "оцениваете."),
         {8, 200, 272, 26}},
        {new QProgressBar, {296, 8, 9, 225}},
    };
    for (const Place& place : places) {
        place.Control->setParent(&window);
        place.Control->setGeometry(place.Box);
    }

    window.show();
    return QApplication::exec();
}
