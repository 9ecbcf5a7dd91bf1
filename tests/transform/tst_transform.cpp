// The conversions between a byte and its bit text: listed cases for the edges,
// loops over every byte and every short bit text for the round trips.
#include "transform/transform.h"

#include <QTest>

namespace
{

// Wraps a std::string result in a QByteArray so QCOMPARE can check it against the QByteArray
// columns and print both texts when they differ.
QByteArray bytes(const std::string &s)
{
    return QByteArray::fromStdString(s);
}

// Every text of 0 to maxLength characters over '0' and '1'.
QList<QByteArray> allBitTexts(int maxLength)
{
    // texts starts with the empty text of length 0, and current holds the texts of the length just
    // built. Each pass appends '0' and '1' to every text in current, so the count doubles: 2, 4,
    // …, 256 for lengths 1 to 8.
    QList<QByteArray> texts{QByteArray()};
    QList<QByteArray> current{QByteArray()};
    for (int length = 1; length <= maxLength; ++length) {
        QList<QByteArray> longer;
        for (const QByteArray &prefix : current)
            longer << prefix + '0' << prefix + '1';
        texts << longer;
        current = longer;
    }
    return texts;
}

} // namespace

class TransformTest : public QObject
{
    Q_OBJECT

private slots:
    void byteToBitText_data();
    void byteToBitText();
    void reverseAndTrim_data();
    void reverseAndTrim();
    void bitTextToByte_data();
    void bitTextToByte();
    void byteSurvivesRoundTrip();
    void bitTextSurvivesRoundTrip();
};

// The expected texts are the shortest binary form, with no leading zeros, so byte 0 is the single
// digit "0" and not an empty text.
void TransformTest::byteToBitText_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("0") << 0 << QByteArray("0");
    QTest::newRow("1") << 1 << QByteArray("1");
    QTest::newRow("2") << 2 << QByteArray("10");
    QTest::newRow("3") << 3 << QByteArray("11");
    QTest::newRow("4") << 4 << QByteArray("100");
    QTest::newRow("15") << 15 << QByteArray("1111");
    QTest::newRow("128") << 128 << QByteArray("10000000");
    QTest::newRow("255") << 255 << QByteArray("11111111");
}

void TransformTest::byteToBitText()
{
    QFETCH(int, byte);
    QFETCH(QByteArray, text);
    // The column holds an int so the rows read as numbers. Every listed value lies in 0..255, so
    // the cast to std::uint8_t keeps it unchanged.
    QCOMPARE(bytes(ByteToBitText(static_cast<std::uint8_t>(byte))), text);
}

void TransformTest::reverseAndTrim_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("result");
    // The input is reversed and then leading '0's are stripped, which removes the input's trailing
    // zeros. For example "0010" reverses to "0100" and trims to "100". Empty and all-zero inputs
    // both give "0".
    QTest::newRow("empty") << QByteArray() << QByteArray("0");
    QTest::newRow("0") << QByteArray("0") << QByteArray("0");
    QTest::newRow("0000") << QByteArray("0000") << QByteArray("0");
    QTest::newRow("1") << QByteArray("1") << QByteArray("1");
    QTest::newRow("1000") << QByteArray("1000") << QByteArray("1");
    QTest::newRow("0100") << QByteArray("0100") << QByteArray("10");
    QTest::newRow("0010") << QByteArray("0010") << QByteArray("100");
    QTest::newRow("0001") << QByteArray("0001") << QByteArray("1000");
    QTest::newRow("1101") << QByteArray("1101") << QByteArray("1011");
    QTest::newRow("1111") << QByteArray("1111") << QByteArray("1111");
    // "ab0" reverses to "0ba" and trims to "ba", so characters other than '0' are kept as they
    // are.
    QTest::newRow("only 0 is trimmed") << QByteArray("ab0") << QByteArray("ba");
}

void TransformTest::reverseAndTrim()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, result);
    QCOMPARE(bytes(ReverseAndTrim(input.toStdString())), result);
}

void TransformTest::bitTextToByte_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("byte");
    // Empty text reads as 0. The leftmost digit weighs most, so "1000" is 8. The nine-digit rows
    // expect the value modulo 256: 256 gives 0, 511 gives 255, and 1 stays 1.
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("0000") << QByteArray("0000") << 0;
    QTest::newRow("1") << QByteArray("1") << 1;
    QTest::newRow("10") << QByteArray("10") << 2;
    QTest::newRow("0101") << QByteArray("0101") << 5;
    QTest::newRow("1000 weighs exactly 8") << QByteArray("1000") << 8;
    QTest::newRow("1111") << QByteArray("1111") << 15;
    QTest::newRow("11111111") << QByteArray("11111111") << 255;
    QTest::newRow("nine: 100000000") << QByteArray("100000000") << 0;
    QTest::newRow("nine: 111111111") << QByteArray("111111111") << 255;
    QTest::newRow("nine: 000000001") << QByteArray("000000001") << 1;
}

void TransformTest::bitTextToByte()
{
    QFETCH(QByteArray, text);
    QFETCH(int, byte);
    QCOMPARE(int(BitTextToByte(text.toStdString())), byte);
}

void TransformTest::byteSurvivesRoundTrip()
{
    for (int b = 0; b <= 255; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        // Checks all 256 bytes, so no byte is missed by the listed cases.
        QCOMPARE(int(BitTextToByte(ByteToBitText(byte))), b);
    }
}

void TransformTest::bitTextSurvivesRoundTrip()
{
    const QList<QByteArray> texts = allBitTexts(8);
    // 511 is 1 empty text plus 2 + 4 + … + 256 texts of lengths 1 to 8.
    QCOMPARE(texts.size(), 511);
    for (const QByteArray &text : texts) {
        // The expected text is the input without leading zeros, for example "0101" becomes "101".
        // At most eight digits always fit a byte, so no text wraps around.
        QByteArray expected = text;
        while (expected.startsWith('0'))
            expected.remove(0, 1);
        // The empty text and all-zero texts such as "0000" come back as "0".
        if (expected.isEmpty())
            expected = "0";
        QCOMPARE(bytes(ByteToBitText(BitTextToByte(text.toStdString()))), expected);
    }
}

// The tested functions need no application object, so the appless main creates none.
QTEST_APPLESS_MAIN(TransformTest)
#include "tst_transform.moc"
