#pragma once

#include "framework/TApplication.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

class TApplication::Native
{
public:
    Native(int& argc, char** argv);

    QApplication qtApplication;
    QTranslator qtTexts;
    QString title;
};

// Loads Qt's own texts in the locale's language: from the Qt installation, or else
// from those the program carries for a Qt with no installation beside it, as on
// Windows. False when there are none in that language.
bool LoadQtTexts(QTranslator& translator, const QLocale& locale);

// The program's icon, every size of the resource MAINICON: what each window's
// title bar, the task bar and the window switcher show. Empty where the program
// carries no such resource.
QIcon ProgramIcon();

QString ApplicationTitle(const QString& executablePath);

// A message as the error box shows it: a full stop is added unless the message
// is empty or ends in a character whose code is at most that of the full stop.
QString ErrorBoxText(const QString& message);
