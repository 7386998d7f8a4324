#include "framework/qt/Win1251.h"

#include <QtTest>

// Each platform converts with its own code-page support; both must agree with the
// code page's table, written out here independently of either.
class TestWin1251 : public QObject
{
    Q_OBJECT

private slots:
    void textAndBytesConvertBothWays_data();
    void textAndBytesConvertBothWays();
    void everyDefinedByteSurvivesTheRoundTrip();
};

void TestWin1251::textAndBytesConvertBothWays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QByteArray capitals, smalls;
    for (int code = 0xC0; code <= 0xDF; ++code) {
        capitals += static_cast<char>(code);
        smalls += static_cast<char>(code + 0x20);
    }
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("capitals А to Я")
        << QString::fromUtf8("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ") << capitals;
    QTest::newRow("small а to я") << QString::fromUtf8("абвгдежзийклмнопрстуфхцчшщъыьэюя")
                                  << smalls;
    QTest::newRow("Ё and ё") << QString::fromUtf8("Ёё") << QByteArray("\xA8\xB8");
    QTest::newRow("ASCII kept") << QString("Cannot open file 12.txt")
                                << QByteArray("Cannot open file 12.txt");
    QTest::newRow("signs") << QString::fromUtf8("№ «.» —") << QByteArray("\xB9 \xAB.\xBB \x97");
    QTest::newRow("line ends") << QString::fromUtf8("КОТ\r\n.\r")
                               << QByteArray("\xCA\xCE\xD2\r\n.\r");
}

void TestWin1251::textAndBytesConvertBothWays()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(FromWin1251(std::string_view(bytes.constData(), bytes.size())), text);
    QCOMPARE(QByteArray::fromStdString(ToWin1251(text)), bytes);
}

// 0x98 is the one byte the code page leaves undefined.
void TestWin1251::everyDefinedByteSurvivesTheRoundTrip()
{
    std::string all;
    for (int code = 0; code < 256; ++code)
        if (code != 0x98)
            all += static_cast<char>(code);
    const QString text = FromWin1251(all);
    QCOMPARE(text.size(), qsizetype(all.size()));
    QCOMPARE(ToWin1251(text), all);
}

QTEST_GUILESS_MAIN(TestWin1251)
#include "tst_win1251.moc"
