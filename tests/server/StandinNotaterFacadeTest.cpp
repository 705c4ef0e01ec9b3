// The notes facade object against the stand-in, as the demo consultant works on Østergård's (property
// 10001, system number 5001) notes: the four demo notes listed and saved back unchanged, the warning of a
// second valid note on an account answered both ways, acceptance after its question, its withdrawal,
// deletion, the three searches against SQL, and the refusals that leave their error on the note and store
// nothing.

#include <QDate>

#include "StandinKasseFixture.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/notater/dk_kov_q27_notater_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/businessclasses/NotatTekstLinie.h"
#include "modules/notater/businessclasses/NotaterFacadeCO.h"
#include "modules/notater/businessclasses/NotaterRegistration.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinNotaterFacadeTest {

using notater::Handlinger;
using notater::SoegeKriterier;

// The main account named "Salg af korn", on which the demo has one valid note.
constexpr int kKorn = 1010;
// The main account of the demo note whose text runs to seven lines.
constexpr int kSyvLinier = 6010;

// Today as yyyymmdd. Callers calculate with it: dividing by 10000 leaves the year, and subtracting
// 10000 goes one year back.
int Idag()
{
    const QDate d = Kalender::IDag();
    return d.year() * 10000 + d.month() * 100 + d.day();
}

// Collects what the tests create so that they need free nothing: search results go into FLister,
// new notes into FHeld, and TearDown releases both. Notes are saved through Gem, which uses the
// shared call parameters, and the outcome is then read with Fejl.
class StandinNotaterFacadeTest : public StandinKasseTest
{
protected:
    void SetUp() override
    {
        RegisterNotaterClasses();
        StandinKasseTest::SetUp();
        // Leaves when the base class's set-up failed, since its fatal assertion does not stop this
        // function.
        if (HasFatalFailure())
            return;
        // Shared by every save in a test: the task is the statement, viewed as of today.
        FParametre = CreateNew<TNotatKaldParametreCO>();
        FParametre->SetbilledUndertype(QStringLiteral("FI"));
        FParametre->Setopgavetype(generel::Opgavetyper::OPGOERELSE);
        FParametre->visDato()->SetAsInteger(Idag());
    }

    // Lists, notes and parameters are released while the system is still up, before the base class
    // closes it.
    void TearDown() override
    {
        for (TKOVObjectList *liste : std::as_const(FLister)) {
            TKOVObjectList *owned = liste;
            FreeAndNilObjectList(owned);
        }
        for (TKOVForretningsKlasse *obj : std::as_const(FHeld))
            TKOVForretningsKlasse::Free(obj);
        TKOVForretningsKlasse::Free(FParametre);
        StandinKasseTest::TearDown();
    }

    TNotaterFacadeCO &Facade() { return *FSystem->notatFacade(); }

    // The notes a search of Kriterie finds on Dato (0: none) for the task, by their ids.
    TKOVObjectList *Soeg(
        SoegeKriterier Kriterie, int Dato = 0, generel::Opgavetyper Opgave = generel::Opgavetyper::OPGOERELSE)
    {
        auto *soeg = CreateNew<TNotatSoegeParamStateCO>();
        soeg->SetsystemNummer(FSystem->aktueltMedlem()->systemNummer());
        soeg->Setsoegekriterie(Kriterie);
        soeg->Setopgavetype(Opgave);
        soeg->SetbilledUndertype(QStringLiteral("FI"));
        TKOVDate dato;
        // With Dato 0 the date is set to zero and the search is made without one.
        dato.SetAsInteger(Dato);
        soeg->SetvisDato(&dato);
        TKOVObjectList *liste = Facade().listNotater(soeg);
        TKOVForretningsKlasse::Free(soeg);
        // Each result is kept to the end of the test, so notes from one search stay usable after
        // the next.
        FLister.append(liste);
        return liste;
    }

    // The list holds exactly the property's notes that Where selects.
    void ExpectNotaterHvor(const TKOVObjectList *Liste, const std::string &Where) const
    {
        // Two checks together make the sets equal: the number of notes is the same, and every
        // listed ID is among the rows that Where selects.
        const std::string hvor = "SELECT count(*) FROM notat WHERE system_nummer = 5001 AND (" + Where + ")";
        EXPECT_EQ(Liste->Count(), Count(hvor)) << Where;
        for (int i = 0; i < Liste->Count(); ++i)
            EXPECT_EQ(Count(hvor + " AND id = ?1", Liste->Objects(i)->ObjectID()), 1) << Where;
    }

    // The first note on the main account, or null when the list has none. Grund -1 finds the note
    // without an account.
    static TNotatStateCO *Notat(const TKOVObjectList *Liste, int Grund)
    {
        for (int i = 0; i < Liste->Count(); ++i) {
            auto *n = static_cast<TNotatStateCO *>(Liste->Objects(i));
            if (n->notatkontoGrundkonto() == Grund)
                return n;
        }
        return nullptr;
    }

    static QStringList Linier(TNotatStateCO *Notat)
    {
        QStringList linier;
        for (int i = 0; i < Notat->tekster()->Count(); ++i)
            linier.append(static_cast<TNotatTekstLinieCO *>(Notat->tekster()->Objects(i))->tekst());
        return linier;
    }

    // A new note on the account (none for -1) in this year, shown in the statement, with one line.
    TNotatStateCO *NytNotat(int Grund, int Underkonto, const QString &Tekst)
    {
        auto *n = CreateNew<TNotatStateCO>();
        FHeld.append(n);
        TQ27KontoNr konto;
        // Main and sub-account are packed into one number: 2010 and 5 give 201005. A negative main
        // account gives the null value instead.
        konto.SetAsInteger(Grund < 0 ? TQ27KontoNr::NullValue : Grund * 100 + Underkonto);
        n->Setkontonummer(&konto);
        TKOVDate fra, til;
        // Integer division cuts off month and day: 20240615 becomes 20240000, and adding 101 gives
        // 1 January of the same year.
        fra.SetAsInteger(Idag() / 10000 * 10000 + 101);
        til.SetAsInteger(Idag() / 10000 * 10000 + 1231);
        n->SetnotatPeriodefra(&fra);
        n->SetnotatPeriodetil(&til);
        // Matches the task type in FParametre, the statement.
        n->SetgyldighedsomraadeOpgoerelse(true);
        // Relies on a newly created note already having its first text line.
        static_cast<TNotatTekstLinieCO *>(n->tekster()->Objects(0))->Settekst(Tekst);
        return n;
    }

    // The code of each question or error the save left on the note; empty for none.
    static QList<int> Fejl(const TNotatStateCO *Notat)
    {
        // Several questions arrive as a TMultiError and a refusal as a single error. With no error
        // the dynamic_cast gives null as well, and the second test then leaves the list empty.
        QList<int> koder;
        if (const auto *m = dynamic_cast<const TMultiError *>(Notat->Error())) {
            for (int i = 0; i < m->Count(); ++i)
                koder.append(m->GetError(i)->Code());
        } else if (Notat->Error()) {
            koder.append(Notat->Error()->Code());
        }
        return koder;
    }

    // Returns 0 when the save did not throw, which covers both a stored note and one that came
    // back with a question; callers look at Fejl to tell them apart. After a refusal it gives the
    // code left on the note, or -1 if there is none.
    int Gem(Handlinger Handling, TNotatStateCO *Notat)
    {
        try {
            Facade().gemNotat(Handling, FParametre, Notat);
        } catch (const EKOVSaveException &) {
            return Notat->Error() ? Notat->Error()->Code() : -1;
        }
        return 0;
    }

    // Counts the valid notes on a main account across all its sub-accounts.
    qint64 Gyldige(int Grund) const
    {
        return Count("SELECT count(*) FROM notat WHERE system_nummer = 5001 AND gyldighed <> 0 AND grundkonto = "
            + std::to_string(Grund));
    }

    TNotatKaldParametreCO *FParametre = nullptr;
    QList<TKOVForretningsKlasse *> FHeld;
    QList<TKOVObjectList *> FLister;
};

TEST_F(StandinNotaterFacadeTest, TheDemoNotesListAndSaveBackUnchanged)
{
    const TKOVObjectList *alle = Soeg(SoegeKriterier::ALLE);
    ASSERT_EQ(alle->Count(), 4);
    TNotatStateCO *accepteret = Notat(alle, kKorn);
    TNotatStateCO *udloebet = Notat(alle, 2010);
    TNotatStateCO *syv = Notat(alle, kSyvLinier);
    TNotatStateCO *udenKonto = Notat(alle, -1);
    ASSERT_TRUE(accepteret && udloebet && syv && udenKonto);
    EXPECT_FALSE(accepteret->acceptDato()->IsEmpty());
    EXPECT_EQ(accepteret->acceptIni(), QStringLiteral("DEMO"));
    EXPECT_EQ(accepteret->status(), QChar(u'A'));
    EXPECT_EQ(accepteret->kontoTekst(), QStringLiteral("Salg af korn"));
    EXPECT_EQ(udloebet->notatGyldighed(), notater::NotatGyldigheder::UDLOEBET);
    EXPECT_TRUE(syv->moreTekst());
    // The note shows five lines although its text has seven: the fifth holds the last three,
    // joined by line breaks, and moreTekst is set.
    EXPECT_EQ(Linier(syv).size(), 5);
    EXPECT_EQ(Linier(syv).at(4),
        QStringLiteral("Sikkerhed: ejerpantebrev.\r\nGebyr betalt i januar.\r\n"
                       "Næste møde i banken i juni."));
    EXPECT_TRUE(udenKonto->kontonummer()->IsEmpty());
    // An empty account number reads as the null value; in the table it is stored as -1 in both
    // columns, as checked further down.
    EXPECT_EQ(udenKonto->kontonummer()->AsInteger(), TQ27KontoNr::NullValue);

    const QString syvTekst = syv->notatTekst();
    // These two are the ones a round trip could damage: one has its surplus lines gathered in the
    // fifth, the other has no account.
    for (TNotatStateCO *n : {syv, udenKonto}) {
        SCOPED_TRACE(n->ObjectID().toStdString());
        const QString id = n->ObjectID();
        // Taken before the save, so the stored text is compared with what was read and not with
        // what the save left on the note.
        const QString tekst = n->notatTekst();
        EXPECT_EQ(Gem(Handlinger::GEM, n), 0);
        EXPECT_TRUE(Fejl(n).isEmpty());
        EXPECT_EQ(n->ObjectID(), id);
        EXPECT_EQ(Count("SELECT count(*) FROM notat WHERE id = " + id.toStdString() + " AND tekst = ?1", tekst), 1);
    }
    EXPECT_EQ(Count("SELECT count(*) FROM notat WHERE grundkonto = -1 AND specifikation = -1"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM notat WHERE tekst = ?1", syvTekst), 1);
    // Six line breaks separate seven lines, so none was lost when the text was split and joined.
    EXPECT_EQ(syvTekst.count(QStringLiteral("\r\n")), 6);
}

TEST_F(StandinNotaterFacadeTest, ASecondValidNoteOnAnAccountWarnsAndTheAnswerSaysWhatBecomesOfTheFirst)
{
    // The warning depends on there being a valid note already, so this is made sure of first.
    ASSERT_EQ(Gyldige(kKorn), 1);
    const qint64 foer = Count("SELECT count(*) FROM notat");

    TNotatStateCO *begge = NytNotat(kKorn, 0, QStringLiteral("Begge står"));
    const QString nyId = begge->ObjectID();
    // The save does not throw here; it returns 0 with the question on the note, which keeps its
    // new ID.
    EXPECT_EQ(Gem(Handlinger::GEM, begge), 0);
    EXPECT_EQ(Fejl(begge), QList<int>{1120009});
    EXPECT_EQ(begge->ObjectID(), nyId);
    EXPECT_EQ(Count("SELECT count(*) FROM notat"), foer) << "nothing stored until it is answered";
    // The same note is sent again with the answer no: it is stored, and the earlier one stays
    // valid beside it.
    EXPECT_EQ(Gem(Handlinger::GEM_ADVARSEL_AFVIST, begge), 0);
    EXPECT_TRUE(Fejl(begge).isEmpty());
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(begge));
    EXPECT_EQ(Gyldige(kKorn), 2) << "declined: both stay";

    // By now the account has two valid notes, so confirming must make both expire to bring the
    // count down to one.
    TNotatStateCO *erstatter = NytNotat(kKorn, 0, QStringLiteral("Erstatter"));
    EXPECT_EQ(Gem(Handlinger::GEM, erstatter), 0);
    EXPECT_EQ(Fejl(erstatter), QList<int>{1120009});
    EXPECT_EQ(Gem(Handlinger::GEM_BEKRAEFTET, erstatter), 0);
    EXPECT_EQ(Gyldige(kKorn), 1) << "confirmed: the old ones expire";
    EXPECT_EQ(
        Count("SELECT count(*) FROM notat WHERE gyldighed <> 0 AND id = " + erstatter->ObjectID().toStdString()), 1);
    // NytNotat does not set the account's text, so it was filled in on the way through the save.
    EXPECT_EQ(erstatter->kontoTekst(), QStringLiteral("Salg af korn"));
    EXPECT_EQ(erstatter->notatTekst(), QStringLiteral("Erstatter"));
}

TEST_F(StandinNotaterFacadeTest, AcceptWithdrawAndDelete)
{
    // This account has no valid note in the demo, only an expired one, so the save goes through
    // without the warning.
    TNotatStateCO *notat = NytNotat(2010, 5, QStringLiteral("Mineralfoder"));
    ASSERT_EQ(Gem(Handlinger::GEM, notat), 0);
    ASSERT_TRUE(Fejl(notat).isEmpty());
    // Copied out now because the checks after the deletion still need it.
    const std::string id = notat->ObjectID().toStdString();

    // Acceptance also asks first: the note carries the question, and the stored acceptance date is
    // still 0.
    EXPECT_EQ(Gem(Handlinger::ACCEPTER, notat), 0);
    EXPECT_EQ(Fejl(notat), QList<int>{1120007});
    EXPECT_EQ(Count("SELECT count(*) FROM notat WHERE accept_dato <> 0 AND id = " + id), 0);
    EXPECT_EQ(Gem(Handlinger::ACCEPTER_BEKRAEFTET, notat), 0);
    EXPECT_EQ(notat->acceptDato()->AsInteger(), Idag());
    EXPECT_EQ(notat->acceptIni(), QStringLiteral("DEMO"));
    EXPECT_EQ(notat->status(), QChar(u'A'));

    TKOVDate dato;
    dato.SetAsInteger(Idag());
    // Clears both the object and the row: the date is empty again and the status is back to a null
    // character.
    Facade().ophaevAccepterNotat(notat, generel::Opgavetyper::OPGOERELSE, &dato);
    EXPECT_TRUE(notat->acceptDato()->IsEmpty());
    EXPECT_EQ(notat->status(), QChar());
    EXPECT_EQ(Count("SELECT count(*) FROM notat WHERE accept_dato = 0 AND id = " + id), 1);

    // Reads the note back into the same object, which shows that the text survived acceptance and
    // withdrawal.
    Facade().findNotat(notat, generel::Opgavetyper::OPGOERELSE, &dato);
    EXPECT_EQ(Linier(notat).first(), QStringLiteral("Mineralfoder"));

    Facade().sletNotat(notat);
    EXPECT_EQ(Count("SELECT count(*) FROM notat WHERE id = " + id), 0);
    // Looking up the deleted note's ID must find no object either, beyond the row being gone.
    EXPECT_EQ(TKOVCorbaObject::Find(TNotatStateCO::StaticClass(), QString::fromStdString(id)), nullptr);
}

TEST_F(StandinNotaterFacadeTest, TheSearchesFilterByDateAndTaskArea)
{
    const int idag = Idag();
    const std::string dato = std::to_string(idag);
    // A period end of 0 means the note has no end, so such a row is not cut off by today's date.
    ExpectNotaterHvor(Soeg(SoegeKriterier::RELEVANTE, idag),
        "gyldighed <> 0 AND opgoerelse <> 0 AND periode_fra <= " + dato
            + " AND (periode_til = 0 OR periode_til >= " + dato + ")");
    // Of the four demo notes the expired one is left out. The same date with the other task area
    // leaves a single note.
    EXPECT_EQ(Soeg(SoegeKriterier::RELEVANTE, idag)->Count(), 3);
    EXPECT_EQ(Soeg(SoegeKriterier::RELEVANTE, idag, generel::Opgavetyper::AFLEVERING)->Count(), 1);
    EXPECT_EQ(Soeg(SoegeKriterier::RELEVANTE, idag - 10000)->Count(), 0) << "last year's notes have expired";
    ExpectNotaterHvor(Soeg(SoegeKriterier::ALLE_GYLDIGE), "gyldighed <> 0");
    EXPECT_EQ(Soeg(SoegeKriterier::ALLE_GYLDIGE)->Count(), 3);
    // The condition 1 is true for every row, so this compares with all the property's notes.
    ExpectNotaterHvor(Soeg(SoegeKriterier::ALLE), "1");
    EXPECT_EQ(Soeg(SoegeKriterier::ALLE)->Count(), 4);
}

TEST_F(StandinNotaterFacadeTest, ARefusalIsTheNotesErrorAndNothingIsStored)
{
    const qint64 foer = Count("SELECT count(*) FROM notat");
    // Becomes account 999999, which the property's chart of accounts does not contain.
    TNotatStateCO *udenfor = NytNotat(9999, 99, QStringLiteral("Ukendt konto"));
    // Here the save throws, and Gem turns the error left on the note into this code.
    EXPECT_EQ(Gem(Handlinger::GEM, udenfor), 1120001);
    EXPECT_EQ(udenfor->Error()->Text(), QStringLiteral("Kontoen findes ikke i ejendommens kontoplan."));
    // A refused note must still count as new, so that it can be corrected and saved again.
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(udenfor));
    EXPECT_FALSE(udenfor->Stored());

    TNotatStateCO *baglaens = NytNotat(kKorn, 5, QStringLiteral("Baglæns"));
    TKOVDate til;
    // 31 December of last year: 20240615 gives 20240000, less 10000 plus 1231 is 20231231. The
    // period then ends the day before it starts on 1 January.
    til.SetAsInteger(Idag() / 10000 * 10000 - 10000 + 1231);
    baglaens->SetnotatPeriodetil(&til);
    EXPECT_EQ(Gem(Handlinger::GEM, baglaens), 1120002);
    EXPECT_EQ(Count("SELECT count(*) FROM notat"), foer);
}

} // namespace StandinNotaterFacadeTest
} // namespace StandinTest
