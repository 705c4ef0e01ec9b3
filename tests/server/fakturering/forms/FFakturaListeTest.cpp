// "Fakturaliste" against the stand-in as DEMO on Østergård (10001), with 150 posted invoices more than the
// demo's: the first page of 85 and the next of 40 read from the boundary row's key through a copy of the
// search the screen binds; "Betalt" ticked by keys reaches the server, and a refused mark shows the stored
// state under the error; Ctrl+B shows the sums; "Ov&erfør" of two rows in single mode refuses; Ctrl+F5 shows
// the reset search; the default period's start. With the demo's own forms, answered slowly: a new search
// started while a page is read lists each form once, though a row of the last search lives on.

#include <memory>
#include <string>

#include <QApplication>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include "common/FakePrintKoe.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/businessclasses/FakturaListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeStateCO.h"
#include "modules/fakturering/controlclasses/FakturaListeGridController.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "modules/fakturering/controlclasses/SelectionListController.h"
#include "modules/fakturering/forms/FFakturaListe.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/fakturering/forms/FaktureringSkaermFixture.h"

namespace StandinTest {
namespace FFakturaListeTest {

constexpr int kBetaltKolonne = 11;

class FFakturaListeTest : public FaktureringListeTest<TfmFakturaListe, TFakturaListeStateCO>
{
protected:
    TQ27Grid *Liste() const override { return FForm->grFakturaListe; }

    void SetUp() override
    {
        FaktureringSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        // Invoices 800001 to 800150, copies of the demo's newest, keyed above every form.
        Execute("WITH RECURSIVE nr(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM nr WHERE n < 150) "
                "INSERT INTO faktura_blanket (system_nummer, blanket_type, faktura_nr, faktura_dato, kunde_nr, konto, "
                "navn, bogfoert, betalt, udskrevet, noegle, pris_oere, vaerdi) SELECT 5001, 2, 800000 + n, "
                "b.faktura_dato, b.kunde_nr, b.konto, b.navn, 1, 1, 1, (SELECT max(noegle) FROM faktura_blanket) + n, "
                "b.pris_oere, b.vaerdi FROM nr, (SELECT * FROM faktura_blanket WHERE system_nummer = 5001 AND "
                "bogfoert = 1 ORDER BY faktura_dato DESC LIMIT 1) b");
    }

    TfmFakturaListe *Aabn(bool FlereValg = false)
    {
        FForm = std::make_unique<TfmFakturaListe>(nullptr, nullptr, FlereValg, false, true);
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        EXPECT_TRUE(VentPaa([this] { return Raekker() == 85; }));
        return FForm.get();
    }

    int RaekkeMedNr(int FakturaNr) const
    {
        for (int i = 0; i < Raekker(); ++i)
            if (Raekke(i)->fakturaNr() == FakturaNr)
                return i;
        return -1;
    }

    // Scrolls on until the invoice's row is held.
    int Find(int FakturaNr)
    {
        for (int i = 0; i < 20 && RaekkeMedNr(FakturaNr) < 0; ++i) {
            GaaTil(Raekker() - 1);
            QTest::qWait(50);
        }
        return RaekkeMedNr(FakturaNr);
    }

    // Ticks (or unticks) "Betalt" of the row as the grid stores a cell: in the rows' session, committed as
    // the row is left.
    void SkiftBetalt(int Index)
    {
        GaaTil(Index, kBetaltKolonne);
        TFakturaListeStateCO *raekke = Raekke(Index);
        FForm->esFakturaListe->Start();
        raekke->Setbetalt(!raekke->betalt());
        FForm->esFakturaListe->Stop();
        FForm->esFakturaListe->Commit();
        QCoreApplication::processEvents();
    }

    // The demo's unpaid invoice to Nordgård, with something left to pay.
    int Nordgaard() const
    {
        return int(Count("SELECT faktura_nr FROM faktura_blanket WHERE system_nummer = 5001 AND bogfoert = 1 AND "
                         "betalt = 0 AND kunde_nr = 3 AND blanket_type = 2"));
    }
};

// The demo's own forms of Østergård, each page answered slowly, so that a search starts while a page is read.
class FFakturaListeSideTest : public FaktureringListeTest<TfmFakturaListe, TFakturaListeStateCO>
{
protected:
    TQ27Grid *Liste() const override { return FForm->grFakturaListe; }

    QStringList ServerArgs() const override
    {
        return FaktureringListeTest::ServerArgs()
            + QStringList{QStringLiteral("--slow-answers"), QStringLiteral("listFakturaListe:300")};
    }

    int Kald() const { return int(FServer->Log().count(QStringLiteral("listFakturaListe"))); }

    // The forms of the default period: the list's rows.
    int Former() const
    {
        return int(Count("SELECT count(*) FROM faktura_blanket WHERE system_nummer = 5001 AND faktura_dato >= "
            + std::to_string(FForm->Soegning()->fraDato()->AsInteger())));
    }
};

TEST_F(FFakturaListeTest, PagesAreReadFromTheBoundaryRowsKeyThroughACopyOfTheSearch)
{
    auto *form = Aabn();
    EXPECT_EQ(Raekke(0)->fakturaNr(), 800150) << "the newest first";
    EXPECT_EQ(Raekke(84)->fakturaNr(), 800066);
    GaaTil(84);
    ASSERT_TRUE(VentPaa([&] { return Raekker() == 125; }));
    EXPECT_EQ(Raekke(85)->fakturaNr(), 800065) << "the next page goes on from the last row held";
    EXPECT_EQ(Raekke(124)->fakturaNr(), 800026);
    EXPECT_FALSE(form->fmErrorPanel->HarFejl());
    // The pages came from the controller's own copy of the search.
    EXPECT_NE(form->GridController()->SoegeKopi(), form->Soegning());
    EXPECT_EQ(form->Soegning()->offset(), -1);
    EXPECT_TRUE(form->Soegning()->fremad());
    EXPECT_EQ(form->Soegning()->antal(), 20) << "the search's own page size, untouched";
    EXPECT_EQ(form->GridController()->SoegeKopi()->antal(), 40);
    EXPECT_EQ(form->Soegning()->tilDato()->AsInteger(), TfmFakturaListe::SlutDato);

    // Marks go with a new search.
    form->mniMarkerAlle->trigger();
    EXPECT_TRUE(Raekke(0)->checked());
    QTest::keyClick(form->grFakturaListe, Qt::Key_F5);
    ASSERT_TRUE(VentPaa([&] { return Raekker() == 85 && !Raekke(0)->checked(); }));
}

// Down in a search box opens its list, and Down and Up then step through the entries.
TEST_F(FFakturaListeTest, TheSearchBoxesTakeDownAndUp)
{
    auto *form = Aabn();
    for (TQ27ObjectComboBox *boks : {form->ocCmbBlanketType, form->ocCmbForsendelse, form->ocCmbStatus}) {
        const std::string navn = boks->objectName().toStdString();
        boks->setFocus();
        ASSERT_TRUE(VentPaa([boks] { return boks->hasFocus(); })) << navn;
        boks->SetItemIndex(0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_TRUE(boks->DroppedDown()) << navn;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(boks->ItemIndex(), 1) << navn;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(boks->ItemIndex(), 0) << navn;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
}

TEST_F(FFakturaListeTest, BetaltTickedReachesTheServerAndARefusedTickShowsTheStoredState)
{
    auto *form = Aabn();
    const int nr = Nordgaard();
    ASSERT_GT(nr, 0);
    const int raekke = Find(nr);
    ASSERT_GE(raekke, 0);
    EXPECT_FALSE(Raekke(raekke)->betalt());
    SkiftBetalt(raekke);
    ASSERT_TRUE(VentPaa([&] {
        return Count("SELECT betalt FROM faktura_blanket WHERE system_nummer = 5001 AND faktura_nr = "
                   + std::to_string(nr))
            == 1;
    }));
    EXPECT_FALSE(form->fmErrorPanel->HarFejl()) << form->fmErrorPanel->LinjeTekst(0).toStdString();

    // Another user deletes the form meanwhile: the untick is refused and the row shows it paid.
    const int nyeste = RaekkeMedNr(800150);
    Execute("DELETE FROM faktura_blanket WHERE faktura_nr = 800150");
    ASSERT_TRUE(Raekke(nyeste)->betalt());
    SkiftBetalt(nyeste);
    ASSERT_TRUE(VentPaa([&] { return form->fmErrorPanel->HarFejlkode(1630701); }));
    EXPECT_TRUE(Raekke(nyeste)->betalt()) << "the stored state";
    EXPECT_FALSE(form->esFakturaListe->HasChanges());
}

TEST_F(FFakturaListeTest, CtrlBShowsTheSumsAndTwoRowsInSingleModeAreRefused)
{
    auto *form = Aabn();
    QTest::keyClick(form->grFakturaListe, Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([&] { return form->fmErrorPanel->HarFejlkode(1637040); }));
    EXPECT_TRUE(form->fmErrorPanel->LinjeTekst(0).startsWith(QStringLiteral("Antal blanketter: ")))
        << form->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_FALSE(form->fmErrorPanel->HarFejl()) << "information, not an error";
    EXPECT_TRUE(form->fmErrorPanel->Bip()) << "the beep is back on after the sums";

    Raekke(1)->Setchecked(true);
    form->Valg()->SetSelected(Raekke(1), true);
    Raekke(2)->Setchecked(true);
    form->Valg()->SetSelected(Raekke(2), true);
    GaaTil(5);
    QTest::keyClick(form->btnOverfoer, Qt::Key_Space);
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfmFakturaListe::FejlKunEn));
    EXPECT_TRUE(form->isVisible()) << "the dialog stays open";
    EXPECT_EQ(form->Valg()->Count(), 2) << "the unmarked current row left the selection again";
    EXPECT_EQ(form->Resultat()->Count(), 0);
}

// Thirty of the copies are the riding club's ("Særlig rideklub"), searched by name: Ctrl+P with nothing
// marked asks once for the 30 rows, shows one print dialog and sends each to the queue chosen there, marking
// them printed; a queue that refuses stops the batch with its reason, and nothing is marked.
TEST_F(FFakturaListeTest, CtrlPWithNothingMarkedAsksOncePrintsEveryRowAfterOneDialog)
{
    Execute("UPDATE faktura_blanket SET navn = 'Særlig rideklub', udskrevet = 0 WHERE faktura_nr BETWEEN 800001 "
            "AND 800030");
    const auto koe = TFakePrintKoe::Installer();
    int dialoger = 0;
    TOpsaetningUdskrifterController::SetPrintDialog([&dialoger](QWidget *, TPrintValg &Valg) {
        ++dialoger;
        Valg.Printer = QStringLiteral("Lager");
        return true;
    });
    const auto slut = qScopeGuard([] {
        TOpsaetningUdskrifterController::SetPrintDialog({});
        TUdskrivning::SetPrintKoe(nullptr);
    });
    auto *form = Aabn();
    const auto soeg = [&] {
        form->ednavn->setFocus();
        form->ednavn->selectAll();
        QTest::keyClicks(form->ednavn, QString::fromUtf8("Særlig"));
        QTest::keyClick(form->ednavn, Qt::Key_F5);
        ASSERT_TRUE(VentPaa([&] { return Raekker() == 30; }));
    };
    soeg();

    koe->Afviser[QStringLiteral("Lager")] = QStringLiteral("Printeren Lager er stoppet");
    QTest::keyClick(form->grFakturaListe, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(form->fmErrorPanel->LinjeTekst(0).contains(QStringLiteral("Printeren Lager er stoppet")))
        << form->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_blanket WHERE navn = 'Særlig rideklub' AND udskrevet = 1"), 0);
    EXPECT_TRUE(koe->Udskrifter.empty());

    koe->Afviser.clear();
    FSpurgt.clear();
    dialoger = 0;
    QTest::keyClick(form->grFakturaListe, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(FSpurgt.size(), 1);
    EXPECT_TRUE(FSpurgt.first().contains(QStringLiteral("30"))) << FSpurgt.first().toStdString();
    EXPECT_EQ(dialoger, 1);
    ASSERT_EQ(koe->Udskrifter.size(), 30u);
    for (const TFakeUdskrift &u : koe->Udskrifter)
        EXPECT_EQ(u.Printer, QStringLiteral("Lager"));
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_blanket WHERE navn = 'Særlig rideklub' AND udskrevet = 1"), 30);
    EXPECT_FALSE(form->fmErrorPanel->HarFejl()) << form->fmErrorPanel->LinjeTekst(0).toStdString();

    // The server stops after the third job: the batch ends with the error, and what was not printed stays
    // unmarked.
    Execute("UPDATE faktura_blanket SET udskrevet = 0 WHERE navn = 'Særlig rideklub'");
    koe->Udskrifter.clear();
    FSpurgt.clear();
    koe->EfterUdskrift = [this](int Antal) {
        if (Antal == 3)
            FServer->Stop();
    };
    QTest::keyClick(form->grFakturaListe, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(form->fmErrorPanel->HarFejl());
    EXPECT_EQ(koe->Udskrifter.size(), 3u);
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_blanket WHERE navn = 'Særlig rideklub' AND udskrevet = 1"), 2);
}

// "S&end PDF" mails only a quote, a posted invoice or credit note or a locked order, and only to a customer
// with an address.
TEST_F(FFakturaListeTest, SendPdfRefusesADraftAndACustomerWithoutAddress)
{
    Execute("UPDATE faktura_kunde SET vaerdi = json_set(vaerdi, '$.emailAdresse1', '') WHERE system_nummer = 5001 "
            "AND kunde_nr = 3");
    auto *form = Aabn();
    const auto kladdeRaekke = [this] {
        for (int i = 0; i < Raekker(); ++i)
            if (Raekke(i)->blanketType() == QLatin1String("Kladde"))
                return i;
        return -1;
    };
    for (int i = 0; i < 20 && kladdeRaekke() < 0; ++i) {
        GaaTil(Raekker() - 1);
        QTest::qWait(50);
    }
    const int kladde = kladdeRaekke();
    ASSERT_GE(kladde, 0);
    GaaTil(kladde);
    form->mniSendPDF->trigger();
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfmFakturaListe::AdvarselKanIkkeMailes));

    const int nordgaard = Find(Nordgaard());
    ASSERT_GE(nordgaard, 0);
    GaaTil(nordgaard);
    form->mniSendPDF->trigger();
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfmFakturaListe::FejlIngenEmail))
        << form->fmErrorPanel->LinjeTekst(0).toStdString();
}

// "Ryd søge felter" (Ctrl+F5) after a search typed into the fields: the fields show the search as the list
// opened on it, the focus in "Kunde nr.", and F5 then lists by that search.
TEST_F(FFakturaListeTest, CtrlF5ShowsTheResetSearchInTheFieldsAndTheNextFindUsesIt)
{
    auto *form = Aabn();
    const auto felter = [form] {
        return QStringList{form->edfakturaNr->text(), form->edKundeNr->text(), form->ednavn->text(),
            form->odfraDato->text(), form->odtilDato->text(), QString::number(form->ocCmbBlanketType->ItemIndex()),
            QString::number(form->ocCmbForsendelse->ItemIndex()), QString::number(form->ocCmbStatus->ItemIndex())}
            .join(QLatin1Char('/'))
            .toStdString();
    };
    const std::string nulstillet = felter();
    const int fra = form->Soegning()->fraDato()->AsInteger();
    const auto skriv = [](QWidget *Felt, const QString &Tekst) {
        Felt->setFocus();
        QTest::keyClick(Felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Felt, Tekst);
    };
    skriv(form->edKundeNr, QStringLiteral("3"));
    skriv(form->odtilDato, QStringLiteral("31122026"));
    form->ocCmbStatus->setFocus();
    QTest::keyClick(form->ocCmbStatus, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    skriv(form->ednavn, QString::fromUtf8("Nordgård"));
    QTest::keyClick(form->ednavn, Qt::Key_F5);
    ASSERT_TRUE(VentPaa([&] { return Raekker() > 0 && Raekker() < 85; })) << felter();
    ASSERT_NE(felter(), nulstillet);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(felter(), nulstillet);
    EXPECT_TRUE(form->edKundeNr->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(VentPaa([&] { return Raekker() == 85; })) << Raekker() << " rows";
    EXPECT_EQ(felter(), nulstillet);
    EXPECT_EQ(form->Soegning()->fraDato()->AsInteger(), fra);
    EXPECT_EQ(form->Soegning()->status(), 0);
}

TEST_F(FFakturaListeTest, TheDefaultPeriodStartsOnTheLast30JuneBeforeJulyElseOn1January)
{
    const struct
    {
        int Idag;
        int Fra;
    } cases[] = {
        {20270101, 20260630},
        {20270630, 20260630},
        {20270701, 20270101},
        {20271231, 20270101},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TfmFakturaListe::StandardFraDato(c.Idag), c.Fra) << c.Idag;
}

// The list fits a 1280-pixel screen with the amounts whole: "Beløb ialt" and "Restsaldo" lie inside the grid
// without scrolling, each wide enough for its title and every amount shown.
TEST_F(FFakturaListeTest, TheAmountsShowWholeOnA1280PixelScreen)
{
    auto *form = Aabn();
    EXPECT_LE(form->minimumSizeHint().width(), 1280);
    TQ27Grid *grid = form->grFakturaListe;
    for (const char *egenskab : {"prisIaltIncloms", "restSaldo"}) {
        SCOPED_TRACE(egenskab);
        const int kolonne = grid->KolonneIndeks(QLatin1String(egenskab));
        ASSERT_GE(kolonne, 0);
        int hoejre = 0;
        for (int k = 0; k <= kolonne; ++k)
            hoejre += grid->ColWidths(k) + grid->GridLineWidth();
        EXPECT_LE(hoejre, grid->viewport()->width());
        for (int r = 0; r < grid->RowCount(); ++r)
            EXPECT_LT(grid->fontMetrics().horizontalAdvance(grid->Cells(kolonne, r)), grid->ColWidths(kolonne))
                << grid->Cells(kolonne, r).toStdString();
    }
}

// The oldest row is marked, so the selection keeps it through the next search, and another user saves its form,
// which moves it to the head of the list. A new search, and another while that one's first page is still being
// read, list each form once with the saved one first; Ctrl+End then asks for no page the list already holds.
TEST_F(FFakturaListeSideTest, ANewSearchWhileThePageIsReadListsEachFormOnce)
{
    FForm = std::make_unique<TfmFakturaListe>(nullptr, nullptr, false, false, true);
    FForm->show();
    QApplication::setActiveWindow(FForm.get());
    const int former = Former();
    ASSERT_GE(former, 3);
    // The first page, and the pages after and before it, which hold nothing.
    ASSERT_TRUE(VentPaa([&] { return Raekker() == former && Kald() == 3; }));
    TQ27Grid *grid = FForm->grFakturaListe;
    GaaTil(former - 1, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    ASSERT_TRUE(VentPaa([&] { return Raekke(former - 1)->checked(); }));
    ASSERT_EQ(FForm->Valg()->Count(), 1);
    const qint64 gemt = Raekke(former - 1)->timestamp_Key();
    Execute("UPDATE faktura_blanket SET noegle = (SELECT max(noegle) + 1 FROM faktura_blanket) WHERE system_nummer = "
            "5001 AND noegle = "
        + std::to_string(gemt));

    QTest::keyClick(grid, Qt::Key_F5);
    QTest::qWait(100);
    QTest::keyClick(grid, Qt::Key_F5);
    ASSERT_TRUE(VentPaa([&] { return Raekker() > 0 && Raekke(0)->timestamp_Key() > gemt; }));
    EXPECT_FALSE(QTest::qWaitFor([&] { return Raekker() > former; }, 1500)) << Raekker() << " rows";
    QSet<qint64> noegler;
    for (int i = 0; i < Raekker(); ++i)
        noegler.insert(Raekke(i)->timestamp_Key());
    EXPECT_EQ(Raekker(), former);
    EXPECT_EQ(noegler.size(), former);

    const int kald = Kald();
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(QTest::qWaitFor([&] { return Kald() > kald + 2; }, 1500)) << Kald() - kald << " calls";
    EXPECT_EQ(Raekker(), former);
}

} // namespace FFakturaListeTest
} // namespace StandinTest
