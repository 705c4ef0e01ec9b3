// A posting line of a received e-invoice: the defaults of a new line, the codes whose null the server
// does not take, what a read makes of 0 and -1, the changed-account mark and the computed columns.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVDate.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"

namespace ControlFakturaDetailStateCOTest {

using namespace statecotests;
using kasseregistrering::TControlFakturaDetailState;
using TDetail = TControlFakturaDetailStateCO;

// Follows a posting line between its client object and the state exchanged with the server.
// GetState turns nulls into codes for sending, and loading a state turns certain values back into
// nulls, but the two directions are not mirror images for every field. The remaining tests stay on
// the client object: what a change of account does to kontoChanged, and which values are derived
// from other properties.
constexpr int kNull = TDetail::NullInt;

// The account is given in two parts, 1000 and 5, which the client object reads as the single
// number 1000 * 100 + 5 = 100005.
std::shared_ptr<TControlFakturaDetailState> Linie(int Bilag, int KodeMoms)
{
    auto value = std::make_shared<TControlFakturaDetailState>();
    value->setId(QStringLiteral("L1"));
    value->setPosteringsDato(20240105);
    value->setBilagPostering(Bilag);
    value->setKontoGrundkonto(1000);
    value->setKontoSpecifikation(5);
    value->setKodeMoms(KodeMoms);
    value->setKodeProduktionsgren(-1);
    value->setKodeSted(3);
    value->setKodeAjour(u'O');
    return value;
}

// The setter takes the address of an account object, so a plain number is wrapped in a local one
// that lives only for the call.
void SetKonto(TDetail *Linje, int Value)
{
    TQ27KontoNr konto;
    konto.SetAsInteger(Value);
    Linje->Setkontonummer(&konto);
}

TEST(ControlFakturaDetailStateCO, ANewLineSendsItsNullCodesAsTheServerTakesThem)
{
    // kodeAjour decides how a null kodeMoms is sent: 0 with I, -1 with O. Both are tried on a
    // fresh line, because GetState changes the line it is called on.
    for (const QChar ajour : {QChar(u'O'), QChar(u'I')}) {
        auto linje = MakeNew<TDetail>();
        EXPECT_EQ(linje->kodeGodkend(), u'K');
        EXPECT_EQ(linje->posteringsType(), u'E');
        EXPECT_EQ(linje->kodePerson(), u' ');
        EXPECT_EQ(linje->bilagPostering(), kNull);
        EXPECT_EQ(linje->linkToBilagsNr(), kNull);
        EXPECT_EQ(linje->posteringsTilstandAendring(), 0);
        EXPECT_FALSE(linje->kontoChanged());
        linje->Setidfelt2(kNull);
        linje->SetkodeAjour(ajour);
        const auto sent = linje->GetState();
        EXPECT_EQ(sent->bilagPostering(), 0);
        EXPECT_EQ(sent->kodeBetalingsart(), 0);
        EXPECT_EQ(sent->idfelt2(), 0);
        EXPECT_EQ(sent->kodeProduktionsgren(), -1);
        EXPECT_EQ(sent->kodeSted(), -1);
        EXPECT_EQ(sent->kodeMoms(), ajour == u'I' ? 0 : -1) << QString(ajour).toStdString();
        EXPECT_EQ(sent->kontoGrundkonto(), -1);
        EXPECT_EQ(sent->kontoSpecifikation(), -1);
        // GetState writes the zeros back, so bilagPostering and idfelt2 are no longer null
        // afterwards. kodeMoms is the exception: it stays null on the line whatever was sent.
        EXPECT_EQ(linje->bilagPostering(), 0) << "the line keeps the sent values";
        EXPECT_EQ(linje->idfelt2(), 0);
        EXPECT_EQ(linje->kodeMoms(), kNull);
    }
}

TEST(ControlFakturaDetailStateCO, ReadingTurnsZeroAndMinusOneIntoTheNulls)
{
    struct TCase
    {
        int Bilag;
        int KodeMoms;
        // A 0 here is replaced by the posting date, 20240105; any other date, such as 20231230, is
        // kept.
        int Gammel;
        int WantBilag;
        int WantMoms;
        int WantGammel;
    };
    const TCase cases[] = {
        {0, -1, 0, kNull, kNull, 20240105},
        {512, 25, 20231230, 512, 25, 20231230},
    };
    for (const TCase &c : cases) {
        auto value = Linie(c.Bilag, c.KodeMoms);
        value->setGammelPosteringsDato(c.Gammel);
        auto linje = Loaded<TDetail>(value);
        EXPECT_EQ(linje->bilagPostering(), c.WantBilag);
        // Linie never sets this one; after the read it equals bilagPostering, 512 in the second
        // case and null in the first.
        EXPECT_EQ(linje->linkToBilagsNr(), c.WantBilag);
        EXPECT_EQ(linje->kodeMoms(), c.WantMoms);
        EXPECT_EQ(linje->gammelPosteringsDato()->AsInteger(), c.WantGammel);
        EXPECT_EQ(linje->idfelt2(), kNull);
        EXPECT_EQ(linje->kodeBetalingsart(), kNull);
        // The same -1 that becomes null for kodeMoms is left alone for this code.
        EXPECT_EQ(linje->kodeProduktionsgren(), -1) << "kept as received";
        EXPECT_EQ(linje->kontonummer()->AsInteger(), 100005);
    }
    ExpectEmptyIdChangesOnlyTheId<TDetail, TControlFakturaDetailState>(Json(Linie(512, 25)));
}

// The mark is rewritten only when idfelt1 is DA. It then becomes true for a real change from an
// ordinary account, and false when the number is the same or the old account is 840100 or 840200.
TEST(ControlFakturaDetailStateCO, ChangingTheAccountOfAnIncomingProposalMarksIt)
{
    struct TCase
    {
        const char *Idfelt1;
        int Current;
        int New;
        bool Want;
    };
    const TCase cases[] = {
        {"DA", 100000, 200000, true}, {"DA", 100000, 100000, false}, {"DA", 840100, 200000, false},
        {"DA", 840200, 200000, false}, {"NO", 100000, 200000, true}, // untouched: stays as set before
    };
    for (const TCase &c : cases) {
        auto linje = MakeNew<TDetail>();
        linje->SetindberetterKode(u'O');
        SetKonto(linje.get(), c.Current);
        // The mark starts as true, so a false afterwards shows that it was actively cleared.
        // idfelt1 is set only after the first account, which keeps that first assignment from
        // counting as a change under DA.
        linje->SetkontoChanged(true);
        linje->Setidfelt1(QString::fromLatin1(c.Idfelt1));
        SetKonto(linje.get(), c.New);
        EXPECT_EQ(linje->kontoChanged(), c.Want) << c.Idfelt1 << " " << c.Current << " -> " << c.New;
        // The new account is taken in every case, marked or not.
        EXPECT_EQ(linje->kontonummer()->AsInteger(), c.New);
    }
}

TEST(ControlFakturaDetailStateCO, ComputedAndConvertingProperties)
{
    auto linje = MakeNew<TDetail>();
    // The numeric properties are views of a character code: a space reads as null, the digit 5 as
    // the number 5, and setting null writes a space again.
    EXPECT_EQ(linje->kodePersonNumerisk(), kNull);
    linje->SetkodePersonNumerisk(5);
    EXPECT_EQ(linje->kodePerson(), u'5');
    EXPECT_EQ(linje->kodePersonNumerisk(), 5);
    linje->SetkodeVirkprivatNumerisk(3);
    EXPECT_EQ(linje->kodeVirkprivat(), u'3');
    linje->SetkodeVirkprivatNumerisk(kNull);
    EXPECT_EQ(linje->kodeVirkprivat(), u' ');

    linje->SetbelobPostering(125);
    linje->SetmomsPostering(25);
    // 125 - 25 = 100. With a momsPostering of 0 the result is null, not 125.
    EXPECT_EQ(linje->belobUdenMoms(), 100);
    linje->SetmomsPostering(0);
    EXPECT_EQ(linje->belobUdenMoms(), TDetail::NullFloat);

    // Letters are stored in upper case, including those outside ASCII such as ø; a digit is
    // unchanged.
    for (const auto &[given, stored] : {std::pair{u'i', u'I'}, std::pair{u'ø', u'Ø'}, std::pair{u'1', u'1'}}) {
        linje->SetkodeAjour(given);
        EXPECT_EQ(linje->kodeAjour(), stored);
    }
    // A null quantity does not survive the setter: it is stored as 0.
    linje->Setkvantum1Postering(TDetail::NullFloat);
    linje->Setkvantum2Postering(TDetail::NullFloat);
    EXPECT_EQ(linje->kvantum1Postering(), 0.0);
    EXPECT_EQ(linje->kvantum2Postering(), 0.0);
}

// With a note and a blank origin, the marker shows only while bilagPostering is empty. With a
// comment and origin A it is the reverse: 12 shows it and 0 does not.
TEST(ControlFakturaDetailStateCO, CommentMarker)
{
    struct TCase
    {
        const char *Kommentar;
        const char *Note;
        // The zero character gives the same result as a space.
        char16_t Oprindelse;
        // Both 0 and null count as empty.
        int Bilag;
        const char *Want;
    };
    const TCase cases[] = {
        {"", "Note", u' ', 0, "3"},
        {"", "Note", u' ', kNull, "3"},
        {"", "Note", u'\0', 0, "3"},
        {"", "Note", u' ', 12, ""},
        {"Betalt", "", u'A', 12, "3"},
        {"Betalt", "", u'A', 0, ""},
        {" ", "", u' ', 0, ""},
    };
    // One line serves all the cases, so each pass must set all four inputs or values from the case
    // before would linger.
    auto linje = MakeNew<TDetail>();
    for (const TCase &c : cases) {
        linje->SetarkivKommentar(QString::fromLatin1(c.Kommentar));
        linje->SeteFakturaNote(QString::fromLatin1(c.Note));
        linje->SeturlOprindelse(c.Oprindelse);
        linje->SetbilagPostering(c.Bilag);
        EXPECT_EQ(linje->kommentarSymbol(), QString::fromLatin1(c.Want))
            << c.Kommentar << "/" << c.Note << "/" << char(c.Oprindelse) << "/" << c.Bilag;
    }
}

} // namespace ControlFakturaDetailStateCOTest
