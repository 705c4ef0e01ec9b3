// The module window "Fejltekster" against the stand-in, opened from the main menu by the national
// administrator LANDSADM: a changed text of error 1202047 is stored and shown at once by the system
// object's error texts, "&Gå til fejl" finds a number within the area, an unknown area number is refused
// on its field, "Fejltekst-områder" adds and deletes an area, and without areas nothing can be typed.

#include <memory>

#include <QApplication>
#include <QPushButton>

#include "controls/Q27ControlBar.h"
#include "controls/Q27ObjectControls.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"
#include "modules/hovedmodul/forms/FFejltekstDelopgaver.h"
#include "modules/hovedmodul/forms/FFejltekster.h"
#include "server/hovedmodul/forms/OmraadeSkaermFixture.h"

namespace StandinTest {
namespace FFejlteksterTest {

// Works the error-text window through its own fields, menus and grids, then compares what the
// window shows with the rows in the database and with the text the system object gives for an
// error code. An edit travels from a grid cell through UpdateCurrentRow to the table, and must
// then come back through GetErrorText. The tests wait with Vent() after storing, adding or
// deleting, before they read the result.
class FFejlteksterTest : public OmraadeSkaermTest
{
protected:
    // The base class must be named in the call, because this Aabn hides the template of the same
    // name. The tests assert that the result is not null before they use it.
    TfrmFejltekster *Aabn()
    {
        return OmraadeSkaermTest::Aabn<TfrmFejltekster>(
            QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), "mniFejltekster");
    }

    // Asks with a fresh error holding just the code, so the answer comes from the system object
    // and not from the grid. The code joins area and number: 1202047 is 1000000 + 202 * 1000 + 47,
    // stored as delopgave_nr 202 and fejl_nr 47.
    QString Fejltekst(int Kode) const
    {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), Kode, QString()));
        FSystem->GetErrorText(fejl.get());
        return fejl->Text();
    }

    // Gives null both when there is no current line and when the line is of another type, so check
    // it before use.
    static TFejlTekstStateCO *Aktuel(TfrmFejltekster *Form)
    {
        return dynamic_cast<TFejlTekstStateCO *>(Form->AktuelLinie());
    }
};

TEST_F(FFejlteksterTest, AChangedTextIsStoredAndShownAtOnce)
{
    TfrmFejltekster *form = Aabn();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Fejltekster")));
    EXPECT_EQ(FHovedvindue->findChild<QAction *>(QStringLiteral("mniFormHjaelp"))->text(),
        QString::fromUtf8("Hjælp til Fejltekster"));
    EXPECT_EQ(form->AktueltOmraadeNummer(), 1) << "the first area is current";
    // Read before the edit, so a text the system object has kept from this call would show up as
    // stale after the change is stored.
    const QString foer = Fejltekst(1202047);
    EXPECT_EQ(foer, QString::fromUtf8("Der er ingen inaktive eller fejlramte brugere."));

    SkrivOmraade(form, QStringLiteral("202"));
    ASSERT_EQ(form->AktueltOmraadeNummer(), 202);
    EXPECT_EQ(form->cbOmraade->currentText(), QStringLiteral("Adgangskoder"));
    // The area holds the passwords' texts and the controls' refusals, a line each.
    ASSERT_EQ(Linier(form->grFejltekster), Count("SELECT COUNT(*) FROM fejltekst WHERE delopgave_nr = 202"));

    // "&Gå til fejl" moves to the line of that number.
    form->edGaaTilFejl->setFocus();
    // Just the number within the area is typed, 47 and not 1202047.
    QTest::keyClicks(form->edGaaTilFejl, QStringLiteral("47"));
    QTest::keyClick(form->edGaaTilFejl, Qt::Key_Return);
    Vent();
    ASSERT_NE(Aktuel(form), nullptr);
    EXPECT_EQ(Aktuel(form)->fejlNummer(), 47);
    const int linie = form->grFejltekster->Row() - form->grFejltekster->FixedRows();
    EXPECT_FALSE(KanRedigere(form->grFejltekster, QStringLiteral("fejlNummer"), linie))
        << "a stored line keeps its key";
    EXPECT_TRUE(KanRedigere(form->grFejltekster, QStringLiteral("tekst"), linie));

    // The %s is part of the stored text and is expected back from GetErrorText unreplaced.
    const QString ny = QString::fromUtf8("Adgangskoden skal have mindst %s tegn.");
    Skriv(form->grFejltekster, QStringLiteral("tekst"), linie, ny);
    EXPECT_TRUE(form->grFejltekster->UpdateCurrentRow());
    Vent();
    EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM fejltekst WHERE delopgave_nr = 202 AND fejl_nr = 47 AND tekst = ?1", ny), 1);
    EXPECT_EQ(Fejltekst(1202047), ny) << "the cache of error texts was emptied";

    // A new line takes its own number and line.
    form->mniNy->trigger();
    Vent();
    ASSERT_NE(Aktuel(form), nullptr);
    EXPECT_FALSE(Aktuel(form)->Stored());
    // Worked out again, since the new line has become the current one and the earlier index still
    // points at the stored line.
    const int nyLinie = form->grFejltekster->Row() - form->grFejltekster->FixedRows();
    EXPECT_TRUE(KanRedigere(form->grFejltekster, QStringLiteral("fejlNummer"), nyLinie));
    Skriv(form->grFejltekster, QStringLiteral("fejlNummer"), nyLinie, QStringLiteral("47"));
    Skriv(form->grFejltekster, QStringLiteral("linieNummer"), nyLinie, QStringLiteral("2"));
    Skriv(form->grFejltekster, QStringLiteral("tekst"), nyLinie, QStringLiteral("Brug både bogstaver og tal."));
    EXPECT_TRUE(form->grFejltekster->UpdateCurrentRow());
    Vent();
    EXPECT_EQ(Fejltekst(1202047), ny + QStringLiteral("\rBrug både bogstaver og tal."));

    // Deleting the line empties the cache too.
    form->grFejltekster->GotoCell(form->grFejltekster->Col(), form->grFejltekster->FixedRows() + nyLinie);
    form->UpdateControlStates();
    ASSERT_TRUE(form->mniSlet->isEnabled());
    // A disabled QAction ignores trigger(), which is why the enabled state is refreshed and
    // asserted first.
    form->mniSlet->trigger();
    Vent();
    // Two rows had number 47: a count of 0 would mean the whole error was deleted, 2 that nothing
    // was.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM fejltekst WHERE delopgave_nr = 202 AND fejl_nr = 47"), 1);
    EXPECT_EQ(Fejltekst(1202047), ny);
}

TEST_F(FFejlteksterTest, AnUnknownAreaNumberIsRefusedOnItsField)
{
    TfrmFejltekster *form = Aabn();
    ASSERT_NE(form, nullptr);
    // The window opens on area 1, so starting from 202 tells a kept area from a fall back to the
    // first.
    SkrivOmraade(form, QStringLiteral("202"));
    for (const char *nummer : {"999", ""}) {
        SCOPED_TRACE(nummer);
        // Emptied in each round, so the first refusal cannot satisfy the check of the second.
        form->fmErrorPanel->RydFejl();
        form->UpdateControlStates();
        SkrivOmraade(form, QString::fromLatin1(nummer));
        EXPECT_EQ(form->AktueltOmraadeNummer(), 202) << "the current area stays";
        EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfrmFejltekster::OmraadeUkendt));
        EXPECT_TRUE(form->edOmraade->hasFocus());
    }
    SkrivOmraade(form, QStringLiteral("201"));
    EXPECT_EQ(form->AktueltOmraadeNummer(), 201);
    EXPECT_FALSE(form->fmErrorPanel->HarFejlkode(TfrmFejltekster::OmraadeUkendt))
        << "a known number takes the error away";

    // A changed line keeps the area until it is stored or undone.
    Skriv(form->grFejltekster, QStringLiteral("tekst"), 0, QStringLiteral("Ændret"));
    // UpdateCurrentRow is left out so that the change stays pending while the area controls are
    // checked.
    form->grFejltekster->SetRowModified();
    form->UpdateControlStates();
    EXPECT_FALSE(form->edOmraade->isEnabled());
    EXPECT_FALSE(form->cbOmraade->isEnabled());
    // No refresh follows here: the undo itself must open the area choice again.
    form->pmiFortryd->trigger();
    EXPECT_TRUE(form->cbOmraade->isEnabled());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM fejltekst WHERE tekst = 'Ændret'"), 0);
}

TEST_F(FFejlteksterTest, TheAreaDialogAddsAndDeletesAnArea)
{
    TfrmFejltekster *form = Aabn();
    ASSERT_NE(form, nullptr);
    const int foer = form->cbOmraade->count();
    I<TfrmFejltekstDelopgaver>([this](TfrmFejltekstDelopgaver *D) {
        EXPECT_EQ(D->windowTitle(), QString::fromUtf8("Fejltekst-områder"));
        TQ27Grid *g = D->grOmraader;
        const int ny = Linier(g);
        Skriv(g, QStringLiteral("delopgaveNummer"), ny, QStringLiteral("300"));
        Skriv(g, QStringLiteral("navn"), ny, QString::fromUtf8("Prøveområde"));
        EXPECT_TRUE(g->UpdateCurrentRow());
        Vent();
        EXPECT_EQ(Count("SELECT COUNT(*) FROM fejltekst_delopgave WHERE delopgave_nr = 300"), 1)
            << PanelTekst(D->fmErrorPanel).toStdString();
        QTest::mouseClick(D->pbLuk, Qt::LeftButton);
    });
    form->mniRedigerOmraader->trigger();
    EXPECT_EQ(form->cbOmraade->count(), foer + 1) << "the areas are read again";
    // Also makes 300 the current area, so the deletion below hits the one the window is showing.
    ASSERT_TRUE(form->VaelgOmraade(300));
    EXPECT_EQ(Linier(form->grFejltekster), 0);

    I<TfrmFejltekstDelopgaver>([this](TfrmFejltekstDelopgaver *D) {
        TQ27Grid *g = D->grOmraader;
        // Found by number, as the place of the new area in the list is not assumed; -1 means not
        // found.
        int raekke = -1;
        for (int i = 0; i < Linier(g); ++i) {
            if (g->GetObjectList()->Objects(i)->GetPropertyByName(QStringLiteral("delopgaveNummer")).toInt() == 300)
                raekke = i;
        }
        ASSERT_GE(raekke, 0);
        g->setFocus();
        g->GotoCell(g->Col(), g->FixedRows() + raekke);
        D->UpdateControlStates();
        D->pmiSletOmraade->trigger();
        Vent();
        EXPECT_EQ(Count("SELECT COUNT(*) FROM fejltekst_delopgave WHERE delopgave_nr = 300"), 0);
        QTest::mouseClick(D->pbLuk, Qt::LeftButton);
    });
    form->mniRedigerOmraader->trigger();
    EXPECT_EQ(form->cbOmraade->count(), foer);
    // The deleted area was current, so the window must have moved off it.
    EXPECT_NE(form->AktueltOmraadeNummer(), 300);
}

TEST_F(FFejlteksterTest, WithoutAreasTheGridIsEmptyAndReadOnly)
{
    // Must come before the window opens, since the areas are already read by then.
    Execute("DELETE FROM fejltekst_delopgave");
    TfrmFejltekster *form = Aabn();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->AktueltOmraade(), nullptr);
    EXPECT_EQ(form->cbOmraade->count(), 0);
    EXPECT_EQ(Linier(form->grFejltekster), 0);
    EXPECT_FALSE(form->grFejltekster->KOVEditable());
    form->UpdateControlStates();
    EXPECT_FALSE(form->mniNy->isEnabled());

    // "&Værktøjslinie" hides the control bar and shows it again.
    ASSERT_TRUE(form->mniVaerktoejslinie->isChecked());
    // The item toggles, so the order of the two checks depends on its starting checked.
    form->mniVaerktoejslinie->trigger();
    Vent();
    EXPECT_FALSE(form->cbarMain->isVisible());
    form->mniVaerktoejslinie->trigger();
    Vent();
    EXPECT_TRUE(form->cbarMain->isVisible());
}

} // namespace FFejlteksterTest
} // namespace StandinTest
