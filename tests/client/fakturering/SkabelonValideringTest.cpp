// The check of a print template before it is stored or printed: an invoice template's required fields, that
// each can be seen, that the line fields sit in the line band, the stored size, and the rules of each kind.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "modules/fakturering/controlclasses/SkabelonValidering.h"
#include "platform/Exception.h"
#include "platform/ReportDesign.h"

namespace SkabelonValideringTest {

// Each string is the whole text of one memo, so Vis finds the memo by the same literal.
const char *const kHovedfelter[]
    = {"[Kunde.\"Navn\"]", "[Kunde.\"Adresse1\"]", "[Kunde.\"Postnr. og by\"]", "[Faktura.\"Fakturanr.\"]",
        "[Faktura.\"Dato\"]", "[Faktura.\"I alt\"]", "[Faktura.\"Moms\"]", "[Ejendom.\"CVRnr.\"]"};
// These belong alone in a memo in the line band: "kr. " in front of the price is enough for error
// 1632004.
const char *const kLinjefelter[]
    = {"[Fakturalinie.\"Antal\"]", "[Fakturalinie.\"Enhed\"]", "[Fakturalinie.\"Pris\"]", "[Fakturalinie.\"Beløb\"]"};

// An invoice template that passes: the head fields in the page header, the line fields and the line text
// (a rich-text view tagged "RTF") in the line band.
struct TFaktura
{
    TReportDesign Design;
    // The three pointers refer to objects inside Design, so that a case can change or remove them
    // without searching.
    TDesignBand *Hoved = nullptr;
    TDesignBand *Linjer = nullptr;
    TDesignRichText *Tekst = nullptr;

    TFaktura()
    {
        TDesignPage *side = Design.AddPage();
        Hoved = side->AddBand(TBandKind::PageHeader);
        Hoved->Height = 200;
        // Adding before use gives tops of 20, 40 and so on to 160. The last memo ends at 178,
        // inside the band's height of 200.
        double y = 0;
        for (const char *felt : kHovedfelter)
            Memo(Hoved, QString::fromUtf8(felt), y += 20);
        Linjer = side->AddBand(TBandKind::MasterData);
        // The data set is what makes this the line band: with "Kunde" here, the same memos no
        // longer count as line fields.
        Linjer->DataSet = QStringLiteral("Fakturalinie");
        Linjer->Height = 20;
        // The memos start at 110, 220, 330 and 440, each 100 wide.
        double x = 0;
        for (const char *felt : kLinjefelter) {
            TDesignMemo *memo = Memo(Linjer, QString::fromUtf8(felt), 0);
            memo->Bounds.moveLeft(x += 110);
        }
        // The line text is recognised by both its type and its tag. An untagged view, or a memo
        // with the field's name, fails as "Fakturalinie.Tekst".
        Tekst = Linjer->Add<TDesignRichText>();
        Tekst->Name = QStringLiteral("Rich1");
        Tekst->TagStr = QStringLiteral("RTF");
        Tekst->Bounds = QRectF(500, 0, 200, 20);
    }

    // The number in the name is the band's object count after the add, so numbering starts anew in
    // each band. The size of 100 by 18 is well above the smallest that passes, 19 wide and 8 high.
    static TDesignMemo *Memo(TDesignBand *Baand, const QString &Tekst, double Top)
    {
        TDesignMemo *memo = Baand->Add<TDesignMemo>();
        memo->Name = QStringLiteral("Memo%1").arg(Baand->Objects().size());
        memo->Text = Tekst;
        memo->Bounds = QRectF(0, Top, 100, 18);
        return memo;
    }

    // Compares the entire text and gives nullptr when no memo matches. Callers use the result
    // directly, so Felt must be a text the template still holds; a memo whose text was changed is
    // no longer found by its old one.
    TDesignMemo *Vis(const char *Felt) const
    {
        for (TDesignObject *objekt : Design.AllObjects())
            if (auto *memo = dynamic_cast<TDesignMemo *>(objekt); memo && memo->Text == QString::fromUtf8(Felt))
                return memo;
        return nullptr;
    }
};

// The default values mean that the template passed.
struct TUdfald
{
    int Kode = 0;
    QString Tekst;
    QString Besked;
};

// Turns the exception into a value the tables can compare. A pass returns an empty result and not
// the validator's last error, which may still stem from an earlier call. Bytes is stated by the
// caller, so a size can be tested without building a design that large.
TUdfald Valider(TSkabelonValidering &Validering, const TReportDesign &Design, const char *Type, qint64 Bytes = 100)
{
    try {
        Validering.Valider(Design, QString::fromLatin1(Type), Bytes);
        return {};
    } catch (const Exception &E) {
        return {Validering.LastErrorCode(), Validering.LastErrorText(), E.Message()};
    }
}

TEST(SkabelonValidering, AnInvoiceTemplateFailsOnTheFirstRuleItBreaks)
{
    const struct
    {
        const char *Navn;
        // Makes one change to a fresh, valid template, so the expected code comes from that change
        // alone.
        std::function<void(TFaktura &)> Aendr;
        int Kode;
        const char *Tekst;
    } tilfaelde[] = {
        {"as built", [](TFaktura &) {}, 0, ""},
        {"name 18 wide", [](TFaktura &F) { F.Vis("[Kunde.\"Navn\"]")->Bounds.setWidth(18); }, 1632001,
            "[Kunde.\"Navn\"]"},
        {"name 19 wide", [](TFaktura &F) { F.Vis("[Kunde.\"Navn\"]")->Bounds.setWidth(19); }, 0, ""},
        {"name hidden", [](TFaktura &F) { F.Vis("[Kunde.\"Navn\"]")->Visible = false; }, 1632000, "[Kunde.\"Navn\"]"},
        {"date 7 high", [](TFaktura &F) { F.Vis("[Faktura.\"Dato\"]")->Bounds.setHeight(7); }, 1632002,
            "[Faktura.\"Dato\"]"},
        {"date 8 high", [](TFaktura &F) { F.Vis("[Faktura.\"Dato\"]")->Bounds.setHeight(8); }, 0, ""},
        {"white total on colour",
            [](TFaktura &F) {
                // White text fails here even with a dark fill behind it.
                TDesignMemo *memo = F.Vis("[Faktura.\"I alt\"]");
                memo->Font.Colour = Qt::white;
                memo->FillColour = Qt::darkBlue;
            },
            1632003, "[Faktura.\"I alt\"]"},
        {"VAT and name in one narrow memo",
            [](TFaktura &F) {
                // The template still has its own, wide enough VAT memo, yet the narrow one is
                // reported. The error names VAT and not the name, in keeping with the sorted
                // order, where "[Faktura" comes before "[Kunde".
                TDesignMemo *memo = F.Vis("[Kunde.\"Navn\"]");
                memo->Text = QStringLiteral("[Kunde.\"Navn\"] [Faktura.\"Moms\"]");
                memo->Bounds.setWidth(10);
            },
            1632001, "[Faktura.\"Moms\"]"},
        {"CR and LF inside a field",
            [](TFaktura &F) { F.Vis("[Kunde.\"Navn\"]")->Text = QStringLiteral("[Kunde.\"Na\r\nvn\"]"); }, 0, ""},
        {"CVR number missing", [](TFaktura &F) { F.Hoved->Take(F.Vis("[Ejendom.\"CVRnr.\"]")); }, 1632005,
            "[Ejendom.\"CVRnr.\"]"},
        {"amount in the page header",
            [](TFaktura &F) { TFaktura::Memo(F.Hoved, QStringLiteral("[Fakturalinie.\"Antal\"]"), 180); }, 1632004,
            "[Fakturalinie.\"Antal\"]"},
        {"unit missing from the line band", [](TFaktura &F) { F.Linjer->Take(F.Vis("[Fakturalinie.\"Enhed\"]")); },
            1632004, "[Fakturalinie.\"Enhed\"]"},
        {"line memo with more than its field",
            [](TFaktura &F) { F.Vis("[Fakturalinie.\"Pris\"]")->Text = QStringLiteral("kr. [Fakturalinie.\"Pris\"]"); },
            1632004, "[Fakturalinie.\"Pris\"]"},
        {"line text untagged", [](TFaktura &F) { F.Tekst->TagStr.clear(); }, 1632004, "Fakturalinie.Tekst"},
        {"line text as a memo instead",
            [](TFaktura &F) {
                // The rich-text view must go first, or it would still satisfy the rule and the
                // memo would prove nothing.
                F.Linjer->Take(F.Tekst);
                TFaktura::Memo(F.Linjer, QStringLiteral("[Fakturalinie.\"Tekst\"]"), 0)->Bounds.moveLeft(600);
            },
            1632004, "Fakturalinie.Tekst"},
        {"line text narrow", [](TFaktura &F) { F.Tekst->Bounds.setWidth(5); }, 1632001, "Fakturalinie.Tekst"},
        {"line band of another data set", [](TFaktura &F) { F.Linjer->DataSet = QStringLiteral("Kunde"); }, 1632004,
            "[Fakturalinie.\"Antal\"]"},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        TFaktura faktura;
        t.Aendr(faktura);
        // A new validator for each case, because the last error outlives a later pass.
        TSkabelonValidering validering;
        const TUdfald udfald = Valider(validering, faktura.Design, "UDSKTYPE_FAKTURA");
        EXPECT_EQ(udfald.Kode, t.Kode);
        EXPECT_EQ(udfald.Tekst, QString::fromUtf8(t.Tekst));
        // The exception's message is just the code in digits; the field's name is had from
        // LastErrorText.
        EXPECT_EQ(udfald.Besked, t.Kode ? QString::number(t.Kode) : QString());
    }
}

TEST(SkabelonValidering, EachKindHasItsOwnRules)
{
    TFaktura faktura;
    TFaktura ordre;
    // Swaps one field for another, so neither template holds both numbers and each must fail as
    // the other's kind.
    ordre.Vis("[Faktura.\"Fakturanr.\"]")->Text = QStringLiteral("[Faktura.\"Ordre nummer\"]");
    // An empty design tells the kinds with required fields from those without: giro fails on the
    // first field in sorted order, while an offer, a customer list and an unknown kind pass.
    const TReportDesign tom;
    const struct
    {
        const TReportDesign *Design;
        const char *Type;
        int Kode;
        const char *Tekst;
    } tilfaelde[] = {
        {&faktura.Design, "UDSKTYPE_GIRO", 0, ""},
        {&faktura.Design, "UDSKTYPE_ORDRE", 1632005, "[Faktura.\"Ordre nummer\"]"},
        {&ordre.Design, "UDSKTYPE_ORDRE", 0, ""},
        {&ordre.Design, "UDSKTYPE_FAKTURA", 1632005, "[Faktura.\"Fakturanr.\"]"},
        {&tom, "UDSKTYPE_GIRO", 1632005, "[Ejendom.\"CVRnr.\"]"},
        {&tom, "UDSKTYPE_TILBUD", 0, ""},
        {&tom, "UDSKTYPE_KUNDELISTE", 0, ""},
        {&tom, "UDSKTYPE_NOGET", 0, ""},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Type);
        TSkabelonValidering validering;
        const TUdfald udfald = Valider(validering, *t.Design, t.Type);
        EXPECT_EQ(udfald.Kode, t.Kode);
        EXPECT_EQ(udfald.Tekst, QString::fromUtf8(t.Tekst));
    }
}

TEST(SkabelonValidering, TheStoredDesignMayHold512KiB)
{
    const TReportDesign tom;
    // The limit itself is allowed: 512 * 1024 = 524288 bytes pass and 524289 fail. It also holds
    // for kinds that accept an empty design.
    const struct
    {
        const char *Type;
        qint64 Bytes;
        int Kode;
    } tilfaelde[] = {
        {"UDSKTYPE_TILBUD", 512 * 1024, 0},
        {"UDSKTYPE_TILBUD", 512 * 1024 + 1, 1632006},
        {"UDSKTYPE_DEBITORLISTE", 10 * 1024 * 1024, 1632006},
        // Without a kind nothing is checked.
        {"", 10 * 1024 * 1024, 0},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Bytes);
        TSkabelonValidering validering;
        const TUdfald udfald = Valider(validering, tom, t.Type, t.Bytes);
        EXPECT_EQ(udfald.Kode, t.Kode);
        // The error text is the limit in KiB, not the size that was measured.
        EXPECT_EQ(udfald.Tekst, t.Kode ? QStringLiteral("512") : QString());
    }

    // A valid invoice whose memo carries 600 KB of text, measured as it is stored.
    TFaktura stor;
    // An extra memo, so the required fields stay in place and only the size is wrong: 600 * 1024 =
    // 614400 characters against 524288 bytes.
    TFaktura::Memo(stor.Hoved, QString(600 * 1024, QLatin1Char('x')), 0);
    TSkabelonValidering validering;
    const TUdfald udfald = Valider(validering, stor.Design, "UDSKTYPE_FAKTURA", stor.Design.SaveToXml().size());
    EXPECT_EQ(udfald.Kode, 1632006);
    EXPECT_EQ(udfald.Tekst, QStringLiteral("512"));
}

TEST(SkabelonValidering, TheLastErrorStaysUntilTheNext)
{
    TFaktura faktura;
    TSkabelonValidering validering;
    EXPECT_EQ(validering.LastErrorCode(), 0);
    EXPECT_TRUE(validering.LastErrorText().isEmpty());
    faktura.Vis("[Kunde.\"Navn\"]")->Visible = false;
    EXPECT_EQ(Valider(validering, faktura.Design, "UDSKTYPE_FAKTURA").Kode, 1632000);
    // The template is valid again, so the helper reports 0, while the validator itself keeps the
    // code and field of the failure before it.
    faktura.Vis("[Kunde.\"Navn\"]")->Visible = true;
    EXPECT_EQ(Valider(validering, faktura.Design, "UDSKTYPE_FAKTURA").Kode, 0);
    EXPECT_EQ(validering.LastErrorCode(), 1632000);
    EXPECT_EQ(validering.LastErrorText(), QStringLiteral("[Kunde.\"Navn\"]"));
}

TEST(SkabelonValidering, RulesSplitAtCommasOutsideBracketsAndSortWithoutRegardToCase)
{
    const struct
    {
        const char *Regel;
        // Parts are trimmed and empty ones dropped, so ",," adds nothing. A part whose bracket is
        // never closed is left out as well: "a,[b" gives only "a".
        QStringList Dele;
    } tilfaelde[] = {
        {"a, [b,c] ,d", {"a", "[b,c]", "d"}},
        {"[Kunde.\"Postnr. og by\"],,x", {"[Kunde.\"Postnr. og by\"]", "x"}},
        {"a,[b", {"a"}},
        {"", {}},
    };
    for (const auto &t : tilfaelde)
        EXPECT_EQ(TSkabelonValidering::SplitRule(QString::fromUtf8(t.Regel)), t.Dele) << t.Regel;

    TSkabelonValidering validering;
    // Run only to fill the field lists. The empty design fails, but the lists are there afterwards
    // all the same.
    Valider(validering, TReportDesign(), "UDSKTYPE_FAKTURA");
    // TFaktura holds 8 head fields, 4 line fields and the line text, 13 in all, so at least one of
    // them is not required.
    EXPECT_EQ(validering.RequiredFields().size(), 12);
    EXPECT_EQ(validering.RequiredFields().first(), QStringLiteral("[Ejendom.\"CVRnr.\"]"));
    // This is what shows the sorting ignores case: "[" sorts before "f" but after "F", so a
    // case-sensitive sort would put this entry ahead of the bracketed ones.
    EXPECT_EQ(validering.RequiredFields().last(), QStringLiteral("Fakturalinie.Tekst"));
    EXPECT_EQ(validering.LineFields().size(), 5);
}

} // namespace SkabelonValideringTest
