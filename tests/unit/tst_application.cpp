// The application object's part in every program: its title, the standard error box,
// and the dispatch that every handler runs through.
#include "FrameworkTest.h"

#include "game/Exception.h"

// Feeds messages and executable paths through the framework's helpers and then through the live
// Application object, so that each rule is checked both as a plain function and as the player
// meets it. An ErrorBoxWatcher is set up before the call that fails, and the boxes it collects are
// compared by text, caption, icon and buttons. The title and the boxes are tied together: the
// caption expected on each box is the title that the program takes from its own executable name.
class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void errorBoxAddsAFullStopByTheRule_data();
    void errorBoxAddsAFullStopByTheRule();
    void titleComesFromTheExecutableName_data();
    void titleComesFromTheExecutableName();
    void applicationTakesItsTitleFromItsOwnName();
    void failingHandlerShowsTheBoxAndPlayGoesOn();
};

void TestApplication::errorBoxAddsAFullStopByTheRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ""
                           << "";
    // The rows fit a comparison of the last character with the full stop: space, «!» and «,» come
    // before it in the character table and get nothing, while «/» comes just after it and gets
    // one, as letters and digits do.
    QTest::newRow("ends in a letter") << "Cannot open file 12.txt"
                                      << "Cannot open file 12.txt.";
    QTest::newRow("ends in a full stop") << "Done."
                                         << "Done.";
    QTest::newRow("ends in !") << "Stop!"
                               << "Stop!";
    QTest::newRow("ends in a space") << "trailing "
                                     << "trailing ";
    QTest::newRow("ends in a comma") << "a,"
                                     << "a,";
    QTest::newRow("ends in /") << "a/"
                               << "a/.";
    QTest::newRow("ends in a digit") << "code 7"
                                     << "code 7.";
    // In UTF-8 this message and the Cyrillic one end in a byte above 0x7F, which is negative where
    // char is signed. They must still count as coming after the full stop.
    QTest::newRow("ends in »") << "строкой «.»"
                               << "строкой «.».";
    QTest::newRow("Cyrillic") << "Ошибка"
                              << "Ошибка.";
}

void TestApplication::errorBoxAddsAFullStopByTheRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(ErrorBoxText(message.toStdString())), shown);

    // The same message now goes through the box itself, which must show the text that ErrorBoxText
    // gave.
    ErrorBoxWatcher watcher;
    Application->ShowException(Exception(message.toStdString()));
    QCOMPARE(watcher.boxes.size(), 1u);
    QCOMPARE(watcher.boxes[0].text, shown);
    QCOMPARE(watcher.boxes[0].caption, QString("tst_application"));
    QCOMPARE(watcher.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(watcher.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestApplication::titleComesFromTheExecutableName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed") << "/usr/games/bukvolaz"
                               << "bukvolaz";
    QTest::newRow("capitalised") << "/opt/Bukvolaz"
                                 << "Bukvolaz";
    // The first letter stays as it is and the rest become lower case, so «BUKVOLAZ» gives
    // «Bukvolaz» while «bukvolaz» above keeps its small first letter.
    QTest::newRow("shouting") << "/tmp/BUKVOLAZ"
                              << "Bukvolaz";
    QTest::newRow("cut at the first full stop") << "C:/Games/BukvoLaz.v2.exe"
                                                << "Bukvolaz";
    // The folder has to go before the cut at the full stop: cutting first would leave «/home/a»
    // and the title «a».
    QTest::newRow("folder with a full stop") << "/home/a.b/bukvolaz"
                                             << "bukvolaz";
#ifdef _WIN32
    // Windows only, because elsewhere a backslash is an ordinary character in a file name.
    QTest::newRow("folders named with backslashes") << "Z:\\tmp\\Bukvolaz.exe"
                                                    << "Bukvolaz";
#endif
}

void TestApplication::titleComesFromTheExecutableName()
{
    QFETCH(QString, path);
    QTEST(QString::fromStdString(ApplicationTitle(path.toStdString())), "title");
}

void TestApplication::failingHandlerShowsTheBoxAndPlayGoesOn()
{
    TForm form("Form", "Form", TRect(0, 0, 200, 100), ClassicFont(11));
    WindowOf(form)->show();
    ErrorBoxWatcher watcher;
    int ran = 0;
    // The three throws cover an exception of the framework, one of the standard library and a
    // value that is no exception object at all. The last carries no message, so its box is
    // expected with empty text, to which no full stop is added.
    RunHandler([&] { throw EFOpenError("Cannot open file 9.txt"); });
    RunHandler([&] { throw std::bad_alloc(); });
    RunHandler([&] { throw 42; });
    // A handler that runs normally after three failures shows that none of them left the dispatch
    // stopped.
    RunHandler([&] { ++ran; });
    QCOMPARE(ran, 1);
    QCOMPARE(watcher.boxes.size(), 3u);
    QCOMPARE(watcher.boxes[0].text, QString("Cannot open file 9.txt."));
    QCOMPARE(watcher.boxes[1].text, QString("std::bad_alloc."));
    QCOMPARE(watcher.boxes[2].text, QString());
    QVERIFY(WindowOf(form)->isVisible());
}

void TestApplication::applicationTakesItsTitleFromItsOwnName()
{
    QCOMPARE(Application->Title(), std::string("tst_application"));
}

BUKVOLAZ_APPLICATION_TEST_MAIN(TestApplication)
#include "tst_application.moc"
