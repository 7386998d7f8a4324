#pragma once

#include "QtTexts.h"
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
};

// The program's icon, every size of the resource MAINICON: what each window's
// title bar, the task bar and the window switcher show. Empty where the program
// carries no such resource.
QIcon ProgramIcon();
