// The status and adjusting postings dialog against the stand-in on Østergård (property 10001): a proposal for
// the bank account's line taken with its counter-posting and stored, the difference then what is still
// missing; the three searches of the first mode; last period's status postings in the opening mode; a
// question declined and confirmed; a refusal kept on its row; deletions; a stored pair read back and changed
// with its one counter-posting; archive links of stored lines only; and the flag the opener receives.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelse/forms/billeder/FramePosteringer.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelse/forms/status/FStatusEfterposteringer.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/Posteringspar.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/opgoerelse/forms/status/StatusEfterposteringerTastning.h"

namespace StandinTest {
namespace FStatusEfterposteringerTest {

using namespace StatusEfterposteringer;

using TDialog = TfrmStatusEfterposteringer;

constexpr int kBank = 601000;
constexpr int kEgenkapital = 701000;
constexpr int kPrivat = 711000;
constexpr int kMaskinarbejde = 142000;
constexpr int kStortBeloeb = 1703012;
constexpr int kKontoUkendt = 1100081;
constexpr int kOpgoerelseIBrug = 1702104;

// The picture that opens the dialog; OK recalculates it through the combined call.
class TfrmTestFI : public TfrmOpgorelseBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "FI")

public:
    Q_INVOKABLE explicit TfrmTestFI(QWidget *Owner = nullptr)
        : TfrmOpgorelseBillede(Owner)
    { }
    QString HjaelpTitel() const override { return QStringLiteral("Indlån"); }
    int BilledDele() const override { return BILLEDDEL_PRIMAERE_KONTI; }
};

class FStatusEfterposteringerTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.LoggetPaa = false}; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterPosteringerClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterOpgoerelseModule();
        TSystemKlasse::SetNoConnectionDialog({});
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetaktuelKontoplan(FSystem->aktueltMedlem()->kontoplanNummer());
        VaelgOpgaveAar();
        // The demo's own postings of the test's accounts would blur the counts; its other status postings
        // keep the picture's recalculation allowed.
        Execute("DELETE FROM postering WHERE posterings_type IN ('E', 'I') OR konto IN (601000, 701000, 711000)");
    }

    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        FDialog.reset();
        StandinTest::TearDown();
    }

    // A status posting stored through the facade on Konto at Dato.
    void GemStatus(int Konto, double Beloeb, int Dato)
    {
        TPosteringStateCO *p = CreateNew<TPosteringStateCO>();
        const auto frigiv = qScopeGuard([p] { p->Free(); });
        TQ27KontoNr konto;
        konto.SetAsInteger(Konto);
        p->Setkontonummer(&konto);
        p->SetkontoGrundkonto(Konto / 100);
        p->SetkontoSpecifikation(Konto % 100);
        p->SetposteringsTypeKode(QLatin1Char('U'));
        p->SetregnskabsType(QLatin1Char('F'));
        p->Setbelob(Beloeb);
        p->SettekstPostering(QStringLiteral("Status"));
        TKOVDate dato;
        dato.SetAsInteger(Dato);
        p->Setdato(&dato);
        p->SetdatoUltimo(&dato);
        TMultiError *spoergsmaal = nullptr;
        FSystem->posteringerFacade()->saveStatuspostering(64, p, spoergsmaal);
        delete spoergsmaal;
    }

    // An adjusting posting of Beloeb off the bank with its counter-posting on Mod, stored together as
    // "Slut postering" stores them.
    void GemPar(int Mod, double Beloeb, int Bilag, const QString &Tekst)
    {
        const TPosteringspar par;
        const auto udfyld = [&](TPosteringStateCO *P, int Konto, bool Kredit) {
            TQ27KontoNr konto;
            konto.SetAsInteger(Konto);
            P->Setkontonummer(&konto);
            P->SetkontoGrundkonto(Konto / 100);
            P->SetkontoSpecifikation(Konto % 100);
            P->SetposteringsTypeKode(QLatin1Char('E'));
            P->SetregnskabsType(QLatin1Char('F'));
            P->SetdebetKredit(QLatin1Char(Kredit ? 'K' : 'D'));
            P->Setbelob(Kredit ? Beloeb : -Beloeb);
            P->SetbilagPostering(Bilag);
            P->SettekstPostering(Tekst);
            P->SetsystemNummer(FSystem->aktueltMedlem()->systemNummer());
            TKOVDate dato;
            dato.SetAsInteger(FSystem->opgaveValgFradato());
            P->Setdato(&dato);
            dato.SetAsInteger(FSystem->opgaveValgTildato());
            P->SetdatoUltimo(&dato);
        };
        udfyld(par.Postering(), kBank, false);
        udfyld(par.Mod(), Mod, true);
        par.Forbind();
        TMultiError *spoergsmaal = nullptr;
        FSystem->posteringerFacade()->savePostering(64, par.Mod(), par.Postering(), spoergsmaal);
        delete spoergsmaal;
        ASSERT_EQ(par.Postering()->Error(), nullptr);
    }

    // The year's result as the statement's adjusting postings move it: their sum on the result accounts.
    qint64 Resultat() const
    {
        return Count(
            "SELECT COALESCE(SUM(belob_oere), 0) FROM postering WHERE posterings_type = 'E' AND konto < 600000");
    }

    // The stored posting of the grid on Konto with voucher Bilag.
    static TPosteringStateCO *Gemt(TDialog *D, int Konto, int Bilag)
    {
        for (TPosteringStateCO *p : Vist(D))
            if (TfmPosteringer::ErGemt(p) && !p->kontonummer()->IsEmpty() && p->kontonummer()->AsInteger() == Konto
                && p->bilagPostering() == Bilag)
                return p;
        return nullptr;
    }

    // Mode 1 on the bank's account alone, or on every account.
    TDialog *AabnIndtast(bool KunBanken)
    {
        TDialog *d = Aabn(TDialog::TilstandIndtast, [KunBanken](TDialog *D) {
            TQ27KontoNr konto;
            konto.SetAsInteger(kBank);
            D->SaetOpIndtast(nullptr, nullptr, KunBanken ? &konto : nullptr, QStringLiteral("FI"), KunBanken);
        });
        if (!KunBanken) {
            d->rbAlleKonti->click();
            Vent();
        }
        return d;
    }

    qint64 Antal(const std::string &Betingelse) const
    {
        return Count("SELECT COUNT(*) FROM postering WHERE " + Betingelse);
    }

    // The dialog in a mode, shown with its requests run.
    TDialog *Aabn(int Tilstand, const std::function<void(TDialog *)> &SaetOp)
    {
        FDialog.reset(TfrmQ27Dialog::Create<TDialog>(nullptr));
        FDialog->SetbilledTilstand(Tilstand);
        SaetOp(FDialog.get());
        FDialog->show();
        Vent();
        return FDialog.get();
    }

    // The entry mode on the bank account.
    TDialog *AabnPaaBanken()
    {
        return Aabn(TDialog::TilstandIndtast, [](TDialog *D) {
            TQ27KontoNr konto;
            konto.SetAsInteger(kBank);
            D->SaetOpIndtast(nullptr, nullptr, &konto, QStringLiteral("FI"), true);
        });
    }

    // The bank account's statement line, with a reference of the test's.
    TOpgoerelseStateCO *BankLinie()
    {
        TOpgoerelseStateCO *linie
            = FSystem->opgoerelseBillederFacade()->danOpgoerelseStateObjekt(6010, 0, QStringLiteral("FI"));
        EXPECT_NE(linie, nullptr);
        if (linie)
            linie->Setregnskabstype(QLatin1Char('F'));
        FLinie.reset(linie);
        return linie;
    }

    static QList<int> VisteKonti(TDialog *D)
    {
        QList<int> konti;
        for (const TPosteringStateCO *p : Vist(D))
            if (!p->kontonummer()->IsEmpty())
                konti.append(p->kontonummer()->AsInteger());
        return konti;
    }

    // Another session marks Østergård's statement open, or no longer open.
    static void Markerer(TOtherSession &Anden, bool IBrug)
    {
        int systemNummer = 5001;
        int fra = DemoDato(0, 101);
        int til = DemoDato(0, 1231);
        void *args[] = {&systemNummer, &IBrug, &fra, &til};
        Anden.Call(opgoerelsebilleder::OpgoerelseBillederFacade::WireInterface, "markerOpgoerelseIBrug", args, nullptr);
    }

    // Every question of the test answered with Svar; the texts asked are kept.
    void Svar(int Svar)
    {
        SetMessageBoxHook([this, Svar](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request.Text);
            return Svar;
        });
    }

    struct TFriLinie
    {
        void operator()(TOpgoerelseStateCO *L) const { L->Free(); }
    };
    std::unique_ptr<TOpgoerelseStateCO, TFriLinie> FLinie;
    std::unique_ptr<TDialog> FDialog;
    QStringList FSpurgt;
};

// The proposal of the bank line is taken: committing it makes the credit line below with the negated
// amount and the cursor on its account; with the counter-account typed both are stored, linked, and the
// difference shows what is still missing. A new dialog reads them back.
TEST_F(FStatusEfterposteringerTest, AProposalIsPostedWithItsCounterPostingAndCountsInTheDifference)
{
    ASSERT_NE(BankLinie(), nullptr);
    // The closing status 1.500 kr. above what the line closes with: the proposal is a debit of 1.500.
    GemStatus(kBank, FLinie->ultimoBelob() + 1500, DemoDato(0, 1231));
    TOpgoerelseStateCO *linie = BankLinie();
    ASSERT_NE(linie, nullptr);
    TDialog::TOensket oensket;
    oensket.Beloeb = 1000;
    TDialog *d = Aabn(TDialog::TilstandForslag, [&](TDialog *D) {
        D->SaetOpForslag(TfrmStatusEfterPosteringLilleDialog::FlagBeloeb, oensket, nullptr, linie, "FI");
    });
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Posteringsforslag"));
    EXPECT_FALSE(d->panTop->isVisible());
    EXPECT_EQ(d->neDifferenceBeloeb->GetKOVValue(), 1000);
    QList<TPosteringStateCO *> vist = Vist(d);
    ASSERT_GE(vist.size(), 1);
    TPosteringStateCO *forslag = vist.first();
    ASSERT_TRUE(forslag->ArrivedAsNew());
    EXPECT_EQ(forslag->posteringsTypeKode(), u'E');
    const double beloeb = forslag->belob();
    EXPECT_EQ(beloeb, 1500);
    EXPECT_EQ(forslag->debetKredit(), u'D');
    EXPECT_FALSE(d->framePosteringer->MaaRetteFelt(forslag, QStringLiteral("posteringsTypeKode")));

    // The proposal's line committed: its counter-posting comes below it.
    Skriv(d, forslag, QStringLiteral("bilagPostering"), QStringLiteral("12"));
    ASSERT_TRUE(Forlad(d));
    vist = Vist(d);
    ASSERT_GE(vist.size(), 2);
    TPosteringStateCO *mod = forslag->Modpostering();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(vist.indexOf(mod), vist.indexOf(forslag) + 1);
    EXPECT_EQ(mod->debetKredit(), u'K');
    EXPECT_EQ(mod->belob(), -beloeb);
    EXPECT_EQ(mod->posteringsTypeKode(), u'E');
    EXPECT_EQ(Grid(d)->GetCurrentObject(), mod);
    EXPECT_EQ(Grid(d)->GetCurrentColumn()->PropertyName, QStringLiteral("kontonummer"));
    EXPECT_FALSE(d->framePosteringer->MaaRetteFelt(mod, QStringLiteral("belob")));
    EXPECT_EQ(Antal("posterings_type = 'E'"), 0) << "nothing is stored before the counter-account";

    Skriv(d, mod, QStringLiteral("kontonummer"), QString::number(kEgenkapital));
    ASSERT_TRUE(Forlad(d)) << d->frameErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_TRUE(d->Aendret());
    EXPECT_EQ(Antal("posterings_type = 'E' AND konto = 601000 AND debet_kredit = 'D' AND belob_oere = 150000 "
                    "AND bilag = 12"),
        1);
    EXPECT_EQ(Antal("posterings_type = 'E'"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM postering p JOIN postering m ON m.id = p.modpostering_id "
                    "WHERE p.konto = 601000 AND m.konto = 701000 AND m.modpostering_id = p.id"),
        1);
    EXPECT_DOUBLE_EQ(d->neDifferenceBeloeb->GetKOVValue(), 1000 - beloeb);

    d = AabnPaaBanken();
    TPosteringStateCO *bank = Gemt(d, kBank, 12);
    ASSERT_NE(bank, nullptr);
    ASSERT_NE(bank->Modpostering(), nullptr);
    EXPECT_EQ(bank->Modpostering()->kontonummer()->AsInteger(), kEgenkapital);
}

// A stored pair read back, on the bank's account alone or among all accounts: the two lines are each other's
// counter-posting, and a changed voucher, reference, text or amount of the bank's line is stored with that one
// counter-posting (the voucher, the reference and the amount mirrored on it), without a new line; the bank's
// line and the year's result move by the amount only.
TEST_F(FStatusEfterposteringerTest, AChangedLoadedPairKeepsItsOneCounterPosting)
{
    const struct
    {
        const char *Navn;
        const char *Egenskab;
        const char *Tekst;
        const char *Forventet;
    } tilfaelde[] = {
        {"voucher", "bilagPostering", "777", "bilag = 777"},
        {"reference", "idfelt1", "AB", "idfelt1 = 'AB'"},
        {"text", "", "Rettet", "tekst = 'Slut'"},
        {"amount", "belob", "-800", "belob_oere = 80000"},
    };
    for (const bool kunBanken : {true, false}) {
        for (const auto &t : tilfaelde) {
            SCOPED_TRACE(std::string(t.Navn) + (kunBanken ? ", the bank's account" : ", all accounts"));
            Execute("DELETE FROM postering WHERE posterings_type = 'E'");
            GemPar(kMaskinarbejde, 500, 12, QStringLiteral("Slut"));
            const qint64 resultat = Resultat();
            TDialog *d = AabnIndtast(kunBanken);
            TPosteringStateCO *bank = Gemt(d, kBank, 12);
            TPosteringStateCO *mod = Gemt(d, kMaskinarbejde, 12);
            ASSERT_NE(bank, nullptr);
            ASSERT_NE(mod, nullptr);
            EXPECT_EQ(bank->Modpostering(), mod);
            EXPECT_EQ(mod->Modpostering(), bank);

            Skriv(d, bank, QString::fromLatin1(t.Egenskab), QString::fromLatin1(t.Tekst));
            ASSERT_TRUE(Forlad(d)) << d->frameErrorPanel->LinjeTekst(0).toStdString();
            const QList<TPosteringStateCO *> vist = Vist(d);
            const auto efterposteringer = std::count_if(
                vist.cbegin(), vist.cend(), [](const TPosteringStateCO *P) { return P->posteringsTypeKode() == u'E'; });
            EXPECT_EQ(efterposteringer, 2) << "no new counter-posting line";
            EXPECT_EQ(bank->Modpostering(), mod);
            EXPECT_EQ(Antal("posterings_type = 'E'"), 2);
            EXPECT_EQ(Antal("posterings_type = 'E' AND konto = 142000 AND " + std::string(t.Forventet)), 1);
            EXPECT_EQ(Count("SELECT COUNT(*) FROM postering p JOIN postering m ON m.id = p.modpostering_id "
                            "WHERE p.konto = 601000 AND m.konto = 142000 AND m.modpostering_id = p.id"),
                1);
            const bool beloeb = std::string(t.Egenskab) == "belob";
            EXPECT_EQ(Resultat(), resultat + (beloeb ? 30000 : 0));
            EXPECT_EQ(Antal("konto = 601000 AND posterings_type = 'E' AND belob_oere = "
                          + std::string(beloeb ? "-80000" : "-50000")),
                1);
        }
    }
}

// Ctrl+Z in the cell being edited runs "&Fortryd", as its menu item does: a new voucher typed on a stored pair is
// undone in the cell, and leaving the line stores nothing on either half.
TEST_F(FStatusEfterposteringerTest, CtrlZInTheCellUndoesTheLineAsFortrydDoes)
{
    Execute("DELETE FROM postering WHERE posterings_type = 'E'");
    GemPar(kMaskinarbejde, 500, 12, QStringLiteral("Slut"));
    TDialog *d = AabnIndtast(true);
    TPosteringStateCO *bank = Gemt(d, kBank, 12);
    ASSERT_NE(bank, nullptr);
    TQ27Grid *grid = Grid(d);
    grid->setFocus();
    int kolonne = 0;
    ASSERT_NE(grid->FindColumnByProperty(QStringLiteral("bilagPostering"), false, kolonne), nullptr);
    grid->FocusCell(kolonne, grid->RowOfObject(bank), true);
    auto *felt = qobject_cast<QLineEdit *>(grid->Editor());
    ASSERT_NE(felt, nullptr);
    felt->selectAll();
    QTest::keyClicks(felt, QStringLiteral("777"));
    QTest::keyClick(felt, Qt::Key_Z, Qt::ControlModifier);
    Vent();
    EXPECT_EQ(grid->Cells(kolonne, grid->RowOfObject(bank)), QStringLiteral("12"));
    if (auto *editor = qobject_cast<QLineEdit *>(grid->Editor()); editor && editor->isVisible()) {
        EXPECT_EQ(editor->text(), QStringLiteral("12"));
    }
    ASSERT_TRUE(Forlad(d)) << d->frameErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Antal("posterings_type = 'E' AND bilag = 777"), 0);
    EXPECT_EQ(Antal("posterings_type = 'E' AND bilag = 12"), 2);
}

// Two pairs on one voucher read back: each bank line is paired with its own counter-posting, and a changed
// amount of one goes to its counter-posting only.
TEST_F(FStatusEfterposteringerTest, PairsOfOneVoucherAreEachPairedWithTheirOwn)
{
    GemPar(kMaskinarbejde, 500, 777, QStringLiteral("Maskinarbejde"));
    GemPar(kEgenkapital, 300, 777, QStringLiteral("Indskud"));
    TDialog *d = AabnIndtast(true);
    QList<TPosteringStateCO *> bank;
    for (TPosteringStateCO *p : Vist(d))
        if (TfmPosteringer::ErGemt(p) && p->kontonummer()->AsInteger() == kBank)
            bank.append(p);
    ASSERT_EQ(bank.size(), 2);
    for (TPosteringStateCO *p : bank) {
        ASSERT_NE(p->Modpostering(), nullptr);
        EXPECT_EQ(p->Modpostering()->belob(), -p->belob());
        EXPECT_EQ(p->Modpostering()->tekstPostering(), p->tekstPostering());
    }
    TPosteringStateCO *indskud = bank.first()->belob() == -300 ? bank.first() : bank.last();
    Skriv(d, indskud, QStringLiteral("belob"), QStringLiteral("-400"));
    ASSERT_TRUE(Forlad(d)) << d->frameErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Antal("posterings_type = 'E'"), 4);
    EXPECT_EQ(Antal("posterings_type = 'E' AND konto = 701000 AND belob_oere = 40000"), 1);
    EXPECT_EQ(Antal("posterings_type = 'E' AND konto = 142000 AND belob_oere = 50000"), 1);
}

// "Link til arkivdokument" chosen on a loaded pair whose voucher number was just typed over (500 to the archive's
// 10450), the line not left: the pair is stored first with the one counter-posting, and both carry the voucher
// and its document.
TEST_F(FStatusEfterposteringerTest, ALinkOnALoadedPairStoresItWithItsCounterPostingFirst)
{
    GemPar(kMaskinarbejde, 500, 500, QStringLiteral("Slut"));
    TDialog *d = AabnIndtast(true);
    TPosteringStateCO *bank = Gemt(d, kBank, 500);
    ASSERT_NE(bank, nullptr);
    Skriv(d, bank, QStringLiteral("bilagPostering"), QStringLiteral("10450"));
    d->UpdateControlStates();
    ASSERT_TRUE(d->mniLinkTilArkivdokument->isEnabled());
    d->mniLinkTilArkivdokument->trigger();
    Vent();
    EXPECT_EQ(Antal("posterings_type = 'E'"), 2);
    EXPECT_EQ(Antal("posterings_type = 'E' AND bilag = 10450 AND url_oprindelse = 'A' AND url <> ''"), 2);
    EXPECT_FALSE(d->frameErrorPanel->HarLinier()) << d->frameErrorPanel->LinjeTekst(0).toStdString();
}

// A line whose store is declined at the server's question is not linked: the document asked for would be that of
// the voucher number stored, not the one shown.
TEST_F(FStatusEfterposteringerTest, ALinkIsNotAskedForALineThatIsNotStored)
{
    GemPar(kMaskinarbejde, 500, 10450, QStringLiteral("Slut"));
    TDialog *d = AabnIndtast(true);
    TPosteringStateCO *bank = Gemt(d, kBank, 10450);
    ASSERT_NE(bank, nullptr);
    Skriv(d, bank, QStringLiteral("bilagPostering"), QStringLiteral("12000"));
    Skriv(d, bank, QStringLiteral("belob"), QStringLiteral("-2000000"));
    Svar(KOVMessageBox::IDNO);
    d->UpdateControlStates();
    ASSERT_TRUE(d->mniLinkTilArkivdokument->isEnabled());
    d->mniLinkTilArkivdokument->trigger();
    Vent();
    EXPECT_EQ(FSpurgt.size(), 1);
    EXPECT_EQ(Antal("posterings_type = 'E' AND bilag = 10450 AND url = ''"), 2);
    EXPECT_TRUE(bank->url().isEmpty());
}

// "Link til arkivdokument" chosen on a stored posting whose voucher number was just typed over (500 to the
// archive's 10450), the line not left: the line is stored first, and posting, counter-posting and link all
// carry voucher 10450 and its document.
TEST_F(FStatusEfterposteringerTest, ALinkAskedWhileTheVoucherIsChangedStoresTheLineFirst)
{
    ASSERT_NE(BankLinie(), nullptr);
    GemStatus(kBank, FLinie->ultimoBelob() + 1500, DemoDato(0, 1231));
    TOpgoerelseStateCO *linie = BankLinie();
    ASSERT_NE(linie, nullptr);
    TDialog *d = Aabn(TDialog::TilstandForslag, [&](TDialog *D) {
        D->SaetOpForslag(TfrmStatusEfterPosteringLilleDialog::FlagBeloeb, {}, nullptr, linie, "FI");
    });
    ASSERT_FALSE(Vist(d).isEmpty());
    TPosteringStateCO *postering = Vist(d).first();
    Skriv(d, postering, QStringLiteral("bilagPostering"), QStringLiteral("500"));
    ASSERT_TRUE(Forlad(d));
    ASSERT_NE(postering->Modpostering(), nullptr);
    Skriv(d, postering->Modpostering(), QStringLiteral("kontonummer"), QString::number(kEgenkapital));
    ASSERT_TRUE(Forlad(d)) << d->frameErrorPanel->LinjeTekst(0).toStdString();
    ASSERT_EQ(Antal("posterings_type = 'E' AND bilag = 500"), 2);

    Skriv(d, postering, QStringLiteral("bilagPostering"), QStringLiteral("10450"));
    d->UpdateControlStates();
    ASSERT_TRUE(d->mniLinkTilArkivdokument->isEnabled());
    d->mniLinkTilArkivdokument->trigger();
    Vent();
    EXPECT_EQ(Antal("posterings_type = 'E' AND bilag = 500"), 0);
    EXPECT_EQ(Antal("posterings_type = 'E' AND bilag = 10450 AND url_oprindelse = 'A' AND url <> ''"), 2);
    EXPECT_EQ(postering->bilagPostering(), 10450);
    EXPECT_FALSE(postering->url().isEmpty());
}

// Mode 1: the current account, the picture's accounts and all accounts; without an account the first
// choice cannot be made until one is typed.
TEST_F(FStatusEfterposteringerTest, TheFirstModeSearchesTheAccountThePictureOrEverything)
{
    GemStatus(kBank, 1000, DemoDato(0, 1231));
    GemStatus(kPrivat, 2000, DemoDato(0, 1231));
    TDialog *d = AabnPaaBanken();
    EXPECT_TRUE(d->rbAktuelKonto->isChecked());
    EXPECT_FALSE(d->panSum->isVisible());
    EXPECT_EQ(VisteKonti(d), QList<int>{kBank});

    d->rbAlleKonti->click();
    Vent();
    EXPECT_TRUE(VisteKonti(d).contains(kBank));
    EXPECT_TRUE(VisteKonti(d).contains(kPrivat));

    d->rbBilledetsKonti->click();
    Vent();
    EXPECT_TRUE(VisteKonti(d).contains(kBank));
    EXPECT_FALSE(VisteKonti(d).contains(kPrivat));

    d = Aabn(TDialog::TilstandIndtast,
        [](TDialog *D) { D->SaetOpIndtast(nullptr, nullptr, nullptr, QStringLiteral("FI"), false); });
    EXPECT_FALSE(d->rbAktuelKonto->isEnabled());
    EXPECT_TRUE(d->rbBilledetsKonti->isChecked());
    EXPECT_TRUE(VisteKonti(d).contains(kBank));
    d->kneAktuelKonto->setFocus();
    QTest::keyClicks(d->kneAktuelKonto, QStringLiteral("711000"));
    EXPECT_TRUE(d->rbAktuelKonto->isEnabled());
    QTest::keyClick(d->kneAktuelKonto, Qt::Key_Return);
    Vent();
    EXPECT_TRUE(d->rbAktuelKonto->isChecked());
    EXPECT_EQ(VisteKonti(d), QList<int>{kPrivat});
}

// Mode 3 shows last period's status postings; a new opening line is a status posting dated the day before
// the period and marked changed here ("R").
TEST_F(FStatusEfterposteringerTest, TheOpeningModeShowsLastPeriodsStatusPostingsAndDatesNewOnesBefore)
{
    GemStatus(kBank, 3000, DemoDato(1, 1231));
    GemStatus(kPrivat, 4000, DemoDato(0, 1231));
    TDialog *d = Aabn(TDialog::TilstandPrimo, [](TDialog *D) { D->SaetOpPrimo(nullptr, QStringLiteral("FI")); });
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Ret primoposteringer"));
    EXPECT_FALSE(d->mniRetPrimo->isVisible());
    EXPECT_TRUE(VisteKonti(d).contains(kBank));
    EXPECT_FALSE(VisteKonti(d).contains(kPrivat));

    TPosteringStateCO *ny = Ny(d);
    ASSERT_NE(ny, nullptr);
    EXPECT_EQ(ny->posteringsTypeKode(), u'U');
    EXPECT_FALSE(d->framePosteringer->MaaRetteFelt(ny, QStringLiteral("posteringsTypeKode")));
    Skriv(d, ny, QStringLiteral("regnskabsType"), QStringLiteral("F"));
    Skriv(d, ny, QStringLiteral("belob"), QStringLiteral("500"));
    Skriv(d, ny, QStringLiteral("kontonummer"), QString::number(kPrivat));
    ASSERT_TRUE(Forlad(d)) << d->frameErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Antal("posterings_type = 'U' AND konto = 711000 AND belob_oere = 50000 AND kode_ajour = 'R' AND dato = "
                  + std::to_string(DemoDato(1, 1231))),
        1);
    EXPECT_TRUE(d->Aendret());
}

// A question of the server: declined, the typed line stays in the grid unsaved; confirmed, it is stored.
TEST_F(FStatusEfterposteringerTest, AQuestionDeclinedKeepsTheRowUnsavedAndConfirmedSavesIt)
{
    TDialog *d = AabnPaaBanken();
    TPosteringStateCO *ny = Ny(d);
    ASSERT_NE(ny, nullptr);
    Skriv(d, ny, QStringLiteral("posteringsTypeKode"), QStringLiteral("U"));
    Skriv(d, ny, QStringLiteral("regnskabsType"), QStringLiteral("F"));
    Skriv(d, ny, QStringLiteral("belob"), QStringLiteral("2000000"));
    Skriv(d, ny, QStringLiteral("kontonummer"), QString::number(kBank));
    Svar(KOVMessageBox::IDNO);
    Forlad(d);
    ASSERT_EQ(FSpurgt.size(), 1);
    EXPECT_TRUE(FSpurgt.first().contains(QStringLiteral("million"))) << FSpurgt.first().toStdString();
    EXPECT_EQ(Antal("posterings_type = 'U' AND konto IN (601000, 999900)"), 0);
    EXPECT_TRUE(Vist(d).contains(ny));
    EXPECT_EQ(ny->belob(), 2000000);
    EXPECT_FALSE(d->Aendret());

    Svar(KOVMessageBox::IDYES);
    Skriv(d, ny, QStringLiteral("belob"), QStringLiteral("3000000"));
    ASSERT_TRUE(Forlad(d));
    EXPECT_EQ(FSpurgt.size(), 2);
    EXPECT_EQ(Antal("posterings_type = 'U' AND konto = 601000 AND belob_oere = 300000000"), 1);
    EXPECT_TRUE(TfmPosteringer::ErGemt(ny));
    EXPECT_TRUE(d->Aendret());
}

// A refused save keeps the row, its values and its own error; nothing is stored.
TEST_F(FStatusEfterposteringerTest, ARefusedSaveKeepsTheRowWithItsOwnError)
{
    const struct
    {
        const char *Navn;
        const char *Konto;
        bool AndenSession;
        int Kode;
    } tilfaelde[] = {
        {"unknown account", "999900", false, kKontoUkendt},
        {"statement open in another session", "601000", true, kOpgoerelseIBrug},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        std::unique_ptr<TOtherSession> anden;
        if (t.AndenSession) {
            anden = std::make_unique<TOtherSession>(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
            Markerer(*anden, true);
        }
        TDialog *d = Aabn(TDialog::TilstandIndtast,
            [](TDialog *D) { D->SaetOpIndtast(nullptr, nullptr, nullptr, QStringLiteral("FI"), false); });
        TPosteringStateCO *ny = Ny(d);
        ASSERT_NE(ny, nullptr);
        Skriv(d, ny, QStringLiteral("posteringsTypeKode"), QStringLiteral("U"));
        Skriv(d, ny, QStringLiteral("regnskabsType"), QStringLiteral("F"));
        Skriv(d, ny, QStringLiteral("belob"), QStringLiteral("100"));
        Skriv(d, ny, QStringLiteral("kontonummer"), QString::fromLatin1(t.Konto));
        EXPECT_FALSE(Forlad(d));
        EXPECT_TRUE(d->frameErrorPanel->HarFejlkode(t.Kode)) << d->frameErrorPanel->LinjeTekst(0).toStdString();
        EXPECT_TRUE(Vist(d).contains(ny));
        EXPECT_EQ(ny->belob(), 100);
        EXPECT_EQ(Antal("posterings_type = 'U' AND konto IN (601000, 999900)"), 0);
        EXPECT_FALSE(d->Aendret());
        if (anden)
            Markerer(*anden, false);
    }
}

// A typed line of the kind, with how its save's answer gets lost, if at all.
struct TTabtLinie
{
    const char *Navn;
    char Type; // "U" a status posting, "E" an adjusting posting with its counter-posting
    std::vector<const char *> Tilvalg; // the stand-in's options
    // The stand-in ends after storing; the reconnect starts it again on its database.
    bool Genstart;
};

class FStatusEfterposteringerTabtTest : public FStatusEfterposteringerTest,
                                        public ::testing::WithParamInterface<TTabtLinie>
{
protected:
    QStringList ServerArgs() const override
    {
        QStringList args = FStatusEfterposteringerTest::ServerArgs();
        for (const char *t : GetParam().Tilvalg)
            args << QString::fromLatin1(t);
        return args;
    }
};

// A new line on the bank account (a pair against the equity account) stored however its answer went: once,
// without a message, the rows then stored; a new amount typed on it and left changes the stored posting
// rather than adding one.
TEST_P(FStatusEfterposteringerTabtTest, ALineIsStoredOnceAndItsNextChangeChangesIt)
{
    if (GetParam().Genstart)
        GenstartVedGenforbindelse(FStatusEfterposteringerTest::ServerArgs());
    const QString type(QLatin1Char(GetParam().Type));
    const std::string hvor = "posterings_type = '" + type.toStdString() + "' AND konto IN (601000, 701000)";
    TDialog *d = AabnPaaBanken();
    TPosteringStateCO *ny = Ny(d);
    ASSERT_NE(ny, nullptr);
    Skriv(d, ny, QStringLiteral("posteringsTypeKode"), type);
    Skriv(d, ny, QStringLiteral("regnskabsType"), QStringLiteral("F"));
    Skriv(d, ny, QStringLiteral("belob"), QStringLiteral("700"));
    Skriv(d, ny, QStringLiteral("kontonummer"), QString::number(kBank));
    const bool par = GetParam().Type == 'E';
    if (par) {
        ASSERT_TRUE(Forlad(d));
        ASSERT_NE(ny->Modpostering(), nullptr);
        Skriv(d, ny->Modpostering(), QStringLiteral("kontonummer"), QString::number(kEgenkapital));
    }
    ASSERT_TRUE(Forlad(d)) << d->frameErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_FALSE(d->frameErrorPanel->HarLinier()) << d->frameErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Antal(hvor + " AND konto = 601000 AND belob_oere = 70000"), 1);
    EXPECT_EQ(Antal(hvor), par ? 2 : 1) << "stored once";
    EXPECT_TRUE(TfmPosteringer::ErGemt(ny));
    EXPECT_TRUE(!par || TfmPosteringer::ErGemt(ny->Modpostering()));
    FSystem->SetReconnectHandler({});

    Skriv(d, ny, QStringLiteral("belob"), QStringLiteral("800"));
    ASSERT_TRUE(Forlad(d)) << d->frameErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Antal(hvor + " AND konto = 601000 AND belob_oere = 80000"), 1);
    EXPECT_EQ(Antal(hvor), par ? 2 : 1) << "changed, not added";
    if (par) {
        EXPECT_EQ(Antal(hvor + " AND konto = 701000 AND belob_oere = -80000"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Svar, FStatusEfterposteringerTabtTest,
    ::testing::Values(TTabtLinie{"StatusAnswered", 'U', {}, false},
        TTabtLinie{"StatusAnswerLost", 'U', {"--drop-answers", "saveStatuspostering:1"}, false},
        TTabtLinie{"PairAnswered", 'E', {}, false},
        TTabtLinie{"PairAnswerLost", 'E', {"--drop-answers", "PosteringerFacade.savePostering:1"}, false},
        TTabtLinie{"PairServerEndsAfterStoring", 'E', {"--end-after-store", "PosteringerFacade.savePostering"}, true}),
    [](const ::testing::TestParamInfo<TTabtLinie> &Info) { return std::string(Info.param.Navn); });

// Deleting a stored status posting and a stored pair removes them from grid and server; the flag follows.
TEST_F(FStatusEfterposteringerTest, DeleteRemovesAStatusPostingAndAPairWithItsCounterPosting)
{
    GemStatus(kBank, 1000, DemoDato(0, 1231));
    TDialog *d = AabnPaaBanken();
    ASSERT_FALSE(Vist(d).isEmpty());
    TPosteringStateCO *status = Vist(d).first();
    ASSERT_TRUE(TfmPosteringer::ErGemt(status));
    Grid(d)->FocusCell(Grid(d)->FixedCols() + 2, Grid(d)->RowOfObject(status), true);
    d->mniSlet->trigger();
    Vent();
    EXPECT_EQ(Antal("posterings_type = 'U' AND konto IN (601000, 999900)"), 0);
    EXPECT_TRUE(VisteKonti(d).isEmpty());
    EXPECT_TRUE(d->Aendret());

    TPosteringStateCO *ny = Ny(d);
    ASSERT_NE(ny, nullptr);
    Skriv(d, ny, QStringLiteral("posteringsTypeKode"), QStringLiteral("E"));
    Skriv(d, ny, QStringLiteral("regnskabsType"), QStringLiteral("F"));
    Skriv(d, ny, QStringLiteral("belob"), QStringLiteral("700"));
    Skriv(d, ny, QStringLiteral("kontonummer"), QString::number(kBank));
    ASSERT_TRUE(Forlad(d));
    ASSERT_NE(ny->Modpostering(), nullptr);
    Skriv(d, ny->Modpostering(), QStringLiteral("kontonummer"), QString::number(kEgenkapital));
    ASSERT_TRUE(Forlad(d)) << d->frameErrorPanel->LinjeTekst(0).toStdString();
    ASSERT_EQ(Antal("posterings_type = 'E'"), 2);
    Grid(d)->FocusCell(Grid(d)->FixedCols() + 2, Grid(d)->RowOfObject(ny), true);
    d->mniSlet->trigger();
    Vent();
    EXPECT_EQ(Antal("posterings_type = 'E'"), 0);
    EXPECT_TRUE(VisteKonti(d).isEmpty());
}

// A debit adjusting line committed gets its credit line below with the negated amount and quantities (an
// empty quantity stays empty) and the same text, voucher and references; once stored, a new amount on the
// debit line goes to the credit line at once, which cannot be typed there, and both are stored again.
TEST_F(FStatusEfterposteringerTest, TheCreditLineFollowsItsDebitLine)
{
    TDialog *d = AabnPaaBanken();
    TPosteringStateCO *ny = Ny(d);
    ASSERT_NE(ny, nullptr);
    Skriv(d, ny, QStringLiteral("posteringsTypeKode"), QStringLiteral("E"));
    Skriv(d, ny, QStringLiteral("regnskabsType"), QStringLiteral("F"));
    Skriv(d, ny, QStringLiteral("idfelt1"), QStringLiteral("AB"));
    Skriv(d, ny, QStringLiteral("bilagPostering"), QStringLiteral("77"));
    Skriv(d, ny, QStringLiteral("kvantum1Postering"), QStringLiteral("2"));
    Skriv(d, ny, QStringLiteral("belob"), QStringLiteral("500"));
    Skriv(d, ny, QStringLiteral("kontonummer"), QString::number(kBank));
    ASSERT_TRUE(Forlad(d));
    TPosteringStateCO *mod = ny->Modpostering();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(mod->Modpostering(), ny);
    EXPECT_EQ(mod->belob(), -500);
    EXPECT_EQ(mod->kvantum1Postering(), -2);
    EXPECT_EQ(mod->kvantum2Postering(), ny->kvantum2Postering());
    EXPECT_EQ(mod->idfelt1(), QStringLiteral("AB"));
    EXPECT_EQ(mod->bilagPostering(), 77);
    EXPECT_EQ(mod->debetKredit(), u'K');
    for (const char *felt : {"belob", "bilagPostering", "idfelt1", "regnskabsType", "posteringsTypeKode"})
        EXPECT_FALSE(d->framePosteringer->MaaRetteFelt(mod, QString::fromLatin1(felt))) << felt;
    EXPECT_TRUE(d->framePosteringer->MaaRetteFelt(mod, QStringLiteral("kontonummer")));
    Skriv(d, mod, QStringLiteral("kontonummer"), QString::number(kEgenkapital));
    ASSERT_TRUE(Forlad(d)) << d->frameErrorPanel->LinjeTekst(0).toStdString();

    Skriv(d, ny, QStringLiteral("belob"), QStringLiteral("800"));
    EXPECT_EQ(mod->belob(), -800);
    ASSERT_TRUE(Forlad(d)) << d->frameErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Antal("posterings_type = 'E' AND konto = 601000 AND belob_oere = 80000"), 1);
    EXPECT_EQ(Antal("posterings_type = 'E' AND konto = 701000 AND belob_oere = -80000"), 1);
}

// A handed-over posting is taken in mode 2 only when it has a sub-type; taken, it is committed at once and
// gets its counter-posting line, and the searches and the account card are closed to it.
TEST_F(FStatusEfterposteringerTest, AHandedOverPostingIsTakenOnlyWithASubType)
{
    TOpgoerelseStateCO *linie = BankLinie();
    ASSERT_NE(linie, nullptr);
    for (const char *undertype : {"", "E"}) {
        SCOPED_TRACE(undertype);
        TPosteringStateCO *p = CreateNew<TPosteringStateCO>();
        const auto frigiv = qScopeGuard([p] { p->Free(); });
        TQ27KontoNr konto;
        konto.SetAsInteger(kBank);
        p->Setkontonummer(&konto);
        p->SetkontoGrundkonto(kBank / 100);
        p->SetposteringsTypeKode(QLatin1Char('E'));
        p->SetregnskabsType(QLatin1Char('F'));
        p->Setbelob(250);
        p->Setposteringsundertype(QString::fromLatin1(undertype));
        TDialog *d = Aabn(TDialog::TilstandForslag,
            [&](TDialog *D) { D->SaetOpForslag(TfrmStatusEfterPosteringLilleDialog::FlagBeloeb, {}, p, linie, "FI"); });
        const bool taget = *undertype != 0;
        EXPECT_EQ(Vist(d).contains(p), taget);
        if (!taget)
            continue;
        EXPECT_TRUE(p->posteringsundertype().isEmpty());
        ASSERT_NE(p->Modpostering(), nullptr);
        EXPECT_EQ(p->Modpostering()->belob(), -250);
        EXPECT_TRUE(Vist(d).contains(p->Modpostering()));
        d->UpdateControlStates();
        EXPECT_FALSE(d->mniKontokort->isEnabled());
        p->SetModpostering(nullptr);
    }
}

// Which rows may be edited: a sub-type other than A, B, E or I (in either case) or a locked posting ("L")
// never.
TEST_F(FStatusEfterposteringerTest, RowsWithAForeignSubTypeOrLockedCannotBeEdited)
{
    TDialog *d = Aabn(TDialog::TilstandIndtast,
        [](TDialog *D) { D->SaetOpIndtast(nullptr, nullptr, nullptr, QStringLiteral("FI"), false); });
    const struct
    {
        const char *Undertype;
        char16_t Godkend;
        bool Rettes;
    } tilfaelde[] = {
        {"", u'K', true},
        {"a", u'K', true},
        {" B ", u'K', true},
        {"X", u'K', false},
        {"", u'L', false},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Undertype);
        TPosteringStateCO *p = CreateNew<TPosteringStateCO>();
        const auto frigiv = qScopeGuard([p] { p->Free(); });
        p->Setposteringsundertype(QString::fromLatin1(t.Undertype));
        p->SetkodeGodkend(QChar(t.Godkend));
        EXPECT_EQ(d->framePosteringer->MaaRetteRaekke(p), t.Rettes);
    }
}

// The registry's entry opens the dialog; closed without a change it answers false, after a save true.
TEST_F(FStatusEfterposteringerTest, TheRegisteredEntryAnswersWhetherAPostingWasChanged)
{
    const auto &indtast = Tjeneste<TBilledIndtastPosteringer>();
    ASSERT_TRUE(indtast);
    QObject kontekst;
    VedDialog<TDialog>(&kontekst, [](TDialog *D) { D->btnOK->click(); });
    EXPECT_FALSE(indtast(nullptr, nullptr, -1, -1, -1, nullptr, nullptr, nullptr, QStringLiteral("FI")));

    VedDialog<TDialog>(&kontekst, [this](TDialog *D) {
        Vent();
        TPosteringStateCO *ny = Ny(D);
        ASSERT_NE(ny, nullptr);
        Skriv(D, ny, QStringLiteral("posteringsTypeKode"), QStringLiteral("U"));
        Skriv(D, ny, QStringLiteral("regnskabsType"), QStringLiteral("F"));
        Skriv(D, ny, QStringLiteral("belob"), QStringLiteral("100"));
        Skriv(D, ny, QStringLiteral("kontonummer"), QString::number(kBank));
        D->btnOK->click();
    });
    EXPECT_TRUE(indtast(nullptr, nullptr, -1, -1, -1, nullptr, nullptr, nullptr, QStringLiteral("FI")));
    EXPECT_EQ(Antal("posterings_type = 'U' AND konto = 601000"), 1);
}

// OK after a save from a picture has the picture recalculated through the combined call, whose answer is
// then cached; without a change no call is made.
TEST_F(FStatusEfterposteringerTest, OkRecalculatesThePictureOnlyWhenPostingsChanged)
{
    TBundledCallsController::DiscardBundledCalls();
    TfrmTestFI billede;
    TDialog *d = Aabn(TDialog::TilstandIndtast, [&](TDialog *D) {
        D->SetBillede(&billede);
        D->SaetOpIndtast(nullptr, nullptr, nullptr, QStringLiteral("FI"), false);
    });
    d->btnOK->click();
    EXPECT_FALSE(TBundledCallsController::IsBundledCallsUsable());

    d = Aabn(TDialog::TilstandIndtast, [&](TDialog *D) {
        D->SetBillede(&billede);
        D->SaetOpIndtast(nullptr, nullptr, nullptr, QStringLiteral("FI"), false);
    });
    TPosteringStateCO *ny = Ny(d);
    ASSERT_NE(ny, nullptr);
    Skriv(d, ny, QStringLiteral("posteringsTypeKode"), QStringLiteral("U"));
    Skriv(d, ny, QStringLiteral("regnskabsType"), QStringLiteral("F"));
    Skriv(d, ny, QStringLiteral("belob"), QStringLiteral("100"));
    Skriv(d, ny, QStringLiteral("kontonummer"), QString::number(kBank));
    d->btnOK->click();
    EXPECT_TRUE(d->Aendret());
    EXPECT_TRUE(TBundledCallsController::IsBundledCallsUsable());
    EXPECT_NE(TBundledCallsController::UsableOutStateFor(5001, QStringLiteral("FI")), nullptr);
    EXPECT_EQ(d->result(), Q27ModalResult::mrOk);
    TBundledCallsController::DiscardBundledCalls();
}

// What each mode shows and what a new line is.
TEST_F(FStatusEfterposteringerTest, EachModeHasItsCaptionPanelsAndPostingType)
{
    TOpgoerelseStateCO *linie = BankLinie();
    ASSERT_NE(linie, nullptr);
    const struct
    {
        int Tilstand;
        const char *Titel;
        bool Soeg;
        bool Summer;
        QChar Type;
        QChar Regnskabstype;
    } tilfaelde[] = {
        {TDialog::TilstandIndtast, "Indtast posteringer", true, false, QLatin1Char(' '), QLatin1Char(' ')},
        {TDialog::TilstandForslag, "Posteringsforslag", false, true, QLatin1Char('E'), QLatin1Char(' ')},
        {TDialog::TilstandPrimo, "Ret primoposteringer", false, false, QLatin1Char('U'), QLatin1Char(' ')},
        {TDialog::TilstandInternOmsaetning, "Intern omsætning, forslag", false, true, QLatin1Char('I'),
            QLatin1Char('D')},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Titel);
        TDialog *d = Aabn(t.Tilstand, [&](TDialog *D) {
            if (t.Tilstand == TDialog::TilstandIndtast)
                D->SaetOpIndtast(nullptr, nullptr, nullptr, QStringLiteral("FI"), false);
            else if (t.Tilstand == TDialog::TilstandPrimo)
                D->SaetOpPrimo(nullptr, QStringLiteral("FI"));
            else
                D->SaetOpForslag(TfrmStatusEfterPosteringLilleDialog::FlagBeloeb, {}, nullptr, linie, "FI");
        });
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(t.Titel));
        EXPECT_EQ(d->panTop->isVisible(), t.Soeg);
        EXPECT_EQ(d->panSum->isVisible(), t.Summer);
        EXPECT_EQ(d->mniRetPrimo->isVisible(), t.Tilstand == TDialog::TilstandIndtast);
        TPosteringStateCO *ny = Ny(d);
        ASSERT_NE(ny, nullptr);
        EXPECT_EQ(ny->posteringsTypeKode(), t.Type);
        EXPECT_EQ(ny->regnskabsType(), t.Regnskabstype);
        EXPECT_EQ(d->framePosteringer->MaaRetteFelt(ny, QStringLiteral("regnskabsType")),
            t.Tilstand != TDialog::TilstandInternOmsaetning);
        // The cursor leaves out the symbol and quantity 2, and the codes but the branch of internal turnover.
        TQ27Grid *grid = Grid(d);
        const auto fra = [&](const char *Felt) {
            int kolonne = 0;
            grid->FindColumnByProperty(QString::fromLatin1(Felt), false, kolonne);
            grid->FocusCell(kolonne, grid->RowOfObject(ny), true);
            grid->NaesteFelt();
            return grid->Row() == grid->RowOfObject(ny) ? grid->GetCurrentColumn()->PropertyName : QString();
        };
        EXPECT_EQ(fra("bilagPostering"), QStringLiteral("kvantum1Postering"));
        const bool prod = t.Tilstand == TDialog::TilstandInternOmsaetning;
        // Outside internal turnover nothing after the account may be visited on the untouched new line: the
        // cursor stays on the account, or the line is dropped as it is left.
        const QString efterKonto = fra("kontonummer");
        if (prod)
            EXPECT_EQ(efterKonto, QStringLiteral("kodeProduktionsgren"));
        else
            EXPECT_TRUE(efterKonto.isEmpty() || efterKonto == QStringLiteral("kontonummer")) << qPrintable(efterKonto);
    }
}

// Which postings count in the sums of the proposal modes: the line's account and codes, the accounting
// type the line counts, no error, and a counter-posting without error unless it is a status posting.
TEST_F(FStatusEfterposteringerTest, TheSumsCountTheLinesOwnPostingsOnly)
{
    TOpgoerelseStateCO *linie = BankLinie();
    ASSERT_NE(linie, nullptr);
    const struct
    {
        const char *Navn;
        int Tilstand;
        char16_t LinieType;
        char16_t Type;
        char16_t Regnskabstype;
        int Konto;
        bool Modpostering;
        bool Fejl;
        bool ModFejl;
        bool Taeller;
    } tilfaelde[] = {
        {"status posting without counter-posting", 2, 'F', 'U', 'F', kBank, false, false, false, true},
        {"adjusting posting with counter-posting", 2, 'F', 'E', 'S', kBank, true, false, false, true},
        {"adjusting posting without counter-posting", 2, 'F', 'E', 'F', kBank, false, false, false, false},
        {"counter-posting in error", 2, 'F', 'E', 'F', kBank, true, false, true, false},
        {"posting in error", 2, 'F', 'U', 'F', kBank, false, true, false, false},
        {"another account", 2, 'F', 'U', 'F', kPrivat, false, false, false, false},
        {"tax line counts common", 2, 'S', 'U', 'F', kBank, false, false, false, true},
        {"tax line counts tax", 2, 'S', 'U', 'S', kBank, false, false, false, true},
        {"tax line skips operations", 2, 'S', 'U', 'D', kBank, false, false, false, false},
        {"internal turnover counts every type", 4, 'S', 'U', 'D', kBank, false, false, false, true},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        linie->Setregnskabstype(QChar(t.LinieType));
        TDialog *d = Aabn(t.Tilstand, [&](TDialog *D) {
            D->SaetOpForslag(TfrmStatusEfterPosteringLilleDialog::FlagBeloeb, {}, nullptr, linie, "FI");
        });
        TPosteringStateCO *p = CreateNew<TPosteringStateCO>();
        TPosteringStateCO *mod = CreateNew<TPosteringStateCO>();
        const auto frigiv = qScopeGuard([p, mod] {
            p->SetModpostering(nullptr);
            mod->SetModpostering(nullptr);
            p->Free();
            mod->Free();
        });
        p->SetkontoGrundkonto(t.Konto / 100);
        p->SetkontoSpecifikation(t.Konto % 100);
        p->SetkodePerson(linie->kodePerson());
        p->SetkodeVirkprivat(linie->kodeVirksomhed());
        p->SetkodeSted(linie->kodeSted());
        p->SetkodeProduktionsgren(linie->produktionsgren());
        p->SetposteringsTypeKode(QChar(t.Type));
        p->SetregnskabsType(QChar(t.Regnskabstype));
        p->Setbelob(300);
        if (t.Modpostering)
            p->SetModpostering(mod);
        if (t.Fejl)
            p->SetError(TKOVError::CreateCode(QString(), kKontoUkendt, QString()));
        if (t.ModFejl)
            mod->SetError(TKOVError::CreateCode(QString(), kKontoUkendt, QString()));
        EXPECT_EQ(d->TaellerMed(p), t.Taeller);
    }
}

} // namespace FStatusEfterposteringerTest
} // namespace StandinTest

#include "FStatusEfterposteringerTest.moc"
