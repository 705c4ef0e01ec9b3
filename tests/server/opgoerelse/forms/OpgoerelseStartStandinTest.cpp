// The start of the statement from the task selection, keyboard only, as the demo consultant works on
// Østergård (property 10001): "&Start opgørelse" opens the bank picture with the stand-in's lines and a
// statement menu of the task's pictures only; "N&æste" and the history move through the pictures; the grain
// picture shows its template's columns and tab. A changed closing amount on the grain picture makes its
// hidden status posting, a fixed item's change there asks "Ret fast oplysning", and the supplementary
// grid's calculator takes its item's value.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bankdata/forms/BankdataModule.h"
#include "modules/bestillingsmodul/forms/BestillingsmodulModule.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/KasseregistreringModule.h"
#include "modules/kontokoblinger/forms/KontokoblingerModule.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FLogon.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/MainModule.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBilleder.h"
#include "modules/opgoerelse/forms/billeder/frameTilknyttedeKonti.h"
#include "modules/opgoerelse/forms/supplerende/FSORetFastOplysning.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/sikkerhed/forms/SikkerhedModule.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace OpgoerelseStartStandinTest {

class OpgoerelseStartStandinTest : public StandinTest
{
protected:
    OpgoerelseStartStandinTest() { FProductionIsStandin = true; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterSikkerhedModule();
        RegisterOpgoerelseModule();
        RegisterBestillingsmodulModule();
        RegisterFaktureringModule();
        RegisterKasseregistreringModule();
        RegisterKontokoblingerModule();
        RegisterBankdataModule();
        RegisterMainModule();
        RegistrerOpgavevalg();
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetConnectHandler(nullptr);
        TSystemKlasse::SetNoConnectionDialog({});
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return KOVMessageBox::IDYES;
        });
        // Dialogs the window opens on its own are declined; those a test answers are left to it.
        FDialogLukker = new QTimer;
        QObject::connect(FDialogLukker, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (dialog && !FVentedeDialoger.contains(QString::fromLatin1(dialog->metaObject()->className())))
                dialog->reject();
        });
        FDialogLukker->start(50);
        TBilledController::RydHistorik();
    }

    void TearDown() override
    {
        delete FDialogLukker;
        if (FHovedvindue) {
            SetApplicationMainForm(nullptr);
            SetSystemKlasse(nullptr);
            FHovedvindue.reset();
            SetSystemKlasse(FSystem);
        }
        TBilledController::RydHistorik();
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    TfrmOpgavevalg *LogInd()
    {
        TfrmLogon logon;
        logon.SetArgumenter({});
        logon.show();
        EXPECT_TRUE(VentPaa([&] { return logon.edUser->isEnabled(); }, 20000));
        QTest::keyClicks(logon.edUser, QStringLiteral("DEMO"));
        QTest::keyClicks(logon.edPassword, QStringLiteral("demo"));
        QTest::keyClick(logon.edPassword, Qt::Key_Return);
        if (logon.result() != Q27ModalResult::mrOk)
            return nullptr;
        FHovedvindue = std::make_unique<TfrmMainForm>();
        SetApplicationMainForm(FHovedvindue.get());
        FHovedvindue->resize(1280, 800);
        FHovedvindue->show();
        QApplication::setActiveWindow(FHovedvindue.get());
        FHovedvindue->StartOpgavevalg();
        EXPECT_TRUE(VentPaa([this] { return Opgavevalg() != nullptr; }, 10000));
        QTest::qWait(50);
        return Opgavevalg();
    }

    TfrmOpgavevalg *Opgavevalg() const { return qobject_cast<TfrmOpgavevalg *>(FHovedvindue->AktueltModul()); }
    TfrmSkabelonBillede *Billede() const { return qobject_cast<TfrmSkabelonBillede *>(FHovedvindue->AktueltModul()); }

    static void Vent()
    {
        QTest::qWait(150);
        TKOVIdle::Instance()->Idle();
    }

    void Tryk(QWidget *Felt, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QApplication::setActiveWindow(FHovedvindue.get());
        QTest::keyClick(Felt, Key, Modifiers);
        Vent();
    }

    // Waits for the picture of the code to be the main window's module, loaded.
    TfrmSkabelonBillede *VentPaaBillede(const char *Kode)
    {
        const QString kode = QString::fromUtf8(Kode);
        const bool vist = QTest::qWaitFor(
            [&] {
                TfrmSkabelonBillede *b = Billede();
                return b && b->BilledKode() == kode && b->grPrimaerKonti->GetObjectList()->Count() > 0;
            },
            10000);
        EXPECT_TRUE(vist) << Kode;
        Vent();
        return vist ? Billede() : nullptr;
    }

    QAction *Punkt(const char *Navn) const { return FHovedvindue->findChild<QAction *>(QString::fromUtf8(Navn)); }

    // Chooses Østergård in the task selection and starts its annual statement; its bank picture opens.
    TfrmSkabelonBillede *StartOpgoerelse()
    {
        Execute("UPDATE opgavevalg SET medlemmer = json_set(medlemmer, '$.opgave', 2) WHERE system_nummer = 5001");
        TfrmOpgavevalg *valg = LogInd();
        if (!valg)
            return nullptr;
        valg->edEjendom->setFocus();
        valg->edEjendom->selectAll();
        QTest::keyClicks(valg->edEjendom, QStringLiteral("10001"));
        Tryk(valg->edEjendom, Qt::Key_Return);
        EXPECT_TRUE(VentPaa(
            [] {
                return SystemKlasse()->aktueltMedlem() && SystemKlasse()->aktueltMedlem()->ejendomsNummer() == 10001;
            },
            10000));
        Vent();
        if (!VentPaa([valg] { return valg->mniStartOpgoerelse->isEnabled(); }, 5000))
            return nullptr;
        // The item's own key: the menu's accelerator runs the same action.
        valg->mniStartOpgoerelse->trigger();
        return VentPaaBillede("FI");
    }

    // Moves to the next picture by "N&æste" and waits for the one of the code.
    TfrmSkabelonBillede *Naeste(TfrmSkabelonBillede *Billede, const char *Kode)
    {
        Billede->pbNaeste->setFocus();
        Tryk(Billede->pbNaeste, Qt::Key_Space);
        return VentPaaBillede(Kode);
    }

    static int Kolonne(TQ27Grid *Grid, const char *Egenskab)
    {
        int kolonne = -1;
        Grid->FindColumnByProperty(QString::fromLatin1(Egenskab), false, kolonne);
        return kolonne;
    }

    static int SupplerendeLinie(TfmSupplerendeOplysninger *Frame, int Reference)
    {
        const TKOVObjectList *linier = Frame->grSupplerendeOplysninger->GetObjectList();
        for (int i = 0; i < linier->Count(); ++i)
            if (static_cast<TSupplerendeOplysningBatchCO *>(linier->Objects(i))->referenceNummer() == Reference)
                return i;
        return -1;
    }

    // The answer the line shows for the item.
    static QString Vist(TfmSupplerendeOplysninger *Frame, int Reference)
    {
        const int i = SupplerendeLinie(Frame, Reference);
        if (i < 0)
            return QStringLiteral("<no line>");
        auto *linie
            = static_cast<TSupplerendeOplysningBatchCO *>(Frame->grSupplerendeOplysninger->GetObjectList()->Objects(i));
        const TSupplerendeOplysningStateCO *opl = linie->oplysningForKolonne(QStringLiteral("oplysning01"));
        return opl ? opl->display() : QString();
    }

    // The cursor on the cell, its editor open, as the arrow keys would leave it.
    static QWidget *TilCelle(TQ27Grid *Grid, int Kolonne, int Linie)
    {
        Grid->setFocus();
        Grid->FocusCell(Kolonne, Grid->FixedRows() + Linie, true);
        Vent();
        return Grid->Editor() ? Grid->Editor() : Grid;
    }

    // Leaves the current line by the arrow key that keeps inside the grid.
    void ForladLinie(TQ27Grid *Grid)
    {
        const bool sidste = Grid->Row() >= Grid->FixedRows() + Grid->GetObjectList()->Count() - 1;
        QWidget *felt = QApplication::focusWidget() ? QApplication::focusWidget() : Grid;
        Tryk(felt, sidste ? Qt::Key_Up : Qt::Key_Down);
    }

    std::string Vaerdier(int Reference) const
    {
        const std::string hvor
            = " FROM suppl_vaerdi WHERE niveau = 2 AND reference_nummer = " + std::to_string(Reference);
        return std::to_string(Count("SELECT count(*)" + hvor)) + ":"
            + std::to_string(Count("SELECT coalesce(sum(tal), 0)" + hvor));
    }

    std::unique_ptr<TfrmMainForm> FHovedvindue;
    QTimer *FDialogLukker = nullptr;
    QStringList FBeskeder;
    QStringList FVentedeDialoger;
};

TEST_F(OpgoerelseStartStandinTest, StartingTheStatementShowsTheBankPictureAndTheTasksMenuAndMovesThroughThePictures)
{
    TfrmSkabelonBillede *bank = StartOpgoerelse();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->metaObject()->className(), QByteArray("TfrmIndlaan"));
    EXPECT_TRUE(bank->windowTitle().startsWith(QString::fromUtf8("Indlån og andre tilgodehavender")))
        << bank->windowTitle().toStdString();
    QList<int> konti;
    for (int i = 0; i < bank->grPrimaerKonti->GetObjectList()->Count(); ++i) {
        auto *l = static_cast<TOpgoerelseStateCO *>(bank->grPrimaerKonti->GetObjectList()->Objects(i));
        konti << l->kontoGrund() * 100 + l->kontoSpecifikation();
    }
    for (const int konto : {601000, 601005, 611000})
        EXPECT_TRUE(konti.contains(konto)) << konto;
    // The grid shows each line's account and text.
    TQ27Grid *grid = bank->grPrimaerKonti;
    for (int i = 0; i < grid->GetObjectList()->Count(); ++i) {
        auto *l = static_cast<TOpgoerelseStateCO *>(grid->GetObjectList()->Objects(i));
        EXPECT_EQ(
            grid->Cells(grid->KolonneIndeks(QStringLiteral("kontotekst")), grid->FixedRows() + i), l->kontotekst());
        EXPECT_FALSE(grid->Cells(grid->KolonneIndeks(QStringLiteral("kontonummer")), grid->FixedRows() + i).isEmpty());
    }
    EXPECT_TRUE(bank->rbNotater->isChecked());

    // The statement menu: the task's registered pictures only, a disabled "dummy" in a group with none.
    auto *menu = FHovedvindue->findChild<QMenu *>(QStringLiteral("mniOpgoerelse"));
    ASSERT_NE(menu, nullptr);
    const QStringList opgave = SystemKlasse()->opgoerelseBillederFacade()->hentBruttoraekkefolgeForAktuelleOpgave();
    int punkter = 0;
    for (QAction *a : menu->findChildren<QAction *>()) {
        if (!a->objectName().startsWith(QLatin1String("mni")) || a->menu())
            continue;
        const QString kode = TBilledController::KodeAfMenuNavn(a->objectName());
        if (!TBilledController::FindBillede(kode))
            continue;
        ++punkter;
        EXPECT_TRUE(opgave.contains(kode)) << kode.toStdString();
    }
    EXPECT_GT(punkter, 0);
    EXPECT_NE(menu->findChild<QAction *>(QStringLiteral("mniFI")), nullptr);
    EXPECT_NE(menu->findChild<QAction *>(QStringLiteral("mniKK")), nullptr);
    EXPECT_EQ(menu->findChild<QAction *>(QStringLiteral("mniFT")), nullptr);
    int tomme = 0;
    for (QMenu *gruppe : menu->findChildren<QMenu *>()) {
        const QList<QAction *> handlinger = gruppe->actions();
        if (handlinger.size() == 1 && handlinger.front()->text() == QLatin1String("dummy")) {
            ++tomme;
            EXPECT_FALSE(gruppe->menuAction()->isEnabled()) << gruppe->title().toStdString();
        }
    }
    EXPECT_GT(tomme, 0);

    // "N&æste" by the keyboard: the grain picture follows the bank picture in the task's order.
    bank->pbNaeste->setFocus();
    Tryk(bank->pbNaeste, Qt::Key_Space);
    TfrmSkabelonBillede *korn = VentPaaBillede("KK");
    ASSERT_NE(korn, nullptr);
    EXPECT_EQ(korn->metaObject()->className(), QByteArray("TfrmOpgoerelseMarkKorn"));
    EXPECT_TRUE(korn->inherits("TfrmSkabelon9"));
    QStringList titler;
    for (int i = 0; i < korn->grPrimaerKonti->KOVColumns()->Count(); ++i)
        titler << korn->grPrimaerKonti->KOVColumns()->GetItem(i)->ColName;
    EXPECT_EQ(titler.join(u','),
        QString::fromUtf8("R,&T,G,Konto,Tekst,Kv1 primo,Kv1 ultimo,á pris,Beløb ultimo,Indkomst Kv1,Indkomst,V,P,St,"
                          "Prod"));
    EXPECT_TRUE(korn->rbSupplerendeOplysninger->isChecked());
    EXPECT_EQ(korn->SorterbareGrids(), 31U);

    // Back and forward through the history with the main window's keys.
    ASSERT_TRUE(Punkt("mniForrigeBillede")->isEnabled());
    Tryk(korn->grPrimaerKonti, Qt::Key_Left, Qt::AltModifier);
    ASSERT_NE(VentPaaBillede("FI"), nullptr);
    Vent();
    ASSERT_TRUE(Punkt("mniNaesteBillede")->isEnabled());
    Tryk(Billede()->grPrimaerKonti, Qt::Key_Right, Qt::AltModifier);
    ASSERT_NE(VentPaaBillede("KK"), nullptr);
    for (const QString &b : FBeskeder)
        EXPECT_FALSE(b.contains(QStringLiteral("ikke defineret"))) << b.toStdString();
}

// "N&æste" by its key while the current line holds a change not committed: the picture stays, the focus
// goes back to the lines and the button's click is not taken for a second try; the next press moves on.
TEST_F(OpgoerelseStartStandinTest, ARefusedMoveOntoNaesteKeepsThePictureAndIgnoresItsClickOnce)
{
    TfrmSkabelonBillede *bank = StartOpgoerelse();
    ASSERT_NE(bank, nullptr);
    bank->grPrimaerKonti->setFocus();
    Vent();
    bank->SetLinieAendret(true);
    bank->frameErrorPanel->Ryd(true);
    Tryk(bank->grPrimaerKonti, Qt::Key_AE, Qt::AltModifier);
    QTest::qWait(200);
    Vent();
    EXPECT_EQ(Billede(), bank);
    EXPECT_TRUE(bank->frameErrorPanel->HarFejlkode(1702011));
    EXPECT_EQ(bank->frameErrorPanel->LinjeAntal(), 1) << "asked once, not again by the click";
    EXPECT_TRUE(bank->grPrimaerKonti->hasFocus() || bank->grPrimaerKonti->isAncestorOf(QApplication::focusWidget()));

    bank->SetLinieAendret(false);
    Tryk(bank->grPrimaerKonti, Qt::Key_AE, Qt::AltModifier);
    EXPECT_NE(VentPaaBillede("KK"), nullptr);
}

// Keyboard only on the grain picture: a new "Beløb ultimo" on the grain account makes the hidden status
// posting of the financial accounts when the line is left, and the picture reloads showing the amount.
TEST_F(OpgoerelseStartStandinTest, OnKornAChangedClosingAmountMakesTheHiddenStatusPosting)
{
    TfrmSkabelonBillede *bank = StartOpgoerelse();
    ASSERT_NE(bank, nullptr);
    TfrmSkabelonBillede *korn = Naeste(bank, "KK");
    ASSERT_NE(korn, nullptr);
    TQ27Grid *grid = korn->grPrimaerKonti;
    int linie = -1;
    int konto = 0;
    for (int i = 0; i < grid->GetObjectList()->Count() && linie < 0; ++i) {
        auto *l = static_cast<TOpgoerelseStateCO *>(grid->GetObjectList()->Objects(i));
        konto = l->kontoGrund() * 100 + l->kontoSpecifikation();
        if (konto >= 101000 && konto <= 101099)
            linie = i;
    }
    ASSERT_GE(linie, 0) << "a grain account";
    const std::string poster = "SELECT count(*) FROM postering WHERE system_nummer = 5001 AND posterings_type = 'U'"
                               " AND regnskabs_type = 'F' AND konto = "
        + std::to_string(konto);
    const qint64 foer = Count(poster);

    QWidget *felt = TilCelle(grid, Kolonne(grid, "ultimoBelob"), linie);
    if (auto *tekst = qobject_cast<QLineEdit *>(felt))
        tekst->selectAll();
    QTest::keyClicks(felt, QStringLiteral("4321"));
    ForladLinie(grid);
    const auto vist = [&] {
        for (int i = 0; i < korn->grPrimaerKonti->GetObjectList()->Count(); ++i) {
            auto *l = static_cast<TOpgoerelseStateCO *>(korn->grPrimaerKonti->GetObjectList()->Objects(i));
            if (l->kontoGrund() * 100 + l->kontoSpecifikation() == konto)
                return l->ultimoBelob() == 4321.0 && l->beregnetUltimoBelob() == 4321.0;
        }
        return false;
    };
    EXPECT_TRUE(VentPaa(vist, 10000)) << "reloaded with the amount as its calculated one";
    EXPECT_EQ(Count(poster), foer + 1);
    EXPECT_FALSE(korn->frameErrorPanel->HarFejl()) << korn->frameErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Billede(), korn);
}

// Keyboard only on the grain picture's supplementary information: a new answer to the fixed item with a
// later value asks "Ret fast oplysning" when the line is left; Enter takes its OK and the answer is stored.
TEST_F(OpgoerelseStartStandinTest, OnKornAFixedItemsNewAnswerAsksRetFastOplysningAndOKStoresIt)
{
    TfrmSkabelonBillede *bank = StartOpgoerelse();
    ASSERT_NE(bank, nullptr);
    TfrmSkabelonBillede *korn = Naeste(bank, "KK");
    ASSERT_NE(korn, nullptr);
    ASSERT_TRUE(korn->rbSupplerendeOplysninger->isChecked());
    auto *frame = korn->findChild<TfmSupplerendeOplysninger *>(QStringLiteral("frameSupplerendeOplysninger"));
    ASSERT_NE(frame, nullptr);
    TQ27Grid *grid = frame->grSupplerendeOplysninger;
    const int linie = SupplerendeLinie(frame, 110210);
    ASSERT_GE(linie, 0);

    FVentedeDialoger.append(QStringLiteral("TfrmSORetFastOplysning"));
    QString titel;
    VedDialog<TfrmSORetFastOplysning>(korn, [&titel](TfrmSORetFastOplysning *Dialog) {
        titel = Dialog->windowTitle();
        QTest::keyClick(Dialog->btnOK->hasFocus() ? static_cast<QWidget *>(Dialog->btnOK) : Dialog, Qt::Key_Return);
    });
    QWidget *felt = TilCelle(grid, Kolonne(grid, "oplysning01"), linie);
    QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(felt, QStringLiteral("130"));
    ForladLinie(grid);
    EXPECT_TRUE(VentPaa([this] { return Vaerdier(110210) == "3:283000"; }, 5000)) << Vaerdier(110210);
    EXPECT_EQ(titel, QStringLiteral("Ret fast oplysning"));
    EXPECT_EQ(Vist(frame, 110210), QStringLiteral("130,0"));
    EXPECT_FALSE(korn->frameErrorPanel->HarFejl()) << korn->frameErrorPanel->LinjeTekst(0).toStdString();
}

// Ctrl+Enter in the picture's supplementary grid: on a number item the calculator starts at the item's
// value and a transferred result is saved when the line is left; on a yes/no item it opens without the
// transfer and changes nothing.
TEST_F(OpgoerelseStartStandinTest, TheSupplementaryGridsCalculatorStartsAtTheItemsValueAndItsResultIsSaved)
{
    TfrmSkabelonBillede *bank = StartOpgoerelse();
    ASSERT_NE(bank, nullptr);
    bank->rbSupplerendeOplysninger->click();
    Vent();
    auto *frame = bank->findChild<TfmSupplerendeOplysninger *>(QStringLiteral("frameSupplerendeOplysninger"));
    ASSERT_NE(frame, nullptr);
    TQ27Grid *grid = frame->grSupplerendeOplysninger;
    FVentedeDialoger.append(QStringLiteral("TQ27Lommeregner"));
    const struct
    {
        int Reference;
        const char *Taster;
        double Start;
        bool Overfoer;
        const char *Celle;
        const char *Gemt;
    } tilfaelde[] = {
        {110100, "*4=", 3, true, "12", "1:1200"},
        {110120, "", 0, false, "Ja", "0:0"},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Reference);
        const int linie = SupplerendeLinie(frame, t.Reference);
        ASSERT_GE(linie, 0);
        QWidget *felt = TilCelle(grid, Kolonne(grid, "oplysning01"), linie);
        EXPECT_TRUE(frame->mniRegnemaskine->isEnabled()) << "the consultant updates at property level";
        bool aabnet = false;
        double start = -1;
        bool overfoer = false;
        VedDialog<TQ27Lommeregner>(bank, [&](TQ27Lommeregner *L) {
            aabnet = true;
            start = L->DisplayValueNow();
            overfoer = !L->pbOverfoer->isHidden();
            QTest::keyClicks(L, QString::fromLatin1(t.Taster));
            (overfoer ? L->pbOverfoer : L->pbAnnuller)->click();
        });
        Tryk(felt, Qt::Key_Return, Qt::ControlModifier);
        ASSERT_TRUE(aabnet);
        EXPECT_EQ(overfoer, t.Overfoer);
        if (t.Overfoer) {
            EXPECT_DOUBLE_EQ(start, t.Start);
        }
        EXPECT_EQ(Vist(frame, t.Reference), QString::fromLatin1(t.Celle));
        EXPECT_EQ(grid->IsRowModified(), t.Overfoer);
        ForladLinie(grid);
        EXPECT_EQ(Vaerdier(t.Reference), t.Gemt);
        EXPECT_FALSE(bank->frameErrorPanel->HarFejl()) << bank->frameErrorPanel->LinjeTekst(0).toStdString();
    }
}

} // namespace OpgoerelseStartStandinTest
} // namespace StandinTest
