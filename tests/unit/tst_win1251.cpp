/*
 * Checks reading and writing of Windows-1251 by three separate means. Pairs of text and bytes
 * written by hand are converted in both directions, so each row tests the two conversions at once.
 * The system's codec then judges the code page as a whole, one byte at a time for reading and in a
 * single string for writing. The last table goes one way only, since a question mark cannot be
 * turned back into what it replaced. SystemDecode and SystemEncode have one body for Windows and
 * one for other platforms, with the same signatures, so the tests themselves need no platform
 * checks.
 */
#include "wordlists/Win1251.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

#ifdef _WIN32
#include <windows.h>
#endif

// The core's one table for Windows-1251, held against the code page written out here and
// against the system's own codec, which the table replaced: Windows' code page 1251 there,
// Qt's (ICU's) elsewhere.
class TestWin1251 : public QObject
{
    Q_OBJECT

private slots:
    void textAndBytesConvertBothWays_data();
    void textAndBytesConvertBothWays();
    void everyByteReadsAsTheSystemsCodecReadsIt();
    void everyCharacterOfTheCodePageWritesAsTheSystemsCodecWritesIt();
    void whatTheCodePageLacksBecomesAQuestionMark_data();
    void whatTheCodePageLacksBecomesAQuestionMark();
};

namespace
{
QString FromCore(const QByteArray& bytes)
{
    // The size is passed explicitly because byte 0 is among the input: a view made from the
    // pointer alone would end at it and come out empty.
    return QString::fromStdString(Win1251ToUtf8(std::string_view(bytes.constData(), bytes.size())));
}

QByteArray ToCore(const QString& text)
{
    return QByteArray::fromStdString(Utf8ToWin1251(text.toStdString()));
}

#ifdef _WIN32
constexpr UINT CodePage = 1251;

QString SystemDecode(const QByteArray& bytes)
{
    // One wide character for each byte is room enough, as this code page has single-byte
    // characters, all within U+FFFF.
    std::wstring text(bytes.size(), L'\0');
    // With MB_ERR_INVALID_CHARS the call fails and returns 0 on a byte it cannot read, instead of
    // putting another character in its place.
    const int length = MultiByteToWideChar(CodePage, MB_ERR_INVALID_CHARS, bytes.constData(),
                                           int(bytes.size()), text.data(), int(text.size()));
    // An empty input gives 0 as well, so it is kept apart from a failure.
    if (length == 0 && !bytes.isEmpty())
        qFatal("Windows cannot read byte %d in its code page 1251", int(uchar(bytes[0])));
    return QString::fromWCharArray(text.data(), length);
}

QByteArray SystemEncode(const QString& text)
{
    const std::wstring wide = text.toStdWString();
    QByteArray bytes(text.size() * 2, '\0');
    BOOL lossy = FALSE;
    // Windows sets lossy when it had to write its default character, which would otherwise pass
    // for a real question mark in the result.
    const int length = WideCharToMultiByte(CodePage, 0, wide.data(), int(wide.size()), bytes.data(),
                                           int(bytes.size()), nullptr, &lossy);
    if (lossy)
        qFatal("Windows' code page 1251 lacks a character of the code page");
    bytes.truncate(length);
    return bytes;
}
#else
QString SystemDecode(const QByteArray& bytes)
{
    QStringDecoder decode("windows-1251");
    // Qt looks the codec up by name at run time, so a missing one shows only here. qFatal ends the
    // whole program, not just the current test.
    if (!decode.isValid())
        qFatal("this Qt has no Windows-1251 codec to compare with: it is built without ICU");
    const QString text = decode(bytes);
    // The message names the first byte only, which is enough because the test hands over one byte
    // at a time.
    if (decode.hasError())
        qFatal("Qt's codec cannot read byte %d", int(uchar(bytes[0])));
    return text;
}

QByteArray SystemEncode(const QString& text)
{
    QStringEncoder encode("windows-1251");
    if (!encode.isValid())
        qFatal("this Qt has no Windows-1251 codec to compare with: it is built without ICU");
    return encode(text);
}
#endif

// 0x98 is the one byte the code page leaves undefined: ICU has no character for it, the
// Windows code page and the browsers read it as U+0098, and so does the table.
constexpr int Undefined = 0x98;
} // namespace

void TestWin1251::textAndBytesConvertBothWays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QByteArray capitals, smalls;
    // The 32 capitals run from 0xC0 to 0xDF and each small letter lies 0x20 above its capital: А
    // is 0xC0 and а is 0xE0, Я is 0xDF and я is 0xFF. Ё lies outside both runs and has a row of
    // its own.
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
    QTest::newRow("signs") << QString::fromUtf8("№ «.» — € ‰ ™")
                           << QByteArray("\xB9 \xAB.\xBB \x97 \x88 \x89 \x99");
    QTest::newRow("other Cyrillic") << QString::fromUtf8("ЂЃѓЉЊЌЋЏђљњќћџЎўЈҐЄЇІіґєјЅѕї")
                                    << QByteArray("\x80\x81\x83\x8A\x8C\x8D\x8E\x8F\x90\x9A\x9C"
                                                  "\x9D\x9E\x9F\xA1\xA2\xA3\xA5\xAA\xAF\xB2\xB3"
                                                  "\xB4\xBA\xBC\xBD\xBE\xBF");
    QTest::newRow("line ends") << QString::fromUtf8("КОТ\r\n.\r")
                               << QByteArray("\xCA\xCE\xD2\r\n.\r");
    // This row alone covers 0x98, which both comparisons with the system's codec leave out.
    QTest::newRow("undefined byte") << QString(QChar(Undefined)) << QByteArray(1, char(Undefined));
}

void TestWin1251::textAndBytesConvertBothWays()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(FromCore(bytes), text);
    QCOMPARE(ToCore(text), bytes);
}

void TestWin1251::everyByteReadsAsTheSystemsCodecReadsIt()
{
    for (int code = 0; code < 256; ++code) {
        // Without this, a codec that has no character for the byte would end the program through
        // qFatal in SystemDecode.
        if (code == Undefined)
            continue;
        const QByteArray byte(1, static_cast<char>(code));
        const QString system = SystemDecode(byte);
        QCOMPARE(FromCore(byte), system);
        // The single-character lookup is checked beside the string conversion. The cast to
        // char16_t loses nothing, as the code page has no character past U+FFFF.
        QCOMPARE(QString(QChar(static_cast<char16_t>(Win1251Character(code)))), system);
    }
}

void TestWin1251::everyCharacterOfTheCodePageWritesAsTheSystemsCodecWritesIt()
{
    // The characters are gathered in byte order, so the encoded result should be the bytes 0 to
    // 255 in turn without 0x98.
    QString all;
    for (int code = 0; code < 256; ++code)
        if (code != Undefined)
            all += QChar(static_cast<char16_t>(Win1251Character(code)));
    const QByteArray system = SystemEncode(all);
    // 256 codes less the undefined one, at one byte for each character. The cast is there because
    // QCOMPARE wants both sides of the same type.
    QCOMPARE(system.size(), qsizetype(255));
    QCOMPARE(ToCore(all), system);
}

void TestWin1251::whatTheCodePageLacksBecomesAQuestionMark_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Latin with a diacritic") << QByteArray("é") << QByteArray("?");
    // A well-formed character gives one question mark however long it is, here for four bytes. In
    // the malformed rows below each bad byte gives its own: two for C0 AF, three for ED A0 80.
    QTest::newRow("a character past U+FFFF")
        << QByteArray("К\xF0\x9F\x98\x80Т") << QByteArray("\xCA?\xD2");
    QTest::newRow("a stray continuation byte") << QByteArray("\x80К") << QByteArray("?\xCA");
    QTest::newRow("cut short") << QByteArray("К\xD0") << QByteArray("\xCA?");
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QByteArray("??");
    QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("???");
}

void TestWin1251::whatTheCodePageLacksBecomesAQuestionMark()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, bytes);
    // The input stays raw bytes and does not go through ToCore, because a QString could not carry
    // malformed UTF-8 unchanged.
    QCOMPARE(QByteArray::fromStdString(Utf8ToWin1251(utf8.toStdString())), bytes);
}

QTEST_GUILESS_MAIN(TestWin1251)
#include "tst_win1251.moc"
