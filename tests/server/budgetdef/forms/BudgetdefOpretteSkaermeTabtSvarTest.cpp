// The screens of the budget definition that store an object, each job answered and with its first answer lost,
// as the national administrator LANDSADM.

#include <functional>
#include <memory>
#include <string>

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/ProduktStateCO.h"
#include "interfaces/budget/co/ValgmulighedStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetDefLinieIntervalStateCO.h"
#include "modules/budget/businessclasses/BudgetDefLinieStateCO.h"
#include "modules/budget/businessclasses/BudgetKonteringStateCO.h"
#include "modules/budget/businessclasses/BudgetSupLinieStateCO.h"
#include "modules/budget/businessclasses/BudgetVersionStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionslinieStateCO.h"
#include "modules/budget/forms/FBudgetKontering.h"
#include "modules/budget/forms/FBudgetSupploplysninger.h"
#include "modules/budget/forms/FBudgetVersioner.h"
#include "modules/budget/forms/FSupploplysningerdropdown.h"
#include "modules/budget/forms/kalkuler/FKalkuleKontoInterval.h"
#include "modules/budget/forms/kalkuler/FKalkuleKopi.h"
#include "modules/budget/forms/kalkuler/FKalkuledefinition.h"
#include "modules/budget/forms/kalkuler/FKalkuleoversigt.h"
#include "modules/budget/forms/kalkuler/FKonteringKontoInterval.h"
#include "modules/budget/forms/kalkuler/FProdukt.h"
#include "modules/budget/forms/opsaetning/FBudgetdefinition.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace StandinTest {
namespace BudgetdefOpretteSkaermeTabtSvarTest {

class BudgetdefOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<BudgetSkaermTest, BudgetdefOpretteSkaermeTabtSvarTest>
{
protected:
    using BudgetSkaermTest::Skriv;

    // The national administrator changes the definition from a district of his own.
    static constexpr int kLandsKreds = 775;

    TPaalogning Paalogning() const override
    {
        return {.Bruger = QStringLiteral("LANDSADM"),
            .Kode = QStringLiteral("landsadm"),
            .Brugertype = 12,
            .Ejendom = 0,
            .BrugerNavn = true};
    }

    // Leaves the current row with Tast; where the answer was lost, comes back and leaves it once more.
    static void ForladRaekke(TQ27Grid *Grid, Qt::Key Tast, bool Tabt)
    {
        const auto tast = [Grid](Qt::Key T) {
            QTest::keyClick(Grid->Editor() ? Grid->Editor() : static_cast<QWidget *>(Grid), T);
            Vent();
        };
        tast(Tast);
        if (Tabt) {
            tast(Tast == Qt::Key_Up ? Qt::Key_Down : Qt::Key_Up);
            tast(Tast);
        }
    }

    // Focuses Grid and chooses Ny, an item that Form enables there, for a new row.
    static void NyRaekke(TfrmQ27 *Form, QWidget *Grid, QAction *Ny)
    {
        Grid->setFocus();
        Vent();
        Form->UpdateControlStates();
        ASSERT_TRUE(Ny->isEnabled());
        Ny->trigger();
        Vent();
    }

    // Chooses Tekst in Liste with the arrow keys and leaves it with Tast.
    static void Vaelg(TQ27ObjectComboBox *Liste, const QString &Tekst, Qt::Key Tast)
    {
        Liste->setFocus();
        for (int i = 0; i < Liste->Items()->Count() && Liste->text() != Tekst; ++i)
            QTest::keyClick(Liste, Qt::Key_Down);
        ASSERT_EQ(Liste->text(), Tekst);
        QTest::keyClick(Liste, Tast);
        Vent();
    }

    // After the first save the new object is shown as stored, and no error (nor that the server may have kept
    // it) is shown.
    void SomGemt(const TfmErrorPanel *Panel, const TKOVForretningsKlasse *Obj)
    {
        EXPECT_FALSE(Panel->HarLinier()) << Navn() << ": " << PanelTekst(Panel).toStdString();
        ASSERT_NE(Obj, nullptr) << Navn();
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(Obj)) << Navn() << ": shown as not stored";
    }

    // No error is shown, and Knap closes Form.
    void LukUdenFejl(QWidget *Form, const TfmErrorPanel *Panel, QPushButton *Knap)
    {
        EXPECT_FALSE(Panel->HarLinier()) << Navn() << ": " << PanelTekst(Panel).toStdString();
        QTest::keyClick(Knap, Qt::Key_Space);
        Lukket(Form);
    }

public:
    // The budget versions: a new version 2 "Forsøg" (from the pop-up menu), saved as the row is left with Up.
    // "L&uk" closes.
    void Version(bool Tabt)
    {
        FSystem->SetAktuelKredsnr(kLandsKreds);
        std::unique_ptr<TfrmBudgetVersioner> dialog(TfrmQ27Dialog::Create<TfrmBudgetVersioner>());
        dialog->Initialiser(QStringLiteral("-1"), 0);
        Vis(dialog.get());
        TQ27TreeGrid *grid = dialog->grVersion;
        ASSERT_NO_FATAL_FAILURE(NyRaekke(dialog.get(), grid, dialog->mniNyVersion));
        const int ny = grid->GetObjectList()->IndexOf(dialog->AktuelVersion());
        ASSERT_GE(ny, 0);
        Skriv(grid, 0, ny, QStringLiteral("2"));
        Skriv(grid, 1, ny, QString::fromUtf8("Forsøg"));
        ForladRaekke(grid, Qt::Key_Up, Tabt);
        LukUdenFejl(dialog.get(), dialog->fmErrorPanel, dialog->btnLuk);
    }

    // Supplementary budget information: the land-level value 42 of "Antal ansatte" in "Supplerende oplysninger
    // A", saved as its row is left. "OK" closes.
    void BudgetSup(bool Tabt)
    {
        FSystem->SetopgaveValgFradato(20260101);
        FSystem->SetopgaveValgTildato(20261231);
        std::unique_ptr<TfrmBudgetSupploplysninger> dialog(
            TfrmQ27Dialog::Create<TfrmBudgetSupploplysninger>(static_cast<QWidget *>(nullptr)));
        Vis(dialog.get());
        ASSERT_NO_FATAL_FAILURE(Vaelg(dialog->cmbOpgave, QStringLiteral("Supplerende oplysninger A"), Qt::Key_Return));
        TQ27BudgetGrid *grid = dialog->grMain;
        int ansatte = -1;
        for (int i = 0; i < grid->GetObjectList()->Count(); ++i)
            if (static_cast<TBudgetSupLinieStateCO *>(Linie(grid, i))->tekst() == u"Antal ansatte")
                ansatte = i;
        ASSERT_GE(ansatte, 0);
        Skriv(grid, 1, ansatte, QStringLiteral("42"));
        ForladRaekke(grid, ansatte > 0 ? Qt::Key_Up : Qt::Key_Down, Tabt);
        LukUdenFejl(dialog.get(), dialog->fmErrorPanel, dialog->btnOK);
    }

    // The code table of the supplementary items: a new value 9 "Fjerkræ" of item 101, saved as its row is left
    // with Up. "OK" closes.
    void Valgmulighed(bool Tabt)
    {
        FSystem->SetAktuelKredsnr(kLandsKreds);
        std::unique_ptr<TfrmSupploplysningerdropdown> dialog(
            TfrmQ27Dialog::Create<TfrmSupploplysningerdropdown>(static_cast<QWidget *>(nullptr)));
        Vis(dialog.get());
        TQ27BudgetGrid *grid = dialog->grMain;
        ASSERT_TRUE(VentPaa([grid] { return grid->GetObjectList() && grid->GetObjectList()->Count() > 0; }));
        grid->GotoCell(0, grid->FixedRows());
        dialog->UpdateControlStates();
        ASSERT_TRUE(dialog->mniNy->isEnabled());
        dialog->mniNy->trigger();
        Vent();
        const int r = grid->GetObjectList()->IndexOf(dialog->AktuelPost());
        ASSERT_GE(r, 0);
        Skriv(grid, 0, r, QStringLiteral("101"));
        Skriv(grid, 3, r, QStringLiteral("9"));
        Skriv(grid, 4, r, QStringLiteral("9"));
        Skriv(grid, 5, r, QString::fromUtf8("Fjerkræ"));
        ForladRaekke(grid, Qt::Key_Up, Tabt);
        LukUdenFejl(dialog.get(), dialog->fmErrorPanel, dialog->btnOK);
    }

    // "Budgetkonto-sammenhænge": a new link 3000 00 - 3999 99 "Maskiner" of version 0 typed into the empty last
    // row and saved as the row is left with Up, and shown as stored; then its text changed to "Maskiner og
    // redskaber" and left again. "OK" closes.
    void Kontering([[maybe_unused]] bool Tabt)
    {
        FSystem->SetAktuelKredsnr(kLandsKreds);
        std::unique_ptr<TfrmBudgetKontering> dialog(TfrmQ27Dialog::Create<TfrmBudgetKontering>());
        dialog->VaelgVersion(0);
        Vis(dialog.get());
        TQ27BudgetGrid *grid = dialog->grMain;
        ASSERT_TRUE(VentPaa([grid] { return Linier(grid) == 1; })) << "version 0's link";
        const auto skriv = [grid](const char *Egenskab, const QString &Tekst) {
            Skriv(grid, Kolonne(grid, QLatin1String(Egenskab)), 1, Tekst);
        };
        skriv("tekst", QStringLiteral("Maskiner"));
        skriv("tmpKonteringKontoFra", QStringLiteral("300000"));
        skriv("tmpKonteringKontoTil", QStringLiteral("399999"));
        ForladRaekke(grid, Qt::Key_Up, false);
        // The table's reconnect logs on anew in district 4, where the links may only be read.
        FSystem->SetAktuelKredsnr(kLandsKreds);
        ASSERT_TRUE(VentPaa([grid] { return Linier(grid) == 2; }));
        ASSERT_NO_FATAL_FAILURE(SomGemt(dialog->frameErrorPanel, Linie(grid, 1)));
        skriv("tekst", QStringLiteral("Maskiner og redskaber"));
        ForladRaekke(grid, Qt::Key_Up, false);
        LukUdenFejl(dialog.get(), dialog->frameErrorPanel, dialog->btnOK);
    }

    // "Kalkuleoversigt": a new definition (Ctrl+Y) 300 - 300 "Kvæg" of next year, saved as its row is left and
    // shown as stored; then renamed "Kvæg og får" and left again. The window closes.
    void Kalkuledefinition([[maybe_unused]] bool Tabt)
    {
        FSystem->SetAktuelKredsnr(kLandsKreds);
        const QString aar = QString::number(Hovedmodul::DemoAar() + 1);
        auto form = std::make_unique<TfrmKalkuleoversigt>();
        Vis(form.get());
        TQ27BudgetGrid *grid = form->grid;
        ASSERT_TRUE(VentPaa([grid] { return Linier(grid) > 0; }));
        grid->setFocus();
        grid->GotoCell(Kolonne(grid, QStringLiteral("navn")), grid->FixedRows());
        form->UpdateControlStates();
        form->NyKalkuledefinition();
        Vent();
        const auto linie = [grid](const QString &Navn) {
            for (int i = 0; i < Linier(grid); ++i)
                if (static_cast<TKalkuledefinitionStateCO *>(Linie(grid, i))->navn() == Navn)
                    return i;
            return -1;
        };
        const int ny = linie(QString());
        ASSERT_GE(ny, 0);
        const auto skriv = [grid](int Raekke, const char *Egenskab, const QString &Tekst) {
            Skriv(grid, Kolonne(grid, QLatin1String(Egenskab)), Raekke, Tekst);
        };
        skriv(ny, "prodgrenFra", QStringLiteral("300"));
        skriv(ny, "prodgrenTil", QStringLiteral("300"));
        skriv(ny, "navn", QString::fromUtf8("Kvæg"));
        skriv(ny, "periodeFra", QStringLiteral("0101") + aar);
        skriv(ny, "periodeTil", QStringLiteral("3112") + aar);
        EXPECT_TRUE(grid->UpdateCurrentRow()) << Navn();
        Vent();
        // The table's reconnect logs on anew in district 4, where the definitions may only be read.
        FSystem->SetAktuelKredsnr(kLandsKreds);
        const int kvaeg = linie(QString::fromUtf8("Kvæg"));
        ASSERT_GE(kvaeg, 0) << Navn();
        ASSERT_NO_FATAL_FAILURE(SomGemt(form->fmErrorPanel, Linie(grid, kvaeg)));
        skriv(kvaeg, "navn", QString::fromUtf8("Kvæg og får"));
        EXPECT_TRUE(grid->UpdateCurrentRow()) << Navn();
        Vent();
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << Navn() << ": " << PanelTekst(form->fmErrorPanel).toStdString();
        form->close();
        Lukket(form.get());
    }

    // "Kalkuleoversigt": "Kopier til miljø" in the selection mode orders the copy, which the server's message
    // tells and the cancel offers. The window closes.
    void KalkuleKopiBestilling([[maybe_unused]] bool Tabt)
    {
        FSystem->SetAktuelKredsnr(kLandsKreds);
        auto form = std::make_unique<TfrmKalkuleoversigt>();
        Vis(form.get());
        TQ27BudgetGrid *grid = form->grid;
        ASSERT_TRUE(VentPaa([grid] { return Linier(grid) > 0; }));
        grid->setFocus();
        grid->FocusCell(Kolonne(grid, QStringLiteral("navn")), grid->FixedRows(), true);
        form->rbVisUdvalgte->click();
        Vent();
        ASSERT_TRUE(form->mniKopierTilMiljoe->isEnabled());
        FBeskeder.clear();
        form->mniKopierTilMiljoe->trigger();
        Vent();
        FSystem->SetAktuelKredsnr(kLandsKreds);
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << Navn() << ": " << PanelTekst(form->fmErrorPanel).toStdString();
        ASSERT_EQ(FBeskeder.size(), 1) << Navn();
        EXPECT_TRUE(FBeskeder.at(0).contains(QString::fromUtf8(" er bestilt til kørsel den ")))
            << Navn() << ": " << FBeskeder.at(0).toStdString();
        EXPECT_TRUE(form->mniAnnullerKopierTilMiljoe->isEnabled()) << Navn();
        form->close();
        Lukket(form.get());
    }

    // The lines of this year's "Planteavl" definition: a new line (Ctrl+Y) 25 "Kalk", saved as its row is left
    // and shown as stored; then renamed "Kalk og mergel" and left again. "OK" closes.
    void KalkuleLinie([[maybe_unused]] bool Tabt)
    {
        FSystem->SetAktuelKredsnr(kLandsKreds);
        TKOVObjectList *definitioner = SystemKlasse()->BudgetFacade()->listKalkuleDefinition();
        const auto frigiv = qScopeGuard([&definitioner] { FreeAndNilObjectList(definitioner); });
        TKalkuledefinitionStateCO *plante = nullptr;
        for (int i = 0; definitioner && i < definitioner->Count(); ++i) {
            auto *d = static_cast<TKalkuledefinitionStateCO *>(definitioner->Objects(i));
            if (d->navn() == u"Planteavl"
                && (!plante || d->periodeFra()->AsInteger() > plante->periodeFra()->AsInteger()))
                plante = d;
        }
        ASSERT_NE(plante, nullptr);
        std::unique_ptr<TfrmKalkuledefinition> dialog(TfrmQ27Dialog::Create<TfrmKalkuledefinition>());
        dialog->Aabn(plante);
        Vis(dialog.get());
        TQ27BudgetGrid *grid = dialog->grid;
        ASSERT_TRUE(VentPaa([grid] { return Linier(grid) >= 5; }));
        grid->setFocus();
        grid->GotoCell(Kolonne(grid, QStringLiteral("tekst")), grid->FixedRows());
        dialog->UpdateControlStates();
        ASSERT_TRUE(dialog->mniNyKalkulelinje->isEnabled());
        dialog->mniNyKalkulelinje->trigger();
        Vent();
        const auto linie = [grid](int Nr) {
            for (int i = 0; i < Linier(grid); ++i)
                if (static_cast<TKalkuledefinitionslinieStateCO *>(Linie(grid, i))->linienr() == Nr)
                    return i;
            return -1;
        };
        const auto skriv = [grid](int Raekke, const char *Egenskab, const QString &Tekst) {
            Skriv(grid, Kolonne(grid, QLatin1String(Egenskab)), Raekke, Tekst);
        };
        const int ny = grid->GetObjectList()->IndexOf(dialog->AktuelLinie());
        ASSERT_GE(ny, 0);
        ASSERT_TRUE(TKOVCorbaObject::IsNewID(Linie(grid, ny)));
        skriv(ny, "linienr", QStringLiteral("25"));
        skriv(ny, "tekst", QStringLiteral("Kalk"));
        EXPECT_TRUE(grid->UpdateCurrentRow()) << Navn();
        Vent();
        FSystem->SetAktuelKredsnr(kLandsKreds);
        const int gemt = linie(25);
        ASSERT_GE(gemt, 0) << Navn();
        ASSERT_NO_FATAL_FAILURE(SomGemt(dialog->fmErrorPanel, Linie(grid, gemt)));
        skriv(gemt, "tekst", QStringLiteral("Kalk og mergel"));
        EXPECT_TRUE(grid->UpdateCurrentRow()) << Navn();
        Vent();
        LukUdenFejl(dialog.get(), dialog->fmErrorPanel, dialog->btnOk);
    }

    // "Produkt": a new product (Ctrl+Y) 577 "Gødning", saved as its row is left and shown as stored; then renamed
    // "Gødning og kalk" and left again. "OK" closes.
    void Produkt([[maybe_unused]] bool Tabt)
    {
        FSystem->SetAktuelKredsnr(kLandsKreds);
        std::unique_ptr<TfrmProdukt> dialog(TfrmQ27Dialog::Create<TfrmProdukt>());
        dialog->Aabn(0, false);
        Vis(dialog.get());
        TQ27BudgetGrid *grid = dialog->grProdukt;
        ASSERT_TRUE(VentPaa([grid] { return Linier(grid) >= 3; }));
        grid->setFocus();
        grid->GotoCell(0, grid->FixedRows());
        dialog->UpdateControlStates();
        ASSERT_TRUE(dialog->mniNytProdukt->isEnabled());
        dialog->mniNytProdukt->trigger();
        Vent();
        const auto linie = [grid](int Nr) {
            for (int i = 0; i < Linier(grid); ++i)
                if (static_cast<TProduktStateCO *>(Linie(grid, i))->produktNr() == Nr)
                    return i;
            return -1;
        };
        const auto skriv = [grid](int Raekke, const char *Egenskab, const QString &Tekst) {
            Skriv(grid, Kolonne(grid, QLatin1String(Egenskab)), Raekke, Tekst);
        };
        const int ny = grid->GetObjectList()->IndexOf(dialog->AktueltProdukt());
        ASSERT_GE(ny, 0);
        skriv(ny, "produktNr", QStringLiteral("577"));
        skriv(ny, "produktTekst", QString::fromUtf8("Gødning"));
        EXPECT_TRUE(grid->UpdateCurrentRow()) << Navn();
        Vent();
        // The table's reconnect logs on anew in district 4, where the products may only be read.
        FSystem->SetAktuelKredsnr(kLandsKreds);
        const int gemt = linie(577);
        ASSERT_GE(gemt, 0) << Navn();
        ASSERT_NO_FATAL_FAILURE(SomGemt(dialog->frameErrorPanel, Linie(grid, gemt)));
        skriv(gemt, "produktTekst", QString::fromUtf8("Gødning og kalk"));
        EXPECT_TRUE(grid->UpdateCurrentRow()) << Navn();
        Vent();
        LukUdenFejl(dialog.get(), dialog->frameErrorPanel, dialog->btnOK);
    }

    // "Budgetdefinition": a new line 995 "Ny linje" in "Resultatbudget" (from the menu), with the name account
    // Navnekonto where given, saved as its row is left with Up and shown as stored; then renamed "Ny linje
    // rettet" and left again. The window closes.
    void DefinitionsLinie(bool Tabt, const QString &Navnekonto)
    {
        FSystem->SetAktuelKredsnr(kLandsKreds);
        auto form = std::make_unique<TfrmBudgetdefinition>();
        Vis(form.get());
        ASSERT_NO_FATAL_FAILURE(Vaelg(form->cmbBudgettype, QStringLiteral("Resultatbudget"), Qt::Key_Tab));
        TQ27BudgetGrid *grid = form->grMain;
        ASSERT_NO_FATAL_FAILURE(NyRaekke(form.get(), grid, form->mniNyLinie));
        const auto *ny = form->AktuelLinie();
        const int r = grid->GetObjectList()->IndexOf(ny);
        ASSERT_GT(r, 0) << "after the first line";
        const auto skriv = [grid, r](const char *Egenskab, const QString &Tekst) {
            Skriv(grid, Kolonne(grid, QLatin1String(Egenskab)), r, Tekst);
        };
        skriv("linienr", QStringLiteral("995"));
        skriv("linieTekst", QStringLiteral("Ny linje"));
        if (!Navnekonto.isEmpty())
            skriv("navneKontoNr", Navnekonto);
        ForladRaekke(grid, Qt::Key_Up, Tabt);
        // The table's reconnect logs on anew in district 4, where the definition may only be read.
        FSystem->SetAktuelKredsnr(kLandsKreds);
        ASSERT_NO_FATAL_FAILURE(SomGemt(form->fmErrorPanel, Linie(grid, r)));
        skriv("linieTekst", QStringLiteral("Ny linje rettet"));
        EXPECT_EQ(Linier(form->grDetail), Navnekonto.isEmpty() ? 0 : 1) << Navn() << ": the stored line's intervals";
        ForladRaekke(grid, Qt::Key_Up, false);
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << Navn() << ": " << PanelTekst(form->fmErrorPanel).toStdString();
        form->close();
        Lukket(form.get());
    }
    void DefLinie(bool Tabt) { DefinitionsLinie(Tabt, QString()); }
    // The same with the name account 3010 00, whose interval the server adds to the line.
    void DefLinieMedNavnekonto(bool Tabt) { DefinitionsLinie(Tabt, QStringLiteral("301000")); }

    // "Budgetdefinition": a new account interval 9700 00 - 9710 99 of the first line of "Resultatbudget" (the
    // pop-up menu's "Ny detaillinje"), saved as its row is left with Down and shown as stored; then its end
    // changed to 9720 99 and left again. The window closes.
    void DefinitionsInterval(bool Tabt)
    {
        FSystem->SetAktuelKredsnr(kLandsKreds);
        auto form = std::make_unique<TfrmBudgetdefinition>();
        Vis(form.get());
        ASSERT_NO_FATAL_FAILURE(Vaelg(form->cmbBudgettype, QStringLiteral("Resultatbudget"), Qt::Key_Tab));
        TQ27BudgetGrid *grid = form->grDetail;
        ASSERT_TRUE(VentPaa([grid] { return Linier(grid) > 0; })) << "the first line's intervals";
        const int foer = Linier(grid);
        grid->GotoCell(Kolonne(grid, QStringLiteral("fraintervalKontonummer")), grid->FixedRows() + foer - 1);
        ASSERT_NO_FATAL_FAILURE(NyRaekke(form.get(), grid, form->pmiNyInterval));
        TBudgetDefLinieIntervalStateCO *ny = form->AktuelInterval();
        ASSERT_NE(ny, nullptr);
        ASSERT_TRUE(TKOVCorbaObject::IsNewID(ny));
        const int r = grid->GetObjectList()->IndexOf(ny);
        ASSERT_GE(r, 0);
        const auto skriv = [grid, r](const char *Egenskab, const QString &Tekst) {
            Skriv(grid, Kolonne(grid, QLatin1String(Egenskab)), r, Tekst);
        };
        skriv("fraintervalKontonummer", QStringLiteral("970000"));
        skriv("tilintervalKontonummer", QStringLiteral("971099"));
        ForladRaekke(grid, Qt::Key_Down, Tabt);
        // The table's reconnect logs on anew in district 4, where the definition may only be read.
        FSystem->SetAktuelKredsnr(kLandsKreds);
        const auto linie = [grid] {
            for (int i = 0; i < Linier(grid); ++i)
                if (static_cast<TBudgetDefLinieIntervalStateCO *>(Linie(grid, i))->fraintervalKontonummer()->AsInteger()
                    == 970000)
                    return i;
            return -1;
        };
        const int gemt = linie();
        ASSERT_GE(gemt, 0) << Navn() << ": the new interval is gone from the screen";
        ASSERT_NO_FATAL_FAILURE(SomGemt(form->fmErrorPanel, Linie(grid, gemt)));
        EXPECT_EQ(Linier(grid), foer + 1) << Navn() << ": the line's intervals";
        Skriv(grid, Kolonne(grid, QStringLiteral("tilintervalKontonummer")), gemt, QStringLiteral("972099"));
        ForladRaekke(grid, Qt::Key_Down, false);
        EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << Navn() << ": " << PanelTekst(form->fmErrorPanel).toStdString();
        form->close();
        Lukket(form.get());
    }

    // An account interval dialog with one stored interval (Dialog shown by Aabn): a new interval (the pop-up
    // menu's "Ny", above the stored one) 9700 00 - 9710 99, saved as the row is left with Down and shown as
    // stored; then its end changed to 9720 99 and left again. "OK" closes.
    void NytKontoInterval(bool Tabt, TfrmKontoIntervalSuper *Dialog, const std::function<void()> &Aabn)
    {
        FSystem->SetAktuelKredsnr(kLandsKreds);
        Aabn();
        Vis(Dialog);
        TQ27Grid *grid = Dialog->grKontoInterval;
        ASSERT_TRUE(VentPaa([grid] { return Linier(grid) == 1; })) << Navn() << ": the stored interval";
        ASSERT_NO_FATAL_FAILURE(NyRaekke(Dialog, grid, Dialog->pmiNy));
        const int r = grid->GetObjectList()->IndexOf(Dialog->AktueltObjekt());
        ASSERT_EQ(r, 0) << Navn();
        Skriv(grid, 0, r, QStringLiteral("970000"));
        Skriv(grid, 1, r, QStringLiteral("971099"));
        ForladRaekke(grid, Qt::Key_Down, Tabt);
        // The table's reconnect logs on anew in district 4, where the intervals may only be read.
        FSystem->SetAktuelKredsnr(kLandsKreds);
        ASSERT_NO_FATAL_FAILURE(SomGemt(Dialog->fmErrorPanel, Linie(grid, r)));
        Skriv(grid, 1, r, QStringLiteral("972099"));
        ForladRaekke(grid, Qt::Key_Down, false);
        LukUdenFejl(Dialog, Dialog->fmErrorPanel, Dialog->btnOK);
    }

    // A calculation definition line's account intervals (its first line that has one).
    void KalkuleKontoInterval(bool Tabt)
    {
        const QString linie = QString::number(Count("SELECT min(linie_id) FROM budget_kalkuledef_interval"));
        const QString definition = QString::number(Count("SELECT kalkuledef_id FROM budget_kalkuledef_linie WHERE id = "
                                                         "(SELECT min(linie_id) FROM budget_kalkuledef_interval)"));
        std::unique_ptr<TfrmKalkuleKontoInterval> dialog(TfrmQ27Dialog::Create<TfrmKalkuleKontoInterval>());
        NytKontoInterval(Tabt, dialog.get(), [&] { dialog->Aabn(definition, linie); });
    }

    // "Kalkulekopi" of this year's first definition, with the method Metode (the chosen definitions: this year's
    // all): the definitions copied to a year later with "&Kopier" and Yes; where the answer was lost "&Kopier"
    // is pressed once more. "L&uk" closes.
    void KalkuleKopi(bool Tabt, int Metode)
    {
        const int dag = Hovedmodul::DemoAar() * 10000 + 101;
        const QString definition = QString::number(
            Count("SELECT min(id) FROM budget_kalkuledef WHERE periode_fra = " + std::to_string(dag)));
        const TEjetObjektListe udvalgte(Facade()->listKalkuleDefinitionPaaDato(dag));
        std::unique_ptr<TfrmKalkuleKopi> dialog(TfrmQ27Dialog::Create<TfrmKalkuleKopi>());
        dialog->IndlaesKopiLinier(udvalgte.get(), Metode, definition);
        Vis(dialog.get());
        ASSERT_TRUE(VentPaa([&dialog] { return Linier(dialog->grKopiKalkule) == 2; }));
        QTest::keyClick(dialog->btnKopier, Qt::Key_Space);
        Vent();
        if (Tabt) {
            QTest::keyClick(dialog->btnKopier, Qt::Key_Space);
            Vent();
        }
        EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(TfrmKalkuleKopi::KalkulerKopieret))
            << Navn() << ": " << PanelTekst(dialog->fmErrorPanel).toStdString();
        EXPECT_FALSE(dialog->btnKopier->isEnabled()) << Navn();
        QTest::keyClick(dialog->btnLuk, Qt::Key_Space);
        Lukket(dialog.get());
    }

    void AlleKalkuler(bool Tabt) { KalkuleKopi(Tabt, TfrmKalkuleKopi::EnDefinition); }
    void UdvalgteKalkuler(bool Tabt) { KalkuleKopi(Tabt, TfrmKalkuleKopi::UdvalgteDefinitioner); }

    // The account intervals of version 0's link "Omsætning".
    void KonteringKontoInterval(bool Tabt)
    {
        const QString kontering = QString::number(Count("SELECT id FROM budget_kontering WHERE version_nr = 0"));
        std::unique_ptr<TfrmKonteringKontoInterval> dialog(TfrmQ27Dialog::Create<TfrmKonteringKontoInterval>());
        NytKontoInterval(Tabt, dialog.get(), [&] { dialog->Aabn(kontering); });
    }
};

TEST_P(BudgetdefOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<BudgetdefOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, BudgetdefOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"BudgetVersion", "BudgetFacade.saveBudgetVersion", {"budget_version"},
                          &BudgetdefOpretteSkaermeTabtSvarTest::Version},
        TSkaerm{"Supplerende", "BudgetFacade.saveBudgetSup", {"budget_sup_vaerdi"},
            &BudgetdefOpretteSkaermeTabtSvarTest::BudgetSup},
        TSkaerm{"Valgmulighed", "BudgetFacade.saveValgmulighed", {"budget_valgmulighed"},
            &BudgetdefOpretteSkaermeTabtSvarTest::Valgmulighed},
        TSkaerm{"Kontering", "BudgetFacade.saveBudgetKontering", {"budget_kontering"},
            &BudgetdefOpretteSkaermeTabtSvarTest::Kontering},
        TSkaerm{"Kalkuledefinition", "BudgetFacade.saveKalkuleDefinition", {"budget_kalkuledef"},
            &BudgetdefOpretteSkaermeTabtSvarTest::Kalkuledefinition},
        TSkaerm{"KalkuleKopiBestilling", "BudgetFacade.opretKalkuleKopiBestillingDefault", {"budget_kopi_bestilling"},
            &BudgetdefOpretteSkaermeTabtSvarTest::KalkuleKopiBestilling},
        TSkaerm{"KalkuleKopi", "BudgetFacade.kopierKalkuler", {"budget_kalkuledef", "budget_kalkuledef_linie"},
            &BudgetdefOpretteSkaermeTabtSvarTest::AlleKalkuler},
        TSkaerm{"UdvalgteKalkulerKopi", "BudgetFacade.kopierUdvalgteKalkuler",
            {"budget_kalkuledef", "budget_kalkuledef_linie"}, &BudgetdefOpretteSkaermeTabtSvarTest::UdvalgteKalkuler},
        TSkaerm{"KalkuleLinie", "BudgetFacade.saveKalkuleLinie",
            {"budget_kalkuledef_linie", "budget_kalkuledef_interval"},
            &BudgetdefOpretteSkaermeTabtSvarTest::KalkuleLinie},
        TSkaerm{
            "Produkt", "BudgetFacade.saveProdukt", {"budget_produkt"}, &BudgetdefOpretteSkaermeTabtSvarTest::Produkt},
        TSkaerm{"Definitionslinie", "BudgetFacade.saveBudgetDefLinie", {"budget_def_linie", "budget_def_linie_mer"},
            &BudgetdefOpretteSkaermeTabtSvarTest::DefLinie},
        TSkaerm{"DefinitionslinieMedNavnekonto", "BudgetFacade.saveBudgetDefLinieUpdateInterval",
            {"budget_def_linie", "budget_def_linie_mer", "budget_def_interval"},
            &BudgetdefOpretteSkaermeTabtSvarTest::DefLinieMedNavnekonto},
        TSkaerm{"Definitionsinterval", "BudgetFacade.saveBudgetDefLinieIntv",
            {"budget_def_interval", "budget_def_interval_mer"},
            &BudgetdefOpretteSkaermeTabtSvarTest::DefinitionsInterval},
        TSkaerm{"KalkuleKontoInterval", "BudgetFacade.saveKalkuleKontoInterval", {"budget_kalkuledef_interval"},
            &BudgetdefOpretteSkaermeTabtSvarTest::KalkuleKontoInterval},
        TSkaerm{"KonteringKontoInterval", "BudgetFacade.saveKonteringKontoInterval", {"budget_kontering_interval"},
            &BudgetdefOpretteSkaermeTabtSvarTest::KonteringKontoInterval}),
    TSkaerm::Navngiv);

} // namespace BudgetdefOpretteSkaermeTabtSvarTest
} // namespace StandinTest
