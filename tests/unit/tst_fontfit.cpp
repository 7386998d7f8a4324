// The design's fonts where the machine has them, and stand-ins narrowed to keep a
// caption in its room where it has not.
#include "framework/qt/FontFit.h"
#include "framework/qt/Native.h"

#include <QApplication>
#include <QFontDatabase>
#include <QtTest>

class TestFontFit : public QObject
{
    Q_OBJECT

private slots:
    void wideFontIsNarrowedToFitAtItsHeight_data();
    void wideFontIsNarrowedToFitAtItsHeight();
    void firstInstalledFamilyIsFound_data();
    void firstInstalledFamilyIsFound();
    void fontIsDrawnInItsFirstInstalledFamily();
    void installedFamilyKeepsItsWidth();
    void standInIsNarrowedToTheRoom();
};

void TestFontFit::wideFontIsNarrowedToFitAtItsHeight_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("fits already") << 16 << true << "Общее" << 189;
    QTest::newRow("attempts label") << 16 << true << "Общее число попыток" << 189;
    QTest::newRow("congratulation") << 27 << true << "Поздравляем! Ваш результат:" << 422;
    QTest::newRow("a key's letter") << 11 << false << "Щ" << 9;
    QTest::newRow("a third narrower") << 27 << true << "Поздравляем! Ваш результат:" << 320;
}

// DejaVu Sans is wider than the design's font: it has to be narrowed to fit.
void TestFontFit::wideFontIsNarrowedToFitAtItsHeight()
{
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFont wide("DejaVu Sans");
    wide.setPixelSize(pixels);
    wide.setBold(bold);
    QCOMPARE(QFontInfo(wide).family(), QString("DejaVu Sans"));
    const bool fits = TextWidth(wide, text) <= width;

    const QFont fitted = NarrowedToFit(wide, {"А", text}, width);
    QVERIFY2(TextWidth(fitted, text) <= width,
             qPrintable(QString("%1 px").arg(TextWidth(fitted, text))));
    QCOMPARE(fitted.pixelSize(), pixels);
    QCOMPARE(fitted.bold(), bold);
    QCOMPARE(fitted == wide, fits);
}

void TestFontFit::firstInstalledFamilyIsFound_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QString>("found");
    QTest::newRow("the first installed, not the first named")
        << QStringList{"No Such Family", "DejaVu Sans", "Liberation Sans"} << "DejaVu Sans";
    QTest::newRow("named in any case") << QStringList{"dejavu sans"} << "dejavu sans";
    QTest::newRow("none installed") << QStringList{"No Such Family", "Nor This"} << "";
}

void TestFontFit::firstInstalledFamilyIsFound()
{
    QFETCH(QStringList, families);
    QFETCH(QString, found);
    QCOMPARE(FirstInstalledFamily(families), found);
}

// Straight from the family found, not from a list that Qt would look each up in.
void TestFontFit::fontIsDrawnInItsFirstInstalledFamily()
{
    const QFont font = ToQFont({{"No Such Family", "DejaVu Sans"}, 27, true});
    QCOMPARE(font.families(), QStringList{"DejaVu Sans"});
    QCOMPARE(font.pixelSize(), 27);
    QVERIFY(font.bold());
    QCOMPARE(font.stretch(), int(QFont::AnyStretch));

    const QFont none = ToQFont({{"No Such Family", "Nor This"}, 11, false});
    QCOMPARE(none.families(), (QStringList{"No Such Family", "Nor This"}));
    QCOMPARE(none.pixelSize(), 11);
    QVERIFY(!none.bold());
}

void TestFontFit::installedFamilyKeepsItsWidth()
{
    const TFont font{{"DejaVu Sans"}, 27, true};
    QCOMPARE(FittedFont(font, {"Поздравляем! Ваш результат:"}, 100), font);
}

// A family that is not installed is drawn by a stand-in, DejaVu Sans here, which is
// wider than the design's: it is narrowed until the widest caption fits.
void TestFontFit::standInIsNarrowedToTheRoom()
{
    const TFont font{{"No Such Family"}, 27, true};
    const std::string caption = "Поздравляем! Ваш результат:";
    const int natural = TextWidth(ToQFont(font), QString::fromStdString(caption));
    const int room = natural * 3 / 4;
    const TFont fitted = FittedFont(font, {"А", caption}, room);
    QVERIFY(fitted.Stretch < 100);
    QCOMPARE(fitted.Height, 27);
    QCOMPARE(fitted.Bold, true);
    QVERIFY2(TextWidth(ToQFont(fitted), QString::fromStdString(caption)) <= room,
             qPrintable(QString("%1 px in %2")
                            .arg(TextWidth(ToQFont(fitted), QString::fromStdString(caption)))
                            .arg(room)));
    QCOMPARE(FittedFont(font, {caption}, natural), font); // room enough already
}

QTEST_MAIN(TestFontFit)
#include "tst_fontfit.moc"
