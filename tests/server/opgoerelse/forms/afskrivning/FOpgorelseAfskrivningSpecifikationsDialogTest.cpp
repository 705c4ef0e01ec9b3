// "Afskrivninger specifikation" against the stand-in on Østergård (property 10001), on the farm building's
// depreciation object 9600 among the lines of the operating depreciation picture "AOD": its detail lines
// and the picture's functions, a changed closing balance posted through "Slut postering" against the
// proposed counter-account and the object recalculated, an unposted change kept until "Fortryd", a
// recalculation whose question is declined, and the postings commands waiting for their dialog.

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/afskrivning/FOpgorelseAfskrivningOpretRetPrimoDialog.h"
#include "modules/opgoerelse/forms/afskrivning/FOpgorelseAfskrivningSpecifikationsDialog.h"
#include "modules/opgoerelse/forms/billeder/FStatusEfterposteringerLilleDialog.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FOpgorelseAfskrivningSpecifikationsDialogTest {

using TDialog = TfrmOpgoerelseAfskrivningSpecifikation;
using TSlut = TfrmStatusEfterPosteringLilleDialog;
using TPrimo = TfrmOpgorelseAfskrivningOpretRetPrimoDialog;

constexpr int kObjekt = 960000;

class FOpgorelseAfskrivningSpecifikationsDialogTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterPosteringerClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterOpgoerelseModule();
        TSystemKlasse::SetNoConnectionDialog({});
        FDialoger = TGemteBilledDialoger();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetaktuelKontoplan(FSystem->aktueltMedlem()->kontoplanNummer());
        FSystem->SetopgaveValgFradato(DemoDato(0, 101));
        FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
        FLinier = BilledLinier(QStringLiteral("AOD"));
        ASSERT_NE(FLinier, nullptr);
        FDialog = std::make_unique<TDialog>();
    }

    void TearDown() override
    {
        FDialog.reset();
        if (FLinier)
            FreeAndNilObjectList(FLinier);
        SetMessageBoxHook(nullptr);
        FDialoger.Gendan();
        StandinTest::TearDown();
    }

    // The picture's lines as the stand-in gives them, every account of its intervals.
    TKOVObjectList *BilledLinier(const QString &Kode)
    {
        TKOVError *meddelelser = nullptr;
        TKOVObjectList *notater = nullptr;
        TKOVObjectList *primaer = nullptr;
        TKOVObjectList *supplerende = nullptr;
        TKOVObjectList *sekundaer = nullptr;
        TKOVObjectList *sekundaerSupplerende = nullptr;
        FSystem->opgoerelseBillederFacade()->beregnOpgoerelse(
            Kode, 1, meddelelser, notater, primaer, supplerende, false, sekundaer, sekundaerSupplerende, false, true);
        delete meddelelser;
        for (TKOVObjectList *liste : {notater, supplerende, sekundaer, sekundaerSupplerende}) {
            if (liste)
                FreeAndNilObjectList(liste);
        }
        return primaer;
    }

    int Raekke(int Konto) const
    {
        const TKOVObjectList *linier = FDialog->grAfskrivningsSpecifikation->GetObjectList();
        for (int i = 0; linier && i < linier->Count(); ++i) {
            const auto *l = static_cast<const TOpgoerelseStateCO *>(linier->Items(i));
            if (l->kontoGrund() * 100 + l->kontoSpecifikation() == Konto)
                return i;
        }
        return -1;
    }

    TOpgoerelseStateCO *Linie(int Konto) const
    {
        const int raekke = Raekke(Konto);
        return raekke < 0
            ? nullptr
            : static_cast<TOpgoerelseStateCO *>(FDialog->grAfskrivningsSpecifikation->GetObjectList()->Items(raekke));
    }

    QString Celle(int Konto, int Kolonne) const
    {
        const int raekke = Raekke(Konto);
        const TQ27Grid *grid = FDialog->grAfskrivningsSpecifikation;
        return raekke < 0 ? QStringLiteral("<ingen>") : grid->Cells(Kolonne, grid->FixedRows() + raekke);
    }

    // Types Tekst into the cell of the account's line, as the user would, and leaves the line.
    void Skriv(int Konto, int Kolonne, const QString &Tekst)
    {
        TQ27Grid *grid = FDialog->grAfskrivningsSpecifikation;
        const int raekke = Raekke(Konto);
        ASSERT_GE(raekke, 0) << Konto;
        grid->setFocus();
        grid->FocusCell(Kolonne, grid->FixedRows() + raekke, true);
        QWidget *editor = grid->Editor();
        ASSERT_NE(editor, nullptr) << Kolonne;
        if (auto *felt = qobject_cast<QLineEdit *>(editor))
            felt->selectAll();
        QTest::keyClicks(editor, Tekst);
        grid->UpdateCurrentCell();
        grid->UpdateCurrentRow();
        QApplication::processEvents();
    }

    qint64 Oere(const char *Betingelse) const
    {
        return Count(std::string("SELECT coalesce(sum(belob_oere), 0) FROM postering WHERE system_nummer = 5001 AND ")
            + Betingelse);
    }

    TGemteBilledDialoger FDialoger;
    TKOVObjectList *FLinier = nullptr;
    std::unique_ptr<TDialog> FDialog;
};

TEST_F(FOpgorelseAfskrivningSpecifikationsDialogTest, TheObjectShowsItsDetailLinesByTheAccountsRules)
{
    FDialog->Start(nullptr, FLinier, nullptr, kObjekt, QStringLiteral("AOD"));
    FDialog->show();
    EXPECT_EQ(FDialog->lblOverskrift->text(), QStringLiteral("Driftsbygning"));
    EXPECT_EQ(FDialog->edGaaTilKonto->text(), QStringLiteral("9600 00"));
    EXPECT_EQ(FDialog->lblAfskrivningsPct->text(), QStringLiteral("Afskrivnings Pct.:     4.00"));
    EXPECT_TRUE(FDialog->lblPristalsPct->isVisible());
    EXPECT_EQ(FDialog->lblPristalsPct->text(), QStringLiteral("Pristals Pct.:     2.50"));
    // 9601: movement shown, balance editable; 9627 and 9630: balance read only; 9639 has no cells here.
    EXPECT_EQ(Celle(960100, 5), QStringLiteral("2.000,00"));
    EXPECT_EQ(Celle(960100, 4), QStringLiteral("0,00"));
    EXPECT_EQ(Celle(962700, 5), QStringLiteral("1.000,00"));
    EXPECT_EQ(Celle(962700, 4), QString());
    EXPECT_EQ(Celle(963000, 5), QStringLiteral("200,00"));
    EXPECT_EQ(Celle(963900, 2) + Celle(963900, 4) + Celle(963900, 5), QString());
    // No place and no production branch show empty.
    EXPECT_EQ(Celle(960100, 8) + Celle(960100, 9), QString());
    EXPECT_TRUE(FDialog->mniVisOpretRetPrimo->isEnabled());
    EXPECT_TRUE(FDialog->mniVisBevUlt->isEnabled());

    // The tax picture has neither the price index nor the opening functions.
    TDialog skat;
    skat.Start(nullptr, FLinier, nullptr, kObjekt, QStringLiteral("AOS"));
    skat.show();
    EXPECT_FALSE(skat.lblPristalsPct->isVisible());
    EXPECT_FALSE(skat.mniVisOpretRetPrimo->isEnabled());
    EXPECT_FALSE(skat.mniVisBevUlt->isEnabled());
}

TEST_F(FOpgorelseAfskrivningSpecifikationsDialogTest, AStartAboveEveryObjectShowsNothing)
{
    FDialog->Start(nullptr, FLinier, nullptr, 999999, QStringLiteral("AOD"));
    FDialog->show();
    EXPECT_EQ(FDialog->AktueltIndeks(), -1);
    EXPECT_EQ(FDialog->grAfskrivningsSpecifikation->GetObjectList()->Count(), 0);
    EXPECT_FALSE(FDialog->btnNaeste->isEnabled());
    EXPECT_FALSE(FDialog->btnForegaaende->isEnabled());
}

// A new "Saldo" on 9601 opens "Slut postering" with the change and the object's counter-account 9639; the
// posted change is recalculated into the year's depreciation on 9630: 4 % of 1,000 opening and 2,500.
TEST_F(FOpgorelseAfskrivningSpecifikationsDialogTest, AChangedBalanceIsPostedAgainst9639AndTheObjectRecalculates)
{
    FDialog->Start(nullptr, FLinier, nullptr, kObjekt, QStringLiteral("AOD"));
    FDialog->show();
    int modkonto = 0;
    QString oensket;
    QObject kontekst;
    VedDialog<TSlut>(&kontekst, [&](TSlut *D) {
        modkonto = D->kneModKonto->GetKontoNr()->AsInteger();
        oensket = D->neOensketBeloeb->text();
        D->kneModKonto->setFocus();
        QTest::keyClick(D->kneModKonto, Qt::Key_Return);
        QTest::qWait(50);
        if (D->isVisible())
            D->btnAnnuller->click();
    });
    Skriv(960100, 5, QStringLiteral("2500"));
    EXPECT_EQ(modkonto, 963900);
    EXPECT_EQ(oensket, QStringLiteral("500,00"));
    EXPECT_EQ(Oere("posterings_type = 'E' AND konto = 960100"), 50000);
    EXPECT_EQ(Oere("posterings_type = 'E' AND konto = 963900 AND tekst <> 'Årets afskrivning'"), -50000);
    EXPECT_EQ(Oere("posterings_type = 'E' AND konto = 963000"), 14000);
    EXPECT_EQ(Celle(960100, 5), QStringLiteral("2.500,00"));
    EXPECT_EQ(Celle(963000, 4), QStringLiteral("140,00"));
    EXPECT_FALSE(FDialog->fmErrorPanel->HarFejl());

    // "OK" closes: nothing is left unposted.
    FDialog->btnLuk->click();
    EXPECT_FALSE(FDialog->isVisible()) << FDialog->fmErrorPanel->LinjeTekst(0).toStdString();
}

// "Slut postering" cancelled: the change stays on the line, "OK" tells of it, "Fortryd" puts the loaded
// values back and "OK" then closes.
TEST_F(FOpgorelseAfskrivningSpecifikationsDialogTest, AnUnpostedChangeStaysUntilFortryd)
{
    FDialog->Start(nullptr, FLinier, nullptr, kObjekt, QStringLiteral("AOD"));
    FDialog->show();
    QObject kontekst;
    VedDialog<TSlut>(&kontekst, [](TSlut *D) { D->btnAnnuller->click(); });
    Skriv(960100, 5, QStringLiteral("2500"));
    EXPECT_EQ(Oere("posterings_type = 'E' AND konto IN (960100, 963900, 963000)"), 0);
    ASSERT_NE(Linie(960100), nullptr);
    EXPECT_EQ(Linie(960100)->ultimoBelob(), 2500);
    FDialog->btnLuk->click();
    EXPECT_TRUE(FDialog->isVisible());
    EXPECT_TRUE(FDialog->fmErrorPanel->HarFejlkode(TDialog::IkkePosteretKode));
    FDialog->mniFortryd->trigger();
    EXPECT_EQ(Celle(960100, 5), QStringLiteral("2.000,00"));
    FDialog->btnLuk->click();
    EXPECT_FALSE(FDialog->isVisible());
}

// Opening values that do not agree with last year make the recalculation ask; No books nothing and leaves
// the lines, Yes books the depreciation.
TEST_F(FOpgorelseAfskrivningSpecifikationsDialogTest, ARecalculationAsksOnceWhenTheOpeningDoesNotAgree)
{
    Execute("UPDATE postering SET belob_oere = 125000 WHERE system_nummer = 5001 AND konto = 962700 AND dato = "
        + std::to_string(DemoDato(1, 1231)));
    FDialog->Start(nullptr, FLinier, nullptr, kObjekt, QStringLiteral("AOD"));
    FDialog->show();
    QStringList spurgt;
    int svar = KOVMessageBox::IDNO;
    SetMessageBoxHook([&](const TKOVMessageBoxRequest &Request) {
        spurgt.append(Request.Text);
        return svar;
    });
    FDialog->mniBeregn->trigger();
    ASSERT_EQ(spurgt.size(), 1);
    EXPECT_TRUE(spurgt.at(0).contains(QStringLiteral("9600-00"))) << spurgt.at(0).toStdString();
    EXPECT_EQ(Oere("konto = 963000 AND posterings_type = 'E'"), 0);
    EXPECT_EQ(Celle(963000, 4), QStringLiteral("0,00"));

    svar = KOVMessageBox::IDYES;
    FDialog->mniBeregn->trigger();
    EXPECT_EQ(spurgt.size(), 2);
    // (1,250 + 2,000) * 4 %.
    EXPECT_EQ(Oere("konto = 963000 AND posterings_type = 'E'"), 13000);
    EXPECT_EQ(Celle(963000, 4), QStringLiteral("130,00"));
}

// "Opret/ret primo afskrivning..." opens the opening dialog on the object; 1,000 typed over with 1,250.004 on
// 9627 stores a status posting of 250.00 a year before the task's end, and back in the specification the
// object is fetched again and recalculated, its questions confirmed.
TEST_F(FOpgorelseAfskrivningSpecifikationsDialogTest, TheOpeningDepreciationIsEnteredAndTheObjectRecalculated)
{
    FDialog->Start(nullptr, FLinier, nullptr, kObjekt, QStringLiteral("AOD"));
    FDialog->show();
    QStringList spurgt;
    SetMessageBoxHook([&](const TKOVMessageBoxRequest &Request) {
        spurgt.append(Request.Text);
        return KOVMessageBox::IDYES;
    });
    bool aabnet = false;
    QObject kontekst;
    VedDialog<TPrimo>(&kontekst, [&](TPrimo *D) {
        aabnet = D->AktueltHoved() && D->AktueltHoved()->kontoGrund() == 9600;
        TQ27Grid *grid = D->grOpretRetPrimo;
        const TKOVObjectList *linier = grid->GetObjectList();
        for (int i = 0; i < linier->Count(); ++i) {
            if (static_cast<const TOpgoerelseStateCO *>(linier->Items(i))->kontoGrund() != 9627)
                continue;
            grid->setFocus();
            grid->FocusCell(4, grid->FixedRows() + i, true);
            if (auto *felt = qobject_cast<QLineEdit *>(grid->Editor()))
                felt->selectAll();
            QTest::keyClicks(grid->Editor(), QStringLiteral("1250,004"));
            grid->UpdateCurrentCell();
            grid->UpdateCurrentRow();
        }
        QApplication::processEvents();
        D->btnLuk->click();
        if (D->isVisible())
            D->reject();
    });
    FDialog->mniVisOpretRetPrimo->trigger();
    EXPECT_TRUE(aabnet);
    EXPECT_EQ(Count("SELECT belob_oere FROM postering WHERE konto = 962700 AND posterings_type = 'U' AND "
                    "regnskabs_type = 'D' AND dato = "
                  + std::to_string(DemoDato(1, 1231)) + " AND belob_oere = 25000"),
        25000);
    // Asked: the save, leaving the object, and the recalculation of an opening that does not agree.
    EXPECT_EQ(spurgt.size(), 3) << spurgt.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Oere("konto = 963000 AND posterings_type = 'E'"), 13000);
    EXPECT_EQ(Celle(963000, 4), QStringLiteral("130,00"));
}

// The postings commands wait for the postings dialog; registered, "Posteringsforslag" hands it the line,
// with no change when none was typed.
TEST_F(FOpgorelseAfskrivningSpecifikationsDialogTest, ThePostingsCommandsWaitForTheirDialog)
{
    RegistrerTjeneste<TBilledIndtastPosteringer>(nullptr);
    RegistrerTjeneste<TBilledPosteringsforslag>(nullptr);
    FDialog->Start(nullptr, FLinier, nullptr, kObjekt, QStringLiteral("AOD"));
    EXPECT_FALSE(FDialog->mniIndtastposteringer->isEnabled());
    EXPECT_FALSE(FDialog->mniPosteringsforslag->isEnabled());

    int kald = 0;
    double beloeb = 0;
    TOpgoerelseStateCO *set = nullptr;
    RegistrerTjeneste<TBilledPosteringsforslag>(
        [&](QWidget *, TfrmOpgorelseBillede *, int, int, int, int Flag, const TSlut::TOensket &Oensket,
            TPosteringStateCO *, TOpgoerelseStateCO *Linie, const QString &Undertype) {
            ++kald;
            EXPECT_EQ(Flag, 0);
            EXPECT_EQ(Undertype, QStringLiteral("AOD"));
            beloeb = Oensket.Beloeb;
            set = Linie;
            return false;
        });
    TDialog dialog;
    dialog.Start(nullptr, FLinier, nullptr, kObjekt, QStringLiteral("AOD"));
    dialog.show();
    EXPECT_TRUE(dialog.mniPosteringsforslag->isEnabled());
    TQ27Grid *grid = dialog.grAfskrivningsSpecifikation;
    grid->setFocus();
    const TKOVObjectList *linier = grid->GetObjectList();
    int raekke = -1;
    for (int i = 0; i < linier->Count(); ++i) {
        if (static_cast<const TOpgoerelseStateCO *>(linier->Items(i))->kontoGrund() == 9630)
            raekke = i;
    }
    ASSERT_GE(raekke, 0);
    grid->FocusCell(4, grid->FixedRows() + raekke, true);
    dialog.mniPosteringsforslag->trigger();
    EXPECT_EQ(kald, 1);
    EXPECT_EQ(beloeb, 0);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->kontoGrund(), 9630);
}

} // namespace FOpgorelseAfskrivningSpecifikationsDialogTest
} // namespace StandinTest
