// "Dataoverførsel virksomheder" against the stand-in, opened from the main window's menu by the national
// administrator: the first company's consents per district and their sum, another company chosen from the
// keyboard; the active properties per district written as ";" rows under the day's file name that the user
// confirms, nothing written when he cancels; the printout's preview and the missing printer; "Ny fuldmagt"
// for the national administrator only; and the property search in both directions.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioGroup.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/dataoverforsel/forms/virksomheder/FDataoverforselFindEjendom.h"
#include "modules/dataoverforsel/forms/virksomheder/FDataoverforselKredsoversigt.h"
#include "modules/dataoverforsel/forms/virksomheder/FVirksomhederKontaktpersoner.h"
#include "modules/dataoverforsel/forms/virksomheder/FVirksomhedsTilladelserAfgiver.h"
#include "modules/udskrifter/controlclasses/UdskrivGridController.h"
#include "platform/Kalender.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FVirksomhedsTilladelserAfgiverTest {

// The consents of the company on properties of known districts.
const std::string kFuldmagterForVirksomhed
    = "SELECT count(*) FROM samtykke s JOIN ejendom e ON e.system_nummer = s.system_nummer JOIN kreds k ON "
      "k.kreds_nr = e.kreds_nr WHERE s.proj_nr || '-' || s.virk_nr = ?1";

// Records the files the screen opens in the desktop's program instead of opening them.
class TAabnedeFiler : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by its name, "Aabn", so that method must stay a slot taking one QUrl.
    // The handler applies to the whole process, and therefore an instance has to live for as long
    // as the screen may open files.
    TAabnedeFiler() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Aabn"); }
    // Without this, Qt would keep a handler pointing to a destroyed object.
    ~TAabnedeFiler() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QStringList Filer;

public Q_SLOTS:
    void Aabn(const QUrl &Url) { Filer.append(Url.toLocalFile()); }
};

class FVirksomhedsTilladelserAfgiverTest : public KasseModulTest
{
protected:
    // Both hooks are static and outlive a test, while the save dialog's lambda refers to local
    // variables of the test that set it. They are removed before the main window goes down.
    void TearDown() override
    {
        TfrmVirksomhedsTilladelserAfgiver::SetGemFilDialog(nullptr);
        TUdskrivGridController::SetPrinterFindes(nullptr);
        KasseModulTest::TearDown();
    }

    // Opens the screen through the menu item and returns once a company is current and its count
    // is shown. It needs at least one company in the list; with none the first wait runs out after
    // 10 seconds.
    void LogIndOgAabn(const QString &Bruger, const QString &Kode)
    {
        LogInd(Bruger, Kode, QString());
        // A fatal failure inside LogInd only ends LogInd, so it has to be asked for here before
        // the main window is used.
        if (HasFatalFailure())
            return;
        QAction *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniDataoverforselVirksomheder"));
        ASSERT_TRUE(punkt && punkt->isEnabled());
        punkt->trigger();
        ASSERT_TRUE(VentPaa([this] { return Skaerm() && Skaerm()->AktuelVirksomhed(); }, 10000));
        // A second wait, because the current company can be set before its count has been filled
        // in.
        ASSERT_TRUE(VentPaa([this] { return !Skaerm()->edAntalFuldmagter->text().isEmpty(); }, 5000));
    }

    // Gives null while another module, or none, is current, which lets the waits use it as a
    // condition. It is looked up on each call and not owned here.
    TfrmVirksomhedsTilladelserAfgiver *Skaerm() const
    {
        return qobject_cast<TfrmVirksomhedsTilladelserAfgiver *>(FHovedvindue->AktueltModul());
    }

    // Project and company number joined by a hyphen, such as "1502-1". The screen and its current
    // company must both exist.
    QString AktuelId() const { return Skaerm()->AktuelVirksomhed()->ObjectID(); }

    // Presses the screen's short-cut; Handling runs in the company editor it opens, which then closes.
    void IEditoren(const QKeySequence &Genvej, const std::function<void(TfrmVirksomhederKontaktpersoner &)> &Handling)
    {
        FVentedeDialoger << QStringLiteral("TfrmVirksomhederKontaktpersoner");
        bool koert = false;
        TDialogVent ventet;
        QTimer vent;
        // The editor is modal, so the key sequence below does not return until it has closed. The
        // handling must therefore run from a timer that fires inside the editor's own event loop.
        QObject::connect(&vent, &QTimer::timeout, [&] {
            auto *editor = qobject_cast<TfrmVirksomhederKontaktpersoner *>(QApplication::activeModalWidget());
            if (!editor || koert || !DialogKlarTilBrugeren(editor, ventet))
                return;
            // Set before the call, so Handling runs once even if later timeouts still find the
            // editor open.
            koert = true;
            Handling(*editor);
            // A handler that saved has already closed the editor. In other cases, also when an
            // assertion ended the handler early, it is rejected here so that the modal loop ends.
            if (editor->isVisible())
                editor->reject();
        });
        vent.start(20);
        QApplication::setActiveWindow(FHovedvindue.get());
        // The short-cut is sent from the company combo box, so it has to work even though an edit
        // field has the focus.
        Skaerm()->olcbVirksomhed->setFocus();
        QTest::keySequence(QApplication::focusWidget(), Genvej);
        EXPECT_TRUE(koert) << "the editor opened";
    }

    // The consents the grid shows, summed.
    qint64 GridSum() const
    {
        qint64 sum = 0;
        TQ27Grid *grid = Skaerm()->gKredstilladelser;
        // Goes by the object list and skips the fixed rows: with one fixed row, object 0 is read
        // from grid row 1. A cell that is not a number adds 0, and an empty list gives 0.
        for (int r = 0; r < grid->GetObjectList()->Count(); ++r)
            sum += grid->Cells(3, grid->FixedRows() + r).trimmed().toLongLong();
        return sum;
    }
};

TEST_F(FVirksomhedsTilladelserAfgiverTest, ACompanysConsentsAreCountedPerDistrict)
{
    ASSERT_NO_FATAL_FAILURE(LogIndOgAabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm")));
    EXPECT_EQ(Skaerm()->windowTitle(), QString::fromUtf8("Dataoverførsel virksomheder"));
    EXPECT_EQ(AktuelId(), QStringLiteral("1502-1")) << "the first company of the list";
    EXPECT_EQ(Skaerm()->edProjekt->text(), QStringLiteral("1502"));
    // The expected figure is counted in the database and not written here, so the test follows the
    // demo data. Comparing it with both the total and the grid's sum reveals a consent lost or
    // counted twice in the grouping.
    const qint64 foder = Count(kFuldmagterForVirksomhed, QStringLiteral("1502-1"));
    EXPECT_EQ(Skaerm()->edAntalFuldmagter->text(), QString::number(foder));
    EXPECT_EQ(GridSum(), foder);

    TQ27ObjectLookupComboBox *combo = Skaerm()->olcbVirksomhed;
    combo->setFocus();
    // Ctrl+A makes the typed name replace the current one, and Tab leaves the box so that the
    // choice takes effect.
    QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(combo, QStringLiteral("SKAT"));
    QTest::keyClick(combo, Qt::Key_Tab);
    ASSERT_TRUE(VentPaa([this] { return AktuelId() == QStringLiteral("1530-1"); }, 5000)) << AktuelId().toStdString();
    const qint64 skat = Count(kFuldmagterForVirksomhed, QStringLiteral("1530-1"));
    // Total and grid are awaited together, since either may still show the previous company just
    // after the current one has changed.
    ASSERT_TRUE(VentPaa(
        [&] { return Skaerm()->edAntalFuldmagter->text() == QString::number(skat) && GridSum() == skat; }, 5000));
    EXPECT_TRUE(Skaerm()->mniNy->isEnabled());
}

TEST_F(FVirksomhedsTilladelserAfgiverTest, TheEditorEditsTheCurrentCompanyOrANewOneThatThenBecomesCurrent)
{
    ASSERT_NO_FATAL_FAILURE(LogIndOgAabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm")));
    // The handler only looks at the company. IEditoren then rejects the editor, so this round
    // changes nothing.
    IEditoren(QKeySequence(Qt::CTRL | Qt::Key_R), [](TfrmVirksomhederKontaktpersoner &Editor) {
        EXPECT_EQ(Editor.Virksomhed()->ObjectID(), QStringLiteral("1502-1"));
    });
    EXPECT_EQ(AktuelId(), QStringLiteral("1502-1")) << "the edited company stays current";

    // Also with the focus in the company combo box, whose edit knows Ctrl+Y as redo.
    IEditoren(QKeySequence(Qt::CTRL | Qt::Key_Y), [](TfrmVirksomhederKontaktpersoner &Editor) {
        ASSERT_TRUE(Editor.Virksomhed());
        // An enabled project number tells a new company from a stored one, whose key is locked.
        ASSERT_TRUE(VentPaa([&] { return Editor.edProjekt->isEnabled(); }, 5000)) << "a new company";
        const auto skriv = [](QLineEdit *Felt, const QString &Tekst) {
            Felt->setFocus();
            // The new company's 0 replaced.
            QTest::keyClick(Felt, Qt::Key_End);
            QTest::keyClick(Felt, Qt::Key_Home, Qt::ShiftModifier);
            QTest::keyClicks(Felt, Tekst);
            QTest::keyClick(Felt, Qt::Key_Tab);
        };
        skriv(Editor.edProjekt, QStringLiteral("1502"));
        skriv(Editor.edVirkNr, QStringLiteral("9"));
        skriv(Editor.edVirksomhedsnavn, QStringLiteral("Demo Foder Nord"));
        // Return in the name field is enough to save and close, without a click on the button. The
        // handler waits for the closing, so IEditoren finds nothing left to reject.
        QTest::keyClick(Editor.edVirksomhedsnavn, Qt::Key_Return);
        ASSERT_TRUE(VentPaa([&] { return !Editor.isVisible(); }, 5000));
    });
    EXPECT_EQ(Count("SELECT count(*) FROM dataoverforsel_virksomhed WHERE proj_nr = 1502 AND virk_nr = 9 AND navn = "
                    "'Demo Foder Nord'"),
        1);
    // Project 1502 and number 9 make the key "1502-9". The screen must move to it from 1502-1
    // without the user choosing it in the list.
    ASSERT_TRUE(VentPaa([this] { return AktuelId() == QStringLiteral("1502-9"); }, 5000)) << AktuelId().toStdString();
    EXPECT_EQ(Skaerm()->olcbVirksomhed->text(), QStringLiteral("Demo Foder Nord"));
}

TEST_F(FVirksomhedsTilladelserAfgiverTest, TheActivePropertiesAreWrittenUnderTheConfirmedName)
{
    ASSERT_NO_FATAL_FAILURE(LogIndOgAabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm")));
    const QString fil = FFolder.filePath(QStringLiteral("aktive.csv"));
    QString forslag;
    bool annuller = true;
    // Takes the place of the save dialog: it notes the suggested name and returns an empty string
    // for a cancel or the test's own path. It captures by reference, so changing annuller below is
    // enough to switch the answer.
    TfrmVirksomhedsTilladelserAfgiver::SetGemFilDialog([&](QWidget *, const QString &Forslag) {
        forslag = Forslag;
        return annuller ? QString() : fil;
    });
    // Created before the cancelled export, so a file opened by mistake there would also appear in
    // the list checked at the end.
    const TAabnedeFiler aabnede;

    Skaerm()->mniEksporteraktiveejendommetilExcel->trigger();
    // Only the end is compared, because the folder in front of the name depends on the machine.
    EXPECT_TRUE(forslag.endsWith(QString::fromUtf8("/Q27 Dataoverførsel - Aktive ejendomme ")
        + Kalender::IDag().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".csv")))
        << forslag.toStdString();
    EXPECT_FALSE(QFile::exists(fil)) << "cancelled";

    annuller = false;
    Skaerm()->mniEksporteraktiveejendommetilExcel->trigger();
    QFile csv(fil);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray indhold = csv.readAll();
    // Each row ends in a line break, the last one too. Its two bytes are cut off before the split,
    // which would otherwise give an extra empty row. Three rows are the least: title, column names
    // and one district.
    ASSERT_TRUE(indhold.endsWith("\r\n"));
    const QStringList linier = QString::fromLatin1(indhold.chopped(2)).split(QStringLiteral("\r\n"));
    ASSERT_GE(linier.size(), 3);
    // In the ANSI code page ø is the single byte F8; in UTF-8 it would be the two bytes C3 B8, and
    // the comparison would fail.
    EXPECT_EQ(indhold.left(indhold.indexOf('\r')), QByteArray("Dataoverf\xf8rsel - Aktive ejendomme"))
        << "the ANSI code page";
    EXPECT_EQ(linier[1], QStringLiteral("kredsnr;kredsnavn;antal"));
    // District 12 holds three properties with consents; Skovly's is suspended.
    EXPECT_TRUE(linier.contains(QStringLiteral("12;Demo Landboforening Nord;2"))) << indhold.toStdString();
    // One entry after two exports: the cancelled one opened nothing.
    EXPECT_EQ(aabnede.Filer, QStringList{fil});
    EXPECT_FALSE(Skaerm()->fmErrorPanel->HarFejl());

    // A name holding the separator stays one cell; the day's file is replaced.
    Execute("UPDATE kreds SET navn = 'Nord; Vest \"gl.\"' WHERE kreds_nr = 12");
    Skaerm()->mniEksporteraktiveejendommetilExcel->trigger();
    // The file is still open and was read to its end, so reading must start over to see the new
    // contents. The line breaks in the search text make it match a whole row only.
    ASSERT_TRUE(csv.seek(0));
    EXPECT_TRUE(csv.readAll().contains("\r\n12;\"Nord; Vest \"\"gl.\"\"\";2\r\n"));
    // The date part has its month and day in two digits.
    EXPECT_TRUE(TfrmVirksomhedsTilladelserAfgiver::EksportFilnavn(QDate(2024, 3, 1))
                    .endsWith(QStringLiteral("Aktive ejendomme 2024-03-01.csv")));
}

TEST_F(FVirksomhedsTilladelserAfgiverTest, ThePrintoutIsPreviewedWhereAPrinterIsInstalled)
{
    ASSERT_NO_FATAL_FAILURE(LogIndOgAabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm")));
    // The answer is fixed here, so the test does not depend on the printers of the machine it runs
    // on.
    TUdskrivGridController::SetPrinterFindes([] { return false; });
    Skaerm()->mniPrintAktiveEjendommeClick();
    ASSERT_TRUE(Skaerm()->fmErrorPanel->HarFejl());
    EXPECT_EQ(Skaerm()->fmErrorPanel->LinjeTekst(0), QStringLiteral("Der er ikke tilknyttet en Windows printer."));

    TUdskrivGridController::SetPrinterFindes([] { return true; });
    Skaerm()->mniPrintAktiveEjendommeClick();
    QWidget *vindue = nullptr;
    // The assignment inside the condition is intended: each try stores what it found, and the
    // window is used once the wait succeeds.
    ASSERT_TRUE(VentPaa(
        [&] { return (vindue = Skaerm()->findChild<QWidget *>(QStringLiteral("frmGridUdskrift"))) != nullptr; }, 5000));
    EXPECT_TRUE(vindue->windowTitle().endsWith(QString::fromUtf8("Dataoverførsel - Aktive ejendomme")))
        << vindue->windowTitle().toStdString();
    // The missing-printer message from the first attempt must be gone after one that succeeds.
    EXPECT_FALSE(Skaerm()->fmErrorPanel->HarFejl());
    vindue->close();
}

TEST_F(FVirksomhedsTilladelserAfgiverTest, WithoutCompaniesThePanelAndTheGridStayEmpty)
{
    // Done before the login, so the screen never gets to see a company.
    Execute("UPDATE dataoverforsel_virksomhed SET sletmarkering = 1");
    ASSERT_NO_FATAL_FAILURE(LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QString()));
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniDataoverforselVirksomheder"))->trigger();
    // LogIndOgAabn can't be used, as it waits for a current company. Here the wait is for a list
    // to be present, which tells an empty result from one not yet loaded.
    ASSERT_TRUE(VentPaa([this] { return Skaerm() && Skaerm()->olcbVirksomhed->ObjectList(); }, 10000));
    EXPECT_EQ(Skaerm()->olcbVirksomhed->ObjectList()->Count(), 0);
    EXPECT_EQ(Skaerm()->AktuelVirksomhed(), nullptr);
    EXPECT_TRUE(Skaerm()->edAntalFuldmagter->text().isEmpty());
    EXPECT_TRUE(Skaerm()->gKredstilladelser->GetObjectList()->IsEmpty());
    EXPECT_FALSE(Skaerm()->mniKontaktpersoner->isEnabled());
    EXPECT_FALSE(Skaerm()->fmErrorPanel->HarFejl());
}

// The screens open for the user types their menu items are given to, and for no type above.
TEST_F(FVirksomhedsTilladelserAfgiverTest, TheOverviewsOpenForTheirMenuItemsUsers)
{
    const struct
    {
        TfrmQ27Class Klasse;
        // The highest user type let in. The loop tries both sides of the limit, so 12 is admitted
        // and 13 refused, and for the district overview 21 and 22.
        int Hoejeste;
    } skaerme[] = {
        {FormClass<TfrmVirksomhedsTilladelserAfgiver>(), 12},
        {FormClass<TfrmDataoverforselFindEjendom>(), 12},
        {FormClass<TfrmDataoverforselKredsoversigt>(), 21},
    };
    for (const auto &s : skaerme) {
        SCOPED_TRACE(s.Klasse.ClassName().toStdString());
        EXPECT_TRUE(s.Klasse.HarAdgangForBrugertype(s.Hoejeste));
        EXPECT_FALSE(s.Klasse.HarAdgangForBrugertype(s.Hoejeste + 1));
        // Looking the class up by its name must give the same class back, or a menu item that
        // names it would not find the screen.
        EXPECT_EQ(TfrmMainForm::FindModulKlasse(s.Klasse.ClassName()), s.Klasse);
    }
}

TEST_F(FVirksomhedsTilladelserAfgiverTest, OnlyTheNationalAdministratorCreatesCompanies)
{
    ASSERT_NO_FATAL_FAILURE(LogIndOgAabn(QStringLiteral("DEMO"), QStringLiteral("demo")));
    // The same item is enabled for LANDSADM in the first test. Here only creating is closed; the
    // contact persons of the current company can still be opened.
    EXPECT_FALSE(Skaerm()->mniNy->isEnabled());
    EXPECT_TRUE(Skaerm()->mniKontaktpersoner->isEnabled());
}

// The grid column that shows the table's column of that place; -1 while it is hidden.
int GridKolonne(const TfrmDataoverforselFindEjendom &Dialog, int DesignIndex)
{
    // The list holds the columns now shown, so positions shift when some are hidden: with 5 and 7
    // left out of an unbroken row from 0, the column with DesignIndex 8 is found at 6.
    TObjectListColumns *kolonner = Dialog.ogMain->KOVColumns();
    for (int i = 0; i < kolonner->Count(); ++i)
        if (kolonner->GetItem(i)->DesignIndex == DesignIndex)
            return i;
    return -1;
}

bool KolonneVist(const TfrmDataoverforselFindEjendom &Dialog, int DesignIndex)
{
    return GridKolonne(Dialog, DesignIndex) >= 0;
}

// The rows of the search as shown, "property:company", the company from the direction's column and the
// system in the other party's.
QStringList Fundne(const TfrmDataoverforselFindEjendom &Dialog)
{
    // The two parties change places with the direction. For Modtager the company is in column 4
    // and the system in 8, for Afsender in 7 and 5.
    const bool modtager = Dialog.rgModtAfs->ItemIndex() == TfrmDataoverforselFindEjendom::Modtager;
    const int virksomhed = GridKolonne(Dialog, modtager ? 4 : 7);
    const int q27 = GridKolonne(Dialog, modtager ? 8 : 5);
    QStringList fundne;
    TQ27Grid *grid = Dialog.ogMain;
    for (int r = 0; r < grid->GetObjectList()->Count(); ++r) {
        const int raekke = grid->FixedRows() + r;
        fundne << grid->Cells(1, raekke).trimmed() + QLatin1Char(':') + grid->Cells(virksomhed, raekke).trimmed();
        // Checked for each row, so every search in the test also confirms that the other party is
        // the system itself.
        EXPECT_EQ(grid->Cells(q27, raekke).trimmed(), QStringLiteral("Q27"));
    }
    return fundne;
}

TEST_F(FVirksomhedsTilladelserAfgiverTest, ThePropertySearchFindsConsentsInBothDirections)
{
    ASSERT_NO_FATAL_FAILURE(LogIndOgAabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm")));
    // The screen is the parent, but the unique_ptr destroys the dialog first, at the end of the
    // test, and Qt then takes it off the parent's list.
    std::unique_ptr<TfrmDataoverforselFindEjendom> dialog(
        TfrmQ27Dialog::Create<TfrmDataoverforselFindEjendom>(Skaerm()));
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    TfrmDataoverforselFindEjendom &d = *dialog;
    // Keys go to whichever widget has the focus, as from a keyboard, or to the dialog if none has.
    // The window is activated each time because Qt reports no focus widget without an active
    // window.
    const auto tast = [&d](Qt::Key Tast, Qt::KeyboardModifiers Med = Qt::NoModifier) {
        QApplication::setActiveWindow(&d);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Tast, Med);
    };
    EXPECT_EQ(d.rgModtAfs->ItemIndex(), TfrmDataoverforselFindEjendom::Modtager);
    EXPECT_EQ(d.lbVirksomhed->text(), QStringLiteral("Af&givervirksomhed"));
    EXPECT_FALSE(KolonneVist(d, 7));
    EXPECT_FALSE(KolonneVist(d, 5));
    EXPECT_TRUE(KolonneVist(d, 4));

    d.edKreds->setFocus();
    QTest::keyClicks(d.edKreds, QStringLiteral("12"));
    tast(Qt::Key_F5);
    EXPECT_EQ(Fundne(d), (QStringList{"20001:Foderstoffen Øst A/S", "20002:Demo Realkredit"}));
    // The box adds the suspended consent to the two rows found before, giving three. It is cleared
    // again so that the next search narrows the original two.
    d.cbSuspenderet->setChecked(true);
    tast(Qt::Key_F5);
    EXPECT_EQ(Fundne(d).size(), 3) << "Skovly's suspended consent too";
    d.cbSuspenderet->setChecked(false);
    // District 12 is still filled in, so both conditions apply and only property 20001 is left.
    QTest::keyClicks(d.edNummer, QStringLiteral("51877"));
    tast(Qt::Key_F5);
    EXPECT_EQ(Fundne(d), QStringList{"20001:Foderstoffen Øst A/S"});

    // The other direction keeps the search fields and clears the company.
    d.rgModtAfs->Button(TfrmDataoverforselFindEjendom::Afsender)->click();
    ASSERT_TRUE(VentPaa([&] { return d.lbVirksomhed->text() == QStringLiteral("Modta&gernavn"); }, 5000));
    EXPECT_EQ(d.edKreds->text(), QStringLiteral("12"));
    EXPECT_EQ(d.edNummer->text(), QStringLiteral("51877"));
    EXPECT_EQ(d.ValgtVirksomhed(), nullptr);
    // The old rows must go with the switch, since they belong to the other direction; nothing is
    // shown until the next search.
    EXPECT_TRUE(Fundne(d).isEmpty());
    EXPECT_FALSE(KolonneVist(d, 8));
    EXPECT_FALSE(KolonneVist(d, 4));
    EXPECT_TRUE(KolonneVist(d, 7));
    // The number now comes first after the property, the receiver after it.
    d.edEjendom->setFocus();
    tast(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.edNummer);

    // Ctrl+F5 empties the search fields, while F5 alone searches. The district is therefore typed
    // again before the last search.
    tast(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_TRUE(d.edNummer->text().isEmpty());
    EXPECT_TRUE(d.edKreds->text().isEmpty());
    d.edKreds->setFocus();
    QTest::keyClicks(d.edKreds, QStringLiteral("12"));
    tast(Qt::Key_F5);
    // The same district as at the start, but property 20001 now stands with SKAT instead of
    // Foderstoffen, which shows that the search follows the chosen direction.
    EXPECT_EQ(Fundne(d), (QStringList{"20001:SKAT", "20002:Demo Realkredit"}));
}

} // namespace FVirksomhedsTilladelserAfgiverTest
} // namespace StandinTest

#include "FVirksomhedsTilladelserAfgiverTest.moc"
