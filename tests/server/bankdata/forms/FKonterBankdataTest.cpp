// "Konter bankdata" from the cash-book screen against the stand-in, as DEMO on Østergård (10001): a bank
// file of 50 lines written by the test in the layout of the property's active bank-data set-up, read
// through its filter, accounts proposed from the set-up's text rules, and the ticked lines transferred
// as postings and counter-postings into the posting grid, each stored once.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/VaelgFil.h"
#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Memo.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/BankdataKonstanter.h"
#include "modules/bankdata/businessclasses/BankdataSammenhaengStateCO.h"
#include "modules/bankdata/businessclasses/BankdataTekstTilKontoStateCO.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/forms/FBankdataTekstTilKonto.h"
#include "modules/bankdata/forms/FBankdataVaelgKontoforslag.h"
#include "modules/bankdata/forms/FKonterBankdata.h"
#include "modules/bankdata/forms/FVaelgOpsaetningBankdata.h"
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/controlclasses/BankdataImportController.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kasseregistrering/forms/import/FVisKildeFil.h"
#include "modules/kontokoblinger/forms/FRegKontoKobling.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/SystemKlasse.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FKonterBankdataTest {

constexpr int kVentMs = 30000;
constexpr int kLinier = 50;
// The line of the file whose date does not read, and the one both rules match.
constexpr int kFejlLinie = 7;
constexpr int kToForslag = 3;
// The line without proposal whose typed account is remembered.
constexpr int kHusket = 5;
const QColor kRoed(255, 0, 0);

class KonterBankdataTest : public KasseModulTest
{
protected:
    void SetUp() override
    {
        KasseModulTest::SetUp();
        if (HasFatalFailure())
            return;
        FVentedeDialoger = {QStringLiteral("TfrmKonterBankdata"), QStringLiteral("TfrmBankdataVaelgKontoforslag"),
            QStringLiteral("QFileDialog"), QStringLiteral("TfrmVisKildeFil"),
            QStringLiteral("TfrmVaelgOpsaetningBankdata"), QStringLiteral("TfrmBankdataTekstTilKonto")};
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(FHovedvindue->findChild<QAction *>(QStringLiteral("mniKasseregistrering")));
        FHovedvindue->findChild<QAction *>(QStringLiteral("mniKasseregistrering"))->trigger();
        ASSERT_TRUE(VentPaa([this] { return Form() != nullptr; }, kVentMs));
        ASSERT_TRUE(VentPaa([this] { return Frame()->ListeStatus() == 1; }, kVentMs));
        Vent();
        LaesOpsaetning();
    }

    void TearDown() override
    {
        ReleaseListObjects(&FRegler);
        FRegler.Clear();
        TKOVForretningsKlasse::Free(FSammenhaeng);
        KasseModulTest::TearDown();
    }

    TfrmKasseregistrering *Form() const { return qobject_cast<TfrmKasseregistrering *>(FHovedvindue->AktueltModul()); }
    TfmPosteringsGrid *Frame() const { return Form()->framePosteringsGrid; }
    TQ27Grid *Grid() const { return Frame()->grPosteringer; }

    // The property's active set-up and its rules, as the dialog will read them.
    void LaesOpsaetning()
    {
        TImportFilterStateCO *filter = nullptr;
        FSystem->bankdataFacade()->hentAktivBankdataSammenhaeng(
            FSystem->aktueltMedlemSystemNummer(), FSammenhaeng, filter);
        TKOVForretningsKlasse::Free(filter);
        ASSERT_NE(FSammenhaeng, nullptr);
        ASSERT_NE(FSammenhaeng->filter(), nullptr);
        EXPECT_EQ(FSammenhaeng->betalingsart(), QStringLiteral("O"));
        EXPECT_EQ(FSammenhaeng->kontonummer()->AsInteger(), 601000);
        // The cash book stores no posting without a voucher: the file brings one in a column of its own.
        TImportFilterStateCO *bankfilter = FSammenhaeng->filter();
        if (bankfilter->feltNrBilag() <= 0) {
            bankfilter->SetfeltNrBilag(
                std::max({bankfilter->feltNrDato(), bankfilter->feltNrTekst(), bankfilter->feltNrBelob()}) + 1);
            FSystem->bankdataFacade()->saveImportfilter(
                bankdata::FilterType::BANKDATA, bankfilter, 4, FSystem->aktueltMedlemSystemNummer());
        }
        TKOVObjectList *regler = FSystem->bankdataFacade()->listBankdataKontoTekst(
            FSystem->aktueltMedlemSystemNummer(), FSammenhaeng, true);
        ASSERT_NE(regler, nullptr);
        ASSERT_GE(regler->Count(), 2);
        for (int i = 0; i < regler->Count(); ++i)
            FRegler.Add(regler->Objects(i));
        regler->Clear();
        delete regler;
    }

    TBankdataTekstTilKontoStateCO *Regel(int Index) const
    {
        return static_cast<TBankdataTekstTilKontoStateCO *>(FRegler.Objects(Index));
    }

    // The text of line I of the file: the first rule's text, both rules' texts, or a text no rule has.
    QString Tekst(int I) const
    {
        if (I == kToForslag)
            return Regel(0)->tekst() + QLatin1Char(' ') + Regel(1)->tekst();
        if (I % 2 == 0)
            return QStringLiteral("Bet. %1 %2").arg(Regel(0)->tekst()).arg(I);
        return QStringLiteral("Overfoersel bankdata %1").arg(I);
    }

    // The file in the filter's layout: a heading up to the first data row, then kLinier lines dated in
    // January of the current year, amounts with the filter's decimal separator, the voucher 96000 + I.
    QString SkrivFil(const QString &Navn)
    {
        const TImportFilterStateCO *f = FSammenhaeng->filter();
        const QChar sep = f->feltSeparator();
        int kolonner = 0;
        for (int nr : {f->feltNrDato(), f->feltNrTekst(), f->feltNrBelob(), f->feltNrBilag()})
            kolonner = std::max(kolonner, nr);
        EXPECT_GT(f->feltNrDato(), 0);
        EXPECT_GT(f->feltNrTekst(), 0);
        EXPECT_GT(f->feltNrBelob(), 0);
        QStringList linier;
        for (int i = 1; i < f->begyndRaekke(); ++i)
            linier.append(QStringLiteral("Dato%1Tekst%1Beloeb").arg(sep));
        for (int i = 0; i < kLinier; ++i) {
            QStringList felter(kolonner);
            const int dag = i % 28 + 1;
            felter[f->feltNrDato() - 1] = i == kFejlLinie
                ? QStringLiteral("32-01-%1").arg(DemoDato(0, 0) / 10000)
                : QStringLiteral("%1-01-%2").arg(dag, 2, 10, QLatin1Char('0')).arg(DemoDato(0, 0) / 10000);
            felter[f->feltNrTekst() - 1] = Tekst(i);
            felter[f->feltNrBelob() - 1] = QStringLiteral("-%1%2%3")
                                               .arg(100 + i)
                                               .arg(f->decimalSeparator())
                                               .arg(i % 100, 2, 10, QLatin1Char('0'));
            if (f->feltNrBilag() > 0)
                felter[f->feltNrBilag() - 1] = QString::number(96000 + i);
            linier.append(felter.join(sep));
        }
        const QString sti = FFolder.filePath(Navn);
        QFile fil(sti);
        EXPECT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write(linier.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        return sti;
    }

    // A data line of day Dag of February in the filter's layout; day 31 does not read.
    QString Linje(int Dag, const QString &Tekst) const
    {
        const TImportFilterStateCO *f = FSammenhaeng->filter();
        QStringList felter(std::max({f->feltNrDato(), f->feltNrTekst(), f->feltNrBelob(), f->feltNrBilag()}));
        felter[f->feltNrDato() - 1]
            = QStringLiteral("%1-02-%2").arg(Dag, 2, 10, QLatin1Char('0')).arg(DemoDato(0, 0) / 10000);
        felter[f->feltNrTekst() - 1] = Tekst;
        felter[f->feltNrBelob() - 1] = QStringLiteral("-10%1%2").arg(f->decimalSeparator()).arg(Dag);
        felter[f->feltNrBilag() - 1] = QString::number(97000 + Dag);
        return felter.join(f->feltSeparator());
    }

    // The file of Linier below the filter's heading lines.
    QString SkrivLinier(const QString &Navn, const QStringList &Linier)
    {
        QStringList alle;
        for (int i = 1; i < FSammenhaeng->filter()->begyndRaekke(); ++i)
            alle.append(QStringLiteral("Overskrift"));
        alle.append(Linier);
        const QString sti = FFolder.filePath(Navn);
        QFile fil(sti);
        EXPECT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write(alle.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        return sti;
    }

    // The screen's "Konter bankdata (&W)"; Handling runs in the dialog once it shows.
    void KonterBankdata(const std::function<void(TfrmKonterBankdata *)> &Handling)
    {
        bool vist = false;
        VedDialog<TfrmKonterBankdata>(FHovedvindue.get(), [&vist, Handling](TfrmKonterBankdata *D) {
            vist = true;
            Handling(D);
            if (D->isVisible())
                D->reject();
        });
        QAction *punkt = Form()->mniKonterBankdata;
        Form()->UpdateControlStates();
        ASSERT_TRUE(punkt->isEnabled());
        punkt->trigger();
        EXPECT_TRUE(vist);
        ASSERT_TRUE(Frame()->VentPaaGemning());
        Vent();
    }

    // "Hent &bankfil..." with the file chosen in the open-file dialog.
    static void HentBankfil(TfrmKonterBankdata *D, const QString &Sti)
    {
        bool valgt = false;
        VedDialog<QFileDialog>(D, [&valgt, Sti](QFileDialog *F) {
            valgt = true;
            VaelgFil(F, Sti);
        });
        D->mniHentBankfil->trigger();
        EXPECT_TRUE(valgt);
        EXPECT_EQ(D->Filnavn(), Sti);
    }

    static TBankdataKassepostCO *Linie(TfrmKonterBankdata *D, int I)
    {
        return static_cast<TBankdataKassepostCO *>(D->Linier()->Objects(I));
    }

    static QColor Tekstfarve(TQ27Grid *G, int Raekke)
    {
        QColor baggrund = Qt::white;
        QColor tekst = Qt::black;
        QFont skrift;
        G->CellColors(0, Raekke + G->FixedRows(), G->GetColumnByGridCol(0), baggrund, tekst, skrift);
        return tekst;
    }

    qint64 Gemte(const QString &Ajour) const
    {
        return Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND bilag >= 96000 AND "
                     "bilag < 96100 AND kode_ajour = ?1",
            Ajour);
    }

    TBankdataSammenhaengStateCO *FSammenhaeng = nullptr;
    TKOVObjectList FRegler;
};

TEST_F(KonterBankdataTest, ABankFileIsProposedAccountsAndTransferredAsPostingsAndCounterPostings)
{
    const QString sti = SkrivFil(QStringLiteral("bank.csv"));
    const int foer = int(FServer->Log().count(QStringLiteral(" KasseregistreringFacade.savePostering ")));
    // The cursor on the empty new row below the postings.
    QApplication::setActiveWindow(FHovedvindue.get());
    Grid()->setFocus();
    Grid()->GotoCell(0, Grid()->RowCount() - 1);
    Vent();
    const int gemteFoer = Grid()->GetObjectList()->Count();

    int spurgt = 0;
    KonterBankdata([&](TfrmKonterBankdata *D) {
        EXPECT_EQ(D->windowTitle(), QStringLiteral("Konter bankdata"));
        EXPECT_EQ(D->findChild<QMenu *>(QStringLiteral("mniRediger"))->title(), QString::fromUtf8("&Redigér"));
        EXPECT_FALSE(D->btnOverfoer->isEnabled());
        HentBankfil(D, sti);
        ASSERT_EQ(D->Linier()->Count(), kLinier);
        TQ27Grid *g = D->grPosteringer;
        for (int i = 0; i < kLinier; ++i) {
            SCOPED_TRACE(i);
            TBankdataKassepostCO *linie = Linie(D, i);
            EXPECT_EQ(linie->sortering(), i);
            if (i == kFejlLinie) {
                EXPECT_FALSE(linie->overfoeres());
                ASSERT_NE(linie->Error(), nullptr);
                EXPECT_EQ(Tekstfarve(g, i), kRoed);
            } else if (i == kToForslag) {
                EXPECT_EQ(linie->antalMatches(), 2);
                EXPECT_EQ(linie->konto()->AsInteger(), TQ27KontoNr::NullValue);
                ASSERT_NE(linie->Error(), nullptr);
                EXPECT_EQ(linie->Error()->Code(), TfrmKonterBankdata::ErrFlereForslag);
                EXPECT_EQ(Tekstfarve(g, i), kRoed);
            } else if (i % 2 == 0) {
                EXPECT_EQ(linie->antalMatches(), 1);
                EXPECT_EQ(linie->konto()->AsInteger(), Regel(0)->kontonummer()->AsInteger());
                EXPECT_NE(Tekstfarve(g, i), kRoed);
            } else {
                EXPECT_EQ(linie->antalMatches(), 0);
                EXPECT_EQ(linie->Error(), nullptr);
            }
        }
        EXPECT_EQ(D->AntalAtOverfoere(), kLinier - 1);
        EXPECT_TRUE(D->btnOverfoer->isEnabled());
        // A line without date or amount cannot be edited; the account typed on a line without proposal is
        // its one match, and the line is remembered as a rule.
        int konto = -1;
        g->FindColumnByProperty(QStringLiteral("konto"), false, konto);
        EXPECT_FALSE(g->CanEditCell(konto, kFejlLinie + g->FixedRows()));
        g->setFocus();
        g->FocusCell(konto, kHusket + g->FixedRows(), true);
        if (QWidget *felt = g->Editor()) {
            QTest::keyClicks(felt, QStringLiteral("2010"));
            QTest::keyClick(felt, Qt::Key_Tab);
        }
        Vent();
        EXPECT_EQ(Linie(D, kHusket)->konto()->AsInteger(), 201000);
        EXPECT_EQ(Linie(D, kHusket)->antalMatches(), 1);
        g->FocusCell(TfrmKonterBankdata::GemKolonne, kHusket + g->FixedRows(), true);
        if (QWidget *felt = g->Editor())
            QTest::keyClick(felt, Qt::Key_Space);
        Vent();
        EXPECT_EQ(D->Huskes()->Count(), 1);

        // The line of two matches is current: its error is shown, and its proposals may be chosen.
        g->GotoCell(0, kToForslag + g->FixedRows());
        Vent();
        EXPECT_TRUE(D->fmErrorPanel->HarFejlkode(TfrmKonterBankdata::ErrFlereForslag));
        D->UpdateControlStates();
        EXPECT_TRUE(D->mniVaelgKontoforslag->isEnabled());

        // Transferring it with two matches asks first; No keeps the dialog as it was.
        FSvar = KOVMessageBox::IDNO;
        QTest::mouseClick(D->btnOverfoer, Qt::LeftButton);
        spurgt = int(FBeskeder.size());
        EXPECT_TRUE(D->isVisible());
        FSvar = KOVMessageBox::IDYES;
        QTest::mouseClick(D->btnOverfoer, Qt::LeftButton);
        EXPECT_FALSE(D->isVisible());
    });
    EXPECT_GE(spurgt, 1);

    // Every line but the faulty one as a posting with its counter-posting on the set-up's account right
    // below it, above the empty new row, each stored once.
    TKOVObjectList *vist = Grid()->GetObjectList();
    int bank = 0;
    for (int i = gemteFoer - 1; i < vist->Count(); ++i) {
        auto *postering = static_cast<TEksternposteringStateCO *>(vist->Objects(i));
        if (postering->bilagPostering() < 96000 || postering->bilagPostering() >= 96100 || postering->belob() > 0)
            continue;
        ++bank;
        ASSERT_LT(i + 1, vist->Count());
        auto *mod = static_cast<TEksternposteringStateCO *>(vist->Objects(i + 1));
        EXPECT_DOUBLE_EQ(mod->belob(), -postering->belob());
        EXPECT_EQ(mod->kontonummer()->AsInteger(), 601000);
        EXPECT_EQ(mod->kodeAjour(), QChar(u'O'));
        EXPECT_EQ(postering->kodeAjour(), QChar(u'O'));
        EXPECT_EQ(postering->Error(), nullptr);
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(postering));
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(mod));
    }
    EXPECT_EQ(bank, kLinier - 1);
    EXPECT_EQ(Gemte(QStringLiteral("O")), 2 * (kLinier - 1));
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = ?1", Tekst(kFejlLinie)), 0);
    EXPECT_EQ(
        int(FServer->Log().count(QStringLiteral(" KasseregistreringFacade.savePostering "))) - foer, 2 * (kLinier - 1));
    EXPECT_TRUE(Form()->ErrorPanel()->HarFejlkode(TBankdataImportController::MsgOverfoert));
    // The remembered line is a rule of the link now, and its posting is on the account typed.
    EXPECT_EQ(
        Count("SELECT count(*) FROM bankdata_tekst_konto WHERE konto = 201000 AND tekst = ?1", Tekst(kHusket)), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE konto = 201000 AND bilag = 96005"), 1);
    // Østergård has given the archive consent: the postings were matched with the archive first.
    EXPECT_EQ(FServer->Log().count(QStringLiteral(" KasseregistreringFacade.findMatchIArkiv ")), 1);
}

// A line the server refuses (no voucher) stays in the cash book, red, and the message after the transfer
// says that not all were stored and names that line; the other line is stored.
TEST_F(KonterBankdataTest, ALineTheServerRefusesIsNamedInTheMessageAfterTheTransfer)
{
    QString udenBilag = Linje(5, QStringLiteral("Uden bilag"));
    udenBilag.replace(QStringLiteral("97005"), QString());
    const QString sti = SkrivLinier(QStringLiteral("bilag.csv"), {Linje(4, QStringLiteral("Med bilag")), udenBilag});
    QApplication::setActiveWindow(FHovedvindue.get());
    Grid()->setFocus();
    Grid()->GotoCell(0, Grid()->RowCount() - 1);
    KonterBankdata([&](TfrmKonterBankdata *D) {
        HentBankfil(D, sti);
        ASSERT_EQ(D->Linier()->Count(), 2);
        ASSERT_EQ(D->AntalAtOverfoere(), 2);
        QTest::mouseClick(D->btnOverfoer, Qt::LeftButton);
        EXPECT_FALSE(D->isVisible());
    });
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'Med bilag'"), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'Uden bilag'"), 0);
    TfmErrorPanel *panel = Form()->ErrorPanel();
    EXPECT_TRUE(panel->HarFejlkode(TBankdataImportController::MsgIkkeAlleOverfoert));
    EXPECT_FALSE(panel->HarFejlkode(TBankdataImportController::MsgOverfoert));
    ASSERT_EQ(panel->LinjeAntal(), 2);
    EXPECT_EQ(panel->LinjeTekst(0), QString::fromUtf8("Nogle bankposteringer kunne ikke gemmes. Ret de røde linier."));
    EXPECT_EQ(panel->LinjeTekst(1),
        QStringLiteral("Ikke gemt: 05.02.%1 uden bilag \"Uden bilag\".").arg(DemoDato(0, 0) / 10000));
}

// Three lines on an account with a link ("El og vand, privat andel", 80 % on the account and 20 % private):
// the link's dialog comes once per line, and each line's parts and its counter-posting are stored once.
TEST_F(KonterBankdataTest, EachLineOnALinkedAccountIsSplitOnceByItsOwnDialog)
{
    const QString sti = SkrivLinier(QStringLiteral("el.csv"),
        {Linje(3, QStringLiteral("SEAS-NVE el aconto")), Linje(4, QStringLiteral("SEAS-NVE el aconto")),
            Linje(5, QStringLiteral("SEAS-NVE el aconto"))});
    QApplication::setActiveWindow(FHovedvindue.get());
    Grid()->setFocus();
    Grid()->GotoCell(0, Grid()->RowCount() - 1);
    Vent();
    // Every link dialog is accepted as it comes, and counted.
    FVentedeDialoger.append(QStringLiteral("TfrmFRegKontoKobling"));
    int dialoger = 0;
    QTimer overfoer;
    overfoer.setInterval(20);
    QObject::connect(&overfoer, &QTimer::timeout, [&dialoger] {
        auto *d = qobject_cast<TfrmFRegKontoKobling *>(QApplication::activeModalWidget());
        if (d && d->isVisible() && !d->property("overfoert").toBool()) {
            d->setProperty("overfoert", true);
            ++dialoger;
            d->btnOverfoer->click();
        }
    });
    overfoer.start();
    KonterBankdata([&](TfrmKonterBankdata *D) {
        HentBankfil(D, sti);
        ASSERT_EQ(D->Linier()->Count(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Linie(D, i)->konto()->AsInteger(), 331000);
        QTest::mouseClick(D->btnOverfoer, Qt::LeftButton);
    });
    ASSERT_TRUE(VentPaa([this] { return Frame()->VentPaaGemning(); }, kVentMs));
    overfoer.stop();
    EXPECT_EQ(dialoger, 3);
    for (int dag = 3; dag <= 5; ++dag) {
        SCOPED_TRACE(dag);
        const QString bilag = QString::number(97000 + dag);
        const QString sql = QStringLiteral("SELECT %1 FROM eksternpostering WHERE system_nummer = 5001 AND bilag = ")
            + bilag + QStringLiteral(" AND konto = %2");
        const qint64 beloeb = -1000 - 10 * dag;
        EXPECT_EQ(Count(sql.arg(QStringLiteral("count(*)"), QStringLiteral("331000")).toStdString()), 1);
        EXPECT_EQ(Count(sql.arg(QStringLiteral("count(*)"), QStringLiteral("711000")).toStdString()), 1);
        EXPECT_EQ(Count(sql.arg(QStringLiteral("count(*)"), QStringLiteral("601000")).toStdString()), 1);
        EXPECT_EQ(Count(QStringLiteral("SELECT sum(belob_oere) FROM eksternpostering WHERE system_nummer = 5001 AND "
                                       "bilag = %1 AND konto IN (331000, 711000)")
                            .arg(bilag)
                            .toStdString()),
            beloeb);
    }
}

// The link's dialog met from "Konter bankdata" answers the keyboard as its buttons do: Tab goes on to the next
// field, Return on the last line transfers the parts as "Ov&erfør", Escape closes as "L&uk" and the line is
// stored as read.
TEST_F(KonterBankdataTest, TheLinkDialogAnswersTabReturnAndEscapeAsItsButtons)
{
    struct TCase
    {
        const char *Navn;
        Qt::Key Tast;
        int Dag;
        QList<int> Konti;
    };
    FVentedeDialoger.append(QStringLiteral("TfrmFRegKontoKobling"));
    for (const TCase &c : {TCase{"Return", Qt::Key_Return, 6, {331000, 601000, 711000}},
             TCase{"Escape", Qt::Key_Escape, 7, {331000, 601000}}}) {
        SCOPED_TRACE(c.Navn);
        const QString sti
            = SkrivLinier(QStringLiteral("tast.csv"), {Linje(c.Dag, QStringLiteral("SEAS-NVE el aconto"))});
        QApplication::setActiveWindow(FHovedvindue.get());
        Grid()->setFocus();
        Grid()->GotoCell(0, Grid()->RowCount() - 1);
        Vent();
        QString kolonneEfterTab;
        bool lukket = false;
        VedDialog<TfrmFRegKontoKobling>(FHovedvindue.get(), [&](TfrmFRegKontoKobling *D) {
            TQ27Grid *grid = D->grPosteringer;
            const int kolonne = grid->Col();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            kolonneEfterTab = grid->Col() == kolonne + 1 ? grid->GetCurrentColumn()->PropertyName : QString();
            QTest::keyClick(QApplication::focusWidget(), c.Tast);
            lukket = QTest::qWaitFor([D] { return !D->isVisible(); }, 2000);
            if (!lukket)
                D->btnLuk->click();
        });
        KonterBankdata([&](TfrmKonterBankdata *D) {
            HentBankfil(D, sti);
            ASSERT_EQ(D->Linier()->Count(), 1);
            QTest::mouseClick(D->btnOverfoer, Qt::LeftButton);
        });
        ASSERT_TRUE(VentPaa([this] { return Frame()->VentPaaGemning(); }, kVentMs));
        EXPECT_EQ(kolonneEfterTab, QStringLiteral("kodeMoms"));
        EXPECT_TRUE(lukket);
        QList<int> konti;
        const QString bilag = QString::number(97000 + c.Dag);
        for (const int konto : {331000, 601000, 711000}) {
            if (Count(QStringLiteral("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND bilag = %1 "
                                     "AND konto = %2")
                          .arg(bilag)
                          .arg(konto)
                          .toStdString())
                == 1)
                konti.append(konto);
        }
        EXPECT_EQ(konti, c.Konti);
    }
}

// Alt with a letter no mnemonic of the open-file dialog takes types nothing into "Filnavn"; letters without
// Alt are typed, and the dialog's own mnemonics work.
TEST_F(KonterBankdataTest, AnAltKeyNoMnemonicTakesIsNotTypedIntoTheFileName)
{
    const QString sti = SkrivLinier(QStringLiteral("alt.csv"), {Linje(4, QStringLiteral("NETTO Brabrand"))});
    KonterBankdata([&](TfrmKonterBankdata *D) {
        QString efterAlt;
        QString efterBogstav;
        VedDialog<QFileDialog>(D, [&](QFileDialog *F) {
            auto *navn = F->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(navn, nullptr);
            navn->setFocus();
            QTest::keyClick(navn, Qt::Key_E, Qt::AltModifier);
            efterAlt = navn->text();
            QTest::keyClicks(navn, sti);
            efterBogstav = navn->text();
            QTest::keyClick(navn, Qt::Key_B, Qt::AltModifier);
            if (F->isVisible())
                F->reject();
        });
        D->mniHentBankfil->trigger();
        EXPECT_EQ(efterAlt, QString());
        EXPECT_EQ(efterBogstav, sti);
        // "Å&ben" opened the file typed.
        EXPECT_EQ(D->Filnavn(), sti);
    });
}

TEST_F(KonterBankdataTest, ANewestFirstStatementIsShownOldestFirstAndTheCorrectedSourceFileIsReadAgain)
{
    // Three lines of February, the newest first.
    const QString sti = SkrivLinier(QStringLiteral("nyeste.csv"),
        {Linje(3, QStringLiteral("Tredje")), Linje(2, QStringLiteral("Anden")), Linje(1, QStringLiteral("Foerste"))});
    const int foer = int(Grid()->GetObjectList()->Count());
    KonterBankdata([&](TfrmKonterBankdata *D) {
        HentBankfil(D, sti);
        ASSERT_EQ(D->Linier()->Count(), 3);
        EXPECT_EQ(Linie(D, 0)->tekst(), QStringLiteral("Foerste"));
        EXPECT_EQ(Linie(D, 2)->tekst(), QStringLiteral("Tredje"));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Linie(D, i)->sortering(), i);
        D->UpdateControlStates();
        ASSERT_TRUE(D->mniRetKildefil->isEnabled());

        // "Ret kildefil..." opens the file; what is saved there is read again.
        bool rettet = false;
        VedDialog<TfrmVisKildeFil>(D, [&rettet](TfrmVisKildeFil *E) {
            rettet = true;
            QString tekst = E->memoKildeFil->toPlainText();
            tekst.replace(QStringLiteral("Anden"), QStringLiteral("Rettet"));
            E->memoKildeFil->setPlainText(tekst);
            QTest::mouseClick(E->btnOk, Qt::LeftButton);
        });
        D->mniRetKildefil->trigger();
        EXPECT_TRUE(rettet);
        ASSERT_EQ(D->Linier()->Count(), 3);
        EXPECT_EQ(Linie(D, 1)->tekst(), QStringLiteral("Rettet"));

        // A file of one line that does not read: nothing to transfer.
        HentBankfil(D, SkrivLinier(QStringLiteral("fejl.csv"), {Linje(31, QStringLiteral("Ugyldig dato"))}));
        ASSERT_EQ(D->Linier()->Count(), 1);
        EXPECT_EQ(Linie(D, 0)->sortering(), -1);
        EXPECT_FALSE(Linie(D, 0)->overfoeres());
        EXPECT_EQ(D->AntalAtOverfoere(), 0);
        EXPECT_FALSE(D->btnOverfoer->isEnabled());
        QTest::mouseClick(D->btnAnnuller, Qt::LeftButton);
    });
    // Cancelled: nothing came into the cash book.
    EXPECT_EQ(Grid()->GetObjectList()->Count(), foer);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE bilag >= 97000 AND bilag < 97100"), 0);
}

TEST_F(KonterBankdataTest, ChoosingTheSetUpOrEditingItsRulesWhileLinesAreShownWarnsAndKeepsTheLines)
{
    const QString sti = SkrivLinier(QStringLiteral("en.csv"), {Linje(4, QStringLiteral("NETTO Brabrand"))});
    KonterBankdata([&](TfrmKonterBankdata *D) {
        D->UpdateControlStates();
        EXPECT_TRUE(D->mniOpsaetBankdata->isEnabled());
        HentBankfil(D, sti);
        ASSERT_EQ(D->Linier()->Count(), 1);
        TBankdataKassepostCO *linie = Linie(D, 0);
        EXPECT_FALSE(D->fmErrorPanel->HarFejlkode(TfrmKonterBankdata::AdvOpsaetningAendret));

        bool valgt = false;
        VedDialog<TfrmVaelgOpsaetningBankdata>(D, [&valgt](TfrmVaelgOpsaetningBankdata *V) {
            valgt = true;
            QTest::mouseClick(V->btnOverfoer, Qt::LeftButton);
        });
        D->mniOpsaetBankdata->trigger();
        EXPECT_TRUE(valgt);
        EXPECT_TRUE(D->fmErrorPanel->HarFejlkode(TfrmKonterBankdata::AdvOpsaetningAendret));
        ASSERT_EQ(D->Linier()->Count(), 1);
        EXPECT_EQ(Linie(D, 0), linie);
        ASSERT_NE(D->Sammenhaeng(), nullptr);
        EXPECT_EQ(D->Sammenhaeng()->kontonummer()->AsInteger(), 601000);

        D->fmErrorPanel->RydAlt();
        bool regler = false;
        VedDialog<TfrmBankdataTekstTilKonto>(D, [&regler](TfrmBankdataTekstTilKonto *T) {
            regler = true;
            QTest::mouseClick(T->pbLuk, Qt::LeftButton);
        });
        D->mniTekstTilKonto->trigger();
        EXPECT_TRUE(regler);
        EXPECT_TRUE(D->fmErrorPanel->HarFejlkode(TfrmKonterBankdata::AdvOpsaetningAendret));
        EXPECT_EQ(Linie(D, 0), linie);
    });
}

TEST_F(KonterBankdataTest, WithoutAnActiveSetUpTheUserChoosesOneAndWithoutOneNothingIsRead)
{
    Execute("DELETE FROM bankdata_sammenhaeng WHERE system_nummer = ?1",
        QString::number(FSystem->aktueltMedlemSystemNummer()));
    KonterBankdata([&](TfrmKonterBankdata *D) {
        bool valgt = false;
        VedDialog<TfrmVaelgOpsaetningBankdata>(D, [&valgt](TfrmVaelgOpsaetningBankdata *V) {
            valgt = true;
            QTest::mouseClick(V->btnAnnuller, Qt::LeftButton);
            if (V->isVisible())
                V->done(Q27ModalResult::mrCancel);
        });
        bool fil = false;
        VedDialog<QFileDialog>(D, [&fil](QFileDialog *F) {
            fil = true;
            F->reject();
        });
        D->mniHentBankfil->trigger();
        EXPECT_TRUE(valgt);
        EXPECT_FALSE(fil);
        EXPECT_EQ(D->Sammenhaeng(), nullptr);
        EXPECT_EQ(D->Linier()->Count(), 0);
    });
}

} // namespace FKonterBankdataTest
} // namespace StandinTest
