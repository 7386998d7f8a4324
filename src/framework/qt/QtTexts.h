#pragma once

#include <QLocale>
#include <QTranslator>

// Loads Qt's own texts in the locale's language: from the Qt installation, or else
// from those the program carries for a Qt with no installation beside it, as on
// Windows. False when there are none in that language.
bool LoadQtTexts(QTranslator& translator, const QLocale& locale);

// Qt's own texts (a dialog's buttons and captions, a box's context menu) in the user's
// language, as the desktop's controls speak it, for as long as the translator lives.
// Without a translation they stay in English, and the result is false; the programs' own
// texts are Russian either way.
bool UseQtTexts(QTranslator& translator);
