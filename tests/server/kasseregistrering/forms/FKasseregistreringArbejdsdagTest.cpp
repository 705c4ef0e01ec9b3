// A bookkeeper's day in the cash book by keyboard alone: from opening "Kasseregistrering", fifty postings
// with dates, vouchers, payment types, accounts, texts and amounts typed the Danish way, while the server
// is stopped and started again midway. Every posting is stored once with its values, none of the postings
// already there changes, and the grid shows each amount in Danish form.

#include <iterator>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/forms/FNoConnection.h"
#include "server/kasseregistrering/forms/DatoTastning.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FKasseregistreringArbejdsdagTest {

constexpr int kVentMs = 30000;
constexpr int kAntal = 50;
constexpr int kForsteBilag = 61001;
constexpr int kOestergaard = 5001;

// Amounts as typed, as stored (øre) and as the grid shows them.
struct TBeloeb
{
    const char *Tastet;
    qint64 Oere;
    const char *Vist;
};
const TBeloeb kDagensBeloeb[] = {
    {"-12.500,50", -1250050, "-12.500,50"},
    {"250", 25000, "250,00"},
    {"1.234,5", 123450, "1.234,50"},
    {"-0,75", -75, "-0,75"},
    {"12500,05", 1250005, "12.500,05"},
    {"-3,1", -310, "-3,10"},
    {"1.000.000", 100000000, "1.000.000,00"},
    {"-48.750", -4875000, "-48.750,00"},
    {"99,99", 9999, "99,99"},
};

struct TKontoLinie
{
    const char *Konto;
    int Gemt;
    const char *Tekst;
};
const TKontoLinie kDagensKonti[] = {
    {"2010", 201000, "Foder"},
    {"1210", 121000, "Mælk til mejeriet"},
    {"2110", 211000, "Gødning og kalk"},
    {"2210", 221000, "Udsæd, vårbyg"},
    {"5010", 501000, "Renter 2. kvartal"},
    {"1110", 111000, "Slagtesvin"},
    {"4010", 401000, "Løn"},
};

// Month and day in the current year.
const int kDagensDatoer[] = {105, 214, 303, 331, 417, 602, 715, 829, 910, 1104, 1201};
// The payment type, none on some lines.
const char *const kDagensBe[] = {"", "1", "2", "", "3"};

// The i-th posting of the day: each list is run through at its own pace, so the lines differ.
struct TDagensPostering
{
    int Dato;
    int Bilag;
    QString Be;
    TKontoLinie Konto;
    TBeloeb Beloeb;
};

TDagensPostering DagensPostering(int I)
{
    return {DemoDato(0, kDagensDatoer[I % std::size(kDagensDatoer)]), kForsteBilag + I * 7,
        QString::fromLatin1(kDagensBe[I % std::size(kDagensBe)]), kDagensKonti[I % std::size(kDagensKonti)],
        kDagensBeloeb[I % std::size(kDagensBeloeb)]};
}

class KasseArbejdsdagTest : public KasseModulTest
{
protected:
    TfrmKasseregistrering *Form() const { return qobject_cast<TfrmKasseregistrering *>(FHovedvindue->AktueltModul()); }
    TfmPosteringsGrid *Frame() const { return Form()->framePosteringsGrid; }
    TQ27Grid *Grid() const { return Frame()->grPosteringer; }

    // Logs on and opens "Kasseregistrering" by keyboard, up to its first page.
    void Aabn()
    {
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
        if (HasFatalFailure())
            return;
        QApplication::setActiveWindow(FHovedvindue.get());
        Vent();
        QTest::keyClick(FHovedvindue.get(), Qt::Key_M, Qt::AltModifier);
        for (Qt::Key tast : {Qt::Key_R, Qt::Key_K}) {
            ASSERT_TRUE(VentPaa([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
            QTest::keyClick(QApplication::activePopupWidget(), tast);
        }
        ASSERT_TRUE(VentPaa([this] { return Form() != nullptr; }, kVentMs));
        ASSERT_TRUE(VentPaa([this] { return Frame()->ListeStatus() == 1; }, kVentMs));
        ASSERT_TRUE(VentPaaHentning(Frame(), kVentMs));
        Vent();
    }

    // Where a key goes: the focus, once the window manager has given the main window back its activation
    // after a box closed.
    QWidget *Fokus() const
    {
        if (!QApplication::activeWindow() && !QApplication::activeModalWidget())
            QApplication::setActiveWindow(FHovedvindue.get());
        return QApplication::focusWidget();
    }

    // Keys go where the focus is, as on a keyboard; the test stops when nothing has it.
    void Tryk(Qt::Key Tast, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) const
    {
        QWidget *fokus = Fokus();
        ASSERT_NE(fokus, nullptr);
        QTest::keyClick(fokus, Tast, Modifiers);
        QApplication::processEvents();
    }
    void Tast(const QString &Tekst) const
    {
        for (const QChar tegn : Tekst) {
            QWidget *fokus = Fokus();
            ASSERT_NE(fokus, nullptr);
            QTest::keyClick(fokus, tegn.toLatin1());
            QApplication::processEvents();
        }
    }

    // The name of a column: its property, or its grid position for one without.
    QString Kolonne(int GridKolonne) const
    {
        const TObjectColumn *kolonne = Grid()->GetColumnByGridCol(GridKolonne);
        return kolonne && !kolonne->PropertyName.isEmpty() ? kolonne->PropertyName : QString::number(GridKolonne);
    }
    QString Kolonne() const { return Kolonne(Grid()->Col()); }
    // The grid position of the named column; -1 when the grid has none.
    int GridKolonne(const QString &Navn) const
    {
        for (int kolonne = 0; kolonne < Grid()->ColCount(); ++kolonne) {
            if (Kolonne(kolonne) == Navn)
                return kolonne;
        }
        return -1;
    }

    // Tab to the column, Shift+Tab back to one that Tab skips (the text), then the value.
    void Felt(const QString &Navn, const QString &Vaerdi)
    {
        if (HasFatalFailure())
            return;
        const int maal = GridKolonne(Navn);
        ASSERT_GE(maal, 0) << Navn.toStdString();
        for (int i = 0; i < 30 && Grid()->Col() != maal; ++i) {
            Tryk(Qt::Key_Tab, Grid()->Col() < maal ? Qt::NoModifier : Qt::ShiftModifier);
            if (HasFatalFailure())
                return;
        }
        ASSERT_EQ(Kolonne().toStdString(), Navn.toStdString());
        Tast(Vaerdi);
    }

    // The posting's fields in the grid's order from the date, Return at the end.
    void TastLinie(const TDagensPostering &P)
    {
        ASSERT_EQ(Kolonne().toStdString(), "posteringsDato") << Tilstand();
        Tast(Tastet(P.Dato));
        Felt(QStringLiteral("bilagPostering"), QString::number(P.Bilag));
        if (!P.Be.isEmpty())
            Felt(QString::number(Frame()->BeKolonne()), P.Be);
        Felt(QStringLiteral("kontonummer"), QString::fromLatin1(P.Konto.Konto));
        Felt(QString::number(Frame()->TekstKolonne()), QString::fromUtf8(P.Konto.Tekst));
        Felt(QStringLiteral("belob"), QString::fromLatin1(P.Beloeb.Tastet));
        if (!HasFatalFailure())
            Tryk(Qt::Key_Return);
    }

    // The error panel's lines and the messages shown, for a line that could not be left.
    std::string Tilstand() const
    {
        QStringList linjer = FBeskeder;
        for (int i = 0; i < Form()->frameErrorPanel->LinjeAntal(); ++i)
            linjer.append(Form()->frameErrorPanel->LinjeTekst(i));
        return linjer.join(u'\n').toStdString();
    }

    TEksternposteringStateCO *Find(int Bilag) const
    {
        TKOVObjectList *liste = Grid()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            auto *postering = static_cast<TEksternposteringStateCO *>(liste->Objects(i));
            if (postering->bilagPostering() == Bilag)
                return postering;
        }
        return nullptr;
    }
};

// What the typist met at the no-connection box.
struct TBoksen
{
    int Gange = 0;
    QString Fokus;
    bool AabenEfterForgaevesForsoeg = false;
    bool KunneIkkeVist = false;
    bool StartetIgen = false;
};

TEST_F(KasseArbejdsdagTest, FiftyPostingsTypedAcrossAServerRestartAreEachStoredOnceAndShownInDanish)
{
    TfrmNoConnection::Install();
    Aabn();
    if (HasFatalFailure())
        return;
    const int port = FServer->Port();

    // The box is answered as the typist does once it is in front: Enter on "Etabler forbindelse" while the
    // server is still gone, which fails and keeps the box, then Enter again once it is back.
    TBoksen boksen;
    FVentedeDialoger.append(QStringLiteral("TfrmNoConnection"));
    QPointer<TfrmNoConnection> besvaret;
    TDialogVent venter;
    QTimer svarer;
    svarer.setInterval(20);
    QObject::connect(&svarer, &QTimer::timeout, [&] {
        auto *boks = qobject_cast<TfrmNoConnection *>(QApplication::activeModalWidget());
        if (!boks || boks == besvaret || !DialogKlarTilBrugeren(boks, venter))
            return;
        besvaret = boks;
        venter = {};
        ++boksen.Gange;
        QApplication::processEvents();
        const auto enter = [boks] {
            QWidget *fokus = QApplication::focusWidget();
            QTest::keyClick(fokus && fokus->window() == boks ? fokus : boks, Qt::Key_Return);
            QApplication::processEvents();
        };
        boksen.Fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        if (!FServer->Running()) {
            enter();
            boksen.AabenEfterForgaevesForsoeg = boks->isVisible();
            boksen.KunneIkkeVist = boks->stForbindelseKunneIkke->isVisible();
            boksen.StartetIgen = FServer->Start(ServerArgs(), port);
        }
        enter();
    });
    svarer.start();

    // The postings there before the day's: none of them may change.
    const std::string ejendom = " FROM eksternpostering WHERE system_nummer = " + std::to_string(kOestergaard);
    const qint64 sidsteId = Count("SELECT max(id)" + ejendom);
    const std::string foerDagen = "SELECT total(id * 31 + posterings_dato + bilag * 7 + konto * 3 + belob_oere + "
                                  "kode_betalingsart * 11 + length(tekst))"
        + ejendom + " AND id <= " + std::to_string(sidsteId);
    const qint64 kontrolsum = Count(foerDagen);

    // The screen opens with the cursor on the last posting; Down goes to the empty line below it.
    ASSERT_EQ(Kolonne().toStdString(), "posteringsDato");
    Tryk(Qt::Key_Down);
    for (int i = 0; i < kAntal; ++i) {
        SCOPED_TRACE(i);
        TastLinie(DagensPostering(i));
        if (HasFatalFailure())
            return;
        // The server goes while the saves of the last lines may still be under way.
        if (i == kAntal / 2 - 1)
            FServer->Stop();
    }
    ASSERT_TRUE(Frame()->VentPaaGemning());
    svarer.stop();
    Vent();

    EXPECT_GE(boksen.Gange, 1);
    EXPECT_EQ(boksen.Fokus, QStringLiteral("pbEtabelerForbndelse"));
    EXPECT_TRUE(boksen.AabenEfterForgaevesForsoeg);
    EXPECT_TRUE(boksen.KunneIkkeVist);
    EXPECT_TRUE(boksen.StartetIgen);
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();

    EXPECT_EQ(Count(foerDagen), kontrolsum);
    EXPECT_EQ(Count("SELECT count(*)" + ejendom + " AND id > " + std::to_string(sidsteId)), kAntal);
    EXPECT_EQ(Count(kKasseDagsumAfvigelser), 0);
    const int beloeb = GridKolonne(QStringLiteral("belob"));
    ASSERT_GE(beloeb, 0);
    for (int i = 0; i < kAntal; ++i) {
        const TDagensPostering p = DagensPostering(i);
        SCOPED_TRACE(p.Bilag);
        // Stored once, with each value read on its own so that a wrong one is shown.
        const std::string hvor = ejendom + " AND bilag = " + std::to_string(p.Bilag);
        ASSERT_EQ(Count("SELECT count(*)" + hvor), 1);
        const std::pair<const char *, qint64> vaerdier[] = {
            {"posterings_dato", p.Dato},
            {"konto", p.Konto.Gemt},
            {"belob_oere", p.Beloeb.Oere},
            {"kode_betalingsart", p.Be.toInt()},
        };
        for (const auto &[kolonne, vaerdi] : vaerdier)
            EXPECT_EQ(Count(std::string("SELECT ") + kolonne + hvor), vaerdi) << kolonne;
        EXPECT_EQ(Count("SELECT count(*)" + hvor + " AND tekst = ?1", QString::fromUtf8(p.Konto.Tekst)), 1);
        const TEksternposteringStateCO *linie = Find(p.Bilag);
        ASSERT_NE(linie, nullptr);
        EXPECT_EQ(linie->Error(), nullptr) << linie->Error()->Text().toStdString();
        EXPECT_EQ(Grid()->Cells(beloeb, Grid()->RowOfObject(linie)), QString::fromLatin1(p.Beloeb.Vist));
    }
}

} // namespace FKasseregistreringArbejdsdagTest
} // namespace StandinTest
