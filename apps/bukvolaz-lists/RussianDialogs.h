#pragma once

#include <QString>
#include <QTranslator>

class QWidget;

// The system's file dialogs and boxes in Russian whatever the system's language, as the
// window's own texts are: Qt's Russian texts loaded by name rather than by the user's
// locale, with the few that Qt leaves in English or counts wrong put right.

// Installs Qt's Russian texts for as long as the object lives.
class RussianQtTexts
{
public:
    RussianQtTexts();
    ~RussianQtTexts();
    RussianQtTexts(const RussianQtTexts&) = delete;
    RussianQtTexts& operator=(const RussianQtTexts&) = delete;

    // False when Qt's Russian translation (qtbase_ru.qm) is not to be found.
    bool Loaded() const { return loaded_; }

private:
    // Texts Qt's translation keeps in English: the box's «ОК».
    class Corrections : public QTranslator
    {
    public:
        QString translate(const char* context, const char* source, const char* disambiguation,
                          int n) const override;
        bool isEmpty() const override { return false; }
    };
    QTranslator qtbase_;
    Corrections corrections_;
    bool loaded_ = false;
};

// The file dialogs, as QFileDialog's static functions, but counting the size column's bytes
// in Russian: «11 байт», not «11 байты» as Qt's locale data has it for every number.
QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter);
QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& path,
                         const QString& filter);
QString ChooseFolder(QWidget* parent, const QString& title, const QString& folder);
