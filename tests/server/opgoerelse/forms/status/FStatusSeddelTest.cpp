// "Indberet statusseddel" against the stand-in's slip of Østergård (10001) in "Dannet": the period is
// chosen in "Vælg periode" and the page is built from the lines; a changed entry field is saved when it
// is left (status "Gemt"), a save the server refuses keeps its error and puts the old value back, a free
// text takes at most five lines of 80 characters, "Afstem" lists the findings and "Godkend" asks first
// and then disables every field. Cancelling the first period list closes the dialog.

#include <functional>

#include <QDate>
#include <QDesktopServices>
#include <QFile>
#include <QScreen>

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Lommeregner.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/StatusseddelLinieStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusseddelStateCO.h"
#include "modules/opgoerelse/forms/status/FStatusSeddel.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace FStatusSeddelTest {

// The entry fields of the demo slip by line: two area figures, the herd's two figures, the remarks.
constexpr int kAreal = 3;
constexpr int kForpagtet = 4;
constexpr int kBesaetning = 7;
constexpr int kBemaerkninger = 10;

// Takes the file the desktop would open, so that no viewer starts.
class TFilFanger : public QObject
{
    Q_OBJECT

public:
    TFilFanger() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Aabn"); }
    ~TFilFanger() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // The bytes of the one file opened; empty when it was not one.
    QByteArray Indhold() const
    {
        QFile fil(Filer.size() == 1 ? Filer.first() : QString());
        return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray();
    }

    QStringList Filer;

public Q_SLOTS:
    void Aabn(const QUrl &Url) { Filer.append(Url.toLocalFile()); }
};

class StatusSeddelTest : public AnalyseDialogTest
{
protected:
    void SetUp() override
    {
        AnalyseDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("DEMO"), 10);
    }

    static bool Vent(const std::function<bool()> &Betingelse)
    {
        for (int i = 0; i < 300 && !Betingelse(); ++i)
            QTest::qWait(10);
        return Betingelse();
    }

    // Opens the dialog and chooses the slip in the period list.
    void Aabn(TfrmStatusSeddel &Dialog)
    {
        bool valgt = false;
        VedDialog<TfrmStatusseddelListe>(&Dialog, [&valgt](TfrmStatusseddelListe *Liste) {
            EXPECT_EQ(Liste->grStatusSedler->GetObjectList()->Count(), 1);
            valgt = true;
            QTest::mouseClick(Liste->pbVis, Qt::LeftButton);
        });
        Vis(&Dialog);
        ASSERT_TRUE(Vent([&] { return valgt && Dialog.Felt(kAreal) != nullptr; }));
        QApplication::setActiveWindow(&Dialog);
        QCoreApplication::processEvents();
    }

    static QLineEdit *Edit(TfrmStatusSeddel &Dialog, int Linie, bool Anden = false)
    {
        return qobject_cast<QLineEdit *>(Dialog.Felt(Linie, Anden));
    }

    // Types Tekst into the field of line Linie in place of its text and leaves it with Tab.
    static void Skriv(TfrmStatusSeddel &Dialog, int Linie, const QString &Tekst, bool Anden = false)
    {
        QLineEdit *e = Edit(Dialog, Linie, Anden);
        e->setFocus();
        QCoreApplication::processEvents();
        e->selectAll();
        QTest::keyClicks(e, Tekst);
        QTest::keyClick(e, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static QString Oplysning(TfrmStatusSeddel &Dialog, int Linie)
    {
        return static_cast<TStatusseddelLinieStateCO *>(Dialog.Linier()->Objects(Linie))->oplysning();
    }
};

TEST_F(StatusSeddelTest, TheChosenSlipIsBuiltAndAnEntrySavedWhenItsFieldIsLeft)
{
    TfrmStatusSeddel dialog;
    Aabn(dialog);
    EXPECT_TRUE(dialog.windowTitle().contains(QStringLiteral(" Indberet Statusseddel  [")));
    EXPECT_EQ(dialog.edStatus->text(), QStringLiteral("Dannet"));
    EXPECT_EQ(dialog.edStatusIni->text(), QStringLiteral("SERVER"));
    ASSERT_NE(Edit(dialog, kBesaetning, true), nullptr);
    EXPECT_NE(qobject_cast<QPlainTextEdit *>(dialog.Felt(kBemaerkninger)), nullptr);
    EXPECT_EQ(Edit(dialog, kAreal)->text(), QString());
    EXPECT_EQ(dialog.Felt(kAreal), QApplication::focusWidget()) << "the first entry field has the focus";

    // Left unchanged: nothing is saved.
    Skriv(dialog, kAreal, QString());
    EXPECT_EQ(dialog.edStatus->text(), QStringLiteral("Dannet"));

    Skriv(dialog, kAreal, QStringLiteral("142,5"));
    EXPECT_EQ(dialog.edStatus->text(), QStringLiteral("Gemt"));
    EXPECT_EQ(dialog.edStatusIni->text(), QStringLiteral("DEMO"));
    Skriv(dialog, kBesaetning, QStringLiteral("96"), true);
    EXPECT_FALSE(dialog.fmErrorPanel->HarLinier()) << dialog.fmErrorPanel->LinjeTekst(0).toStdString();

    TKOVObjectList *linier = nullptr;
    FSystem->opgoerelseFacade()->hentStatusSeddelLinier(dialog.Seddel()->ObjectID(), linier);
    const auto frigiv = qScopeGuard([&linier] { FreeAndNilObjectList(linier); });
    EXPECT_EQ(static_cast<TStatusseddelLinieStateCO *>(linier->Objects(kAreal))->oplysning(), QStringLiteral("142,5"));
    EXPECT_EQ(
        static_cast<TStatusseddelLinieStateCO *>(linier->Objects(kBesaetning))->oplysning2(), QStringLiteral("96"));
}

// A day (yyyymmdd) in the program's date form.
QString Dag(int Dato)
{
    return QDate::fromString(QString::number(Dato), QStringLiteral("yyyyMMdd")).toString(QStringLiteral("dd-MM-yyyy"));
}

// The dialog fills the screen's work area with its frame, so that the status fields and "L&uk" are on the
// screen; its caption names the property and the chosen slip's period.
TEST_F(StatusSeddelTest, TheDialogFillsTheScreensWorkAreaAndItsCaptionNamesThePeriod)
{
    TfrmStatusSeddel dialog;
    Aabn(dialog);
    const QRect omraade = dialog.screen()->availableGeometry();
    EXPECT_TRUE(VentPaa([&] { return dialog.frameGeometry() == omraade; }))
        << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " " << dialog.frameGeometry().width()
        << "x" << dialog.frameGeometry().height();
    for (QWidget *felt : std::initializer_list<QWidget *>{dialog.lblStatus, dialog.lblStatusDato, dialog.lblStatusIni,
             dialog.edStatus, dialog.edStatusDato, dialog.edStatusIni, dialog.pbLuk}) {
        const QRect paaSkaermen(felt->mapToGlobal(QPoint(0, 0)), felt->size());
        EXPECT_TRUE(felt->isVisible() && omraade.contains(paaSkaermen)) << felt->objectName().toStdString();
    }
    EXPECT_EQ(dialog.windowTitle().toStdString(),
        QStringLiteral(" 10001  Jens Hansen Indberet Statusseddel  [%1  -  %2]")
            .arg(Dag(DemoDato(0, 101)), Dag(DemoDato(0, 1231)))
            .toStdString());
}

// "Udskriv PDF" shows the slip's printout; a run whose server stays away shows 1002.
TEST_F(StatusSeddelTest, UdskrivPdfShowsTheSlipsPrintout)
{
    const TFilFanger fanger;
    TfrmStatusSeddel dialog;
    Aabn(dialog);
    ASSERT_TRUE(dialog.mniUdskrivPdf->isEnabled());
    dialog.mniUdskrivPdf->trigger();
    EXPECT_TRUE(fanger.Indhold().startsWith("%PDF"));
    EXPECT_EQ(FServer->Log().count(QStringLiteral("udskrivStatusseddel")), 1);

    const int port = FServer->Port();
    ASSERT_EQ(FServer->Stop(), 0);
    FSystem->SetReconnectHandler([](TSystemKlasse *) { return false; });
    dialog.mniUdskrivPdf->trigger();
    FSystem->SetReconnectHandler({});
    EXPECT_TRUE(dialog.fmErrorPanel->HarFejlkode(1002));
    EXPECT_EQ(fanger.Filer.size(), 1);
    ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Output().toStdString();
}

TEST_F(StatusSeddelTest, ARefusedSaveKeepsItsErrorAndPutsTheOldValueBack)
{
    TfrmStatusSeddel dialog;
    Aabn(dialog);
    Skriv(dialog, kForpagtet, QStringLiteral("30,0"));
    Skriv(dialog, kForpagtet, QStringLiteral("tredive"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(PanelKode(dialog.fmErrorPanel), 1716003);
    EXPECT_EQ(Edit(dialog, kForpagtet)->text(), QStringLiteral("30,0"));
    EXPECT_EQ(Oplysning(dialog, kForpagtet), QStringLiteral("30,0"));
    EXPECT_EQ(QApplication::focusWidget(), dialog.Felt(kForpagtet)) << "the focus goes back into the field";
    EXPECT_EQ(PanelKode(dialog.fmErrorPanel), 1716003) << "the error stays when the field is entered again";
}

TEST_F(StatusSeddelTest, AFreeTextTakesFiveLinesOfEightyCharacters)
{
    TfrmStatusSeddel dialog;
    Aabn(dialog);
    auto *memo = qobject_cast<QPlainTextEdit *>(dialog.Felt(kBemaerkninger));
    ASSERT_NE(memo, nullptr);
    memo->setFocus();
    QCoreApplication::processEvents();
    const QString fem = QStringLiteral("a\nb\nc\nd\ne");
    for (const QString &linie : fem.split(QLatin1Char('\n'))) {
        if (!memo->toPlainText().isEmpty())
            QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, linie);
    }
    EXPECT_EQ(memo->toPlainText(), fem);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), fem) << "a sixth line";
    QTest::keyClicks(memo, QString(75, QLatin1Char('x')));
    EXPECT_EQ(memo->toPlainText().split(QLatin1Char('\n')).last().size(), 76);
    QTest::keyClicks(memo, QStringLiteral("yyyyy"));
    EXPECT_EQ(memo->toPlainText().split(QLatin1Char('\n')).last().size(), 80);
    EXPECT_FALSE(memo->toPlainText().endsWith(QStringLiteral("yyyyy"))) << "an 81st character";

    dialog.pbLuk->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Oplysning(dialog, kBemaerkninger), memo->toPlainText());
    EXPECT_EQ(dialog.edStatus->text(), QStringLiteral("Gemt"));
}

TEST_F(StatusSeddelTest, ReconcilingListsTheFindingsAndApprovingDisablesEveryField)
{
    TfrmStatusSeddel dialog;
    Aabn(dialog);
    Skriv(dialog, kAreal, QStringLiteral("200"));
    dialog.Felt(kForpagtet)->setFocus();
    QTest::keyClick(dialog.Felt(kForpagtet), Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.fmErrorPanel->HarLinier());
    EXPECT_EQ(dialog.fmErrorPanel->LinjeFejl(0)->Code(), 1716006) << "200 against last year's 142,0";
    EXPECT_TRUE(dialog.fmErrorPanel->LinjeTekst(0).contains(QStringLiteral("Areal i alt")));
    EXPECT_EQ(dialog.fmErrorPanel->LinjeFejl(1)->Code(), 1716005) << "the leased area left empty";

    FSvar = KOVMessageBox::IDNO;
    dialog.mniGodkend->trigger();
    ASSERT_EQ(FSpurgt.size(), 1);
    EXPECT_TRUE(FSpurgt[0].contains(QStringLiteral("Vil du godkende statussedlen?")));
    EXPECT_EQ(dialog.edStatus->text(), QStringLiteral("Gemt"));

    FSvar = KOVMessageBox::IDYES;
    dialog.mniGodkend->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.edStatus->text(), QStringLiteral("Godkendt"));
    for (const int linie : {kAreal, kForpagtet, kBemaerkninger})
        EXPECT_FALSE(dialog.Felt(linie)->isEnabled()) << linie;
    EXPECT_FALSE(Edit(dialog, kBesaetning, true)->isEnabled());
    EXPECT_FALSE(dialog.mniGodkend->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), dialog.pbLuk);
}

// F12 opens the account card on an empty account, Ctrl+Enter the calculator; "&Opsætning" carries the main
// window's three settings.
TEST_F(StatusSeddelTest, TheAccountCardTheCalculatorAndTheSettingsMenu)
{
    TfrmStatusSeddel dialog;
    Aabn(dialog);
    auto *opsaetning = dialog.findChild<QMenu *>(QStringLiteral("mniOpsaetning"));
    ASSERT_NE(opsaetning, nullptr);
    QStringList punkter;
    for (const QAction *a : opsaetning->actions())
        punkter << a->text();
    EXPECT_EQ(punkter,
        QStringList({QStringLiteral("&Generelt..."), QStringLiteral("Overspring &Kasseregistrering..."),
            QStringLiteral("Overspring &Fakturering...")}));

    int konto = -1;
    VedDialog<TfrmKontokort>(&dialog, [&konto](TfrmKontokort *Kort) {
        if (const auto *vist = dynamic_cast<const TKontoStateCO *>(Kort->pocKontoState->CurrentObject()))
            konto = vist->kontoGrundkonto() * 100 + vist->kontoSpecifikation();
        Kort->reject();
    });
    ASSERT_TRUE(dialog.mniVisKontokort->isEnabled());
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F12);
    EXPECT_EQ(konto, 0) << "an empty account";

    bool regnemaskine = false;
    VedDialog<TQ27Lommeregner>(&dialog, [&regnemaskine](TQ27Lommeregner *L) {
        regnemaskine = true;
        L->reject();
    });
    ASSERT_TRUE(dialog.mniRegnemaskine->isEnabled());
    QApplication::setActiveWindow(&dialog);
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(regnemaskine);
}

TEST_F(StatusSeddelTest, CancellingTheFirstPeriodListClosesTheDialog)
{
    TfrmStatusSeddel dialog;
    bool spurgt = false;
    VedDialog<TfrmStatusseddelListe>(&dialog, [&spurgt](TfrmStatusseddelListe *Liste) {
        spurgt = true;
        QTest::mouseClick(Liste->pbAnnuller, Qt::LeftButton);
    });
    Vis(&dialog);
    ASSERT_TRUE(Vent([&] { return spurgt && !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), Q27ModalResult::mrCancel);
}

class StatusSeddelTabtSvarTest : public StatusSeddelTest
{
protected:
    QStringList ServerArgs() const override
    {
        return StatusSeddelTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("gemStatusSeddel:1");
    }
};

// A failed save puts the old value back into its field: when the server may have kept it, the page is built
// again from the lines the server holds, and the field the user was in keeps the focus.
TEST_F(StatusSeddelTabtSvarTest, ALostSaveIsToldAndThePageShowsWhatTheServerKept)
{
    TSystemKlasse::SetNoConnectionDialog({});
    TfrmStatusSeddel dialog;
    Aabn(dialog);
    Skriv(dialog, kAreal, QStringLiteral("142,5"));
    ASSERT_TRUE(dialog.fmErrorPanel->HarLinier());
    EXPECT_EQ(dialog.fmErrorPanel->LinjeTekst(0).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
    EXPECT_TRUE(Vent([&] { return Edit(dialog, kAreal) && Edit(dialog, kAreal)->text() == QStringLiteral("142,5"); }))
        << Edit(dialog, kAreal)->text().toStdString();
    EXPECT_EQ(Oplysning(dialog, kAreal), QStringLiteral("142,5"));
    EXPECT_TRUE(Vent([&] { return QApplication::focusWidget() == dialog.Felt(kAreal); }));
    ASSERT_EQ(dialog.fmErrorPanel->LinjeAntal(), 1);
    EXPECT_EQ(dialog.fmErrorPanel->LinjeTekst(0).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
}

} // namespace FStatusSeddelTest
} // namespace StandinTest

#include "FStatusSeddelTest.moc"
