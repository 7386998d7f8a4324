// The stored zip that a teacher's package is written as: its CRC-32 against the published
// check values, and the ending by which the tool knows a package of its own.
#include "ZipWriter.h"
#include "game/Exception.h"

#include <QtTest>

// The checksum is held against fixed values, while the recogniser is fed archives that StoredZip
// has just made, so writer and recogniser are tested against each other. All of it works on plain
// byte strings and needs no application object.
class TestZipWriter : public QObject
{
    Q_OBJECT

private slots:
    void crcMatchesThePublishedCheckValues_data();
    void crcMatchesThePublishedCheckValues();
    void anArchiveIsKnownByItsEndingAlone_data();
    void anArchiveIsKnownByItsEndingAlone();
    void moreEntriesThanZipHoldsAreRefused();
};

void TestZipWriter::crcMatchesThePublishedCheckValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<uint>("crc");
    QTest::newRow("nothing") << QByteArray() << 0x00000000u;
    QTest::newRow("a") << QByteArray("a") << 0xE8B7BE43u;
    // The check value every CRC-32 catalogue gives.
    QTest::newRow("123456789") << QByteArray("123456789") << 0xCBF43926u;
    // Where char is signed this byte is negative, so the row catches a checksum that widens bytes
    // with their sign.
    QTest::newRow("a byte past 0x7F") << QByteArray("\xFF") << 0xFF000000u;
}

void TestZipWriter::crcMatchesThePublishedCheckValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(uint, crc);
    QCOMPARE(Crc32(bytes.toStdString()), crc);
}

void TestZipWriter::anArchiveIsKnownByItsEndingAlone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("known");
    const std::string archive = StoredZip({{"a.txt", "a"}, {"b.txt", ""}}, 0, "ours");
    const QByteArray whole = QByteArray::fromStdString(archive);
    QTest::newRow("the archive with its comment") << whole << true;
    QTest::newRow("an archive with another comment")
        << QByteArray::fromStdString(StoredZip({{"a.txt", "a"}}, 0, "theirs")) << false;
    QTest::newRow("an archive with none")
        << QByteArray::fromStdString(StoredZip({{"a.txt", "a"}}, 0, "")) << false;
    // The text matches, but no zip end record stands before it.
    QTest::newRow("the comment alone") << QByteArray("ours") << false;
    QTest::newRow("cut short by a byte") << whole.chopped(1) << false;
    // The archive now ends in "ourss", so the comment is still in it but no longer closes it.
    QTest::newRow("a byte added after it") << whole + "s" << false;
    // An empty archive is still an end record with its comment, and that is enough.
    QTest::newRow("no entries") << QByteArray::fromStdString(StoredZip({}, 0, "ours")) << true;
}

void TestZipWriter::anArchiveIsKnownByItsEndingAlone()
{
    QFETCH(QByteArray, bytes);
    QTEST(EndsAsZipWithComment(bytes.toStdString(), "ours"), "known");
}

void TestZipWriter::moreEntriesThanZipHoldsAreRefused()
{
    // The end record counts entries in 16 bits, so 65535 is the most it can state and this is one
    // too many.
    const std::vector<ZipEntry> entries(65536, ZipEntry{"a", ""});
    QVERIFY_THROWS_EXCEPTION(Exception, StoredZip(entries, 0, ""));
    // One entry fewer must be written and recognised, which fixes the limit from both sides. The
    // entries all share one name, so repeated names must be accepted too.
    QCOMPARE(
        EndsAsZipWithComment(StoredZip({entries.begin(), entries.end() - 1}, 0, "ours"), "ours"),
        true);
}

QTEST_APPLESS_MAIN(TestZipWriter)
#include "tst_zipwriter.moc"
