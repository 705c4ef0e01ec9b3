/*
 * Checks free helper functions for text, numbers, check digits, serialized strings and access to
 * properties by name. Many tests run a table of cases through one function and print the case that
 * fails. Positions in the text functions count from 1 while QString counts from 0, which explains
 * the offsets of one. The property tests use TPropBag, whose class record ties names to fields of
 * different kinds: SetPropertyByName converts a variant to the kind of the field and
 * GetPropertyValue makes a variant from it, but the two differ in the kinds they cover and in how
 * they treat unknown names.
 */
#include <memory>

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include "kovtools/KOVClass.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVUtils.h"
#include "platform/Variants.h"

namespace KOVUtilsTest {

// An object with a class record but no business-object behaviour: one property of each kind.
class TPropBag : public TObject
{
    KOV_ROOT_CLASS(TPropBag)

public:
    enum TFarve { fRoed, fGroen, fBlaa };

    // Computed at each read from two fields, so 5 and tekst give 5/tekst. There is nothing to
    // write to, hence its read-only entry in the class record.
    QString Beskrivelse() const { return QStringLiteral("%1/%2").arg(FTal).arg(FTekst); }

    int FTal = 0;
    bool FFlag = false;
    QChar FTegn = u'-';
    double FBeloeb = 0;
    QString FTekst;
    qint64 FStor = 0;
    TFarve FFarve = fRoed;
    // A borrowed pointer: the bag neither owns nor frees the date that a test puts here.
    TKOVDate *FDato = nullptr;
    // Starts at a known value so that a skipped write can be told from a stored one.
    QVariant FVaerdi = 17;
};

// Properties are published without the leading F of their fields, and these are the names that the
// lookups below use.
KOV_BEGIN_ROOT_CLASS(TPropBag)
    .Field("Tal", &TPropBag::FTal)
    .Field("Flag", &TPropBag::FFlag)
    .Field("Tegn", &TPropBag::FTegn)
    .Field("Beloeb", &TPropBag::FBeloeb)
    .Field("Tekst", &TPropBag::FTekst)
    .Field("Stor", &TPropBag::FStor)
    .Field("Farve", &TPropBag::FFarve)
    .Field("Dato", &TPropBag::FDato)
    .Field("Vaerdi", &TPropBag::FVaerdi)
    .ReadOnly("Beskrivelse", &TPropBag::Beskrivelse);
KOV_END_CLASS

TEST(KOVUtils, PadString)
{
    // The width is a minimum: 123 is not cut to two characters, and a width of 0 or less adds
    // nothing. The flag left puts the padding in front of the text, otherwise it follows.
    struct TCase
    {
        const char *text;
        int width;
        char pad;
        bool left;
        const char *expected;
    } cases[] = {
        {"7", 2, '0', true, "07"},
        {"123", 2, '0', true, "123"},
        {"12", 2, '0', true, "12"},
        {"ab", 5, '*', false, "ab***"},
        {"", 3, ' ', true, "   "},
        {"x", 0, '0', true, "x"},
        {"x", -4, '0', false, "x"},
    };
    for (const TCase &c : cases) {
        // The old content shows that the output is overwritten even where no padding is needed.
        QString result = QStringLiteral("stale");
        PadString(QString::fromUtf8(c.text), c.width, QChar::fromLatin1(c.pad), result, c.left);
        EXPECT_EQ(result, QString::fromUtf8(c.expected)) << c.text << " width " << c.width;
    }
}

TEST(KOVUtils, IsNumericTextUsesTheDanishDecimalSeparator)
{
    // This is a test of characters, not of convertibility: digits, one comma and a minus in front
    // are allowed, and nothing has to be present. The empty text and a lone minus therefore pass
    // here although StrToInt throws on both, so a true result does not replace handling a failed
    // conversion.
    struct TCase
    {
        const char *text;
        bool numeric;
    } cases[] = {
        {"", true},
        {"-", true},
        {"0123456789", true},
        {"12,5", true},
        {"-12", true},
        {"-12,5", true},
        {",5", true},
        {"1-2", false},
        {"1,2,3", false},
        {"12a", false},
        {"12.5", false},
        {" 12", false},
        {"--1", false},
        {"+1", false},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(IsNumericText(QString::fromUtf8(c.text)), c.numeric) << '"' << c.text << '"';
}

TEST(KOVUtils, MatchWildcard)
{
    struct TCase
    {
        const char *s;
        const char *pattern;
        bool caseSensitive;
        bool matches;
    } cases[] = {
        {"", "*", true, true},
        {"", "?", true, false},
        {"", "", true, true},
        {"abc", "", true, false},
        {"abc", "a*", true, true},
        {"abc", "*c", true, true},
        {"abc", "a?c", true, true},
        {"abc", "A*", false, true},
        {"abc", "A*", true, false},
        {"ÆBLE", "æ*", false, true},
        {"abc", "abc", true, true},
        {"abc", "ab", true, false},
        {"abc", "abcd", true, false},
        {"abc", "*b*", true, true},
        {"abc", "*d*", true, false},
        {"abc", "???", true, true},
        {"abc", "????", true, false},
        {"aXbXc", "a*b*c", true, true},
        {"yyyy", "y*", true, true},
        {"Yyyy", "y*", true, false},
        {"dd", "y*", true, false},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(MatchWildcard(QString::fromUtf8(c.s), QString::fromUtf8(c.pattern), c.caseSensitive), c.matches)
            << '"' << c.s << "\" ~ \"" << c.pattern << '"';
}

TEST(KOVUtils, MatchWildcardWithManyStarsOnALongTextFinishes)
{
    // A naive recursion takes exponential time on patterns like this one.
    const QString text = QString(3000, u'a');
    const QString pattern = QStringLiteral("*a*a*a*a*a*a*a*a*a*a*a*a*b");
    // The text has no b, so matching can fail only at the end of the pattern, after a backtracking
    // matcher has tried the ways to spread the stars over 3000 characters. Adding the b below
    // makes the same pattern match.
    EXPECT_FALSE(MatchWildcard(text, pattern, true));
    EXPECT_TRUE(MatchWildcard(text + u'b', pattern, true));
}

TEST(KOVUtils, Modulus11Check)
{
    // The last digit is the check digit; the others are weighted from the right with 2 to 7, then
    // from 2 again. For 1234567892 that is 18+24+28+30+30+28+6+6+4 = 174, remainder 9, and 11-9 =
    // 2. Commas and signs are refused even though they may occur in numeric text. The empty text
    // fails here but is a valid SE number, so it has to be dealt with apart from this check.
    struct TCase
    {
        const char *digits;
        bool holds;
    } cases[] = {
        {"12345674", true}, // weighted sum 106, remainder 7, check digit 4
        {"12345675", false},
        {"00000000", true}, // remainder 0: check digit 0
        {"1234567892", true}, // weights restart at 2 after 7
        {"1234567893", false},
        {"1234560", true},
        {"1234561", false},
        {"1234,674", false},
        {"-2345674", false},
        {"", false},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Modulus11Check(QString::fromUtf8(c.digits)), c.holds) << c.digits;

    // Weighted sum 6*2 = 12, remainder 1: no check digit exists.
    for (char last = '0'; last <= '9'; ++last)
        EXPECT_FALSE(Modulus11Check(QStringLiteral("0000006") + QChar::fromLatin1(last))) << last;
}

TEST(KOVUtils, ReplaceAllAndLastPos)
{
    // Replacement runs from left to right without overlap, so aaa gives ba. Inserted text is not
    // searched again; otherwise replacing b with bb would not end. An empty search text changes
    // nothing.
    struct TReplaceCase
    {
        const char *text, *oldText, *newText, *expected;
    } replaces[] = {
        {"aaa", "aa", "b", "ba"},
        {"abc", "b", "bb", "abbc"},
        {"abcabc", "bc", "", "aa"},
        {"abc", "x", "y", "abc"},
        {"abc", "", "y", "abc"},
        {"", "a", "b", ""},
    };
    for (const TReplaceCase &c : replaces)
        EXPECT_EQ(ReplaceAll(QString::fromUtf8(c.text), QString::fromUtf8(c.oldText), QString::fromUtf8(c.newText)),
            QString::fromUtf8(c.expected))
            << c.text << " / " << c.oldText;

    // The result is the 1-based start of the last occurrence, with 0 for none. Occurrences may
    // overlap: aa is found at 2 in aaa. An empty search text counts as not found.
    struct TPosCase
    {
        const char *sub, *s;
        int expected;
    } positions[] = {
        {"ab", "abcab", 4},
        {"aa", "aaa", 2},
        {"abc", "abc", 1},
        {"", "abc", 0},
        {"a", "", 0},
        {"abcd", "abc", 0},
        {"x", "abc", 0},
    };
    for (const TPosCase &c : positions)
        EXPECT_EQ(LastPos(QString::fromUtf8(c.sub), QString::fromUtf8(c.s)), c.expected) << c.sub << " in " << c.s;
}

TEST(KOVUtils, SmallTextRoutines)
{
    QString s = QStringLiteral("a.b.c");
    ReplaceChar(s, u'.', u'/');
    EXPECT_EQ(s, QStringLiteral("a/b/c"));

    EXPECT_EQ(QuoteText(QStringLiteral("O'Neil")), QStringLiteral("'O''Neil'"));
    EXPECT_EQ(QuoteText(QString()), QStringLiteral("''"));

    EXPECT_EQ(CopyUpTo(QStringLiteral("Navn=Hans"), u'='), QStringLiteral("Navn"));
    // Without the delimiter the whole text is returned, so a result alone does not show whether
    // the delimiter was there.
    EXPECT_EQ(CopyUpTo(QStringLiteral("Navn"), u'='), QStringLiteral("Navn"));
    // Position 3 is the b, counting from 1, and copying stops before the next semicolon. Position
    // 0 below works like 1, and a start beyond the end gives the empty text.
    EXPECT_EQ(CopyUpToFrom(QStringLiteral("a;bc;d"), 3, u';'), QStringLiteral("bc"));
    EXPECT_EQ(CopyUpToFrom(QStringLiteral("a;bc;d"), 0, u';'), QStringLiteral("a"));
    EXPECT_EQ(CopyUpToFrom(QStringLiteral("abc"), 9, u';'), QString());
    EXPECT_EQ(CopyAfterLast(QStringLiteral("a.b.c"), u'.'), QStringLiteral("c"));
    EXPECT_EQ(CopyAfterLast(QStringLiteral("abc"), u'.'), QStringLiteral("abc"));
    // A delimiter in last place leaves nothing after it, unlike a missing one, which gives the
    // whole text.
    EXPECT_EQ(CopyAfterLast(QStringLiteral("abc."), u'.'), QString());
    EXPECT_EQ(CopyLeft(QStringLiteral("abc"), 2), QStringLiteral("ab"));
    EXPECT_EQ(CopyLeft(QStringLiteral("abc"), 9), QStringLiteral("abc"));
    EXPECT_EQ(CopyLeft(QStringLiteral("abc"), -1), QString());
    EXPECT_EQ(StripMnemonic(QStringLiteral("Tekst (&X)")), QStringLiteral("Tekst (X)"));
    // A doubled ampersand stands for one real ampersand, and a single one is dropped, also at the
    // very end where no letter follows it.
    EXPECT_EQ(StripMnemonic(QStringLiteral("R && D&")), QStringLiteral("R & D"));
    EXPECT_EQ(ReverseText(QStringLiteral("æøå")), QStringLiteral("åøæ"));
    // A character outside the basic plane stays one character.
    EXPECT_EQ(ReverseText(QStringLiteral("a\U0001F600b")), QStringLiteral("b\U0001F600a"));
}

TEST(KOVUtils, SerializedStringsReadBackOneAfterAnother)
{
    // These texts would mislead a reader that looked for delimiters: an empty one, one that looks
    // serialized itself and one that starts with a blank. The third is written as String: 13
    // followed by its 13 characters, so the inner tag is passed over by count.
    const QStringList texts
        = {QStringLiteral("Hans Hansen"), QString(), QStringLiteral("String: 3 abc"), QStringLiteral(" blank foran")};
    QString stream = QStringLiteral("Hint:[");
    // The prefix has 6 characters, so reading starts at position 7, counting from 1.
    const int start = stream.size() + 1;
    for (const QString &t : texts)
        stream += SerializeString(t);
    stream += QStringLiteral("] rest");

    EXPECT_EQ(SerializeString(QStringLiteral("abc")), QStringLiteral("String: 3 abc"));

    int position = start;
    // Each read moves position just past the text it took. Nothing separates the entries, so a
    // count that is off by one would spoil the reads that follow.
    for (const QString &t : texts)
        EXPECT_EQ(ReadSerializedString(stream, position), t);
    EXPECT_EQ(stream.mid(position - 1), QStringLiteral("] rest"));

    // Anything but the tag gives the empty text and leaves the position.
    const int before = position;
    // A stored empty text and a missing tag both return the empty text; whether position moved is
    // what tells them apart.
    EXPECT_EQ(ReadSerializedString(stream, position), QString());
    EXPECT_EQ(position, before);
    // One past the last character is a valid place to ask from: the read finds no tag and does not
    // throw.
    int atEnd = int(stream.size()) + 1;
    EXPECT_EQ(ReadSerializedString(stream, atEnd), QString());
    EXPECT_EQ(atEnd, int(stream.size()) + 1);
}

TEST(KOVUtils, SerializedStringWithABrokenLengthIsRefused)
{
    // Here the tag is present but its length is unreadable, negative or absent. That throws,
    // whereas a missing tag is a normal outcome. The position stays put, so a caller that catches
    // the exception still knows where the bad entry begins.
    for (const char *broken : {"String: x abc", "String: -2 abc", "String:"}) {
        int position = 1;
        EXPECT_THROW(ReadSerializedString(QString::fromUtf8(broken), position), EConvertError) << broken;
        EXPECT_EQ(position, 1);
    }
}

TEST(KOVUtils, InheritsFromClassNameIsCaseSensitive)
{
    // The search starts at the class itself and goes up through its ancestors, not down to
    // descendants. A null class gives false. Case counts here, in contrast to property names,
    // where tal finds Tal.
    const TKOVClass *date = TKOVDate::StaticClass();
    EXPECT_TRUE(InheritsFromClassName(date, QStringLiteral("TKOVDate")));
    EXPECT_TRUE(InheritsFromClassName(date, QStringLiteral("TKOVEmbeddedClass")));
    EXPECT_TRUE(InheritsFromClassName(date, QStringLiteral("TObject")));
    EXPECT_FALSE(InheritsFromClassName(date, QStringLiteral("tkovdate")));
    EXPECT_FALSE(InheritsFromClassName(date, QStringLiteral("TKOVTime")));
    EXPECT_FALSE(InheritsFromClassName(TKOVEmbeddedClass::StaticClass(), QStringLiteral("TKOVDate")));
    EXPECT_FALSE(InheritsFromClassName(nullptr, QStringLiteral("TObject")));
}

TEST(KOVUtils, SetPropertyByNameConvertsPerKind)
{
    TPropBag bag;
    TKOVDate date;

    SetPropertyByName(&bag, QStringLiteral("tal"), QStringLiteral("42"));
    EXPECT_EQ(bag.FTal, 42);
    // A fraction is rounded to the integer kind, not cut off: 7.5 gives 8.
    SetPropertyByName(&bag, QStringLiteral("Tal"), 7.5);
    EXPECT_EQ(bag.FTal, 8);
    SetPropertyByName(&bag, QStringLiteral("Flag"), QStringLiteral("True"));
    EXPECT_TRUE(bag.FFlag);
    SetPropertyByName(&bag, QStringLiteral("Flag"), 0);
    EXPECT_FALSE(bag.FFlag);
    // A character property takes the first character of the text; an empty text, which has none,
    // becomes a blank.
    SetPropertyByName(&bag, QStringLiteral("Tegn"), QStringLiteral("xyz"));
    EXPECT_EQ(bag.FTegn, u'x');
    SetPropertyByName(&bag, QStringLiteral("Tegn"), QString());
    EXPECT_EQ(bag.FTegn, u' ');
    // Text becomes a floating-point number by way of the Danish decimal comma.
    SetPropertyByName(&bag, QStringLiteral("Beloeb"), QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(bag.FBeloeb, 12.5);
    SetPropertyByName(&bag, QStringLiteral("Tekst"), 123);
    EXPECT_EQ(bag.FTekst, QStringLiteral("123"));
    // The value is beyond 32 bits, so a conversion that passed through int would show.
    SetPropertyByName(&bag, QStringLiteral("Stor"), QStringLiteral("9000000000"));
    EXPECT_EQ(bag.FStor, Q_INT64_C(9000000000));
    // Enumerations are set by ordinal; 2 is the third value.
    SetPropertyByName(&bag, QStringLiteral("Farve"), 2);
    EXPECT_EQ(bag.FFarve, TPropBag::fBlaa);
    // An object reference travels inside a variant made by VarFromObject. Of plain numbers, 0 is
    // taken as the null reference, while 12345 below is refused and not turned into an address.
    SetPropertyByName(&bag, QStringLiteral("Dato"), VarFromObject(&date));
    EXPECT_EQ(bag.FDato, &date);
    SetPropertyByName(&bag, QStringLiteral("Dato"), 0);
    EXPECT_EQ(bag.FDato, nullptr);
    // Set again directly, since the write of 0 has already cleared it and the null would have
    // nothing to prove.
    bag.FDato = &date;
    SetPropertyByName(&bag, QStringLiteral("Dato"), VarNull());
    EXPECT_EQ(bag.FDato, nullptr);
    // A number is no object reference.
    EXPECT_THROW(SetPropertyByName(&bag, QStringLiteral("Dato"), 12345), EConvertError);
    // Variant properties are left as they are.
    SetPropertyByName(&bag, QStringLiteral("Vaerdi"), QStringLiteral("ny"));
    // The skipped write throws nothing, so a caller gets no sign that the value was not stored.
    EXPECT_EQ(bag.FVaerdi, QVariant(17));
    // Texts that are no number fail for numeric kinds.
    EXPECT_THROW(SetPropertyByName(&bag, QStringLiteral("Tal"), QStringLiteral("4x")), EConvertError);
    EXPECT_THROW(SetPropertyByName(&bag, QStringLiteral("Beloeb"), QStringLiteral("abc")), EConvertError);
    // The failed conversion left the 8 from the rounded write in place: conversion comes before
    // storing.
    EXPECT_EQ(bag.FTal, 8);

    // Virtual setters of typed values run as well.
    SetPropertyByName(&date, QStringLiteral("AsInteger"), 20240229);
    EXPECT_EQ(date.AsString(), QStringLiteral("20240229"));
    SetPropertyByName(&date, QStringLiteral("AllowInfinite"), true);
    EXPECT_TRUE(date.AllowInfinite());
}

TEST(KOVUtils, SetPropertyByNameRefusesMissingAndReadOnlyProperties)
{
    TPropBag bag;
    struct TCase
    {
        const char *name;
        const char *message;
    } cases[] = {
        {"Xyz", "SetPropertyByName: property does not exist, Xyz in class [TPropBag]"},
        {"Beskrivelse", "SetPropertyByName: property is read only, Beskrivelse in class [TPropBag]"},
    };
    for (const TCase &c : cases) {
        try {
            SetPropertyByName(&bag, QString::fromUtf8(c.name), 1);
            // ADD_FAILURE records the missing exception and lets the loop go on, where FAIL would
            // end the test before the second case.
            ADD_FAILURE() << "no exception for " << c.name;
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
}

TEST(KOVUtils, GetPropertyValueGivesTheVariantFormPerKind)
{
    TPropBag bag;
    TKOVDate date;
    bag.FTal = 5;
    bag.FFlag = true;
    bag.FTegn = u'q';
    bag.FBeloeb = 2.25;
    bag.FTekst = QStringLiteral("tekst");
    bag.FStor = 7;
    bag.FFarve = TPropBag::fGroen;
    bag.FDato = &date;

    EXPECT_EQ(GetPropertyValue(&bag, QStringLiteral("Tal")), QVariant(5));
    // A flag reads back as the number 1 and, further down, an enumeration as its ordinal, forms
    // that SetPropertyByName accepts as well.
    EXPECT_EQ(GetPropertyValue(&bag, QStringLiteral("flag")), QVariant(1));
    EXPECT_EQ(GetPropertyValue(&bag, QStringLiteral("Tegn")), QVariant(QStringLiteral("q")));
    EXPECT_EQ(GetPropertyValue(&bag, QStringLiteral("Beloeb")), QVariant(2.25));
    EXPECT_EQ(GetPropertyValue(&bag, QStringLiteral("Tekst")), QVariant(QStringLiteral("tekst")));
    EXPECT_EQ(GetPropertyValue(&bag, QStringLiteral("Farve")), QVariant(1));
    EXPECT_EQ(GetPropertyValue(&bag, QStringLiteral("Beskrivelse")), QVariant(QStringLiteral("5/tekst")));
    EXPECT_EQ(VarToObject(GetPropertyValue(&bag, QStringLiteral("Dato"))), &date);
    // 64-bit integers and variants have no form here; unknown names neither.
    EXPECT_TRUE(VarIsNull(GetPropertyValue(&bag, QStringLiteral("Stor"))));
    EXPECT_TRUE(VarIsNull(GetPropertyValue(&bag, QStringLiteral("Vaerdi"))));
    // An unknown name is answered with null, while SetPropertyByName throws for it. Null therefore
    // does not tell a misspelt name from a kind without a variant form.
    EXPECT_TRUE(VarIsNull(GetPropertyValue(&bag, QStringLiteral("Xyz"))));
    // A null object is accepted too and gives null.
    EXPECT_TRUE(VarIsNull(GetPropertyValue(nullptr, QStringLiteral("Tal"))));
}

TEST(KOVUtils, StrToIntAcceptsDecimalIntegersOnly)
{
    // Blanks are allowed in front but not behind, and a plus sign is accepted, though
    // IsNumericText refuses both the blank and the plus. The limits are those of a 32-bit int:
    // 2147483647 passes and one more throws instead of wrapping round.
    struct TCase
    {
        const char *text;
        bool ok;
        int value;
    } cases[] = {
        {"0", true, 0},
        {"-17", true, -17},
        {"+5", true, 5},
        {"  12", true, 12},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, int(-2147483648LL)},
        {"2147483648", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"12 ", false, 0},
        {"1,5", false, 0},
        {"$1F", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const TCase &c : cases) {
        // The value column means nothing for refused texts; its 0 is a filler, as StrToInt throws
        // and returns no default.
        if (c.ok)
            EXPECT_EQ(StrToInt(QString::fromUtf8(c.text)), c.value) << c.text;
        else
            EXPECT_THROW(StrToInt(QString::fromUtf8(c.text)), EConvertError) << c.text;
    }
}

} // namespace KOVUtilsTest
