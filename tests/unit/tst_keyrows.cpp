// The arrow keys over controls in rows, on a keyboard laid out as the game's: three
// rows of letters, the middle and bottom ones set in, and a wide key ending the bottom.
#include "FrameworkTest.h"
#include "framework/KeyRows.h"

#include <map>

namespace
{
// One row of letter keys. Only the first key's corner is kept; the others follow from it at steps
// of KeyPitch.
struct KeyboardRow {
    QString letters;
    int top;
    int left;
};
// The lower rows are set in by 8 and 24 pixels from the top one, so no letter key stands exactly
// under another and up and down have to choose the nearest.
const KeyboardRow Keyboard[] = {
    {"ЙЦУКЕНГШЩЗХЪ", 464, 24},
    {"ФЫВАПРОЛДЖЭ", 520, 32},
    {"ЯЧСМИТЬБЮ", 576, 48},
};
// Measured from one key's left edge to the next, so keys of 49 leave gaps of 7.
constexpr int KeyPitch = 56;
constexpr int KeySide = 49;

// The keyboard on a form of its own, its keys by their captions.
class Keys
{
public:
    Keys()
    {
        std::vector<std::vector<TControl*>> rows;
        // Room for all 33 keys, 12 + 11 + 9 letters and «Вверх», is taken beforehand: the rows and
        // controls_ keep pointers into keys_, and a reallocation would leave them dangling. A key
        // added to the layout needs this number raised.
        keys_.reserve(33);
        for (const KeyboardRow& row : Keyboard) {
            rows.emplace_back();
            for (int key = 0; key < row.letters.size(); ++key)
                rows.back().push_back(
                    &Add(row.letters.mid(key, 1),
                         TRect(row.left + KeyPitch * key, row.top, KeySide, KeySide)));
        }
        // Stands where a tenth letter of the bottom row would, at 48 + 9 * 56 = 552, and joins
        // that row as its last key.
        rows.back().push_back(&Add("Вверх", TRect(552, 576, 121, KeySide)));
        rows_ = std::make_unique<KeyRows>(std::move(rows));
        WindowOf(form_)->show();
    }

    QWidget* Key(const QString& caption) const { return byCaption_.at(caption); }
    // The framework's own control: it keeps whether the key is in play.
    TButton& Control(const QString& caption) const { return *controls_.at(caption); }
    const std::map<QString, QWidget*>& ByCaption() const { return byCaption_; }
    QWidget* Window() const { return WindowOf(form_); }

private:
    // Captions must differ, because both maps are keyed by them: a repeated one would replace the
    // earlier key.
    TButton& Add(const QString& caption, TRect bounds)
    {
        TButton& key = keys_.emplace_back(form_, "Key", bounds, caption.toStdString());
        byCaption_[caption] = WidgetOf(key);
        controls_[caption] = &key;
        return key;
    }

    // Members are destroyed from the last to the first, so the KeyRows goes before the keys it
    // points to, and the keys before the form they stand on.
    TForm form_{"Keys", "Keys", TRect(0, 0, 700, 700), ClassicFont(11)};
    std::vector<TButton> keys_;
    std::unique_ptr<KeyRows> rows_;
    std::map<QString, QWidget*> byCaption_;
    std::map<QString, TButton*> controls_;
};
} // namespace

class TestKeyRows : public QObject
{
    Q_OBJECT

private slots:
    void arrowsMoveOverTheKeyboardAsItLies_data();
    void arrowsMoveOverTheKeyboardAsItLies();
    void hiddenKeysArePassedOver();
    void keypadArrowsMoveAsTheArrowsDo();
};

void TestKeyRows::arrowsMoveOverTheKeyboardAsItLies_data()
{
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // Splitting on an empty separator gives each letter, with an empty string at either end that
    // has to be skipped: "ЦУ" becomes Ц and У.
    const auto keys = [](const QString& letters) { return letters.split("", Qt::SkipEmptyParts); };
    // Held as int because the column is declared int, and QTest wants each value to have its
    // column's exact type.
    const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down;
    QTest::newRow("right along a row") << QStringList() << "Й" << right << "Ц";
    QTest::newRow("left along a row") << QStringList() << "Ц" << left << "Й";
    QTest::newRow("left end stays") << QStringList() << "Ф" << left << "Ф";
    QTest::newRow("right end stays") << QStringList() << "Ъ" << right << "Ъ";
    QTest::newRow("bottom row goes on to Вверх") << QStringList() << "Ю" << right << "Вверх";
    QTest::newRow("Вверх ends the bottom row") << QStringList() << "Вверх" << right << "Вверх";
    QTest::newRow("left from Вверх") << QStringList() << "Вверх" << left << "Ю";
    QTest::newRow("down to the nearest below") << QStringList() << "Й" << down << "Ф";
    QTest::newRow("down from the top row's end") << QStringList() << "Ъ" << down << "Э";
    QTest::newRow("up to the nearest above") << QStringList() << "А" << up << "К";
    // The middle of the wide key, 612.5, is 4 from the middle of Э and 52 from that of Ж. Measured
    // by left edges Ж would be nearer, 16 against 40, so this row fails if edges are compared.
    QTest::newRow("up from Вверх") << QStringList() << "Вверх" << up << "Э";
    QTest::newRow("top stays") << QStringList() << "Й" << up << "Й";
    QTest::newRow("bottom stays") << QStringList() << "Я" << down << "Я";
    QTest::newRow("right over disabled keys") << keys("ЦУ") << "Й" << right << "К";
    QTest::newRow("left with only disabled keys stays") << keys("ЯЧ") << "С" << left << "С";
    QTest::newRow("disabled Вверх is passed") << QStringList{"Вверх"} << "Ю" << right << "Ю";
    // A disabled nearest key gives way to its neighbour in the same row; the next row down is
    // tried only when this one has no key in play.
    QTest::newRow("down past the disabled nearest") << keys("Ф") << "Й" << down << "Ы";
    QTest::newRow("down past a row all disabled") << keys("ФЫВАПРОЛДЖЭ") << "Й" << down << "Я";
    QTest::newRow("only Вверх in play")
        << keys("ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ") << "Вверх" << up << "Вверх";
}

// Like Tab, the arrows only move the focus: nothing is pressed.
void TestKeyRows::arrowsMoveOverTheKeyboardAsItLies()
{
    QFETCH(QStringList, disabled);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    Keys keys;
    // Until the window is active there is no focus widget to send a key to, so the wait comes
    // first.
    QVERIFY(QTest::qWaitForWindowActive(keys.Window()));
    int pressed = 0;
    for (const auto& [caption, widget] : keys.ByCaption()) {
        // Done before the focus is set, because Qt takes the focus away from a widget that becomes
        // disabled. The starting key is therefore never among the disabled ones.
        keys.Control(caption).SetEnabled(!disabled.contains(caption));
        connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, [&] { ++pressed; });
    }
    keys.Key(from)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), keys.Key(to));
    QCOMPARE(pressed, 0);
}

void TestKeyRows::hiddenKeysArePassedOver()
{
    Keys keys;
    QVERIFY(QTest::qWaitForWindowActive(keys.Window()));
    keys.Control("Ц").SetVisible(false);
    keys.Control("Ф").SetVisible(false);
    keys.Key("Й")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), keys.Key("У"));
    // The first arrow left the focus on У, so it is put back. With Ф hidden, 8 pixels to the side,
    // the next in that row is Ы, 64 to the side.
    keys.Key("Й")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), keys.Key("Ы"));
}

// With Num Lock off, the keypad's arrows come with the keypad's modifier.
void TestKeyRows::keypadArrowsMoveAsTheArrowsDo()
{
    Keys keys;
    QVERIFY(QTest::qWaitForWindowActive(keys.Window()));
    keys.Key("Й")->setFocus();
    // The modifier is the only difference from a plain arrow, so code that takes arrows only
    // without modifiers would leave the focus on Й.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), keys.Key("Ф"));
}

BUKVOLAZ_APPLICATION_TEST_MAIN(TestKeyRows)
#include "tst_keyrows.moc"
