// Figures typed into the statement pictures' editable cells against the stand-in, as the demo consultant works on
// Østergård (property 10001) in its task period: the figure a cell already holds typed again changes nothing and
// leaves the picture free to be left; a figure typed into a cell whose line function makes a status posting is one
// status posting that makes the line show what was typed, and one finished in "Slut postering" is its change posted
// once against the cash; the year's result moves by what reaches the result accounts. An adjusting posting on a line
// whose closing a status posting fixes is refused in "Slut postering".

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <typeinfo>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"

#include "controls/Q27Grid.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/opgoerelse/controlclasses/PosteringsGruppeFunktioner.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBilleder.h"
#include "modules/opgoerelse/forms/billeder/FStatusEfterposteringerLilleDialog.h"
#include "modules/opgoerelse/forms/billeder/GenerelOpgoerelsesBilledeFunktioner.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "server/opgoerelse/forms/OpgoerelseBilledeFixture.h"

namespace StandinTest {
namespace BilledTastningTest {

// A picture of each template the demo's chart has none of, on accounts the demo posts on: the code, its template
// and its account interval.
const struct
{
    const char *Kode;
    int Fra;
    int Til;
} kSaaedeBilleder[] = {
    {"FA", 631000, 631099}, // 2
    {"FP", 631000, 631099}, // 3
    {"OE", 301000, 301099}, // 4
    {"IK1", 621000, 621099}, // 5
    {"NA", 621000, 621099}, // 8
    {"LE", 301000, 301099}, // 12
    {"ASS", 301000, 301099}, // 13
    {"TB", 301000, 301099}, // 14
    {"SM", 621000, 621099}, // 16
    {"ZM", 621000, 621099}, // 17
    {"DA", 621000, 621099}, // 18
    {"LU", 631000, 631099}, // 19
};

class BilledTastningTest : public OpgoerelseBilledeSkaermTest<TfrmSkabelonBillede>
{
protected:
    void SetUp() override
    {
        OpgoerelseBilledeSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const auto &b : kSaaedeBilleder) {
            const std::string kode = b.Kode;
            Execute(
                "INSERT OR IGNORE INTO opgoerelsesbillede (kontoplan_nr, billed_kode, raekkefoelge, navn, omraader) "
                "VALUES (1, '"
                + kode + "', (SELECT COUNT(*) + 1 FROM opgoerelsesbillede WHERE kontoplan_nr = 1), '" + kode
                + "', 'SDL')");
            Execute(
                "INSERT INTO opgoerelsesbillede_interval (kontoplan_nr, billed_kode, primaer, konto_fra, konto_til) "
                "VALUES (1, '"
                + kode + "', 1, " + std::to_string(b.Fra) + ", " + std::to_string(b.Til) + ")");
        }
    }

    void TearDown() override
    {
        FForm.reset();
        Koer();
        EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
        OpgoerelseBilledeSkaermTest::TearDown();
    }

    TfrmSkabelonBillede *Aabn(const QString &Kode) { return AabnBillede(Kode, QSize(1400, 800)); }

    // The line of the account (basic account * 100 + sub-account); null when the picture shows none.
    TOpgoerelseStateCO *Linie(int Konto) const
    {
        TKOVObjectList *linier = FForm->grPrimaerKonti->GetObjectList();
        for (int i = 0; i < linier->Count(); ++i) {
            auto *l = static_cast<TOpgoerelseStateCO *>(linier->Objects(i));
            if (l->kontoGrund() * 100 + l->kontoSpecifikation() == Konto)
                return l;
        }
        return nullptr;
    }

    int Raekke(int Konto) const
    {
        TKOVObjectList *linier = FForm->grPrimaerKonti->GetObjectList();
        for (int i = 0; i < linier->Count(); ++i) {
            auto *l = static_cast<TOpgoerelseStateCO *>(linier->Objects(i));
            if (l->kontoGrund() * 100 + l->kontoSpecifikation() == Konto)
                return FForm->grPrimaerKonti->FixedRows() + i;
        }
        return -1;
    }

    int Kolonne(const QString &Egenskab) const
    {
        int kolonne = -1;
        FForm->grPrimaerKonti->FindColumnByProperty(Egenskab, false, kolonne);
        return kolonne;
    }

    // Types the text over the cell of the account's line and the property, as the user would, and ends it with
    // the key.
    void Skriv(int Konto, const QString &Egenskab, const QString &Tekst, Qt::Key Tast = Qt::Key_Return)
    {
        TQ27Grid *grid = FForm->grPrimaerKonti;
        const int raekke = Raekke(Konto);
        const int kolonne = Kolonne(Egenskab);
        ASSERT_GE(raekke, 0) << Konto;
        ASSERT_GE(kolonne, 0) << Egenskab.toStdString();
        // A user reads a line's refusal before typing on: its keys are dropped until a pause.
        ASSERT_TRUE(VentPaa([] { return !TQ27Grid::HolderTaster(); }));
        grid->setFocus();
        grid->FocusCell(kolonne, raekke, true);
        Koer();
        QWidget *editor = grid->Editor();
        ASSERT_NE(editor, nullptr) << Egenskab.toStdString();
        if (auto *felt = qobject_cast<QLineEdit *>(editor))
            felt->selectAll();
        QTest::keyClicks(editor, Tekst);
        QTest::keyClick(editor, Tast);
        Koer();
    }

    // The cell's text as the grid shows it.
    QString Vist(int Konto, const QString &Egenskab) const
    {
        return FForm->grPrimaerKonti->Cells(Kolonne(Egenskab), Raekke(Konto));
    }

    // The year's result as the stand-in works it out, in øre in the statement's sign: the balances of the result
    // accounts, which the income disposition takes along as its linked lines.
    static qint64 Resultat()
    {
        opgoerelsebilleder::OpgoerelseStateArray primaer, sekundaer;
        notater::NotatStateArray notater;
        supplerendeoplysninger::SupplerendeOplysningStateArray primaerSuppl, sekundaerSuppl;
        generel::InvalidStateStates meddelelser;
        opgoerelsebilleder::TOpgoerelseBillederFacadeStub().beregnOpgoerelse(2, QStringLiteral("IDS"), 5001, false,
            false, false, primaer, sekundaer, notater, primaerSuppl, sekundaerSuppl, meddelelser);
        qint64 resultat = 0;
        for (const auto &l : sekundaer) {
            if (l->kontoGrund() < 6000)
                resultat += std::llround(l->saldoBelob() * 100);
        }
        return resultat;
    }

    // Finishes the next "Slut postering" against the cash, or with ModForslaget against the contra account it
    // proposes: the amount it proposes into Foreslaaet, and whether it closed, or refused with the code Afvist
    // (then it is cancelled).
    void SlutMod(QObject *Kontekst, double &Foreslaaet, bool &Lukket, int Afvist = 0, bool ModForslaget = false)
    {
        VedDialog<TfrmStatusEfterPosteringLilleDialog>(
            Kontekst, [&, Afvist, ModForslaget](TfrmStatusEfterPosteringLilleDialog *D) {
                Foreslaaet = D->neOensketBeloeb->GetKOVValue();
                D->kneModKonto->setFocus();
                if (!ModForslaget) {
                    D->kneModKonto->selectAll();
                    QTest::keyClicks(D->kneModKonto, QStringLiteral("611000"));
                }
                QTest::keyClick(D->kneModKonto, Qt::Key_Return);
                EXPECT_TRUE(
                    VentPaa([&] { return !D->isVisible() || (Afvist && D->fmErrorPanel->HarFejlkode(Afvist)); }));
                Lukket = !D->isVisible();
                if (D->isVisible())
                    D->btnAnnuller->click();
            });
    }
};

// How a cell's change is stored.
enum class TLagring {
    Status, // one status posting of the period's last day holds the closing typed
    SlutPostering, // "Slut postering" posts the change on the line's account against the cash
    SlutPosteringVedSiden, // "Slut postering" posts the change beside the line's account against the contra proposed
};

// The figure "Ultimo" of the bank's sub-account already shows, typed again and ended with Enter or Tab, is no
// change of the line: the picture may be left, and no posting dialog or posting follows.
TEST_F(BilledTastningTest, TheFigureACellHoldsTypedAgainLeavesThePictureFree)
{
    for (const Qt::Key tast : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(tast == Qt::Key_Return ? "Enter" : "Tab");
        ASSERT_NE(Aabn(QStringLiteral("FI")), nullptr);
        ASSERT_NE(Linie(601005), nullptr);
        const QString vist = Vist(601005, QStringLiteral("ultimoBelob"));
        ASSERT_EQ(vist, QStringLiteral("12.500,00"));
        const qint64 posteringer = Count("SELECT count(*) FROM postering");
        Skriv(601005, QStringLiteral("ultimoBelob"), QStringLiteral("12500,00"), tast);
        EXPECT_FALSE(FForm->LinieAendret());
        EXPECT_TRUE(FForm->KanForlade());
        EXPECT_FALSE(FForm->frameErrorPanel->HarFejlkode(TfrmOpgorelseBillede::FejlIkkeGemt));
        EXPECT_EQ(Vist(601005, QStringLiteral("ultimoBelob")), vist);
        EXPECT_EQ(Count("SELECT count(*) FROM postering"), posteringer);
    }
}

// The calculator (Ctrl+Enter) over the grain's "Beløb ultimo", cancelled, transferring the figure the cell holds,
// and transferring another: only the last is a change of the line, stored as one status posting of the closing;
// after the others the picture may be left and nothing is stored.
TEST_F(BilledTastningTest, TheCalculatorChangesTheLineOnlyByAFigureOtherThanTheCellHolds)
{
    const struct
    {
        const char *Navn;
        const char *Taster; // typed into the calculator before "Overfør"; null: "Annuller"
        int NyeStatus;
    } tilfaelde[] = {{"cancelled", nullptr, 0}, {"the same figure", "", 0}, {"another figure", "C1234=", 1}};
    const QString egenskab = QStringLiteral("ultimoBelob");
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        ASSERT_NE(Aabn(QStringLiteral("KK")), nullptr);
        ASSERT_NE(Linie(101000), nullptr);
        const QString vist = Vist(101000, egenskab);
        const std::string status = "FROM postering WHERE posterings_type = 'U' AND konto = 101000 AND dato = "
            + std::to_string(DemoDato(0, 1231));
        const qint64 statusFoer = Count("SELECT count(*) " + status);
        const qint64 posteringer = Count("SELECT count(*) FROM postering");
        TQ27Grid *grid = FForm->grPrimaerKonti;
        grid->setFocus();
        grid->FocusCell(Kolonne(egenskab), Raekke(101000), true);
        Koer();
        ASSERT_NE(grid->Editor(), nullptr);
        bool aabnet = false;
        QObject kontekst;
        VedDialog<TQ27Lommeregner>(&kontekst, [&](TQ27Lommeregner *D) {
            aabnet = true;
            if (!t.Taster) {
                D->pbAnnuller->click();
                return;
            }
            for (const char *c = t.Taster; *c; ++c)
                D->FormKeyPress(*c == 'C' ? int(TQ27Lommeregner::kClear) : int(*c));
            D->pbOverfoer->click();
        });
        QTest::keyClick(grid->Editor(), Qt::Key_Return, Qt::ControlModifier);
        Koer();
        EXPECT_TRUE(aabnet);
        grid->UpdateCurrentRow();
        Koer();
        EXPECT_FALSE(FForm->LinieAendret());
        EXPECT_TRUE(FForm->KanForlade());
        EXPECT_EQ(Count("SELECT count(*) " + status), statusFoer + t.NyeStatus);
        EXPECT_EQ(Count("SELECT count(*) FROM postering"), posteringer + t.NyeStatus);
        if (t.NyeStatus) {
            EXPECT_EQ(Count("SELECT COALESCE(SUM(belob_oere), 0) " + status), 123400);
            EXPECT_DOUBLE_EQ(Linie(101000)->ultimoBelob(), 1234);
        } else {
            EXPECT_EQ(Vist(101000, egenskab), vist);
        }
        FForm->frameErrorPanel->Ryd(true);
    }
}

// Every editable figure of every demo picture, on the first line that may edit it, typed as it shows and ended with
// Enter: no change of the line, nothing stored, no dialog, and the picture may be left.
TEST_F(BilledTastningTest, EveryEditableCellTypedAsItShowsChangesNothing)
{
    int celler = 0;
    QList<const char *> koder{"FI", "KK", "BS", "VT", "VL", "VM", "AOD", "AOS", "EJ", "BN"};
    for (const auto &b : kSaaedeBilleder)
        koder.append(b.Kode);
    for (const char *kode : koder) {
        SCOPED_TRACE(kode);
        ASSERT_NE(Aabn(QString::fromLatin1(kode)), nullptr);
        TQ27Grid *grid = FForm->grPrimaerKonti;
        ASSERT_GT(grid->GetObjectList()->Count(), 0);
        TObjectListColumns *kolonner = grid->KOVColumns();
        for (int i = 0; i < kolonner->Count(); ++i) {
            const TObjectColumn *kolonne = kolonner->GetItem(i);
            const QString egenskab = kolonne->PropertyName;
            const bool tal
                = kolonne->ColType == tyNumeric || kolonne->ColType == tyDouble || kolonne->ColType == tyInteger;
            if (!kolonne->Editable || !tal)
                continue;
            // The first line whose cell opens an editor.
            int konto = -1;
            QString vist;
            for (int r = 0; r < grid->GetObjectList()->Count() && konto < 0; ++r) {
                auto *linie = static_cast<TOpgoerelseStateCO *>(grid->GetObjectList()->Objects(r));
                grid->setFocus();
                grid->FocusCell(Kolonne(egenskab), grid->FixedRows() + r, true);
                Koer();
                if (grid->Editor() && grid->Col() == Kolonne(egenskab)) {
                    konto = linie->kontoGrund() * 100 + linie->kontoSpecifikation();
                    vist = Vist(konto, egenskab);
                }
            }
            if (konto < 0)
                continue;
            SCOPED_TRACE(QStringLiteral("%1 of %2: \"%3\"").arg(egenskab).arg(konto).arg(vist).toStdString());
            ++celler;
            const qint64 posteringer = Count("SELECT count(*) FROM postering");
            bool dialog = false;
            QObject kontekst;
            VedDialog<QDialog>(&kontekst, [&dialog](QDialog *D) {
                dialog = true;
                D->reject();
            });
            // Typed without the thousands' separators, as a user types a figure.
            Skriv(konto, egenskab, QString(vist).remove(u'.'));
            EXPECT_FALSE(FForm->LinieAendret());
            EXPECT_TRUE(FForm->KanForlade());
            EXPECT_FALSE(dialog);
            EXPECT_EQ(Count("SELECT count(*) FROM postering"), posteringer);
            EXPECT_EQ(Vist(konto, egenskab), vist);
            FForm->frameErrorPanel->Ryd(true);
        }
    }
    EXPECT_GE(celler, 60);
}

// Each kind of editable cell of the demo's pictures, typed changed by a little, the same again, and back to the
// first: the line shows each figure typed, the stand-in holds exactly the change once (the closing in one status
// posting of the last day more, or an adjusting posting of the change against the cash), the same figure again
// stores nothing and leaves the picture free, and the year's result moves by the change on a result account only.
TEST_F(BilledTastningTest, EachKindOfCellStoresExactlyTheChangeTyped)
{
    const struct
    {
        const char *Kode;
        int Konto;
        const char *Egenskab;
        const char *Kolonne; // the posting's column of the figure
        TLagring Lagring;
        double Aendring;
        int Decimaler;
        int Postkonto = 0; // with SlutPosteringVedSiden the account the change is posted on
    } celler[] = {
        // Template 1: the bank's closing and movements.
        {"FI", 601000, "ultimoBelob", "belob_oere", TLagring::SlutPostering, -500, 2},
        {"FI", 601000, "omsaetningBelob", "belob_oere", TLagring::SlutPostering, 250, 2},
        // Template 9: the grain sales' income, then its closing and quantity, and wages' closing.
        {"KK", 101000, "saldoBelob", "belob_oere", TLagring::SlutPostering, -300, 2},
        {"KK", 101005, "saldoKvantum1", "kvantum1_hundrededele", TLagring::SlutPostering, 10, 1},
        {"KK", 101000, "ultimoBelob", "belob_oere", TLagring::Status, -1000, 2},
        {"KK", 101005, "ultimoKvantum1", "kvantum1_hundrededele", TLagring::Status, 12.5, 1},
        {"VL", 401000, "ultimoBelob", "belob_oere", TLagring::Status, 750, 2},
        // Template 7: the pigs' income and its quantity, then their closing number.
        {"BS", 111000, "saldoBelob", "belob_oere", TLagring::SlutPostering, -2000, 2},
        {"BS", 111000, "saldoKvantum1", "kvantum1_hundrededele", TLagring::SlutPostering, -3, 1},
        {"BS", 111000, "ultimoKvantum1", "kvantum1_hundrededele", TLagring::Status, 4, 1},
        // Template 9 on two more pictures.
        {"VM", 301000, "saldoBelob", "belob_oere", TLagring::SlutPostering, 120, 2},
        {"VT", 131000, "ultimoBelob", "belob_oere", TLagring::Status, -234, 2},
        // Template 15: private consumption's and the owners' closing, and a closing quantity.
        {"EJ", 711000, "ultimoBelob", "belob_oere", TLagring::Status, 100, 2},
        {"EJ", 690000, "ultimoBelob", "belob_oere", TLagring::Status, 444.44, 2},
        {"EJ", 711000, "ultimoKvantum1", "kvantum1_hundrededele", TLagring::Status, 2.5, 1},
        // Template 15's quantity 2, whose picture sends a tenth of the change.
        {"EJ", 711000, "ultimoKvantum2", "kvantum2_hundrededele", TLagring::Status, 3, 0},
        // The seeded pictures of the other templates, the adjusting postings on an account before the status
        // postings that fix its closing. Template 2: movements of a debt; 3: the same.
        {"FA", 631000, "omsaetningBelob", "belob_oere", TLagring::SlutPostering, -500, 2},
        {"FP", 631000, "omsaetningBelob", "belob_oere", TLagring::SlutPostering, 300, 2},
        // Template 5: the balance's figure and quantity; 8: the figure.
        {"IK1", 621000, "saldoBelob", "belob_oere", TLagring::SlutPostering, 150, 2},
        {"IK1", 621000, "saldoKvantum1", "kvantum1_hundrededele", TLagring::SlutPostering, 3, 1},
        {"NA", 621000, "saldoBelob", "belob_oere", TLagring::SlutPostering, 100, 2},
        // Templates 12, 13 and 14: an income and its quantity.
        {"LE", 301000, "saldoBelob", "belob_oere", TLagring::SlutPostering, 80, 2},
        {"LE", 301000, "saldoKvantum1", "kvantum1_hundrededele", TLagring::SlutPostering, 2, 1},
        {"ASS", 301000, "saldoBelob", "belob_oere", TLagring::SlutPostering, -90, 2},
        {"ASS", 301000, "saldoKvantum1", "kvantum1_hundrededele", TLagring::SlutPostering, 2, 1},
        {"TB", 301000, "saldoBelob", "belob_oere", TLagring::SlutPostering, 60, 2},
        {"TB", 301000, "saldoKvantum1", "kvantum1_hundrededele", TLagring::SlutPostering, 2, 1},
        // Templates 16 and 17: movements and closing; 19: the balance's figure.
        {"SM", 621000, "omsaetningBelob", "belob_oere", TLagring::SlutPostering, 70, 2},
        {"SM", 621000, "ultimoBelob", "belob_oere", TLagring::SlutPostering, -70, 2},
        {"ZM", 621000, "omsaetningBelob", "belob_oere", TLagring::SlutPostering, 40, 2},
        {"LU", 631000, "saldoBelob", "belob_oere", TLagring::SlutPostering, 50, 2},
        // Template 4: "Ovf. til privat" and its quantity; 18: "Bevægelser", the adjusting amount without BSB.
        {"OE", 301000, "efterposteringBelob", "belob_oere", TLagring::SlutPostering, 0.75, 2},
        {"OE", 301000, "efterposteringKvantum1", "kvantum1_hundrededele", TLagring::SlutPostering, 2, 1},
        {"DA", 621000, "efterposteringExclBsbBelob", "belob_oere", TLagring::SlutPostering, 50, 2},
        // Template 6: a balance line's closing.
        {"BN", 621000, "ultimoBelob", "belob_oere", TLagring::Status, 1000, 2},
        // The closings and quantities of templates 2, 3, 5, 8 and 19 (basis, percentage and closing).
        {"FA", 631000, "ultimoKvantum1", "kvantum1_hundrededele", TLagring::Status, 5, 1},
        {"FP", 631000, "ultimoKvantum1", "kvantum1_hundrededele", TLagring::Status, 2, 1},
        {"FP", 631000, "ultimoBelob", "belob_oere", TLagring::Status, -400, 2},
        {"IK1", 621000, "ultimoBelob", "belob_oere", TLagring::Status, 200, 2},
        {"NA", 621000, "ultimoBelob", "belob_oere", TLagring::Status, 250, 2},
        {"LU", 631000, "ultimoKvantum2", "kvantum2_hundrededele", TLagring::Status, 2, 1},
        {"LU", 631000, "ultimoKvantum1", "kvantum1_hundrededele", TLagring::Status, 1.5, 1},
        {"LU", 631000, "ultimoBelob", "belob_oere", TLagring::Status, 300, 2},
        // Template 10: the lifetime, as an amount on the next basic account (operations) or as quantity 1 two
        // basic accounts on (tax).
        {"AOD", 641001, "levetid", "belob_oere", TLagring::SlutPosteringVedSiden, 5, 2, 641101},
        {"AOS", 641001, "levetid", "kvantum1_hundrededele", TLagring::SlutPosteringVedSiden, 7, 0, 641201},
    };
    for (const auto &c : celler) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.Kode).arg(c.Konto).arg(c.Egenskab).toStdString());
        const QString egenskab = QString::fromLatin1(c.Egenskab);
        ASSERT_NE(Aabn(QString::fromLatin1(c.Kode)), nullptr);
        TOpgoerelseStateCO *linie = Linie(c.Konto);
        ASSERT_NE(linie, nullptr);
        const double foer = linie->GetPropertyByName(egenskab).toDouble();
        const bool resultatkonto = c.Konto < 600000 && egenskab.endsWith(QStringLiteral("Belob"));
        const std::string status = std::string("FROM postering WHERE system_nummer = 5001 AND posterings_type = 'U' "
                                               "AND dato = ")
            + std::to_string(DemoDato(0, 1231)) + " AND konto = " + std::to_string(c.Konto);
        const std::string efter = "FROM postering WHERE system_nummer = 5001 AND posterings_type = 'E' AND konto = "
            + std::to_string(c.Lagring == TLagring::SlutPosteringVedSiden ? c.Postkonto : c.Konto);
        const qint64 statusFoer = Count("SELECT count(*) " + status);
        const qint64 efterFoer = Count(std::string("SELECT COALESCE(SUM(") + c.Kolonne + "), 0) " + efter);
        const qint64 resultatFoer = Resultat();
        const struct
        {
            const char *Navn;
            double Tal;
            int NyeStatus;
        } trin[] = {
            {"changed", foer + c.Aendring, 1},
            {"the same again", foer + c.Aendring, 1},
            {"back to the first", foer, 2},
        };
        for (const auto &t : trin) {
            SCOPED_TRACE(t.Navn);
            const double tal = std::round(t.Tal * 100) / 100;
            const double vist = Linie(c.Konto)->GetPropertyByName(egenskab).toDouble();
            const double aendring = std::round((tal - vist) * 100) / 100;
            double foreslaaet = 0;
            bool lukket = false;
            {
                QObject kontekst;
                if (c.Lagring != TLagring::Status && aendring != 0)
                    SlutMod(&kontekst, foreslaaet, lukket, 0, c.Lagring == TLagring::SlutPosteringVedSiden);
                Skriv(c.Konto, egenskab, QString::number(tal, 'f', c.Decimaler).replace(u'.', u','));
                FForm->grPrimaerKonti->UpdateCurrentRow();
                Koer();
            }
            ASSERT_NE(Linie(c.Konto), nullptr);
            EXPECT_DOUBLE_EQ(Linie(c.Konto)->GetPropertyByName(egenskab).toDouble(), tal);
            EXPECT_FALSE(FForm->LinieAendret());
            EXPECT_TRUE(FForm->KanForlade());
            if (c.Lagring == TLagring::Status) {
                EXPECT_EQ(Count("SELECT count(*) " + status), statusFoer + t.NyeStatus);
                EXPECT_EQ(Count(std::string("SELECT COALESCE(SUM(") + c.Kolonne + "), 0) " + status),
                    std::llround(tal * 100));
            } else {
                if (aendring != 0) {
                    EXPECT_TRUE(lukket);
                    // The dialog's "Beløb" is the amount; a quantity goes in its own fields.
                    if (egenskab.endsWith(QStringLiteral("Belob"))) {
                        EXPECT_DOUBLE_EQ(std::abs(foreslaaet), std::abs(aendring));
                    }
                }
                EXPECT_EQ(Count(std::string("SELECT COALESCE(SUM(") + c.Kolonne + "), 0) " + efter) - efterFoer,
                    std::llround((tal - foer) * 100));
            }
            EXPECT_EQ(Resultat() - resultatFoer, resultatkonto ? std::llround((tal - foer) * 100) : 0);
        }
    }
}

// Each kind of cell that opens the price groups ("á pris", "Pris", "Pct." of the livestock write-down, the
// depreciation's "Pct.", "Pristal Pct." and "Genv."/"Saldo"), on a line that
// uses no unit price as none of the demo's does, typed changed by a little, the same again and back to the first: a
// figure other than the line shows is refused with "no unit price" in the error panel, nothing is posted, the year's
// result stays, and the line shows the figure it had.
TEST_F(BilledTastningTest, EachPriceGroupCellOnALineWithoutAUnitPriceIsRefusedAndStoresNothing)
{
    const struct
    {
        const char *Kode;
        int Konto; // 0: the first line
        const char *Egenskab;
        const char *Aendret; // the changed figure as typed
    } celler[] = {
        {"FA", 631000, "ultimoDiverseSuppl", "12,5"}, // 2
        {"OE", 301000, "ultimoDiverseSuppl", "12,5"}, // 4
        {"BN", 621000, "ultimoDiverseSuppl", "12,5"}, // 6
        {"BS", 111000, "ultimoDiverseSuppl", "12,5"}, // 7
        {"KK", 101005, "ultimoDiverseSuppl", "12,5"}, // 9
        // 10, operations and tax: the depreciation's rates and its yes/no code.
        {"AOD", 0, "afskrivningsPct", "5"},
        {"AOD", 0, "pristalsPct", "5"},
        {"AOD", 0, "jaNejKode", "J"},
        {"AOS", 0, "afskrivningsPct", "5"},
        {"AOS", 0, "jaNejKode", "J"},
    };
    for (const auto &c : celler) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.Kode).arg(c.Konto).arg(c.Egenskab).toStdString());
        const QString egenskab = QString::fromLatin1(c.Egenskab);
        ASSERT_NE(Aabn(QString::fromLatin1(c.Kode)), nullptr);
        ASSERT_GT(FForm->grPrimaerKonti->GetObjectList()->Count(), 0);
        auto *foersteLinie = static_cast<TOpgoerelseStateCO *>(FForm->grPrimaerKonti->GetObjectList()->Objects(0));
        const int konto = c.Konto ? c.Konto : foersteLinie->kontoGrund() * 100 + foersteLinie->kontoSpecifikation();
        ASSERT_NE(Linie(konto), nullptr);
        const QString foer = Vist(konto, egenskab);
        const qint64 posteringer = Count("SELECT count(*) FROM postering");
        const qint64 resultat = Resultat();
        for (const QString &tekst :
            {QString::fromLatin1(c.Aendret), QString::fromLatin1(c.Aendret), QString(foer).remove(u'.')}) {
            SCOPED_TRACE(tekst.toStdString());
            FForm->frameErrorPanel->Ryd(true);
            const bool aendring = tekst != QString(foer).remove(u'.');
            bool dialog = false;
            {
                QObject kontekst;
                VedDialog<QDialog>(&kontekst, [&dialog](QDialog *D) {
                    dialog = true;
                    D->reject();
                });
                Skriv(konto, egenskab, tekst);
                FForm->grPrimaerKonti->UpdateCurrentRow();
                Koer();
            }
            ASSERT_NE(Linie(konto), nullptr);
            EXPECT_EQ(Vist(konto, egenskab), foer);
            EXPECT_EQ(FForm->frameErrorPanel->HarFejlkode(TGenerelOpgoerelsesBilledeFunktioner::FejlIngenEnhedspris),
                aendring);
            if (aendring) {
                ASSERT_EQ(FForm->frameErrorPanel->LinjeAntal(), 1);
                EXPECT_EQ(FForm->frameErrorPanel->LinjeTekst(0), QStringLiteral("Linien anvender ikke enhedspris."));
            }
            EXPECT_FALSE(dialog);
            EXPECT_FALSE(FForm->LinieAendret());
            EXPECT_TRUE(FForm->KanForlade());
            EXPECT_EQ(Count("SELECT count(*) FROM postering"), posteringer);
            EXPECT_EQ(Resultat(), resultat);
        }
    }
}

// A figure typed into "Beløb ultimo" of the grain sales, the cell not left, then a new line asked for by Ctrl+Y, the
// menu item or the toolbar's "Ny": the line's commit stores the figure as its one status posting, and the new line
// opens after the line, kept by the reload the posting brings.
TEST_F(BilledTastningTest, ANewLineFromAChangedCellStoresTheFigureOnceAndOpensAfterTheLine)
{
    const struct
    {
        const char *Navn;
        std::function<void(TfrmSkabelonBillede *)> Ny;
    } tilfaelde[] = {
        {"Ctrl+Y",
            [](TfrmSkabelonBillede *) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
            }},
        {"the menu item", [](TfrmSkabelonBillede *F) { F->mniNy->trigger(); }},
        {"the toolbar",
            [](TfrmSkabelonBillede *F) { F->controlbarMain->findChild<QAction *>(QStringLiteral("tbNy"))->trigger(); }},
    };
    const QString ultimo = QStringLiteral("ultimoBelob");
    const std::string status = "SELECT count(*) FROM postering WHERE system_nummer = 5001 AND posterings_type = 'U' "
                               "AND konto = 101000 AND dato = "
        + std::to_string(DemoDato(0, 1231));
    double tal = 124;
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        ASSERT_NE(Aabn(QStringLiteral("KK")), nullptr);
        TQ27Grid *grid = FForm->grPrimaerKonti;
        ASSERT_NE(Linie(101000), nullptr);
        const int linier = grid->GetObjectList()->Count();
        const qint64 statusFoer = Count(status);
        grid->setFocus();
        grid->FocusCell(Kolonne(ultimo), Raekke(101000), true);
        Koer();
        auto *felt = qobject_cast<QLineEdit *>(grid->Editor());
        ASSERT_NE(felt, nullptr);
        felt->selectAll();
        QTest::keyClicks(felt, QString::number(tal, 'f', 2).replace(u'.', u','));
        t.Ny(FForm.get());
        const auto nyLinie = [&] {
            const auto *linie = dynamic_cast<const TOpgoerelseStateCO *>(grid->GetCurrentObject());
            return linie && linie->ObjectID().startsWith(QLatin1String("[NEW]"));
        };
        // The new line waits for the picture to be back on the line: its idle step brings it.
        EXPECT_TRUE(VentPaaLoekken([&] { return grid->tasterAktive() && Count(status) > statusFoer && nyLinie(); }));
        Koer();
        EXPECT_EQ(Count(status), statusFoer + 1);
        ASSERT_NE(Linie(101000), nullptr);
        EXPECT_DOUBLE_EQ(Linie(101000)->ultimoBelob(), tal);
        EXPECT_TRUE(nyLinie());
        EXPECT_EQ(grid->GetObjectList()->Count(), linier + 1);
        EXPECT_EQ(grid->Row(), Raekke(101000) + 1);
        EXPECT_EQ(FForm->frameErrorPanel->LinjeAntal(), 0);
        FForm->mniFortryd->trigger();
        Koer();
        tal += 100;
    }
}

// A cell of whole numbers ("BBR (Kvt2)" of the property values, a depreciation's "Levetid") typed with a fraction is
// refused in the panel and shows the figure it held, storing nothing; the figure it holds typed with a zero fraction
// is that figure, not a hundred times it, so nothing is stored either.
TEST_F(BilledTastningTest, AFractionInACellOfWholeNumbersIsRefusedAndAZeroFractionIsTheWholeNumber)
{
    const struct
    {
        const char *Kode;
        int Konto;
        const char *Egenskab;
    } celler[] = {
        {"EJ", 690000, "ultimoKvantum2"},
        {"EJ", 711000, "ultimoKvantum2"},
        {"AOS", 641001, "levetid"},
    };
    for (const auto &c : celler) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.Kode).arg(c.Konto).arg(c.Egenskab).toStdString());
        const QString egenskab = QString::fromLatin1(c.Egenskab);
        ASSERT_NE(Aabn(QString::fromLatin1(c.Kode)), nullptr);
        ASSERT_NE(Linie(c.Konto), nullptr);
        const QString foer = Vist(c.Konto, egenskab);
        const qint64 posteringer = Count("SELECT count(*) FROM postering");
        for (const QString &tekst : {QStringLiteral("4,5"), QString(foer).remove(u'.') + QStringLiteral(",00")}) {
            SCOPED_TRACE(tekst.toStdString());
            FForm->frameErrorPanel->Ryd(true);
            const bool broek = tekst == QLatin1String("4,5");
            bool dialog = false;
            {
                QObject kontekst;
                VedDialog<QDialog>(&kontekst, [&dialog](QDialog *D) {
                    dialog = true;
                    D->reject();
                });
                Skriv(c.Konto, egenskab, tekst);
                Koer();
            }
            EXPECT_EQ(Vist(c.Konto, egenskab), foer);
            if (auto *felt = qobject_cast<QLineEdit *>(FForm->grPrimaerKonti->Editor()); felt && broek) {
                EXPECT_EQ(felt->text(), QString(foer).remove(u'.'));
            }
            EXPECT_EQ(FForm->frameErrorPanel->HarFejlkode(KOVInvalidValueCode::HeleTal), broek);
            if (broek) {
                ASSERT_EQ(FForm->frameErrorPanel->LinjeAntal(), 1);
                EXPECT_EQ(FForm->frameErrorPanel->LinjeTekst(0), QStringLiteral("Feltet kan kun indeholde hele tal."));
            }
            EXPECT_FALSE(dialog);
            EXPECT_FALSE(FForm->LinieAendret());
            EXPECT_TRUE(FForm->KanForlade());
            EXPECT_EQ(Count("SELECT count(*) FROM postering"), posteringer);
        }
    }
}

// A lifetime typed on the operating picture is that picture's: the tax picture's line shows what its own postings
// hold, and a lifetime typed there proposes its own change.
TEST_F(BilledTastningTest, EachDepreciationPictureShowsTheLifetimeOfItsOwnPostings)
{
    const QString levetid = QStringLiteral("levetid");
    const std::string skatteposteringer = "SELECT COALESCE(SUM(kvantum1_hundrededele), 0) FROM postering WHERE "
                                          "system_nummer = 5001 AND posterings_type = 'E' AND konto = 641201";
    const double skat = Count(skatteposteringer) / 100.0;
    ASSERT_NE(Aabn(QStringLiteral("AOD")), nullptr);
    ASSERT_NE(Linie(641001), nullptr);
    const double drift = Linie(641001)->levetid();
    double foreslaaet = 0;
    bool lukket = false;
    {
        QObject kontekst;
        SlutMod(&kontekst, foreslaaet, lukket, 0, true);
        Skriv(641001, levetid, QString::number(drift + 7, 'f', 2).replace(u'.', u','));
        FForm->grPrimaerKonti->UpdateCurrentRow();
        Koer();
    }
    ASSERT_TRUE(lukket);
    EXPECT_DOUBLE_EQ(Linie(641001)->levetid(), drift + 7);

    // The program frees the picture left only once the next one is open.
    const std::unique_ptr<TfrmSkabelonBillede> forrige(FForm.release());
    ASSERT_NE(Aabn(QStringLiteral("AOS")), nullptr);
    ASSERT_NE(Linie(641001), nullptr);
    EXPECT_DOUBLE_EQ(Linie(641001)->levetid(), skat);
    EXPECT_DOUBLE_EQ(Count(skatteposteringer) / 100.0, skat);
}

// The read-only "Tekst" of the depreciation pictures' lines, clicked and typed into: no editor opens and the line
// keeps its text.
TEST_F(BilledTastningTest, ALineTextThatMayNotBeEditedOpensNoEditor)
{
    for (const char *kode : {"AOD", "AOS"}) {
        SCOPED_TRACE(kode);
        ASSERT_NE(Aabn(QString::fromLatin1(kode)), nullptr);
        TQ27Grid *grid = FForm->grPrimaerKonti;
        ASSERT_GT(grid->GetObjectList()->Count(), 0);
        auto *linie = static_cast<TOpgoerelseStateCO *>(grid->GetObjectList()->Objects(0));
        const int konto = linie->kontoGrund() * 100 + linie->kontoSpecifikation();
        const QString tekst = Vist(konto, QStringLiteral("kontotekst"));
        grid->setFocus();
        grid->FocusCell(Kolonne(QStringLiteral("kontotekst")), Raekke(konto), true);
        Koer();
        QWidget *fokus = QApplication::focusWidget();
        QTest::keyClicks(fokus ? fokus : grid, QStringLiteral("T"));
        Koer();
        EXPECT_TRUE(!grid->Editor() || !grid->Editor()->isVisible());
        EXPECT_EQ(grid->Col(), Kolonne(QStringLiteral("kontotekst")));
        EXPECT_EQ(Vist(konto, QStringLiteral("kontotekst")), tekst);
        EXPECT_FALSE(FForm->LinieAendret());
        QTest::keyClick(fokus ? fokus : grid, Qt::Key_Escape);
        Koer();
    }
}

// "Indkomst" of the grain sales once a status posting of the last day fixes their closing: "Slut postering"
// proposes the change and the stand-in refuses its posting, which the dialog shows; nothing is posted and the
// line keeps its closing.
TEST_F(BilledTastningTest, IncomeOnALineItsStatusPostingClosesIsRefusedInSlutPostering)
{
    ASSERT_NE(Aabn(QStringLiteral("KK")), nullptr);
    ASSERT_NE(Linie(101000), nullptr);
    const double ultimo = std::round((Linie(101000)->ultimoBelob() - 1111.11) * 100) / 100;
    Skriv(101000, QStringLiteral("ultimoBelob"), QString::number(ultimo, 'f', 2).replace(u'.', u','));
    FForm->grPrimaerKonti->UpdateCurrentRow();
    Koer();
    ASSERT_DOUBLE_EQ(Linie(101000)->ultimoBelob(), ultimo);
    const qint64 posteringer = Count("SELECT count(*) FROM postering");
    const qint64 resultat = Resultat();
    const double indkomst = Linie(101000)->saldoBelob();
    double foreslaaet = 0;
    bool lukket = true;
    {
        QObject kontekst;
        SlutMod(&kontekst, foreslaaet, lukket, 1703013);
        Skriv(101000, QStringLiteral("saldoBelob"), QString::number(indkomst - 300, 'f', 2).replace(u'.', u','));
        FForm->grPrimaerKonti->UpdateCurrentRow();
        Koer();
    }
    EXPECT_DOUBLE_EQ(foreslaaet, -300);
    EXPECT_FALSE(lukket) << "the refusal keeps the dialog open with it";
    EXPECT_EQ(Count("SELECT count(*) FROM postering"), posteringer);
    EXPECT_EQ(Resultat(), resultat);
    FForm->Fortryd();
    Koer();
    ASSERT_NE(Linie(101000), nullptr);
    EXPECT_DOUBLE_EQ(Linie(101000)->ultimoBelob(), ultimo);
}

// Every pair of posting fields a picture registers, both changed on one line the user may edit them on and committed:
// two fields of one group of the amount table are the one posting of that group, which brings the line to both figures
// typed, also where the fields have callers of their own (template 3's closing quantity and amount); fields of two
// groups (a field outside
// the amount table is a group of its own) stop with 1702014, the line red with both figures kept and nothing stored.
// The pairs come from the catalogue's pictures, one picture with lines for each way of registering the fields.
TEST_F(BilledTastningTest, TwoPostingFieldsChangedOnOneLineAreOnePostingOfTheirGroupOrRefusedTogether)
{
    const auto gruppe = [](const QString &Felt) {
        int g = -1;
        int k = 0;
        return TPosteringsGruppeFunktioner::FindFelt(Felt, g, k) ? g : -1;
    };
    // The pictures by the fields and callers they register, in catalogue order.
    std::vector<std::pair<QStringList, QStringList>> registreringer;
    for (const TBilledKatalogPost &post : TBilledKatalog::Poster()) {
        std::unique_ptr<QObject> objekt(post.Klasse().MetaObject()->newInstance(Q_ARG(QWidget *, nullptr)));
        const auto *form = qobject_cast<TfrmOpgorelseBillede *>(objekt.get());
        if (!form || form->Posteringsfelter().size() < 2)
            continue;
        QStringList felter;
        for (const auto &[felt, kalder] : form->Posteringsfelter())
            felter << felt + u':' + QString::fromLatin1(typeid(*kalder).name());
        const QString kode = TBilledController::BilledKodeAf(post.Klasse());
        auto fundet = std::find_if(
            registreringer.begin(), registreringer.end(), [&felter](const auto &R) { return R.first == felter; });
        if (fundet == registreringer.end())
            registreringer.emplace_back(felter, QStringList{kode});
        else
            fundet->second << kode;
    }
    Koer();

    // The line of the picture on which both cells open an editor; 0 when none.
    const auto redigerbarLinie = [this](const QStringList &Felter) {
        TQ27Grid *grid = FForm->grPrimaerKonti;
        for (int r = 0; r < grid->GetObjectList()->Count(); ++r) {
            const bool begge = std::all_of(Felter.begin(), Felter.end(), [&](const QString &Felt) {
                const int kolonne = Kolonne(Felt);
                if (kolonne < 0)
                    return false;
                grid->setFocus();
                grid->FocusCell(kolonne, grid->FixedRows() + r, true);
                Koer();
                return grid->Editor() && grid->Col() == kolonne;
            });
            if (begge) {
                const auto *linie = static_cast<TOpgoerelseStateCO *>(grid->GetObjectList()->Objects(r));
                return linie->kontoGrund() * 100 + linie->kontoSpecifikation();
            }
        }
        return 0;
    };
    // The figure or code typed over what the line holds.
    const auto aendret = [](const QVariant &Vaerdi) {
        if (Vaerdi.typeId() == QMetaType::QString || Vaerdi.typeId() == QMetaType::QChar)
            return Vaerdi.toString().toUpper() == QLatin1String("J") ? QStringLiteral("N") : QStringLiteral("J");
        return QString::number(qint64(std::floor(Vaerdi.toDouble())) + 1);
    };

    int samme = 0;
    int afvist = 0;
    for (const auto &[registrering, koder] : registreringer) {
        QStringList felter;
        for (const QString &r : registrering)
            felter << r.section(u':', 0, 0);
        for (qsizetype i = 0; i < felter.size(); ++i) {
            for (qsizetype j = i + 1; j < felter.size(); ++j) {
                const QStringList par{felter[i], felter[j]};
                // The first picture of the registration with a line that may edit both.
                int konto = 0;
                for (const QString &kode : koder) {
                    if (Count("SELECT count(*) FROM opgoerelsesbillede_interval WHERE kontoplan_nr = 1 AND "
                              "billed_kode = ?",
                            kode)
                        == 0)
                        continue;
                    if (!FForm || TBilledController::BilledKodeAf(FForm->Klasse()) != kode) {
                        ASSERT_NE(Aabn(kode), nullptr);
                    }
                    if ((konto = redigerbarLinie(par)) != 0)
                        break;
                }
                if (!konto)
                    continue;
                const bool enGruppe = gruppe(par[0]) >= 0 && gruppe(par[0]) == gruppe(par[1]);
                SCOPED_TRACE(QStringLiteral("%1 %2: %3")
                                 .arg(TBilledController::BilledKodeAf(FForm->Klasse()))
                                 .arg(konto)
                                 .arg(par.join(QStringLiteral(" and ")))
                                 .toStdString());
                ++(enGruppe ? samme : afvist);
                // The left cell first, left by Tab; the right one ends the line with Enter.
                QStringList orden = par;
                if (Kolonne(orden[0]) > Kolonne(orden[1]))
                    orden.swapItemsAt(0, 1);
                QStringList tekster;
                for (const QString &felt : orden)
                    tekster << aendret(Linie(konto)->GetPropertyByName(felt));
                const qint64 posteringer = Count("SELECT count(*) FROM postering");
                const qint64 paaKontoen = Count(
                    "SELECT count(*) FROM postering WHERE system_nummer = 5001 AND konto = " + std::to_string(konto));
                bool dialog = false;
                {
                    QObject kontekst;
                    double foreslaaet = 0;
                    bool lukket = false;
                    if (enGruppe) {
                        SlutMod(&kontekst, foreslaaet, lukket);
                    } else {
                        VedDialog<QDialog>(&kontekst, [&dialog](QDialog *D) {
                            dialog = true;
                            D->reject();
                        });
                    }
                    Skriv(konto, orden[0], tekster[0], Qt::Key_Tab);
                    Skriv(konto, orden[1], tekster[1]);
                    Koer();
                }
                EXPECT_FALSE(dialog);
                TOpgoerelseStateCO *linie = Linie(konto);
                ASSERT_NE(linie, nullptr);
                if (enGruppe) {
                    EXPECT_FALSE(FForm->frameErrorPanel->HarFejlkode(TPosteringsGruppeFunktioner::FlereGrupper));
                    EXPECT_EQ(linie->Error(), nullptr);
                    EXPECT_FALSE(FForm->LinieAendret());
                    EXPECT_EQ(Count("SELECT count(*) FROM postering WHERE system_nummer = 5001 AND konto = "
                                  + std::to_string(konto)),
                        paaKontoen + 1);
                    // The one posting carries both figures: read again, the line shows each as typed.
                    for (qsizetype f = 0; f < orden.size(); ++f)
                        EXPECT_DOUBLE_EQ(linie->GetPropertyByName(orden[f]).toDouble(), tekster[f].toDouble())
                            << orden[f].toStdString();
                    FForm->frameErrorPanel->Ryd(true);
                    continue;
                }
                for (qsizetype f = 0; f < orden.size(); ++f) {
                    const QVariant vist = linie->GetPropertyByName(orden[f]);
                    if (vist.typeId() == QMetaType::QString || vist.typeId() == QMetaType::QChar) {
                        EXPECT_EQ(vist.toString().toUpper(), tekster[f]) << orden[f].toStdString();
                    } else {
                        EXPECT_DOUBLE_EQ(vist.toDouble(), tekster[f].toDouble()) << orden[f].toStdString();
                    }
                }
                EXPECT_EQ(linie->Error() ? linie->Error()->Code() : 0, TPosteringsGruppeFunktioner::FlereGrupper);
                EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(TPosteringsGruppeFunktioner::FlereGrupper));
                EXPECT_TRUE(FForm->LinieAendret());
                EXPECT_EQ(Count("SELECT count(*) FROM postering"), posteringer);
                QColor baggrund, tekst;
                QFont skrift;
                TQ27Grid *grid = FForm->grPrimaerKonti;
                grid->CellColors(Kolonne(orden[0]), Raekke(konto), grid->GetColumnByGridCol(Kolonne(orden[0])),
                    baggrund, tekst, skrift);
                EXPECT_EQ(tekst, QColor(0xFF, 0, 0));
                FForm->Fortryd();
                Koer();
                FForm->frameErrorPanel->Ryd(true);
            }
        }
    }
    // What the demo's and the seeded pictures' lines let the user edit.
    EXPECT_GE(samme, 15);
    EXPECT_GE(afvist, 38);
}

} // namespace BilledTastningTest
} // namespace StandinTest
