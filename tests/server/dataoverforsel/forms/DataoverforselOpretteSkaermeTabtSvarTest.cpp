// The data-transfer screens that store a rule, a group or a link, delete an invoice's line, or give an annual
// report through the business portal, each job answered and with its first answer lost.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMessagingBox.h"
#include "modules/bestillingsmodul/businessclasses/RegnskabStateCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentStateCO.h"
#include "modules/dataoverforsel/businessclasses/LaanRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/MangledeVaretekstStateCO.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/forms/control/FControlBilagLink.h"
#include "modules/dataoverforsel/forms/control/FControlFaktura.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselGruppeTilKonto.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselGrupper.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselRealkredit.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselVareGruppe.h"
#include "modules/dataoverforsel/forms/regler/FBilagskonteringAK.h"
#include "modules/dataoverforsel/forms/regler/FKundesegmentAK.h"
#include "modules/dataoverforsel/forms/regler/FLeverandoerMellemregningAK.h"
#include "modules/dataoverforsel/forms/regler/FMomsTeksterAK.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterDropAK.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelAK.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelLandAK.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterKontokoblingAK.h"
#include "modules/dataoverforsel/forms/regnskab/FRegnskab.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaStateCO.h"
#include "modules/kasseregistrering/controlclasses/KontoKoblingController.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/forms/FChromiumViewer.h"
#include "modules/main/forms/Modules.h"
#include "platform/Kalender.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/dataoverforsel/forms/control/KoblingsDialog.h"

namespace StandinTest {
namespace DataoverforselOpretteSkaermeTabtSvarTest {

// A document viewer that loads nothing, in place of the browser engine: each load ends at once, and the
// screen that asked for it gets the keyboard back.
class TStilleBrowser : public TChromiumViewerBrowser
{
public:
    using TChromiumViewerBrowser::TChromiumViewerBrowser;
    void Load(const QUrl &) override { emit LoadEnd(); }
    void Stop() override { }
};

// Every module registered as at start-up; the message boxes answered No; no browser engine.
class DataoverforselSkaermTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterModules();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        TfrmChromiumViewer::SetBrowserFactory([](QWidget *Parent) { return new TStilleBrowser(Parent); });
        SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return KOVMessageBox::IDNO; });
    }

    void TearDown() override
    {
        TfrmChromiumViewer::SetBrowserFactory(nullptr);
        SetMessageBoxHook({});
        StandinPaaloggetTest::TearDown();
    }
};

class DataoverforselOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<DataoverforselSkaermTest, DataoverforselOpretteSkaermeTabtSvarTest>
{
public:
    // The groups, the links to them and the national rules are the national administrator's.
    TPaalogning Paalogning() const override
    {
        const std::string operation = GetParam().Operation;
        for (const char *national : {"DataoverforselFacade.gemGruppe", "DataoverforselFacade.gemVareTilGruppe",
                 "DataoverforselFacade.saveVaretekstIndividuelLand", "DataoverforselFacade.saveKundesegment"})
            if (operation == national)
                return {.Bruger = QStringLiteral("LANDSADM"), .Kode = QStringLiteral("landsadm"), .Brugertype = 12};
        return {};
    }

    template<class F>
    static std::unique_ptr<F> Aabn()
    {
        std::unique_ptr<F> form(TfrmQ27Dialog::Create<F>(nullptr));
        Vis(form.get());
        return form;
    }

    // Makes the cell of Egenskab in the row of that index current, with the focus in the grid.
    static void GaaTil(TQ27Grid *Grid, int Raekke, const QString &Egenskab)
    {
        QApplication::setActiveWindow(Grid->window());
        Grid->setFocus();
        Grid->GotoCell(Grid->KolonneIndeks(Egenskab), Grid->FixedRows() + Raekke);
        QCoreApplication::processEvents();
    }

    // Types Tekst over the cell's text and leaves the cell with Tab.
    static void SkrivCelle(TQ27Grid *Grid, int Raekke, const QString &Egenskab, const QString &Tekst)
    {
        GaaTil(Grid, Raekke, Egenskab);
        QWidget *felt = QApplication::focusWidget();
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(felt, Qt::Key_Backspace);
        QTest::keyClicks(felt, Tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // "Luk", which stores the typed row first; where the answer was lost and the screen stays, once more.
    void Luk(QWidget *Form, QPushButton *Knap, bool Tabt)
    {
        QTest::mouseClick(Knap, Qt::LeftButton);
        if (Tabt && Form->isVisible())
            QTest::mouseClick(Knap, Qt::LeftButton);
        Lukket(Form);
    }

    // A rule screen's new rule typed into its empty row, the row saved as leaving it does, and the screen closed
    // with "Luk".
    template<class F>
    void NyRegel(const std::vector<std::pair<const char *, const char *>> &Celler, bool Tabt)
    {
        auto form = Aabn<F>();
        TQ27Grid *grid = form->grMaster;
        ASSERT_TRUE(VentPaa([grid] { return grid->GetObjectList() != nullptr; }));
        const int ny = grid->GetObjectList()->Count();
        for (const auto &[egenskab, tekst] : Celler)
            SkrivCelle(grid, ny, QLatin1String(egenskab), QString::fromUtf8(tekst));
        grid->UpdateCurrentRow();
        Luk(form.get(), form->btnLuk, Tabt);
    }

    // "Realkredit": the private share of Østergård's fixed-rate loan 10001-2015-01 typed as 25 and its row left
    // with Down, no error shown; then 30, left with Up. "OK" closes.
    void Laan([[maybe_unused]] bool Tabt)
    {
        auto form = Aabn<TfrmDataoverforselRealkredit>();
        TQ27Grid *grid = form->gLaan;
        ASSERT_TRUE(VentPaa([grid] { return grid->GetObjectList() && grid->GetObjectList()->Count() > 1; }));
        int raekke = -1;
        for (int i = 0; i < grid->GetObjectList()->Count(); ++i)
            if (static_cast<TLaanRegelStateCO *>(grid->GetObjectList()->Objects(i))->Laanenr() == u"10001-2015-01")
                raekke = i;
        ASSERT_GE(raekke, 0);
        const auto skriv = [&](const char *Pct, Qt::Key Tast) {
            SkrivCelle(grid, raekke, QStringLiteral("privPct"), QLatin1String(Pct));
            QTest::keyClick(QApplication::focusWidget(), Tast);
            EXPECT_TRUE(VentPaa([grid] { return !grid->IsRowModified(); })) << Navn();
        };
        skriv("25", raekke + 1 < grid->GetObjectList()->Count() ? Qt::Key_Down : Qt::Key_Up);
        // Read back, it shows no error, nor that the server may have kept the change.
        EXPECT_FALSE(form->fmErrorPanel->HarLinier())
            << Navn() << ": " << form->fmErrorPanel->LinjeTekst(0).toStdString();
        skriv("30", raekke > 0 ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_FALSE(form->fmErrorPanel->HarLinier())
            << Navn() << ": " << form->fmErrorPanel->LinjeTekst(0).toStdString();
        QTest::mouseClick(form->btnOk, Qt::LeftButton);
        Lukket(form.get());
    }

    // "Dataoverførsel grupper" from the main menu: group 13/1 "Bindegarn" typed after Ctrl+Y and stored by
    // "Luk"; the transfer plan it opens on the new group is closed.
    void Gruppe(bool Tabt)
    {
        std::unique_ptr<TfrmDataoverforselGrupper> form(TfrmQ27Dialog::Create<TfrmDataoverforselGrupper>(nullptr));
        TfrmDataoverforselGrupper::TFilter filter;
        filter.Hovedgruppe = TQ27CorbaObject::NullInt;
        filter.Undergruppe = TQ27CorbaObject::NullInt;
        filter.KontoGrund = TQ27CorbaObject::NullInt;
        filter.KontoSpec = TQ27CorbaObject::NullInt;
        form->Forbered(filter, true, true);
        Vis(form.get());
        int planer = 0;
        QTimer lukPlan;
        QObject::connect(&lukPlan, &QTimer::timeout, [&planer] {
            if (auto *plan = qobject_cast<TfrmDataoverforselGruppeTilKonto *>(QApplication::activeModalWidget())) {
                ++planer;
                plan->reject();
            }
        });
        lukPlan.start(20);
        TQ27Grid *grid = form->gGrupper;
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        for (const char *v : {"13", "1", "Bindegarn"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(v));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        Luk(form.get(), form->btnLuk, Tabt);
        EXPECT_EQ(planer, 1) << Navn() << ": the transfer plan opens once on the new group";
    }

    // "Dataoverførsel vare gruppe" from the delivery screen: the missing "Bindegarn" of Foderstoffen's waiting
    // delivery placed in group 12/3 with "Kopier. Valgt gruppe" (Ctrl+K), and the screen closed with Escape.
    void VareTilGruppe(bool Tabt)
    {
        Execute("INSERT INTO leverance_linie (leverance_id, linie_nr, tekst, kskode, antal, beloeb_oere, varegruppe, "
                "levering, konto) SELECT l.id, (SELECT max(linie_nr) + 1 FROM leverance_linie WHERE leverance_id = "
                "l.id), 'Bindegarn', 'K', 10, 12345, 'Diverse', '', 0 FROM leverance l WHERE l.virk_id = '1502-1' "
                "AND l.status = 1");
        std::unique_ptr<TfrmDataoverforselVareGruppe> form(TfrmDataoverforselVareGruppe::Opret(nullptr, true));
        form->OpsaetMode();
        Vis(form.get());
        TQ27Grid *mangler = form->gFejlVarer;
        int indeks = -1;
        for (int i = 0; i < mangler->GetObjectList()->Count(); ++i)
            if (static_cast<TMangledeVaretekstStateCO *>(mangler->GetObjectList()->Objects(i))->varetekst()
                == u"Bindegarn")
                indeks = i;
        ASSERT_GE(indeks, 0);
        mangler->setFocus();
        mangler->GotoCell(1, mangler->FixedRows() + indeks);
        Skriv(form->neVaelgHoved, QStringLiteral("12"));
        Skriv(form->neVaelgUnder, QStringLiteral("3"));
        const auto kopier = [&] {
            form->UpdateControlStates();
            ASSERT_TRUE(form->mniKopierValgtGruppe->isEnabled()) << Navn();
            QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier);
        };
        kopier();
        if (Tabt && form->fmErrorPanel->HarFejl())
            kopier();
        EXPECT_FALSE(form->fmErrorPanel->HarFejl())
            << Navn() << ": " << form->fmErrorPanel->LinjeTekst(0).toStdString();
        QTest::keyClick(form.get(), Qt::Key_Escape);
        Lukket(form.get());
    }

    // "Bilagskontering, regler": a rule for "Vognmand Hansen" on 3110 00 by "Indsæt linie" (Ctrl+I).
    void Bilagskontering(bool Tabt)
    {
        auto form = Aabn<TfrmBilagskonteringAK>();
        TQ27Grid *grid = form->grMaster;
        GaaTil(grid, 0, QStringLiteral("tekst"));
        QTest::keyClick(grid, Qt::Key_I, Qt::ControlModifier);
        ASSERT_NE(form->AktuelRegel(), nullptr);
        const int raekke = grid->Row() - grid->FixedRows();
        SkrivCelle(grid, raekke, QStringLiteral("tekst"), QStringLiteral("Vognmand Hansen"));
        SkrivCelle(grid, raekke, QStringLiteral("bKontonummer"), QStringLiteral("311000"));
        grid->UpdateCurrentRow();
        Luk(form.get(), form->btnLuk, Tabt);
    }

    // "Leverandør - Mellemregning": a new supplier by CVR number in the empty row.
    void Leverandoer(bool Tabt)
    {
        auto form = std::make_unique<TfrmLeverandoerMellemregningAK>();
        Vis(form.get());
        TQ27Grid *grid = form->grMaster;
        ASSERT_EQ(grid->GetObjectList()->Count(), 3);
        SkrivCelle(grid, 3, QStringLiteral("navn"), QStringLiteral("Vognmand Hansen ApS"));
        SkrivCelle(grid, 3, QStringLiteral("cvr"), QStringLiteral("31415926"));
        grid->UpdateCurrentRow();
        Luk(form.get(), form->btnLuk, Tabt);
    }

    // "Leverandør - Mellemregning": Demo Grovvarer's clearing account on Østergård, 6310 00, in the empty line
    // the accounts' grid makes on Tab.
    void Mellemregning(bool Tabt)
    {
        auto form = std::make_unique<TfrmLeverandoerMellemregningAK>();
        Vis(form.get());
        ASSERT_TRUE(form->rbEjendom->isChecked());
        GaaTil(form->grMaster, 0, QStringLiteral("navn"));
        TQ27Grid *detail = form->grDetail;
        ASSERT_EQ(detail->GetObjectList()->Count(), 0);
        GaaTil(detail, 0, QStringLiteral("bKontonummer"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(detail->GetObjectList()->Count(), 1);
        SkrivCelle(detail, 0, QStringLiteral("bKontonummer"), QStringLiteral("631000"));
        detail->UpdateCurrentRow();
        Luk(form.get(), form->btnLuk, Tabt);
    }

    // "Kundesegmenter" of the national administrator: a new segment (Ctrl+I) "Fjerkræ" of type K, numbered by the
    // server, stored as its row is left; "Luk" closes.
    void Kundesegment(bool Tabt)
    {
        auto form = Aabn<TfrmKundesegmentAK>();
        TQ27Grid *grid = form->grMaster;
        ASSERT_TRUE(VentPaa([grid] { return grid->GetObjectList() && grid->GetObjectList()->Count() > 0; }));
        GaaTil(grid, 0, QStringLiteral("segmentNavn"));
        QTest::keyClick(grid, Qt::Key_I, Qt::ControlModifier);
        TKundesegmentStateCO *ny = form->AktueltSegment();
        ASSERT_TRUE(ny && TKOVCorbaObject::IsNewID(ny)) << Navn() << ": no new segment";
        SkrivCelle(grid, grid->Row() - grid->FixedRows(), QStringLiteral("segmentNavn"), QString::fromUtf8("Fjerkræ"));
        grid->UpdateCurrentRow();
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(ny)) << Navn() << ": the new segment is not shown as stored";
        EXPECT_FALSE(form->fmErrorPanel->HarLinier())
            << Navn() << ": " << form->fmErrorPanel->LinjeTekst(0).toStdString();
        Luk(form.get(), form->btnLuk, Tabt);
    }

    // "Varetekst droppes": "Fragt retur" dropped.
    void Drop(bool Tabt) { NyRegel<TfrmVareteksterDropAK>({{"vareTekst", "Fragt retur"}}, Tabt); }

    // "Varetekst Land": "Kalkammonsalpeter 27" on 2110 00 nationally.
    void Land(bool Tabt)
    {
        NyRegel<TfrmVareteksterIndidividuelLandAK>(
            {{"vareTekst", "Kalkammonsalpeter 27"}, {"bKontonummer", "211000"}}, Tabt);
    }

    // "Kontokobling": "Fragt retur" linked to no account.
    void Kontokobling(bool Tabt)
    {
        NyRegel<TfrmVareteksterKontokoblingAK>(
            {{"vareTekst", "Fragt retur"}, {"tekstType", "Ingen kontokobling"}}, Tabt);
    }

    // "Momskorrektion - Tekster": "Kalkammonsalpeter 27" with the defaults.
    void Moms(bool Tabt) { NyRegel<TfrmMomsTeksterAK>({{"vareTekst", "Kalkammonsalpeter 27"}}, Tabt); }

    // "Varetekst - individuel" with "Vis blanke": the row of Text made current.
    static int Individuel(TfrmVareteksterIndidividuelAK &Form, const QString &Tekst, bool VisBlanke)
    {
        if (VisBlanke) {
            Form.cbVisBlanke->setFocus();
            QTest::keyClick(Form.cbVisBlanke, Qt::Key_Space);
            QTest::keyClick(Form.cbVisBlanke, Qt::Key_F5);
        }
        const TKOVObjectList *liste = Form.grMaster->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i)
            if (static_cast<TVaretekstIndividuelStateCO *>(liste->Objects(i))->vareTekst() == Tekst)
                return i;
        return -1;
    }

    // "Varetekst - individuel": the waiting text of Foderstoffen's invoice given 2110 00 under "Vis blanke",
    // which posts the line and the invoice's total.
    void IndividuelMedMoms(bool Tabt)
    {
        auto form = Aabn<TfrmVareteksterIndidividuelAK>();
        const int raekke = Individuel(*form, QStringLiteral("Kalkammonsalpeter 27"), true);
        ASSERT_GE(raekke, 0);
        SkrivCelle(form->grMaster, raekke, QStringLiteral("bKontonummer"), QStringLiteral("211000"));
        form->grMaster->UpdateCurrentRow();
        Luk(form.get(), form->btnLuk, Tabt);
    }

    // "Varetekst - individuel": the diesel rule kept from being overwritten, its account as it was.
    void IndividuelUdenMoms(bool Tabt)
    {
        auto form = Aabn<TfrmVareteksterIndidividuelAK>();
        const int raekke = Individuel(*form, QStringLiteral("Diesel"), false);
        ASSERT_GE(raekke, 0);
        GaaTil(form->grMaster, raekke, QStringLiteral("ikkeOverskriv"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        form->grMaster->UpdateCurrentRow();
        Luk(form.get(), form->btnLuk, Tabt);
    }

    // "E-faktura og NemFaktura Plus" on the May invoice (70001) of a period without states: Job types from its first
    // line's account on; "&Parkér" closes the window then.
    void PaaMajFaktura(const std::function<void(TfrmControlFaktura &Form, TQ27Grid *Grid)> &Job)
    {
        Execute("DELETE FROM kasse_periodetilstand WHERE system_nummer = 5001");
        TOpfriskParamCO *parametre = CreateNew<TOpfriskParamCO>();
        const auto frigiv = qScopeGuard([parametre] { TKOVForretningsKlasse::Free(parametre); });
        TKOVDate dato;
        const QDate uge = Kalender::IDag().addDays(-7);
        dato.SetAsInteger(uge.year() * 10000 + uge.month() * 100 + uge.day());
        parametre->SetopfriskEFakturaDato(&dato);
        parametre->SetopfriskEFakturaBoolean(true);
        std::unique_ptr<TfrmControlFaktura> form(TfrmQ27Dialog::Create<TfrmControlFaktura>(nullptr));
        form->SetParametre(parametre);
        Vis(form.get());
        form->ListFakturaer();
        TQ27Grid *master = form->grMaster;
        for (int r = master->FixedRows(); r < master->RowCount(); ++r) {
            master->GotoCell(master->FixedCols(), r);
            if (form->AktuelFaktura() && form->AktuelFaktura()->idfelt2() == 70001)
                break;
        }
        ASSERT_TRUE(form->AktuelFaktura() && form->AktuelFaktura()->idfelt2() == 70001) << Navn();
        TQ27Grid *grid = form->grDetail;
        ASSERT_EQ(Linier(grid), 4) << Navn();
        // The invoice's document opens in a window of its own beside the screen.
        const auto lukDokument = qScopeGuard([] { LukChromiumViewer(); });
        GaaTil(grid, 0, QStringLiteral("kontonummer"));
        ASSERT_TRUE(VentPaa([grid] { return grid->HarFokus(); })) << Navn();
        Job(*form, grid);
        QTest::mouseClick(form->btnParker, Qt::LeftButton);
        Lukket(form.get());
    }

    // The May invoice's first line deleted with Ctrl+Delete ("&Slet postering").
    void SletFakturaLinie(bool)
    {
        PaaMajFaktura([this](TfrmControlFaktura &Form, TQ27Grid *Grid) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
            EXPECT_TRUE(VentPaa([Grid] { return Linier(Grid) == 3; }))
                << Navn() << ": " << Form.fmErrorPanel->LinjeTekst(0).toStdString();
        });
    }

    // The May invoice's first line typed onto fuel (3110 00), whose account link splits it into two coupled
    // lines, each a new posting stored before the line goes.
    void KobledeLinier(bool)
    {
        const TKontoKoblingDialog::TFunktion dialog = RegistrerTjeneste<TKontoKoblingDialog>(
            [](TKontoKoblingController &, QWidget *, bool) { return std::make_unique<TKoblingsDialog>(nullptr); });
        const auto genskab = qScopeGuard([&dialog] { RegistrerTjeneste<TKontoKoblingDialog>(dialog); });
        PaaMajFaktura([this](TfrmControlFaktura &Form, TQ27Grid *Grid) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("311000"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            Grid->UpdateCurrentRow();
            EXPECT_TRUE(VentPaa([Grid] { return Linier(Grid) == 5; }, 20000))
                << Navn() << ": " << Form.fmErrorPanel->LinjeTekst(0).toStdString();
        });
    }

    // "Klar til link" on June's lines without a link: "Planteværn" deleted with Ctrl+Delete, the window closed
    // with "N&æste".
    void SletLinkLinie(bool)
    {
        TOpfriskParamCO *parametre = CreateNew<TOpfriskParamCO>();
        const auto frigiv = qScopeGuard([parametre] { TKOVForretningsKlasse::Free(parametre); });
        parametre->opfriskFraDato()->SetAsInteger(DemoDato(0, 601));
        parametre->opfriskTilDato()->SetAsInteger(DemoDato(0, 630));
        std::unique_ptr<TfrmControlBilagLink> form(TfrmQ27Dialog::Create<TfrmControlBilagLink>(nullptr));
        form->Start(parametre);
        form->HentLinier();
        Vis(form.get());
        const auto lukDokument = qScopeGuard([] { LukChromiumViewer(); });
        TQ27Grid *grid = form->grDetail;
        const int antal = grid->GetObjectList()->Count();
        int raekke = -1;
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
            if (auto *linie = dynamic_cast<TControlFakturaDetailStateCO *>(grid->ObjectOfRow(r));
                linie && linie->tekstPostering() == QString::fromUtf8("Planteværn"))
                raekke = r - grid->FixedRows();
        ASSERT_GE(raekke, 0);
        GaaTil(grid, raekke, QStringLiteral("kontonummer"));
        ASSERT_TRUE(VentPaa([grid] { return grid->HarFokus(); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_TRUE(VentPaa([&] { return grid->GetObjectList()->Count() == antal - 1; }))
            << Navn() << ": " << form->fmErrorPanel->LinjeTekst(0).toStdString();
        QTest::mouseClick(form->btnNaeste, Qt::LeftButton);
        Lukket(form.get());
    }

    // "Overfør regnskaber" of Østergård: this year's annual report given through the business portal, its warning
    // confirmed with OK; where the report is not shown sent, once more. The report shows sent through the portal,
    // both its sending items off and no error, the server asked twice in all (the warned call and the confirmed
    // one); the screen closes.
    void VirkAccept(bool Tabt)
    {
        SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return KOVMessageBox::IDOK; });
        const QString id = QStringLiteral("5001-1550");
        const auto kald
            = [](const QString &Log) { return int(Log.count(QStringLiteral("Facade.acceptRegnskabVirkdk"))); };
        const int foer = kald(FServer->Log());
        auto form = std::make_unique<TfrmRegnskab>(nullptr);
        Vis(form.get());
        TQ27Grid *grid = form->grRegnskab;
        const auto regnskab = [grid, &id]() -> TRegnskabStateCO * {
            for (int i = 0; grid->GetObjectList() && i < grid->GetObjectList()->Count(); ++i)
                if (grid->GetObjectList()->Objects(i)->ObjectID() == id)
                    return static_cast<TRegnskabStateCO *>(grid->GetObjectList()->Objects(i));
            return nullptr;
        };
        ASSERT_TRUE(VentPaa([&] { return regnskab() != nullptr; })) << Navn();
        const auto send = [&] {
            const TKOVObjectList *liste = grid->GetObjectList();
            QApplication::setActiveWindow(form.get());
            grid->setFocus();
            grid->FocusCell(1, grid->FixedRows() + liste->IndexOf(regnskab()), true);
            form->UpdateControlStates();
            ASSERT_TRUE(form->mnOverfoertilErhvervsstyrelsen->isEnabled()) << Navn();
            form->mnOverfoertilErhvervsstyrelsen->trigger();
            QCoreApplication::processEvents();
        };
        ASSERT_NO_FATAL_FAILURE(send());
        if (Tabt && regnskab()->afsendDato()->AsInteger() == 0) {
            ASSERT_NO_FATAL_FAILURE(send());
        }
        EXPECT_FALSE(form->fmErrorPanel->HarLinier())
            << Navn() << ": " << form->fmErrorPanel->LinjeTekst(0).toStdString();
        TRegnskabStateCO *sendt = regnskab();
        ASSERT_NE(sendt, nullptr) << Navn();
        EXPECT_GT(sendt->afsendDato()->AsInteger(), 0) << Navn();
        EXPECT_EQ(sendt->kodeAccept(), QLatin1Char('V')) << Navn();
        form->UpdateControlStates();
        EXPECT_FALSE(form->mnOverfoertilErhvervsstyrelsen->isEnabled()) << Navn();
        EXPECT_FALSE(form->mniModtagKopi->isEnabled()) << Navn();
        const QString log = FServer->WaitForLog([&](const QString &Log) { return kald(Log) >= foer + 2; });
        EXPECT_EQ(kald(log), foer + 2) << Navn() << ": the calls of acceptRegnskabVirkdk the server answered or lost";
        form->close();
        Lukket(form.get());
    }
};

TEST_P(DataoverforselOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TTest = DataoverforselOpretteSkaermeTabtSvarTest;
using TSkaerm = TOpretteSkaerm<TTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, DataoverforselOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"Grupper", "DataoverforselFacade.gemGruppe", {"vare_gruppe"}, &TTest::Gruppe},
        TSkaerm{"VareTilGruppe", "DataoverforselFacade.gemVareTilGruppe", {"vare_til_gruppe"}, &TTest::VareTilGruppe},
        TSkaerm{"Bilagskontering", "DataoverforselFacade.saveBilagskonteringRegel",
            {"bilagskontering_regel", "eksternpostering", "leverance", "leverance_placering"}, &TTest::Bilagskontering},
        TSkaerm{"Leverandoer", "DataoverforselFacade.saveLeverandoer", {"leverandoer"}, &TTest::Leverandoer},
        TSkaerm{"Kundesegment", "DataoverforselFacade.saveKundesegment", {"kundesegment"}, &TTest::Kundesegment},
        TSkaerm{"Mellemregning", "DataoverforselFacade.saveMellemregningKonto", {"mellemregning_konto"},
            &TTest::Mellemregning},
        TSkaerm{"VaretekstDrop", "DataoverforselFacade.saveVaretekstDrop",
            {"varetekst_drop", "eksternpostering", "leverance", "leverance_placering"}, &TTest::Drop},
        TSkaerm{"VaretekstLand", "DataoverforselFacade.saveVaretekstIndividuelLand",
            {"varetekst_land", "eksternpostering", "leverance", "leverance_placering"}, &TTest::Land},
        TSkaerm{"VaretekstIndividuel", "DataoverforselFacade.saveVaretekstIndividuelMedMoms",
            {"varetekst_individuel", "eksternpostering", "leverance", "leverance_placering"},
            &TTest::IndividuelMedMoms},
        TSkaerm{"VaretekstIkkeOverskriv", "DataoverforselFacade.saveVaretekstIndividuelUdenMoms",
            {"varetekst_individuel", "eksternpostering", "leverance", "leverance_placering"},
            &TTest::IndividuelUdenMoms},
        TSkaerm{"Kontokobling", "DataoverforselFacade.saveVaretekstKontokobling", {"varetekst_kontokobling"},
            &TTest::Kontokobling},
        TSkaerm{"Momskorrektion", "DataoverforselFacade.saveVaretekstMoms",
            {"varetekst_moms", "eksternpostering", "leverance", "leverance_placering"}, &TTest::Moms},
        TSkaerm{"Realkredit", "DataoverforselFacade.gemLaanRegel", {"laan"}, &TTest::Laan},
        TSkaerm{"SletFakturaLinie", "KasseregistreringFacade.deleteControlFakturaDetailPostering",
            {"eksternpostering", "kasse_periodetilstand"}, &TTest::SletFakturaLinie},
        TSkaerm{"SletLinkLinie", "KasseregistreringFacade.deleteControlFakturaDetailPostering",
            {"eksternpostering", "kasse_periodetilstand"}, &TTest::SletLinkLinie},
        TSkaerm{"KobledeLinier", "KasseregistreringFacade.saveControlFakturaDetailPostering",
            {"eksternpostering", "kasse_dagsum", "kasse_kontodagsum"}, &TTest::KobledeLinier, 1},
        TSkaerm{"VirkAccept", "BestillingsModulFacade.acceptRegnskabVirkdk",
            {"regnskab_levering", "regnskab_overfoersel"}, &TTest::VirkAccept, 1}),
    TSkaerm::Navngiv);

} // namespace DataoverforselOpretteSkaermeTabtSvarTest
} // namespace StandinTest
