// The master data screens that store a new object, each job answered and with its first answer lost.

#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27PageControl.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpesammenhaengStateCO.h"
#include "modules/hovedmodul/businessclasses/ISOplStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdKontaktStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"
#include "modules/hovedmodul/forms/FFejltekstDelopgaver.h"
#include "modules/hovedmodul/forms/FFejltekster.h"
#include "modules/hovedmodul/forms/FHjaelpOmraade.h"
#include "modules/hovedmodul/forms/FHjaelpSammenhaeng.h"
#include "modules/hovedmodul/forms/kreds/FAabnLandskoersel.h"
#include "modules/hovedmodul/forms/kreds/FEjendomslegalisering.h"
#include "modules/hovedmodul/forms/kreds/FKredsoplysninger.h"
#include "modules/hovedmodul/forms/kreds/FLandskoersel.h"
#include "modules/hovedmodul/forms/kreds/FLegalisering.h"
#include "modules/hovedmodul/forms/kreds/FStamdataKreds.h"
#include "modules/hovedmodul/forms/kreds/frameBrugere.h"
#include "modules/hovedmodul/forms/stamdata/FISSammensaetning.h"
#include "modules/hovedmodul/forms/stamdata/FLandSupplerendeOplysninger.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/forms/Modules.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/businessclasses/BrugerStateCO.h"
#include "modules/sikkerhed/businessclasses/KredsoplysningerStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/LandSupplerendeOplysningStateCO.h"
#include "platform/Kalender.h"
#include "server/OpretteSkaermeTabel.h"

namespace StandinTest {
namespace HovedmodulOpretteSkaermeTabtSvarTest {

class HovedmodulSkaermTest : public TSpoergJaSkaermTest
{
protected:
    void Registrer() override { RegisterModules(); }

    // The grid column of the property, or of the column without one numbered Nummer.
    static int Kolonne(TQ27Grid *Grid, const QString &Egenskab, int Nummer = -1)
    {
        for (int c = 0; c < Grid->ColCount(); ++c) {
            const TObjectColumn *k = Grid->GetColumnByGridCol(c);
            if (k && (Nummer < 0 ? k->PropertyName == Egenskab : k->IsUnbound() && k->DesignIndex == Nummer))
                return c;
        }
        return -1;
    }

    // Types Tekst into the cell of the current line, as a user does.
    static void SkrivCelle(TQ27Grid *Grid, int Kolonne, const QString &Tekst)
    {
        ASSERT_GE(Kolonne, 0);
        Grid->setFocus();
        Grid->FocusCell(Kolonne, Grid->Row(), true);
        QWidget *felt = Grid->Editor();
        ASSERT_NE(felt, nullptr) << "column " << Kolonne << " is editable";
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(felt, Tekst);
        Grid->UpdateCurrentCell();
    }

    static void SkrivCelle(TQ27Grid *Grid, const char *Egenskab, const QString &Tekst)
    {
        SkrivCelle(Grid, Kolonne(Grid, QLatin1String(Egenskab)), Tekst);
    }

    static QString PanelTekst(const TfmErrorPanel *Panel)
    {
        return Panel->HarLinier() ? Panel->LinjeTekst(0) : QString();
    }
};

class HovedmodulOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<HovedmodulSkaermTest, HovedmodulOpretteSkaermeTabtSvarTest>
{
public:
    // The administrators without a property: the system administrator gives a user access to a property and
    // makes a district's record, the district's administrator keeps its users and departments.
    TPaalogning Paalogning() const override
    {
        const QLatin1String navn(Navn());
        // The consultant with Østergård open keeps the district's partnerships.
        if (navn == QLatin1String("ISDeltager") || navn == QLatin1String("ISPeriode"))
            return {};
        // Only the system administrator (user type 10) makes a district.
        if (navn == QLatin1String("Kredsoplysning"))
            return {.Bruger = QStringLiteral("ADMIN"), .Kode = QStringLiteral("admin"), .Brugertype = 10, .Ejendom = 0};
        if (navn == QLatin1String("Legalisering") || navn == QLatin1String("Kreds"))
            return {.Bruger = QStringLiteral("ADMIN"), .Kode = QStringLiteral("admin"), .Brugertype = 1, .Ejendom = 0};
        if (navn == QLatin1String("LandOplysning") || navn == QLatin1String("Landskoersel")
            || navn == QLatin1String("Fejltekst") || navn == QLatin1String("HjaelpOmraade")
            || navn == QLatin1String("FejltekstOmraade") || navn == QLatin1String("HjaelpSammenhaeng"))
            return {.Bruger = QStringLiteral("LANDSADM"),
                .Kode = QStringLiteral("landsadm"),
                .Brugertype = 12,
                .Ejendom = 0};
        return {
            .Bruger = QStringLiteral("KREDSADMIN"), .Kode = QStringLiteral("kredsadm"), .Brugertype = 21, .Ejendom = 0};
    }

    // Leaves the row, which saves it; where the answer was lost, once more.
    static void GemRaekke(TQ27Grid *Grid, bool Tabt)
    {
        Grid->UpdateCurrentRow();
        QCoreApplication::processEvents();
        if (Tabt) {
            Grid->UpdateCurrentRow();
            QCoreApplication::processEvents();
        }
    }

    // "Legalisering" of the district administrator: a new user of the district's employees typed into the
    // new line ("&Ny") with his password, saved as the row is left. The window is closed.
    void Bruger(bool Tabt)
    {
        auto form = std::make_unique<TfrmLegalisering>(nullptr);
        Vis(form.get());
        TQ27Grid *g = form->frameBrugere->grBrugere;
        ASSERT_TRUE(VentPaa([&] { return Linier(g) > 0; }, 10000));
        const int foer = Linier(g);
        form->mniNyBruger->trigger();
        ASSERT_TRUE(VentPaa([&] { return Linier(g) > foer; }));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(g, "kredsID", QStringLiteral("dlb04")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(g, "brugerID", QStringLiteral("nybrug")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(g, "navn", QStringLiteral("Ny Medarbejder")));
        ASSERT_NO_FATAL_FAILURE(
            SkrivCelle(g, Kolonne(g, QString(), TfmBrugere::KodeKolonne), QStringLiteral("nykode12")));
        GemRaekke(g, Tabt);
        EXPECT_TRUE(VentPaa([&] {
            const auto *ny = dynamic_cast<TBrugerStateCO *>(form->frameBrugere->pocBrugere->CurrentObject());
            return ny && ny->brugerID() == u"NYBRUG" && ny->Stored();
        })) << Navn()
            << ": the new user is not shown as stored; " << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        form->close();
        Lukket(form.get());
    }

    // "Adgang til ejendom" on the farmer BONDE, as the users' window opens it: a new legalisation to
    // Søndergård (3001) of type 31 ("&Ny"), saved as the row is left; "&OK" closes it.
    void Legalisering(bool Tabt)
    {
        auto dialog = std::make_unique<TfrmEjendomslegalisering>(nullptr);
        dialog->SaetFilter(QStringLiteral("DLB04"), QStringLiteral("BONDE"), TQ27CorbaObject::NullInt);
        dialog->VisListe(nullptr);
        Vis(dialog.get());
        TQ27Grid *grid = dialog->grLegaliseringer;
        ASSERT_TRUE(VentPaa([&] { return Linier(grid) == 2; }));
        dialog->mniNyLegalisering->trigger();
        ASSERT_TRUE(VentPaa([&] { return Linier(grid) == 3; }));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "ejendomsNummer", QStringLiteral("3001")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "brugerKredsID", QStringLiteral("dlb04")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "brugerID", QStringLiteral("bonde")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "brugerType", QStringLiteral("31")));
        GemRaekke(grid, Tabt);
        EXPECT_TRUE(VentPaa([&] {
            const auto *ny = dynamic_cast<TBrugerLegaliseringStateCO *>(grid->GetCurrentObject());
            return ny && ny->ejendomsNummer() == 3001 && !TKOVCorbaObject::IsNewID(ny);
        })) << Navn()
            << ": the new legalisation is not shown as stored; " << PanelTekst(dialog->fmErrorPanel).toStdString();
        EXPECT_FALSE(dialog->fmErrorPanel->HarLinier()) << PanelTekst(dialog->fmErrorPanel).toStdString();
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        QTest::mouseClick(dialog->pbOk, Qt::LeftButton);
        Lukket(dialog.get());
    }

    // "Stamoplysninger kreds" of the district administrator: a new department 3 on "&Skat" ("&Ny"), saved as
    // the row is left. The window is closed.
    void Afdeling(bool Tabt)
    {
        VaelgOpgaveAar(true);
        auto form = std::make_unique<TFrmStamdataKreds>(nullptr);
        Vis(form.get());
        ASSERT_TRUE(VentPaa([&] { return form->Kreds() != nullptr; }, 10000));
        form->pcKreds->setCurrentIndex(TFrmStamdataKreds::SkatFane);
        TQ27Grid *grid = form->grSkat;
        ASSERT_TRUE(VentPaa([&] { return grid->isVisible() && Linier(grid) == 2; }));
        grid->setFocus();
        // "N&y" is enabled by the window's idle step while a grid has the focus.
        ASSERT_TRUE(VentPaaLoekken([&] { return grid->HarFokus() && form->mniNy->isEnabled(); }));
        form->mniNy->trigger();
        ASSERT_TRUE(VentPaa([&] { return Linier(grid) == 3; }));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "afdNr", QStringLiteral("3")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "navn", QStringLiteral("Afdeling Syd")));
        GemRaekke(grid, Tabt);
        EXPECT_TRUE(VentPaa([&] {
            const auto *ny = dynamic_cast<TKredsAfdStateCO *>(form->pocSkat->CurrentObject());
            return ny && ny->afdNr() == 3 && !TKOVCorbaObject::IsNewID(ny);
        })) << Navn()
            << ": the new department is not shown as stored; " << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        form->close();
        Lukket(form.get());
    }

    // "Stamoplysninger kreds" of the district administrator: a new contact of department 2 on "&Kontakt" ("&Ny"),
    // saved as the row is left. The window is closed.
    void Kontakt(bool Tabt)
    {
        VaelgOpgaveAar(true);
        auto form = std::make_unique<TFrmStamdataKreds>(nullptr);
        Vis(form.get());
        ASSERT_TRUE(VentPaa([&] { return form->Kreds() != nullptr; }, 10000));
        form->pcKreds->setCurrentIndex(TFrmStamdataKreds::KontaktFane);
        TQ27Grid *grid = form->grKontakt;
        ASSERT_TRUE(VentPaa([&] { return grid->isVisible() && Linier(grid) >= 2; }));
        const int foer = Linier(grid);
        grid->setFocus();
        ASSERT_TRUE(VentPaaLoekken([&] { return grid->HarFokus() && form->mniNy->isEnabled(); }));
        form->mniNy->trigger();
        ASSERT_TRUE(VentPaa([&] { return Linier(grid) == foer + 1; }));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "afdNr", QStringLiteral("2")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "navn", QStringLiteral("Mette Holm")));
        GemRaekke(grid, Tabt);
        const auto gemt = [&] {
            const auto *ny = dynamic_cast<TKredsAfdKontaktStateCO *>(form->pocKontakt->CurrentObject());
            return ny && ny->navn() == u"Mette Holm" && !TKOVCorbaObject::IsNewID(ny) ? ny : nullptr;
        };
        EXPECT_TRUE(VentPaa([&] { return gemt() != nullptr; }))
            << Navn() << ": the new contact is not shown as stored; " << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
        // Its next change goes to the contact the server holds.
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "navn", QStringLiteral("Mette Holm Jensen")));
        GemRaekke(grid, false);
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        form->close();
        Lukket(form.get());
    }

    // "Land Supplerende oplysninger" of the national administrator: a new value 42 of 200 ("&Ny" on its line),
    // valid from the task period's end, saved as the row is left and then changed to 43. The window is closed.
    void LandOplysning(bool Tabt)
    {
        const int aar = Kalender::IDag().year();
        FSystem->SetopgaveValgFradato(aar * 10000 + 101);
        FSystem->SetopgaveValgTildato(aar * 10000 + 1231);
        auto form = std::make_unique<TfrmLandSupplerendeOplysninger>();
        Vis(form.get());
        TQ27Grid *grid = form->grLandSupplerendeOplysninger;
        const auto linie = [&](bool Ny) {
            for (int i = 0; i < Linier(grid); ++i)
                if (auto *o = static_cast<TLandSupplerendeOplysningStateCO *>(grid->GetObjectList()->Objects(i));
                    o->referenceNummer() == 200 && TKOVCorbaObject::IsNewID(o) == Ny)
                    return i;
            return -1;
        };
        ASSERT_TRUE(VentPaa([&] { return linie(false) >= 0; }, 10000));
        const int vaerdi = Kolonne(grid, QStringLiteral("indholdOversat"));
        grid->setFocus();
        grid->GotoCell(vaerdi, grid->FixedRows() + linie(false));
        form->mniNy->trigger();
        const int ny = linie(true);
        ASSERT_GE(ny, 0);
        grid->GotoCell(vaerdi, grid->FixedRows() + ny);
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, vaerdi, QStringLiteral("42")));
        GemRaekke(grid, Tabt);
        const auto *gemt = static_cast<TLandSupplerendeOplysningStateCO *>(grid->GetCurrentObject());
        ASSERT_NE(gemt, nullptr);
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(gemt))
            << Navn() << ": the new value is not shown as stored; " << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, vaerdi, QStringLiteral("43")));
        GemRaekke(grid, false);
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        form->close();
        Lukket(form.get());
    }

    // "Landskørsel" of the national administrator: the run of 200 chosen as the window opens, copied ("Kopi
    // refnr.") as 300 and stored ("Gem refnr."); where the answer was lost, stored once more. The window is closed.
    void Landskoersel(bool Tabt)
    {
        auto form = std::make_unique<TfrmLandskoersel>();
        VedDialog<TfrmAabnLandskoersel>(form.get(), [](TfrmAabnLandskoersel *Dialog) {
            TQ27Grid *grid = Dialog->grKoersler;
            for (int i = 0; i < Linier(grid); ++i)
                if (static_cast<TLandslogStateCO *>(grid->GetObjectList()->Objects(i))->refNr() == 200)
                    grid->GotoCell(0, grid->FixedRows() + i);
            Dialog->pbOverfoer->click();
        });
        Vis(form.get());
        ASSERT_TRUE(VentPaa([&] { return form->AktuelKoersel() && form->AktuelKoersel()->refNr() == 200; }));
        form->mniKopi->trigger();
        ASSERT_TRUE(form->AktuelKoersel() && TKOVCorbaObject::IsNewID(form->AktuelKoersel()));
        Skriv(form->oedRefNr, QStringLiteral("300"));
        form->mniGem->trigger();
        if (Tabt)
            form->mniGem->trigger();
        const TLandslogStateCO *gemt = form->AktuelKoersel();
        ASSERT_NE(gemt, nullptr);
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(gemt))
            << Navn() << ": the run is not shown as stored; " << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_EQ(gemt->refNr(), 300);
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_FALSE(form->HarAendringer());
        form->close();
        Lukket(form.get());
    }

    // "Stamoplysninger kreds" of district 77, which has no master data yet: its name typed into the empty record,
    // saved with Enter; where the answer was lost, Enter again. The window is closed.
    void Kreds(bool Tabt)
    {
        FSystem->SetAktuelKredsnr(77);
        auto form = std::make_unique<TFrmStamdataKreds>(nullptr);
        Vis(form.get());
        ASSERT_TRUE(VentPaa([&] { return form->Kreds() != nullptr; }, 10000));
        ASSERT_EQ(form->Kreds()->kredsNr(), 77);
        ASSERT_FALSE(form->Kreds()->Stored());
        Skriv(form->edNavn, QStringLiteral("Sydjysk Landboforening"));
        form->edNavn->setFocus();
        QTest::keyClick(form->edNavn, Qt::Key_Return);
        if (Tabt)
            QTest::keyClick(form->edNavn, Qt::Key_Return);
        EXPECT_TRUE(VentPaa([&] { return form->Kreds() && !TKOVCorbaObject::IsNewID(form->Kreds()); }))
            << Navn() << ": the district is not shown as stored; " << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        form->close();
        Lukket(form.get());
    }

    // "Fejltekster" of the national administrator on its first area: a new line ("&Ny fejltekst"), error 577 line 1
    // "Tabt svar.", saved as the row is left and then changed. The window is closed.
    void Fejltekst(bool Tabt)
    {
        auto form = std::make_unique<TfrmFejltekster>(nullptr);
        Vis(form.get());
        TQ27Grid *grid = form->grFejltekster;
        ASSERT_TRUE(VentPaa([&] { return form->AktueltOmraade() && Linier(grid) > 0; }, 10000));
        grid->setFocus();
        form->UpdateControlStates();
        ASSERT_TRUE(form->mniNy->isEnabled());
        form->mniNy->trigger();
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "fejlNummer", QStringLiteral("577")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "linieNummer", QStringLiteral("1")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "tekst", QStringLiteral("Tabt svar.")));
        GemRaekke(grid, Tabt);
        const auto *ny = dynamic_cast<TFejlTekstStateCO *>(form->AktuelLinie());
        ASSERT_NE(ny, nullptr);
        EXPECT_TRUE(ny->fejlNummer() == 577 && !TKOVCorbaObject::IsNewID(ny))
            << Navn() << ": the new line is not shown as stored; " << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
        // Its next change goes to the line the server holds.
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "tekst", QStringLiteral("Tabt svar igen.")));
        GemRaekke(grid, false);
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        form->close();
        Lukket(form.get());
    }

    // "Kredsoplysninger" of the system administrator: a new district ("Ny") 6 "Fagkontor Syd", saved as the row is
    // left. "L&uk" closes.
    void Kredsoplysning(bool Tabt)
    {
        TfrmKredsoplysninger dialog(nullptr);
        Vis(&dialog);
        TQ27Grid *grid = dialog.grKredsoplysninger;
        ASSERT_TRUE(VentPaa([&] { return Linier(grid) > 0; }, 10000));
        dialog.UpdateControlStates();
        dialog.pbNy->click();
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "kredsNummer", QStringLiteral("6")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "navn", QStringLiteral("Fagkontor Syd")));
        GemRaekke(grid, Tabt);
        const TKredsoplysningerStateCO *ny = dialog.AktuelKreds();
        ASSERT_NE(ny, nullptr);
        EXPECT_TRUE(ny->kredsNummer() == 6 && !TKOVCorbaObject::IsNewID(ny))
            << Navn() << ": the new district is not shown as stored; " << PanelTekst(dialog.fmErrorPanel).toStdString();
        EXPECT_FALSE(dialog.fmErrorPanel->HarLinier()) << PanelTekst(dialog.fmErrorPanel).toStdString();
        QTest::mouseClick(dialog.pbLuk, Qt::LeftButton);
        Lukket(&dialog);
    }

    // An area dialog of the national administrator: a new area ("Nyt område") 977 "Tabt svar", its number and name
    // typed into the columns NummerKolonne and NavnKolonne, saved as the row is left. "L&uk" closes.
    template<class TDialog>
    void NytOmraade(bool Tabt, const char *NummerKolonne, const char *NavnKolonne)
    {
        TDialog dialog(nullptr);
        Vis(&dialog);
        TQ27Grid *grid = dialog.grOmraader;
        ASSERT_TRUE(VentPaa([&] { return Linier(grid) > 0; }, 10000));
        grid->setFocus();
        dialog.pmiNytOmraade->trigger();
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, NummerKolonne, QStringLiteral("977")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, NavnKolonne, QStringLiteral("Tabt svar")));
        GemRaekke(grid, Tabt);
        auto *ny = dynamic_cast<TKOVCorbaObject *>(dialog.AktueltOmraade());
        ASSERT_NE(ny, nullptr);
        EXPECT_TRUE(ny->GetPropertyByName(QLatin1String(NummerKolonne)).toInt() == 977 && !TKOVCorbaObject::IsNewID(ny))
            << Navn() << ": the new area is not shown as stored; " << PanelTekst(dialog.fmErrorPanel).toStdString();
        EXPECT_FALSE(dialog.fmErrorPanel->HarLinier()) << PanelTekst(dialog.fmErrorPanel).toStdString();
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        QTest::mouseClick(dialog.pbLuk, Qt::LeftButton);
        Lukket(&dialog);
    }

    // "Rediger hjælp områder".
    void HjaelpOmraade(bool Tabt) { NytOmraade<TfrmHjaelpOmraade>(Tabt, "omraadeNr", "omraadeNavn"); }
    // "Fejltekst-områder".
    void FejltekstOmraade(bool Tabt) { NytOmraade<TfrmFejltekstDelopgaver>(Tabt, "delopgaveNummer", "navn"); }

    // "Hjælp sammenhænge" of the national administrator on its first area: a new link ("&Ny") of help context 977
    // to "tabt-svar.htm", saved as the row is left and then changed. The window is closed.
    void HjaelpSammenhaeng(bool Tabt)
    {
        auto form = std::make_unique<TfrmHjaelpSammenhaeng>(nullptr);
        Vis(form.get());
        TQ27Grid *grid = form->grSammenhaeng;
        ASSERT_TRUE(VentPaa([&] { return form->AktueltOmraade() && Linier(grid) > 0; }, 10000));
        grid->setFocus();
        form->UpdateControlStates();
        ASSERT_TRUE(form->mniNy->isEnabled());
        form->mniNy->trigger();
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "ident", QStringLiteral("977")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "hyperlink", QStringLiteral("tabt-svar.htm")));
        GemRaekke(grid, Tabt);
        const auto *ny = dynamic_cast<THjaelpesammenhaengStateCO *>(form->AktuelLinie());
        ASSERT_NE(ny, nullptr);
        EXPECT_TRUE(ny->ident() == 977 && !TKOVCorbaObject::IsNewID(ny))
            << Navn() << ": the new link is not shown as stored; " << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
        // Its next change goes to the link the server holds.
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "hyperlink", QStringLiteral("tabt-svar-igen.htm")));
        GemRaekke(grid, false);
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        form->close();
        Lukket(form.get());
    }

    // "I/S Sammensætning" of the consultant on Østergård, which has no composition: "N&yt I/S", Søndergård (3001) as
    // participant 1 with 100 %, saved as the row is left. "L&uk" closes.
    void ISDeltager(bool Tabt)
    {
        VaelgOpgaveAar();
        TfrmISSammensaetning dialog(nullptr);
        Vis(&dialog);
        ASSERT_TRUE(VentPaa([&] { return dialog.btnNyIS->isEnabled(); }, 10000));
        QTest::mouseClick(dialog.btnNyIS, Qt::LeftButton);
        TQ27Grid *grid = dialog.grISDeltager;
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "kontospec", QStringLiteral("1")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "ejendom", QStringLiteral("3001")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "andel", QStringLiteral("100")));
        GemRaekke(grid, Tabt);
        // The screen reads the composition again once it is idle.
        EXPECT_TRUE(VentPaaLoekken([&] {
            const auto *deltager
                = Linier(grid) > 0 ? dynamic_cast<TISOplStateCO *>(grid->GetObjectList()->Objects(0)) : nullptr;
            return deltager && deltager->ejendom() == 3001 && !TKOVCorbaObject::IsNewID(deltager);
        })) << Navn()
            << ": the participant is not shown as stored; " << PanelTekst(dialog.fmErrorPanel).toStdString();
        EXPECT_FALSE(dialog.fmErrorPanel->HarLinier()) << PanelTekst(dialog.fmErrorPanel).toStdString();
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        QTest::mouseClick(dialog.btnLuk, Qt::LeftButton);
        Lukket(&dialog);
    }

    // "I/S Sammensætning" of the consultant, Fælles I/S (3000) chosen in the field: "Kopier periode" ends its
    // composition at the year's end and copies it from the day after. "L&uk" closes.
    void ISPeriode(bool)
    {
        VaelgOpgaveAar();
        TfrmISSammensaetning dialog(nullptr);
        Vis(&dialog);
        TQ27ComboBox *felt = dialog.cbEjendomsNr;
        ASSERT_TRUE(VentPaa([&] { return felt->text() == QLatin1String("10001"); }, 10000));
        felt->setFocus();
        QTest::keyClick(felt, Qt::Key_End);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(felt, Qt::Key_Backspace);
        QTest::keyClicks(felt, QStringLiteral("3000"));
        QTest::keyClick(felt, Qt::Key_Return);
        ASSERT_TRUE(VentPaaLoekken([&] { return dialog.btnKopiPeriode->isEnabled(); }, 10000));
        QTest::mouseClick(dialog.btnKopiPeriode, Qt::LeftButton);
        EXPECT_TRUE(VentPaaLoekken([&] {
            return dialog.edTilDato->GetEmbeddedObject()->AsInteger() == DemoDato(0, 1231);
        })) << Navn()
            << ": the period is not shown ending on the day; " << PanelTekst(dialog.fmErrorPanel).toStdString();
        EXPECT_FALSE(dialog.fmErrorPanel->HarLinier()) << PanelTekst(dialog.fmErrorPanel).toStdString();
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        QTest::mouseClick(dialog.btnLuk, Qt::LeftButton);
        Lukket(&dialog);
    }
};

TEST_P(HovedmodulOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<HovedmodulOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, HovedmodulOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"Bruger", "SikkerhedFacade.gemBruger", {"bruger", "bruger_opl", "legalisering"},
                          &HovedmodulOpretteSkaermeTabtSvarTest::Bruger},
        TSkaerm{"Legalisering", "SikkerhedFacade.gemLegalisering", {"legalisering"},
            &HovedmodulOpretteSkaermeTabtSvarTest::Legalisering},
        TSkaerm{"KredsAfdeling", "StamoplysningerFacade.saveKredsAfd", {"kreds_afd", "kreds_afd_kontakt"},
            &HovedmodulOpretteSkaermeTabtSvarTest::Afdeling},
        TSkaerm{"Kreds", "StamoplysningerFacade.saveKreds", {"kreds", "kreds_opl", "kreds_afd"},
            &HovedmodulOpretteSkaermeTabtSvarTest::Kreds},
        TSkaerm{"KredsKontakt", "StamoplysningerFacade.saveKredsAfdKontakt", {"kreds_afd_kontakt"},
            &HovedmodulOpretteSkaermeTabtSvarTest::Kontakt},
        TSkaerm{"LandOplysning", "SupplerendeOplysningerFacade.gemLandSupplerendeOplysning", {"suppl_vaerdi"},
            &HovedmodulOpretteSkaermeTabtSvarTest::LandOplysning},
        TSkaerm{"Landskoersel", "SupplerendeOplysningerFacade.gemLandslog", {"suppl_landslog", "suppl_landsloglinie"},
            &HovedmodulOpretteSkaermeTabtSvarTest::Landskoersel},
        TSkaerm{"Fejltekst", "StamoplysningerFacade.saveFejltekst", {"fejltekst"},
            &HovedmodulOpretteSkaermeTabtSvarTest::Fejltekst},
        TSkaerm{"Kredsoplysning", "SikkerhedFacade.gemKredsoplysninger", {"kreds", "kreds_sikkerhed"},
            &HovedmodulOpretteSkaermeTabtSvarTest::Kredsoplysning},
        TSkaerm{"HjaelpOmraade", "StamoplysningerFacade.saveHjaelpeOmraade", {"hjaelp_omraade"},
            &HovedmodulOpretteSkaermeTabtSvarTest::HjaelpOmraade},
        TSkaerm{"FejltekstOmraade", "StamoplysningerFacade.saveFejltekstDelopgave", {"fejltekst_delopgave"},
            &HovedmodulOpretteSkaermeTabtSvarTest::FejltekstOmraade},
        TSkaerm{"HjaelpSammenhaeng", "StamoplysningerFacade.saveHjaelpeSammenhaeng", {"hjaelp_link"},
            &HovedmodulOpretteSkaermeTabtSvarTest::HjaelpSammenhaeng},
        TSkaerm{"ISDeltager", "StamoplysningerFacade.savePartner", {"is_periode", "is_deltager"},
            &HovedmodulOpretteSkaermeTabtSvarTest::ISDeltager},
        TSkaerm{"ISPeriode", "StamoplysningerFacade.copyPartnerShipPeriode", {"is_periode", "is_deltager"},
            &HovedmodulOpretteSkaermeTabtSvarTest::ISPeriode}),
    TSkaerm::Navngiv);

} // namespace HovedmodulOpretteSkaermeTabtSvarTest
} // namespace StandinTest
