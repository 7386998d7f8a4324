#pragma once

// What the window tests share beyond the framework's: word lists in a temporary
// folder made current, and a whole game played on them.

#include "FrameworkTest.h"
#include "Unit1.h"
#include "framework/qt/FontFit.h"
#include "framework/qt/Win1251.h"
#include "framework/qt/WindowFit.h"

#include <QtTest>

#include <functional>

// A folder of word lists that is the current folder while the object lives.
class ListFolder
{
public:
    ListFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    ~ListFolder() { QDir::setCurrent(previous_); }

    // Writes the list of a row in the game's format: Windows-1251 and CR LF.
    void Write(int rowLength, const QStringList& words) const
    {
        QFile file(QString("%1.txt").arg(rowLength));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(
            QByteArray::fromStdString(ToWin1251((words + QStringList{"."}).join("\r\n") + "\r\n")));
    }
    void Remove(int rowLength) const { QVERIFY(QFile::remove(QString("%1.txt").arg(rowLength))); }

private:
    QTemporaryDir folder_;
    QString previous_;
};

// Whatever the font: no caption runs under its neighbour or past its room. The
// attempts label ends before the attempts box, the congratulation before the score,
// and each key's letter inside its key.
// On a window drawn smaller, the rooms are smaller alike.
inline void VerifyCaptionsKeepTheirRoom(TForm1& form)
{
    const auto room = [&form](int designWidth) { return Scaled(designWidth, form.Scale()); };
    const QRect label1 = WidgetOf(form.Label1)->geometry();
    QVERIFY2(label1.width() <= room(189),
             qPrintable(QString("Label1 is %1 wide").arg(label1.width())));
    QVERIFY(label1.right() < WidgetOf(form.Edit(76))->geometry().left());
    form.Label3.SetCaption("131");
    form.Label2.FitToCaption(); // as the result shows it
    const QRect label2 = WidgetOf(form.Label2)->geometry();
    QVERIFY2(label2.width() <= room(422),
             qPrintable(QString("Label2 is %1 wide").arg(label2.width())));
    QVERIFY(label2.right() < WidgetOf(form.Label3)->geometry().left());
    QVERIFY(WidgetOf(form.Label3)->geometry().right() < ClientOf(form)->minimumWidth());
    for (int number = 1; number <= 32; ++number) {
        TButton& key = form.Button(number);
        const int width = TextWidth(ButtonOf(key)->font(), ButtonOf(key)->text());
        QVERIFY2(width <= room(key.CaptionRoom()),
                 qPrintable(QString("%1 is %2 wide").arg(ButtonOf(key)->text()).arg(width)));
    }
}

// A game in ten presses: every row's word is one letter repeated, «А», and the
// list's second word, never drawn, is «Я» repeated. False where a row would not
// climb; the score is then 7500 / 10.
inline void WriteOneLetterLists(const ListFolder& lists)
{
    for (int length = 3; length <= 12; ++length)
        lists.Write(length, {QString(length, QChar(u'А')), QString(length, QChar(u'Я'))});
}

inline bool PlayOneLetterGame(TForm1& form)
{
    for (int row = 0; row < 10; ++row) {
        if (!form.Start.Enabled())
            return false;
        ButtonOf(form.Start)->click();
        ButtonOf(form.Button(1))->click(); // «А»
        if (!QTest::qWaitFor([&form] { return !form.Timer1.Enabled(); }))
            return false;
    }
    return form.Game().RevealedCount == 75;
}
