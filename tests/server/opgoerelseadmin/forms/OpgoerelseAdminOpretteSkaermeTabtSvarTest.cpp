// The statement administration's screens that store a new object, each job answered and with its first answer
// lost.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/forms/Modules.h"
#include "modules/opgoerelseadmin/forms/FBem2Oversigt.h"
#include "modules/opgoerelseadmin/forms/FBemLovligPlacering.h"
#include "modules/opgoerelseadmin/forms/FBemOversigt.h"
#include "modules/opgoerelseadmin/forms/FBilledtilknytning.h"
#include "modules/opgoerelseadmin/forms/FDatatilknytning.h"
#include "modules/opgoerelseadmin/forms/FIgangKontrolProd.h"
#include "modules/opgoerelseadmin/forms/FLBemKopi.h"
#include "modules/opgoerelseadmin/forms/FVelgPlacering.h"
#include "modules/opgoerelseadmin/forms/frameDatatilknytning.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {
namespace OpgoerelseAdminOpretteSkaermeTabtSvarTest {

// The national administrator LANDSADM, who keeps the statement's pictures, with Østergård open.
class OpgoerelseAdminSkaermTest : public TSpoergJaSkaermTest
{
protected:
    void Registrer() override { RegisterModules(); }

    TPaalogning Paalogning() const override
    {
        // The fields not named here keep the defaults of TPaalogning.
        return {.Bruger = QStringLiteral("LANDSADM"), .Kode = QStringLiteral("landsadm"), .Brugertype = 12};
    }
};

// Passes itself to the table base, so that a table entry can point at one of the member functions
// below. Such a function plays one screen from opening to closing, and Tabt tells it that the
// first answer to the save is lost. It then has to leave the screen as an answered save would: one
// new row, no longer marked as new, and no message in the error panel where that is checked.
class OpgoerelseAdminOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<OpgoerelseAdminSkaermTest, OpgoerelseAdminOpretteSkaermeTabtSvarTest>
{
public:
    // The remarks of Østergård are the consultant's.
    TPaalogning Paalogning() const override
    {
        // The log-on follows the name of the table entry, so these two strings must match the
        // names in the instantiation below. "Bem2Linie" logs on with user type 10, while
        // "LBem2Kopi" falls through to LANDSADM. A renamed entry would change user without any
        // compile error.
        const QLatin1String navn(Navn());
        if (navn == QLatin1String("BemLinie") || navn == QLatin1String("Bem2Linie"))
            return {.Brugertype = 10};
        return OpgoerelseAdminSkaermTest::Paalogning();
    }

    // Types Tekst into the cell of the property on the current line, as a user does.
    static void SkrivCelle(TQ27Grid *Grid, const char *Egenskab, const QString &Tekst)
    {
        int kolonne = -1;
        // An ASSERT returns from this helper only, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(Grid->FindColumnByProperty(QLatin1String(Egenskab), false, kolonne), nullptr) << Egenskab;
        Grid->setFocus();
        Grid->FocusCell(kolonne, Grid->Row(), true);
        // A cell that cannot be edited gives no editor, and the test stops here instead of typing
        // into nothing.
        QWidget *felt = Grid->Editor();
        ASSERT_NE(felt, nullptr) << Egenskab << " is editable";
        // Selects the old content so that the typing replaces it: 250 becomes 260 and not 250260.
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(felt, Tekst);
        // Hands the typed text over to the cell. Saving the row is a separate step, taken when the
        // row is left.
        Grid->UpdateCurrentCell();
    }

    // "Billedrækkefølge": the sales picture SO, which has no placement, placed at 150 on the empty input line
    // and saved as the row is left; where the answer was lost, left once more. "OK" closes the dialog.
    void Placering(bool Tabt)
    {
        auto dialog = std::make_unique<TfrmBilledtilknytning>();
        Vis(dialog.get());
        TQ27Grid *grid = dialog->grBilledPlacering;
        // Waits for the 14 stored placements, because the position of the input line is derived
        // from their number.
        ASSERT_TRUE(VentPaa([&] { return Linier(grid) == 14; }));
        // Serves both as the count before and as the index of the new object: with 14 rows at
        // index 0 to 13, the new one gets index 14.
        const int ny = Linier(grid);
        grid->setFocus();
        grid->GotoCell(1, grid->FixedRows() + ny);
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "loebeNr", QStringLiteral("150")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "undertype", QStringLiteral("SO")));
        grid->UpdateCurrentRow();
        if (Tabt)
            grid->UpdateCurrentRow();
        // Also holds after the row was left twice: 14 + 1 = 15, while a repeated save that added a
        // row would show 16.
        ASSERT_EQ(Linier(grid), 15);
        const auto *placering = static_cast<TBilledPlaceringStateCO *>(grid->GetObjectList()->Objects(ny));
        EXPECT_EQ(placering->undertype(), QStringLiteral("SO"));
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(placering)) << Navn() << ": the placement is shown as not stored";
        EXPECT_FALSE(dialog->fmErrorPanel->HarLinier()) << dialog->fmErrorPanel->LinjeTekst(0).toStdString();
        // The placement must be saved without any question to the user, in the answered run as
        // well as the lost one.
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        dialog->btnLuk->click();
        Lukket(dialog.get());
    }

    // "Datatilknytning" on the bank picture FI: a new row typed into the input line of one frame, saved as the row
    // is left; where the answer was lost, left once more. The window then closes.
    template<class TRamme>
    void Tilknytning(
        TRamme *TfmCenter::*Ramme, std::initializer_list<std::pair<const char *, QString>> Celler, bool Tabt)
    {
        auto form = std::make_unique<TfrmDatatilknytning>();
        Vis(form.get());
        // The member pointer picks which of the centre's frames is filled in, so one function
        // serves the four kinds of row below.
        TQ27Grid *grid = (form->fmCenter->*Ramme)->grFrame;
        // The empty input line, below the stored rows.
        const int ny = Linier(grid);
        // The cells are typed in the order given, and the line is selected anew before each one,
        // so that a moved focus or current row does not send the text elsewhere.
        for (const auto &[egenskab, tekst] : Celler) {
            grid->setFocus();
            grid->GotoCell(1, grid->FixedRows() + ny);
            ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, egenskab, tekst));
        }
        grid->UpdateCurrentRow();
        if (Tabt)
            grid->UpdateCurrentRow();
        // The number of stored rows is not fixed here, so the check is relative: exactly one more
        // than before, however many times the row was left.
        ASSERT_EQ(Linier(grid), ny + 1) << Navn();
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(grid->GetObjectList()->Objects(ny)))
            << Navn() << ": the row is shown as not stored";
        EXPECT_FALSE(form->fmErrorPanel->HarLinier())
            << Navn() << ": " << form->fmErrorPanel->LinjeTekst(0).toStdString();
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        form->close();
        Lukket(form.get());
    }

    void Interval(bool Tabt)
    {
        // The interval has no running number and no condition, so the two account numbers are
        // enough for a row that can be saved.
        Tilknytning(&TfmCenter::fmSekundaereKonti,
            {{"kontonummerFra", QStringLiteral("520000")}, {"kontonummerTil", QStringLiteral("529999")}}, Tabt);
    }

    void ReferenceNummer(bool Tabt)
    {
        // The dotted names reach the condition object inside the row. This is why the table entry
        // lists admin_betingelse next to admin_raekke: one save writes to both.
        Tilknytning(&TfmCenter::fmSekundaereSuppOpl,
            {{"loebenr", QStringLiteral("7")}, {"kontonummerFra", QStringLiteral("650000")},
                {"kontonummerTil", QStringLiteral("659999")}, {"betingelse.opgaveMoms", QStringLiteral("j")},
                {"betingelse.pgren", QStringLiteral("1")}},
            Tabt);
    }

    void Kontrol(bool Tabt)
    {
        // Control numbers 200 to 209 with the running number 4, and a single condition cell that
        // makes the save write a condition too.
        Tilknytning(&TfmCenter::fmKontroller,
            {{"loebenr", QStringLiteral("4")}, {"kontrolNrFra", QStringLiteral("200")},
                {"kontrolNrTil", QStringLiteral("209")}, {"betingelse.opgaveDrift", QStringLiteral("d")}},
            Tabt);
    }

    void Opsamlingsnummer(bool Tabt)
    {
        // The same shape as a control row, but with the collection number properties opsNrFra and
        // opsNrTil, here 900 to 909.
        Tilknytning(&TfmCenter::fmOpsalingsnummer,
            {{"loebenr", QStringLiteral("2")}, {"opsNrFra", QStringLiteral("900")}, {"opsNrTil", QStringLiteral("909")},
                {"betingelse.opgaveDrift", QStringLiteral("d")}},
            Tabt);
    }

    // The legal placements of printout 685: "Ny", section 1, note B1, sequence 3 and a text, saved as the row is
    // left; where the answer was lost, left once more. "OK" closes the dialog.
    void LovligPlacering(bool Tabt)
    {
        auto dialog = std::make_unique<TfrmBemLovligPlacering>(nullptr, 685);
        // The list is read before the dialog is shown, so the count below already covers the
        // stored placements.
        dialog->LaesListe();
        Vis(dialog.get());
        TQ27Grid *grid = dialog->gMain;
        const int foer = Linier(grid);
        QTest::mouseClick(dialog->pbNy, Qt::LeftButton);
        ASSERT_EQ(Linier(grid), foer + 1) << Navn();
        // Row() counts the heading lines and the object list does not, hence the subtraction. The
        // pointer is kept so that the check after the save looks at this very object, wherever its
        // line ends up.
        auto *ny = grid->GetObjectList()->Objects(grid->Row() - grid->FixedRows());
        ASSERT_TRUE(TKOVCorbaObject::IsNewID(ny));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "afsnit", QStringLiteral("1")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "note", QStringLiteral("B1")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "sekvens", QStringLiteral("3")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "placeringsTekst", QStringLiteral("Tabt svar")));
        grid->UpdateCurrentRow();
        if (Tabt)
            grid->UpdateCurrentRow();
        // "Ny" had already added the line, so saving it once or twice must leave the count where
        // it was.
        EXPECT_EQ(Linier(grid), foer + 1) << Navn();
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(ny)) << Navn() << ": the placement is shown as not stored";
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        QTest::mouseClick(dialog->pbOk, Qt::LeftButton);
        Lukket(dialog.get());
    }

    // "Igangsæt kontroldefinitioner til produktion": a new copy order 200 - 250 on the input line, saved as the
    // row is left with Up; then its end changed to 260 and left again. "OK" closes the dialog.
    void KontrolKopi([[maybe_unused]] bool Tabt)
    {
        // Tabt is not used: the row is left the same way in both runs, and the later change to 260
        // makes the second save.
        auto dialog = std::make_unique<TfrmIgangKontrolProd>();
        dialog->SkiftTabelType(0);
        Vis(dialog.get());
        TQ27Grid *grid = dialog->gMain;
        // With one stored order, the input line is the second data line, which the fixed position
        // in the helper below depends on.
        ASSERT_TRUE(VentPaa([&] { return Linier(grid) == 1; }));
        const auto skriv = [grid](const char *Egenskab, const QString &Tekst) {
            grid->setFocus();
            // Points at the input line on the first calls and at the saved order 200-250
            // afterwards, since that order takes over the same position.
            grid->GotoCell(0, grid->FixedRows() + 1);
            ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, Egenskab, Tekst));
        };
        ASSERT_NO_FATAL_FAILURE(skriv("kontrolKopiFra", QStringLiteral("200")));
        ASSERT_NO_FATAL_FAILURE(skriv("kontrolKopiTil", QStringLiteral("250")));
        // The key goes to the focused widget, which may be the cell's editor and not the grid
        // itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // Two conditions, because the line counts as soon as it is typed in, while the cleared
        // modified mark shows that the save has come through.
        ASSERT_TRUE(VentPaa([&] { return Linier(grid) == 2 && !grid->IsRowModified(); })) << Navn();
        ASSERT_NO_FATAL_FAILURE(skriv("kontrolKopiTil", QStringLiteral("260")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_TRUE(VentPaa([&] { return !grid->IsRowModified(); })) << Navn();
        EXPECT_FALSE(dialog->fmErrorPanel->HarLinier())
            << Navn() << ": " << dialog->fmErrorPanel->LinjeTekst(0).toStdString();
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        Lukket(dialog.get());
    }

    // "Kopiering af landsbemærkninger" of either version: "Ny Linie", a new order from 600 to 999, saved as the row
    // is left; then its target changed to 998 and left again. "L&uk" closes the dialog.
    template<class TDialog>
    void LBemKopi([[maybe_unused]] bool Tabt)
    {
        // Both dialog classes have to offer the same member names, gridLBemKopi, pbNyLinie, pbLuk
        // and fmErrorPanel, as the template is compiled for each of them.
        auto dialog = std::make_unique<TDialog>();
        Vis(dialog.get());
        TQ27Grid *grid = dialog->gridLBemKopi;
        ASSERT_TRUE(VentPaa([&] { return Linier(grid) == 1; }));
        QTest::mouseClick(dialog->pbNyLinie, Qt::LeftButton);
        ASSERT_EQ(Linier(grid), 2);
        // The new line must be the current one, because SkrivCelle() types into the current row.
        ASSERT_TRUE(TKOVCorbaObject::IsNewID(grid->GetObjectList()->Objects(grid->Row() - grid->FixedRows())));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "bestillingsNummerFra", QStringLiteral("600")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "bestillingsNummerTil", QStringLiteral("999")));
        // The row is left for the other line.
        const auto forlad = [&] {
            // Up would not leave the first line, so from there the key is Down. With two lines,
            // one of the two keys reaches the other line.
            QTest::keyClick(QApplication::focusWidget(), grid->Row() == grid->FixedRows() ? Qt::Key_Down : Qt::Key_Up);
            EXPECT_TRUE(VentPaa([&] { return !grid->IsRowModified(); })) << Navn();
        };
        forlad();
        // The order is looked up by its target 999 instead of by a remembered index, so the test
        // does not depend on where the saved line is placed. With no match the value stays -1 and
        // the assertion below stops the test.
        int ordre = -1;
        for (int i = 0; i < Linier(grid); ++i)
            if (grid->GetObjectList()->Objects(i)->GetPropertyByName(QStringLiteral("bestillingsNummerTil")).toInt()
                == 999)
                ordre = i;
        ASSERT_GE(ordre, 0) << Navn();
        grid->GotoCell(0, grid->FixedRows() + ordre);
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "bestillingsNummerTil", QStringLiteral("998")));
        forlad();
        // One order from the start and one new: the change from 999 to 998 must not have become a
        // third.
        EXPECT_EQ(Linier(grid), 2) << Navn();
        EXPECT_FALSE(dialog->fmErrorPanel->HarLinier())
            << Navn() << ": " << dialog->fmErrorPanel->LinjeTekst(0).toStdString();
        QTest::mouseClick(dialog->pbLuk, Qt::LeftButton);
        Lukket(dialog.get());
    }

    // "Bemærkninger-oversigt" of either version on Østergård at printout 600: a new row ("Ny") placed "Efter
    // påtegningen" in "Vælg Placering", named "Tabt svar" and saved as the row is left, the overlap with the
    // placement's remarks confirmed; where the answer was lost, left once more. The window is closed.
    template<class TForm>
    void BemLinie(bool Tabt)
    {
        VaelgOpgaveAar();
        // Remembers how many questions were already asked, so that the final check counts only
        // those of this screen.
        const qsizetype spurgt = FSpurgt.size();
        TForm form;
        Vis(&form);
        const int bestilling = form.cmbBestilling->findData(600);
        // findData() gives -1 for a missing printout. Index 0 is refused as well, so the choice is
        // never the first entry.
        ASSERT_GT(bestilling, 0);
        form.cmbBestilling->setCurrentIndex(bestilling);
        // Setting the index alone is not relied on; Return in the edit field confirms the choice
        // as a user would.
        QTest::keyClick(form.cmbBestilling->lineEdit(), Qt::Key_Return);
        TQ27Grid *grid = form.grBemerkninger;
        // Waits for both the criteria and the rows, as rows alone could still belong to the
        // earlier choice.
        ASSERT_TRUE(VentPaaLoekken([&] { return form.Kriterier()->Bestillingsnummer() == 600 && Linier(grid) > 0; }));
        grid->setFocus();
        form.mniNy->trigger();
        TKOVForretningsKlasse *linie = form.AktuelLinie();
        ASSERT_TRUE(linie && TKOVCorbaObject::IsNewID(linie));
        // Holds a reference of the test's own, so the pointer stays valid even if the grid drops
        // the row. The guard gives it back on every way out, including an early return from an
        // ASSERT.
        linie->IncRefCount();
        const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
        TModalDialogVenter<TfrmVelgPlacering> placering;
        // Has to be in place before the menu item is triggered, as the handler does its work while
        // the placement dialog is open.
        placering.Ved([](TfrmVelgPlacering *Valg) {
            TQ27Grid *placeringer = Valg->grPlacering;
            ASSERT_TRUE(VentPaaLoekken([&] { return Linier(placeringer) == 2; }));
            // The second of the two placements, one line below the first data line.
            placeringer->GotoCell(placeringer->Col(), placeringer->FixedRows() + 1);
            QTest::mouseClick(Valg->pbOverfoer, Qt::LeftButton);
        });
        form.mniVaelgPlacering->trigger();
        placering.Stop();
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "navn", QStringLiteral("Tabt svar")));
        grid->UpdateCurrentRow();
        if (Tabt)
            grid->UpdateCurrentRow();
        EXPECT_TRUE(VentPaaLoekken([&] { return !TKOVCorbaObject::IsNewID(linie); }))
            << Navn() << ": the new row is not shown as stored";
        // Finding the same object again shows that the row was updated where it stood and not
        // replaced by a copy.
        EXPECT_GE(grid->GetObjectList()->IndexOf(linie), 0) << Navn();
        EXPECT_FALSE(form.fmErrorPanel->HarLinier())
            << Navn() << ": " << form.fmErrorPanel->LinjeTekst(0).toStdString();
        // One question more than before, in both runs. Asking again when the row is left a second
        // time would give spurgt + 2.
        EXPECT_EQ(FSpurgt.size(), spurgt + 1)
            << Navn() << ": only the overlap is asked; " << FSpurgt.join(u'\n').toStdString();
        form.close();
        Lukket(&form);
    }
};

TEST_P(OpgoerelseAdminOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    // Plays the table entry of this parameter; the member function to run is the one the entry
    // points at.
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<OpgoerelseAdminOpretteSkaermeTabtSvarTest>;

// An entry gives the name that Navn() is compared with, the facade method that saves, the tables
// the save writes to, and the function that plays the screen. The names also identify the tests,
// and GoogleTest requires them to be unique. The two dialog versions share one function template
// but save through different facades, so each has an entry of its own.
INSTANTIATE_TEST_SUITE_P(Skaerme, OpgoerelseAdminOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"Interval", "OpgoerelseAdminFacade.gemInterval", {"opgoerelsesbillede_interval"},
                          &OpgoerelseAdminOpretteSkaermeTabtSvarTest::Interval},
        TSkaerm{"ReferenceNummer", "OpgoerelseAdminFacade.gemReferenceNummer", {"admin_raekke", "admin_betingelse"},
            &OpgoerelseAdminOpretteSkaermeTabtSvarTest::ReferenceNummer},
        TSkaerm{"Kontrol", "OpgoerelseAdminFacade.gemKontrol", {"admin_raekke", "admin_betingelse"},
            &OpgoerelseAdminOpretteSkaermeTabtSvarTest::Kontrol},
        TSkaerm{"Opsamlingsnummer", "OpgoerelseAdminFacade.gemOpsamlingsnummer", {"admin_raekke", "admin_betingelse"},
            &OpgoerelseAdminOpretteSkaermeTabtSvarTest::Opsamlingsnummer},
        TSkaerm{"LovligPlacering", "BemerkningerFacade.saveBemerkningerIdent", {"bem_ident"},
            &OpgoerelseAdminOpretteSkaermeTabtSvarTest::LovligPlacering},
        TSkaerm{"Billedplacering", "OpgoerelseAdminFacade.gemBilledPlacering", {"billed_placering"},
            &OpgoerelseAdminOpretteSkaermeTabtSvarTest::Placering},
        TSkaerm{"KontrolKopi", "KontrolFacade.gemKontrolKopi", {"kontrol_kopi"},
            &OpgoerelseAdminOpretteSkaermeTabtSvarTest::KontrolKopi},
        TSkaerm{"LBemKopi", "BemerkningerFacade.saveLandsBemerkningerKopi", {"bem_kopi"},
            &OpgoerelseAdminOpretteSkaermeTabtSvarTest::LBemKopi<TfrmLBemKopi>},
        TSkaerm{"LBem2Kopi", "Bemerkninger2Facade.saveLandsBemerkningerKopi", {"bem_kopi"},
            &OpgoerelseAdminOpretteSkaermeTabtSvarTest::LBemKopi<TfrmLBem2Kopi>},
        TSkaerm{"BemLinie", "BemerkningerFacade.saveBemOversigt", {"bem_linie", "bem_linie_niveau", "bem_dokument"},
            &OpgoerelseAdminOpretteSkaermeTabtSvarTest::BemLinie<TfrmBemOversigt>, 1},
        TSkaerm{"Bem2Linie", "Bemerkninger2Facade.saveBemOversigt", {"bem_linie", "bem_linie_niveau", "bem_dokument"},
            &OpgoerelseAdminOpretteSkaermeTabtSvarTest::BemLinie<TfrmBem2Oversigt>, 1}),
    TSkaerm::Navngiv);

} // namespace OpgoerelseAdminOpretteSkaermeTabtSvarTest
} // namespace StandinTest
