// The dialog "Afstem kasseomsætning" against the stand-in on Østergård (10001), reconciled to the end of
// last year, opened from a screen with its own error panel: the proposed January with its lines equal to
// the balances the database holds, the expected balance typed and its difference, "Afstem" recording the
// period and proposing the next, the refresh question answered No and Yes, an end date the server
// refuses on the dialog's panel, a new end date listed afresh, read access, a basis changed by another
// user, nothing left to reconcile, a refused reconciliation and the search for the faulty postings.

#include <memory>

#include <QApplication>
#include <QDate>
#include <QList>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "controls/Q27DateEdit.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/AfstemningsLinieStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/TjekOgLaasAfstemPeriodeStateCO.h"
#include "modules/kasseregistrering/controlclasses/AfstemController.h"
#include "modules/kasseregistrering/controlclasses/FindFejlRamteController.h"
#include "modules/kasseregistrering/forms/afstemning/FAfstem.h"
#include "modules/main/EjetObjektListe.h"
#include "platform/Kalender.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {
namespace FAfstemTest {

constexpr const char *kAfstemtJanuar
    = "SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND tilstand = 'A' AND fra_dato = ?1";
constexpr const char *kBeroerte = "SELECT count(*) FROM opfrisk_beroert WHERE system_nummer = 5001";

class FAfstemTest : public KasseSkaermTest
{
protected:
    FAfstemTest() { FSvar = KOVMessageBox::IDNO; }

    int Ejendom() const override { return 10001; }

    void TearDown() override
    {
        FVenter.Stop();
        KasseSkaermTest::TearDown();
    }

    // Shows the dialog made for the screen; Action runs on it once it is up.
    std::unique_ptr<TfrmAfstem> Vis(std::function<void(TfrmAfstem *)> Action)
    {
        std::unique_ptr<TfrmAfstem> dialog(TfrmQ27Dialog::Create<TfrmAfstem>(FSkaerm.get()));
        if (dialog->Kontroller()->Lukkes)
            return dialog;
        FVenter.Ved(std::move(Action));
        dialog->exec();
        FVenter.Stop();
        return dialog;
    }

    static void SkrivTildato(TfrmAfstem *Dialog, const QString &Tekst)
    {
        Dialog->edtilDato->setFocus();
        QCoreApplication::processEvents();
        if (!Tekst.isEmpty()) {
            Dialog->edtilDato->selectAll();
            QTest::keyClicks(Dialog->edtilDato, Tekst);
        }
        Dialog->ogAfstemningsLinie->setFocus();
        QCoreApplication::processEvents();
    }

    // The balance in øre of a payment type at the start of the day Dato and at the end of the day Til,
    // as the database holds it.
    qint64 Saldo(int Betalingsart, int Til) const
    {
        return Count("SELECT p.saldo_oere + coalesce((SELECT sum(belob_oere) FROM eksternpostering e WHERE "
                     "e.system_nummer = 5001 AND e.kode_betalingsart = p.betalingsart AND e.posterings_dato >= "
                     "p.primo_dato AND e.posterings_dato <= "
                + std::to_string(Til)
                + "), 0) FROM kasse_primosaldo p WHERE p.system_nummer = 5001 AND betalingsart = ?1",
            QString::number(Betalingsart));
    }

    bool SkaermViser(int Kode) const { return FSkaermPanel->HarFejlkode(Kode); }

    TModalDialogVenter<TfrmAfstem> FVenter;
};

int SidsteDag(int Aar, int Maaned)
{
    const QDate dag(Aar, Maaned, 1);
    return Aar * 10000 + Maaned * 100 + dag.daysInMonth();
}

TEST_F(FAfstemTest, JanuaryIsProposedWithTheBalancesTheDatabaseHoldsAndATypedBalanceShowsItsDifference)
{
    const int aar = Kalender::IDag().year();
    bool vist = false;
    Vis([&](TfrmAfstem *Dialog) {
        vist = true;
        EXPECT_EQ(Dialog->windowTitle(), QString::fromUtf8("Afstem kasseomsætning"));
        EXPECT_EQ(Dialog->edfraDato->GetEmbeddedObject()->AsInteger(), DemoDato(0, 101));
        EXPECT_EQ(Dialog->edtilDato->GetEmbeddedObject()->AsInteger(), DemoDato(0, 131));
        EXPECT_TRUE(Dialog->edfraDato->isReadOnly());
        const TKOVObjectList *linier = Dialog->Linier();
        ASSERT_EQ(linier->Count(), 3);
        for (int i = 0; i < linier->Count(); ++i) {
            const auto *linie = static_cast<const TAfstemningsLinieStateCO *>(linier->Items(i));
            SCOPED_TRACE(linie->betalingsArt());
            EXPECT_EQ(qRound64(linie->primoSaldo() * 100), Saldo(linie->betalingsArt(), (aar - 1) * 10000 + 1231));
            EXPECT_EQ(qRound64(linie->ultimoSaldo() * 100), Saldo(linie->betalingsArt(), DemoDato(0, 131)));
            EXPECT_EQ(linie->kontoNr()->AsInteger(), linie->kontoNummer());
            EXPECT_EQ(linie->difference(), TQ27CorbaObject::NullFloat);
        }
        // The bank's January holds the demo postings.
        const auto *bank = static_cast<TAfstemningsLinieStateCO *>(linier->Items(0));
        EXPECT_NE(bank->primoSaldo(), bank->ultimoSaldo());

        TQ27Grid *grid = Dialog->ogAfstemningsLinie;
        EXPECT_EQ(grid->GetCurrentColumn()->PropertyName, QStringLiteral("forventetSaldo"));
        grid->setFocus();
        grid->GotoCell(grid->Col(), grid->FixedRows());
        QCoreApplication::processEvents();
        EXPECT_TRUE(grid->LommeregnerTilladt());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(bank->forventetSaldo(), 1000.0);
        EXPECT_NEAR(bank->difference(), bank->ultimoSaldo() - 1000.0, 0.005);
        // Enter moves on to the next line's expected balance.
        EXPECT_EQ(grid->GetCurrentColumn()->PropertyName, QStringLiteral("forventetSaldo"));
        EXPECT_EQ(grid->GetCurrentObject(), linier->Items(1));
        EXPECT_TRUE(Dialog->btnAfstem->isEnabled());
        Dialog->btnAnnuller->click();
    });
    EXPECT_TRUE(vist);
    // The cash withdrawal of 15 January carries an error mark: its date is kept for the finder, and the
    // message stays on the screen.
    EXPECT_TRUE(SkaermViser(TAfstemController::Fejlramte));
    EXPECT_EQ(Count(kAfstemtJanuar, QString::number(DemoDato(0, 101))), 0);
}

TEST_F(FAfstemTest, AfstemRecordsThePeriodAndTheNextIsProposedAtOnce)
{
    const int aar = Kalender::IDag().year();
    Vis([&](TfrmAfstem *Dialog) {
        Dialog->btnAfstem->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_EQ(Dialog->edfraDato->GetEmbeddedObject()->AsInteger(), DemoDato(0, 201));
        EXPECT_EQ(Dialog->edtilDato->GetEmbeddedObject()->AsInteger(), SidsteDag(aar, 2));
        EXPECT_EQ(Dialog->Linier()->Count(), 3);
        // February's opening balance is January's closing one.
        EXPECT_EQ(qRound64(static_cast<TAfstemningsLinieStateCO *>(Dialog->Linier()->Items(0))->primoSaldo() * 100),
            Saldo(1, DemoDato(0, 131)));
        Dialog->btnAnnuller->click();
    });
    EXPECT_EQ(Count(kAfstemtJanuar, QString::number(DemoDato(0, 101))), 1);
    // The check-and-lock listing shows January now.
    const TEjetObjektListe perioder(
        FSystem->kasseregistreringFacade()->listPosteringsTilstand(kasseregistrering::TjekLaasAktivitet(0), 5001));
    ASSERT_GT(perioder->Count(), 0);
    const auto *sidste = static_cast<TTjekOgLaasAfstemPeriodeStateCO *>(perioder->Items(perioder->Count() - 1));
    EXPECT_EQ(sidste->fraDato()->AsInteger(), DemoDato(0, 101));
    EXPECT_EQ(sidste->tilstandKassePostering(), QLatin1Char('A'));
    // The status check on closing tells the screen how far the cash book is reconciled.
    EXPECT_TRUE(SkaermViser(1610107));
}

TEST_F(FAfstemTest, TheRefreshQuestionAnsweredNoStoresNothingAndYesStoresTheRefresh)
{
    const struct
    {
        const char *Navn;
        int Svar;
        qint64 Beroerte;
    } cases[] = {{"No", KOVMessageBox::IDNO, 2}, {"Yes", KOVMessageBox::IDYES, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FSvar = c.Svar;
        FSpurgt.clear();
        int antal = 0;
        Vis([&](TfrmAfstem *Dialog) {
            antal = Dialog->Linier()->Count();
            Dialog->btnAnnuller->click();
        });
        // Asked once either way: Yes repeats the listing, which then asks nothing.
        ASSERT_EQ(FSpurgt.size(), 1);
        EXPECT_NE(FSpurgt.first().indexOf(QStringLiteral("eksterne data")), -1) << FSpurgt.first().toStdString();
        EXPECT_EQ(antal, 3);
        EXPECT_EQ(Count(kBeroerte), c.Beroerte);
    }
}

TEST_F(FAfstemTest, AnEndDateTheServerRefusesShowsOnTheDialogsPanelAndCannotBeReconciled)
{
    const QDate iMorgen = Kalender::IDag().addDays(1);
    struct TCase
    {
        const char *Navn;
        QDate Til;
        int Kode;
    };
    QList<TCase> cases = {{"outside the accounting years", QDate(iMorgen.year() + 1, 1, 31), 1610002}};
    if (iMorgen.year() == Kalender::IDag().year())
        cases.append({"after today", iMorgen, 1610101});
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        Vis([&](TfrmAfstem *Dialog) {
            SkrivTildato(Dialog, c.Til.toString(QStringLiteral("ddMMyy")));
            EXPECT_EQ(Dialog->edtilDato->GetEmbeddedObject()->AsInteger(),
                c.Til.year() * 10000 + c.Til.month() * 100 + c.Til.day());
            EXPECT_TRUE(Dialog->fmErrorPanel->HarFejlkode(c.Kode));
            EXPECT_FALSE(Dialog->btnAfstem->isEnabled());
            EXPECT_EQ(Dialog->Linier()->Count(), 3);
            Dialog->btnAnnuller->click();
        });
    }
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND tilstand = 'A' "
                    "AND til_dato > ?1",
                  QString::number(DemoDato(1, 1231))),
        0);
}

// Reconciled to the end of last month: the current month is proposed up to today and is reconciled by
// keyboard alone, the balances typed line by line, Tab on to "&Afstem", Alt+T into the end date.
TEST_F(FAfstemTest, TheCurrentMonthIsProposedUpToTodayAndReconciledByKeyboard)
{
    const QDate idag = Kalender::IDag();
    const QDate forrige = QDate(idag.year(), idag.month(), 1).addDays(-1);
    const auto dato = [](const QDate &D) { return D.year() * 10000 + D.month() * 100 + D.day(); };
    Execute("INSERT INTO kasse_periodetilstand (system_nummer, fra_dato, til_dato, tilstand) VALUES (5001, ?1, "
            + std::to_string(dato(forrige)) + ", 'A')",
        QString::number(DemoDato(0, 101)));
    Vis([&](TfrmAfstem *Dialog) {
        EXPECT_EQ(Dialog->edtilDato->GetEmbeddedObject()->AsInteger(), dato(idag));
        EXPECT_FALSE(Dialog->fmErrorPanel->HarFejlkode(1610101));
        EXPECT_TRUE(Dialog->btnAfstem->isEnabled());
        TQ27Grid *grid = Dialog->ogAfstemningsLinie;
        const TKOVObjectList *linier = Dialog->Linier();
        ASSERT_EQ(linier->Count(), 3);
        grid->setFocus();
        QCoreApplication::processEvents();
        // Both decimals typed, the cursor stays on its line until Down moves it.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1000,00"));
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->GetCurrentObject(), linier->Items(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->GetCurrentObject(), linier->Items(1));
        EXPECT_DOUBLE_EQ(static_cast<TAfstemningsLinieStateCO *>(linier->Items(0))->forventetSaldo(), 1000.0);
        // Tab through the last line's fields leaves the grid for "&Afstem".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        for (int i = 0; i < 3 && grid->HarFokus(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(QApplication::focusWidget(), Dialog->btnAfstem);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), Dialog->edtilDato);
        Dialog->btnAnnuller->click();
    });
}

TEST_F(FAfstemTest, ABasisChangedByAnotherUserClosesTheDialogWithItsMessageOnTheScreen)
{
    std::unique_ptr<TfrmAfstem> dialog = Vis([&](TfrmAfstem *Dialog) {
        Execute("INSERT INTO kasse_periodetilstand (system_nummer, fra_dato, til_dato, tilstand) "
                "VALUES (5001, ?1, ?1 + 30, 'A')",
            QString::number(DemoDato(0, 101)));
        Dialog->btnAfstem->click();
    });
    EXPECT_TRUE(dialog->Afstemt());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(SkaermViser(TAfstemController::GrundlagAendret));
    EXPECT_EQ(Count(kAfstemtJanuar, QString::number(DemoDato(0, 101))), 1);
}

TEST_F(FAfstemTest, WithNothingLeftToReconcileTheDialogIsNotShown)
{
    Execute(
        "INSERT INTO kasse_periodetilstand (system_nummer, fra_dato, til_dato, tilstand) VALUES (5001, ?1, ?1, 'A')",
        QString::number(Kalender::IDag().year() * 10000 + Kalender::IDag().month() * 100 + Kalender::IDag().day()));
    bool vist = false;
    const std::unique_ptr<TfrmAfstem> dialog = Vis([&](TfrmAfstem *Dialog) {
        vist = true;
        Dialog->btnAnnuller->click();
    });
    EXPECT_FALSE(vist);
    EXPECT_TRUE(dialog->Kontroller()->Lukkes);
    EXPECT_TRUE(SkaermViser(TAfstemController::IntetAtAfstemme));
}

TEST_F(FAfstemTest, ARefusedReconciliationClosesAndShowsTheReasonOnTheScreen)
{
    TAfstemController kontroller(5001, FSkaermPanel, FSkaerm.get());
    TKOVDate fra;
    TKOVDate til;
    kontroller.ForeslaaPeriode(5001, fra, til);
    const TEjetObjektListe linier(kontroller.ListSaldi(5001, &fra, &til));
    // A period that does not follow the last reconciliation.
    TKOVDate februar;
    TKOVDate februarSlut;
    februar.SetAsInteger(DemoDato(0, 201));
    februarSlut.SetAsInteger(SidsteDag(Kalender::IDag().year(), 2));
    kontroller.UdfoerAfstemning(5001, &februar, linier.get(), FSkaermPanel, &februarSlut);
    EXPECT_TRUE(kontroller.Lukkes);
    EXPECT_TRUE(SkaermViser(1610102));
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND fra_dato >= ?1 "
                    "AND tilstand IN ('A', 'B')",
                  QString::number(DemoDato(0, 101))),
        0);
}

TEST_F(FAfstemTest, ANewEndDateListsAgainWithoutTheTypedBalancesAndLeavingItUnchangedListsNothing)
{
    Vis([&](TfrmAfstem *Dialog) {
        auto *bank = static_cast<TAfstemningsLinieStateCO *>(Dialog->Linier()->Items(0));
        bank->SetforventetSaldo(1000.0);
        // Into the end date and out again: the lines on show stay.
        SkrivTildato(Dialog, QString());
        EXPECT_EQ(Dialog->Linier()->Items(0), bank);
        EXPECT_DOUBLE_EQ(bank->forventetSaldo(), 1000.0);

        SkrivTildato(Dialog, QDate(Kalender::IDag().year(), 1, 10).toString(QStringLiteral("ddMMyy")));
        ASSERT_EQ(Dialog->Linier()->Count(), 3);
        const auto *ny = static_cast<TAfstemningsLinieStateCO *>(Dialog->Linier()->Items(0));
        EXPECT_EQ(ny->forventetSaldo(), TQ27CorbaObject::NullFloat);
        EXPECT_EQ(qRound64(ny->ultimoSaldo() * 100), Saldo(ny->betalingsArt(), DemoDato(0, 110)));
        EXPECT_TRUE(Dialog->btnAfstem->isEnabled());
        Dialog->btnAnnuller->click();
    });
}

TEST_F(FAfstemTest, AUserWithReadAccessSeesTheLinesButCannotTypeOrReconcile)
{
    FSystem->SetreadAdgang(true);
    Vis([&](TfrmAfstem *Dialog) {
        EXPECT_EQ(Dialog->Linier()->Count(), 3);
        EXPECT_FALSE(Dialog->btnAfstem->isEnabled());
        EXPECT_FALSE(Dialog->ogAfstemningsLinie->KOVEditable());
        Dialog->btnAnnuller->click();
    });
    FSystem->SetreadAdgang(false);
}

TEST_F(FAfstemTest, FindFejlramteSearchesFromTheEarliestFaultyDateToTheLatestEndDate)
{
    std::unique_ptr<TfrmAfstem> dialog(TfrmQ27Dialog::Create<TfrmAfstem>(FSkaerm.get()));
    FVenter.Ved([](TfrmAfstem *Dialog) {
        // The buttons follow the state when the program is idle.
        TKOVIdle::Instance()->Idle();
        EXPECT_TRUE(Dialog->btnFindFejlRamte->isEnabled());
        EXPECT_EQ(Dialog->Kontroller()->FoersteFejldato->AsInteger(), DemoDato(0, 115));
        EXPECT_EQ(Dialog->Kontroller()->SenesteTildato->AsInteger(), DemoDato(0, 131));
        Dialog->btnFindFejlRamte->click();
    });
    dialog->exec();
    FVenter.Stop();
    EXPECT_TRUE(dialog->FindFejlramteValgt());
    // The cash withdrawal of 15 January, with its I/S error attached.
    ASSERT_EQ(dialog->FindKontroller()->Fundne()->Count(), 1);
}

TEST_F(FAfstemTest, TheControllerKeepsEachMessageOnceAndTheEarliestFaultyDate)
{
    TAfstemController kontroller(5001, FSkaermPanel, FSkaerm.get());
    EXPECT_FALSE(kontroller.KanFindeFejlramte());
    QList<std::shared_ptr<generel::TInvalidStateState>> svar;
    for (const char *dato : {"15-03-2021", "02-01-2021"}) {
        auto fejl = std::make_shared<generel::TInvalidStateState>();
        fejl->setErrorCode(TAfstemController::Fejlramte);
        fejl->setAdditionalText({QString::fromLatin1(dato), QStringLiteral("31-03-2021")});
        svar.append(fejl);
    }
    const std::unique_ptr<TPosteringError> fejl(TPosteringError::Create(svar, false));
    for (int gang = 0; gang < 2; ++gang)
        kontroller.VisPosteringFejl(fejl.get(), nullptr);
    TKOVDate til;
    til.SetAsInteger(20210331);
    kontroller.NoterTildato(&til);
    EXPECT_TRUE(kontroller.KanFindeFejlramte());
    EXPECT_EQ(kontroller.FoersteFejldato->AsInteger(), 20210102);
    EXPECT_EQ(kontroller.SenesteTildato->AsInteger(), 20210331);
    EXPECT_FALSE(kontroller.HarFejl);
    // Two texts, each kept once however often they came.
    EXPECT_EQ(FSkaermPanel->FasteFejlAntal(), 2);
}

} // namespace FAfstemTest

} // namespace StandinTest
