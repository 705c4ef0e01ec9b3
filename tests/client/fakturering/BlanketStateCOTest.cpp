// The invoicing form and its line: the status from the kind and the state flags, the server's zeros held
// empty and sent back as 0 (left 0 in the object), the place's -1, the account number of the parts, the
// members the screens do not show kept as read and sent back, the line's quantity rule and its amounts.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVUtils.h"
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"

namespace BlanketStateCOTest {

using namespace statecotests;
using fakturering::TBlanketLinieState;
using fakturering::TBlanketState;

// SetUp runs before each test, so the registration may be called many times in one process and
// must tolerate that.
class BlanketStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterFaktureringClasses(); }
};

TEST_F(BlanketStateCOTest, TheStatusFollowsTheKindAndTheStateFlags)
{
    // Until the form is posted the kind decides, and only kind 6 looks at OrdreLaast; kinds 2 and
    // 3 have no status of their own yet. Once posted, AnvendeFaktura chooses which flag counts:
    // Sendt when it is true, Udskrevet when it is false. The last row has Sendt set too, but
    // without AnvendeFaktura it still reads as printed.
    const struct
    {
        int Type;
        bool Bogfoert, AnvendeFaktura, Sendt, Udskrevet, OrdreLaast;
        const char16_t *Status;
    } tilfaelde[] = {
        {-1, false, false, false, false, false, u"?"},
        {0, false, false, false, false, false, u"Kladde"},
        {1, false, false, false, false, false, u"Tilbud"},
        {2, false, false, false, false, false, u"?"},
        {3, false, false, false, false, false, u"?"},
        {6, false, false, false, false, false, u"Ordre"},
        {6, false, false, false, false, true, u"Låst ordre"},
        {2, true, true, false, false, false, u"Ikke sendt"},
        {2, true, true, true, false, false, u"Sendt"},
        {3, true, false, false, false, false, u"Ikke udskrevet"},
        {2, true, false, false, true, false, u"Udskrevet"},
        // Posted, the flags decide whatever the kind.
        {0, true, false, true, true, false, u"Udskrevet"},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(QString::fromUtf16(t.Status).toStdString() + " " + std::to_string(t.Type));
        const auto flag = [](bool B) { return B ? "true" : "false"; };
        // The status text in the JSON matches no expected value, so a row passes only if loading
        // works the status out from the kind and the flags instead of taking the server's text.
        const std::string json = R"({"id":"B1","blanketType":)" + std::to_string(t.Type) + R"(,"bogfoert":)"
            + flag(t.Bogfoert) + R"(,"AnvendeFaktura":)" + flag(t.AnvendeFaktura) + R"(,"sendt":)" + flag(t.Sendt)
            + R"(,"udskrevet":)" + flag(t.Udskrevet) + R"(,"ordreLaast":)" + flag(t.OrdreLaast)
            + R"(,"status":"fra serveren","kodeSted":-1})";
        EXPECT_EQ(Loaded<TBlanketStateCO>(FromJson<TBlanketState>(json))->status(), QStringView(t.Status));

        // The same through the setters of a new form.
        auto ny = MakeNew<TBlanketStateCO>();
        // The order matters: Setbogfoert alone leaves the old status standing, so setters that
        // renew it must come after. With the kind set last, the status is worked out from the
        // complete set of flags.
        ny->SetordreLaast(t.OrdreLaast);
        ny->Setbogfoert(t.Bogfoert);
        ny->SetAnvendeFaktura(t.AnvendeFaktura);
        ny->Setsendt(t.Sendt);
        ny->Setudskrevet(t.Udskrevet);
        ny->SetblanketType(t.Type);
        EXPECT_EQ(ny->status(), QStringView(t.Status));
    }
}

TEST_F(BlanketStateCOTest, ANewFormIsUnknownAndPostingAloneDoesNotRenewTheStatus)
{
    auto blanket = MakeNew<TBlanketStateCO>();
    // A new form has kind -1, not 0, because 0 is a real kind, the draft. The numbers start at the
    // empty constant of their own width, NullInt64 for the customer number and NullInt for the
    // others.
    EXPECT_EQ(blanket->status(), u"?");
    EXPECT_EQ(blanket->blanketType(), -1);
    EXPECT_EQ(blanket->fakturaNr(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(blanket->kundeNr(), TQ27CorbaObject::NullInt64);
    EXPECT_EQ(blanket->kodeSted(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(blanket->ordreNummer(), TQ27CorbaObject::NullInt);
    blanket->SetblanketTypeNrStreng(QStringLiteral("0"));
    EXPECT_EQ(blanket->status(), u"Kladde");
    // The text is converted before anything is stored, so a failed conversion leaves the kind at
    // the 0 set just before.
    EXPECT_THROW(blanket->SetblanketTypeNrStreng(QStringLiteral("x")), EConvertError);
    EXPECT_EQ(blanket->blanketType(), 0);
    // After posting, the status still reads as a draft until another setter renews it.
    // Setudskrevet does so even when it is given false, so code that posts a form must not trust
    // the status straight after Setbogfoert.
    blanket->Setbogfoert(true);
    EXPECT_EQ(blanket->status(), u"Kladde");
    blanket->Setudskrevet(false);
    EXPECT_EQ(blanket->status(), u"Ikke udskrevet");
}

TEST_F(BlanketStateCOTest, TheServersZerosAreEmptyAndGoBackAsZeroTheEmptyPlaceAsMinusOne)
{
    // Zero means no value for these numbers, so loading turns it into the empty constant of the
    // member's type. The place uses -1 for that purpose, and the kind is left alone.
    auto blanket = Loaded<TBlanketStateCO>(
        FromJson<TBlanketState>(R"({"id":"B1","fakturaNr":0,"kundeNr":0,"kontoGrund":0,"kontoSpec":0,)"
                                R"("rabatProcent":0,"eanNr":0,"betbetingRente":0,"ordreNummer":0,"kodeSted":-1,)"
                                R"("blanketType":0,"betMaadeType":0})"));
    EXPECT_EQ(blanket->fakturaNr(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(blanket->kundeNr(), TQ27CorbaObject::NullInt64);
    EXPECT_EQ(blanket->kontoGrund(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(blanket->rabatProcent(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(blanket->kodeSted(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(blanket->blanketType(), 0) << "a draft's 0 stays";
    EXPECT_EQ(blanket->kontonummer()->AsInteger(), 0);

    // GetState changes the form as well as building the state: an empty number is set to 0 in the
    // object itself. The checks for empty members therefore have to come before this call;
    // afterwards fakturaNr is 0 and a comparison with NullInt no longer finds it empty.
    const auto sendt = blanket->GetState();
    EXPECT_EQ(sendt->fakturaNr(), 0);
    EXPECT_EQ(sendt->kundeNr(), 0);
    EXPECT_EQ(sendt->kontoSpec(), 0);
    EXPECT_EQ(sendt->betbetingRente(), 0.0);
    EXPECT_EQ(sendt->ordreNummer(), 0);
    EXPECT_EQ(sendt->kodeSted(), -1);
    EXPECT_EQ(blanket->fakturaNr(), 0) << "the form keeps the 0 it sent";

    // A place 0 is a place; an empty kind goes as a draft.
    auto sted = Loaded<TBlanketStateCO>(FromJson<TBlanketState>(R"({"id":"B2","kodeSted":0})"));
    EXPECT_EQ(sted->kodeSted(), 0);
    // The empty kind goes out as 0, the same value as a real draft, so the receiver cannot tell
    // the two apart. The place 0 passes through unchanged both ways, since only -1 stands for
    // empty there.
    sted->SetblanketType(TQ27CorbaObject::NullInt);
    EXPECT_EQ(sted->GetState()->blanketType(), 0);
    EXPECT_EQ(sted->GetState()->kodeSted(), 0);
}

TEST_F(BlanketStateCOTest, TheAccountNumberFollowsItsPartsAndIsZeroWhileOneIsEmpty)
{
    auto blanket = MakeNew<TBlanketStateCO>();
    // The number is the first part times 100 plus the second: 1234 and 5 give 123405. Each setter
    // brings it up to date, and emptying one part gives 0 instead of a number built from the empty
    // constant.
    blanket->SetkontoGrund(1234);
    blanket->SetkontoSpec(5);
    EXPECT_EQ(blanket->kontonummer()->AsInteger(), 123405);
    blanket->SetkontoSpec(TQ27CorbaObject::NullInt);
    EXPECT_EQ(blanket->kontonummer()->AsInteger(), 0);
    // Loading must build the number too, without any setter being called by the test: 2201 and 3
    // give 220103.
    auto laest = Loaded<TBlanketStateCO>(FromJson<TBlanketState>(R"({"id":"B1","kontoGrund":2201,"kontoSpec":3})"));
    EXPECT_EQ(laest->kontonummer()->AsInteger(), 220103);
}

// A posted form saved again (its print template changed) must not lose its voucher number, its mail
// state or the property's titles: the form sends back what it read.
TEST_F(BlanketStateCOTest, MembersTheScreensDoNotShowAreSentBackAsRead)
{
    const std::string json = R"({"id":"B9","ejendomTitel":"Gårdejer","ejendomAegtefTitel":"Landmand",)"
                             R"("ejendomAegteNavn":"Karen Hansen","ejendomSupAdr":"Mark 2",)"
                             R"("dialogueUdskLayoutId":"D4","dialogueUdskLayoutNavn":"Faktura A4","bilagsNr":1042,)"
                             R"("sendByMail":1,"sendByMailDato":20261215,"bogfoert":true,"kodeSted":-1})";
    auto blanket = Loaded<TBlanketStateCO>(FromJson<TBlanketState>(json));
    // Only this member changes between reading and sending, so every other value checked below
    // must have travelled through the object untouched. A member added to the state but not
    // carried by the form would be lost at this point.
    blanket->SetudskLayoutIdx(QStringLiteral("S7"));
    const auto sendt = blanket->GetState();
    EXPECT_EQ(sendt->ejendomTitel(), u"Gårdejer");
    EXPECT_EQ(sendt->ejendomAegtefTitel(), u"Landmand");
    EXPECT_EQ(sendt->ejendomAegteNavn(), u"Karen Hansen");
    EXPECT_EQ(sendt->ejendomSupAdr(), u"Mark 2");
    EXPECT_EQ(sendt->dialogueUdskLayoutId(), u"D4");
    EXPECT_EQ(sendt->dialogueUdskLayoutNavn(), u"Faktura A4");
    EXPECT_EQ(sendt->bilagsNr(), 1042);
    EXPECT_EQ(sendt->sendByMail(), 1);
    EXPECT_EQ(sendt->sendByMailDato(), 20261215);
    EXPECT_EQ(sendt->udskLayoutIdx(), u"S7");

    // A copy takes them too.
    auto kopi = MakeNew<TBlanketStateCO>();
    kopi->Assign(blanket.get());
    EXPECT_EQ(kopi->bilagsNr(), 1042);
    // The source is posted, and its JSON names neither AnvendeFaktura nor udskrevet. Both count as
    // false, which gives the status of a posted form that is not printed.
    EXPECT_EQ(kopi->status(), u"Ikke udskrevet");
}

TEST_F(BlanketStateCOTest, TheTextsOfTheForm)
{
    auto blanket = MakeNew<TBlanketStateCO>();
    // The payment text is the name of the kind, a space and the supplement. A kind without a name,
    // such as 9 below, still gives a text and keeps the supplement, so the account details stay
    // visible.
    blanket->SetbetMaadeType(3);
    blanket->SetbetmaadeSuppl(QStringLiteral("DK50 0040"));
    blanket->SetlevAdrNavn(QStringLiteral("Søndergård"));
    blanket->SetlevAdrAdresse(QStringLiteral("Bygaden 1"));
    blanket->SetbetbetingNavn(QStringLiteral("Netto 8 dage"));
    EXPECT_EQ(blanket->indbetalMaadeAsText(), u"IBAN overførsel DK50 0040");
    EXPECT_EQ(blanket->leveringsAdresseAsText(), u"Søndergård Bygaden 1");
    EXPECT_EQ(blanket->betalBetingAsText(), u"Netto 8 dage");
    blanket->SetbetMaadeType(9);
    EXPECT_EQ(blanket->indbetalMaadeAsText(), u"Ukendt DK50 0040");
    // This rate is an exception to the empty values: setting it to NullFloat stores 0, so a reader
    // never meets the empty constant here.
    blanket->SetvalutakursIndtast(TQ27CorbaObject::NullFloat);
    EXPECT_EQ(blanket->valutakursIndtast(), 0.0);
}

TEST_F(BlanketStateCOTest, TheLinesListIsMadeOnFirstUseAndHoldsItsOwnReferences)
{
    auto blanket = MakeNew<TBlanketStateCO>();
    EXPECT_EQ(blanket->BlanketLinier()->Count(), 0);
    auto linie = MakeNew<TBlanketLinieStateCO>();
    TKOVObjectList liste;
    // The form copies the references out of the list it is given. Clearing the caller's list must
    // not empty the form's, and the entry must be the same line object, not a copy of it. Passing
    // nullptr empties the form's list, and the getter still returns a usable list afterwards.
    liste.Add(linie.get());
    blanket->SetBlanketLinier(&liste);
    liste.Clear();
    ASSERT_EQ(blanket->BlanketLinier()->Count(), 1);
    EXPECT_EQ(blanket->BlanketLinier()->Objects(0), linie.get());
    blanket->SetBlanketLinier(nullptr);
    EXPECT_EQ(blanket->BlanketLinier()->Count(), 0);

    // release() hands the object over to the plain pointer, so the smart pointer no longer frees
    // it. FrigivHelt takes the variable itself and sets it to nullptr, and the second call shows
    // that it accepts a variable that is already null.
    TBlanketStateCO *variabel = MakeNew<TBlanketStateCO>().release();
    TBlanketStateCO::FrigivHelt(variabel);
    EXPECT_EQ(variabel, nullptr);
    TBlanketStateCO::FrigivHelt(variabel);
}

TEST_F(BlanketStateCOTest, ALineWithAPriceAndNoQuantityGoesAsOne)
{
    const double tom = TQ27CorbaObject::NullFloat;
    const struct
    {
        // A line with a price counts as one unit when its quantity is missing, and missing covers
        // NullFloat, 0 and NullInt converted to double. A real quantity such as 2.5 is kept.
        // Without a price nothing is filled in, and the quantity goes as 0.
        double SalgsPris, Antal, Sendt;
    } tilfaelde[] = {
        {100.0, tom, 1.0},
        {100.0, 0.0, 1.0},
        {100.0, double(TQ27CorbaObject::NullInt), 1.0},
        {100.0, 2.5, 2.5},
        {0.0, 0.0, 0.0},
        {tom, tom, 0.0},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(std::to_string(t.SalgsPris) + " " + std::to_string(t.Antal));
        auto linie = MakeNew<TBlanketLinieStateCO>();
        linie->SetsalgsPris(t.SalgsPris);
        linie->Setantal(t.Antal);
        // The quantity is settled while the state is built and is written back to the line, so the
        // line shows 1 after sending even though it was empty before.
        const auto sendt = linie->GetState();
        EXPECT_EQ(sendt->antal(), t.Sendt);
        EXPECT_EQ(linie->antal(), t.Sendt) << "the line keeps it";
        // An empty price goes out as 0 too, so the empty constant does not reach the state as an
        // amount.
        EXPECT_EQ(sendt->salgsPris(), t.SalgsPris == tom ? 0.0 : t.SalgsPris);
    }
}

TEST_F(BlanketStateCOTest, TheLinesZerosAreEmptyAndItsSequenceNumberTakesSixtyFourBits)
{
    auto linie = Loaded<TBlanketLinieStateCO>(FromJson<TBlanketLinieState>(
        R"({"id":"L1","loebeNr":0,"antal":0,"antal2":0,"salgsPris":0,"rabatPct":0,)"
        R"("tillaegPct":0,"momsSats":0,"momsbeloeb":0,"momsKode":0,"kodeAflusning":"F"})"));
    EXPECT_EQ(linie->loebeNr(), TQ27CorbaObject::NullInt64);
    EXPECT_EQ(linie->antal(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(linie->momsbeloeb(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(linie->momsKode(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(linie->kodeAflusning(), u'F');
    const auto sendt = linie->GetState();
    EXPECT_EQ(sendt->loebeNr(), 0);
    EXPECT_EQ(sendt->momsKode(), 0);
    EXPECT_EQ(sendt->momsbeloeb(), 0.0);

    // The number needs more than 32 bits. Cut to 32 bits on the way in or out, 15000000000 would
    // come back as 2115098112, a believable but wrong number.
    auto lang = Loaded<TBlanketLinieStateCO>(FromJson<TBlanketLinieState>(R"({"id":"L2","loebeNr":15000000000})"));
    EXPECT_EQ(lang->GetState()->loebeNr(), 15000000000);
}

TEST_F(BlanketStateCOTest, TheAmountsOfALine)
{
    const double tom = TQ27CorbaObject::NullFloat;
    const struct
    {
        // Traced for the first row: 19.99 x 3 is 59.97, 12.5 percent of it is 7.49625, rounded to
        // 7.50, and 52.47 remains. Kurs is the price of 100 foreign units, so a price of 10 at
        // rate 50 is 10 x 100 / 50 = 20. A rate of 0 gives 0 and must not be divided by, and an
        // empty price or quantity makes the totals 0.
        double SalgsPris, Antal, RabatPct, Kurs;
        double RabatIalt, PrisIalt, OmrSalgspris, OmrSalgsprisIalt;
    } tilfaelde[] = {
        {19.99, 3, 12.5, 0, 7.50, 52.47, 0, 0},
        {19.99, 3, tom, 0, 0, 59.97, 0, 0},
        {19.99, 3, 0, 0, 0, 59.97, 0, 0},
        {745.50, 1, tom, 745.50, 0, 745.50, 100, 100},
        {tom, 3, 10, 0, 0, 0, 0, 0},
        {10, tom, 10, 50, 0, 0, 20, 0},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(std::to_string(t.SalgsPris) + " x " + std::to_string(t.Antal));
        auto linie = MakeNew<TBlanketLinieStateCO>();
        linie->SetsalgsPris(t.SalgsPris);
        linie->Setantal(t.Antal);
        linie->SetrabatPct(t.RabatPct);
        linie->SetblanketKurs(t.Kurs);
        EXPECT_DOUBLE_EQ(linie->rabatIalt(), t.RabatIalt);
        EXPECT_DOUBLE_EQ(linie->prisIalt(), t.PrisIalt);
        EXPECT_DOUBLE_EQ(linie->omrSalgspris(), t.OmrSalgspris);
        EXPECT_DOUBLE_EQ(linie->omrSalgsprisIalt(), t.OmrSalgsprisIalt);
    }

    auto linie = MakeNew<TBlanketLinieStateCO>();
    linie->SetsalgsPris(50.0);
    // Setting the foreign price works backwards to the price, but only with a rate. Without one
    // the 50 stays; at 745.5 a foreign price of 10 becomes 10 x 745.5 / 100 = 74.55.
    linie->SetomrSalgspris(10.0);
    EXPECT_EQ(linie->salgsPris(), 50.0) << "without a rate the price stays";
    linie->SetblanketKurs(745.5);
    linie->SetomrSalgspris(10.0);
    EXPECT_DOUBLE_EQ(linie->salgsPris(), 74.55);
}

TEST_F(BlanketStateCOTest, TheVatPresetAndThePlainTextOfTheItem)
{
    auto linie = MakeNew<TBlanketLinieStateCO>();
    for (const auto &[forvalg, pligtig] : {std::pair{u"I", true}, {u"U", true}, {u"", false}, {u"E", false}}) {
        linie->SetmomsForvalg(QString::fromUtf16(forvalg));
        EXPECT_EQ(linie->momsPligtig(), pligtig) << QString::fromUtf16(forvalg).toStdString();
    }
    linie->SetvareBetegnelse(QStringLiteral("Hvede, 1000 kg"));
    EXPECT_EQ(linie->vareBetegnelseAsPlainText(), u"Hvede, 1000 kg");
    // The RTF mark is recognised in either case. The setter stores the markup unchanged, and only
    // the plain text getter strips it, turning the paragraph break into a space so that the two
    // words do not run together.
    for (const char *rtf : {R"({\rtf1\ansi Hvede\par Vinter})", R"({\RTF1\ansi Hvede\par Vinter})"}) {
        linie->SetvareBetegnelseAsPlainText(QString::fromLatin1(rtf));
        EXPECT_EQ(linie->vareBetegnelse(), QString::fromLatin1(rtf));
        EXPECT_EQ(linie->vareBetegnelseAsPlainText(), u"Hvede Vinter") << rtf;
    }
}

} // namespace BlanketStateCOTest
