// The module window "Stamoplysninger kreds" against the stand-in, opened from the main menu: the district
// administrator changes the record, a contact and a department's tax data, which are kept on reopening;
// "Slet arkiv" removes the archive mail only; No to the question 1402032 keeps the department; a delete
// item away from its tab is refused; users without the district right see the window read only, the
// farmers without its tax tabs; a district without master data opens with an empty record; F6 goes from
// the record to the contacts and on to the tax data; "Re&gnemaskine" opens the calculator alone.

#include <QGroupBox>
#include <QLineEdit>

#include "common/VentPaa.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27PageControl.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVSENumber.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/KredsAfdKontaktStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"
#include "modules/hovedmodul/forms/kreds/FStamdataKreds.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "server/hovedmodul/forms/OmraadeSkaermFixture.h"

namespace StandinTest {
namespace FStamdataKredsTest {

class FStamdataKredsTest : public OmraadeSkaermTest
{
protected:
    // Logs on (with property 10001 unless Ejendom is empty) and opens the window from the main menu.
    TFrmStamdataKreds *Aabn(const QString &Bruger, const QString &Kode, const QString &Ejendom = QString())
    {
        LogInd(Bruger, Kode, Ejendom);
        if (HasFatalFailure())
            return nullptr;
        return AabnVinduet();
    }

    TFrmStamdataKreds *AabnVinduet()
    {
        QAction *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniStamoplysningerKreds"));
        EXPECT_NE(punkt, nullptr);
        if (!punkt)
            return nullptr;
        EXPECT_TRUE(punkt->isEnabled());
        punkt->trigger();
        TFrmStamdataKreds *form = nullptr;
        EXPECT_TRUE(
            VentPaa([&] { return (form = qobject_cast<TFrmStamdataKreds *>(FHovedvindue->AktueltModul())) != nullptr; },
                10000));
        EXPECT_TRUE(VentPaa([&] { return form && form->Kreds(); }, 10000));
        Vent();
        return form;
    }

    // The district administrator opens no property; in task selection he gives the period himself.
    TFrmStamdataKreds *AabnSomKredsadministrator(int Kreds = 4)
    {
        LogInd(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"), QString());
        if (HasFatalFailure())
            return nullptr;
        if (Kreds != 4)
            FSystem->SelectKreds(Kreds, 1);
        auto *opgavevalg = qobject_cast<TfrmOpgavevalg *>(FHovedvindue->AktueltModul());
        EXPECT_NE(opgavevalg, nullptr);
        if (!opgavevalg)
            return nullptr;
        const std::pair<TQ27DateEdit *, int> datoer[]
            = {{opgavevalg->edFradato, DemoDato(0, 101)}, {opgavevalg->edTilDato, DemoDato(0, 1231)},
                {opgavevalg->edSidsteFraDato, DemoDato(1, 101)}, {opgavevalg->edSidsteTilDato, DemoDato(1, 1231)}};
        for (const auto &[edit, dato] : datoer) {
            edit->GetEmbeddedObject()->SetAsInteger(dato);
            edit->ShowValue();
        }
        return AabnVinduet();
    }

    static void VaelgFane(TFrmStamdataKreds *Form, int Fane)
    {
        Form->pcKreds->setCurrentIndex(Fane);
        Vent();
    }

    // Makes line Linie of Grid current with the focus in it.
    static void GaaTil(TQ27Grid *Grid, int Linie)
    {
        Grid->setFocus();
        Grid->GotoCell(Grid->Col(), Grid->FixedRows() + Linie);
        Vent();
    }

    static int LinieMedAfdNr(TQ27Grid *Grid, int AfdNr)
    {
        for (int i = 0; i < Linier(Grid); ++i) {
            if (Grid->GetObjectList()->Objects(i)->GetPropertyByName(QStringLiteral("afdNr")).toInt() == AfdNr)
                return i;
        }
        return -1;
    }

    void KontrollerLaeseadgang(const char *Bruger, const char *Kode, bool Landmand);

    static void SkrivFelt(QLineEdit *Felt, const QString &Tekst)
    {
        Felt->setFocus();
        QTest::keyClick(Felt, Qt::Key_End);
        for (int i = Felt->text().size(); i > 0; --i)
            QTest::keyClick(Felt, Qt::Key_Backspace);
        QTest::keyClicks(Felt, Tekst);
    }
};

TEST_F(FStamdataKredsTest, TheDistrictAdministratorsChangesAreKeptOnReopening)
{
    TFrmStamdataKreds *form = AabnSomKredsadministrator();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Stamoplysninger kreds")));
    EXPECT_EQ(FHovedvindue->findChild<QAction *>(QStringLiteral("mniFormHjaelp"))->text(),
        QString::fromUtf8("Hjælp til Stamoplysninger kreds"));
    EXPECT_EQ(form->KredsNummer(), 4);
    EXPECT_EQ(form->edNavn->text(), QStringLiteral("Demo Landboforening"));
    EXPECT_EQ(form->pcKreds->currentIndex(), TFrmStamdataKreds::KontaktFane);
    EXPECT_EQ(form->mniSletKontakt->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    EXPECT_TRUE(form->mniSletAfdeling->shortcut().isEmpty());
    EXPECT_EQ(Linier(form->grKontakt), 2);
    EXPECT_EQ(Linier(form->grSkat), 2);
    EXPECT_EQ(Linier(form->grArkiv), 2);
    EXPECT_TRUE(form->edNavn->isEnabled());

    // The record is saved on Enter inside its group, and when the focus leaves the group.
    QApplication::setActiveWindow(FHovedvindue.get());
    SkrivFelt(form->edAdresse3, QStringLiteral("Fyn"));
    QTest::keyClick(form->edAdresse3, Qt::Key_Return);
    Vent();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_opl WHERE kreds_nr = 4 AND adresse3 = 'Fyn'"), 1);
    EXPECT_TRUE(form->edAdresse3->hasFocus());
    SkrivFelt(form->edNavn, QStringLiteral("Sydfyns Landboforening"));
    SkrivFelt(form->edAdresse4, QStringLiteral("Danmark"));
    GaaTil(form->grKontakt, 0);
    EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM kreds WHERE kreds_nr = 4 AND navn = ?1", QStringLiteral("Sydfyns Landboforening")),
        1);
    EXPECT_EQ(
        Count(
            "SELECT COUNT(*) FROM kreds_opl WHERE kreds_nr = 4 AND adresse4 = 'Danmark' AND ajour_init = 'KREDSADMIN'"),
        1);
    EXPECT_EQ(form->edAjourfoertInitialer->text(), QStringLiteral("KREDSADMIN"));

    // A new contact of department 2.
    form->grKontakt->setFocus();
    form->mniNy->trigger();
    Vent();
    ASSERT_EQ(Linier(form->grKontakt), 3);
    ASSERT_NE(form->AktuelKontakt(), nullptr);
    EXPECT_FALSE(form->AktuelKontakt()->Stored());
    const int ny = form->grKontakt->Row() - form->grKontakt->FixedRows();
    Skriv(form->grKontakt, QStringLiteral("afdNr"), ny, QStringLiteral("2"));
    Skriv(form->grKontakt, QStringLiteral("navn"), ny, QStringLiteral("Kirsten Berg"));
    Skriv(form->grKontakt, QStringLiteral("funktion"), ny, QStringLiteral("Bogholder"));
    EXPECT_TRUE(form->grKontakt->UpdateCurrentRow());
    Vent();
    EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_afd_kontakt c JOIN kreds_afd a ON a.id = c.afd_id "
                    "WHERE a.afd_nr = 2 AND c.navn = 'Kirsten Berg' AND c.ajour_init = 'KREDSADMIN'"),
        1);
    EXPECT_FALSE(KanRedigere(form->grKontakt, QStringLiteral("afdNr"), ny)) << "a stored contact keeps its department";

    // The department's SE number, and its access code, which is shown masked and replaced by what is typed.
    VaelgFane(form, TFrmStamdataKreds::SkatFane);
    EXPECT_EQ(form->mniSletAfdeling->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    EXPECT_TRUE(form->mniSletKontakt->shortcut().isEmpty());
    const int afd1 = LinieMedAfdNr(form->grSkat, 1);
    ASSERT_GE(afd1, 0);
    EXPECT_FALSE(KanRedigere(form->grSkat, QStringLiteral("afdNr"), afd1));
    const int kodeKolonne = TFrmStamdataKreds::AdgangskodeKolonne;
    EXPECT_EQ(form->grSkat->Cells(kodeKolonne, form->grSkat->FixedRows() + afd1), QStringLiteral("*****"));
    // The first column without a property is the SE number's.
    Skriv(form->grSkat, QString(), afd1, QStringLiteral("1234"));
    form->grSkat->FocusCell(kodeKolonne, form->grSkat->FixedRows() + afd1, true);
    ASSERT_NE(form->grSkat->Editor(), nullptr);
    const auto *kodeFelt = qobject_cast<QLineEdit *>(form->grSkat->Editor());
    ASSERT_NE(kodeFelt, nullptr);
    EXPECT_TRUE(kodeFelt->text().isEmpty()) << "the code is never shown";
    QTest::keyClicks(form->grSkat->Editor(), QStringLiteral("nykode"));
    form->grSkat->UpdateCurrentCell();
    EXPECT_TRUE(form->grSkat->UpdateCurrentRow());
    Vent();
    EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_afd WHERE se_nr = 1234"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_afd WHERE tastselv_adgang = 'nykode'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_afd WHERE kreds_nr = 4 AND afd_nr = 1 AND se_nr = 1234 "
                    "AND tastselv_adgang = 'nykode' AND ajour_init = 'KREDSADMIN'"),
        1);
    EXPECT_EQ(form->grSkat->Cells(kodeKolonne, form->grSkat->FixedRows() + afd1), QStringLiteral("******"));

    // Reopened, the window reads what was saved.
    form->close();
    Vent();
    form = AabnVinduet();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->edNavn->text(), QStringLiteral("Sydfyns Landboforening"));
    EXPECT_EQ(form->edAdresse4->text(), QStringLiteral("Danmark"));
    EXPECT_EQ(Linier(form->grKontakt), 3);
    const auto *afdeling
        = dynamic_cast<TKredsAfdStateCO *>(form->grSkat->GetObjectList()->Objects(LinieMedAfdNr(form->grSkat, 1)));
    ASSERT_NE(afdeling, nullptr);
    EXPECT_EQ(afdeling->seNr()->AsInteger(), 1234);
    EXPECT_EQ(afdeling->tastselvAdgang(), QStringLiteral("nykode"));
}

TEST_F(FStamdataKredsTest, SletArkivRemovesOnlyTheArchiveMail)
{
    TFrmStamdataKreds *form = AabnSomKredsadministrator();
    ASSERT_NE(form, nullptr);
    const qint64 afdelinger = Count("SELECT COUNT(*) FROM kreds_afd WHERE kreds_nr = 4");
    const qint64 kontakter = Count("SELECT COUNT(*) FROM kreds_afd_kontakt");

    // On another tab the item is refused.
    form->mniSletArkiv->trigger();
    Vent();
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TFrmStamdataKreds::SletArkivFane));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_afd WHERE arkiv_mail = ''"), 0);

    VaelgFane(form, TFrmStamdataKreds::ArkivFane);
    EXPECT_EQ(form->mniSletArkiv->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    const int linie = LinieMedAfdNr(form->grArkiv, 2);
    ASSERT_GE(linie, 0);
    GaaTil(form->grArkiv, linie);
    TKredsAfdStateCO *afdeling = form->AktuelArkivAfdeling();
    ASSERT_NE(afdeling, nullptr);
    EXPECT_EQ(afdeling->arkivMail(), QStringLiteral("arkiv@demolandbo.dk"));
    QTest::keyClick(form->grArkiv, Qt::Key_Delete, Qt::ControlModifier);
    Vent();
    EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_afd WHERE kreds_nr = 4"), afdelinger);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_afd_kontakt"), kontakter);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_afd WHERE afd_nr = 2 AND arkiv_mail = ''"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_afd WHERE afd_nr = 1 AND arkiv_mail = 'arkiv@demolandbo.dk'"), 1);
    EXPECT_EQ(Linier(form->grArkiv), 2);
    EXPECT_EQ(form->AktuelArkivAfdeling(), afdeling) << "the department stays the current one";
    EXPECT_TRUE(afdeling->arkivMail().isEmpty());
    EXPECT_EQ(Linier(form->grSkat), 2);
}

// The stand-in removes the archive mail and leaves the call unanswered.
class FStamdataKredsTabtSvarTest : public FStamdataKredsTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FStamdataKredsTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("deleteKredsAfdArkivMail:1");
    }
};

TEST_F(FStamdataKredsTabtSvarTest, ALostAnswerIsToldAndTheWindowThenShowsWhatTheServerHolds)
{
    TSystemKlasse::SetNoConnectionDialog({});
    TFrmStamdataKreds *form = AabnSomKredsadministrator();
    ASSERT_NE(form, nullptr);
    VaelgFane(form, TFrmStamdataKreds::ArkivFane);
    const int linie = LinieMedAfdNr(form->grArkiv, 2);
    ASSERT_GE(linie, 0);
    GaaTil(form->grArkiv, linie);
    const int kolonne = Kolonne(form->grArkiv, QStringLiteral("arkivMail"));
    const int raekke = form->grArkiv->FixedRows() + linie;
    ASSERT_EQ(form->grArkiv->Cells(kolonne, raekke).trimmed(), QStringLiteral("arkiv@demolandbo.dk"));
    QTest::keyClick(form->grArkiv, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([&] { return form->fmErrorPanel->HarLinier(); }, 5000));
    EXPECT_EQ(PanelTekst(form->fmErrorPanel).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_afd WHERE afd_nr = 2 AND arkiv_mail = ''"), 1);
    // The window reads the district again: the department shows without its archive mail, as the server has it.
    EXPECT_TRUE(VentPaa(
        [&] {
            const int i = LinieMedAfdNr(form->grArkiv, 2);
            return i >= 0 && form->grArkiv->Cells(kolonne, form->grArkiv->FixedRows() + i).trimmed().isEmpty();
        },
        5000));
    EXPECT_EQ(PanelTekst(form->fmErrorPanel).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString())
        << "the message stays";
}

TEST_F(FStamdataKredsTest, NoToTheQuestionKeepsTheDepartment)
{
    TFrmStamdataKreds *form = AabnSomKredsadministrator();
    ASSERT_NE(form, nullptr);
    form->mniSletAfdeling->trigger();
    Vent();
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TFrmStamdataKreds::SletAfdelingFane));
    VaelgFane(form, TFrmStamdataKreds::SkatFane);
    form->mniSletKontakt->trigger();
    Vent();
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TFrmStamdataKreds::SletKontaktFane));

    const int linie = LinieMedAfdNr(form->grSkat, 2);
    ASSERT_GE(linie, 0);
    GaaTil(form->grSkat, linie);
    FSvar = KOVMessageBox::IDNO;
    form->mniSletAfdeling->trigger();
    Vent();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FBeskeder[0],
        QString::fromUtf8("Afdelingen slettes sammen med dens kontaktpersoner.\rVil du slette afdelingen?"));
    EXPECT_EQ(FFlag[0], KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONEXCLAMATION);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_afd WHERE kreds_nr = 4 AND afd_nr = 2"), 1);
    EXPECT_EQ(Linier(form->grSkat), 2);
    EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();

    // Yes deletes it with its contact, and the district is read again.
    FSvar = KOVMessageBox::IDYES;
    GaaTil(form->grSkat, LinieMedAfdNr(form->grSkat, 2));
    form->mniSletAfdeling->trigger();
    Vent();
    EXPECT_EQ(FBeskeder.size(), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_afd WHERE kreds_nr = 4 AND afd_nr = 2"), 0);
    EXPECT_EQ(Linier(form->grSkat), 1);
    EXPECT_EQ(Linier(form->grArkiv), 1);
    EXPECT_EQ(Linier(form->grKontakt), 1);
}

// F6 from the district's fields opens "&Kontakt" at the name, from there "&Skat" at the name; from the
// other tabs it moves nothing.
TEST_F(FStamdataKredsTest, F6GoesFromTheRecordToTheContactsAndOnToTheTaxDataAtTheName)
{
    TFrmStamdataKreds *form = AabnSomKredsadministrator();
    ASSERT_NE(form, nullptr);
    QApplication::setActiveWindow(FHovedvindue.get());
    struct TCase
    {
        int Fane; // the tab open before the key
        QWidget *Fokus;
        int NyFane;
        TQ27Grid *NytGrid;
    };
    const TCase cases[] = {
        {TFrmStamdataKreds::ArkivFane, form->edNavn, TFrmStamdataKreds::KontaktFane, form->grKontakt},
        {TFrmStamdataKreds::SkatFane, form->edTlfNr, TFrmStamdataKreds::KontaktFane, form->grKontakt},
        {TFrmStamdataKreds::KontaktFane, form->grKontakt, TFrmStamdataKreds::SkatFane, form->grSkat},
        {TFrmStamdataKreds::SkatFane, form->grSkat, TFrmStamdataKreds::SkatFane, form->grSkat},
        {TFrmStamdataKreds::ArkivFane, form->grArkiv, TFrmStamdataKreds::ArkivFane, form->grArkiv},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Fokus->objectName().toStdString());
        VaelgFane(form, c.Fane);
        for (TQ27Grid *grid : {form->grKontakt, form->grSkat, form->grArkiv})
            grid->GotoCell(0, grid->FixedRows());
        c.Fokus->setFocus();
        Vent();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        Vent();
        EXPECT_EQ(form->pcKreds->currentIndex(), c.NyFane);
        EXPECT_TRUE(c.NytGrid->HarFokus());
        const TObjectColumn *kolonne = c.NytGrid->GetColumnByGridCol(c.NytGrid->Col());
        ASSERT_NE(kolonne, nullptr);
        EXPECT_EQ(kolonne->PropertyName, c.NytGrid == c.Fokus ? QStringLiteral("afdNr") : QStringLiteral("navn"));
    }
    EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
}

// No field of the window hands its value to the calculator: Ctrl+Enter and "Re&gnemaskine" open it
// without the transfer, from the record's number fields and from the number cells of the grids alike,
// and the field keeps its value.
TEST_F(FStamdataKredsTest, TheCalculatorOpensAloneAndLeavesTheFieldAsItWas)
{
    TFrmStamdataKreds *form = AabnSomKredsadministrator();
    ASSERT_NE(form, nullptr);
    struct TCase
    {
        int Fane;
        TQ27Grid *Grid; // null: the record's telephone field
        const char *Kolonne;
        bool Menu; // the menu item rather than Ctrl+Enter
    };
    const TCase cases[] = {
        {TFrmStamdataKreds::KontaktFane, nullptr, "", false},
        {TFrmStamdataKreds::KontaktFane, form->grKontakt, "tlfNr", false},
        {TFrmStamdataKreds::KontaktFane, form->grKontakt, "navn", true},
        {TFrmStamdataKreds::SkatFane, form->grSkat, "", false},
        {TFrmStamdataKreds::SkatFane, form->grSkat, "", true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.Grid ? c.Grid->objectName().toStdString() : "edTlfNr") + " " + c.Kolonne);
        // The window is active again once the calculator before has closed.
        QApplication::setActiveWindow(FHovedvindue.get());
        VaelgFane(form, c.Fane);
        QLineEdit *felt = form->edTlfNr;
        if (c.Grid) {
            // The cell is being edited: its editor holds the value.
            c.Grid->setFocus();
            c.Grid->FocusCell(Kolonne(c.Grid, QString::fromLatin1(c.Kolonne)), c.Grid->FixedRows(), true);
            felt = qobject_cast<QLineEdit *>(c.Grid->Editor());
            ASSERT_NE(felt, nullptr);
            QTest::keyClicks(felt, QStringLiteral("7"));
        } else {
            SkrivFelt(felt, QStringLiteral("12345678"));
        }
        const QString foer = felt->text();
        bool aabnet = false;
        bool medOverfoer = true;
        I<TQ27Lommeregner>([&](TQ27Lommeregner *Dialog) {
            aabnet = true;
            medOverfoer = !Dialog->pbOverfoer->isHidden();
            QTest::keyClicks(Dialog, QStringLiteral("5+4="));
            Dialog->pbAnnuller->click();
        });
        if (c.Menu)
            form->mniRegnemaskine->trigger();
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        Vent();
        EXPECT_TRUE(aabnet);
        EXPECT_FALSE(medOverfoer);
        EXPECT_EQ(felt->text(), foer);
        if (c.Grid)
            c.Grid->CancelCellEdit();
    }
}

// Opened by a user without the district right on property 10001 of district 4: nothing can be changed; the
// farmers do not see the tax tabs, nor get the access codes from the server.
void FStamdataKredsTest::KontrollerLaeseadgang(const char *Bruger, const char *Kode, bool Landmand)
{
    TFrmStamdataKreds *form = Aabn(QString::fromLatin1(Bruger), QString::fromLatin1(Kode), QStringLiteral("10001"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->KredsNummer(), 4) << "the district of the open property";
    EXPECT_EQ(form->edNavn->text(), QStringLiteral("Demo Landboforening"));
    EXPECT_FALSE(form->MaaRette());
    for (QWidget *felt : std::initializer_list<QWidget *>{
             form->edNavn, form->edAdresse1, form->edMailAdresse, form->edCvrNr, form->edTlfNr, form->edFaxNr})
        EXPECT_FALSE(felt->isEnabled()) << felt->objectName().toStdString();
    for (TQ27Grid *grid : {form->grKontakt, form->grSkat, form->grArkiv}) {
        EXPECT_FALSE(grid->KOVEditable()) << grid->objectName().toStdString();
        EXPECT_FALSE(KanRedigere(grid, QStringLiteral("navn"), 0));
    }
    EXPECT_EQ(Linier(form->grKontakt), 2) << "no empty line for a new contact";
    GaaTil(form->grKontakt, 0);
    form->UpdateControlStates();
    EXPECT_FALSE(form->mniNy->isEnabled());
    EXPECT_FALSE(form->mniSletKontakt->isEnabled());
    EXPECT_FALSE(form->mniSletAfdeling->isEnabled());
    EXPECT_FALSE(form->mniSletArkiv->isEnabled());
    EXPECT_EQ(form->pcKreds->isTabVisible(TFrmStamdataKreds::SkatFane), !Landmand);
    EXPECT_EQ(form->pcKreds->isTabVisible(TFrmStamdataKreds::ArkivFane), !Landmand);
    EXPECT_EQ(form->mniSletAfdeling->isVisible(), !Landmand);
    EXPECT_EQ(form->mniSletArkiv->isVisible(), !Landmand);
    // F6 from the contacts goes to the tax data where the user sees them.
    GaaTil(form->grKontakt, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    Vent();
    EXPECT_EQ(form->pcKreds->currentIndex(), Landmand ? TFrmStamdataKreds::KontaktFane : TFrmStamdataKreds::SkatFane);
    const auto *afdeling = dynamic_cast<TKredsAfdStateCO *>(form->grSkat->GetObjectList()->Objects(0));
    ASSERT_NE(afdeling, nullptr);
    EXPECT_EQ(afdeling->tastselvAdgang().isEmpty(), Landmand);
}

// District 4 is none of the consultants' and national administrators' own districts of the tax data.
TEST_F(FStamdataKredsTest, AConsultantSeesAnotherDistrictReadOnly)
{
    KontrollerLaeseadgang("DEMO", "demo", false);
}

TEST_F(FStamdataKredsTest, ANationalAdministratorSeesAnotherDistrictReadOnly)
{
    KontrollerLaeseadgang("LANDSADM", "landsadm", false);
}

TEST_F(FStamdataKredsTest, AFarmerSeesTheContactsOnly)
{
    KontrollerLaeseadgang("BONDE", "bonde", true);
}

TEST_F(FStamdataKredsTest, ADistrictWithoutMasterDataOpensWithAnEmptyRecord)
{
    TFrmStamdataKreds *form = AabnSomKredsadministrator(77);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->KredsNummer(), 77);
    ASSERT_NE(form->Kreds(), nullptr);
    EXPECT_EQ(form->Kreds()->kredsNr(), 77);
    EXPECT_FALSE(form->Kreds()->Stored());
    EXPECT_TRUE(form->edNavn->text().isEmpty());
    EXPECT_EQ(Linier(form->grKontakt), 0);
    ASSERT_EQ(Linier(form->grSkat), 1);
    ASSERT_EQ(Linier(form->grArkiv), 1);
    const auto *afdeling = dynamic_cast<TKredsAfdStateCO *>(form->grSkat->GetObjectList()->Objects(0));
    ASSERT_NE(afdeling, nullptr);
    EXPECT_EQ(afdeling->afdNr(), 0);
    EXPECT_EQ(afdeling->kredsNr(), 77);
}

} // namespace FStamdataKredsTest
} // namespace StandinTest
