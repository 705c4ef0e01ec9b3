// The account card "Kontokort" against the stand-in, as the consultant DEMO sees Østergård (10001): the
// lines and sums of an account equal what the server's database holds for it, "Sidste år" moves the
// period back a year and takes the posting functions away, marked lines add up in the marked-sums row,
// and a voucher link opens only as a web address. Postings are stored through the postings facade, as
// the card reads them, and through the cash-book facade, whose postings the card shows beside them.

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27CheckBox.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/WebbrowserController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVObjectListCtrlFields.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/FPeriodeDialog.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/Modules.h"
#include "modules/posteringer/businessclasses/KontokortPosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FKontokortTest {

using TPar = std::pair<qint64, qint64>;

TPar Par(qint64 Skat, qint64 Drift)
{
    return {Skat, Drift};
}

constexpr int kFoder = 201000;
constexpr int kMineralfoder = 201005;
constexpr int kBank = 601000;
// The demo posts nothing on it, so the card shows only what a test stores.
constexpr int kFeriepenge = 411000;

// One posting of the card's account with its counter-posting on the bank.
struct TPost
{
    int Konto;
    double Belob;
    char16_t RegnskabsType;
    char16_t TypeKode;
    int Dato;
    double Kvantum1 = 0;
};

class KontokortTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        RegisterModules();
        StandinDemoTest::SetUp();
        if (HasFatalFailure())
            return;
        // The consultant of district 4, who may change its properties' data.
        FSystem->SetaktuelBrugertype(10);
        FSystem->OpenMember(4, 10001, false);
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return KOVMessageBox::IDOK;
        });
        Q27WebbrowserController::SetOpenUrlHook([this](const QUrl &Url) {
            FAabnet.append(Url.toString());
            return true;
        });
    }

    void TearDown() override
    {
        FKort.reset();
        for (TKOVForretningsKlasse *obj : std::as_const(FHeld))
            obj->Free();
        Q27WebbrowserController::SetOpenUrlHook({});
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    template<class T>
    T *Held(T *Obj)
    {
        FHeld.append(Obj);
        return Obj;
    }

    // Stores the postings through the postings facade; answers the stored id of each.
    QStringList Gem(std::initializer_list<TPost> Poster)
    {
        QStringList ider;
        for (const TPost &p : Poster) {
            TPosteringStateCO *postering = Held(CreateNew<TPosteringStateCO>());
            TPosteringStateCO *mod = Held(CreateNew<TPosteringStateCO>());
            for (const auto &[del, konto] : {std::pair{postering, p.Konto}, std::pair{mod, kBank}}) {
                del->SetposteringsTypeKode(QChar(p.TypeKode));
                TQ27KontoNr nummer;
                nummer.SetAsInteger(konto);
                del->Setkontonummer(&nummer);
                TKOVDate dato;
                dato.SetAsInteger(p.Dato);
                del->Setdato(&dato);
                del->SetregnskabsType(QChar(p.RegnskabsType));
                del->SettekstPostering(QStringLiteral("Foderkøb"));
            }
            postering->Setbelob(p.Belob);
            postering->Setkvantum1Postering(p.Kvantum1);
            mod->Setbelob(-p.Belob);
            mod->SetdebetKredit(QChar(u'K'));
            postering->SetModpostering(mod);
            mod->SetModpostering(postering);
            TMultiError *spoergsmaal = nullptr;
            FSystem->posteringerFacade()->savePostering(0, mod, postering, spoergsmaal);
            EXPECT_EQ(spoergsmaal, nullptr);
            delete spoergsmaal;
            postering->SetModpostering(nullptr);
            mod->SetModpostering(nullptr);
            ider.append(postering->ObjectID());
        }
        return ider;
    }

    TPeriodeStateCO *Aaret(int AarTilbage)
    {
        auto *periode = Held(CreateNew<TPeriodeStateCO>());
        periode->fraDato()->SetAsInteger(DemoDato(AarTilbage, 101));
        periode->tilDato()->SetAsInteger(DemoDato(AarTilbage, 1231));
        return periode;
    }

    TKontoStateCO *Konto(int Nummer)
    {
        auto *konto = Held(CreateNew<TKontoStateCO>());
        TQ27KontoNr nummer;
        nummer.SetAsInteger(Nummer);
        konto->Setkontonummer(&nummer);
        return konto;
    }

    // Runs the card's waiting requests (the fetch among them).
    static void Vent(TfrmKontokort *Kort)
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_FALSE(Kort->reqFremsoeg->HasWaitingRequest());
    }

    // The card as VisKontokort prepares it, shown without its modal loop.
    TfrmKontokort *Aabn(int Konto, TPeriodeStateCO *Periode, bool Tilladt = false)
    {
        FKort.reset(TfrmQ27Dialog::Create<TfrmKontokort>(nullptr));
        FKort->Initialiser(nullptr, nullptr, Tilladt, this->Konto(Konto), Periode, true);
        FKort->show();
        Vent(FKort.get());
        EXPECT_EQ(FKort->focusWidget(), FKort->btnOk);
        return FKort.get();
    }

    static QList<TKontokortPosteringStateCO *> Linier(const TfrmKontokort *Kort)
    {
        QList<TKontokortPosteringStateCO *> linier;
        for (TObject *obj : *Kort->gridPosteringer->GetObjectList())
            linier.append(static_cast<TKontokortPosteringStateCO *>(obj));
        return linier;
    }

    // The grid position of the column of a property ("14" for the sum column).
    static int Kolonne(const TfrmKontokort *Kort, int DesignIndex)
    {
        for (int i = 0; i < Kort->gridPosteringer->ColCount(); ++i)
            if (const TObjectColumn *c = Kort->gridPosteringer->GetColumnByGridCol(i);
                c && c->DesignIndex == DesignIndex)
                return i;
        return -1;
    }

    // Clicks a cell of a line's row, with the row made current first.
    static void Klik(TfrmKontokort *Kort, int DesignIndex, int Linie)
    {
        TQ27Grid *grid = Kort->gridPosteringer;
        const int raekke = grid->FixedRows() + Linie;
        const int kolonne = Kolonne(Kort, DesignIndex);
        grid->SetCol(kolonne);
        grid->SetRow(raekke);
        QApplication::processEvents();
        const QRect celle = grid->CellRect(kolonne, raekke);
        ASSERT_FALSE(celle.isEmpty());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, celle.center());
        QApplication::processEvents();
    }

    // Ticks or unticks a line's sum cell: the click makes the cell current, the box in it toggles.
    static void KlikSum(TfrmKontokort *Kort, int Linie)
    {
        Klik(Kort, TfrmKontokort::SumKolonne, Linie);
        TGridCheckBoxField *boks = nullptr;
        for (TGridCheckBoxField *b : Kort->findChildren<TGridCheckBoxField *>())
            if (b->isVisible())
                boks = b;
        ASSERT_NE(boks, nullptr);
        // Far enough after the click before not to count as its double click.
        QTest::mouseClick(
            boks, Qt::LeftButton, Qt::NoModifier, boks->rect().center(), 2 * QApplication::doubleClickInterval());
        QApplication::processEvents();
    }

    struct TSummer
    {
        qint64 Skat = 0;
        qint64 Drift = 0;
        qint64 Linier = 0;
    };

    // The database's own figures for an account interval and a period, in øre, debit positive: the
    // statement's postings and the cash book's, which count on both bases, a receipt as a credit of the
    // posting's account.
    TSummer Databasen(int Fra, int Til, TPeriodeStateCO *Periode) const
    {
        const std::string konti = " AND konto BETWEEN " + std::to_string(Fra) + " AND " + std::to_string(Til);
        const std::string periode = " BETWEEN " + std::to_string(Periode->fraDato()->AsInteger()) + " AND "
            + std::to_string(Periode->tilDato()->AsInteger());
        const std::string hvor = "FROM postering WHERE system_nummer = 5001" + konti + " AND dato" + periode;
        const std::string kasse
            = "FROM eksternpostering WHERE system_nummer = 5001" + konti + " AND posterings_dato" + periode;
        const auto begge = [this](const std::string &Postering, const std::string &Kasse) {
            return Count("SELECT (" + Postering + ") - (" + Kasse + ")");
        };
        const std::string sum = "SELECT COALESCE(SUM(belob_oere), 0) ";
        TSummer s;
        s.Skat = begge(sum + hvor + " AND regnskabs_type IN ('F', 'S')", sum + kasse);
        s.Drift = begge(sum + hvor + " AND regnskabs_type IN ('F', 'D')", sum + kasse);
        s.Linier = Count("SELECT (SELECT count(*) " + hvor + ") + (SELECT count(*) " + kasse + ")");
        return s;
    }

    static TSummer Vist(const TfrmKontokort *Kort)
    {
        const auto *summer = static_cast<TKontokortSummerStateCO *>(Kort->pocKontosummer->CurrentObject());
        TSummer s;
        s.Linier = Linier(Kort).size();
        if (summer) {
            s.Skat = qRound64(summer->skatBelob() * 100);
            s.Drift = qRound64(summer->driftBelob() * 100);
        }
        return s;
    }

    static std::pair<qint64, qint64> Markeret(const TfrmKontokort *Kort)
    {
        const TKontokortSummerStateCO *m = Kort->MarkeredeSummer();
        return {qRound64(m->skatBelob() * 100), qRound64(m->driftBelob() * 100)};
    }

    std::unique_ptr<TfrmKontokort> FKort;
    QList<TKOVForretningsKlasse *> FHeld;
    QStringList FBeskeder;
    QStringList FAabnet;
};

TEST_F(KontokortTest, TheCardShowsTheLinesAndSumsTheDatabaseHolds)
{
    Gem({
        {kFoder, 1000, u'F', u'E', DemoDato(0, 110), 2.5},
        {kFoder, 200, u'S', u'E', DemoDato(0, 112)},
        {kFoder, 300, u'D', u'E', DemoDato(0, 114)},
        {kMineralfoder, 400, u'F', u'E', DemoDato(0, 116)},
        {kFoder, 700, u'F', u'E', DemoDato(1, 520)},
    });
    TfrmKontokort *kort = Aabn(kFoder, Aaret(0));
    EXPECT_EQ(kort->lbBilledKode->text(), QStringLiteral("DO"));
    EXPECT_FALSE(kort->edKontoTekst->text().isEmpty());

    struct TCase
    {
        const char *Navn;
        std::function<void(TfrmKontokort *)> Valg;
        int Fra, Til, AarTilbage;
    };
    const TCase cases[] = {
        {"the sub-account this year", [](TfrmKontokort *) {}, kFoder, kFoder, 0},
        {"the whole main account", [](TfrmKontokort *K) { K->rbGrund->setChecked(true); }, kFoder, kFoder + 99, 0},
        {"the whole main account last year", [](TfrmKontokort *K) { K->rbSidsteAar->setChecked(true); }, kFoder,
            kFoder + 99, 1},
        {"the sub-account last year", [](TfrmKontokort *K) { K->rbSpKonto->setChecked(true); }, kFoder, kFoder, 1},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        c.Valg(kort);
        Vent(kort);
        const TSummer databasen = Databasen(c.Fra, c.Til, Aaret(c.AarTilbage));
        const TSummer vist = Vist(kort);
        EXPECT_GT(databasen.Linier, 0);
        EXPECT_EQ(vist.Linier, databasen.Linier);
        EXPECT_EQ(vist.Skat, databasen.Skat);
        EXPECT_EQ(vist.Drift, databasen.Drift);
        EXPECT_EQ(kort->VistPeriode()->fraDato()->AsInteger(), DemoDato(c.AarTilbage, 101));
        EXPECT_EQ(kort->VistPeriode()->tilDato()->AsInteger(), DemoDato(c.AarTilbage, 1231));
        // The year and the account level are two choices of their own.
        EXPECT_EQ(kort->rbDetteAar->isChecked(), c.AarTilbage == 0);
        EXPECT_EQ(kort->rbSidsteAar->isChecked(), c.AarTilbage == 1);
        EXPECT_EQ(kort->rbGrund->isChecked(), c.Til != c.Fra);
        EXPECT_EQ(kort->lbPeriodeTekst->text(),
            kort->VistPeriode()->fraDato()->AsPresentation() + QStringLiteral("  -  ")
                + kort->VistPeriode()->tilDato()->AsPresentation());
    }

    // A line holds the server's empties as nulls, and shows its counter-account.
    kort->rbDetteAar->setChecked(true);
    Vent(kort);
    const QList<TKontokortPosteringStateCO *> linier = Linier(kort);
    ASSERT_FALSE(linier.isEmpty());
    EXPECT_EQ(linier.first()->modKontonummer()->AsInteger(), kBank);
    EXPECT_EQ(linier.first()->kvantum2(), TQ27CorbaObject::NullFloat);
}

// Every close lets go of the lines at once, before the dialog itself goes: a large account's lines would hold the
// program's memory until then. Enter in the grid is the posting function, not a close: the card stays with its
// lines, in the sum cell's editor as on a column without one. Opened again, the card shows them again.
TEST_F(KontokortTest, EveryCloseLetsGoOfTheLinesAndEnterInTheGridKeepsTheCard)
{
    Gem({
        {kFoder, 1000, u'F', u'E', DemoDato(0, 110)},
        {kFoder, 200, u'S', u'E', DemoDato(0, 112)},
    });
    const qint64 linier = Databasen(kFoder, kFoder, Aaret(0)).Linier;
    struct TCase
    {
        const char *Navn;
        // Gives the focus to where the key is typed.
        void (*Fokus)(TfrmKontokort *);
        Qt::Key Tast;
        // -1: the card stays open.
        int Resultat;
    };
    const auto sum = [](TfrmKontokort *K) { K->gridPosteringer->setFocus(); };
    const auto dato = [](TfrmKontokort *K) {
        K->gridPosteringer->SetCol(Kolonne(K, 0));
        K->gridPosteringer->setFocus();
    };
    const auto ok = [](TfrmKontokort *K) { K->btnOk->setFocus(); };
    const TCase cases[] = {
        {"Escape in the sum cell", sum, Qt::Key_Escape, Q27ModalResult::mrCancel},
        {"Enter on OK", ok, Qt::Key_Return, Q27ModalResult::mrOk},
        {"Escape on OK", ok, Qt::Key_Escape, Q27ModalResult::mrCancel},
        {"Enter in the sum cell", sum, Qt::Key_Return, -1},
        {"Enter on a date", dato, Qt::Key_Return, -1},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        TfrmKontokort *kort = Aabn(kFoder, Aaret(0));
        ASSERT_EQ(Linier(kort).size(), linier);
        c.Fokus(kort);
        QTest::keyClick(QApplication::focusWidget(), c.Tast);
        if (c.Resultat < 0) {
            EXPECT_FALSE(QTest::qWaitFor([kort] { return !kort->isVisible(); }, 200));
            EXPECT_EQ(Linier(kort).size(), linier);
            continue;
        }
        EXPECT_TRUE(VentPaa([kort] { return !kort->isVisible(); }, 2000));
        EXPECT_EQ(kort->result(), c.Resultat);
        EXPECT_TRUE(Linier(kort).isEmpty());
    }
}

// A quantity reads in the Danish number form, with its thousands point as the amount and the sums beside it.
// The window manager frames and places the card only after it is shown: placed lower, below a title bar,
// the card is brought back whole onto its screen, its OK with it.
TEST_F(KontokortTest, QuantitiesShowThousandsAndTheCardStaysWholeOnItsScreen)
{
    Gem({{kFeriepenge, 2429.60, u'F', u'E', DemoDato(0, 110), 20546.4}});
    TfrmKontokort *kort = Aabn(kFeriepenge, Aaret(0));
    TQ27Grid *grid = kort->gridPosteringer;
    ASSERT_EQ(Linier(kort).size(), 1);
    const int raekke = grid->RowOfObject(Linier(kort).first());
    QStringList vist;
    for (int c = 0; c < grid->ColCount(); ++c) {
        if (const TObjectColumn *kolonne = grid->GetColumnByGridCol(c))
            vist.append(kolonne->PropertyName + u'=' + grid->Cells(c, raekke));
    }
    EXPECT_TRUE(vist.contains(QStringLiteral("kvantum1=20.546,4"))) << vist.join(u' ').toStdString();
    EXPECT_TRUE(vist.contains(QStringLiteral("belob=2.429,60"))) << vist.join(u' ').toStdString();
    EXPECT_EQ(kort->edSkatKvantum1->text(), QStringLiteral("20.546,40"));

    const QRect frit = kort->screen()->availableGeometry();
    const auto hel = [&] {
        return frit.contains(kort->frameGeometry())
            && frit.contains(QRect(kort->btnOk->mapToGlobal(QPoint(0, 0)), kort->btnOk->size()));
    };
    EXPECT_TRUE(hel());
    for (const QPoint sted : {QPoint(kort->x(), frit.top() + 20), QPoint(frit.right() - 100, frit.bottom() - 100)}) {
        kort->move(sted);
        EXPECT_TRUE(VentPaa(hel, 2000)) << kort->frameGeometry().x() << "," << kort->frameGeometry().y() << " "
                                        << kort->frameGeometry().width() << "x" << kort->frameGeometry().height()
                                        << " on " << frit.width() << "x" << frit.height();
    }
}

// A posting saved in the cash book is a line of the card with its values: an external posting on both
// bases, its payment a debit of the account (amount and quantity negated), its payment type's account (the
// property's own savings account) as counter-account, and its empty quantity and place as nulls.
TEST_F(KontokortTest, ACashBookPostingIsALineOfTheCardWithItsValues)
{
    auto *postering = Held(CreateNew<TEksternposteringStateCO>());
    postering->SetsystemNummer(FSystem->aktueltMedlem()->systemNummer());
    TKOVDate dato;
    dato.SetAsInteger(DemoDato(0, 305));
    postering->SetposteringsDato(&dato);
    postering->SetposteringsType(QChar(u'E'));
    TQ27KontoNr konto;
    konto.SetAsInteger(kFeriepenge);
    postering->Setkontonummer(&konto);
    postering->SetbilagPostering(77001);
    postering->SettekstPostering(QStringLiteral("Feriepenge til medhjælper"));
    postering->Setbelob(-1250.4);
    postering->SetbelobMoms(-250.08);
    postering->SetkodeMoms(1);
    postering->SetkodeBetalingsart(3);
    postering->Setkvantum1Postering(12.5);
    postering->Setidfelt1(QStringLiteral("FA"));
    postering->Setidfelt2(4711);
    postering->SetarkivKommentar(QStringLiteral("Se følgesedlen"));
    FSystem->kasseregistreringFacade()->savePostering(postering, false);
    ASSERT_EQ(postering->Error(), nullptr);

    TfrmKontokort *kort = Aabn(kFeriepenge, Aaret(0));
    const QList<TKontokortPosteringStateCO *> linier = Linier(kort);
    ASSERT_EQ(linier.size(), 1);
    const TKontokortPosteringStateCO *l = linier.first();
    EXPECT_EQ(l->dato()->AsInteger(), DemoDato(0, 305));
    EXPECT_EQ(l->kontoGrund() * 100 + l->kontoSpec(), kFeriepenge);
    EXPECT_EQ(l->tekstPostering(), QStringLiteral("Feriepenge til medhjælper"));
    EXPECT_EQ(l->bilagPostering(), 77001);
    EXPECT_EQ(l->belob(), 1250.4);
    EXPECT_EQ(l->kvantum1(), -12.5);
    EXPECT_EQ(l->kvantum2(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(l->kodeMoms(), 1);
    EXPECT_EQ(l->kodeSted(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(l->kodeProduktionsgren(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(l->betalingsArt(), QStringLiteral("3"));
    EXPECT_EQ(l->modKontonummer()->AsInteger(), 601005);
    EXPECT_EQ(l->typeKode(), QChar(u'E'));
    EXPECT_EQ(l->regnskabsType(), QChar(u'F'));
    EXPECT_EQ(l->idfelt1(), QStringLiteral("FA"));
    EXPECT_EQ(l->idfelt2(), 4711);
    EXPECT_EQ(l->lobenummerPostering(), postering->lobenummerPostering());
    EXPECT_EQ(l->ajourfoertInitialer(), QStringLiteral("DEMO"));
    EXPECT_EQ(l->arkivKommentar(), QStringLiteral("Se følgesedlen"));
    EXPECT_EQ(kort->edSkatBelob->GetKOVValue(), 1250.4);
    EXPECT_EQ(kort->edDriftBelob->GetKOVValue(), 1250.4);
    EXPECT_EQ(kort->edSkatKvantum1->GetKOVValue(), -12.5);
    const TSummer databasen = Databasen(kFeriepenge, kFeriepenge, Aaret(0));
    EXPECT_EQ(Vist(kort).Skat, databasen.Skat);
    EXPECT_EQ(Vist(kort).Linier, databasen.Linier);
}

// Last year's demo postings of Østergård's feed account are on its card, paid from the bank or the cash
// box, with the sums of the database.
TEST_F(KontokortTest, TheDemoCashBookOfLastYearIsOnTheCard)
{
    TfrmKontokort *kort = Aabn(kFoder, Aaret(0));
    kort->rbSidsteAar->setChecked(true);
    Vent(kort);
    const TSummer databasen = Databasen(kFoder, kFoder, Aaret(1));
    ASSERT_GT(databasen.Linier, 0);
    EXPECT_EQ(Vist(kort).Linier, databasen.Linier);
    EXPECT_EQ(Vist(kort).Skat, databasen.Skat);
    EXPECT_EQ(Vist(kort).Drift, databasen.Drift);
    EXPECT_EQ(Vist(kort).Skat, Vist(kort).Drift);

    int kontant = 0;
    int forrige = 0;
    for (const TKontokortPosteringStateCO *l : Linier(kort)) {
        EXPECT_GE(l->dato()->AsInteger(), forrige);
        forrige = l->dato()->AsInteger();
        EXPECT_EQ(l->typeKode(), QChar(u'E'));
        EXPECT_EQ(l->regnskabsType(), QChar(u'F'));
        const int mod = l->modKontonummer()->AsInteger();
        EXPECT_TRUE(mod == kBank || mod == 611000) << mod;
        kontant += mod == 611000 ? 1 : 0;
    }
    EXPECT_EQ(kontant,
        Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND konto = 201000 "
              "AND kode_betalingsart = 2 AND posterings_dato BETWEEN "
            + std::to_string(DemoDato(1, 101)) + " AND " + std::to_string(DemoDato(1, 1231))));
}

// "Sidste år" is the base period a year back and takes the posting functions away; "&Dette år" gives
// both back. "Ind&tast periode..." makes the shown period the base period, confirmed or cancelled.
TEST_F(KontokortTest, LastYearMovesThePeriodBackAndDisablesThePostingFunctions)
{
    TfrmKontokort *kort = Aabn(kFoder, Aaret(0), true);
    const QList<QAction *> posteringspunkter = {kort->mniIndtastEfterposteringer, kort->mniForeslaaEfterposteringer,
        kort->mniInternPostering, kort->mniRetPrimo};
    ASSERT_TRUE(kort->PosteringsfunktionerTilladt());
    const auto aktive = [&] {
        QList<bool> a;
        for (const QAction *p : posteringspunkter)
            a.append(p->isEnabled());
        return a;
    };
    EXPECT_EQ(aktive(), QList<bool>(4, true));

    kort->rbSidsteAar->setChecked(true);
    Vent(kort);
    EXPECT_EQ(kort->VistPeriode()->fraDato()->AsInteger(), DemoDato(1, 101));
    EXPECT_EQ(kort->VistPeriode()->tilDato()->AsInteger(), DemoDato(1, 1231));
    EXPECT_EQ(kort->BasisPeriode()->fraDato()->AsInteger(), DemoDato(0, 101));
    EXPECT_EQ(aktive(), QList<bool>(4, false));

    kort->rbDetteAar->setChecked(true);
    Vent(kort);
    EXPECT_EQ(kort->VistPeriode()->fraDato()->AsInteger(), DemoDato(0, 101));
    EXPECT_EQ(aktive(), QList<bool>(4, true));

    // An entered period is shown and fetched, and becomes the base period.
    const QString aar = QString::number(DemoDato(0, 0) / 10000 % 100).rightJustified(2, u'0');
    QString tekster;
    VedDialog<TfrmPeriodeDialog>(qApp, [&](TfrmPeriodeDialog *Dialog) {
        tekster = Dialog->windowTitle() + u'/' + Dialog->lbVaelgPeriode->text();
        for (const auto &[felt, tekst] : {std::pair{Dialog->edFraDato, QStringLiteral("0102")},
                 std::pair{Dialog->edTilDato, QStringLiteral("3103")}}) {
            felt->setFocus();
            felt->selectAll();
            QTest::keyClick(felt, Qt::Key_Delete);
            QTest::keyClicks(felt, tekst + aar);
        }
        Dialog->btnOk->click();
    });
    kort->mniPeriode->trigger();
    Vent(kort);
    EXPECT_EQ(tekster, QStringLiteral("Periode/Indtast periode"));
    EXPECT_EQ(kort->VistPeriode()->fraDato()->AsInteger(), DemoDato(0, 201));
    EXPECT_EQ(kort->VistPeriode()->tilDato()->AsInteger(), DemoDato(0, 331));
    EXPECT_EQ(kort->BasisPeriode()->tilDato()->AsInteger(), DemoDato(0, 331));

    kort->rbSidsteAar->setChecked(true);
    Vent(kort);
    VedDialog<TfrmPeriodeDialog>(qApp, [](TfrmPeriodeDialog *Dialog) { Dialog->btnAnnuller->click(); });
    kort->mniPeriode->trigger();
    EXPECT_EQ(kort->BasisPeriode()->fraDato()->AsInteger(), DemoDato(1, 201));
    kort->rbDetteAar->setChecked(true);
    Vent(kort);
    EXPECT_EQ(kort->VistPeriode()->fraDato()->AsInteger(), DemoDato(1, 201));
}

// A fetch the server refuses shows its error and leaves the card empty, without sums.
TEST_F(KontokortTest, ARefusedFetchLeavesTheCardEmptyWithItsError)
{
    Gem({{kFeriepenge, 1000, u'F', u'E', DemoDato(0, 110)}});
    TfrmKontokort *kort = Aabn(kFeriepenge, Aaret(0));
    ASSERT_EQ(Vist(kort).Linier, 1);
    const int systemNummer = FSystem->aktueltMedlem()->systemNummer();
    FSystem->aktueltMedlem()->SetsystemNummer(99999);
    kort->loadGrid();
    Vent(kort);
    FSystem->aktueltMedlem()->SetsystemNummer(systemNummer);
    EXPECT_EQ(Vist(kort).Linier, 0);
    EXPECT_EQ(kort->pocKontosummer->CurrentObject(), nullptr);
    EXPECT_TRUE(kort->frameErrorPanel->HarFejl());
}

TEST_F(KontokortTest, MarkedLinesAddUpInTheMarkedSums)
{
    // Tax: 1000 + 200 - 50 + 25; operations: 1000 + 300 - 50 + 70 + 25. A tax reposting ('S', 'R')
    // counts in neither. The server takes only the kinds 'E' and 'I', so the others are set behind it.
    const QStringList ider = Gem({
        {kFeriepenge, 1000, u'F', u'E', DemoDato(0, 110)},
        {kFeriepenge, 200, u'S', u'E', DemoDato(0, 111)},
        {kFeriepenge, 300, u'D', u'E', DemoDato(0, 112)},
        {kFeriepenge, 50, u'F', u'E', DemoDato(0, 113)},
        {kFeriepenge, 70, u'S', u'I', DemoDato(0, 114)},
        {kFeriepenge, 40, u'S', u'E', DemoDato(0, 115)},
        {kFeriepenge, 25, u'F', u'E', DemoDato(0, 116)},
    });
    for (const auto &[linie, type] : {std::pair{1, "U"}, std::pair{3, "P"}, std::pair{5, "R"}, std::pair{6, "R"}})
        Execute(std::string("UPDATE postering SET posterings_type = '") + type + "' WHERE id = ?1", ider[linie]);
    TfrmKontokort *kort = Aabn(kFeriepenge, Aaret(0));
    ASSERT_EQ(Linier(kort).size(), 7);
    EXPECT_EQ(Markeret(kort), Par(0, 0));

    for (int gang = 0; gang < 2; ++gang) {
        kort->mniMarkerAlle->trigger();
        EXPECT_EQ(Markeret(kort), Par(117500, 134500));
    }
    EXPECT_EQ(kort->edSumSkatBelob->GetKOVValue(), 1175.0);
    kort->mniRydAlle->trigger();
    EXPECT_EQ(Markeret(kort), Par(0, 0));

    // A click in the sum cell marks the line, a second one unmarks it.
    const int foerste = 0;
    KlikSum(kort, foerste);
    EXPECT_TRUE(Linier(kort).at(foerste)->sumMarkering());
    EXPECT_EQ(Markeret(kort), Par(100000, 100000));
    KlikSum(kort, foerste);
    EXPECT_FALSE(Linier(kort).at(foerste)->sumMarkering());
    EXPECT_EQ(Markeret(kort), Par(0, 0));

    // A fetch starts the marked sums again.
    kort->mniMarkerAlle->trigger();
    kort->loadGrid();
    Vent(kort);
    EXPECT_EQ(Markeret(kort), Par(0, 0));
}

// Only the marks' rules, on lines of their own: each kind of line and a null quantity.
TEST(KontokortMarkering, EachLineCountsOnTheBasesItBelongsTo)
{
    RegisterModules();
    struct TCase
    {
        const char *Navn;
        char16_t RegnskabsType, TypeKode;
        double Skat, Drift, SkatKvantum1;
    };
    const TCase cases[] = {
        {"common", u'F', u'E', 10, 10, 2},
        {"tax", u'S', u'U', 10, 0, 2},
        {"operations", u'D', u'E', 0, 10, 0},
        {"a 'P' line lowers the sums", u'F', u'P', -10, -10, -2},
        {"internal turnover counts in operations whatever its kind", u'S', u'I', 0, 10, 0},
        {"a common reposting", u'F', u'R', 10, 10, 2},
        {"a tax reposting counts in neither", u'S', u'R', 0, 0, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        TKontokortSummerStateCO *summer = CreateNew<TKontokortSummerStateCO>();
        TKontokortPosteringStateCO *linie = CreateNew<TKontokortPosteringStateCO>();
        linie->SetregnskabsType(QChar(c.RegnskabsType));
        linie->SettypeKode(QChar(c.TypeKode));
        linie->Setbelob(10);
        linie->Setkvantum1(2);
        linie->Setkvantum2(TQ27CorbaObject::NullFloat);
        TfrmKontokort::OpdaterMarkeretSum(summer, linie, true);
        EXPECT_EQ(summer->skatBelob(), c.Skat);
        EXPECT_EQ(summer->driftBelob(), c.Drift);
        EXPECT_EQ(summer->skatKvantum1(), c.SkatKvantum1);
        // The null quantity is left out.
        EXPECT_EQ(summer->skatKvantum2(), 0.0);
        TfrmKontokort::OpdaterMarkeretSum(summer, linie, false);
        EXPECT_EQ(summer->skatBelob(), 0.0);
        EXPECT_EQ(summer->driftBelob(), 0.0);
        EXPECT_EQ(summer->skatKvantum1(), 0.0);
        linie->Free();
        summer->Free();
    }
}

// The voucher symbol opens an e-invoice page with its target; "Vi&s bilag" opens the address as it is;
// an address that is no web address is not handed to the desktop.
TEST_F(KontokortTest, AVoucherOpensOnlyAsAWebAddress)
{
    const QStringList ider = Gem({
        {kFeriepenge, 100, u'F', u'E', DemoDato(0, 110)},
        {kFeriepenge, 100, u'F', u'E', DemoDato(0, 111)},
        {kFeriepenge, 100, u'F', u'E', DemoDato(0, 112)},
    });
    Execute("UPDATE postering SET url_oprindelse = 'A', url = 'https://arkiv.example/vis?id=7' WHERE id = ?1", ider[0]);
    Execute("UPDATE postering SET url_oprindelse = 'A', url = 'file:///etc/passwd' WHERE id = ?1", ider[1]);
    TfrmKontokort *kort = Aabn(kFeriepenge, Aaret(0));
    ASSERT_EQ(Linier(kort).size(), 3);
    EXPECT_EQ(Linier(kort).at(0)->bilagSymbol(), QStringLiteral("i"));

    // "Vi&s bilag" is there for a line with a link only.
    for (const auto &[linie, link] : {std::pair{2, false}, std::pair{0, true}}) {
        kort->gridPosteringer->SetRow(kort->gridPosteringer->FixedRows() + linie);
        kort->UpdateControlStates();
        EXPECT_EQ(kort->mniVisBilag->isEnabled(), link) << linie;
    }

    Klik(kort, 9, 0);
    kort->mniVisBilag->trigger();
    EXPECT_EQ(FAabnet,
        (QStringList{QStringLiteral("https://arkiv.example/vis?id=7&efakturaTarget=1"),
            QStringLiteral("https://arkiv.example/vis?id=7")}));
    EXPECT_FALSE(kort->frameErrorPanel->HarFejlkode(1512124));

    FAabnet.clear();
    Klik(kort, 9, 1);
    EXPECT_TRUE(FAabnet.isEmpty());
    EXPECT_TRUE(kort->frameErrorPanel->HarFejlkode(1512124));
}

// The comment text: the voucher, then the archive's comment and the e-invoice note, each wrapped at
// 200 characters where a blank, tab or hyphen allows.
TEST(KontokortKommentar, TheCommentTextHoldsTheVoucherTheCommentAndTheNote)
{
    RegisterModules();
    const QString lang = QString(150, u'a') + QStringLiteral(" ") + QString(100, u'b');
    struct TCase
    {
        const char *Navn;
        QString Kommentar, Note, Tekst;
    };
    const QString bilag = QStringLiteral("Bilagsnummer: 33 \r\n\r\n");
    const QString fraArkiv = QStringLiteral("Dette er en kommentar fra arkiv:\r\n\r\n");
    const TCase cases[] = {
        {"comment", QStringLiteral("ok"), QString(), bilag + fraArkiv + QStringLiteral("ok")},
        {"note", QString(), QStringLiteral("Note"), bilag + QStringLiteral("Note")},
        {"both", QStringLiteral("ok"), QStringLiteral("Note"), bilag + fraArkiv + QStringLiteral("ok\r\n\r\nNote")},
        {"a long comment", lang, QString(),
            bilag + fraArkiv + QString(150, u'a') + QStringLiteral(" \r\n") + QString(100, u'b')},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        TKontokortPosteringStateCO *linie = CreateNew<TKontokortPosteringStateCO>();
        linie->SetbilagPostering(33);
        linie->SetarkivKommentar(c.Kommentar);
        linie->SeteFakturaNote(c.Note);
        EXPECT_EQ(TfrmKontokort::KommentarTekst(linie), c.Tekst);
        linie->Free();
    }
}

TEST(KontokortAdresse, AnEInvoicePageAsksForItsTarget)
{
    const std::pair<const char *, const char *> cases[] = {
        {"https://arkiv/vis?ID=7", "https://arkiv/vis?ID=7&efakturaTarget=1"},
        {"https://arkiv/vis?id=7", "https://arkiv/vis?id=7&efakturaTarget=1"},
        {"https://arkiv/bilag/7", "https://arkiv/bilag/7"},
    };
    for (const auto &[adresse, aabnes] : cases)
        EXPECT_EQ(TfrmKontokort::BilagsAdresse(QString::fromLatin1(adresse)), QString::fromLatin1(aabnes)) << adresse;
}

// VisKontokort: nothing without an account; without a period the task choice's, the current year;
// opened on last year, with "Sidste år" checked.
TEST_F(KontokortTest, VisKontokortOpensOnTheTaskChoicesPeriod)
{
    TfrmKontokort::VisKontokort(nullptr, nullptr, false, nullptr, nullptr, -1, -1, true);

    for (const bool aktueltAar : {true, false}) {
        SCOPED_TRACE(aktueltAar ? "this year" : "last year");
        int fra = 0;
        bool sidsteAar = false;
        QPoint sted;
        VedDialog<TfrmKontokort>(qApp, [&](TfrmKontokort *Kort) {
            Vent(Kort);
            fra = Kort->VistPeriode()->fraDato()->AsInteger();
            sidsteAar = Kort->rbSidsteAar->isChecked();
            sted = Kort->pos();
            Kort->btnOk->click();
        });
        TfrmKontokort::VisKontokort(nullptr, nullptr, false, Konto(kFoder), nullptr, 5, 20, aktueltAar);
        EXPECT_EQ(fra, DemoDato(aktueltAar ? 0 : 1, 101));
        EXPECT_EQ(sidsteAar, !aktueltAar);
        EXPECT_EQ(sted, QPoint(5, 20));
    }
}

// The account field and the codes: Enter in the field fetches the account typed; unticking "Vis &alle
// koder" only enables the code fields.
TEST_F(KontokortTest, TheAccountFieldChoosesTheAccount)
{
    Gem({
        {kFeriepenge, 1000, u'F', u'E', DemoDato(0, 110)},
        {kMineralfoder, 400, u'F', u'E', DemoDato(0, 116)},
    });
    // The task selection's new account: an empty field, nothing found.
    TfrmKontokort *kort = Aabn(0, Aaret(0));
    EXPECT_EQ(kort->kontonummer->text().trimmed(), QString());
    EXPECT_EQ(Vist(kort).Linier, 0);
    EXPECT_FALSE(kort->frameErrorPanel->HarFejl());

    kort = Aabn(kFeriepenge, Aaret(0));
    EXPECT_EQ(Vist(kort).Linier, 1);
    EXPECT_FALSE(kort->edV->isEnabled());

    kort->cbVisAlleKoder->setChecked(false);
    EXPECT_TRUE(kort->edV->isEnabled());
    EXPECT_TRUE(kort->edProd->isEnabled());
    EXPECT_FALSE(kort->reqFremsoeg->HasWaitingRequest());
    kort->cbVisAlleKoder->setChecked(true);

    kort->kontonummer->setFocus();
    kort->kontonummer->selectAll();
    QTest::keyClicks(kort->kontonummer, QStringLiteral("201005"));
    QTest::keyClick(kort->kontonummer, Qt::Key_Return);
    Vent(kort);
    const TSummer vist = Vist(kort);
    const TSummer databasen = Databasen(kMineralfoder, kMineralfoder, Aaret(0));
    EXPECT_EQ(vist.Linier, databasen.Linier);
    EXPECT_EQ(vist.Skat, databasen.Skat);
    EXPECT_EQ(kort->lbBilledKode->text(), QStringLiteral("DO"));

    // Leaving the field for another control fetches the account typed there.
    kort->kontonummer->setFocus();
    kort->kontonummer->selectAll();
    QTest::keyClicks(kort->kontonummer, QStringLiteral("411000"));
    QTest::keyClick(kort->kontonummer, Qt::Key_Tab);
    Vent(kort);
    EXPECT_EQ(Vist(kort).Skat, 100000);
}

// The plain period dialog: without the check anything passes, with it the dates must make a period.
TEST_F(KontokortTest, ThePeriodDialogChecksOnlyWhenAsked)
{
    struct TCase
    {
        const char *Navn;
        bool Valider;
        const char *Fra, *Til;
        bool Accepteres;
    };
    const TCase cases[] = {
        {"empty, unchecked", false, "", "", true},
        {"empty, checked", true, "", "", false},
        {"to before from", true, "0201", "0101", false},
        {"a period", true, "0101", "3112", true},
    };
    const QString aar = QString::number(DemoDato(0, 0) / 10000 % 100).rightJustified(2, u'0');
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        FBeskeder.clear();
        bool aaben = false;
        VedDialog<TfrmPeriodeDialog>(qApp, [&](TfrmPeriodeDialog *Dialog) {
            for (const auto &[felt, tekst] :
                {std::pair{Dialog->edFraDato, c.Fra}, std::pair{Dialog->edTilDato, c.Til}}) {
                felt->setFocus();
                felt->selectAll();
                QTest::keyClick(felt, Qt::Key_Delete);
                if (*tekst)
                    QTest::keyClicks(felt, QString::fromLatin1(tekst) + aar);
            }
            Dialog->btnOk->click();
            aaben = Dialog->isVisible();
            if (aaben)
                Dialog->btnAnnuller->click();
        });
        TKOVDate fra;
        TKOVDate til;
        const bool ok = VisPeriodeDialog(&fra, &til, QStringLiteral("Periode"), nullptr, c.Valider);
        EXPECT_EQ(ok, c.Accepteres);
        EXPECT_EQ(aaben, !c.Accepteres);
        EXPECT_EQ(FBeskeder.isEmpty(), c.Accepteres);
        if (ok && QByteArray(c.Fra).size() > 0) {
            EXPECT_EQ(fra.AsInteger(), DemoDato(0, 101));
            EXPECT_EQ(til.AsInteger(), DemoDato(0, 1231));
        }
    }
}

// "S&end faktura PDF" is for an invoice's line on a debtor account, while the grid has the focus: it hands
// the invoicing the line's invoice number and the shown period.
TEST_F(KontokortTest, SendInvoicePdfHandsTheInvoicingTheLinesInvoiceInThePeriod)
{
    const int dato = DemoDato(0, 301);
    for (const auto &[loebenr, idfelt1, idfelt2] : {std::tuple{900001, "FA", 1006}, std::tuple{900002, "XX", 1007}})
        Execute("INSERT INTO eksternpostering (system_nummer, posterings_dato, posterings_type, indberetter_kode, "
                "posteringsundertype, loebenummer, bilag, konto, tekst, belob_oere, belob_moms_oere, kode_moms, "
                "idfelt1, idfelt2, ajour_dato, ajour_ini) VALUES (5001, "
            + std::to_string(dato) + ", 'E', ' ', '', " + std::to_string(loebenr) + ", 1, 220001, 'Faktura', 12500, "
            + "0, 0, '" + idfelt1 + "', " + std::to_string(idfelt2) + ", " + std::to_string(dato) + ", 'DEMO')");
    struct
    {
        int Antal = 0;
        int FakturaNr = 0, Fra = 0, Til = 0;
    } sendt;
    const auto gendan = RegistrerTjeneste<TSendFakturaPdf>([&sendt](TfmErrorPanel *, int Nr, int Fra, int Til) {
        ++sendt.Antal;
        sendt.FakturaNr = Nr;
        sendt.Fra = Fra;
        sendt.Til = Til;
    });
    const auto tilbage = qScopeGuard([&gendan] { RegistrerTjeneste<TSendFakturaPdf>(gendan); });
    TfrmKontokort *kort = Aabn(220001, Aaret(0));
    ASSERT_EQ(Linier(kort).size(), 2);
    kort->gridPosteringer->setFocus();
    const int fa = Linier(kort).at(0)->idfelt1() == QLatin1String("FA") ? 0 : 1;
    // Only the invoice's line may be sent.
    for (const auto &[linie, aktiv] : {std::pair{1 - fa, false}, std::pair{fa, true}}) {
        kort->gridPosteringer->SetRow(kort->gridPosteringer->FixedRows() + linie);
        EXPECT_EQ(kort->KanSendeFaktura(), aktiv) << linie;
    }
    kort->mniSendfakturaPDF->trigger();
    EXPECT_EQ(sendt.Antal, 1);
    EXPECT_EQ(sendt.FakturaNr, 1006);
    EXPECT_EQ(sendt.Fra, DemoDato(0, 101));
    EXPECT_EQ(sendt.Til, DemoDato(0, 1231));
}

} // namespace FKontokortTest

} // namespace StandinTest
