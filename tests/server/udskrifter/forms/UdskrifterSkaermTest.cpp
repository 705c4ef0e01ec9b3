// The printout viewer as the program opens it: the main window's documents overview, a row chosen there by
// keyboard and shown with Ctrl+U, the viewer then the main window's module, every step through the event
// loop. Printed through the print dialog: pages 1 to 3 to a file give three pages, and the next dialog
// offers that file again; the statement's column headings end where their amounts end. The page field
// follows the page shown, Page Down pages, the panel tells of the printout shown only, the menus take the
// main window's places, and after a lost connection the pages still stand in the middle.

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kontoplan/forms/KontoplanModule.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/FNoConnection.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/forms/FOversigtDialogue.h"
#include "modules/udskrifter/forms/FVisUdskrift.h"
#include "modules/udskrifter/forms/FVisUdskriftDialogue.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "modules/udskrifter/forms/frameOversigtDialogue.h"
#include "platform/Q27frxPreview.h"
#include "platform/Report.h"
#include "server/StandinPaaloggetFixture.h"

// Qt's class names of screens in a named namespace would carry it: the Qt classes stay anonymous.
namespace {

// Stands in for the task selection as the main window's start module.
class TfrmUdskrifterSkaermStart : public TfrmQ27
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmUdskrifterSkaermStart(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }
};

} // namespace

namespace StandinTest {
namespace UdskrifterSkaermTest {

constexpr int kVentMs = 30000;

// A word of a PDF page with its box, in points from the page's top left.
struct TOrd
{
    QString Tekst;
    double XMin = 0;
    double YMin = 0;
    double XMax = 0;
};

std::vector<TOrd> PdfOrd(const QString &Fil, int Side)
{
    QProcess tekst;
    tekst.start(QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(Side), QStringLiteral("-l"),
            QString::number(Side), Fil, QStringLiteral("-")});
    tekst.waitForFinished(30000);
    const QString html = QString::fromUtf8(tekst.readAllStandardOutput());
    static const QRegularExpression ord(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    std::vector<TOrd> ordene;
    for (auto m = ord.globalMatch(html); m.hasNext();) {
        const QRegularExpressionMatch o = m.next();
        ordene.push_back({o.captured(4), o.captured(1).toDouble(), o.captured(2).toDouble(), o.captured(3).toDouble()});
    }
    return ordene;
}

int PdfSider(const QString &Fil)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {Fil});
    info.waitForFinished(30000);
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The words on the line of Ord, from the left.
std::vector<TOrd> PaaLinie(const std::vector<TOrd> &Ordene, const TOrd &Ord)
{
    std::vector<TOrd> linie;
    std::copy_if(Ordene.begin(), Ordene.end(), std::back_inserter(linie),
        [&Ord](const TOrd &O) { return std::abs(O.YMin - Ord.YMin) < 1; });
    std::sort(linie.begin(), linie.end(), [](const TOrd &A, const TOrd &B) { return A.XMin < B.XMin; });
    return linie;
}

bool ErTal(const QString &Tekst)
{
    static const QRegularExpression tal(QStringLiteral("^-?[\\d.]+$"));
    return tal.match(Tekst).hasMatch();
}

// What the print dialog showed when it opened.
struct TPrintDialogVist
{
    bool Vist = false;
    QString Fil;
    bool Alle = false;
};

class UdskrifterSkaermTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterModule();
        // The statement work's dialogs that the viewer opens.
        RegisterKontoplanModule();
        RegisterOpgoerelseModule();
        RegistrerOpgavevalg();
        FStart.Erstat(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmUdskrifterSkaermStart>());
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(FFiler.isValid());
        FSystem->SetFuldAdgang(true);
        VaelgOpgaveAar();
        FHoved = std::make_unique<TfrmMainForm>();
        FHoved->CompleteLoading();
        FHoved->SetStartOp(false);
        FHoved->resize(1280, 800);
        FHoved->show();
        FHoved->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FHoved.get()));
        // A dialog that nobody answers fails the test instead of waiting for ever.
        QObject::connect(&FVagt, &QTimer::timeout, &FVagt, [this] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (dialog != FAabenDialog) {
                FAabenDialog = dialog;
                FAabenSiden.start();
            } else if (auto *d = qobject_cast<QDialog *>(dialog); d && FAabenSiden.elapsed() > kVentMs) {
                ADD_FAILURE() << "unanswered " << d->metaObject()->className() << " " << d->windowTitle().toStdString();
                d->reject();
            }
        });
        FVagt.start(200);
    }

    void TearDown() override
    {
        if (FHoved) {
            TSystemKlasse::SetNoConnectionDialog({});
            FSystem->SetHovedvindue(nullptr);
            FSystem->SetTitelOpdatering(nullptr);
            SetSystemKlasse(nullptr);
            FHoved.reset();
            SetSystemKlasse(FSystem);
        }
        FStart.Gendan();
        StandinPaaloggetTest::TearDown();
    }

    TfrmVisUdskrift *Viser() const { return qobject_cast<TfrmVisUdskrift *>(FHoved->AktueltModul()); }

    // In the overview, moves to the row of the order number and type with the arrow keys and shows it
    // with Ctrl+U.
    static void VaelgOgVis(TfrmOversigtDialogue *Oversigt, int Nummer, const char *Type)
    {
        TQ27Grid *grid = Oversigt->fmOversigtDialogue->grOversigt;
        int maal = -1;
        for (TObject *o : *grid->GetObjectList()) {
            auto *r = static_cast<TOversigtStateCO *>(o);
            if (r->udskriftNr() == Nummer && r->udskriftsType() == QLatin1String(Type))
                maal = grid->RowOfObject(r);
        }
        ASSERT_GE(maal, grid->FixedRows()) << "no row " << Nummer << " " << Type;
        grid->setFocus();
        for (int i = 0; grid->Row() != maal && i < 50; ++i)
            QTest::keyClick(grid, grid->Row() < maal ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(grid->Row(), maal);
        // The commands follow the row once it is current; Ctrl+U goes where the focus is, a cell editor too.
        ASSERT_TRUE(VentPaa([Oversigt] { return Oversigt->mniVisUdskrift->isEnabled(); }, kVentMs));
        QWidget *fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : grid, Qt::Key_U, Qt::ControlModifier);
    }

    // Shows the property's printout of that number as the user does: from the main window's overview, or
    // with the viewer's own "Udskrifter-oversigt..." (Ctrl+O) once it is open.
    TfrmVisUdskrift *Vis(int Nummer)
    {
        bool valgt = false;
        VedDialog<TfrmOversigtDialogue>(&FKontekst, [this, &valgt, Nummer](TfrmOversigtDialogue *D) {
            VaelgOgVis(D, Nummer, "AFP");
            valgt = true;
        });
        const int id = Id(Nummer);
        if (TfrmVisUdskrift *viser = Viser())
            Tast(viser->edSide, Qt::CTRL | Qt::Key_O);
        else
            TUdskriftsController::VisAlleUdskrifter(FHoved.get());
        EXPECT_TRUE(VentPaa(
            [&] {
                return valgt && !QApplication::activeModalWidget() && Viser() && Viser()->AktuelId() == id
                    && Viser()->Rapport().PageCount() > 0;
            },
            kVentMs))
            << Nummer;
        return Viser();
    }

    // The printout to show when it shows with errors: the viewer stays empty of its pages.
    void VisMedFejl(int Nummer)
    {
        bool valgt = false;
        VedDialog<TfrmOversigtDialogue>(&FKontekst, [&valgt, Nummer](TfrmOversigtDialogue *D) {
            VaelgOgVis(D, Nummer, "AFP");
            valgt = true;
        });
        if (TfrmVisUdskrift *viser = Viser())
            Tast(viser->edSide, Qt::CTRL | Qt::Key_O);
        else
            TUdskriftsController::VisAlleUdskrifter(FHoved.get());
        const int id = Id(Nummer);
        EXPECT_TRUE(
            VentPaa([&] { return valgt && !QApplication::activeModalWidget() && Viser() && Viser()->AktuelId() == id; },
                kVentMs))
            << Nummer;
    }

    int Id(int Nummer) const
    {
        return int(Count("SELECT id FROM udskrift_oversigt WHERE udskriftstype = 'AFP' AND udskrift_nr = "
            + std::to_string(Nummer)));
    }

    // A key at the focused control of the main window, which is made active first.
    void Tast(QWidget *Modtager, QKeyCombination Taster)
    {
        FHoved->activateWindow();
        (void)QTest::qWaitForWindowActive(FHoved.get());
        QTest::keyClick(Modtager, Taster.key(), Taster.keyboardModifiers());
    }

    // Prints with Ctrl+P through the print dialog, to the file Fil, the pages Fra to Til (0: all); what the
    // dialog offered on opening is handed back.
    TPrintDialogVist Udskriv(const QString &Fil, int Fra = 0, int Til = 0)
    {
        TPrintDialogVist vist;
        VedDialog<QPrintDialog>(&FKontekst, [&vist, Fil, Fra, Til](QPrintDialog *D) {
            vist.Vist = true;
            auto *fil = D->findChild<QLineEdit *>(QStringLiteral("filename"));
            auto *alle = D->findChild<QRadioButton *>(QStringLiteral("printAll"));
            vist.Fil = fil ? fil->text() : QString();
            vist.Alle = alle && alle->isChecked();
            // The file is the list's last entry.
            if (auto *printere = D->findChild<QComboBox *>(QStringLiteral("printers")))
                QTest::keyClick(printere, Qt::Key_End);
            if (fil) {
                fil->setFocus();
                fil->selectAll();
                QTest::keyClicks(fil, Fil);
            }
            if (Til > 0) {
                QTest::mouseClick(D->findChild<QRadioButton *>(QStringLiteral("printRange")), Qt::LeftButton);
                for (const auto &[navn, side] : {std::pair{"from", Fra}, std::pair{"to", Til}}) {
                    auto *felt = D->findChild<QSpinBox *>(QLatin1String(navn));
                    felt->setFocus();
                    felt->selectAll();
                    QTest::keyClicks(felt, QString::number(side));
                }
            } else if (alle) {
                QTest::mouseClick(alle, Qt::LeftButton);
            }
            QTest::mouseClick(D->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QFile::remove(Fil);
        Tast(Viser()->edSide, Qt::CTRL | Qt::Key_P);
        EXPECT_TRUE(
            VentPaa([&] { return vist.Vist && !QApplication::activeModalWidget() && QFile::exists(Fil); }, kVentMs));
        return vist;
    }

    static bool PdfVaerktoej()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
    }

    QTemporaryDir FFiler;
    std::unique_ptr<TfrmMainForm> FHoved;
    QObject FKontekst;
    QTimer FVagt;
    QPointer<QWidget> FAabenDialog;
    QElapsedTimer FAabenSiden;

    // The task selection's stand-in; the real one is given back after the test.
    TStedfortraedere FStart;
};

TEST_F(UdskrifterSkaermTest, PagesOneToThreePrintToAFileThatTheNextPrintDialogOffersAgain)
{
    if (!PdfVaerktoej())
        GTEST_SKIP() << "pdftotext and pdfinfo are not installed";
    TfrmVisUdskrift *viser = Vis(600);
    ASSERT_NE(viser, nullptr);
    const int sider = viser->Rapport().PageCount();
    ASSERT_GT(sider, 3);

    const QString fil = FFiler.filePath(QStringLiteral("side1til3.pdf"));
    ASSERT_TRUE(Udskriv(fil, 1, 3).Vist);
    EXPECT_EQ(PdfSider(fil), 3);

    // The next "Udskriv..." starts at the same file, with every page chosen again.
    const TPrintDialogVist igen = Udskriv(fil);
    ASSERT_TRUE(igen.Vist);
    EXPECT_EQ(igen.Fil.toStdString(), fil.toStdString());
    EXPECT_TRUE(igen.Alle);
    EXPECT_EQ(PdfSider(fil), sider);
}

// On the result page every column heading ("Note", this year, last year) ends where the figures under it
// end, as printed.
TEST_F(UdskrifterSkaermTest, TheStatementsHeadingsEndWhereTheirAmountsEnd)
{
    if (!PdfVaerktoej())
        GTEST_SKIP() << "pdftotext and pdfinfo are not installed";
    ASSERT_NE(Vis(600), nullptr);
    const QString fil = FFiler.filePath(QStringLiteral("aarsrapport.pdf"));
    ASSERT_TRUE(Udskriv(fil).Vist);
    const std::vector<TOrd> ordene = PdfOrd(fil, 3);
    const auto note = std::find_if(ordene.begin(), ordene.end(), [](const TOrd &O) { return O.Tekst == u"Note"; });
    ASSERT_NE(note, ordene.end());
    const std::vector<TOrd> overskrifter = PaaLinie(ordene, *note);
    QStringList linien;
    for (const TOrd &o : overskrifter)
        linien.append(QStringLiteral("%1@%2").arg(o.Tekst).arg(o.XMax));
    ASSERT_EQ(overskrifter.size(), 3u) << linien.join(u' ').toStdString();

    // The first account line's amounts stand under the two years.
    static const QRegularExpression konto(QStringLiteral("^\\d{4}-\\d{2}$"));
    const auto linie = std::find_if(note, ordene.end(), [](const TOrd &O) { return konto.match(O.Tekst).hasMatch(); });
    ASSERT_NE(linie, ordene.end());
    const std::vector<TOrd> beloeb = PaaLinie(ordene, *linie);
    ASSERT_GE(beloeb.size(), 3u);
    EXPECT_NEAR(overskrifter[1].XMax, beloeb[beloeb.size() - 2].XMax, 0.6) << overskrifter[1].Tekst.toStdString();
    EXPECT_NEAR(overskrifter[2].XMax, beloeb.back().XMax, 0.6) << overskrifter[2].Tekst.toStdString();
    // A note number stands under "Note".
    EXPECT_TRUE(std::any_of(note + 1, ordene.end(),
        [&](const TOrd &O) {
            return O.YMin > note->YMin + 1 && ErTal(O.Tekst) && std::abs(O.XMax - note->XMax) < 0.6;
        }))
        << "Note ends at " << note->XMax;
}

TEST_F(UdskrifterSkaermTest, ThePageFieldFollowsThePageShownAndPageDownPages)
{
    TfrmVisUdskrift *viser = Vis(600);
    ASSERT_NE(viser, nullptr);
    TQ27frxPreview *preview = viser->Preview;
    ASSERT_TRUE(VentPaa([&] { return viser->edSide->hasFocus(); }, kVentMs));
    EXPECT_EQ(viser->edSide->text().toStdString(), "1");

    Tast(viser->edSide, Qt::Key_PageDown);
    ASSERT_TRUE(VentPaa([&] { return preview->PageNo() == 2; }, kVentMs));
    EXPECT_EQ(viser->edSide->text().toStdString(), "2");

    // A page typed over the one shown.
    QTest::keyClicks(viser->edSide, QStringLiteral("3"));
    Tast(viser->edSide, Qt::Key_Return);
    ASSERT_TRUE(VentPaa([&] { return preview->PageNo() == 3; }, kVentMs));
    EXPECT_EQ(viser->edSide->text().toStdString(), "3");

    // The zoom box through its choices keeps the page.
    viser->cmbZoom->setFocus();
    for (const char *zoom : {"Sidens bredde", "Helside"}) {
        Tast(viser->cmbZoom, Qt::Key_Down);
        ASSERT_EQ(viser->cmbZoom->currentText(), QLatin1String(zoom));
        EXPECT_EQ(preview->PageNo(), 3) << zoom;
        EXPECT_EQ(viser->edSide->text().toStdString(), "3") << zoom;
    }

    // A text found shows its page; Find again finds the next hit, not the page in the field.
    viser->edTekst->setFocus();
    QTest::keyClicks(viser->edTekst, QStringLiteral("i alt"));
    Tast(viser->edTekst, Qt::Key_Return);
    ASSERT_TRUE(VentPaa([&] { return preview->FoundObject() != nullptr; }, kVentMs));
    const TReportObject *foerste = preview->FoundObject();
    EXPECT_EQ(viser->edSide->text().toStdString(), std::to_string(preview->PageNo()));
    Tast(viser->edTekst, Qt::Key_Return);
    ASSERT_TRUE(VentPaa([&] { return preview->FoundObject() != foerste; }, kVentMs));
    EXPECT_NE(preview->FoundObject(), nullptr);
    EXPECT_EQ(viser->edSide->text().toStdString(), std::to_string(preview->PageNo()));
}

// The printout to show takes the panel: the errors of one shown before are gone.
class VisUdskriftFejlTest : public UdskrifterSkaermTest
{
protected:
    TPaalogning Paalogning() const override { return {.Ejendom = 10002}; }
};

TEST_F(VisUdskriftFejlTest, ThePanelHoldsTheErrorsOfThePrintoutShownOnly)
{
    const QString udpak = QString::fromUtf8("Kan ikke udpakke data fra server. Årsag: ");
    VisMedFejl(904);
    ASSERT_NE(Viser(), nullptr);
    TfmErrorPanel *panel = Viser()->fmErrorPanel;
    ASSERT_EQ(panel->LinjeAntal(), 1);
    const QString foerste = panel->LinjeTekst(0);
    EXPECT_TRUE(foerste.startsWith(udpak)) << foerste.toStdString();

    VisMedFejl(905);
    ASSERT_EQ(panel->LinjeAntal(), 1);
    EXPECT_TRUE(panel->LinjeTekst(0).startsWith(udpak));
    EXPECT_NE(panel->LinjeTekst(0).toStdString(), foerste.toStdString());

    ASSERT_NE(Vis(902), nullptr);
    EXPECT_EQ(panel->LinjeAntal(), 0) << panel->LinjeTekst(0).toStdString();
}

// The main window's menu bar names each menu once: the module's menus stand in place of the main window's
// of the same group.
TEST_F(UdskrifterSkaermTest, TheViewerAndTheDocumentWindowTakeTheMenuPlacesOfTheirGroups)
{
    const auto titler = [this] {
        QStringList vist;
        for (QAction *a : FHoved->mainMenu->actions()) {
            if (a->isVisible() && a->menu())
                vist.append(a->text().remove(u'&').replace(QString::fromUtf8("é"), QStringLiteral("e")));
        }
        return vist;
    };
    ASSERT_NE(Vis(600), nullptr);
    QStringList vist = titler();
    for (const char *titel : {"Menu", "Rediger", "Vis"})
        EXPECT_EQ(vist.count(QLatin1String(titel)), 1) << titel << ": " << vist.join(u' ').toStdString();
    bool visFind = false;
    for (QAction *a : FHoved->mainMenu->actions()) {
        if (a->isVisible() && a->menu() && a->text() == QLatin1String("&Vis")) {
            for (QAction *punkt : a->menu()->actions())
                visFind = visFind || punkt->objectName() == QLatin1String("mniFind");
        }
    }
    EXPECT_TRUE(visFind) << "the viewer's own Vis";

    // The key figures' document from the viewer's overview: the document window.
    bool valgt = false;
    VedDialog<TfrmOversigtDialogue>(&FKontekst, [&valgt](TfrmOversigtDialogue *D) {
        VaelgOgVis(D, 570, "DLF");
        valgt = true;
    });
    Tast(Viser()->edSide, Qt::CTRL | Qt::Key_O);
    ASSERT_TRUE(VentPaa(
        [&] {
            return valgt && !QApplication::activeModalWidget()
                && qobject_cast<TfrmVisUdskriftDialogue *>(FHoved->AktueltModul());
        },
        kVentMs));
    vist = titler();
    for (const char *titel : {"Menu", "Rediger", "Vis"})
        EXPECT_EQ(vist.count(QLatin1String(titel)), 1) << titel << ": " << vist.join(u' ').toStdString();
}

// The server lost while the viewer fetches the printout chosen: once the connection is made again through
// the no-connection box, the printout shows with its page in the middle of the view.
TEST_F(UdskrifterSkaermTest, AfterAReconnectWhileFetchingThePrintoutShowsInTheMiddle)
{
    // The session is made again as the program makes it, with the user's log-on.
    FSystem->SetConnectHandler(nullptr);
    FSystem->SetUserName(QStringLiteral("DEMO"));
    FSystem->SetPassWord(QStringLiteral("demo"));
    TfrmNoConnection::Install();
    TfrmVisUdskrift *viser = Vis(600);
    ASSERT_NE(viser, nullptr);
    const int port = FServer->Port();
    bool forbundet = false;
    VedDialog<TfrmOversigtDialogue>(&FKontekst, [this](TfrmOversigtDialogue *D) {
        FServer->Stop();
        VaelgOgVis(D, 600, "AFP");
    });
    VedDialog<TfrmNoConnection>(&FKontekst, [this, port, &forbundet](TfrmNoConnection *D) {
        ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Output().toStdString();
        QTest::mouseClick(D->pbEtabelerForbndelse, Qt::LeftButton);
        forbundet = true;
    });
    Tast(viser->edSide, Qt::CTRL | Qt::Key_O);
    ASSERT_TRUE(VentPaa(
        [&] {
            return forbundet && !QApplication::activeModalWidget() && Viser() && Viser()->Rapport().PageCount() > 0;
        },
        kVentMs));
    // At the whole page (the test's screen is narrower than a page at 100 %).
    viser = Viser();
    viser->cmbZoom->setFocus();
    Tast(viser->cmbZoom, Qt::Key_Down);
    Tast(viser->cmbZoom, Qt::Key_Down);
    ASSERT_EQ(viser->cmbZoom->currentText().toStdString(), "Helside");
    const QRect side = viser->Preview->PageRect(0);
    const int hoejre = viser->Preview->viewport()->width() - (side.right() + 1);
    EXPECT_LE(std::abs(side.left() - hoejre), 2) << side.left() << " | " << hoejre;
}

// What the documents overview showed as it opened.
struct TOversigtVist
{
    bool Vist = false;
    QString Foerste;
    QStringList Titler;
    bool SkaermensSkrift = false;
    QString Initialer;
    bool InitialerHele = false;
    QString Sider;
    int Raekker = 0;
};

class OversigtSkaermTest : public UdskrifterSkaermTest
{
protected:
    // Opens the overview from the main window and reads it as it opened; the property's annual report row
    // gives its number of pages.
    TOversigtVist Aabn()
    {
        TOversigtVist vist;
        VedDialog<TfrmOversigtDialogue>(&FKontekst, [&vist](TfrmOversigtDialogue *D) {
            TQ27Grid *grid = D->fmOversigtDialogue->grOversigt;
            vist.Vist = true;
            vist.Raekker = grid->GetObjectList()->Count();
            vist.Foerste = grid->GetColumnByGridCol(grid->LeftCol())->PropertyName;
            for (int c = 0; c < grid->ColCount(); ++c)
                vist.Titler.append(grid->Cells(c, 0));
            const QFontInfo egen(grid->font());
            const QFontInfo skaerm(D->font());
            vist.SkaermensSkrift = egen.pixelSize() == skaerm.pixelSize() && egen.family() == skaerm.family();
            int kolonne = -1;
            grid->FindColumnByProperty(QStringLiteral("ajourfoertInitialer"), false, kolonne);
            const int foersteRaekke = grid->FixedRows();
            vist.Initialer = grid->Cells(kolonne, foersteRaekke);
            const QRect celle = grid->CellRect(kolonne, foersteRaekke);
            vist.InitialerHele = celle.width() > 0 && celle.right() < grid->viewport()->width()
                && grid->fontMetrics().horizontalAdvance(vist.Initialer) < celle.width();
            if (grid->FindColumnByProperty(QStringLiteral("antal"), false, kolonne)) {
                for (TObject *o : *grid->GetObjectList()) {
                    auto *r = static_cast<TOversigtStateCO *>(o);
                    if (r->udskriftNr() == 600 && r->udskriftsType() == QLatin1String("AFP"))
                        vist.Sider = grid->Cells(kolonne, grid->RowOfObject(r));
                }
            }
            QTest::keyClick(grid, Qt::Key_Escape);
        });
        TUdskriftsController::VisAlleUdskrifter(FHoved.get());
        return vist;
    }
};

// As the consultant (no print columns) the overview opens at its first column, in the program's font,
// its last column whole.
TEST_F(OversigtSkaermTest, TheOverviewOpensAtItsFirstColumnInTheProgramsFont)
{
    const TOversigtVist vist = Aabn();
    ASSERT_TRUE(vist.Vist);
    ASSERT_GT(vist.Raekker, 3);
    EXPECT_EQ(vist.Foerste.toStdString(), "udskriftNr");
    EXPECT_EQ(vist.Titler.value(0).toStdString(), "Nr");
    EXPECT_EQ(vist.Titler.value(1).toStdString(), "Udskrift");
    for (const char *print : {"Print", "Antal"})
        EXPECT_FALSE(vist.Titler.contains(QLatin1String(print)))
            << print << ": " << vist.Titler.join(u' ').toStdString();
    EXPECT_TRUE(vist.SkaermensSkrift);
    EXPECT_EQ(vist.Initialer.toStdString(), "DEMO");
    EXPECT_TRUE(vist.InitialerHele);
}

// The commands' short-cuts hold in a cell editor too, which would take Ctrl+Del (and, on X11, Ctrl+U) for
// its own: in "Slettes" of the key figures' PDF row, Ctrl+Del deletes the row.
TEST_F(OversigtSkaermTest, TheCommandsShortCutsHoldInACellEditor)
{
    const qint64 id = Count("SELECT id FROM udskrift_oversigt WHERE system_nummer = 5001 AND udskrift_nr = 501");
    ASSERT_GT(id, 0);
    bool slettet = false;
    VedDialog<TfrmOversigtDialogue>(&FKontekst, [&](TfrmOversigtDialogue *D) {
        TQ27Grid *grid = D->fmOversigtDialogue->grOversigt;
        grid->setFocus();
        for (int i = 0; D->fmOversigtDialogue->AktuelRaekke()->udskriftNr() != 501 && i < 50; ++i)
            QTest::keyClick(grid, Qt::Key_Down);
        int slettes = -1;
        grid->FindColumnByProperty(QStringLiteral("sletteDato"), false, slettes);
        for (int i = 0; grid->Col() != slettes && i < 30; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(grid->Col(), slettes);
        EXPECT_TRUE(VentPaa([D] { return D->mniSletLinie->isEnabled(); }, kVentMs));
        QWidget *editor = QApplication::focusWidget();
        EXPECT_NE(editor, grid) << "the cell's editor has the focus";
        QTest::keyClick(editor, Qt::Key_Delete, Qt::ControlModifier);
        slettet = QTest::qWaitFor(
            [this, id] {
                return Count("SELECT COUNT(*) FROM udskrift_oversigt WHERE id = " + std::to_string(id)) == 0;
            },
            kVentMs);
        QTest::mouseClick(D->btnOK, Qt::LeftButton);
    });
    TUdskriftsController::VisAlleUdskrifter(FHoved.get());
    EXPECT_TRUE(slettet);
}

// The district administrator sees the print columns: the annual report's row gives the number of pages the
// viewer shows, and Ctrl+U on that row opens it.
class OversigtPrintKolonnerTest : public OversigtSkaermTest
{
protected:
    TPaalogning Paalogning() const override { return {.Brugertype = 21}; }
};

TEST_F(OversigtPrintKolonnerTest, TheAnnualReportsRowGivesItsNumberOfPages)
{
    const TOversigtVist vist = Aabn();
    ASSERT_TRUE(vist.Vist);
    EXPECT_EQ(vist.Foerste.toStdString(), "udskriftNr");
    EXPECT_TRUE(vist.Titler.contains(QStringLiteral("Antal"))) << vist.Titler.join(u' ').toStdString();
    EXPECT_TRUE(vist.SkaermensSkrift);
    ASSERT_FALSE(vist.Sider.isEmpty());
    TfrmVisUdskrift *viser = Vis(600);
    ASSERT_NE(viser, nullptr);
    EXPECT_EQ(vist.Sider.toInt(), viser->Rapport().PageCount());
}

} // namespace UdskrifterSkaermTest
} // namespace StandinTest

#include "UdskrifterSkaermTest.moc"
