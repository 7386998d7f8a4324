/*
 * Loads Qt's qtbase texts from the first folder that has them, then installs them in the
 * application.
 */
#include "QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

bool LoadQtTexts(QTranslator& translator, const QLocale& locale)
{
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(":/translations")})
        if (translator.load(locale, "qtbase", "_", folder))
            return true;
    return false;
}

bool UseQtTexts(QTranslator& translator)
{
    // A failed load skips the install.
    return LoadQtTexts(translator, QLocale()) && QCoreApplication::installTranslator(&translator);
}
