// "Indlæs kunder/varer" against the stand-in, opened from the main window's menu item on Østergård
// (10001) as the consultant DEMO: item files sent in batches of 100 with the counter, customer files in
// one call over the customers that exist, and the errors of a faulty line or a refused customer.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/VaelgFil.h"
#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Memo.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27ProgressBar.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMessagingBox.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/fakturering/businessclasses/FakturaVareCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/import/FIndlaesKundevare.h"
#include "modules/kasseregistrering/forms/import/FVisImportFiltre.h"
#include "modules/kasseregistrering/forms/import/FVisKildeFil.h"
#include "modules/main/EjetObjektListe.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FIndlaesKundevareTest {

// SetUp saves filters under these three names and the tests type them into the form. The query in
// the set-up test repeats the text of kKundefilter literally, so the two must change together.
const QString kVarefilter = QStringLiteral("Testvarer");
const QString kVarefilterInkl = QStringLiteral("Testvarer incl. moms");
const QString kKundefilter = QStringLiteral("Testkunder");

// The counter's text at each step of the progress bar, with the items the server holds by then.
struct TTaellerVagt
{
    // The label is read and Gemte called inside the signal, so both lists hold the state at the
    // moment the bar moves, not after the transfer. Gemte is copied into the connection and may be
    // a temporary, but Bar and Taeller must outlive it.
    TTaellerVagt(TQ27ProgressBar *Bar, QLabel *Taeller, const std::function<qint64()> &Gemte)
    {
        FForbindelse = QObject::connect(Bar, &QProgressBar::valueChanged, Bar, [this, Taeller, Gemte](int Vaerdi) {
            // A return to zero is a reset of the bar and not a batch, so it leaves no entry.
            if (Vaerdi == 0)
                return;
            Tekster.append(Taeller->text());
            Gemt.append(Gemte());
        });
    }

    // The connected lambda holds this, and the watcher lives on a test's stack while the bar lives
    // on with the form. Without the disconnect a later step would write to a destroyed object. For
    // the same reason the watcher can't be copied.
    ~TTaellerVagt() { QObject::disconnect(FForbindelse); }
    TTaellerVagt(const TTaellerVagt &) = delete;
    TTaellerVagt &operator=(const TTaellerVagt &) = delete;

    // Entries at the same index in Tekster and Gemt belong to the same step.
    QStringList Tekster;
    QList<qint64> Gemt;

private:
    QMetaObject::Connection FForbindelse;
};

// Each test starts logged in, with empty customer and item tables and three saved import filters.
// The usual path is Aabn, then Indlaes with a file from SkrivFil, then Overfoer, after which the
// form, the collected messages and the database are checked.
class IndlaesKundevareTest : public KasseModulTest
{
protected:
    void SetUp() override
    {
        KasseModulTest::SetUp();
        // A fatal assertion only leaves the function it stands in, so the failure has to be tested
        // for after each call that may have one.
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
        if (HasFatalFailure())
            return;
        // Read after the login, as it is the number of the property logged in to. GemFilter and
        // Raekker depend on it.
        FSysNr = FSystem->aktueltMedlemSystemNummer();
        // The import starts from a register without customers and items.
        Execute("DELETE FROM faktura_kunde");
        Execute("DELETE FROM faktura_vare");
        // The numbers are column positions counted from 1. In "V001;Vare 001;12,50;stk" the item
        // number is column 1, the name 2, the sales price excluding VAT 3 and the unit 4.
        GemFilter(ImportFilterType::VARE, kVarefilter, [](TImportFilterStateCO *F) {
            F->SetfeltNrVarenr(1);
            F->SetfeltNrVareBet(2);
            F->SetfeltNrSalgsprisExcl(3);
            F->SetfeltNrEnhed(4);
        });
        // The same item lines can be read with this filter, but column 3 then becomes the cost
        // price including VAT, and the unit in column 4 is left unmapped.
        GemFilter(ImportFilterType::VARE, kVarefilterInkl, [](TImportFilterStateCO *F) {
            F->SetfeltNrVarenr(1);
            F->SetfeltNrVareBet(2);
            F->SetfeltNrKostprisIncl(3);
        });
        // The phone number is in the file but not mapped. A line that begins with the separator is no
        // line, so the fields that may be empty stand further on.
        GemFilter(ImportFilterType::KUNDE, kKundefilter, [](TImportFilterStateCO *F) {
            // In "Ny Vej 2;Ny Navn;8000;Aarhus C;1234;99999999" column 5 gives customer number
            // 1234, and column 6 is the phone number that is not mapped.
            F->SetfeltNrAdr(1);
            F->SetfeltNrNavn(2);
            F->SetfeltNrPostnr(3);
            F->SetfeltNrBynavn(4);
            F->SetfeltNrKundenr(5);
        });
    }

    // Fyld only sets the column numbers; the name is set here. The filter is saved for the current
    // member's district and FSysNr, so the login must have been done. The object is released here
    // after the save, so Fyld must not keep the pointer.
    void GemFilter(ImportFilterType Art, const QString &Navn, const std::function<void(TImportFilterStateCO *)> &Fyld)
    {
        auto *filter = CreateNew<TImportFilterStateCO>();
        filter->SetfilterNavn(Navn);
        Fyld(filter);
        FSystem->bankdataFacade()->saveImportfilter(Art, filter, FSystem->aktueltMedlem()->kredsNummer(), FSysNr);
        filter->Free();
    }

    // Writes the lines as UTF-8, each ended by CR LF, the last one too. The file is closed when
    // fil goes out of scope, so its content is on disk before the caller gets the path. A second
    // call with the same name replaces the file.
    QString SkrivFil(const QString &Navn, const QStringList &Linier) const
    {
        const QString sti = FFolder.filePath(Navn);
        QFile fil(sti);
        EXPECT_TRUE(fil.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fil.write((Linier.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        return sti;
    }

    static QStringList Varelinier(int Antal)
    {
        QStringList linier;
        // Both places of %1 get the number padded to three digits: 7 gives "V007;Vare
        // 007;12,50;stk". The item numbers are distinct, so the stored rows can be counted against
        // Antal.
        for (int i = 1; i <= Antal; ++i)
            linier.append(QStringLiteral("V%1;Vare %1;12,50;stk").arg(i, 3, 10, QLatin1Char('0')));
        return linier;
    }

    // Returns null if the menu item is missing or the screen did not become the current module, so
    // callers check the result with ASSERT_NE. A fatal assertion can't be used in here, as the
    // function returns a value.
    TfrmIndlaesKundevare *Aabn()
    {
        QAction *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniIndlaesKundevare"));
        EXPECT_TRUE(punkt && punkt->isEnabled());
        if (!punkt)
            return nullptr;
        punkt->trigger();
        // The window alone is not enough: the set-up must be there too before a test may type into
        // the form.
        EXPECT_TRUE(VentPaa([this] { return Vindue() && Vindue()->Opsaetning(); }, 10000));
        Vent();
        return Vindue();
    }

    // Null both when no module is open and when the current one is another form.
    TfrmIndlaesKundevare *Vindue() const { return qobject_cast<TfrmIndlaesKundevare *>(FHovedvindue->AktueltModul()); }

    // Types the text into the edit, as the user does, and leaves it with Tab.
    static void Skriv(QLineEdit *Felt, const QString &Tekst)
    {
        Felt->setFocus();
        Vent();
        // Selecting everything first makes the typing replace the old text. An empty Tekst types
        // nothing, so it would leave the old text standing.
        Felt->selectAll();
        QTest::keyClicks(Felt, Tekst);
        QTest::keyClick(Felt, Qt::Key_Tab);
        Vent();
    }

    // The file and the filter name typed; the converted lines are waited for.
    void Indlaes(TfrmIndlaesKundevare *Form, bool Varer, const QString &Fil, const QString &Filter, int Linier)
    {
        // The file is typed before the filter name. The cast gives both branches of the condition
        // the common type QLineEdit.
        Skriv(Varer ? static_cast<QLineEdit *>(Form->edVareFilTilOverfoersel) : Form->edKundefilTilOverfoersel, Fil);
        Skriv(Varer ? Form->oedImportfilternavnVare : Form->oedImportfilternavnKunde, Filter);
        // Linier counts every row in the grid, also those with an error, so a file with a
        // malformed line still needs its full number. The wait only compares the count: rows of an
        // earlier load with the same number could satisfy it at once.
        EXPECT_TRUE(VentPaa([&] { return Form->grResultat->GetObjectList()->Count() == Linier; }, 10000))
            << Form->grResultat->GetObjectList()->Count();
        Vent();
    }

    // Start overførsel, waited for until the screen's transfer ran (its information or an error).
    void Overfoer(TfrmIndlaesKundevare *Form)
    {
        // Only messages after this mark count, so the information from an earlier transfer can't
        // end the wait. The error panel has no such mark, and an error already showing could end
        // it too early.
        const int foer = FBeskeder.size();
        Form->mniOverfoerNu->trigger();
        QTest::qWait(50);
        EXPECT_TRUE(
            VentPaa([&] { return FBeskeder.mid(foer).contains(Overfoert()) || Form->fmErrorPanel->HarFejl(); }, 20000))
            << FBeskeder.join(QLatin1Char('|')).toStdString() << " " << Form->fmErrorPanel->LinjeAntal();
        Vent();
    }

    // Compared with whole messages in FBeskeder, so it must match the screen's text exactly.
    static QString Overfoert() { return QStringLiteral("Overførslen er gennemført."); }

    // The rows of the property (?1 its system number) that the query counts.
    qint64 Raekker(const std::string &Sql) const { return Count(Sql, QString::number(FSysNr)); }

    qint64 Varer() const { return Raekker("SELECT COUNT(*) FROM faktura_vare WHERE system_nummer = ?1"); }

    // Counts over the whole log so far. Tests therefore take the number before the action and look
    // at the difference.
    int Kald(const QString &Operation) const { return int(FServer->Log().count(Operation)); }

    int FSysNr = 0;
};

TEST_F(IndlaesKundevareTest, TheMenuItemOpensTheScreenWithItsSetUp)
{
    TfrmIndlaesKundevare *form = Aabn();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Indlæs kunder/varer")));
    EXPECT_EQ(FHovedvindue->findChild<QAction *>(QStringLiteral("mniFormHjaelp"))->text(),
        QStringLiteral("Hjælp til Indlæs kunder/varer"));
    // With no file typed there is no kind to import, and the start stays disabled in both the menu
    // and the button.
    EXPECT_EQ(form->AktuelArt(), TfrmIndlaesKundevare::ArtIngen);
    EXPECT_TRUE(form->mniHentkundeFil->isEnabled());
    EXPECT_FALSE(form->mniOverfoerNu->isEnabled());
    EXPECT_FALSE(form->btnOverfoerNu->isEnabled());
    EXPECT_FALSE(form->mniRetkildefil->isEnabled());
    EXPECT_TRUE(form->oedKundeNiveau->isReadOnly());
    EXPECT_FALSE(form->pbOverfoersel->isVisible());
}

TEST_F(IndlaesKundevareTest, TwoHundredAndFiftyItemsGoAsHundredHundredAndFifty)
{
    TfrmIndlaesKundevare *form = Aabn();
    ASSERT_NE(form, nullptr);
    // 250 is chosen to give two full batches and a rest: 100, 100 and 50.
    Indlaes(form, true, SkrivFil(QStringLiteral("varer.txt"), Varelinier(250)), kVarefilter, 250);
    // The filter's level came from the server, and the start information shows once.
    EXPECT_EQ(form->oedVareNiveau->text(), QStringLiteral("E"));
    EXPECT_EQ(FBeskeder.count(QStringLiteral("Kontrollér de konverterede linier, før du starter overførslen.")), 1);
    ASSERT_TRUE(form->mniOverfoerNu->isEnabled());

    // Must be connected before the transfer starts, or the first steps are lost.
    TTaellerVagt vagt(form->pbOverfoersel, form->lblAntal, [this] { return Varer(); });
    const int kald = Kald(QStringLiteral("saveVareListe"));
    Overfoer(form);
    EXPECT_FALSE(form->fmErrorPanel->HarFejl()) << form->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_TRUE(FBeskeder.contains(QStringLiteral("Vil du overføre linierne til ejendommen?")));
    EXPECT_EQ(FBeskeder.count(Overfoert()), 1);
    EXPECT_EQ(vagt.Tekster,
        (QStringList{QStringLiteral("100 af 250"), QStringLiteral("200 af 250"), QStringLiteral("250 af 250")}));
    // The server's count matches the counter at each step, so the bar moves after a batch is
    // stored. If it moved before the call, the first number would be 0 instead of 100.
    EXPECT_EQ(vagt.Gemt, (QList<qint64>{100, 200, 250}));
    // The log is waited for until it holds three new calls, and the exact comparison then also
    // fails on a fourth that has been logged by that time.
    EXPECT_EQ(
        FServer->WaitForLog([&](const QString &Log) { return Log.count(QStringLiteral("saveVareListe")) >= kald + 3; })
                .count(QStringLiteral("saveVareListe"))
            - kald,
        3);
    EXPECT_FALSE(form->pbOverfoersel->isVisible());
    EXPECT_FALSE(form->lblAntal->isVisible());
}

TEST_F(IndlaesKundevareTest, AfterNoAtTheFirstStartTwoHundredItemsGoWithoutAQuestionInTwoBatches)
{
    TfrmIndlaesKundevare *form = Aabn();
    ASSERT_NE(form, nullptr);
    Indlaes(form, true, SkrivFil(QStringLiteral("varer.txt"), Varelinier(200)), kVarefilterInkl, 200);
    const int kald = Kald(QStringLiteral("saveVareListe"));
    // The first start is answered with No, which must store nothing. The count further down then
    // shows that the second start does not put the question again.
    FSvar = KOVMessageBox::IDNO;
    form->mniOverfoerNu->trigger();
    Vent();
    EXPECT_EQ(Varer(), 0);

    const int spoergsmaal = int(FBeskeder.count(QStringLiteral("Vil du overføre linierne til ejendommen?")));
    Overfoer(form);
    EXPECT_EQ(FBeskeder.count(QStringLiteral("Vil du overføre linierne til ejendommen?")), spoergsmaal);
    EXPECT_EQ(Varer(), 200);
    // 200 is an exact multiple of the batch size, so an empty batch at the end would show up here
    // as a third call.
    EXPECT_EQ(Kald(QStringLiteral("saveVareListe")) - kald, 2);
    // The filter maps the cost price including VAT: the server holds it without (12.50 / 1.25).
    EXPECT_EQ(
        Raekker(
            "SELECT COUNT(*) FROM faktura_vare WHERE system_nummer = ?1 AND json_extract(vaerdi, '$.kostPris') = 10"),
        200);
}

TEST_F(IndlaesKundevareTest, AnItemTheServerRefusesIsShownAtItsLineAfterTheLastBatch)
{
    TfrmIndlaesKundevare *form = Aabn();
    ASSERT_NE(form, nullptr);
    QStringList linier = Varelinier(150);
    // Index 119 is the 120th line, the 20th of the second batch. The empty name passes the
    // conversion, so the fault first shows when the server gets the item.
    linier[119] = QStringLiteral("V120;;12,50;stk");
    Indlaes(form, true, SkrivFil(QStringLiteral("varer.txt"), linier), kVarefilter, 150);
    Overfoer(form);
    ASSERT_TRUE(form->fmErrorPanel->HarFejl());
    EXPECT_EQ(form->fmErrorPanel->LinjeTekst(0), QStringLiteral("Varen skal have en betegnelse."));
    EXPECT_FALSE(FBeskeder.contains(Overfoert()));
    // One refused item does not take its batch with it: 150 less the refused one gives 149,
    // including the 30 that follow it.
    EXPECT_EQ(Varer(), 149);
    const TKOVObjectList *raekker = form->grResultat->GetObjectList();
    // The grid is moved to the refused line, so the user stands on the item the message is about.
    EXPECT_EQ(form->grResultat->ObjectOfRow(form->grResultat->Row()), raekker->Objects(119));
    EXPECT_FALSE(form->pbOverfoersel->isVisible());
}

TEST_F(IndlaesKundevareTest, AMalformedLineKeepsStartDisabled)
{
    TfrmIndlaesKundevare *form = Aabn();
    ASSERT_NE(form, nullptr);
    QStringList linier = Varelinier(3);
    // The word "tolv" stands in the price column and can't be converted to a number. Unlike an
    // empty name, this is found while the file is read, before anything is sent.
    linier[1] = QStringLiteral("V002;Vare 2;tolv;stk");
    Indlaes(form, true, SkrivFil(QStringLiteral("fejl.txt"), linier), kVarefilter, 3);
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(1613006));
    // The error hangs on the row's own object, index 1 for the second line, and the row stays in
    // the grid.
    EXPECT_NE(form->grResultat->GetObjectList()->Objects(1)->Error(), nullptr);
    // Called directly so that the enabled states read below reflect the errors that are there now.
    form->UpdateControlStates();
    EXPECT_FALSE(form->mniOverfoerNu->isEnabled());
    EXPECT_FALSE(form->btnOverfoerNu->isEnabled());
    EXPECT_TRUE(form->mniRetkildefil->isEnabled());
    EXPECT_FALSE(FBeskeder.contains(QStringLiteral("Kontrollér de konverterede linier, før du starter overførslen.")));
}

TEST_F(IndlaesKundevareTest, RetKildefilOpensTheFileAtTheCurrentLineAndReadsTheCorrectedFileAgain)
{
    TfrmIndlaesKundevare *form = Aabn();
    ASSERT_NE(form, nullptr);
    QStringList linier = Varelinier(3);
    linier[2] = QStringLiteral("V003;Vare 3;tolv;stk");
    Indlaes(form, true, SkrivFil(QStringLiteral("ret.txt"), linier), kVarefilter, 3);
    ASSERT_TRUE(form->fmErrorPanel->HarFejlkode(1613006));
    // Grid rows include the fixed heading rows while the objects count from 0, so this is the row
    // of object 2, the third line.
    form->grResultat->SetRow(form->grResultat->FixedRows() + 2);

    FVentedeDialoger.append(QStringLiteral("TfrmVisKildeFil"));
    // Stays -1 if the dialog never opens, which the check after the trigger then reveals.
    int linie = -1;
    // The handler must be in place before the trigger, because the line number is checked directly
    // after it. It also changes linier of the test itself, through the reference.
    VedDialog<TfrmVisKildeFil>(FHovedvindue.get(), [&](TfrmVisKildeFil *D) {
        QTest::qWait(50);
        // Block numbers count from 0, so the third line is 2.
        linie = D->memoKildeFil->textCursor().blockNumber();
        linier[2] = QStringLiteral("V003;Vare 3;12,00;stk");
        D->memoKildeFil->setPlainText(linier.join(QLatin1Char('\n')));
        D->btnOk->click();
    });
    form->UpdateControlStates();
    ASSERT_TRUE(form->mniRetkildefil->isEnabled());
    form->mniRetkildefil->trigger();
    EXPECT_EQ(linie, 2);
    // The error goes away only when the corrected file has been read again, which may end after
    // the dialog has closed.
    EXPECT_TRUE(VentPaa([form] { return !form->fmErrorPanel->HarFejl(); }, 5000));
    Vent();
    ASSERT_EQ(form->grResultat->GetObjectList()->Count(), 3);
    EXPECT_EQ(form->grResultat->GetObjectList()->Objects(2)->Error(), nullptr);
    form->UpdateControlStates();
    EXPECT_TRUE(form->mniOverfoerNu->isEnabled());
}

TEST_F(IndlaesKundevareTest, F4ChoosesTheFileAndTheFilterOfTheFocusedEdit)
{
    TfrmIndlaesKundevare *form = Aabn();
    ASSERT_NE(form, nullptr);
    // An item file is typed first so that the test can see it being cleared when a customer file
    // is chosen.
    Skriv(form->edVareFilTilOverfoersel, SkrivFil(QStringLiteral("varer.txt"), Varelinier(2)));
    const QString kunder = SkrivFil(QStringLiteral("kunder.txt"), {QStringLiteral("Vej 1;Navn;8000;By;;-")});

    // Names the dialogs the test expects, in the order they open.
    FVentedeDialoger << QStringLiteral("QFileDialog") << QStringLiteral("TfrmVisImportFiltre");
    QString titel;
    VedDialog<QFileDialog>(FHovedvindue.get(), [&](QFileDialog *D) {
        titel = D->windowTitle();
        VaelgFil(D, kunder);
    });
    // F4 acts on the edit with the focus, so the focus is set before the key is sent.
    form->edKundefilTilOverfoersel->setFocus();
    QTest::keyClick(form->edKundefilTilOverfoersel, Qt::Key_F4);
    EXPECT_EQ(titel, QStringLiteral("Hent kunde"));
    EXPECT_EQ(form->edKundefilTilOverfoersel->text(), kunder);
    EXPECT_TRUE(form->edVareFilTilOverfoersel->text().isEmpty());

    QString liste;
    VedDialog<TfrmVisImportFiltre>(FHovedvindue.get(), [&](TfrmVisImportFiltre *D) {
        liste = D->windowTitle();
        QTest::qWait(50);
        // Accepts the row the list stands on, without choosing one first.
        D->btnOverfoer->click();
    });
    form->oedImportfilternavnKunde->setFocus();
    QTest::keyClick(form->oedImportfilternavnKunde, Qt::Key_F4);
    EXPECT_EQ(liste, QStringLiteral("Importfilter, indlæs kunde"));
    EXPECT_EQ(form->oedImportfilternavnKunde->text(), kKundefilter);
    EXPECT_EQ(form->oedKundeNiveau->text(), QStringLiteral("E"));
    // No Tab is needed here: choosing the filter in the list is enough to have the file read.
    EXPECT_TRUE(VentPaa([form] { return form->grResultat->GetObjectList()->Count() == 1; }, 5000));
    EXPECT_EQ(form->AktuelArt(), TfrmIndlaesKundevare::ArtKunder);
}

TEST_F(IndlaesKundevareTest, WithBothFilesTypedTheItemFileIsReadWithTheItemFilter)
{
    TfrmIndlaesKundevare *form = Aabn();
    ASSERT_NE(form, nullptr);
    // The customer file has one line and the item file three, so the wait for three rows in
    // Indlaes can't be met by the customer file.
    Skriv(form->edKundefilTilOverfoersel,
        SkrivFil(QStringLiteral("kunder.txt"), {QStringLiteral("Vej 1;Navn;8000;By;;-")}));
    Skriv(form->oedImportfilternavnKunde, kKundefilter);
    const QString varer = SkrivFil(QStringLiteral("varer.txt"), Varelinier(3));
    Indlaes(form, true, varer, kVarefilter, 3);
    EXPECT_EQ(form->AktuelArt(), TfrmIndlaesKundevare::ArtVarer);
    EXPECT_EQ(form->AktuelFil(), varer);
    // The kind is also checked on the row itself: the item filter must have produced item objects.
    EXPECT_NE(dynamic_cast<TFakturaVareCO *>(form->grResultat->GetObjectList()->Objects(0)), nullptr);
}

TEST_F(IndlaesKundevareTest, AMissingFileIsReportedAndKeepsTheFocus)
{
    TfrmIndlaesKundevare *form = Aabn();
    ASSERT_NE(form, nullptr);
    // The path lies in the test's own folder, and no file is written there under that name.
    Skriv(form->edKundefilTilOverfoersel, FFolder.filePath(QStringLiteral("findes-ikke.txt")));
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfrmIndlaesKundevare::FejlFilFindesIkke));
    // Tab has already moved the focus on, so its return to the edit is waited for.
    EXPECT_TRUE(VentPaa([form] { return form->edKundefilTilOverfoersel->hasFocus(); }, 2000));
}

TEST_F(IndlaesKundevareTest, ACustomerOfAKnownNumberIsUpdatedAndNumberZeroMakesANewOne)
{
    {
        // The customer 1234 the property has, with payment terms and a phone number.
        auto *kunde = CreateNew<TKundeStateCO>();
        // These values differ from those in the file, so each field below shows whether it was
        // overwritten, kept or reset.
        kunde->SetkundeNr(1234);
        kunde->Setnavn(QStringLiteral("Gammel Navn"));
        kunde->Setadresse(QStringLiteral("Gammel Vej 1"));
        kunde->SettelefonNummer1(QStringLiteral("11223344"));
        kunde->Setbetalbetingidx(QStringLiteral("14"));
        kunde->Setbetalbetingniveau(fakturering::BetalBetingNiveauer::LANDS_NIVEAU);
        TEjetObjektListe liste(new TKOVObjectList);
        liste->Add(kunde);
        FSystem->faktureringFacade()->saveKundeListe(FSysNr, liste.get(), false);
    }
    TfrmIndlaesKundevare *form = Aabn();
    ASSERT_NE(form, nullptr);
    // The first line carries the known number 1234. The second has an empty number field, which
    // counts as zero and asks for a new customer.
    const QString fil = SkrivFil(QStringLiteral("kunder.txt"),
        {QStringLiteral("Ny Vej 2;Ny Navn;8000;Aarhus C;1234;99999999"),
            QStringLiteral("Vej 3;Helt Ny;8200;Aarhus N;;88888888")});
    Indlaes(form, false, fil, kKundefilter, 2);

    // Leaving the file edit without typing, or after typing the same path, reads nothing again.
    const int opslag = Kald(QStringLiteral("hentImportfilterPaaFilterNavn"));
    form->edKundefilTilOverfoersel->setFocus();
    Vent();
    form->grResultat->setFocus();
    Vent();
    Skriv(form->edKundefilTilOverfoersel, fil);
    // Reading a file looks up its filter on the server, so an unchanged number of lookups shows
    // that nothing was read again.
    EXPECT_EQ(Kald(QStringLiteral("hentImportfilterPaaFilterNavn")), opslag);

    Overfoer(form);
    ASSERT_FALSE(form->fmErrorPanel->HarFejl()) << form->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Raekker("SELECT COUNT(*) FROM faktura_kunde WHERE system_nummer = ?1"), 2);
    // The customer is fetched anew from the server, and the test must free it after the checks.
    TKundeStateCO *opdateret = TFakturaUtilController::HentKunde(true, 1234);
    ASSERT_NE(opdateret, nullptr);
    EXPECT_EQ(opdateret->navn(), QStringLiteral("Ny Navn"));
    EXPECT_EQ(opdateret->adresse(), QStringLiteral("Ny Vej 2"));
    EXPECT_EQ(opdateret->byNavn(), QStringLiteral("Aarhus C"));
    // The file holds 99999999, but its column is not mapped, so the stored phone number is kept.
    EXPECT_EQ(opdateret->telefonNummer1(), QStringLiteral("11223344"));
    // The payment terms are not in the file either, yet they are not kept: the update leaves them
    // empty and at the property's level.
    EXPECT_EQ(opdateret->betalbetingidx(), QString());
    EXPECT_EQ(opdateret->betalbetingniveau(), fakturering::BetalBetingNiveauer::EJENDOMS_NIVEAU);
    opdateret->Free();
    // The new customer gets the number after the highest one in the register, here 1234 + 1 =
    // 1235.
    EXPECT_EQ(
        Raekker("SELECT COUNT(*) FROM faktura_kunde WHERE system_nummer = ?1 AND navn = 'Helt Ny' AND kunde_nr = 1235"),
        1);
}

TEST_F(IndlaesKundevareTest, ARefusedCustomerShowsItsErrorOnItsLine)
{
    TfrmIndlaesKundevare *form = Aabn();
    ASSERT_NE(form, nullptr);
    // The second line lacks the name, which the conversion accepts and the server refuses.
    Indlaes(form, false,
        SkrivFil(QStringLiteral("kunder.txt"),
            {QStringLiteral("Paradisæblevej 13;Anders And;8000;Andeby;;-"), QStringLiteral("Vej 3;;8200;Aarhus N;;-")}),
        kKundefilter, 2);
    Overfoer(form);
    ASSERT_TRUE(form->fmErrorPanel->HarFejl());
    EXPECT_EQ(form->fmErrorPanel->LinjeTekst(0), QStringLiteral("Kunden skal have et navn."));
    EXPECT_FALSE(FBeskeder.contains(Overfoert()));
    const TKOVObjectList *linier = form->grResultat->GetObjectList();
    // The error belongs to the refused line alone; the first line stays without one.
    EXPECT_EQ(linier->Objects(0)->Error(), nullptr);
    ASSERT_NE(linier->Objects(1)->Error(), nullptr);
    EXPECT_EQ(form->grResultat->ObjectOfRow(form->grResultat->Row()), linier->Objects(1));
    EXPECT_TRUE(form->grResultat->hasFocus());
    form->UpdateControlStates();
    // A line with an error blocks a new start, also when the error came from the server.
    EXPECT_FALSE(form->mniOverfoerNu->isEnabled());
}

TEST_F(IndlaesKundevareTest, TheFilterNameIsKeptInThePropertysSetUpUntilSlet)
{
    TfrmIndlaesKundevare *form = Aabn();
    ASSERT_NE(form, nullptr);
    Indlaes(form, false, SkrivFil(QStringLiteral("kunder.txt"), {QStringLiteral("Vej 1;Navn;8000;By;;-")}),
        kKundefilter, 1);
    const std::string gemt = "SELECT COUNT(*) FROM bankdata_opsaetning WHERE system_nummer = ?1 "
                             "AND json_extract(medlemmer, '$.filterNavnKunde') = 'Testkunder'";
    // Nothing was saved explicitly: typing the filter name and leaving the edit is enough to store
    // it in the property's set-up.
    EXPECT_EQ(Raekker(gemt), 1);

    // Fortryd forgets the file, not the saved name.
    form->mniFortryd->trigger();
    EXPECT_TRUE(VentPaa([form] { return form->grResultat->GetObjectList()->Count() == 0; }, 5000));
    EXPECT_TRUE(form->edKundefilTilOverfoersel->text().isEmpty());
    EXPECT_EQ(form->oedImportfilternavnKunde->text(), kKundefilter);

    form->mniSlet->trigger();
    Vent();
    EXPECT_FALSE(form->fmErrorPanel->HarFejl());
    // Slet removes the whole set-up row of the property, not just the name in it.
    EXPECT_EQ(Raekker("SELECT COUNT(*) FROM bankdata_opsaetning WHERE system_nummer = ?1"), 0);
    EXPECT_TRUE(form->oedImportfilternavnKunde->text().isEmpty());
    // After Slet nothing is left unsaved, so the form may close.
    EXPECT_TRUE(form->FormCloseQuery());
}

TEST_F(IndlaesKundevareTest, ClosingWithAnUnsavedSetUpIsRefused)
{
    TfrmIndlaesKundevare *form = Aabn();
    ASSERT_NE(form, nullptr);
    form->oedImportfilternavnKunde->setFocus();
    // Typed without Tab, unlike in Skriv, so the edit is never left and the name is not yet saved.
    QTest::keyClicks(form->oedImportfilternavnKunde, QStringLiteral("Ikke gemt"));
    // The call both refuses the closing and puts the error in the panel, so it must come before
    // the check of the error code.
    EXPECT_FALSE(form->FormCloseQuery());
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfrmIndlaesKundevare::FejlIkkeGemt));
    // The save is accepted although SetUp made no filter of this name, and the form can then
    // close.
    form->mniGemClick();
    EXPECT_TRUE(form->FormCloseQuery());
}

} // namespace FIndlaesKundevareTest
} // namespace StandinTest
