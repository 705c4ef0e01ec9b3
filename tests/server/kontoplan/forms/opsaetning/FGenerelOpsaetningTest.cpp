// "Generel opsætning" against the stand-in as DEMO with Østergård (10001) open: a choice at property level
// stored as the property's own and shown green, and the chart of accounts opening on it; a save the server refuses
// keeps the property level; a property without its own column order shows the district's in black and takes it as its
// own on close; the district level offers fewer chart-of-accounts and production-branch views; "Vis ovenliggende" shows
// the district's choice. And the level rules of the setup dialogs' selection controllers.

#include <functional>

#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27FormAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/kontoplan/forms/opsaetning/FFeltOverspring.h"
#include "modules/kontoplan/forms/opsaetning/FGenerelOpsaetning.h"
#include "modules/kontoplan/forms/opsaetning/GenerelOpsaetningSelectionController.h"
#include "modules/kontoplan/forms/opsaetning/OverspringSelectionController.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"
#include "server/kontoplan/forms/OpsaetningDialogFixture.h"

namespace StandinTest {
namespace FGenerelOpsaetningTest {

// The text colour a combo takes when the level on screen has made the choice itself. An inherited
// or unset choice has any other colour, which is why the tests compare with it through both
// EXPECT_EQ and EXPECT_NE.
const QColor kGroen(0x00, 0x80, 0x00);

// Runs the dialog against the server and checks the outcome in the table generel_opsaetning.
// District 4 keeps its row under system_nummer -1 and the open property under FSystemNummer, so
// the two levels are told apart by that column alone.
class GenerelOpsaetningTest : public OpsaetningDialogTest<TfrmGenerelOpsaetning>
{
protected:
    // Opens the dialog and hands it to Action, with a loaded Opsaetning() as the condition passed
    // along. The tests count on true when pbLuk closed the dialog, and on false when a refused
    // save kept it open.
    bool Vis(const std::function<void(TfrmGenerelOpsaetning *)> &Action)
    {
        return VisDialog(
            VisGenerelOpsaetning, [](TfrmGenerelOpsaetning *Dialog) { return Dialog->Opsaetning() != nullptr; },
            Action);
    }

    // The district's own column order, stored behind the dialog's back.
    void SaetKredsensKolonneSekvens(int Vaerdi)
    {
        // Works whether or not the district has a row. A new row gets 0, meaning no choice, in its
        // other settings; an existing row has only kolonne_sekvens changed. The single bound value
        // serves both the insert and the update through ?1.
        Execute("INSERT INTO generel_opsaetning (kreds_nr, system_nummer, kolonne_sekvens, vis_posteringstekst, "
                "vis_kontoplan, vis_kolonne_raekkefoelge, vis_kolonner, vis_produktionsgren, moms_anvendelse) "
                "VALUES (4, -1, ?1, 0, 0, 0, 0, 0, 0) "
                "ON CONFLICT (kreds_nr, system_nummer) DO UPDATE SET kolonne_sekvens = ?1",
            QString::number(Vaerdi));
    }

    // The property's row holds Betingelse.
    qint64 Ejendommens(const std::string &Betingelse) const
    {
        // Betingelse is pasted in as SQL, so it must be a complete expression; "1" counts the row
        // whatever it holds. District and system number are unique together, so the answer is 0 or
        // 1.
        return Count(
            "SELECT COUNT(*) FROM generel_opsaetning WHERE kreds_nr = 4 AND system_nummer = ?1 AND " + Betingelse,
            FSystemNummer);
    }

    // Reads the palette's Text role, the one the dialog colours, so no painting is needed to see
    // whether a choice is the level's own.
    static QColor Tekstfarve(const QWidget *Combo) { return Combo->palette().color(QPalette::Text); }
};

TEST_F(GenerelOpsaetningTest, AChoiceAtPropertyLevelIsStoredAsThePropertysOwnAndShownGreen)
{
    const bool ok = Vis([](TfrmGenerelOpsaetning *Dialog) {
        EXPECT_TRUE(Dialog->rbEjendom->isChecked());
        EXPECT_TRUE(Dialog->rbKreds->isEnabled());
        EXPECT_EQ(Dialog->cmbVisKontoplan->Items()->Count(), 3);
        EXPECT_NE(Tekstfarve(Dialog->cmbVisKontoplan), kGroen);
        Dialog->cmbVisKontoplan->setFocus();
        // The index starts at 0 and the stored value at 1: index 1, "Vis rettede", is saved as
        // vis_kontoplan = 2, the value looked for below.
        Dialog->cmbVisKontoplan->SetItemIndex(1);
        EXPECT_EQ(Dialog->cmbVisKontoplan->text(), QStringLiteral("Vis rettede"));
        EXPECT_EQ(Tekstfarve(Dialog->cmbVisKontoplan), kGroen);
        EXPECT_TRUE(Dialog->Aendret());
        QTest::mouseClick(Dialog->pbLuk, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(Ejendommens("vis_kontoplan = 2"), 1);
    // Read again through the facade, so the check covers what the client gets back and not just
    // the table. The property's and the district's values arrive side by side in one object.
    TGenerelOpsaetningStateCO *opsaetning = FSystem->opsaetningFacade()->hentGenerelOpsaetning(QLatin1Char('E'));
    ASSERT_NE(opsaetning, nullptr);
    EXPECT_EQ(opsaetning->visKontoplanEjendom(), 2);
    EXPECT_EQ(opsaetning->visKontoplanKreds(), 0);
    // The object is released by the caller. The value checks before it are EXPECT, so a failing
    // one still reaches this line.
    opsaetning->Free();

    // The chart of accounts opens on the changed accounts.
    QWidget vindue;
    // Created after the save, since the view it opens on comes from the stored set-up. It is a
    // child of vindue and is deleted with it.
    auto *kontoplan = new TFmKontoplan(&vindue);
    EXPECT_EQ(kontoplan->rbVisRettede->text(), QStringLiteral("Vis re&ttede"));
    EXPECT_TRUE(kontoplan->rbVisRettede->isChecked());
}

TEST_F(GenerelOpsaetningTest, ASaveTheServerRefusesKeepsThePropertyLevelAndTheDialogOpen)
{
    bool stadigAaben = false;
    const bool ok = Vis([this, &stadigAaben](TfrmGenerelOpsaetning *Dialog) {
        // The unsaved change is what makes the level switch below save first; without it there
        // would be nothing for the server to refuse.
        Dialog->cmbVisKolonner->SetItemIndex(2);
        // The district's values the dialog holds are no longer the server's: a property's save is refused.
        SaetKredsensKolonneSekvens(2);
        // Leaving the property level saves it. When that fails, the radio buttons, the criteria
        // and the list of three chart views must all still be those of the property.
        QTest::mouseClick(Dialog->rbKreds, Qt::LeftButton);
        EXPECT_TRUE(Dialog->rbEjendom->isChecked());
        EXPECT_FALSE(Dialog->rbKreds->isChecked());
        EXPECT_EQ(Dialog->Kriterier()->Niveau(), QLatin1Char('E'));
        EXPECT_TRUE(Dialog->fmErrorPanel->HarFejl());
        EXPECT_EQ(Dialog->cmbVisKontoplan->Items()->Count(), 3);
        // The change is still pending, so closing meets the same refusal and the dialog stays.
        // Visibility is noted here, while the dialog is in hand.
        QTest::mouseClick(Dialog->pbLuk, Qt::LeftButton);
        stadigAaben = Dialog->isVisible();
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(stadigAaben);
    EXPECT_EQ(Ejendommens("1"), 0);
}

// The stand-in stores the set-up and leaves the call unanswered.
class GenerelOpsaetningTabtSvarTest : public GenerelOpsaetningTest
{
protected:
    QStringList ServerArgs() const override
    {
        return GenerelOpsaetningTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("gemGenerelOpsaetning:1");
    }
};

TEST_F(GenerelOpsaetningTabtSvarTest, ALostSaveIsToldAndTheDialogShowsWhatTheServerHoldsThen)
{
    TSystemKlasse::SetNoConnectionDialog({});
    Vis([this](TfrmGenerelOpsaetning *Dialog) {
        Dialog->cmbVisKolonner->SetItemIndex(2);
        QTest::mouseClick(Dialog->pbLuk, Qt::LeftButton);
        // An ASSERT in here leaves only the lambda, not the test around it.
        ASSERT_TRUE(Dialog->isVisible());
        ASSERT_TRUE(Dialog->fmErrorPanel->HarLinier());
        EXPECT_EQ(Dialog->fmErrorPanel->LinjeTekst(0).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
        // Asked of the database, because the dialog cannot know whether the save went through.
        // Index 2 is stored as 3.
        EXPECT_EQ(Ejendommens("vis_kolonner = 3"), 1) << "the server kept the change";
        // Another session sets the property's columns to "Udvidet" before the dialog reads again.
        Execute(
            "UPDATE generel_opsaetning SET vis_kolonner = 2 WHERE kreds_nr = 4 AND system_nummer = ?1", FSystemNummer);
        // The value set by the other session differs from the one chosen here, so "Udvidet" can
        // only come from a new read. That read comes later, hence the wait.
        EXPECT_TRUE(VentPaa([&] { return Dialog->cmbVisKolonner->text() == QStringLiteral("Udvidet"); }))
            << Dialog->cmbVisKolonner->text().toStdString();
        ASSERT_TRUE(Dialog->fmErrorPanel->HarLinier()) << "the message stays";
        EXPECT_EQ(Dialog->fmErrorPanel->LinjeTekst(0).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
    });
}

TEST_F(GenerelOpsaetningTest, APropertyWithoutItsOwnColumnOrderShowsTheDistrictsInBlackAndTakesItOnClose)
{
    // Stored before the dialog opens, so that it is part of what the dialog reads.
    SaetKredsensKolonneSekvens(2);
    const bool ok = Vis([](TfrmGenerelOpsaetning *Dialog) {
        EXPECT_EQ(Dialog->cmbKolonneSekvens->text(), QStringLiteral("Registrering ud fra kassebog"));
        EXPECT_NE(Tekstfarve(Dialog->cmbKolonneSekvens), kGroen);
        // Without its own production-branch view a property starts on the used branches.
        EXPECT_EQ(Dialog->cmbVisProduktionsgren->text(), QStringLiteral("Vis anvendte"));

        // "Vis ovenliggende": the district's choice, or that it has none.
        const struct
        {
            TQ27ComboBox *Combo;
            QString Hint;
        } cases[] = {{Dialog->cmbKolonneSekvens, QStringLiteral("Registrering ud fra kassebog")},
            {Dialog->cmbVisPosteringsTekst, QStringLiteral("Ikke defineret")}};
        // Qt gives a widget keyboard focus only in the active window, and the menu item answers
        // for the combo that has focus.
        QApplication::setActiveWindow(Dialog);
        for (const auto &c : cases) {
            c.Combo->setFocus();
            QCoreApplication::processEvents();
            Dialog->mniVisOvenliggende->trigger();
            ASSERT_NE(Dialog->Hint(), nullptr);
            ASSERT_NE(Dialog->Hint()->HintWindow(), nullptr);
            EXPECT_TRUE(Dialog->Hint()->HintWindow()->isVisible());
            EXPECT_EQ(Dialog->Hint()->HintWindow()->text(), c.Hint);
        }
        // A key press in the combo takes the hint away again, even one that changes no text.
        QTest::keyClick(Dialog->cmbVisPosteringsTekst, Qt::Key_Shift);
        EXPECT_FALSE(Dialog->Hint()->HintWindow()->isVisible());
        QTest::mouseClick(Dialog->pbLuk, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    // Nothing was chosen in the dialog, yet closing writes the values it showed: the district's
    // order 2 and the starting view "Vis anvendte", also 2.
    EXPECT_EQ(Ejendommens("kolonne_sekvens = 2 AND vis_produktionsgren = 2"), 1);
}

TEST_F(GenerelOpsaetningTest, TheDistrictLevelOffersTwoChartViewsAndOneBranchView)
{
    const bool ok = Vis([](TfrmGenerelOpsaetning *Dialog) {
        QTest::mouseClick(Dialog->rbKreds, Qt::LeftButton);
        EXPECT_FALSE(Dialog->fmErrorPanel->HarFejl());
        EXPECT_EQ(Dialog->Kriterier()->Niveau(), QLatin1Char('K'));
        EXPECT_EQ(Dialog->cmbVisKontoplan->Items()->List(),
            (QStringList{QStringLiteral("Vis alle"), QStringLiteral("Vis rettede")}));
        EXPECT_EQ(Dialog->cmbVisProduktionsgren->Items()->List(), QStringList{QStringLiteral("Vis alle")});
        // The item shows the district's choice to a property; at the district level itself it has
        // nothing to show.
        EXPECT_FALSE(Dialog->mniVisOvenliggende->isEnabled());
        QTest::mouseClick(Dialog->pbLuk, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
}

TEST_F(GenerelOpsaetningTest, AUserWithoutTheRightToChangeTheDistrictSeesItsCombosDisabledAndCanClose)
{
    // A district employee may change a property's setup, not the district's.
    FSystem->SetaktuelBrugertype(20);
    const bool ok = Vis([](TfrmGenerelOpsaetning *Dialog) {
        EXPECT_TRUE(Dialog->cmbVisKontoplan->isEnabled());
        // The switch itself is allowed: the user may look at the district's set-up, and only the
        // combos are closed to him.
        QTest::mouseClick(Dialog->rbKreds, Qt::LeftButton);
        ASSERT_EQ(Dialog->Kriterier()->Niveau(), QLatin1Char('K'));
        for (QWidget *combo : std::initializer_list<QWidget *>{Dialog->cmbKolonneSekvens, Dialog->cmbVisPosteringsTekst,
                 Dialog->cmbMomsforvalg, Dialog->cmbVisKontoplan, Dialog->cmbKolonneraekkefoelge,
                 Dialog->cmbVisKolonner, Dialog->cmbVisProduktionsgren})
            EXPECT_FALSE(combo->isEnabled()) << combo->objectName().toStdString();
        EXPECT_EQ(Dialog->cmbVisKontoplan->palette().color(QPalette::Base), QColor(0xEA, 0xEA, 0xEA));
        QTest::mouseClick(Dialog->pbLuk, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    // Closing must not leave a district row behind, not even one with the values shown.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM generel_opsaetning WHERE kreds_nr = 4 AND system_nummer = -1"), 0);
}

TEST_F(GenerelOpsaetningTest, BothDialogsAreForUserTypesUpTo90AndTheMainWindowFindsThemByName)
{
    for (const TfrmQ27Class klasse : {FormClass<TfrmGenerelOpsaetning>(), FormClass<TfrmFeltOverspring>()}) {
        SCOPED_TRACE(klasse.ClassName().toStdString());
        ASSERT_NE(klasse.FindAdgang(), nullptr);
        EXPECT_EQ(klasse.FindAdgang()->GetLaeseAdgang(), 90);
        EXPECT_EQ(klasse.FindAdgang()->GetSkriveAdgang(), 90);
        EXPECT_EQ(TfrmMainForm::FindModulKlasse(klasse.ClassName()), klasse);
    }
}

TEST_F(GenerelOpsaetningTest, TheSelectionControllersKnowTwoLevels)
{
    // Shared by both controllers through the reference capture, and therefore set back to 0 for
    // each case.
    int aendret = 0;
    TGenerelOpsaetningSelectionController generel(nullptr, [&aendret] { ++aendret; });
    TOverspringSelectionController overspring(nullptr, [&aendret] { ++aendret; });
    const struct
    {
        TOpsaetningNiveauController *Controller;
        QString Landsniveau;
    } cases[] = {
        {&generel, QString::fromUtf8("Generel opsætning kan ikke vedligeholdes på lands-niveau")},
        {&overspring, QString::fromUtf8("Overspringsoplysninger kan ikke vedligeholdes på lands-niveau")},
    };
    for (const auto &c : cases) {
        aendret = 0;
        c.Controller->Init();
        EXPECT_EQ(c.Controller->Niveau(), QLatin1Char('E'));
        EXPECT_EQ(c.Controller->SystemNummer(), FSystemNummer.toInt());
        c.Controller->SaetNiveau(QLatin1Char('K'));
        EXPECT_EQ(c.Controller->KredsNummer(), 4);
        EXPECT_EQ(c.Controller->SystemNummer(), -1);
        // Init and the move to 'K' together report two changes. The count is checked again after
        // the two refused levels, which must report none.
        EXPECT_EQ(aendret, 2);
        // Caught by hand because the message is compared as well; each controller has its own
        // wording.
        try {
            c.Controller->SaetNiveau(QLatin1Char('L'));
            ADD_FAILURE() << "the national level was taken";
        } catch (const Exception &E) {
            EXPECT_EQ(E.Message(), c.Landsniveau);
        }
        // A letter that is no level at all gives ERangeError. After both refusals the controller
        // still stands at 'K'.
        EXPECT_THROW(c.Controller->SaetNiveau(QLatin1Char('X')), ERangeError);
        EXPECT_EQ(c.Controller->Niveau(), QLatin1Char('K'));
        EXPECT_EQ(aendret, 2);
    }
    overspring.Init(2);
    EXPECT_EQ(overspring.Art(), 2);

    // Neither a property nor a district: no level.
    FSystem->SetaktueltMedlem(nullptr);
    // With the property gone as well, Init has neither 'E' nor 'K' to start from and throws. This
    // comes last because the cases above need both.
    FSystem->SetAktuelKredsnr(-1);
    EXPECT_THROW(generel.Init(), Exception);
}

} // namespace FGenerelOpsaetningTest
} // namespace StandinTest
