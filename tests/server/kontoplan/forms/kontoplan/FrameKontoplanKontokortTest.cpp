// The account card and the account links of the chart-of-accounts frame, and its standard-property mode,
// against the stand-in: F12 in the window "Kontokoblinger" on Østergård (10001) opens the card of the
// current account for the task choice's period and Ctrl+R the property's links; without a property the
// task selection's dates give the period, and without them error 1110021 is shown and nothing opens; in
// standard-property mode ticking "Anvendt" links the account to the standard property and unticking
// unlinks it.

#include <memory>

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontokoblinger/forms/FKontoKobOversigt.h"
#include "modules/kontokoblinger/forms/frameKontokobOversigt.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplan.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "platform/Kalender.h"
#include "server/kontoplan/forms/kontoplan/KontoplanFrameFixture.h"
#include "server/kontoplan/forms/kontoplan/KontoplanVindueFixture.h"

namespace StandinTest {
namespace FrameKontoplanKontokortTest {

// The first fixture opens the module window and sends keys to its grid, while the second works on
// the frame in a host window and also counts rows in the database. A dialog is answered by a
// callback that is armed before the key or click that opens it; the callback copies what it needs
// into locals of the test and then rejects the dialog. Dates are passed as integers of the form
// yyyymmdd, built from the current year, and turned into text for comparison with the period
// label.
QString Praesentation(int Dato)
{
    // The text comes from the date class itself, so the expected periods need no date format
    // written out in the tests.
    TKOVDate dato;
    dato.SetAsInteger(Dato);
    return dato.AsPresentation();
}

// Periods are built on today's year instead of a fixed one: in 2025, Aar() * 10000 + 101 gives
// 20250101 and Aar() * 10000 + 1231 gives 20251231.
int Aar()
{
    return Kalender::IDag().year();
}

class FrameKontoplanKontokortVindueTest : public KontoplanVindueTest
{
protected:
    // The key in the grid of the active window, as the user presses it.
    void Tryk(TfrmKontoplan *Form, Qt::Key Tast, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        // Qt gives a widget keyboard focus when its window is active, so the main window is
        // activated before the grid asks for focus.
        QApplication::setActiveWindow(FHovedvindue.get());
        Form->frameMain->grKonti->setFocus();
        QTest::keyClick(Form->frameMain->grKonti, Tast, Modifiers);
        QApplication::processEvents();
    }
};

TEST_F(FrameKontoplanKontokortVindueTest, F12AndCtrlROpenTheCardAndTheLinksForTheTaskChoicesPeriod)
{
    TfrmKontoplan *form = Aabn();
    ASSERT_NE(form, nullptr);
    TFmKontoplan *frame = form->frameMain;
    // The account is fetched after the load has been waited for, and its number is asserted
    // because the callback below compares the card with this very object.
    frame->GaaTilKonto(311000);
    Indlaest(form);
    const TKontoStateCO *konto = frame->AktuelKonto();
    ASSERT_NE(konto, nullptr);
    ASSERT_EQ(konto->kontonummer()->AsInteger(), 311000);
    form->UpdateControlStates();
    ASSERT_TRUE(form->mniVisKontokort->isEnabled());

    FVentedeDialoger << QStringLiteral("TfrmKontokort") << QStringLiteral("TfrmKontoKobOversigt");
    bool kortVist = false;
    // The callback holds kortVist and konto by reference, so the test must not run on before the
    // card has been seen; the wait after the key press ensures that.
    VedDialog<TfrmKontokort>(FHovedvindue.get(), [&](TfrmKontokort *Kort) {
        kortVist = true;
        EXPECT_EQ(Kort->parentWidget(), nullptr) << "the card is a window of its own";
        const auto *vist = dynamic_cast<const TKontoStateCO *>(Kort->pocKontoState->CurrentObject());
        EXPECT_NE(vist, konto) << "the card gets an account of its own";
        if (vist) {
            // 311000 is main account 3110 with specification 00, that is 3110 * 100 + 0.
            EXPECT_EQ(vist->kontoGrundkonto(), 3110);
            EXPECT_EQ(vist->kontoSpecifikation(), 0);
            EXPECT_EQ(vist->kontonummer()->AsInteger(), 311000);
            EXPECT_EQ(vist->kodeSted(), konto->kodeSted());
            EXPECT_EQ(vist->kodeProduktionsgren(), konto->kodeProduktionsgren());
            EXPECT_EQ(vist->kodeVirkPrivat(), konto->kodeVirkPrivat());
        }
        EXPECT_EQ(Kort->VistPeriode()->fraDato()->AsInteger(), Aar() * 10000 + 101);
        EXPECT_EQ(Kort->VistPeriode()->tilDato()->AsInteger(), Aar() * 10000 + 1231);
        // Closing the card here lets the test go on to the links dialog.
        Kort->reject();
    });
    Tryk(form, Qt::Key_F12);
    ASSERT_TRUE(VentPaa([&] { return kortVist; }, kVentMs));

    // The text doubles as the sign that the callback has run: it is empty until the label is read,
    // and the wait after Ctrl+R ends when it is filled.
    QString periode;
    bool ejendom = false;
    VedDialog<TfrmKontoKobOversigt>(FHovedvindue.get(), [&](TfrmKontoKobOversigt *Dialog) {
        periode = Dialog->fmKontokobOversigt->lbPeriodeTxt->text();
        ejendom = Dialog->fmKontokobOversigt->rbEjendom->isChecked();
        Dialog->reject();
    });
    Tryk(form, Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([&] { return !periode.isEmpty(); }, kVentMs));
    EXPECT_EQ(
        periode, Praesentation(Aar() * 10000 + 101) + QStringLiteral("  -  ") + Praesentation(Aar() * 10000 + 1231));
    EXPECT_TRUE(ejendom);
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(QLatin1Char('\n')).toStdString();

    // Back to task selection: the window goes while the program still runs.
    const QPointer<TfrmKontoplan> vindue = form;
    FHovedvindue->StartOpgavevalg();
    // A QPointer turns null when its object is destroyed, so this requires the window to be freed
    // and not merely hidden.
    EXPECT_TRUE(VentPaa([this, &vindue] { return Opgavevalg() && !vindue; }, kVentMs));
}

class FrameKontoplanKontokortTest : public KontoplanVaertTest
{
protected:
    // The accounts the stand-in links to the standard property of the running number.
    int Tilknyttet(int Loebenr, int Grundkonto) const
    {
        // The condition kontospec = 0 limits the count to the account ending in 00. Tilknyttet(2,
        // 3110) thus counts links from running number 2 to 3110 00 and would not count 3110 50.
        return int(
            Count(QStringLiteral("SELECT count(*) FROM driftsgren_konto k JOIN driftsgren d ON d.id = "
                                 "k.driftsgren_id WHERE d.loebenr = %1 AND k.kontogrund = %2 AND k.kontospec = 0")
                      .arg(Loebenr)
                      .arg(Grundkonto)
                      .toStdString()));
    }
};

TEST_F(FrameKontoplanKontokortTest, WithoutAPropertyTheTaskSelectionsDatesGiveThePeriodAndWithoutThemNothingOpens)
{
    // No property may be open here, which the assertion on aktueltMedlem confirms. The district is
    // set before Initialiser, so the frame starts from district 4 alone.
    FSystem->OpenMember(4, -1, false);
    ASSERT_EQ(FSystem->aktueltMedlem(), nullptr);
    FSystem->SetAktuelKredsnr(4);
    FFrame->Initialiser();
    ASSERT_TRUE(VentPaaLoad());
    FFrame->OpdaterKontroller();
    EXPECT_FALSE(FFrame->mniVisKontokort->isEnabled()) << "the card needs a property";
    ASSERT_TRUE(FFrame->sbKontokoblinger->isEnabled());

    // A date of 0 means that it is not set, and one missing end is enough for a refusal. The case
    // that opens uses last year, so a period taken from the current year would not pass: in 2025
    // it runs from 20240101 to 20241231.
    const struct
    {
        const char *Tilfaelde;
        int Fra;
        int Til;
        bool Aabner;
    } tilfaelde[] = {
        {"no task period", 0, 0, false},
        {"no end date", Aar() * 10000 + 101, 0, false},
        {"task period", (Aar() - 1) * 10000 + 101, (Aar() - 1) * 10000 + 1231, true},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Tilfaelde);
        // Messages from the case before are dropped, since a refusal is expected to leave exactly
        // one.
        FBeskeder.clear();
        FSystem->SetopgaveValgFradato(t.Fra);
        FSystem->SetopgaveValgTildato(t.Til);
        QString periode;
        QChar niveau;
        bool aabnet = false;
        // The wait for a dialog that never opens ends with the case.
        QObject ventning;
        // ventning is declared after the locals that the callback captures, so it is destroyed
        // before them at the end of each round.
        VedDialog<TfrmKontoKobOversigt>(&ventning, [&](TfrmKontoKobOversigt *Dialog) {
            aabnet = true;
            periode = Dialog->fmKontokobOversigt->lbPeriodeTxt->text();
            niveau = Dialog->fmKontokobOversigt->rbKreds->isChecked() ? QLatin1Char('K') : QLatin1Char('?');
            Dialog->reject();
        });
        QTest::mouseClick(FFrame->sbKontokoblinger, Qt::LeftButton);
        // A fixed wait is used because the refused cases open no dialog whose appearance could end
        // it.
        QTest::qWait(100);
        EXPECT_EQ(aabnet, t.Aabner);
        if (t.Aabner) {
            EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(periode, Praesentation(t.Fra) + QStringLiteral("  -  ") + Praesentation(t.Til));
            EXPECT_EQ(niveau, QLatin1Char('K'));
        } else {
            ASSERT_EQ(FBeskeder.size(), 1);
            EXPECT_TRUE(FBeskeder.first().contains(QStringLiteral("opgaveperiode"))) << FBeskeder.first().toStdString();
        }
    }
}

TEST_F(FrameKontoplanKontokortTest, InStandardPropertyModeTheUsedMarkLinksAndUnlinksTheAccount)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    FSystem->SetaktuelBrugertype(12);
    TStamoplysningerFacadeCO *facade = FSystem->stamoplysningerFacade();
    // The unique_ptr holds the list for the whole test, since svin below points at one of its
    // items.
    const std::unique_ptr<TKOVObjectList> driftsgrene(facade->listDriftsgrene(1));
    ASSERT_NE(driftsgrene, nullptr);
    TDriftsgrenStateCO *svin = nullptr;
    for (int i = 0; i < driftsgrene->Count(); ++i) {
        if (static_cast<TDriftsgrenStateCO *>(driftsgrene->Items(i))->loebenr() == 2)
            svin = static_cast<TDriftsgrenStateCO *>(driftsgrene->Items(i));
    }
    ASSERT_NE(svin, nullptr);
    const std::unique_ptr<TKOVObjectList> anvendte(facade->listAnvendteKonti(svin));
    ASSERT_NE(anvendte, nullptr);
    // The matches are counted, not just looked for, so an account entered twice in the list would
    // give 2 and fail the checks for 1.
    const auto anvendt = [&anvendte](int Grundkonto) {
        int antal = 0;
        for (int i = 0; i < anvendte->Count(); ++i) {
            const auto *t = static_cast<TDriftsgrenAnvendtKontoStateCO *>(anvendte->Items(i));
            antal += t->kontogrund() == Grundkonto && t->kontospec() == 0;
        }
        return antal;
    };
    // The frame is given svin and the list of used accounts as plain pointers, so the window must
    // go before the lists are emptied. The guard is declared after both lists and therefore runs
    // before they are released, also when an assertion ends the test early.
    const auto ryd = qScopeGuard([&] {
        FVindue.reset();
        for (const auto &liste : {&anvendte, &driftsgrene})
            (*liste)->ClearItems();
    });
    // The starting point is that 1110 is linked and 3110 is not. 1110 is left alone throughout and
    // shows at the end that other links survive.
    ASSERT_EQ(anvendt(1110), 1);
    ASSERT_EQ(anvendt(3110), 0);
    ASSERT_EQ(Tilknyttet(2, 3110), 0);

    // These three fields put the frame in standard-property mode and must be set before
    // Initialiser, which loads the chart.
    FFrame->driftsgren = svin;
    FFrame->anvendteKonti = anvendte.get();
    FFrame->driftsgrenKontoplan = 1;
    FFrame->Initialiser();
    ASSERT_TRUE(VentPaaLoad());
    ASSERT_EQ(FFrame->niveau(), QLatin1Char('L'));
    TQ27Grid *grid = FFrame->grKonti;
    // Turns the mark of one account the other way: Space flips the tick, and Down leaves the row,
    // after which the link is looked up in the database.
    const auto vend = [&](int Nummer) {
        TKontoStateCO *konto = Vaelg(Nummer);
        ASSERT_NE(konto, nullptr);
        grid->GaaTilKolonne(QStringLiteral("kontonummer"));
        EXPECT_EQ(grid->Editor(), nullptr) << "only the used mark can be changed";
        grid->GaaTilKolonne(QStringLiteral("anvendtKode"));
        ASSERT_NE(grid->Editor(), nullptr);
        QTest::keyClick(grid->Editor(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCoreApplication::processEvents();
    };

    const TKontoStateCO *konto = Vaelg(311000);
    ASSERT_NE(konto, nullptr);
    EXPECT_FALSE(konto->anvendtKode());
    EXPECT_TRUE(Vaelg(111000)->anvendtKode()) << "the standard property's accounts are ticked";
    vend(311000);
    EXPECT_TRUE(konto->anvendtKode());
    EXPECT_EQ(Tilknyttet(2, 3110), 1);
    EXPECT_EQ(anvendt(3110), 1);
    // The same steps a second time bring the account back to where it began, in the object, the
    // database and the frame's list alike.
    vend(311000);
    EXPECT_FALSE(konto->anvendtKode());
    EXPECT_EQ(Tilknyttet(2, 3110), 0);
    EXPECT_EQ(anvendt(3110), 0);
    EXPECT_EQ(Tilknyttet(2, 1110), 1);
    // The space after the operation name keeps longer names with the same beginning out of the
    // count.
    EXPECT_EQ(FServer->Log().count(QStringLiteral("KontoplanFacade.saveLandskonto ")), 0)
        << "the national account itself is not saved";
    EXPECT_FALSE(FFrame->errPanel->HarFejl());
}

} // namespace FrameKontoplanKontokortTest
} // namespace StandinTest
