// The notes dialog "Notater" against the stand-in, as the consultant DEMO sees Østergård (10001), driven by
// keyboard: a new note is saved and joins the list with the caller's work area ticked; the server's two
// warnings are asked in turn, and declining the one of another valid note keeps both notes; F3 accepts
// and the note turns read-only, Ctrl+F3 withdraws; "G&å til konto" finds a note or the next one; a note
// without text or on an unknown account is refused with its text kept; a note whose read lost its answer is
// read again after "Etabler forbindelse". Opened from "Kasseregistrering", "Kontokort" and "Stamdata", it saves a
// note there too.

#include <functional>
#include <iostream>
#include <memory>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMessagingBox.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/forms/stamdata/FStamdata.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/main/forms/FNoConnection.h"
#include "modules/main/forms/Modules.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/forms/frameNotatListe.h"
#include "modules/notater/forms/frameNotatVedligehold.h"
#include "modules/opgoerelse/forms/FNotater.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FNotaterTest {

using generel::Opgavetyper;

constexpr int kBank = 601000;
constexpr int kFeriepenge = 411000;
constexpr int kUkendtKonto = 999999;

void VentLidt(int Ms = 0)
{
    if (Ms > 0)
        QTest::qWait(Ms);
    QApplication::processEvents();
    TKOVIdle::Instance()->Idle();
}

// The pause after which the list's current note is shown for editing, and a little more.
void VentPaaVisning()
{
    VentLidt(TfrmNotater::VisNotatPause + 150);
}

void Tryk(Qt::Key Tast, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Tast, Modifiers);
    VentLidt();
}

void Skriv(const QString &Tekst)
{
    QTest::keyClicks(QApplication::focusWidget(), Tekst);
    VentLidt();
}

// The panel's lines joined by "|".
std::string Panel(const TfmErrorPanel *Panel)
{
    QStringList linier;
    for (int i = 0; i < Panel->LinjeAntal(); ++i)
        linier.append(Panel->LinjeTekst(i));
    return linier.join(QLatin1Char('|')).toStdString();
}

// Ctrl+Y, the account, Alt+X into the text and the text, then Ctrl+M; with Uden the work areas are
// all unticked first.
void NytNotat(TfrmNotater *Dialog, int Konto, const QString &Tekst, bool Uden = false)
{
    Dialog->frameNotatListe->grNotater->setFocus();
    Tryk(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), Dialog->frameNotatVedligehold->edKontonummerNotat);
    if (Konto > 0)
        Skriv(QString::number(Konto).rightJustified(6, QLatin1Char('0')));
    if (Uden) {
        TfmNotatVedligehold *ramme = Dialog->frameNotatVedligehold;
        for (QCheckBox *boks :
            {ramme->cbKasseregistrering, ramme->cbOpgoerelse, ramme->cbFaerdiggoerelse, ramme->cbAflevering}) {
            if (boks->isChecked()) {
                boks->setFocus();
                Tryk(Qt::Key_Space);
            }
        }
    }
    Tryk(Qt::Key_X, Qt::AltModifier);
    if (!Tekst.isEmpty())
        Skriv(Tekst);
    Tryk(Qt::Key_M, Qt::ControlModifier);
}

// Makes the list's row of the note on Konto current, with the list focused.
void VaelgKonto(TfrmNotater *Dialog, int Konto)
{
    TNotatListeGrid *grid = Dialog->frameNotatListe->grNotater;
    grid->setFocus();
    ASSERT_TRUE(Dialog->frameNotatListe->VisKonto(Konto));
    VentPaaVisning();
}

class NotaterTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterModules();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request.Text);
            return FSvar.isEmpty() ? KOVMessageBox::IDYES : FSvar.takeFirst();
        });
    }

    void TearDown() override
    {
        if (HasFailure())
            std::cerr << FServer->Log().right(3000).toStdString();
        FDialog.reset();
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    // The dialog as VisNotater prepares it, shown without its modal loop, the list's note shown.
    TfrmNotater *Aabn(Opgavetyper Opgave, int Konto = 0)
    {
        auto *parametre = CreateNew<TNotatKaldParametreCO>();
        parametre->Setopgavetype(Opgave);
        if (Konto > 0) {
            TQ27KontoNr nummer;
            nummer.SetAsInteger(Konto);
            parametre->Setkontonummer(&nummer);
        }
        FDialog.reset(TfrmQ27Dialog::Create<TfrmNotater>(nullptr));
        FDialog->Initialiser(parametre, nullptr, -1, -1);
        parametre->Free();
        FDialog->show();
        QApplication::setActiveWindow(FDialog.get());
        VentPaaVisning();
        return FDialog.get();
    }

    // Notes of Østergård on the account that are not expired.
    qint64 Gyldige(int Konto) const
    {
        return Count("SELECT count(*) FROM notat WHERE system_nummer = 5001 AND grundkonto * 100 + specifikation = "
            + std::to_string(Konto) + " AND gyldighed <> 0");
    }

    std::unique_ptr<TfrmNotater> FDialog;
    QStringList FSpurgt;
    QList<int> FSvar;
};

TEST_F(NotaterTest, ANewNoteIsSavedWithTheCallersAreaAndJoinsTheListInOrder)
{
    TfrmNotater *dialog = Aabn(Opgavetyper::OPGOERELSE);
    EXPECT_EQ(QApplication::focusWidget(), dialog->frameNotatListe->grNotater);
    const int foer = dialog->frameNotatListe->grNotater->GetObjectList()->Count();
    NytNotat(dialog, kFeriepenge, QStringLiteral("Feriepenge til afregning"));

    EXPECT_EQ(Panel(dialog->frameErrorPanel), "");
    EXPECT_EQ(FSpurgt, QStringList());
    EXPECT_EQ(Count("SELECT count(*) FROM notat WHERE grundkonto = 4110 AND opgoerelse = 1 AND kasse = 0 "
                    "AND tekst = 'Feriepenge til afregning'"),
        1);
    const TKOVObjectList *notater = dialog->frameNotatListe->grNotater->GetObjectList();
    ASSERT_EQ(notater->Count(), foer + 1);
    // Between the grain sales (1010) and the bank (6010), and the list's current row.
    const auto *ny = dialog->frameNotatListe->AktuelNotat();
    ASSERT_NE(ny, nullptr);
    EXPECT_EQ(ny->notatkontoGrundkonto(), 4110);
    EXPECT_EQ(
        static_cast<const TNotatStateCO *>(notater->Objects(notater->IndexOf(ny) + 1))->notatkontoGrundkonto(), 6010);
    EXPECT_EQ(QApplication::focusWidget(), dialog->frameNotatListe->grNotater);
}

// A new note on the bank, for no task: the server asks of the bank's valid note (1120009), then of the
// missing task. Declining the first keeps both notes; confirming both lets the old one expire; declining
// the second saves nothing and drops the new note.
TEST_F(NotaterTest, TheWarningsAreAskedInTurnAndTheAnswersDecideWhatIsSaved)
{
    const struct
    {
        const char *Navn;
        QList<int> Svar;
        qint64 Gyldige;
        bool Gemt;
    } cases[] = {
        {"old kept", {KOVMessageBox::IDNO, KOVMessageBox::IDYES}, 2, true},
        {"old expired", {KOVMessageBox::IDYES, KOVMessageBox::IDYES}, 1, true},
        {"nothing saved", {KOVMessageBox::IDYES, KOVMessageBox::IDNO}, 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        Execute("DELETE FROM notat WHERE tekst = 'Ny bankaftale'");
        Execute("UPDATE notat SET gyldighed = 1 WHERE grundkonto = 6010");
        FSpurgt.clear();
        FSvar = c.Svar;
        TfrmNotater *dialog = Aabn(Opgavetyper::OPGOERELSE);
        NytNotat(dialog, kBank, QStringLiteral("Ny bankaftale"), true);
        ASSERT_EQ(FSpurgt.size(), 2);
        EXPECT_TRUE(FSpurgt[0].startsWith(QStringLiteral("Der findes allerede et gyldigt notat")))
            << FSpurgt[0].toStdString();
        EXPECT_TRUE(FSpurgt[1].startsWith(QString::fromUtf8("Notatet gælder ikke for nogen opgave")));
        EXPECT_EQ(Gyldige(kBank), c.Gyldige);
        EXPECT_EQ(Count("SELECT count(*) FROM notat WHERE tekst = 'Ny bankaftale'"), c.Gemt ? 1 : 0);
        EXPECT_EQ(Panel(dialog->frameErrorPanel), "");
        // A note not saved is dropped again: after the pause the list's current note is shown, the saved
        // one when it was saved.
        VentPaaVisning();
        const TNotatStateCO *vist = dialog->frameNotatVedligehold->AktuelNotat();
        ASSERT_NE(vist, nullptr);
        EXPECT_EQ(vist, dialog->frameNotatListe->AktuelNotat());
        EXPECT_EQ(vist->notatTekst() == QStringLiteral("Ny bankaftale"), c.Gemt);
    }
}

TEST_F(NotaterTest, F3AcceptsTheNoteWhichThenReadsOnlyAndCtrlF3WithdrawsTheAcceptance)
{
    TfrmNotater *dialog = Aabn(Opgavetyper::OPGOERELSE);
    VaelgKonto(dialog, kBank);
    TfmNotatVedligehold *ramme = dialog->frameNotatVedligehold;
    EXPECT_TRUE(ramme->isEnabled());
    EXPECT_TRUE(dialog->mniAccNotat->isEnabled());

    FSvar = {KOVMessageBox::IDYES};
    Tryk(Qt::Key_F3);
    EXPECT_EQ(FSpurgt, QStringList{QStringLiteral("Vil du acceptere notatet?")});
    EXPECT_EQ(
        Count("SELECT count(*) FROM notat WHERE grundkonto = 6010 AND accept_dato <> 0 AND accept_ini = 'DEMO'"), 1);
    VentLidt();
    EXPECT_FALSE(ramme->isEnabled());
    EXPECT_FALSE(dialog->mniAccNotat->isEnabled());
    EXPECT_FALSE(dialog->mniSletNotat->isEnabled());
    EXPECT_EQ(dialog->frameNotatListe->grNotater->Cells(3, dialog->frameNotatListe->grNotater->Row()),
        QStringLiteral("DEMO"));

    dialog->frameNotatListe->grNotater->setFocus();
    VentLidt();
    Tryk(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(Count("SELECT count(*) FROM notat WHERE grundkonto = 6010 AND accept_dato = 0"), 1);
    VentLidt();
    EXPECT_TRUE(ramme->isEnabled());
    EXPECT_EQ(Panel(dialog->frameErrorPanel), "");
}

// The answer of the third read of a note is lost: the two of the dialog's opening and of the grain sales (1010)
// come.
class NotaterTabtLaesningTest : public NotaterTest
{
protected:
    QStringList ServerArgs() const override
    {
        return NotaterTest::ServerArgs() << QStringLiteral("--drop-answers")
                                         << QStringLiteral("NotaterFacade.findNotat:2+1");
    }
};

// Down to the next note, whose read loses its answer: after "Ingen forbindelse" and "Etabler forbindelse" the note
// is read once more on the new session and shown, with no error and no failure report.
TEST_F(NotaterTabtLaesningTest, ANoteWhoseReadLostItsAnswerIsReadAgainAfterEtablerForbindelse)
{
    FSystem->SetReconnectHandler({});
    TfrmNoConnection::Install();
    TfrmNotater *dialog = Aabn(Opgavetyper::OPGOERELSE);
    TNotatListeGrid *grid = dialog->frameNotatListe->grNotater;
    TfmNotatVedligehold *ramme = dialog->frameNotatVedligehold;
    ASSERT_TRUE(dialog->frameNotatListe->VisKonto(101000));
    ASSERT_TRUE(VentPaa(
        [&] { return ramme->AktuelNotat() && ramme->AktuelNotat() == dialog->frameNotatListe->AktuelNotat(); }));
    ASSERT_EQ(FServer->Log().count(QStringLiteral("findNotat")), 2);
    int ingenForbindelse = 0;
    VedDialog<TfrmNoConnection>(dialog, [&](TfrmNoConnection *D) {
        ++ingenForbindelse;
        D->etablerForbindelse();
    });

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    const auto vist = [&] {
        const TNotatStateCO *aktuel = dialog->frameNotatListe->AktuelNotat();
        return aktuel && aktuel->notatkontoGrundkonto() == 6010 && ramme->AktuelNotat() == aktuel;
    };
    ASSERT_TRUE(VentPaa(vist));
    EXPECT_EQ(ingenForbindelse, 1);
    EXPECT_EQ(FServer->Log().count(QStringLiteral("findNotat")), 4) << "the lost read went once more";
    EXPECT_EQ(Panel(dialog->frameErrorPanel), "");

    EXPECT_EQ(ramme->edKontonummerNotat->text(), QStringLiteral("6010 00"));
    EXPECT_EQ(ramme->grTekster->Cells(0, 1), QString::fromUtf8("Kassekreditten er hævet."));
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
}

// A server slower than the program's call time-out: the note's save is carried out six seconds after it came,
// and the program gives it up after two.
class NotaterLangsomGemningTest : public NotaterTest
{
protected:
    QStringList ServerArgs() const override
    {
        return NotaterTest::ServerArgs() << QStringLiteral("--slow-answers")
                                         << QStringLiteral("NotaterFacade.gemNotat:6000");
    }
    bool VentSomProgrammet() const override { return true; }
};

// One Ctrl+M on the slow server, then "Ingen forbindelse" and "Etabler forbindelse": the save still under way on the
// server is neither read back nor sent again. The note gets the text that it may be saved, and once the server has
// carried out the one save, the list read shows the note once.
TEST_F(NotaterLangsomGemningTest, ASaveTheTimeOutGaveUpIsSentOnceAndLeavesOneNote)
{
    FSystem->SetReconnectHandler({});
    TfrmNoConnection::Install();
    const int tidsudloeb = FSystem->GetJsonTimeout();
    const auto genskab = qScopeGuard([&] { FSystem->SetJsonTimeout(tidsudloeb); });
    TfrmNotater *dialog = Aabn(Opgavetyper::OPGOERELSE);
    int ingenForbindelse = 0;
    // Each "Ingen forbindelse" is answered.
    std::function<void()> etabler = [&] {
        VedDialog<TfrmNoConnection>(dialog, [&](TfrmNoConnection *D) {
            ++ingenForbindelse;
            etabler();
            D->etablerForbindelse();
        });
    };
    etabler();
    const qint64 foer = Gyldige(411000);
    FSystem->SetJsonTimeout(2000);
    ASSERT_NO_FATAL_FAILURE(NytNotat(dialog, 411000, QStringLiteral("Feriepenge til afregning")));
    FSystem->SetJsonTimeout(tidsudloeb);
    EXPECT_EQ(ingenForbindelse, 1);
    EXPECT_NE(Panel(dialog->frameErrorPanel).find(TabtSvar::MuligvisGemtTekst().toStdString()), std::string::npos)
        << Panel(dialog->frameErrorPanel);

    // The server carries out the save it has; a second one would come some seconds after it.
    ASSERT_TRUE(VentPaa([&] { return Gyldige(411000) == foer + 1; }));
    EXPECT_FALSE(QTest::qWaitFor([&] { return Gyldige(411000) > foer + 1; }, 7000)) << "the note stored twice";
    EXPECT_EQ(FServer->WaitForLog([](const QString &Log) { return Log.count(QStringLiteral("gemNotat")) >= 1; })
                  .count(QStringLiteral("gemNotat")),
        1);
    // The notes read anew, as the dialog opened again shows them.
    dialog = Aabn(Opgavetyper::OPGOERELSE);
    const TKOVObjectList *liste = dialog->frameNotatListe->grNotater->GetObjectList();
    ASSERT_NE(liste, nullptr);
    int viste = 0;
    for (int i = 0; i < liste->Count(); ++i)
        if (const auto *notat = dynamic_cast<const TNotatStateCO *>(liste->Objects(i));
            notat && notat->notatTekst() == u"Feriepenge til afregning")
            ++viste;
    EXPECT_EQ(viste, 1) << "the list read after the server finished";
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
}

TEST_F(NotaterTest, AnExpiredNoteReadsOnly)
{
    TfrmNotater *dialog = Aabn(Opgavetyper::KASSEREGISTRERING);
    dialog->rbAlle->setFocus();
    Tryk(Qt::Key_Space);
    VaelgKonto(dialog, 201000);
    EXPECT_FALSE(dialog->frameNotatVedligehold->isEnabled());
    EXPECT_TRUE(dialog->frameNotatVedligehold->rbUdloebet->isChecked());
}

// A note last written under initials of more than four letters is the office's: only user types of 30
// and up may save it.
TEST_F(NotaterTest, ANoteUnderLongInitialsIsSavedOnlyByUserTypesFromThirty)
{
    Execute("UPDATE notat SET ajour_ini = 'KONTOR' WHERE grundkonto = 6010");
    for (const auto &[brugertype, gem] : {std::pair{10, false}, std::pair{30, true}}) {
        SCOPED_TRACE(brugertype);
        FSystem->SetaktuelBrugertype(brugertype);
        TfrmNotater *dialog = Aabn(Opgavetyper::OPGOERELSE);
        VaelgKonto(dialog, kBank);
        EXPECT_EQ(dialog->frameNotatVedligehold->pbGemNotat->isEnabled(), gem);
        VaelgKonto(dialog, 101000);
        EXPECT_FALSE(dialog->frameNotatVedligehold->isEnabled()) << "the accepted note on the grain sales";
    }
}

// Opened on an account the list stands on its note and the account field keeps the focus; a typed
// account without a note moves to the next account's note and says so, also once that note is shown.
TEST_F(NotaterTest, GoingToAnAccountFindsItsNoteOrTheNextOne)
{
    TfrmNotater *dialog = Aabn(Opgavetyper::OPGOERELSE, kBank);
    // Compact while it has the focus.
    EXPECT_EQ(dialog->edKonto->text().toStdString(), "601000");
    ASSERT_NE(dialog->frameNotatListe->AktuelNotat(), nullptr);
    EXPECT_EQ(dialog->frameNotatListe->AktuelNotat()->notatkontoGrundkonto(), 6010);
    EXPECT_EQ(QApplication::focusWidget(), dialog->edKonto);
    EXPECT_EQ(dialog->frameNotatVedligehold->AktuelNotat(), dialog->frameNotatListe->AktuelNotat());

    Aabn(Opgavetyper::OPGOERELSE);
    dialog = FDialog.get();
    dialog->edKonto->setFocus();
    Skriv(QStringLiteral("201000"));
    Tryk(Qt::Key_Return);
    VentLidt();
    ASSERT_NE(dialog->frameNotatListe->AktuelNotat(), nullptr);
    EXPECT_EQ(dialog->frameNotatListe->AktuelNotat()->notatkontoGrundkonto(), 6010);
    VentPaaVisning();
    EXPECT_EQ(Panel(dialog->frameErrorPanel), "Der er ingen notater på den indtastede konto.");
    EXPECT_EQ(dialog->frameNotatVedligehold->AktuelNotat(), dialog->frameNotatListe->AktuelNotat());
}

TEST_F(NotaterTest, AnEditedNoteCannotBeLeftUntilItIsSavedOrUndone)
{
    TfrmNotater *dialog = Aabn(Opgavetyper::OPGOERELSE);
    VaelgKonto(dialog, kBank);
    TfmNotatVedligehold *ramme = dialog->frameNotatVedligehold;
    ramme->rbSkat->setFocus();
    Tryk(Qt::Key_Space);
    ASSERT_TRUE(ramme->HarAendringer());
    TNotatListeGrid *grid = dialog->frameNotatListe->grNotater;
    const int raekke = grid->Row();
    grid->setFocus();
    Tryk(Qt::Key_Up);
    EXPECT_EQ(grid->Row(), raekke);
    EXPECT_EQ(Panel(dialog->frameErrorPanel).rfind("Notatet er rettet.", 0), 0u) << Panel(dialog->frameErrorPanel);
    dialog->Fortryd();
    EXPECT_FALSE(ramme->HarAendringer());
    EXPECT_TRUE(ramme->rbFaelles->isChecked());
}

TEST_F(NotaterTest, ANoteIsDeletedAfterTheQuestion)
{
    TfrmNotater *dialog = Aabn(Opgavetyper::OPGOERELSE);
    VaelgKonto(dialog, kBank);
    dialog->frameNotatVedligehold->rbDennePeriode->setFocus();
    VentLidt();
    FSvar = {KOVMessageBox::IDCANCEL, KOVMessageBox::IDOK};
    for (const qint64 tilbage : {1, 0}) {
        Tryk(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(Count("SELECT count(*) FROM notat WHERE grundkonto = 6010"), tilbage);
        // The list's note is shown again after the pause.
        VentPaaVisning();
        dialog->frameNotatVedligehold->rbDennePeriode->setFocus();
        VentLidt();
    }
    EXPECT_EQ(FSpurgt, QStringList(2, QStringLiteral("Vil du slette notatet?")));
    EXPECT_FALSE(dialog->frameNotatListe->VisKonto(kBank));
}

// A refused save shows the server's error and keeps the note with its text for a correction.
TEST_F(NotaterTest, ARefusedSaveShowsItsErrorAndKeepsTheText)
{
    const struct
    {
        const char *Navn;
        int Konto;
        QString Tekst;
        const char *Fejl;
    } cases[] = {
        {"no text", kFeriepenge, QString(), "Notatet skal have en tekst."},
        {"unknown account", kUkendtKonto, QString::fromUtf8("Kun en prøve"),
            "Kontoen findes ikke i ejendommens kontoplan."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TfrmNotater *dialog = Aabn(Opgavetyper::OPGOERELSE);
        const qint64 foer = Count("SELECT count(*) FROM notat");
        NytNotat(dialog, c.Konto, c.Tekst);
        EXPECT_EQ(Panel(dialog->frameErrorPanel), c.Fejl);
        EXPECT_EQ(Count("SELECT count(*) FROM notat"), foer);
        const TNotatStateCO *notat = dialog->frameNotatVedligehold->AktuelNotat();
        ASSERT_NE(notat, nullptr);
        EXPECT_EQ(notat->kontonummer()->AsInteger(), c.Konto);
        EXPECT_EQ(dialog->frameNotatVedligehold->grTekster->Cells(0, 1), c.Tekst);
    }
}

// The dialog as the task selection opens it with Ctrl+N: for completion and the task period's last day, the
// steps it takes by itself left to the event loop.
class NotaterSomBrugerenTest : public NotaterTest
{
protected:
    TfrmNotater *AabnFraOpgavevalg()
    {
        auto *parametre = CreateNew<TNotatKaldParametreCO>();
        parametre->Setopgavetype(Opgavetyper::FAERDIGGOERELSE);
        TKOVDate tilDato;
        tilDato.SetAsInteger(DemoDato(0, 1231));
        parametre->SetvisDato(&tilDato);
        FDialog.reset(TfrmQ27Dialog::Create<TfrmNotater>(nullptr));
        FDialog->Initialiser(parametre, nullptr, -1, -1);
        parametre->Free();
        FDialog->show();
        QApplication::setActiveWindow(FDialog.get());
        // The list's current note is shown for editing after its pause.
        TfrmNotater *dialog = FDialog.get();
        EXPECT_TRUE(VentPaa([dialog] {
            return dialog->frameNotatListe->AktuelNotat()
                && dialog->frameNotatVedligehold->AktuelNotat() == dialog->frameNotatListe->AktuelNotat();
        }));
        return dialog;
    }

    static void Taster(Qt::Key Tast, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Tast, Modifiers);
    }

    static void Skriv(const QString &Tekst) { QTest::keyClicks(QApplication::focusWidget(), Tekst); }

    // Whether the list's current note comes to stand on the account.
    static bool StaarPaaKonto(const TfrmNotater *Dialog, int Konto)
    {
        return QTest::qWaitFor([&] {
            const TNotatStateCO *n = Dialog->frameNotatListe->AktuelNotat();
            return n && n->kontonummer()->AsInteger() == Konto;
        });
    }
};

// The text grid's heading shows its caption without the mnemonic mark.
TEST_F(NotaterSomBrugerenTest, TheTextGridsHeadingShowsNoAmpersand)
{
    TfrmNotater *dialog = AabnFraOpgavevalg();
    EXPECT_EQ(dialog->frameNotatVedligehold->grTekster->Cells(0, 0).toStdString(), "Tekst (X)");
}

// "G&å til konto" after a first search: the next account typed replaces the one found (which the field
// shows in the form it is typed in), and a refused account's message goes when an account is found.
TEST_F(NotaterSomBrugerenTest, AnAccountTypedAfterASearchIsFoundAndClearsTheEarlierMessage)
{
    TfrmNotater *dialog = AabnFraOpgavevalg();
    QTest::keyClick(dialog, Qt::Key_Aring, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), dialog->edKonto);
    Skriv(QStringLiteral("6010"));
    Taster(Qt::Key_Return);
    EXPECT_TRUE(StaarPaaKonto(dialog, kBank));
    EXPECT_EQ(dialog->edKonto->text().toStdString(), "601000");

    Skriv(QStringLiteral("601000"));
    Taster(Qt::Key_Tab);
    EXPECT_TRUE(VentPaa([dialog] { return QApplication::focusWidget() != dialog->edKonto; }));
    EXPECT_EQ(dialog->edKonto->text().toStdString(), "6010 00");
    EXPECT_EQ(Panel(dialog->frameErrorPanel), "");
    EXPECT_TRUE(StaarPaaKonto(dialog, kBank));

    // Five digits are no account: the field keeps the focus and says so, until an account is found.
    QTest::keyClick(dialog, Qt::Key_Aring, Qt::AltModifier);
    Skriv(QStringLiteral("60100"));
    Taster(Qt::Key_Tab);
    EXPECT_TRUE(VentPaa([dialog] { return Panel(dialog->frameErrorPanel) == "Ugyldigt kontonummer"; }))
        << Panel(dialog->frameErrorPanel);
    ASSERT_EQ(QApplication::focusWidget(), dialog->edKonto);
    dialog->edKonto->selectAll();
    Skriv(QStringLiteral("601000"));
    Taster(Qt::Key_Return);
    EXPECT_TRUE(VentPaa([dialog] { return Panel(dialog->frameErrorPanel).empty(); })) << Panel(dialog->frameErrorPanel);
    EXPECT_TRUE(StaarPaaKonto(dialog, kBank));
}

// A new note's account field starts empty, so a click into it and the account typed is all its text; a
// refused account keeps its message until an account is taken, whose name then shows beside it.
TEST_F(NotaterSomBrugerenTest, ANewNotesAccountStartsEmptyAndShowsItsNameOnceTaken)
{
    TfrmNotater *dialog = AabnFraOpgavevalg();
    TfmNotatVedligehold *ramme = dialog->frameNotatVedligehold;
    dialog->frameNotatListe->grNotater->setFocus();
    Taster(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([ramme] { return QApplication::focusWidget() == ramme->edKontonummerNotat; }));
    EXPECT_EQ(ramme->edKontonummerNotat->text().toStdString(), "");
    EXPECT_EQ(ramme->edkontoTekst->text().toStdString(), "");

    ramme->edKontonummerNotat->end(false);
    Skriv(QStringLiteral("60100"));
    Taster(Qt::Key_Tab);
    EXPECT_TRUE(VentPaa([dialog] { return Panel(dialog->frameErrorPanel) == "Ugyldigt kontonummer"; }))
        << Panel(dialog->frameErrorPanel);
    ASSERT_EQ(QApplication::focusWidget(), ramme->edKontonummerNotat);
    ramme->edKontonummerNotat->selectAll();
    Skriv(QStringLiteral("601000"));
    Taster(Qt::Key_Tab);
    EXPECT_TRUE(VentPaa([ramme] { return !ramme->edkontoTekst->text().isEmpty(); }));
    EXPECT_EQ(ramme->edKontonummerNotat->text().toStdString(), "6010 00");
    EXPECT_EQ(ramme->edkontoTekst->text().toStdString(), "Bankkonto");
    EXPECT_EQ(Panel(dialog->frameErrorPanel), "");
}

// A new note is kept for the period of the date the dialog was opened for, as its validity says: this
// year, this and next year, or from this year on.
TEST_F(NotaterSomBrugerenTest, ANewNoteIsStoredWithThePeriodOfItsValidity)
{
    const struct
    {
        const char *Tekst;
        TQ27RadioButton *TfmNotatVedligehold::*Gyldighed;
        int Fra;
        int Til;
    } cases[] = {
        {"Denne periode", &TfmNotatVedligehold::rbDennePeriode, DemoDato(0, 101), DemoDato(0, 1231)},
        {"Denne og naeste", &TfmNotatVedligehold::rbDennePlusNaeste, DemoDato(0, 101), DemoDato(-1, 1231)},
        {"Fremover", &TfmNotatVedligehold::rbDennePlusFremtidige, DemoDato(0, 101), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Tekst);
        TfrmNotater *dialog = AabnFraOpgavevalg();
        TfmNotatVedligehold *ramme = dialog->frameNotatVedligehold;
        dialog->frameNotatListe->grNotater->setFocus();
        Taster(Qt::Key_Y, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), ramme->edKontonummerNotat);
        Skriv(QString::number(kFeriepenge));
        (ramme->*c.Gyldighed)->setFocus();
        Taster(Qt::Key_Space);
        Taster(Qt::Key_X, Qt::AltModifier);
        Skriv(QString::fromLatin1(c.Tekst));
        Taster(Qt::Key_M, Qt::ControlModifier);
        const std::string hvor = std::string(" FROM notat WHERE grundkonto = 4110 AND tekst = '") + c.Tekst + "'";
        ASSERT_TRUE(VentPaa([&] { return Count("SELECT count(*)" + hvor) == 1; })) << Panel(dialog->frameErrorPanel);
        EXPECT_EQ(Count("SELECT periode_fra" + hvor), c.Fra);
        EXPECT_EQ(Count("SELECT periode_til" + hvor), c.Til);
    }
}

// The screens that open the notes: each passes its work area, so a new note there is ticked for it.
class NotaterKaldereTest : public KasseModulTest
{
protected:
    // Saves a note on the account in the dialog that Aabn opens, then closes it with "OK".
    void GemNotatI(const std::function<void()> &Aabn, int Konto, const QString &Tekst)
    {
        FVentedeDialoger.append(QStringLiteral("TfrmNotater"));
        bool aabnet = false;
        VedDialog<TfrmNotater>(FHovedvindue.get(), [&](TfrmNotater *Dialog) {
            aabnet = true;
            VentPaaVisning();
            NytNotat(Dialog, Konto, Tekst);
            EXPECT_EQ(Panel(Dialog->frameErrorPanel), "");
            Dialog->pbLuk->click();
        });
        Aabn();
        ASSERT_TRUE(VentPaa([&] { return aabnet; }, 10000));
        VentLidt();
    }
};

TEST_F(NotaterKaldereTest, TheCashBookKontokortAndStamdataOpenTheNotesForTheirWorkArea)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(TModulDialoger::ErRegistreret(TModulDialog::Notater));

    // "Kontokort" from the task selection (F12), its notes with Ctrl+N.
    FVentedeDialoger.append(QStringLiteral("TfrmKontokort"));
    VedDialog<TfrmKontokort>(FHovedvindue.get(), [this](TfrmKontokort *Kort) {
        VentLidt(100);
        EXPECT_TRUE(Kort->findChild<QAction *>(QStringLiteral("mniNotater"))->isEnabled());
        GemNotatI([Kort] { Kort->findChild<QAction *>(QStringLiteral("mniNotater"))->trigger(); }, 201005,
            QStringLiteral("Fra kontokortet"));
        Kort->reject();
    });
    QApplication::setActiveWindow(FHovedvindue.get());
    QTest::keyClick(FHovedvindue.get(), Qt::Key_F12);
    VentLidt(200);
    EXPECT_EQ(
        Count("SELECT count(*) FROM notat WHERE tekst = 'Fra kontokortet' AND faerdiggoerelse = 1 AND kasse = 0"), 1);

    // "Stamdata" from the main window's menu, its notes with Ctrl+N.
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniStamdata"))->trigger();
    TfrmStamdata *stamdata = nullptr;
    ASSERT_TRUE(VentPaa(
        [&] { return (stamdata = qobject_cast<TfrmStamdata *>(FHovedvindue->AktueltModul())) != nullptr; }, 10000));
    VentLidt(100);
    GemNotatI([stamdata] { QTest::keyClick(stamdata, Qt::Key_N, Qt::ControlModifier); }, 411000,
        QStringLiteral("Fra stamdata"));
    EXPECT_EQ(
        Count("SELECT count(*) FROM notat WHERE tekst = 'Fra stamdata' AND faerdiggoerelse = 1 AND kasse = 0"), 1);
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniOpgavevalg"))->trigger();
    ASSERT_TRUE(VentPaa([this] { return Opgavevalg(); }, 10000));

    // "Kasseregistrering" (Alt+M, R, K), the grid's notes with Ctrl+N.
    QApplication::setActiveWindow(FHovedvindue.get());
    VentLidt();
    QTest::keyClick(FHovedvindue.get(), Qt::Key_M, Qt::AltModifier);
    for (Qt::Key tast : {Qt::Key_R, Qt::Key_K}) {
        ASSERT_TRUE(VentPaa([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
        QTest::keyClick(QApplication::activePopupWidget(), tast);
    }
    TfrmKasseregistrering *kasse = nullptr;
    ASSERT_TRUE(VentPaa(
        [&] { return (kasse = qobject_cast<TfrmKasseregistrering *>(FHovedvindue->AktueltModul())) != nullptr; },
        30000));
    ASSERT_TRUE(VentPaa([&] { return kasse->framePosteringsGrid->ListeStatus() == 1; }, 30000));
    VentLidt();
    TQ27Grid *grid = kasse->framePosteringsGrid->grPosteringer;
    EXPECT_TRUE(kasse->framePosteringsGrid->mniNotatOversigt->isEnabled());
    GemNotatI([grid] { QTest::keyClick(grid, Qt::Key_N, Qt::ControlModifier); }, 101000, QStringLiteral("Fra kassen"));
    EXPECT_EQ(Count("SELECT count(*) FROM notat WHERE tekst = 'Fra kassen' AND kasse = 1 AND faerdiggoerelse = 0"), 1);
}

} // namespace FNotaterTest
} // namespace StandinTest
