// "Skift kredsnummer" against the stand-in. The national administrator LANDSADM (level 12) owns none of
// district 4, so he may go there only with a property; the consultant DEMO (level 10) owns it. An empty
// or unknown district is refused in the dialog's panel; a property opens at once; after a change without
// a property none is open and the task period is empty. "&Skift kreds..." of the main window frees the
// module window and starts the task selection again; from the cash book only once its postings are saved
// and free of errors.

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/forms/kreds/FVaelgKreds.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FVaelgKredsTest {

class FVaelgKredsTest : public KasseModulTest
{
protected:
    void TearDown() override
    {
        FVenter.Stop();
        KasseModulTest::TearDown();
    }

    static void Skriv(TQ27NumEdit *Felt, const QString &Tekst)
    {
        Felt->setFocus();
        Felt->clear();
        QTest::keyClicks(Felt, Tekst);
    }

    static QString Panel(const TfrmVaelgKreds *Dialog)
    {
        return Dialog->fmErrorPanel->HarLinier() ? Dialog->fmErrorPanel->LinjeTekst(0) : QString();
    }

    int Ejendom() const
    {
        const TMedlemsoplysningerStateCO *medlem = FSystem->aktueltMedlem();
        return medlem ? medlem->ejendomsNummer() : 0;
    }

    TModalDialogVenter<TfrmVaelgKreds> FVenter;
};

TEST_F(FVaelgKredsTest, TheDistrictIsCheckedBeforeAnythingChanges)
{
    LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QString());
    ASSERT_FALSE(HasFatalFailure());
    const int forrigeKreds = FSystem->aktuelKredsnr();
    FSystem->SetopgaveValgFradato(20250101);

    struct TCase
    {
        const char *Kreds;
        const char *Ejendom;
        const char *Fejl; // the panel's first line
        const char *Navn; // the district name shown
    };
    const TCase cases[] = {
        {"", "", "Angiv et kredsnummer.", ""},
        {"99", "", "Kredsen findes ikke.", ""},
        // District 4 is not one of the level-12 administrator's own.
        {"4", "",
            "Angiv en ejendom. Uden ejendom kan du hverken vælge en opgave eller skifte til en anden kreds end dine "
            "egne.",
            "Demo Landboforening"},
        {"4", "99999", "Ejendommen findes ikke i kredsen.", "Demo Landboforening"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.Kreds) + "/" + c.Ejendom);
        TfrmVaelgKreds dialog(FHovedvindue.get());
        dialog.show();
        EXPECT_EQ(dialog.edBrugertype->text(), QStringLiteral("12"));
        EXPECT_EQ(dialog.edNuvaerendeKreds->text(), QString::number(forrigeKreds));
        Skriv(dialog.edKredsnummer, QString::fromLatin1(c.Kreds));
        Skriv(dialog.edEjendom, QString::fromLatin1(c.Ejendom));
        dialog.pbSkiftKreds->click();
        Vent();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Panel(&dialog), QString::fromUtf8(c.Fejl));
        EXPECT_EQ(dialog.edKredsnavn->text(), QString::fromUtf8(c.Navn));
        EXPECT_EQ(FSystem->aktueltMedlem(), nullptr);
    }
    // A refused district leaves the session as it was.
    EXPECT_EQ(FSystem->aktuelKredsnr(), forrigeKreds);
}

TEST_F(FVaelgKredsTest, AnOwnDistrictWithoutPropertyLeavesNoPropertyOpenAndNoPeriod)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Ejendom(), 10001);
    FSystem->SetopgaveValgFradato(20250101);
    FSystem->SetopgaveValgTildato(20251231);
    FSystem->SetopgaveValgSidsteFradato(20240101);
    FSystem->SetopgaveValgSidsteTildato(20241231);
    FSystem->SetreadAdgang(true);

    TfrmVaelgKreds dialog(FHovedvindue.get());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.edNuvaerendeEjendom->text(), QStringLiteral("10001"));
    Skriv(dialog.edKredsnummer, QStringLiteral("4"));
    QTest::keyClick(dialog.edKredsnummer, Qt::Key_Tab);
    EXPECT_EQ(dialog.edKredsnavn->text(), QStringLiteral("Demo Landboforening")) << "checked on leaving the field";
    dialog.pbSkiftKreds->click();
    EXPECT_EQ(dialog.result(), Q27ModalResult::mrOk);
    EXPECT_EQ(FSystem->aktueltMedlem(), nullptr);
    EXPECT_EQ(FSystem->aktuelKredsnr(), 4);
    EXPECT_FALSE(FSystem->readAdgang());
    EXPECT_EQ(FSystem->opgaveValgFradato(), 0);
    EXPECT_EQ(FSystem->opgaveValgTildato(), 0);
    EXPECT_EQ(FSystem->opgaveValgSidsteFradato(), 0);
    EXPECT_EQ(FSystem->opgaveValgSidsteTildato(), 0);
    // The property was given back: another session may lock it.
    bool laast = false;
    TOtherSession anden(FServer->Port(), QStringLiteral("BONDE"), QStringLiteral("bonde"));
    anden.Laas(-1, 5001, laast);
    EXPECT_TRUE(laast);
}

// "&Skift kreds..." of the main window, as the level-12 administrator: with a property the change goes
// through, the property opens, the caption names it and the task selection starts again.
TEST_F(FVaelgKredsTest, TheMainWindowsChangeOfDistrictOpensTheProperty)
{
    LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QString());
    ASSERT_FALSE(HasFatalFailure());
    QAction *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniSkiftKreds"));
    ASSERT_NE(punkt, nullptr);
    FHovedvindue->OpdaterMenuer();
    ASSERT_TRUE(punkt->isEnabled());
    const QPointer<TfrmQ27> forrigeModul = FHovedvindue->AktueltModul();
    ASSERT_TRUE(forrigeModul);

    FVentedeDialoger << QStringLiteral("TfrmVaelgKreds");
    bool vist = false;
    FVenter.Ved([&](TfrmVaelgKreds *Dialog) {
        vist = true;
        Skriv(Dialog->edKredsnummer, QStringLiteral("4"));
        Skriv(Dialog->edEjendom, QStringLiteral("10001"));
        Dialog->pbSkiftKreds->click();
        if (Dialog->isVisible()) {
            ADD_FAILURE() << Panel(Dialog).toStdString();
            Dialog->done(Q27ModalResult::mrCancel);
        }
    });
    punkt->trigger();
    ASSERT_TRUE(vist);
    EXPECT_EQ(Ejendom(), 10001);
    EXPECT_EQ(FSystem->aktuelKredsnr(), 4);
    EXPECT_TRUE(FHovedvindue->windowTitle().contains(QStringLiteral("10001")))
        << FHovedvindue->windowTitle().toStdString();
    EXPECT_TRUE(VentPaa([&] { return forrigeModul.isNull(); }, 5000)) << "the module window was freed";
    EXPECT_TRUE(VentPaa([&] { return Opgavevalg(); }, 10000)) << "task selection started again";
}

// From the cash book, "&Skift kreds..." first stores the line being typed and waits for its save: while a
// posting is in error the user is told so and stays in the cash book; once it is stored the dialog opens,
// and after "Ann&uller" the task selection starts again on the same property.
TEST_F(FVaelgKredsTest, TheCashBookLetsTheDistrictChangeOnlyWithItsPostingsSavedWithoutErrors)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniKasseregistrering"))->trigger();
    TfrmKasseregistrering *kassebog = nullptr;
    ASSERT_TRUE(VentPaa(
        [&] {
            kassebog = qobject_cast<TfrmKasseregistrering *>(FHovedvindue->AktueltModul());
            return kassebog && kassebog->framePosteringsGrid->ListeStatus() == 1;
        },
        30000));
    Vent();
    TQ27Grid *grid = kassebog->framePosteringsGrid->grPosteringer;
    const auto editor = [grid] {
        EXPECT_TRUE(VentPaa([grid] { return grid->tasterAktive() && grid->EditorHasFocus(); }, 5000));
        return QApplication::focusWidget();
    };
    const auto kolonne = [grid] {
        const TObjectColumn *k = grid->GetColumnByGridCol(grid->Col());
        return k ? k->PropertyName : QString();
    };
    constexpr int bilag = 88101;
    const auto gemte
        = [this] { return Count("SELECT count(*) FROM eksternpostering WHERE bilag = ?1", QString::number(bilag)); };

    // A line on an account outside the chart, typed up to its amount and not left.
    QApplication::setActiveWindow(FHovedvindue.get());
    grid->setFocus();
    grid->GotoCell(0, grid->RowCount() - 1);
    const int dato = DemoDato(0, 310);
    const QHash<QString, QString> felter = {{QStringLiteral("posteringsDato"),
                                                QStringLiteral("%1%2%3")
                                                    .arg(dato % 100, 2, 10, QLatin1Char('0'))
                                                    .arg(dato / 100 % 100, 2, 10, QLatin1Char('0'))
                                                    .arg(dato / 10000 % 100, 2, 10, QLatin1Char('0'))},
        {QStringLiteral("bilagPostering"), QString::number(bilag)},
        {QStringLiteral("kontonummer"), QStringLiteral("4444")}, {QStringLiteral("belob"), QStringLiteral("100")}};
    for (int trin = 0; trin < 30 && kolonne() != QLatin1String("belob"); ++trin) {
        const int kol = grid->Col();
        QTest::keyClicks(editor(), felter.value(kolonne()));
        if (grid->Col() == kol)
            QTest::keyClick(editor(), Qt::Key_Tab);
    }
    ASSERT_EQ(kolonne(), QStringLiteral("belob"));
    QTest::keyClicks(editor(), felter.value(kolonne()));
    const int raekke = grid->Row();

    QAction *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniSkiftKreds"));
    ASSERT_NE(punkt, nullptr);
    FVentedeDialoger << QStringLiteral("TfrmVaelgKreds");
    bool vist = false;
    qint64 gemtVedDialogen = -1;
    FVenter.Ved([&](TfrmVaelgKreds *Dialog) {
        vist = true;
        gemtVedDialogen = gemte();
        Dialog->pbAnnuller->click();
    });
    FBeskeder.clear();
    punkt->trigger();
    Vent();
    EXPECT_FALSE(vist);
    // The count of the postings in error, as a warning.
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FFlag.first(), KOVMessageBox::MB_TASKMODAL | KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONEXCLAMATION)
        << FBeskeder.first().toStdString();
    EXPECT_EQ(FHovedvindue->AktueltModul(), kassebog);
    EXPECT_EQ(gemte(), 0);
    EXPECT_EQ(Ejendom(), 10001);

    // The account corrected in the cell, and the line not left.
    grid->setFocus();
    for (int c = 0; c < grid->ColCount(); ++c) {
        if (const TObjectColumn *k = grid->GetColumnByGridCol(c); k && k->PropertyName == QLatin1String("kontonummer"))
            grid->FocusCell(c, raekke, true);
    }
    ASSERT_EQ(kolonne(), QStringLiteral("kontonummer"));
    QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor(), QStringLiteral("2010"));
    const QPointer<TfrmKasseregistrering> vindue = kassebog;
    punkt->trigger();
    Vent();
    EXPECT_TRUE(vist);
    EXPECT_EQ(gemtVedDialogen, 1) << "stored before the dialog opened";
    EXPECT_TRUE(VentPaa([&] { return vindue.isNull() && Opgavevalg(); }, 10000)) << "task selection started again";
    EXPECT_EQ(Ejendom(), 10001);
    EXPECT_EQ(gemte(), 1);
}

} // namespace FVaelgKredsTest

} // namespace StandinTest
