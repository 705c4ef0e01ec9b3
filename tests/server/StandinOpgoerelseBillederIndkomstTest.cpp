// The income disposition and the smaller statement-picture calls against the stand-in, through the client's
// generated stubs, as the demo consultant works on Østergård (property 10001, system number 5001) in its
// task period (the current year): the summary block and the nine tabs worked out from the result accounts'
// balances, the question after a posting on them and its confirmation with 64, the cyclical equalisation's
// scale with the value kept per property, the refusals; the test of the tax calculation, the district's
// trade information as XML and the mark of a statement in use.

#include <algorithm>

#include <QXmlStreamReader>

#include "StandinFixture.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_c.h"
#include "modules/main/ServerExceptions.h"

namespace StandinTest {
namespace StandinOpgoerelseBillederIndkomstTest {

using opgoerelsebilleder::BundledCallStatus;
using opgoerelsebilleder::IndkomstDisponeringOutState;

// The SQL texts in the tests spell these system numbers out as 5001, 5002 and 5003, so a change
// here must be made in those strings too.
constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;
constexpr int kSoendergaard = 5003;

// The tests take the answer through the stub and the expected figure straight from the database
// with Count, so the server's calculation is held against an independent sum. Amounts are compared
// as whole øre, which keeps rounding of doubles out of the comparisons.
class StandinOpgoerelseBillederIndkomstTest : public StandinDemoTest
{
protected:
    // District 4 and chart 1 are fixed here, so only the property, the answer to the question and
    // the view of the tabs vary. VisAlle applies to all nine tabs alike.
    static opgoerelsebilleder::IndkomstDisponeringInParamState InParam(
        int SystemNummer, int OpfriskAnfordring = 0, bool VisAlle = false)
    {
        auto in = std::make_shared<opgoerelsebilleder::TIndkomstDisponeringInParamState>();
        in->setId(QStringLiteral("[NEW]1"));
        in->setSysNummer(SystemNummer);
        in->setAktuelKredsnr(4);
        in->setAktuelKontoplan(1);
        in->setOpfriskAnfordring(OpfriskAnfordring);
        in->setEjerVisning(true);
        // Makes a new object on each call, so no two tabs share a view mode although they all
        // carry the same id and setting.
        const auto visMode = [VisAlle] {
            auto v = std::make_shared<opgoerelsebilleder::TIndkomstDisponeringVisModeState>();
            v->setId(QStringLiteral("0"));
            v->setVisAlle(VisAlle);
            return v;
        };
        in->setVisOverblik(visMode());
        in->setVisKapitalOgRente(visMode());
        in->setVisVSMellemregning(visMode());
        in->setVisVSOpsparing(visMode());
        in->setVisKonjunkturUdligning(visMode());
        in->setVisUnderskudOgTab(visMode());
        in->setVisSkatteGrundlag(visMode());
        in->setVisEjendomsVaerdiSkat(visMode());
        in->setVisSelvangivelse(visMode());
        return in;
    }

    // Sends a new request on each call. Whatever one call leaves behind for the next is therefore
    // kept by the server, and the tests rely on that when they call repeatedly. 0 asks for the
    // pictures, 64 confirms a recalculation the server has asked about.
    IndkomstDisponeringOutState Behandl(int OpfriskAnfordring = 0, bool VisAlle = false)
    {
        IndkomstDisponeringOutState out;
        FStub.behandlIndkomstDisponering(InParam(kOestergaard, OpfriskAnfordring, VisAlle), out);
        return out;
    }

    // The cast cuts towards zero, so half an øre is added in the direction of the sign first. 0.29
    // * 100 is 28.999999999999996 as a double and would become 28 without it; with it 29.49 is cut
    // to 29, and -0.29 gives -29 in the same way.
    static qint64 Oere(double Kroner) { return qint64(Kroner * 100 + (Kroner < 0 ? -0.5 : 0.5)); }

    // The value of the line with the text, in øre; fails when there is none.
    static qint64 Vaerdi(const opgoerelsebilleder::IndkomstDisponeringLinieStateArray &Linier, const QString &Tekst)
    {
        // The text must match exactly, and the first line that has it wins.
        for (const auto &l : Linier) {
            if (l->linieTekst() == Tekst)
                return Oere(l->vaerdi1());
        }
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // only recorded and the test goes on with 0. A comparison that fails just after this
        // message is usually a consequence of it.
        ADD_FAILURE() << "no line " << Tekst.toStdString();
        return 0;
    }

    // SQL's result of the result accounts (below basic account 6000) over the current year, a profit
    // positive: the cash book's postings and the statement's internal turnover and adjusting postings.
    qint64 Resultatkonti(int SystemNummer = kOestergaard) const
    {
        // The second argument of DemoDato is month times 100 plus day, so 101 is 1 January and
        // 1231 is 31 December. The sum is read anew on each call and includes what a test has
        // posted in the meantime.
        return Count(ResultatSql(SystemNummer, DemoDato(0, 101), DemoDato(0, 1231)));
    }

    // Calls through this stub run in the test's own session, as the user DEMO; the sessions of
    // others are made with TOtherSession.
    opgoerelsebilleder::TOpgoerelseBillederFacadeStub FStub;
};

TEST_F(StandinOpgoerelseBillederIndkomstTest, TheFirstCalculationShowsTheYearsResultOfTheResultAccounts)
{
    const IndkomstDisponeringOutState out = Behandl();
    ASSERT_TRUE(out);
    EXPECT_EQ(out->bundledCallStat(), BundledCallStatus::BUNDLEDCALLSTATUS_OK);
    EXPECT_TRUE(out->spoergsmaal().isEmpty());
    EXPECT_TRUE(out->fejl().isEmpty());
    EXPECT_FALSE(out->erBilledeBeroertTidlBeregnet());
    EXPECT_FALSE(out->id().isEmpty());

    const qint64 resultat = Resultatkonti();
    // With a result of 0 the comparisons below could be met by an answer that holds nothing but
    // zeros.
    ASSERT_NE(resultat, 0);
    ASSERT_TRUE(out->fastSammendrag());
    EXPECT_EQ(out->fastSammendrag()->billedNavn(), QStringLiteral("Sammendrag"));
    EXPECT_EQ(Vaerdi(out->fastSammendrag()->linier(), QStringLiteral("Årets resultat")), resultat);

    const auto overblik = out->faneOverblik();
    ASSERT_TRUE(overblik);
    const auto &linier = overblik->linier();
    EXPECT_EQ(Vaerdi(linier, QStringLiteral("Årets resultat")), resultat);
    // The three lines carry their own signs, so they are simply added, the expenses too.
    EXPECT_EQ(Vaerdi(linier, QStringLiteral("Driftsindtægter")) + Vaerdi(linier, QStringLiteral("Driftsomkostninger"))
            + Vaerdi(linier, QStringLiteral("Renter, netto")),
        resultat);
    EXPECT_LT(Vaerdi(linier, QStringLiteral("Private poster")), 0) << "the drawings, outside the result";
    // The private items are negative and are added, while the private consumption is subtracted. A
    // result of 1000 with private items of -300 and a private consumption of 200 would give 500.
    EXPECT_EQ(Vaerdi(linier, QStringLiteral("Konsolidering")),
        resultat + Vaerdi(linier, QStringLiteral("Private poster")) - Vaerdi(linier, QStringLiteral("Privatforbrug")));
    // The account balances are debit positive and the lines profit positive, hence the turned
    // signs in the check after the loop: a result of 1000 and private items of -300 must be
    // matched by accounts that sum to -700. Rounding each balance to øre before adding keeps the
    // sum exact.
    qint64 konti = 0;
    for (const auto &l : overblik->sekundaerKonti()) {
        EXPECT_LT(l->kontoGrund(), 6000);
        EXPECT_NE(l->saldoBelob(), 0) << "only the accounts with an amount";
        konti += Oere(l->saldoBelob());
    }
    EXPECT_EQ(konti, -resultat - Vaerdi(linier, QStringLiteral("Private poster")))
        << "the linked accounts are the result accounts and the private items, debit positive";
    // Showing all adds the accounts without an amount. The strict comparison needs the demo data
    // to have at least one such account.
    EXPECT_GT(Behandl(0, true)->faneOverblik()->sekundaerKonti().size(), overblik->sekundaerKonti().size())
        << "all the chart's result accounts";
    // Lines without a slider still carry a scale object, so its presence says nothing about a
    // slider; harSkalaFelt tells that.
    for (const auto &l : linier) {
        ASSERT_TRUE(l->skala());
        EXPECT_FALSE(l->harSkalaFelt());
        EXPECT_EQ(l->vaerdi2(), -1e125);
    }
    ASSERT_TRUE(out->statusOplysninger());
    EXPECT_EQ(out->statusOplysninger()->tilstandSkat(), QStringLiteral("Beregnet"));
}

TEST_F(StandinOpgoerelseBillederIndkomstTest, TheNineTabsHaveTheirCaptionsAndTheVSTabsAreHidden)
{
    const IndkomstDisponeringOutState out = Behandl();
    // Visible and filled are two separate expectations: the two VS tabs are hidden and empty,
    // while the property value tax tab is shown without lines.
    const struct
    {
        opgoerelsebilleder::IndkomstDisponeringArbejdsblokFaneState Fane;
        const char *Undertype;
        const char *Navn;
        bool Synlig;
        bool Linier;
    } cases[] = {
        {out->faneOverblik(), "ID1", "Ov&erblik", true, true},
        {out->faneKapitalOgRente(), "ID3", "K&apitalafkast og rentekorrektion", true, true},
        {out->faneVSMellemregning(), "ID5", "VS-me&llemregning", false, false},
        {out->faneVSOpsparing(), "ID7", "VS-O&psparing", false, false},
        {out->faneKonjunkturUdligning(), "ID9", "Konjunkturudli&gning", true, true},
        {out->faneUnderskudOgTab(), "IDA", "Un&derskud og tab", true, true},
        {out->faneSkatteGrundlag(), "IDB", "Ska&ttegrundlag", true, true},
        {out->faneEjendomsVaerdiSkat(), "IDC", "E&jendomsværdiskat", true, false},
        {out->faneSelvangivelse(), "IDD", "Selvang&ivelse", true, true},
    };
    // Collects the ids of tabs and lines in one list, since they must differ across both kinds and
    // across tabs, not just within one tab.
    QStringList ids;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Undertype);
        ASSERT_TRUE(c.Fane);
        EXPECT_EQ(c.Fane->billedKode(), QStringLiteral("IDS"));
        EXPECT_EQ(c.Fane->undertype(), QString::fromLatin1(c.Undertype));
        EXPECT_EQ(c.Fane->billedNavn(), QString::fromUtf8(c.Navn));
        EXPECT_EQ(c.Fane->visible(), c.Synlig);
        EXPECT_EQ(!c.Fane->linier().isEmpty(), c.Linier);
        ids.append(c.Fane->id());
        for (const auto &l : c.Fane->linier())
            ids.append(l->id());
    }
    // An id used twice makes the list shorter than the number of tabs and lines. With 30 lines
    // there must be 39 ids left, and one shared id would leave 38.
    ids.removeDuplicates();
    EXPECT_EQ(
        ids.size(),
        9 +
            [&] {
                qsizetype n = 0;
                for (const auto &c : cases)
                    n += c.Fane->linier().size();
                return n;
            }())
        << "every tab and line has an id of its own";
    // The second call builds new objects, so equal ids show that the id does not come from a
    // counter that runs on between calculations.
    EXPECT_EQ(Behandl()->faneOverblik()->linier().front()->id(), out->faneOverblik()->linier().front()->id())
        << "a line keeps its id from one calculation to the next";
}

TEST_F(StandinOpgoerelseBillederIndkomstTest, APostingOnTheResultAccountsAsksBeforeTheRecalculation)
{
    // The first call brings the calculation up to date and gives the figure to compare with. The
    // next one shows that an unchanged property is not asked about, so the question further down
    // must come from the inserted posting.
    const qint64 foer = Vaerdi(Behandl()->fastSammendrag()->linier(), QStringLiteral("Årets resultat"));
    EXPECT_TRUE(Behandl()->spoergsmaal().isEmpty()) << "nothing changed since the calculation";

    // The row is written straight to the table and not through a posting call, so the server has
    // to notice the change from the data. Account 131000 is basic account 1310, below 6000 and
    // thus a result account, and the debit is 1234.00 kroner.
    Execute("INSERT INTO postering (system_nummer, posterings_type, posteringsundertype, dato, dato_ultimo, "
            "indberetter_kode, loebenummer, debet_kredit, konto, tekst, bilag, kvantum1_hundrededele, "
            "kvantum2_hundrededele, belob_oere, regnskabs_type, kode_produktionsgren, kode_sted, kode_godkend, "
            "kode_aflusning, kode_virkprivat, kode_person, kode_ajour, kode_moms, idfelt1, idfelt2, ajour_dato, "
            "ajour_ini, tekst_fra_kontoplan, url_oprindelse, url) VALUES (5001, 'E', '', "
        + std::to_string(DemoDato(0, 1231)) + ", " + std::to_string(DemoDato(0, 1231))
        + ", ' ', 99, 'D', 131000, 'Tilskud', 0, 0, 0, 123400, 'F', -1, -1, ' ', ' ', ' ', ' ', ' ', 0, '', 0, "
          "0, 'TEST', 0, ' ', '')");

    const IndkomstDisponeringOutState spurgt = Behandl();
    EXPECT_TRUE(spurgt->erBilledeBeroertTidlBeregnet());
    ASSERT_EQ(spurgt->spoergsmaal().size(), 1);
    EXPECT_EQ(spurgt->spoergsmaal().front()->errorCode(), 1791001);
    EXPECT_FALSE(spurgt->spoergsmaal().front()->errorText().isEmpty());
    // The call stops at the stage before the calculation. The tabs still come with their captions,
    // but the summary has no lines, so a caller must look at the question before it reads any
    // figures.
    EXPECT_EQ(spurgt->bundledCallStat(), BundledCallStatus::PRE_BEREGNBILLEDE);
    EXPECT_TRUE(spurgt->fastSammendrag()->linier().isEmpty()) << "nothing is calculated before the answer";
    EXPECT_EQ(spurgt->faneOverblik()->billedNavn(), QStringLiteral("Ov&erblik"));
    EXPECT_EQ(spurgt->statusOplysninger()->tilstandSkat(), QStringLiteral("Berørt"));

    // The same request repeated with 64 carries the calculation through. A debit lowers the
    // result, so it must fall by exactly the 123400 øre posted.
    const IndkomstDisponeringOutState bekraeftet = Behandl(64);
    EXPECT_TRUE(bekraeftet->spoergsmaal().isEmpty());
    EXPECT_EQ(bekraeftet->bundledCallStat(), BundledCallStatus::BUNDLEDCALLSTATUS_OK);
    EXPECT_EQ(Vaerdi(bekraeftet->fastSammendrag()->linier(), QStringLiteral("Årets resultat")), foer - 123400)
        << "a debit on the subsidies";
    EXPECT_EQ(Vaerdi(bekraeftet->fastSammendrag()->linier(), QStringLiteral("Årets resultat")), Resultatkonti());
    EXPECT_EQ(bekraeftet->statusOplysninger()->tilstandSkat(), QStringLiteral("Beregnet"));
    // The confirmed calculation is kept: a plain call afterwards has nothing to ask about.
    EXPECT_TRUE(Behandl()->spoergsmaal().isEmpty());
}

// A closing amount typed on a result account is a status posting of the year's last day holding the closing
// figure; the account's line, the year's result, the preview and the analysis move by the change typed, twice typed
// on one account by the last change, never by the status amount itself.
TEST_F(StandinOpgoerelseBillederIndkomstTest, AClosingAmountOnAResultAccountMovesTheYearsFiguresByItsChange)
{
    // Account numbers are written as the basic account times 100 plus the specification, so 101000
    // is basic account 1010 with specification 0.
    constexpr int kKorn = 101000;
    // Calculates the statement anew on each call and picks out one account's line, so a line
    // fetched earlier keeps its old figures and can serve as the starting point.
    const auto linie = [this](const QString &Kode, int Konto) {
        opgoerelsebilleder::OpgoerelseStateArray primaer, sekundaer;
        notater::NotatStateArray notater;
        supplerendeoplysninger::SupplerendeOplysningStateArray primaerSuppl, sekundaerSuppl;
        generel::InvalidStateStates meddelelser;
        FStub.beregnOpgoerelse(1, Kode, kOestergaard, true, false, false, primaer, sekundaer, notater, primaerSuppl,
            sekundaerSuppl, meddelelser);
        for (const auto &l : primaer) {
            if (l->kontoGrund() * 100 + l->kontoSpecifikation() == Konto)
                return l;
        }
        ADD_FAILURE() << "no line " << Konto;
        // An empty line is returned instead of a null pointer, so that the callers, which read
        // from it at once, do not crash after the recorded failure.
        return opgoerelsebilleder::OpgoerelseState(std::make_shared<opgoerelsebilleder::TOpgoerelseState>());
    };
    // What the client sends for a line whose closing amount was typed: the change over the line's closing.
    const auto status = [](int Konto, double Aendring) {
        auto f = std::make_shared<posteringer::TForeslagStatusposteringState>();
        f->setSystemNummer(kOestergaard);
        f->setKontoGrund(Konto / 100);
        f->setKontoSpec(Konto % 100);
        f->setRegnskabsType(u'F');
        f->setKodeSted(-1);
        f->setKodeProduktionsgren(-1);
        f->setKodeVirkprivat(u' ');
        f->setKodePerson(u' ');
        // The amount is the change and not the new closing figure; the server works out the figure
        // to store.
        f->setBelob(Aendring);
        generel::InvalidStateStates fejl1, fejl2, spoergsmaal;
        posteringer::TPosteringerFacadeStub().autoGenererStatuspostering(f, 0, fejl1, fejl2, spoergsmaal);
        EXPECT_TRUE(fejl1.isEmpty() && fejl2.isEmpty() && spoergsmaal.isEmpty());
    };
    // The status postings on a result account make the server ask before it recalculates, and
    // without 64 the summary would come back without lines.
    const auto resultat
        = [this] { return Vaerdi(Behandl(64)->fastSammendrag()->linier(), QStringLiteral("Årets resultat")); };
    const auto preview = [this] {
        auto in = std::make_shared<opgoerelsebilleder::TPreviewInState>();
        in->setId(QStringLiteral("[NEW]1"));
        in->setSysNummer(kOestergaard);
        in->setAktuelKredsnr(4);
        in->setAktuelBrugersKredsNr(4);
        in->setAktuelBrugertype(10);
        in->setBilledUndertype(QStringLiteral("GD"));
        in->setUdgave(u'A');
        in->setBeregnIntern(true);
        in->setBeregningVersion(-1);
        opgoerelsebilleder::PreviewOutState out;
        FStub.behandlPreview(in, out);
        // The year's result is taken from the last line of the preview's first tab, so a line
        // added after it would break this reading.
        return Oere(out->fane01()->linier().back()->value1());
    };
    // The crops' sales of the analysis by branches over the year, a sale positive.
    const auto analyse = [this] {
        for (const auto &l : FStub.beregnAnalyseBillede(
                 11, u'P', QStringLiteral("SA"), kOestergaard, DemoDato(0, 101), DemoDato(0, 1231), false)) {
            if (l->linieNr() == 110)
                return Oere(l->kol4Data());
        }
        ADD_FAILURE() << "no sales of crops";
        return qint64(0);
    };

    // These four figures are taken before anything is typed and stay fixed. The rounds below
    // compare with them and not with the round before.
    const opgoerelsebilleder::OpgoerelseState foer = linie(QStringLiteral("KK"), kKorn);
    const qint64 resultatFoer = resultat();
    const qint64 previewFoer = preview();
    const qint64 analyseFoer = analyse();
    ASSERT_EQ(resultatFoer, Resultatkonti());
    // The change applies to the closing as it stands, while the total runs from the start. After
    // -1000 and then +1234.50 the account has moved by +234.50 in the statement's sign, which is a
    // profit 23450 øre lower than at first.
    const struct
    {
        const char *Navn;
        double Aendring; // over the line's closing as it stands, in the statement's sign (a sale negative)
        qint64 Ialt; // the year's change in øre so far, a profit positive
    } tilfaelde[] = {
        {"a thousand more sold", -1000, 100000},
        {"typed again, 234.50 less", 1234.50, -23450},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        // The closing is read again in each round, because the second change builds on the figure
        // that the first one left.
        const double ultimo = linie(QStringLiteral("KK"), kKorn)->ultimoBelob() + t.Aendring;
        status(kKorn, t.Aendring);
        const opgoerelsebilleder::OpgoerelseState efter = linie(QStringLiteral("KK"), kKorn);
        EXPECT_EQ(Oere(efter->ultimoBelob()), Oere(ultimo));
        EXPECT_EQ(Oere(efter->saldoBelob()), Oere(foer->saldoBelob()) - t.Ialt);
        EXPECT_EQ(Oere(efter->primoBelob()) + Oere(efter->saldoBelob()), Oere(efter->ultimoBelob()))
            << "the line adds up";
        EXPECT_EQ(resultat(), resultatFoer + t.Ialt);
        EXPECT_EQ(preview(), previewFoer + t.Ialt);
        EXPECT_EQ(analyse(), analyseFoer - t.Ialt) << "the analysis in the statement's sign";
    }
    // After both rounds the closing is the first one plus 234.50 kroner. Had the second typing
    // added a full closing figure to the first instead of replacing it, this sum would be far off.
    EXPECT_EQ(Count("SELECT COALESCE(SUM(belob_oere), 0) FROM postering WHERE system_nummer = 5001 AND konto = 101000 "
                    "AND posterings_type = 'U' AND dato = "
                  + std::to_string(DemoDato(0, 1231))),
        Oere(foer->ultimoBelob()) + 23450)
        << "the status rows hold the closing figure";
}

// The scale goes from 0 to the year's result in whole kroner and stands at the amount kept for the
// property, no further than its end; a chosen maximum follows the result.
TEST_F(StandinOpgoerelseBillederIndkomstTest, TheCyclicalEqualisationKeepsItsValueWithinTheYearsResult)
{
    // The demo keeps 25000 kroner for the property, which is 2500000 øre. With a smaller result
    // the first case would be cut to the end of the scale and show nothing about the kept value.
    const qint64 resultat = Resultatkonti();
    ASSERT_GT(resultat, 2500000) << "the demo's value lies inside the scale";
    // The cases build on each other, since nothing is restored between them. The huge amount is
    // held at the year's result and -500 at 0. The last case leaves -500 in place and adds the
    // item for the maximum, so the maximum must win over the kept amount.
    const struct
    {
        const char *Sql;
        qint64 Kroner;
        bool MaxSat;
    } cases[] = {
        {nullptr, 25000, false},
        {"UPDATE suppl_vaerdi SET tal = 100000000000 WHERE reference_nummer = 179100", resultat / 100, false},
        {"UPDATE suppl_vaerdi SET tal = -500 WHERE reference_nummer = 179100", 0, false},
        {"INSERT INTO suppl_vaerdi (reference_nummer, niveau, kreds_nummer, system_nummer, produktionsgren, sted, "
         "dato_start, dato_slut, boolsk, ajour_dato, ajour_ini) SELECT 179101, 2, -1, 5001, 0, 0, dato_start, "
         "dato_slut, 1, ajour_dato, 'TEST' FROM suppl_vaerdi WHERE reference_nummer = 179100",
            resultat / 100, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Sql ? c.Sql : "demo");
        if (c.Sql)
            Execute(c.Sql);
        // No 64 is sent, so a changed item is expected to take effect without a question.
        const auto fane = Behandl()->faneKonjunkturUdligning();
        ASSERT_EQ(fane->linier().size(), 3);
        const auto &linie = fane->linier().at(1);
        EXPECT_TRUE(linie->harSkalaFelt());
        EXPECT_FALSE(linie->skrivebeskyttet());
        const auto skala = linie->skala();
        EXPECT_EQ(skala->minSkala(), 0);
        // The division drops the øre, and they stay in the third line. A result of 2512345 øre
        // gives a scale that ends at 25123 kroner, and at the maximum 45 øre are left over.
        EXPECT_EQ(skala->maxSkala(), resultat / 100);
        EXPECT_EQ(skala->aktuelSkala(), c.Kroner);
        EXPECT_EQ(skala->erMaxSat(), c.MaxSat);
        EXPECT_EQ(Oere(linie->vaerdi1()), c.Kroner * 100);
        EXPECT_EQ(Oere(fane->linier().at(2)->vaerdi1()), resultat - c.Kroner * 100);
    }
    // The slider saves into the two items that the tab shows among its supplementary information.
    const auto fane = Behandl()->faneKonjunkturUdligning();
    EXPECT_EQ(fane->linier().at(1)->skala()->aktuelSkalaRef(), 179100);
    EXPECT_EQ(fane->linier().at(1)->skala()->erMaxSatRef(), 179101);
    QList<int> referencer;
    for (const auto &o : fane->primaerSupplerendeOplysninger())
        referencer.append(o->referenceNummer());
    // The order of the two items counts as well. The parentheses keep the macro from splitting its
    // argument at the comma inside the braces.
    EXPECT_EQ(referencer, (QList<int>{179100, 179101}));

    IndkomstDisponeringOutState vestergaard;
    FStub.behandlIndkomstDisponering(InParam(kVestergaard), vestergaard);
    // The result of this property is checked not to be 0 below, so the slider's 0 is not just the
    // end of an empty scale.
    EXPECT_EQ(vestergaard->faneKonjunkturUdligning()->linier().at(1)->skala()->aktuelSkala(), 0)
        << "nothing kept for the property";
    EXPECT_NE(Resultatkonti(kVestergaard), 0);
    EXPECT_EQ(
        Vaerdi(vestergaard->fastSammendrag()->linier(), QStringLiteral("Årets resultat")), Resultatkonti(kVestergaard));
}

TEST_F(StandinOpgoerelseBillederIndkomstTest, TheCallsRefuseWhatTheyCannotServe)
{
    // Must run before the first case, which expects the property to have no task choice.
    Execute("DELETE FROM opgavevalg WHERE system_nummer = 5003");
    // The calls are stored as functions and not made while the table is built; RefusalCode makes
    // them one at a time and gives back the code of the refusal. The empty and the blank parameter
    // share a code, so blanks count as nothing given.
    const struct
    {
        const char *Hvad;
        std::function<void()> Kald;
        int Kode;
    } cases[] = {
        {"no task choice",
            [this] {
                IndkomstDisponeringOutState out;
                FStub.behandlIndkomstDisponering(InParam(kSoendergaard), out);
            },
            1501121},
        {"empty tax parameter", [this] { FStub.HentTestSkatteberegning(QString()); }, 1791010},
        {"blank tax parameter", [this] { FStub.HentTestSkatteberegning(QStringLiteral("  ")); }, 1791010},
        {"another district's trade information",
            [this] { FStub.hentFagoplysninger(5, kOestergaard, DemoDato(0, 101), DemoDato(0, 1231), 1, 99999); },
            1791020},
        {"a period that is none",
            [this] { FStub.hentFagoplysninger(4, kOestergaard, DemoDato(0, 1231), DemoDato(0, 101), 1, 99999); },
            1501054},
        {"an unknown property in use", [this] { FStub.markerOpgoerelseIBrug(4711, true, 0, 0); }, 1101001},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Hvad);
        EXPECT_EQ(RefusalCode(c.Kald), c.Kode);
    }
    // The counterpart to the refusals: a filled parameter is accepted and comes back in the
    // answer.
    EXPECT_TRUE(FStub.HentTestSkatteberegning(QStringLiteral("5001;2025")).contains(QStringLiteral("5001;2025")));
}

// The district's properties from 3000 to 10001 by number: their names (whatever characters) and results in
// a well-formed document.
TEST_F(StandinOpgoerelseBillederIndkomstTest, TheTradeInformationListsTheDistrictsPropertiesInTheRange)
{
    // The name holds the characters that XML must escape and a control character that XML 1.0
    // cannot hold even when escaped. The name expected further down lacks the latter, so the
    // server has to leave it out.
    Execute("UPDATE ejendom SET navn = 'Nordgård & <Søn> \"A/S\"' || char(1) WHERE system_nummer = 5004");
    // The last two arguments are property numbers, not system numbers, and both ends are included:
    // 3000 and 10001 must be listed and 10002 must not.
    const QString xml = FStub.hentFagoplysninger(4, kOestergaard, DemoDato(0, 101), DemoDato(0, 1231), 3000, 10001);
    QXmlStreamReader r(xml);
    QStringList numre, navne;
    QString resultat;
    // Malformed XML ends the loop with Invalid, and the check of hasError after it turns that into
    // a failure. The result is attached to the number read last, so a property's number must come
    // before its result in the document.
    while (r.readNext() != QXmlStreamReader::Invalid && !r.atEnd()) {
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("ejendom"))
            numre.append(r.attributes().value(QLatin1String("ejendomsnummer")).toString());
        else if (r.name() == QLatin1String("navn"))
            navne.append(r.readElementText());
        else if (r.name() == QLatin1String("aaretsResultat") && numre.last() == QLatin1String("10001"))
            resultat = r.readElementText();
    }
    ASSERT_FALSE(r.hasError()) << r.errorString().toStdString() << "\n" << xml.toStdString();
    EXPECT_EQ(numre.size(),
        Count("SELECT COUNT(*) FROM ejendom WHERE kreds_nr = 4 AND ejendoms_nummer BETWEEN 3000 AND 10001"));
    for (const char *nummer : {"3000", "3001", "3002", "10001"})
        EXPECT_TRUE(numre.contains(QLatin1String(nummer))) << nummer;
    EXPECT_FALSE(numre.contains(QStringLiteral("10002")));
    // The numbers are compared as integers, because as text 10001 would sort before 3000.
    EXPECT_TRUE(std::is_sorted(
        numre.begin(), numre.end(), [](const QString &A, const QString &B) { return A.toInt() < B.toInt(); }));
    EXPECT_TRUE(navne.contains(QStringLiteral("Nordgård & <Søn> \"A/S\""))) << xml.toStdString();
    EXPECT_TRUE(navne.contains(QStringLiteral("Østergård")));
    EXPECT_EQ(Oere(resultat.toDouble()), Resultatkonti());
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
}

TEST_F(StandinOpgoerelseBillederIndkomstTest, TheInUseMarkIsSetAndClearedPerProperty)
{
    // Counts the marks for one property, user and period together, so a mark with other dates
    // would not be found.
    const std::string mark = "SELECT COUNT(*) FROM opgoerelse_i_brug WHERE system_nummer = 5001 AND bruger_id = "
                             "'DEMO' AND dato_fra = "
        + std::to_string(DemoDato(0, 101)) + " AND dato_til = " + std::to_string(DemoDato(0, 1231));
    EXPECT_EQ(Count(mark), 0);
    // Setting the same mark twice must leave one row, so that a single clearing is enough.
    FStub.markerOpgoerelseIBrug(kOestergaard, true, DemoDato(0, 101), DemoDato(0, 1231));
    FStub.markerOpgoerelseIBrug(kOestergaard, true, DemoDato(0, 101), DemoDato(0, 1231));
    EXPECT_EQ(Count(mark), 1);
    // The mark on the second property is there to show that clearing the first one touches nothing
    // else.
    FStub.markerOpgoerelseIBrug(kVestergaard, true, DemoDato(0, 101), DemoDato(0, 1231));
    FStub.markerOpgoerelseIBrug(kOestergaard, false, DemoDato(0, 101), DemoDato(0, 1231));
    EXPECT_EQ(Count(mark), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM opgoerelse_i_brug WHERE system_nummer = 5002"), 1);
}

// While another session has the statement open its pictures are not activated here. Another user's mark is neither
// taken over nor cleared by this session; a session of the user who holds the mark takes it over (his session
// before lost its connection), and the lost session's own clearing then leaves it. A user without the right to
// change the property is refused and leaves the mark as it was.
TEST_F(StandinOpgoerelseBillederIndkomstTest, OnlyTheSameUsersNewSessionTakesOverTheMark)
{
    int systemNummer = kOestergaard;
    int fra = DemoDato(0, 101);
    int til = DemoDato(0, 1231);
    // The call takes the addresses of its arguments in the order of the method's parameters, which
    // the compiler does not check here. The numbers are therefore plain variables that outlive the
    // call.
    const auto marker = [&](TOtherSession &Session, bool IBrug) {
        void *args[] = {&systemNummer, &IBrug, &fra, &til};
        Session.Call(
            opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "markerOpgoerelseIBrug", args, nullptr);
    };
    const auto aktiver = [this] {
        generel::InvalidStateStates advarsler;
        return FStub.aktiverBillede(kOestergaard, QStringLiteral("FI"), advarsler, 0);
    };
    const std::string maerker = "SELECT COUNT(*) FROM opgoerelse_i_brug WHERE system_nummer = 5001";
    // One round with another user and one with a second session of the same user; the flag says
    // whether this session may take over the mark.
    const struct
    {
        const char *Bruger;
        const char *Kode;
        bool Overtages;
    } tilfaelde[] = {
        {"BONDE", "bonde", false},
        {"DEMO", "demo", true},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Bruger);
        TOtherSession anden(FServer->Port(), QString::fromLatin1(t.Bruger), QString::fromLatin1(t.Kode));
        ASSERT_TRUE(aktiver());
        marker(anden, true);
        EXPECT_FALSE(aktiver());
        // With BONDE the attempt changes nothing, so the pictures stay closed and the clearing
        // below leaves his row. With DEMO the mark moves to this session, which can then clear it.
        FStub.markerOpgoerelseIBrug(kOestergaard, true, fra, til);
        EXPECT_EQ(aktiver(), t.Overtages);
        FStub.markerOpgoerelseIBrug(kOestergaard, false, fra, til);
        EXPECT_EQ(Count(maerker), t.Overtages ? 0 : 1) << "cleared by the session that holds it";
        // Set once more so that the other session's clearing can be tried. BONDE still holds his
        // mark and removes it; the other DEMO session no longer holds it, so the row of this
        // session stays. In both rounds the pictures can be activated afterwards.
        FStub.markerOpgoerelseIBrug(kOestergaard, true, fra, til);
        marker(anden, false);
        EXPECT_TRUE(aktiver());
        EXPECT_EQ(Count(maerker), t.Overtages ? 1 : 0);
        // Leaves the property without a mark, which the next round and the checks after the loop
        // start from.
        FStub.markerOpgoerelseIBrug(kOestergaard, false, fra, til);
    }

    TOtherSession uden(FServer->Port(), QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"));
    EXPECT_THROW(marker(uden, true), TWireFault);
    EXPECT_EQ(Count(maerker), 0);
    // Gives the property a mark held by another DEMO session, so that the refused calls have
    // something they could have changed. Since this session does not hold it, the pictures must
    // still be closed after them.
    TOtherSession tabt(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
    marker(tabt, true);
    EXPECT_THROW(marker(uden, false), TWireFault);
    EXPECT_THROW(marker(uden, true), TWireFault);
    EXPECT_FALSE(aktiver()) << "the refusals left the mark of the session that holds it";
    // The same user may take the mark over, which also shows that the refusals did not pass it to
    // somebody else.
    FStub.markerOpgoerelseIBrug(kOestergaard, true, fra, til);
    EXPECT_TRUE(aktiver());
}

} // namespace StandinOpgoerelseBillederIndkomstTest
} // namespace StandinTest
