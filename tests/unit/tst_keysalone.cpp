// The game played by the keyboard alone on the desktop, as a sighted player reaches each
// key: off the keyboard, Shift+Tab back to it; then up or down to the key's row, and
// left or right along it. What each key costs is written down for the browser's tier,
// which plays the same game and may take no more (BUKVOLAZ_DESKTOP_KEYS names the file).
#include "WindowTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{
// The keyboard's rows as the window lays them out, «Вверх» ending the bottom one.
const QStringList KeyRowLetters = {"ЙЦУКЕНГШЩЗХЪ", "ФЫВАПРОЛДЖЭ", "ЯЧСМИТЬБЮ"};
const QString ButtonLetters = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЪЫЬЭЩЮЯ";

// Row and place of a key in the rows; row -1 off the keyboard.
struct Place {
    int row = -1;
    int column = -1;
};

Place PlaceOf(TForm1& form, const QWidget* widget)
{
    for (int row = 0; row < KeyRowLetters.size(); ++row) {
        const QString& letters = KeyRowLetters[row];
        for (int column = 0; column < letters.size(); ++column)
            if (WidgetOf(form.Button(ButtonLetters.indexOf(letters[column]) + 1)) == widget)
                return {row, column};
    }
    if (widget == WidgetOf(form.Start))
        return {2, static_cast<int>(KeyRowLetters[2].size())};
    return {};
}

// The keys pressed to bring the focus to the target, or -1 where the focus is stuck.
int Reach(TForm1& form, const TControl& target)
{
    int keys = 0;
    const Place to = PlaceOf(form, WidgetOf(target));
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* from = QApplication::focusWidget();
        QTest::keyClick(from, key, modifiers);
        ++keys;
        return QApplication::focusWidget() != from;
    };
    while (PlaceOf(form, QApplication::focusWidget()).row < 0)
        if (!press(Qt::Key_Tab, Qt::ShiftModifier) || keys > 200)
            return -1;
    while (PlaceOf(form, QApplication::focusWidget()).row != to.row)
        if (!press(PlaceOf(form, QApplication::focusWidget()).row < to.row ? Qt::Key_Down
                                                                           : Qt::Key_Up))
            return -1;
    while (QApplication::focusWidget() != WidgetOf(target))
        if (!press(PlaceOf(form, QApplication::focusWidget()).column < to.column ? Qt::Key_Right
                                                                                 : Qt::Key_Left))
            return -1;
    return keys;
}
} // namespace

class TestKeysAlone : public QObject
{
    Q_OBJECT

private slots:
    void everyKeyIsReachedFromWhereTheFocusLands();
};

// Each row: «Вверх», a miss on «Я», the last key of the tab order, then its word of
// «А» and «Б».
void TestKeysAlone::everyKeyIsReachedFromWhereTheFocusLands()
{
    // Named before the lists' folder becomes the current one.
    QFile file(QFileInfo(qEnvironmentVariable("BUKVOLAZ_DESKTOP_KEYS", "desktop-keys.json"))
                   .absoluteFilePath());
    ListFolder lists;
    for (int length = 3; length <= 12; ++length) {
        QString word;
        for (int i = 0; i < length; ++i)
            word += i % 2 ? u'Б' : u'А';
        lists.Write(length, {word, word});
    }
    TForm1 form;
    WindowOf(form)->show();
    QVERIFY(QTest::qWaitForWindowActive(WindowOf(form)));
    QJsonArray costs;
    for (int row = 0; row < 10; ++row) {
        for (TControl* target : std::initializer_list<TControl*>{
                 &form.Start, &form.Button(32), &form.Button(1), &form.Button(2)}) {
            const int keys = Reach(form, *target);
            QVERIFY2(keys >= 0, qPrintable(QString("row %1: %2 not reached from %3")
                                               .arg(row)
                                               .arg(WidgetOf(*target)->objectName(),
                                                    QApplication::focusWidget()->objectName())));
            costs.append(QJsonObject{{"key", WidgetOf(*target)->objectName()}, {"keys", keys}});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QVERIFY2(QApplication::focusWidget(), "the focus fell to nothing");
        }
        QVERIFY(QTest::qWaitFor([&form] { return !form.Timer1.Enabled(); }));
    }
    QCOMPARE(form.Game().RevealedCount, 75);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(costs).toJson());
}

BUKVOLAZ_APPLICATION_TEST_MAIN(TestKeysAlone)
#include "tst_keysalone.moc"
