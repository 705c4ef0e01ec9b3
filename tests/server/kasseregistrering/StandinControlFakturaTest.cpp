// The Control review's invoices and lines against the stand-in on Østergård (system number 5001): the last
// days reconciled and checked, the e-invoices changed after the e-invoice date by filter, a line saved
// through the cash book's save with its questions about May's states and refused on an unknown account,
// deleted once, linked to an archive document and unlinked, the review's steps 12 and 7 in their order, and
// the --control-invoices option.

#include <QDate>
#include <QStringList>

#include "interfaces/arkiv/dk_kov_q27_arkiv_i.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "platform/Kalender.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace StandinControlFakturaTest {

using namespace kasseregistrering;

constexpr int kOestergaard = 5001;

int Dato(const QDate &Dag)
{
    return Dag.year() * 10000 + Dag.month() * 100 + Dag.day();
}

int UgeSiden()
{
    return Dato(Kalender::IDag().addDays(-7));
}

QList<int> Konti(const ControlFakturaDetailStateArray &Linier)
{
    QList<int> konti;
    for (const ControlFakturaDetailState &l : Linier)
        konti.append(l->kontoGrundkonto() * 100 + l->kontoSpecifikation());
    return konti;
}

QList<int> Koder(const generel::InvalidStateStates &Liste)
{
    QList<int> koder;
    for (const generel::InvalidStateState &e : Liste)
        koder.append(e->errorCode());
    return koder;
}

class StandinControlFakturaTest : public StandinDemoTest
{
protected:
    ControlFakturaStateArray Fakturaer(int Filter, int EFakturaDato)
    {
        generel::InvalidStateStates fejl;
        ControlFakturaStateArray fakturaer
            = FStub.listControlFakturaer(kOestergaard, ControlFakturaFilter(Filter), EFakturaDato, EFakturaDato, fejl);
        EXPECT_TRUE(fejl.isEmpty());
        return fakturaer;
    }

    // The seeded invoice of May, changed yesterday.
    ControlFakturaState MajFaktura()
    {
        for (const ControlFakturaState &f : Fakturaer(3, UgeSiden())) {
            if (f->idfelt2() == 70001)
                return f;
        }
        ADD_FAILURE() << "invoice 70001 is not listed";
        return nullptr;
    }

    // The lines of June without a document: the seeded invoice of June's.
    ControlFakturaDetailStateArray UdenLink()
    {
        generel::InvalidStateStates fejl;
        return FStub.listControlFakturaDetailUdenLink(kOestergaard, DemoDato(0, 601), DemoDato(0, 630), fejl);
    }

    // The invoice numbers listed of the seeded ones (70001 and up).
    QList<int> Seedede(int Filter, int EFakturaDato)
    {
        QList<int> numre;
        for (const ControlFakturaState &f : Fakturaer(Filter, EFakturaDato)) {
            if (f->idfelt2() >= 70001)
                numre.append(f->idfelt2());
        }
        return numre;
    }

    ControlStateType Naeste(int Trin, bool EFaktura)
    {
        EksternposteringStateArray posteringer;
        FindSumState sum;
        generel::InvalidStateStates fejl;
        return FStub.controlRefreshPosteringer(kOestergaard, ControlStateType(Trin), true, DemoDato(0, 601),
            DemoDato(0, 1231), EFaktura, UgeSiden(), -1, posteringer, sum, fejl);
    }

    qint64 Sum(int Faktura)
    {
        return Count("SELECT coalesce(sum(belob_oere), 0) FROM eksternpostering WHERE system_nummer = 5001 "
                     "AND idfelt1 = 'DA' AND idfelt2 = "
            + std::to_string(Faktura));
    }

    TKasseregistreringFacadeStub FStub;
};

TEST_F(StandinControlFakturaTest, TheLastDaysReconciledAndCheckedAreLastYearsEndAndMay)
{
    EXPECT_EQ(FStub.findSidsteAfstemningsdato(kOestergaard), DemoDato(1, 1231));
    EXPECT_EQ(FStub.findSidsteTjekketdato(kOestergaard), DemoDato(0, 531));
    // Vestergård has neither.
    EXPECT_EQ(FStub.findSidsteTjekketdato(5002), 0);
}

// Østergård's cash book is reconciled in last year's December only.
TEST_F(StandinControlFakturaTest, TheLastDayReconciledBeforeADayStopsShortOfIt)
{
    const struct
    {
        const char *Navn;
        int SystemNummer;
        int AktuelDato;
        int Svar;
    } cases[] = {
        {"after the reconciled period", kOestergaard, DemoDato(0, 101), DemoDato(1, 1231)},
        {"well after it", kOestergaard, DemoDato(0, 1001), DemoDato(1, 1231)},
        {"inside it: the day before", kOestergaard, DemoDato(1, 1215), DemoDato(1, 1214)},
        {"on its first day: none before", kOestergaard, DemoDato(1, 1201), 0},
        {"a property without reconciliations", 5002, DemoDato(0, 101), 0},
        {"no day", kOestergaard, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FStub.hentSenestAfstemtDatoFoerAktuelDato(c.SystemNummer, c.AktuelDato), c.Svar) << c.Navn;
    EXPECT_NE(RefusalCode([this] { FStub.hentSenestAfstemtDatoFoerAktuelDato(999999, DemoDato(0, 101)); }), 0);
}

TEST_F(StandinControlFakturaTest, TheInvoicesChangedAfterTheDateComeWithTheirLines)
{
    const ControlFakturaState maj = MajFaktura();
    ASSERT_TRUE(maj);
    EXPECT_EQ(maj->posteringsDato(), DemoDato(0, 515));
    EXPECT_EQ(maj->bilagPostering(), 9001);
    EXPECT_EQ(Konti(maj->detailListe()), (QList<int>{201000, 201005, 840100, 631000}));
    EXPECT_DOUBLE_EQ(maj->belobPostering(), 0);
    EXPECT_DOUBLE_EQ(maj->detailListe().front()->belobPostering(), -12000);
    EXPECT_EQ(maj->ajourfoertDato(), Dato(Kalender::IDag().addDays(-1)));

    // Changed yesterday is not after yesterday; the June invoice was not changed since its date.
    EXPECT_TRUE(Seedede(3, Dato(Kalender::IDag().addDays(-1))).isEmpty());
    // An invoice on one account is posted alike: only "all" shows it.
    Execute("UPDATE eksternpostering SET konto = 201000, ajour_dato = " + std::to_string(Dato(Kalender::IDag()))
        + " WHERE idfelt2 = 70002");
    EXPECT_EQ(Seedede(3, UgeSiden()), (QList<int>{70001, 70002}));
    EXPECT_EQ(Seedede(0, UgeSiden()), QList<int>{70001});
}

TEST_F(StandinControlFakturaTest, ALineSavesThroughTheCashBooksSaveAndItsQuestions)
{
    const ControlFakturaState maj = MajFaktura();
    ASSERT_TRUE(maj);
    const ControlFakturaDetailState linie = maj->detailListe().front();
    const qint64 foer = Sum(70001);

    struct TSvar
    {
        ControlFakturaDetailState Gemt;
        generel::InvalidStateStates Fejl;
        generel::InvalidStateStates Spoergsmaal;
    };
    const auto gem = [&](int Konto, int Tilstandsaendring) {
        linie->setKontoGrundkonto(Konto / 100);
        linie->setKontoSpecifikation(Konto % 100);
        linie->setPosteringsTilstandAendring(Tilstandsaendring);
        TSvar svar;
        generel::InvalidStateStates flere;
        svar.Gemt
            = FStub.saveControlFakturaDetailPostering(kOestergaard, svar.Fejl, svar.Spoergsmaal, flere, linie, true);
        EXPECT_TRUE(flere.isEmpty());
        return svar;
    };

    // An account outside the chart is refused on the line's class, nothing stored.
    TSvar svar = gem(555500, 0);
    EXPECT_EQ(Koder(svar.Fejl), QList<int>{1610001});
    ASSERT_FALSE(svar.Fejl.isEmpty());
    EXPECT_EQ(svar.Fejl.front()->cName(), QStringLiteral("ControlFakturaDetailState"));
    EXPECT_EQ(Count("SELECT konto FROM eksternpostering WHERE id = " + linie->id().toStdString()), 201000);

    // May is checked and checked in the statement: both questions, each with its value last.
    svar = gem(311000, 0);
    EXPECT_TRUE(svar.Fejl.isEmpty());
    EXPECT_EQ(Koder(svar.Spoergsmaal), (QList<int>{1501061, 1610116}));
    ASSERT_EQ(svar.Spoergsmaal.size(), 2);
    EXPECT_EQ(svar.Spoergsmaal.at(0)->additionalText().last(), QStringLiteral("8"));
    EXPECT_EQ(svar.Spoergsmaal.at(1)->additionalText().last(), QStringLiteral("4"));
    EXPECT_EQ(
        Count("SELECT count(*) FROM kasse_periodetilstand WHERE fra_dato = " + std::to_string(DemoDato(0, 501))), 2);

    // Both answered Yes: the sum goes along, the line is stored once and May's states are gone.
    svar = gem(311000, 8 + 4);
    EXPECT_TRUE(svar.Fejl.isEmpty());
    EXPECT_TRUE(svar.Spoergsmaal.isEmpty());
    ASSERT_TRUE(svar.Gemt);
    EXPECT_EQ(svar.Gemt->id(), linie->id());
    EXPECT_EQ(svar.Gemt->kontoGrundkonto(), 3110);
    EXPECT_EQ(Count("SELECT konto FROM eksternpostering WHERE id = " + linie->id().toStdString()), 311000);
    EXPECT_EQ(
        Count("SELECT count(*) FROM kasse_periodetilstand WHERE fra_dato = " + std::to_string(DemoDato(0, 501))), 0);
    EXPECT_EQ(Sum(70001), foer);
}

TEST_F(StandinControlFakturaTest, ANewLineIsStoredAndADeletedLineIsGoneOnce)
{
    ControlFakturaDetailStateArray juni = UdenLink();
    ASSERT_EQ(Konti(juni), (QList<int>{211000, 231000}));
    const ControlFakturaDetailState ny = std::make_shared<TControlFakturaDetailState>(*juni.front());
    ny->setId(QStringLiteral("[NEW]1"));
    ny->setBelobPostering(100);
    ny->setMomsPostering(20);
    generel::InvalidStateStates fejl1, fejl2, fejl3;
    const ControlFakturaDetailState gemt
        = FStub.saveControlFakturaDetailPostering(kOestergaard, fejl1, fejl2, fejl3, ny, false);
    ASSERT_TRUE(fejl1.isEmpty() && fejl2.isEmpty());
    ASSERT_TRUE(gemt);
    EXPECT_FALSE(gemt->id().startsWith(QStringLiteral("[NEW]")));
    EXPECT_EQ(gemt->idfelt2(), 70002);
    EXPECT_EQ(Sum(70002), -625000 - 187500 + 10000);

    generel::InvalidStateStates sletFejl, flere;
    FStub.deleteControlFakturaDetailPostering(kOestergaard, sletFejl, flere, gemt);
    EXPECT_TRUE(sletFejl.isEmpty());
    EXPECT_EQ(Sum(70002), -625000 - 187500);
    // Deleting it again finds nothing to delete.
    FStub.deleteControlFakturaDetailPostering(kOestergaard, sletFejl, flere, gemt);
    EXPECT_EQ(Koder(sletFejl), QList<int>{1610005});
    EXPECT_EQ(Sum(70002), -625000 - 187500);
}

TEST_F(StandinControlFakturaTest, LinesAreLinkedToADocumentAndUnlinked)
{
    ControlFakturaDetailStateArray linier = UdenLink();
    ASSERT_EQ(linier.size(), 2);
    auto bilag = std::make_shared<arkiv::TArkivBilagSoegeState>();
    bilag->setId(QString::number(Count("SELECT id FROM arkiv_bilag WHERE bilagsnr = 9101")));
    const arkiv::ArkivBilagSoegeState linket
        = FStub.linkArkivTilControlFakturaDetailPosteringer(kOestergaard, linier, bilag);
    ASSERT_TRUE(linket);
    EXPECT_TRUE(linket->linketTidliger());
    EXPECT_TRUE(linket->url().startsWith(FServer->BaseUrl() + QStringLiteral("/arkiv/dokument?")))
        << linket->url().toStdString();
    for (const ControlFakturaDetailState &l : linier) {
        EXPECT_EQ(l->bilagPostering(), 9101);
        EXPECT_EQ(l->urlOprindelse(), QChar(u'B'));
        EXPECT_EQ(l->url(), linket->url());
    }
    EXPECT_TRUE(UdenLink().isEmpty());

    // The document stays linked while another line carries it.
    ControlFakturaDetailState foerste = linier.front();
    arkiv::ArkivBilagSoegeState fjernet = FStub.fjernArkivLinkPaaControlFakturaDetailPostering(kOestergaard, foerste);
    ASSERT_TRUE(fjernet);
    EXPECT_TRUE(fjernet->linketTidliger());
    EXPECT_TRUE(foerste->url().isEmpty());
    ControlFakturaDetailState anden = linier.back();
    fjernet = FStub.fjernArkivLinkPaaControlFakturaDetailPostering(kOestergaard, anden);
    ASSERT_TRUE(fjernet);
    EXPECT_FALSE(fjernet->linketTidliger());
    EXPECT_EQ(UdenLink().size(), 2);

    // A document without a number cannot be linked.
    bilag->setId(QString::number(Count("SELECT min(id) FROM arkiv_bilag WHERE bilagsnr = 0 AND system_nummer = 5001")));
    EXPECT_EQ(
        RefusalCode([&] { FStub.linkArkivTilControlFakturaDetailPosteringer(kOestergaard, linier, bilag); }), 1610901);
}

TEST_F(StandinControlFakturaTest, TheEInvoicesAndTheLinesToLinkFollowTheAccountCheck)
{
    EXPECT_EQ(int(Naeste(10, true)), 12);
    EXPECT_EQ(int(Naeste(12, true)), 7);
    EXPECT_EQ(int(Naeste(7, true)), 13);
    // Without the e-invoice date in use the e-invoices are skipped; without a document to link, the lines.
    EXPECT_EQ(int(Naeste(10, false)), 7);
    Execute("UPDATE arkiv_bilag SET linket = 1 WHERE system_nummer = 5001");
    EXPECT_EQ(int(Naeste(10, false)), 13);
}

class StandinControlFakturaerTest : public StandinControlFakturaTest
{
protected:
    QStringList ServerArgs() const override
    {
        return StandinControlFakturaTest::ServerArgs()
            + QStringList{QStringLiteral("--control-invoices"), QStringLiteral("40")};
    }
};

TEST_F(StandinControlFakturaerTest, TheOptionAddsInvoicesOfFiveLinesChangedYesterday)
{
    const ControlFakturaStateArray fakturaer = Fakturaer(0, UgeSiden());
    int genererede = 0;
    for (const ControlFakturaState &f : fakturaer) {
        if (f->idfelt2() < 600000)
            continue;
        ++genererede;
        EXPECT_EQ(f->detailListe().size(), 5);
        EXPECT_GE(f->posteringsDato(), DemoDato(0, 601));
        EXPECT_LE(f->posteringsDato(), Dato(Kalender::IDag()));
    }
    EXPECT_EQ(genererede, 40);
}

} // namespace StandinControlFakturaTest
} // namespace StandinTest
