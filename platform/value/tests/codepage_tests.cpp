#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "platform/value/CodePage.h"

using corvalt::CodePage;
using corvalt::CodePageError;

namespace {

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(char(uchar(v)));
    return b;
}

// Every test starts and ends in the default code page.
class CodePageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CodePage::setCurrent(QString::fromLatin1(CodePage::Default))); }
    void TearDown() override { CodePage::setCurrent(QString::fromLatin1(CodePage::Default)); }
};

TEST_F(CodePageTest, DefaultIsWindows1250) {
    EXPECT_EQ(CodePage::current(), QStringLiteral("CP1250"));
}

TEST_F(CodePageTest, EncodesInWindows1250) {
    struct Case {
        const char* what;
        QString text;
        QByteArray expected;
    };
    const Case cases[] = {
        {"empty", QString(), QByteArray()},
        {"ASCII as it is", QStringLiteral("AN 2026, nr.7"), QByteArrayLiteral("AN 2026, nr.7")},
        {"small letters with breve, circumflex", QStringLiteral("ăâî"), bytes({0xE3, 0xE2, 0xEE})},
        {"capitals with breve, circumflex", QStringLiteral("ĂÂÎ"), bytes({0xC3, 0xC2, 0xCE})},
        {"comma-below letters as cedilla", QStringLiteral("șțȘȚ"), bytes({0xBA, 0xFE, 0xAA, 0xDE})},
        {"cedilla letters", QStringLiteral("şţŞŢ"), bytes({0xBA, 0xFE, 0xAA, 0xDE})},
        {"euro sign", QStringLiteral("€"), bytes({0x80})},
        {"a Romanian word", QStringLiteral("Ștefănescu"),
         bytes({0xAA, 't', 'e', 'f', 0xE3, 'n', 'e', 's', 'c', 'u'})},
    };
    for (const Case& c : cases) EXPECT_EQ(CodePage::encode(c.text), c.expected) << c.what;
}

TEST_F(CodePageTest, MissingCharacterIsNamed) {
    // The comma-below letter before it is written; the check mark is not in the code page.
    try {
        CodePage::encode(QStringLiteral("așa ✓"));
        FAIL() << "no error";
    } catch (const CodePageError& e) {
        EXPECT_EQ(e.number(), 5);
        EXPECT_EQ(e.character(), U'\u2713');
        EXPECT_EQ(e.description(),
                  QStringLiteral("Caracterul \"✓\" (U+2713) nu exista in codul de pagina CP1250"));
    }
    // Outside the basic plane, from a surrogate pair.
    try {
        CodePage::encode(QStringLiteral("x\U0001F600"));
        FAIL() << "no error";
    } catch (const CodePageError& e) {
        EXPECT_EQ(e.character(), U'\U0001F600');
        EXPECT_TRUE(e.description().contains(QStringLiteral("U+1F600"))) << e.description().toStdString();
    }
}

// The lenient form of the diagnostic files: a mark for each missing character,
// counted, the rest as the strict form writes it; an unknown code page still raises.
TEST_F(CodePageTest, LenientFormMarksWhatTheCodePageLacks) {
    const struct {
        const char* what;
        QString text;
        QByteArray expected;
        qsizetype substituted;
    } cases[] = {
        {"all present", QStringLiteral("Țară"), bytes({0xDE, 'a', 'r', 0xE3}), 0},
        {"one missing", QStringLiteral("așa ✓"), bytes({'a', 0xBA, 'a', ' ', '?'}), 1},
        {"beyond the basic plane", QStringLiteral("x\U0001F600y"), bytes({'x', '?', 'y'}), 1},
        {"several", QStringLiteral("Núñez ✓✓"), bytes({'N', 0xFA, '?', 'e', 'z', ' ', '?', '?'}), 3},
        {"empty", QString(), QByteArray(), 0},
    };
    for (const auto& c : cases) {
        qsizetype substituted = -1;
        EXPECT_EQ(CodePage::encodeLenient(c.text, &substituted), c.expected) << c.what;
        EXPECT_EQ(substituted, c.substituted) << c.what;
    }
    // The strict form still refuses the same text.
    EXPECT_THROW(CodePage::encode(QStringLiteral("așa ✓")), CodePageError);
    EXPECT_EQ(CodePage::encodeLenient(QStringLiteral("ș"), QStringLiteral("ISO-8859-16")), bytes({0xBA}));
    EXPECT_THROW(CodePage::encodeLenient(QStringLiteral("x"), QStringLiteral("NO-SUCH-CODE-PAGE")),
                 CodePageError);
}

TEST_F(CodePageTest, CommaBelowKeptWhereTheCodePageHasIt) {
    // Latin-10 holds the comma-below letters themselves and not the cedilla forms.
    const QString latin10 = QStringLiteral("ISO-8859-16");
    EXPECT_EQ(CodePage::encode(QStringLiteral("șȘ"), latin10), bytes({0xBA, 0xAA}));
    EXPECT_EQ(CodePage::decode(bytes({0xBA, 0xAA}), latin10), QStringLiteral("șȘ"));
    EXPECT_THROW(CodePage::encode(QStringLiteral("ş"), latin10), CodePageError);
}

TEST_F(CodePageTest, DecodesAndRefusesUndefinedBytes) {
    EXPECT_EQ(CodePage::decode(bytes({'A', 0xE3, 0xBA, 0xFE, 0xAA, 0xDE, 0x80})), QStringLiteral("AăşţŞŢ€"));
    EXPECT_EQ(CodePage::decode(QByteArray()), QString());
    // 0x81 is not defined in Windows-1250.
    try {
        CodePage::decode(bytes({'a', 'b', 0x81, 'c'}));
        FAIL() << "no error";
    } catch (const CodePageError& e) {
        EXPECT_EQ(e.number(), 5);
        EXPECT_EQ(e.description(),
                  QStringLiteral("Octetul 0x81 de la pozitia 2 nu poate fi citit in codul de pagina CP1250"));
    }
}

TEST_F(CodePageTest, SettingTheCodePage) {
    ASSERT_TRUE(CodePage::setCurrent(QStringLiteral("CP1252")));
    EXPECT_EQ(CodePage::current(), QStringLiteral("CP1252"));
    EXPECT_EQ(CodePage::encode(QStringLiteral("é")), bytes({0xE9}));
    EXPECT_THROW(CodePage::encode(QStringLiteral("ă")), CodePageError);  // not in Windows-1252
    EXPECT_EQ(CodePage::decode(bytes({0xE9})), QStringLiteral("é"));

    // Unknown names and encodings that do not write ASCII as single bytes are refused.
    for (const char* name : {"NO-SUCH-CODE-PAGE", "UTF-16", "UTF-32LE", ""}) {
        EXPECT_FALSE(CodePage::setCurrent(QString::fromLatin1(name))) << name;
        EXPECT_EQ(CodePage::current(), QStringLiteral("CP1252")) << name;
    }
    EXPECT_THROW(CodePage::encode(QStringLiteral("x"), QStringLiteral("NO-SUCH-CODE-PAGE")), CodePageError);
}

TEST_F(CodePageTest, SwitchingCodePagesBetweenCalls) {
    // The converters are kept between calls; each call uses the code page it is asked for.
    EXPECT_EQ(CodePage::encode(QStringLiteral("ă"), QStringLiteral("CP1250")), bytes({0xE3}));
    EXPECT_EQ(CodePage::encode(QStringLiteral("é"), QStringLiteral("CP1252")), bytes({0xE9}));
    EXPECT_EQ(CodePage::encode(QStringLiteral("ă")), bytes({0xE3}));
    EXPECT_EQ(CodePage::encode(QStringLiteral("ş"), QStringLiteral("ISO-8859-2")), bytes({0xBA}));
}

}  // namespace
