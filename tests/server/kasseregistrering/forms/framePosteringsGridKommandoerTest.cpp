// The posting grid's commands on the cash-book screen against the stand-in, on Østergård (10001): the
// posting search shows what SQL finds and its result is edited and left again; the search for postings
// with warnings shows its list; the jump to a date; the account-text option kept on the server; the
// comment display and the voucher link of a line; the sister product's sales-invoice list, whose match
// the posting takes over from the server.

#include <functional>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "common/VedDialog.h"
#include "controls/FShowMessage.h"
#include "controls/Q27Button.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Label.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/WebbrowserController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/businessclasses/FakturaListeStateCO.h"
#include "modules/fakturering/businessclasses/FakturaSalgListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaSalgListeStateCO.h"
#include "modules/fakturering/forms/FFakturaListe.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerStateCO.h"
#include "modules/kasseregistrering/forms/FFindFejlramte.h"
#include "modules/kasseregistrering/forms/FFindPostering.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FPelvarSalgFakturaListe.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/Modules.h"
#include "modules/udskrifter/controlclasses/UdskrivGridController.h"
#include "platform/Report.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/kasseregistrering/forms/DatoTastning.h"

namespace StandinTest {
namespace framePosteringsGridKommandoerTest {

// An upper limit for waits on the loader; a wait ends as soon as its condition holds, so a high
// value costs time only in a failing test.
constexpr int kVentMs = 20000;
// The SQL tables use these system numbers, not the property numbers of the logon: 10001 is stored
// as 5001 and 10002 as 5002.
constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;

// An amount in øre as the screens show it: "-12.500,00".
QString DanskBeloeb(qint64 Oere)
{
    // The sign is taken off first, since division and remainder of a negative number would both
    // carry it. -1250000 becomes 1250000, then "12500" and 0 øre.
    const qint64 tal = Oere < 0 ? -Oere : Oere;
    QString kroner = QString::number(tal / 100);
    // Points go in from the right, so those already inserted do not shift the places still to
    // come. "12500" gets one at 2 and becomes "12.500"; "500" starts at 0 and gets none.
    for (int i = int(kroner.size()) - 3; i > 0; i -= 3)
        kroner.insert(i, u'.');
    // The øre are filled to two digits, so 5 øre reads "0,05" and not "0,5".
    return (Oere < 0 ? QStringLiteral("-") : QString()) + kroner + u','
        + QString::number(tal % 100).rightJustified(2, u'0');
}

// Types Tekst over the field's text, as the user does.
void Tast(QLineEdit *Felt, const QString &Tekst)
{
    // The focus events are handled before the text is selected, so that whatever the field does on
    // entry cannot undo the selection. Delete is a key of its own because Tekst may be empty, and
    // then the field must still be cleared.
    Felt->setFocus();
    QApplication::processEvents();
    Felt->selectAll();
    QTest::keyClick(Felt, Qt::Key_Delete);
    QTest::keyClicks(Felt, Tekst);
}

class GridKommandoerTest : public StandinPaaloggetTest
{
protected:
    // A derived fixture overrides this to log on to another property, and must then also set
    // FSystemNummer to match.
    TPaalogning Paalogning() const override { return {.BrugerNavn = true}; }

    void SetUp() override
    {
        RegisterModules();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        // A message box would wait for a user, so it is answered with Yes at once and its text is
        // kept.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return KOVMessageBox::IDYES;
        });
        // The address is recorded and reported as opened, so no browser starts during a test.
        Q27WebbrowserController::SetOpenUrlHook([this](const QUrl &Url) {
            FAabnet.append(Url.toString());
            return true;
        });
    }

    void TearDown() override
    {
        // The screen is missing when a test failed before Aabn or did not need it.
        if (FForm) {
            // The program ends: the screen closes without asking.
            FSystem->SetprogramAfsluttes(true);
            // The screen is destroyed while the hooks still stand, so a message on the way out is
            // answered and does not block.
            FForm.reset();
        }
        // Both hooks hold a pointer to this fixture and are installed outside it; left in place
        // they would be called on a destroyed object by a later test.
        Q27WebbrowserController::SetOpenUrlHook({});
        SetMessageBoxHook(nullptr);
        // The modules' registration installed the no-connection dialog; none is left behind to wait for an
        // answer in the tests that follow.
        TSystemKlasse::SetNoConnectionDialog({});
        StandinPaaloggetTest::TearDown();
    }

    void Aabn()
    {
        // The order matters: the window is shown and active so that it can take keys, then the
        // list must report that it is ready and the loader that it is done, and only then are the
        // menu states refreshed from what was loaded.
        FForm = std::make_unique<TfrmKasseregistrering>();
        FForm->resize(1280, 800);
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(Vent([this] { return Frame()->ListeStatus() == 1; }));
        ASSERT_TRUE(VentPaaHentning(Frame()));
        FForm->UpdateControlStates();
    }

    TfmPosteringsGrid *Frame() const { return FForm->framePosteringsGrid; }
    TQ27Grid *Grid() const { return Frame()->grPosteringer; }
    // This counts the postings loaded into the grid. In the normal view those are the fetched
    // pages, not the whole cash book; in a search result it is the full result.
    int Antal() const { return Grid()->GetObjectList()->Count(); }
    TEksternposteringStateCO *Postering(int Index) const
    {
        // Index counts loaded postings from 0 without the title rows, and must be below Antal().
        return static_cast<TEksternposteringStateCO *>(Grid()->GetObjectList()->Objects(Index));
    }
    // The grid's cursor on the row of the posting with Id; false when the grid does not show it.
    bool GaaTil(const QString &Id, int Kolonne = 0)
    {
        // The screen is made active again, since a dialog closed just before may have had the
        // activation and the keys.
        QApplication::setActiveWindow(FForm.get());
        Grid()->setFocus();
        for (int i = 0; i < Antal(); ++i) {
            if (Postering(i)->ObjectID() == Id) {
                // The list index becomes a grid row by adding the title rows.
                Grid()->GotoCell(Kolonne, i + Grid()->FixedRows());
                QApplication::processEvents();
                // The grid refuses keys while the loader fetches a page.
                return QTest::qWaitFor([this] { return Grid()->tasterAktive(); }, 10000);
            }
        }
        // A posting outside the loaded pages is not fetched, so tests pick ids that PosteringsId
        // finds among the newest.
        return false;
    }
    // A screen item, run as the menu runs it once its state is current.
    void Koer(QAction *Punkt)
    {
        FForm->UpdateControlStates();
        // A disabled action ignores trigger(), and the test would go on as if the command had run;
        // the check turns that into a clear failure.
        ASSERT_TRUE(Punkt->isEnabled()) << Punkt->objectName().toStdString();
        Punkt->trigger();
    }
    // The newest of the open property's stored postings that meet Where, by its day and then its id; empty
    // when none. The newest postings are on the screen's first page, which ends with the latest day.
    QString PosteringsId(const std::string &Where) const
    {
        // Without a hit the inner query gives NULL, which coalesce turns into 0 and the next line
        // into an empty string. The text form is what ObjectID() is compared with.
        const qint64 id = Count("SELECT coalesce((SELECT id FROM eksternpostering WHERE system_nummer = "
            + std::to_string(FSystemNummer) + " AND " + Where + " ORDER BY posterings_dato DESC, id DESC LIMIT 1), 0)");
        return id > 0 ? QString::number(id) : QString();
    }

    static bool Vent(const std::function<bool()> &Klar) { return QTest::qWaitFor(Klar, kVentMs); }

    // PosteringsId filters on this at the time of the call; SalgsproduktTest changes it in its
    // set-up.
    int FSystemNummer = kOestergaard;

    std::unique_ptr<TfrmKasseregistrering> FForm;
    QStringList FBeskeder;
    QStringList FAabnet;
};

TEST_F(GridKommandoerTest, ASearchShowsWhatSqlFindsIsEditedThereAndEndsOnThePagesAgain)
{
    Aabn();
    // DemoDato takes the number of years back and the month with the day: 1 and 301 give 1 March
    // of the earlier year, 0 and 1231 give 31 December of the later one.
    const int fra = DemoDato(1, 301);
    const int til = DemoDato(1, 331);
    // The handler must be in place before the menu item runs, because Koer returns only when the
    // modal dialog has closed.
    VedDialog<TfrmFindPosteringer>(FForm.get(), [fra, til](TfrmFindPosteringer *Dialog) {
        // The cash book's default search period: the property's open accounting years.
        EXPECT_EQ(Dialog->Filter()->anfordringFraDato()->AsInteger(), DemoDato(1, 101));
        EXPECT_EQ(Dialog->Filter()->anfordringTilDato()->AsInteger(), DemoDato(0, 1231));
        Tast(Dialog->odanfordringFraDato, Tastet(fra));
        Tast(Dialog->odanfordringTilDato, Tastet(til));
        Tast(Dialog->edKontoIntervalFraKontonr, QStringLiteral("201000"));
        Dialog->btnFind->click();
    });
    Koer(FForm->mniFind);

    // The expectation is worked out independently in SQL. Accounts are stored as base account
    // times 100 plus specification, so the integer division turns 201000 into 2010, and an account
    // given as the start alone must find that base account and no later ones.
    const std::string hvor = " FROM eksternpostering WHERE system_nummer = 5001 AND posterings_dato BETWEEN "
        + std::to_string(fra) + " AND " + std::to_string(til) + " AND konto / 100 = 2010";
    const qint64 antal = Count("SELECT count(*)" + hvor);
    // With no rows the loop below would check nothing and the test would pass empty.
    ASSERT_GT(antal, 0);
    // The view is 1 for a search result, 2 for the list of warnings and 0 for the ordinary pages.
    EXPECT_EQ(Frame()->Visning(), 1);
    EXPECT_EQ(Frame()->lbMeddelse->text(), QStringLiteral("S ø g e r e s u l t a t"));
    EXPECT_TRUE(Frame()->panSummer->isVisible());
    // The result is loaded whole and not page by page, so the two counts can be compared directly.
    ASSERT_EQ(Antal(), antal);
    for (int i = 0; i < Antal(); ++i) {
        const TEksternposteringStateCO *p = Postering(i);
        EXPECT_GE(p->posteringsDato()->AsInteger(), fra);
        EXPECT_LE(p->posteringsDato()->AsInteger(), til);
        EXPECT_EQ(p->kontoGrundkonto(), 2010) << p->ObjectID().toStdString();
    }
    ASSERT_EQ(Frame()->grFindSum->GetObjectList()->Count(), 1);
    const auto *sum = static_cast<TFindSumStateCO *>(Frame()->grFindSum->GetObjectList()->Objects(0));
    // The database sums whole øre and the screen holds kroner, hence the division by 100.
    EXPECT_EQ(sum->bruttoBeloeb(), double(Count("SELECT sum(belob_oere)" + hvor)) / 100);
    // The row of sums is in view below its titles, with the gross sum in it.
    EXPECT_GE(Frame()->grFindSum->VisibleRowCount(), 1);
    EXPECT_EQ(Frame()->grFindSum->Cells(2, Frame()->grFindSum->FixedRows()),
        DanskBeloeb(Count("SELECT sum(belob_oere)" + hvor)));
    EXPECT_FALSE(Frame()->edGaaTilDato->isEnabled());
    // Menu states are refreshed on request, so without this call the old state from before the
    // search would be read.
    FForm->UpdateControlStates();
    EXPECT_FALSE(FForm->mniFindAdvarsler->isEnabled()) << "the other searches wait for the end of this one";

    // A text changed in the result is saved like any line.
    const QString id = Postering(0)->ObjectID();
    ASSERT_TRUE(GaaTil(id, Frame()->TekstKolonne()));
    // The cell's text is selected on entry (Ctrl+A is the screen's "&Afstem...").
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Rettet i søgning"));
    // Leaving the row is what stores the line; typing alone does not reach the server.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Saving goes on in the background, so SQL may be asked only after the wait.
    ASSERT_TRUE(Frame()->VentPaaGemning());
    // The first count shows that exactly one posting got the text, the second that it was the
    // edited one.
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = ?1", QStringLiteral("Rettet i søgning")), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE id = " + id.toStdString()
                  + " AND tekst = 'Rettet i søgning'"),
        1);

    Koer(FForm->mniAfslutSoegning);
    // Ending the search loads the pages anew, and the rows may be read only when the list is ready
    // again.
    ASSERT_TRUE(Vent([this] { return Frame()->ListeStatus() == 1; }));
    EXPECT_EQ(Frame()->Visning(), 0);
    EXPECT_FALSE(Frame()->panSummer->isVisible());
    EXPECT_TRUE(Frame()->lbMeddelse->text().isEmpty());
    EXPECT_EQ(Frame()->SoegeDialog(), nullptr);
    EXPECT_TRUE(Frame()->edGaaTilDato->isEnabled());
    // The pages from the end again: the last posting of the property on the last row.
    EXPECT_EQ(Postering(Antal() - 1)->posteringsDato()->AsInteger(),
        Count("SELECT max(posterings_dato) FROM eksternpostering WHERE system_nummer = 5001"));
}

// Quantities read in the Danish number form, with thousands points as the amounts beside them: in the
// posting grid of a search result and in the result's sums.
TEST_F(GridKommandoerTest, QuantitiesShowThousandsPointsInTheSearchResultAndItsSums)
{
    const int fra = DemoDato(1, 301);
    const int til = DemoDato(1, 331);
    const std::string hvor = " FROM eksternpostering WHERE system_nummer = 5001 AND posterings_dato BETWEEN "
        + std::to_string(fra) + " AND " + std::to_string(til) + " AND konto / 100 = 2010";
    const QString id = QString::number(Count("SELECT min(id)" + hvor));
    // The quantities are written before the screen opens, so that it loads them. One is above a
    // thousand and one is negative, which covers the point and the sign.
    Execute("UPDATE eksternpostering SET kvantum1 = 20546.4, kvantum2 = -1234.5 WHERE id = " + id.toStdString());
    Aabn();
    VedDialog<TfrmFindPosteringer>(FForm.get(), [fra, til](TfrmFindPosteringer *Dialog) {
        Tast(Dialog->odanfordringFraDato, Tastet(fra));
        Tast(Dialog->odanfordringTilDato, Tastet(til));
        Tast(Dialog->edKontoIntervalFraKontonr, QStringLiteral("201000"));
        Dialog->btnFind->click();
    });
    Koer(FForm->mniFind);
    ASSERT_EQ(Frame()->Visning(), 1);

    int raekke = -1;
    for (int i = 0; i < Antal(); ++i) {
        // The row is asked for by object instead of being reckoned from the index.
        if (Postering(i)->ObjectID() == id)
            raekke = Grid()->RowOfObject(Postering(i));
    }
    ASSERT_GE(raekke, 0);
    // Columns are found by the property they show, so the test does not depend on their order; -1
    // means that none shows it.
    const auto kolonne = [](TQ27Grid *G, const QString &Egenskab) {
        for (int c = 0; c < G->ColCount(); ++c) {
            if (G->ColPropName(G->GetColumnByGridCol(c)) == Egenskab)
                return c;
        }
        return -1;
    };
    EXPECT_EQ(Grid()->Cells(kolonne(Grid(), QStringLiteral("kvantum1Postering")), raekke).toStdString(), "20.546,4");
    EXPECT_EQ(Grid()->Cells(kolonne(Grid(), QStringLiteral("kvantum2Postering")), raekke).toStdString(), "-1.234,5");

    // The sums: tenths as the screen shows them.
    TQ27Grid *summer = Frame()->grFindSum;
    ASSERT_EQ(summer->GetObjectList()->Count(), 1);
    // DanskBeloeb expects hundredths, so the tenths are multiplied by 10 and the last digit is cut
    // off again: 205464 becomes 2054640, "20.546,40" and then "20.546,4".
    const auto tiendedele = [](qint64 Tiendedele) { return DanskBeloeb(Tiendedele * 10).chopped(1); };
    for (const auto &[egenskab, felt] : {std::pair{"kvantum1", "kvantum1"}, std::pair{"kvantum2", "kvantum2"}}) {
        SCOPED_TRACE(egenskab);
        // The sum is rounded to whole tenths inside SQL, because Count reads an integer and a sum
        // of floating-point values may end slightly beside the exact one.
        const qint64 sum = Count(std::string("SELECT CAST(round(sum(") + felt + ") * 10) AS INTEGER)" + hvor);
        EXPECT_EQ(summer->Cells(kolonne(summer, QString::fromLatin1(egenskab)), summer->FixedRows()).toStdString(),
            tiendedele(sum).toStdString());
    }
}

TEST_F(GridKommandoerTest, TheFoundPostingsPrintWithTheGridsTitlesAndRows)
{
    Aabn();
    FForm->UpdateControlStates();
    EXPECT_FALSE(Frame()->mniUdskriv->isEnabled()) << "only a search result prints";
    const int fra = DemoDato(1, 301);
    const int til = DemoDato(1, 331);
    VedDialog<TfrmFindPosteringer>(FForm.get(), [fra, til](TfrmFindPosteringer *Dialog) {
        Tast(Dialog->odanfordringFraDato, Tastet(fra));
        Tast(Dialog->odanfordringTilDato, Tastet(til));
        Tast(Dialog->edKontoIntervalFraKontonr, QStringLiteral("201000"));
        Dialog->btnFind->click();
    });
    Koer(FForm->mniFind);
    ASSERT_EQ(Frame()->Visning(), 1);
    ASSERT_GT(Antal(), 0);

    QTemporaryDir filer;
    const QString pdf = filer.filePath(QStringLiteral("kasse.pdf"));
    // The hook reads this variable by reference, so setting it to false later makes the printer
    // disappear for the second print.
    bool printer = true;
    TUdskrivGridController::SetPrinterFindes([&printer] { return printer; });
    // This stands in for the printer dialog and sends the pages to a PDF file in the temporary
    // folder; true means that a printer was chosen.
    TUdskrivGridController::SetPrinterValg([&pdf](QWidget *, QPrinter &Printer) {
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(pdf);
        return true;
    });
    // The hooks refer to local variables and must be gone before these are. Declared after them,
    // the guard runs first, and it also runs when an ASSERT leaves the test early.
    const auto nulstil = qScopeGuard([] {
        TUdskrivGridController::SetPrinterFindes(nullptr);
        TUdskrivGridController::SetPrinterValg(nullptr);
    });
    Koer(Frame()->mniUdskriv);
    // The text can be read back only where pdftotext is installed; elsewhere the print is still
    // run but its content is not compared.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess tekst;
        tekst.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(tekst.waitForFinished(30000));
        const QString ud = QString::fromUtf8(tekst.readAllStandardOutput());
        QStringList forventet = {QStringLiteral("Kasseregistrering")};
        const int kolonne = Frame()->TekstKolonne();
        forventet << Grid()->Cells(kolonne, 0).trimmed();
        // Sub-captioned columns print their group title over the sub-titles of the second title row (those
        // within a portrait page's width; the page clips the rest).
        const double bredde = TReportPage(TReportOrientation::Portrait).PrintableSize().width();
        double hoejre = 0;
        for (int c = 0; c < Grid()->KOVColumns()->Count(); ++c) {
            // The widths of columns without a sub-title are added too, since they take up room on
            // the page. With widths 100 and 200 the right edges are 90 and 270; a title is
            // expected only when its column ends within the page.
            hoejre += Grid()->ColWidths(c) * 0.9;
            const TObjectColumn *k = Grid()->KOVColumns()->GetItem(c);
            if (hoejre < bredde && !k->SubCaption.trimmed().isEmpty())
                forventet << k->ColName.trimmed() << Grid()->Cells(c, 1).trimmed();
        }
        // This guards the width rule itself: if it left out too many columns, the group title
        // would be missing here instead of going unchecked.
        EXPECT_TRUE(forventet.contains(QStringLiteral("Reference")));
        // Empty texts are skipped, because an empty string is contained in every text and would
        // prove nothing.
        for (int r = Grid()->FixedRows(); r < Grid()->FixedRows() + Antal(); ++r)
            if (!Grid()->Cells(kolonne, r).trimmed().isEmpty())
                forventet << Grid()->Cells(kolonne, r).trimmed();
        for (const QString &f : forventet)
            EXPECT_TRUE(ud.contains(f)) << f.toStdString() << "\n" << ud.toStdString();
    }

    // The second print finds no printer and must end in a message in the screen's panel. The line
    // count is tested first, so the first line is read only when there is one.
    printer = false;
    Koer(Frame()->mniUdskriv);
    EXPECT_TRUE(FForm->frameErrorPanel->LinjeAntal() > 0
        && FForm->frameErrorPanel->LinjeTekst(0) == QStringLiteral("Der er ikke tilknyttet en Windows printer."));
}

TEST_F(GridKommandoerTest, TheSearchForWarningsShowsItsPostingsOrKeepsItsMessage)
{
    Aabn();
    const struct
    {
        int Fra;
        int Til;
        qint64 Fundne;
    } tilfaelde[] = {
        // The vet's bill of 10 January carries the VAT warning.
        {DemoDato(0, 101), DemoDato(0, 131), 1},
        {DemoDato(1, 101), DemoDato(1, 131), 0},
    };
    for (const auto &t : tilfaelde) {
        VedDialog<TfrmFindFejlAdvarsler>(FForm.get(), [&t](TfrmFindFejlAdvarsler *Dialog) {
            Tast(Dialog->edFradato, Tastet(t.Fra));
            Tast(Dialog->edTildato, Tastet(t.Til));
            Dialog->btnFind->click();
        });
        Koer(FForm->mniFindAdvarsler);
        // Without hits the screen stays on its pages and there is no search to end, so the round
        // stops here; the item that ends a search would not be enabled for Koer.
        if (t.Fundne == 0) {
            EXPECT_EQ(Frame()->Visning(), 0);
            EXPECT_TRUE(FForm->ErrorPanel()->HarFejlkode(1610183));
            continue;
        }
        EXPECT_EQ(Frame()->Visning(), 2);
        EXPECT_EQ(Frame()->lbMeddelse->text(), QStringLiteral("V i s   a d v a r s l e r "));
        ASSERT_EQ(Antal(), t.Fundne);
        EXPECT_EQ(Postering(0)->posteringsDato()->AsInteger(), DemoDato(0, 110));
        // The search has to be ended before the next round, as the other searches are closed while
        // a result is showing.
        Koer(FForm->mniAfslutSoegning);
        ASSERT_TRUE(Vent([this] { return Frame()->ListeStatus() == 1; }));
        EXPECT_EQ(Frame()->Visning(), 0);
        EXPECT_GT(Antal(), t.Fundne);
    }
}

TEST_F(GridKommandoerTest, TheJumpToADateLandsOnItsFirstPosting)
{
    Aabn();
    // The date is that of the first posting on or after 15 June, so that it surely has one; if
    // there is none, the check below stops the test.
    const int dato = int(Count("SELECT min(posterings_dato) FROM eksternpostering WHERE system_nummer = 5001 "
                               "AND posterings_dato >= "
        + std::to_string(DemoDato(1, 615))));
    ASSERT_GT(dato, 0);
    Tast(Frame()->edGaaTilDato, Tastet(dato));
    QTest::keyClick(Frame()->edGaaTilDato, Qt::Key_Return);
    ASSERT_TRUE(Vent([this] { return Frame()->ListeStatus() == 1 && Antal() > 0; }));
    EXPECT_EQ(Frame()->Visning(), 0);
    const auto *aktuel = Frame()->AktuelPostering();
    ASSERT_NE(aktuel, nullptr);
    EXPECT_EQ(aktuel->posteringsDato()->AsInteger(), dato);
    // The list is loaded from the date onwards, so the current posting is also the first one
    // loaded and not just a row the cursor moved to.
    EXPECT_EQ(Postering(0), aktuel) << "nothing before the date";

    // A date the calendar lacks is refused and nothing is read.
    Tast(Frame()->edGaaTilDato, QStringLiteral("310299"));
    QTest::keyClick(Frame()->edGaaTilDato, Qt::Key_Return);
    EXPECT_GT(FForm->ErrorPanel()->LinjeAntal(), 0);
    // The earlier pages are still there, starting on the date of the successful jump.
    EXPECT_EQ(Postering(0)->posteringsDato()->AsInteger(), dato);

    // An empty field: the pages without start date, the cursor on the last row.
    Tast(Frame()->edGaaTilDato, QString());
    QTest::keyClick(Frame()->edGaaTilDato, Qt::Key_Return);
    ASSERT_TRUE(Vent([this] { return Frame()->ListeStatus() == 1 && Antal() > 0; }));
    EXPECT_EQ(Frame()->edGaaTilDato->text(), QStringLiteral("99-99-99"));
    EXPECT_EQ(Frame()->AktuelPostering(), Postering(Antal() - 1));
}

TEST_F(GridKommandoerTest, TheAccountTextOptionIsTheUsersSettingOnTheServer)
{
    Aabn();
    const bool foer = Frame()->mniVisKontotekst->isChecked();
    // The option is switched over and back again, so both values are tried and the user's setting
    // ends as it began.
    for (const bool valgt : {!foer, foer}) {
        // The item is run from the screen's menu while the tick is read from the frame's own item;
        // the two must agree.
        Koer(FForm->mniVisKontotekst);
        EXPECT_EQ(Frame()->mniVisKontotekst->isChecked(), valgt);
        EXPECT_EQ(FSystem->stamoplysningerFacade()->readIntegerLConfig(
                      QStringLiteral("DEMO"), QStringLiteral("HENT_KONTOTEKST")),
            valgt ? 1 : 0);
    }
}

TEST_F(GridKommandoerTest, ACommentAndAVoucherLinkOfALine)
{
    const QString id = PosteringsId("posterings_dato >= " + std::to_string(DemoDato(0, 101)));
    // A second, older posting is needed so that the two kinds of link sit on different lines.
    const QString andet
        = PosteringsId("id < " + id.toStdString() + " AND posterings_dato >= " + std::to_string(DemoDato(0, 101)));
    ASSERT_FALSE(andet.isEmpty());
    Execute("UPDATE eksternpostering SET bilag = 10042, arkiv_kommentar = 'Betalt kontant', "
            "url = 'https://arkiv.example/bilag?id=42', url_oprindelse = 'D' WHERE id = "
        + id.toStdString());
    // The file address stands for a link that must not be opened.
    Execute("UPDATE eksternpostering SET url = 'file:///etc/passwd', url_oprindelse = 'B', "
            "idfelt_beskrivelse = 'Faktura fra dyrlægen' WHERE id = "
        + andet.toStdString());
    Aabn();

    ASSERT_TRUE(GaaTil(id));
    QString vist;
    VedDialog<TfrmShowMessage>(FForm.get(), [&vist](TfrmShowMessage *Dialog) {
        // The text is copied out while the dialog exists and compared after it has closed.
        vist = Dialog->lblErrorTekst->text();
        Dialog->btnKnap1->click();
    });
    Koer(FForm->mniViskommentar);
    EXPECT_EQ(
        vist, QStringLiteral("Bilagsnummer: 10042 \r\n\r\nDette er en kommentar fra arkiv:\r\n\r\nBetalt kontant"));

    // A click on the voucher symbol opens a web address; the e-invoice page asks for its target.
    const auto klik = [this](const QString &Id) {
        // Moving the cursor there first also brings the cell into view, so that its rectangle lies
        // inside the visible part of the grid.
        ASSERT_TRUE(GaaTil(Id, 4));
        const QRect celle = Grid()->CellRect(4, Grid()->Row());
        // The click goes to the viewport, since a scrolling widget gets its mouse events there and
        // the cell's rectangle is measured from it.
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, celle.center());
        QApplication::processEvents();
    };
    klik(id);
    // The address already has a query, so the target is added with "&" and not with "?".
    EXPECT_EQ(FAabnet, QStringList{QStringLiteral("https://arkiv.example/bilag?id=42&efakturaTarget=1")});
    klik(andet);
    // The count is still 1 from the click before, so the file link was refused with a message and
    // did not reach the hook.
    EXPECT_EQ(FAabnet.size(), 1) << "only web addresses are opened";
    EXPECT_TRUE(FForm->ErrorPanel()->HarFejlkode(1512124));

    // The reference number's description shows while the cursor is on it, and goes with the next cell.
    ASSERT_TRUE(GaaTil(andet, 2));
    const auto *hint = Frame()->findChild<QLabel *>(QStringLiteral("HintWindow"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), QStringLiteral("Faktura fra dyrlægen"));
    ASSERT_TRUE(GaaTil(andet, 3));
    EXPECT_FALSE(hint->isVisible());
}

// The start date depends on nothing but the time passed in, so this runs without a server. In the
// first half of the year it is 1 January of last year, in the second half 1 July of last year.
TEST(PelvarSalgFakturaListe, TheSearchStartsOnTheFirstOfJulyOrJanuaryOfLastYear)
{
    // The change to July comes just after midnight: 1 July 2026 at 00:00 still gives 20250101, one
    // minute later it is 20250701. In January 2027 the year moves on and gives 20260101.
    const struct
    {
        QDateTime Nu;
        int Fra;
    } tilfaelde[] = {
        {QDateTime(QDate(2026, 6, 30), QTime(23, 59)), 20250101},
        {QDateTime(QDate(2026, 7, 1), QTime(0, 0)), 20250101},
        {QDateTime(QDate(2026, 7, 1), QTime(0, 1)), 20250701},
        {QDateTime(QDate(2026, 7, 2), QTime(8, 0)), 20250701},
        {QDateTime(QDate(2027, 1, 2), QTime(8, 0)), 20260101},
    };
    for (const auto &t : tilfaelde)
        EXPECT_EQ(TfmPelvarSalgFakturaListe::StandardFraDato(t.Nu), t.Fra) << t.Nu.toString().toStdString();
}

// Vestergård (10002) invoices its sales through the sister sales product; its cash book is given
// Østergård's opening balances, without which it opens read-only.
class SalgsproduktTest : public GridKommandoerTest
{
protected:
    TPaalogning Paalogning() const override { return {.Ejendom = 10002, .BrugerNavn = true}; }
    void SetUp() override
    {
        // The number must match the property logged on to, or PosteringsId would look among
        // Østergård's postings.
        FSystemNummer = kVestergaard;
        GridKommandoerTest::SetUp();
        if (HasFatalFailure())
            return;
        // The rows can be copied only once the base set-up has made the database available, and
        // must be there before a test calls Aabn, since the screen decides on read-only when it
        // opens.
        Execute("INSERT INTO kasse_primosaldo (system_nummer, betalingsart, primo_dato, konto, saldo_oere) "
                "SELECT 5002, betalingsart, primo_dato, konto, saldo_oere FROM kasse_primosaldo WHERE system_nummer = "
                "5001");
    }
};

// "Fakturaliste (&Q)" on the newest posting: the invoice taken from the list gives the posting its customer
// account, "FA" and its number, and links it on the server.
TEST_F(GridKommandoerTest, AnInvoiceTakenFromTheInvoiceListGivesThePostingItsAccountAndNumber)
{
    // An idfelt1 that is NULL would make the comparison NULL and drop the row, so coalesce turns
    // it into an empty text first.
    const QString id = PosteringsId("belob_oere <> 0 AND coalesce(idfelt1, '') <> 'FA'");
    ASSERT_FALSE(id.isEmpty());
    const qint64 nr = Count("SELECT faktura_nr FROM faktura_blanket WHERE system_nummer = 5001 AND bogfoert = 1 AND "
                            "betalt = 0 AND kunde_nr = 3 AND blanket_type = 2");
    ASSERT_GT(nr, 0);
    Aabn();
    ASSERT_TRUE(GaaTil(id));
    // The pointer is kept across the dialog: the transfer changes this same object, and the checks
    // below read it without reloading the list.
    TEksternposteringStateCO *postering = Frame()->AktuelPostering();
    bool vist = false;
    VedDialog<TfmFakturaListe>(FForm.get(), [&](TfmFakturaListe *Dialog) {
        vist = true;
        // The invoice list fills after the dialog has opened, so the row can be looked for only
        // when something has arrived.
        ASSERT_TRUE(Vent([&] { return Dialog->grFakturaListe->GetObjectList()->Count() > 0; }));
        const TKOVObjectList *raekker = Dialog->grFakturaListe->GetObjectList();
        for (int i = 0; i < raekker->Count(); ++i)
            if (static_cast<TFakturaListeStateCO *>(raekker->Objects(i))->fakturaNr() == nr)
                Dialog->grFakturaListe->GotoCell(1, i + Dialog->grFakturaListe->FixedRows());
        QApplication::processEvents();
        EXPECT_TRUE(Dialog->btnOverfoer->isEnabled());
        QTest::keyClick(Dialog->btnOverfoer, Qt::Key_Space);
        // A successful transfer closes the dialog itself. If it did not, it must be closed here,
        // or the modal loop would keep the test waiting.
        if (Dialog->isVisible())
            Dialog->btnLuk->click();
    });
    Koer(Frame()->mniFakturaliste);
    ASSERT_TRUE(vist);
    EXPECT_EQ(postering->idfelt1(), QStringLiteral("FA"));
    EXPECT_EQ(postering->idfelt2(), nr);
    // The account is base times 100 plus specification: 6210 * 100 + 3 gives 621003, where the 3
    // is the customer number chosen in the query above.
    EXPECT_EQ(postering->kontoGrundkonto() * 100 + postering->kontoSpecifikation(), 621003);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE id = " + id.toStdString()
                  + " AND idfelt1 = 'FA' AND idfelt2 = " + std::to_string(nr) + " AND konto = 621003"),
        1);
}

TEST_F(SalgsproduktTest, TheSalesInvoiceListMatchesAPaymentAsTheServerDoes)
{
    const QString id = PosteringsId("posterings_dato >= " + std::to_string(DemoDato(0, 101)) + " AND belob_oere <> 0");
    ASSERT_FALSE(id.isEmpty());
    Aabn();
    ASSERT_TRUE(GaaTil(id));
    TEksternposteringStateCO *postering = Frame()->AktuelPostering();
    ASSERT_NE(postering, nullptr);

    // The numbers are returned in the order shown, so a comparison checks the sorting as well as
    // the selection.
    const auto fakturaer = [](TfmPelvarSalgFakturaListe *Dialog) {
        QList<int> numre;
        for (int i = 0; i < Dialog->grFakturaListe->GetObjectList()->Count(); ++i)
            numre.append(static_cast<TFakturaSalgListeStateCO *>(Dialog->grFakturaListe->GetObjectList()->Objects(i))
                             ->qiroFakturaNr());
        return numre;
    };
    const auto vaelg = [](TfmPelvarSalgFakturaListe *Dialog, int QiroNr) {
        for (int i = 0; i < Dialog->grFakturaListe->GetObjectList()->Count(); ++i) {
            auto *f = static_cast<TFakturaSalgListeStateCO *>(Dialog->grFakturaListe->GetObjectList()->Objects(i));
            // A number that is not in the list leaves the cursor where it was.
            if (f->qiroFakturaNr() == QiroNr)
                Dialog->grFakturaListe->GotoCell(1, i + Dialog->grFakturaListe->FixedRows());
        }
        QApplication::processEvents();
    };

    bool vist = false;
    VedDialog<TfmPelvarSalgFakturaListe>(FForm.get(), [&](TfmPelvarSalgFakturaListe *Dialog) {
        vist = true;
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Pelvar Salg-Fakturaoversigt"));
        EXPECT_TRUE(Dialog->btnOverfoer->isEnabled());
        // Unmatched invoices by date; the one paid last year only among all.
        EXPECT_EQ(fakturaer(Dialog), (QList<int>{7001, 7002, 7003}));
        Dialog->rbVisAlle->click();
        EXPECT_EQ(fakturaer(Dialog), (QList<int>{7001, 6999, 7002, 7003}));
        // Cleared criteria ask for unmatched invoices again and fetch nothing until "Find".
        Dialog->btnRyd->click();
        EXPECT_TRUE(fakturaer(Dialog).isEmpty());
        EXPECT_TRUE(Dialog->rbVisAlle->isChecked());
        // The radio button keeps its place while the search parameter goes back to "0", so the
        // parameter is what decides the next search.
        EXPECT_EQ(Dialog->soegeParam()->fakturaTypeSearch(), QStringLiteral("0"));
        Tast(Dialog->ednavn, QStringLiteral("slagteri"));
        Dialog->btnFind->click();
        // The name is typed in small letters and as part of the whole, and still finds its
        // invoice.
        EXPECT_EQ(fakturaer(Dialog), QList<int>{7002});
        vaelg(Dialog, 7002);
        Dialog->btnOverfoer->click();
    });
    Frame()->mniSumSalgFakturaliste->trigger();
    ASSERT_TRUE(vist);
    EXPECT_EQ(postering->idfelt1(), QStringLiteral("FA"));
    EXPECT_EQ(postering->idfelt2(), 7002);
    EXPECT_EQ(postering->kontoGrundkonto(), 1110);
    EXPECT_EQ(postering->url(), QStringLiteral("https://pelvar.example/faktura?ID=7002"));
    // The account is stored as one number, so base account 1110 without specification is 111000 in
    // SQL.
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE id = " + id.toStdString()
                  + " AND idfelt1 = 'FA' AND idfelt2 = 7002 AND konto = 111000"),
        1);
    // The link is kept from the invoice's side too: its row holds the id of the posting.
    EXPECT_EQ(Count("SELECT matchet_postering FROM qiro_salgsfaktura WHERE id = 'Q7002'"), id.toLongLong());

    // The invoice is matched now: a second match is refused, the dialog stays open and the posting is
    // as it was.
    vist = false;
    VedDialog<TfmPelvarSalgFakturaListe>(FForm.get(), [&](TfmPelvarSalgFakturaListe *Dialog) {
        Dialog->rbVisAlle->click();
        vaelg(Dialog, 7002);
        Dialog->btnOverfoer->click();
        vist = Dialog->isVisible();
        // The refusal shows in the dialog's own panel, not in the screen's, since the user is
        // still working in the dialog.
        EXPECT_TRUE(Dialog->errorPanel->HarFejlkode(1610471));
        Dialog->btnLuk->click();
    });
    Frame()->mniSumSalgFakturaliste->trigger();
    EXPECT_TRUE(vist);
    EXPECT_EQ(postering->idfelt2(), 7002);
}

TEST_F(SalgsproduktTest, APostingWithoutAmountCannotBeMatched)
{
    // A new posting has no amount set. It belongs to no list, so the test frees it at the end.
    auto *postering = CreateNew<TEksternposteringStateCO>();
    bool slukket = false;
    // No screen is open in this test, so a bare object serves as the owner that VedDialog needs.
    QObject ramme;
    VedDialog<TfmPelvarSalgFakturaListe>(&ramme, [&slukket](TfmPelvarSalgFakturaListe *Dialog) {
        slukket = !Dialog->btnOverfoer->isEnabled();
        EXPECT_EQ(Dialog->grFakturaListe->GetObjectList()->Count(), 3) << "the list is searched all the same";
        Dialog->btnLuk->click();
    });
    // The dialog was closed without a transfer, so the answer is false and the posting is
    // unmatched.
    EXPECT_FALSE(TfmPelvarSalgFakturaListe::VisPelvarSalgFakturaListe(nullptr, postering));
    EXPECT_TRUE(slukket);
    postering->Free();
}

} // namespace framePosteringsGridKommandoerTest
} // namespace StandinTest
