// The posting grid frame against the stand-in, hosted in a bare product form as the cash-book screen
// hosts it: Østergård (10001) opens on the first page of its postings in key order and pages further
// postings in each way; a line typed with the keyboard is handed to the save thread and stored once; a
// line the server refuses turns red and keeps the screen from being left; rows are undone and deleted;
// the column sequence and the field skipping follow the setup; Vestergård (10002) without opening
// balances opens read-only.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QTest>

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bankdata/forms/BankdataModule.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/controlclasses/PosteringGridController.h"
#include "modules/kasseregistrering/controlclasses/PosteringSaveThread.h"
#include "modules/kasseregistrering/forms/KasseregistreringModule.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kontokoblinger/forms/KontokoblingerModule.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/kasseregistrering/forms/DatoTastning.h"

namespace StandinTest {
namespace framePosteringsGridTest {

constexpr int kKreds = 4;
constexpr int kVentMs = 20000;
// A voucher number the demo data does not use.
constexpr int kBilag = 77001;
const QColor kHimmelblaa(166, 202, 240);
const QColor kRoed(255, 0, 0);

// The product form around the frame, with the error panel the frame reports to.
class TVaert : public TfrmQ27
{
public:
    TVaert()
    {
        using namespace Q27Layout;
        Build(this, Column({Q27_CONTROL(fmPosteringsGrid).Stretch(1), Q27_CONTROL(fmErrorPanel)}));
        fmPosteringsGrid->SetFejlpanel(fmErrorPanel);
        resize(1100, 600);
    }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override
    {
        return VisFejlIPanel(fmErrorPanel, Error, Control);
    }

    TfmPosteringsGrid *fmPosteringsGrid = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
};

class PosteringsGridTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.Brugertype = std::nullopt, .Ejendom = 0, .BrugerNavn = true}; }

    void SetUp() override
    {
        RegisterGenerelClasses();
        RegisterHovedmodulClasses();
        RegisterKontoplanClasses();
        RegisterOpsaetningClasses();
        RegisterKasseregistreringModule();
        RegisterKontokoblingerModule();
        RegisterBankdataModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            FStile.append(Request.Flags);
            return FSvar;
        });
    }

    void TearDown() override
    {
        FVaert.reset();
        SetMessageBoxHook(nullptr);
        StandinPaaloggetTest::TearDown();
    }

    // Opens the property and the frame on it, and waits for the first page.
    void Aabn(int Ejendom)
    {
        FSystem->SetAktuelKredsnr(kKreds);
        FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(kKreds, Ejendom, false));
        ASSERT_TRUE(FSystem->aktueltMedlem());
        FVaert = std::make_unique<TVaert>();
        FVaert->show();
        // Short-cuts work in the active window only.
        QApplication::setActiveWindow(FVaert.get());
        ASSERT_TRUE(Vent([this] { return Frame()->ListeStatus() == 1; }));
        ASSERT_TRUE(VentPaaHentning(Frame()));
        Grid()->setFocus();
    }

    TfmPosteringsGrid *Frame() const { return FVaert->fmPosteringsGrid; }
    TQ27Grid *Grid() const { return Frame()->grPosteringer; }
    int Antal() const { return Grid()->GetObjectList()->Count(); }
    TEksternposteringStateCO *Postering(int Index) const
    {
        return static_cast<TEksternposteringStateCO *>(Grid()->GetObjectList()->Objects(Index));
    }
    int DataRaekke() const { return Grid()->Row() - Grid()->FixedRows(); }

    // The text colour of a row's date cell as the grid paints it.
    QColor Tekstfarve(int Index) const
    {
        QColor baggrund = Qt::white;
        QColor tekst = Qt::black;
        QFont skrift;
        TObjectColumn *dato = Grid()->GetColumnByGridCol(0);
        Grid()->CellColors(0, Index + Grid()->FixedRows(), dato, baggrund, tekst, skrift);
        return tekst;
    }

    // Moves to the empty new line and types a posting into it with the keyboard, field by field as the
    // cursor goes (Tab, or the field's own skip when it is full), then leaves it with Enter.
    void TastLinie(int Dato, int Bilag, const QString &Konto, const QString &Beloeb)
    {
        Grid()->GotoCell(0, Grid()->RowCount() - 1);
        QApplication::processEvents();
        const QString dato = QStringLiteral("%1%2%3")
                                 .arg(Dato % 100, 2, 10, QLatin1Char('0'))
                                 .arg(Dato / 100 % 100, 2, 10, QLatin1Char('0'))
                                 .arg(Dato / 10000 % 100, 2, 10, QLatin1Char('0'));
        const QHash<QString, QString> vaerdier
            = {{QStringLiteral("posteringsDato"), dato}, {QStringLiteral("bilagPostering"), QString::number(Bilag)},
                {QStringLiteral("kontonummer"), Konto}, {QStringLiteral("belob"), Beloeb}};
        for (int trin = 0; trin < 30; ++trin) {
            CelleEditor();
            const TObjectColumn *kolonne = Grid()->GetColumnByGridCol(Grid()->Col());
            const QString navn = Grid()->ColPropName(kolonne);
            const int kol = Grid()->Col();
            // A value shown in the field is typed over.
            if (auto *felt = qobject_cast<QLineEdit *>(QApplication::focusWidget()); felt && !felt->text().isEmpty())
                QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), vaerdier.value(navn));
            if (navn == QLatin1String("belob")) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                return;
            }
            if (Grid()->Col() == kol)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ADD_FAILURE() << "the amount was never reached";
    }

    // The cell editor once it takes keys: the grid refuses them while the loader fetches a page, and it opens
    // its editor through posted events.
    QWidget *CelleEditor() const
    {
        EXPECT_TRUE(Vent([this] { return Grid()->tasterAktive() && Grid()->EditorHasFocus(); }));
        return QApplication::focusWidget();
    }

    qint64 Gemte(int Bilag) const
    {
        return Count("SELECT count(*) FROM eksternpostering WHERE bilag = ?1", QString::number(Bilag));
    }

    // The posting of the grid with the voucher number; null when none.
    TEksternposteringStateCO *MedBilag(int Bilag) const
    {
        for (int i = 0; i < Antal(); ++i) {
            if (Postering(i)->bilagPostering() == Bilag)
                return Postering(i);
        }
        return nullptr;
    }

    // Processes events until Ready holds, at most kVentMs.
    static bool Vent(const std::function<bool()> &Ready)
    {
        QElapsedTimer tid;
        tid.start();
        while (!Ready()) {
            if (tid.elapsed() > kVentMs)
                return false;
            QTest::qWait(10);
        }
        return true;
    }

    std::unique_ptr<TVaert> FVaert;
    QStringList FBeskeder;
    QList<int> FStile;
    // The button every box is answered with.
    int FSvar = KOVMessageBox::IDOK;
};

bool IKoeglerOrden(const TEksternposteringStateCO *A, const TEksternposteringStateCO *B)
{
    auto noegle = [](const TEksternposteringStateCO *P) {
        return std::make_tuple(P->posteringsDato()->AsInteger(), P->posteringsType(), P->indberetterKode(),
            P->posteringsundertype(), P->lobenummerPostering());
    };
    return noegle(A) <= noegle(B);
}

TEST_F(PosteringsGridTest, TheFirstPageShows85PostingsInKeyOrderAndPagesIn40MoreEachWay)
{
    Aabn(10001);
    ASSERT_EQ(Antal(), 85);
    for (int i = 1; i < Antal(); ++i)
        ASSERT_TRUE(IKoeglerOrden(Postering(i - 1), Postering(i))) << i;
    // Without a start date the cursor goes to the last posting.
    EXPECT_EQ(DataRaekke(), 84);
    TEksternposteringStateCO *sidste = Postering(84);

    // Up towards the first loaded posting: 40 earlier ones come in before it.
    Grid()->SetTopRow(Grid()->FixedRows());
    ASSERT_TRUE(Vent([this] { return Antal() == 125; })) << Antal();
    ASSERT_TRUE(Vent([this] { return !Frame()->Hentekontroller()->henter(); }));
    EXPECT_EQ(Frame()->ListeStatus(), 2);
    for (int i = 1; i < Antal(); ++i)
        ASSERT_TRUE(IKoeglerOrden(Postering(i - 1), Postering(i))) << i;
    EXPECT_EQ(Postering(124), sidste);

    // The newest posting is the last one: paging forward ends without rows.
    Grid()->SetTopRow(Grid()->RowCount() - 1);
    EXPECT_TRUE(Vent([this] { return Frame()->Hentekontroller()->slutNaaet(); }));
}

TEST_F(PosteringsGridTest, PagesOfTheControllerFollowTheKeyOfTheLoadedPosting)
{
    Aabn(10001);
    TPosteringGridController *side = Frame()->Sidekontroller();
    TEksternposteringStateCO *foerste = Postering(0);
    const int noegle = side->KeyValue(foerste);
    ASSERT_GE(noegle, 1);
    // Keys below -1 and keys of no loaded posting read nothing.
    for (int ukendt : {-2, -7, noegle + 1000}) {
        std::unique_ptr<TKOVObjectList> tom(side->laesFraServer(ukendt, true, 40));
        EXPECT_EQ(tom->Count(), 0) << ukendt;
    }
    std::unique_ptr<TKOVObjectList> foer(side->laesFraServer(noegle - 1, false, 40));
    ASSERT_EQ(foer->Count(), 40);
    EXPECT_TRUE(IKoeglerOrden(static_cast<TEksternposteringStateCO *>(foer->Objects(39)), foerste));
    EXPECT_NE(foer->Objects(39), foerste);
    std::unique_ptr<TKOVObjectList> efter(side->laesFraServer(noegle + 1, true, 40));
    ASSERT_EQ(efter->Count(), 40);
    EXPECT_EQ(efter->Objects(0), Postering(1));
    foer->ClearItems();
    efter->ClearItems();
}

TEST_F(PosteringsGridTest, ATypedLineIsValidatedAndSavedOnceSkyBlueWhileQueued)
{
    Aabn(10001);
    TastLinie(DemoDato(0, 305), kBilag, QStringLiteral("201000"), QStringLiteral("-1250,40"));
    TEksternposteringStateCO *ny = MedBilag(kBilag);
    ASSERT_TRUE(ny);
    // The line left is queued: sky blue until it is saved.
    const int raekke = int(Grid()->GetObjectList()->IndexOf(ny));
    EXPECT_TRUE(Frame()->GemmeTraad()->IsQueued(ny));
    EXPECT_EQ(Tekstfarve(raekke), kHimmelblaa);
    ASSERT_TRUE(Frame()->VentPaaGemning());
    EXPECT_EQ(ny->Error(), nullptr);
    EXPECT_NE(Tekstfarve(raekke), kHimmelblaa);
    EXPECT_NE(Tekstfarve(raekke), kRoed);
    EXPECT_EQ(Gemte(kBilag), 1);
    EXPECT_EQ(Count("SELECT belob_oere FROM eksternpostering WHERE bilag = ?1", QString::number(kBilag)), -125040);
    EXPECT_EQ(Count("SELECT posterings_dato FROM eksternpostering WHERE bilag = ?1", QString::number(kBilag)),
        DemoDato(0, 305));
    EXPECT_TRUE(Frame()->KanForlade());
    EXPECT_EQ(Gemte(kBilag), 1);
}

// The contrast of two colours as the eye reads text on a background (1 to 21; 4.5 reads well).
double Kontrast(const QColor &A, const QColor &B)
{
    const auto lys = [](const QColor &C) {
        const auto kanal = [](double V) { return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4); };
        return 0.2126 * kanal(C.redF()) + 0.7152 * kanal(C.greenF()) + 0.0722 * kanal(C.blueF());
    };
    const double a = lys(A);
    const double b = lys(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST_F(PosteringsGridTest, AWaitingLineOnTheCurrentRowKeepsReadableText)
{
    Aabn(10001);
    TastLinie(DemoDato(0, 306), kBilag, QStringLiteral("201000"), QStringLiteral("-12500"));
    TEksternposteringStateCO *ny = MedBilag(kBilag);
    ASSERT_TRUE(ny);
    const int raekke = int(Grid()->GetObjectList()->IndexOf(ny)) + Grid()->FixedRows();
    // The save waits for the GUI thread, which handles no event here: the line stays queued.
    Grid()->GotoCell(0, raekke);
    ASSERT_EQ(Grid()->Row(), raekke);
    // Both shades of the current row: with the focus in the grid and elsewhere.
    QLineEdit andetFelt(FVaert.get());
    andetFelt.show();
    for (const bool fokus : {true, false}) {
        if (!fokus)
            andetFelt.setFocus();
        ASSERT_EQ(Grid()->HarFokus(), fokus);
        ASSERT_TRUE(Frame()->GemmeTraad()->IsQueued(ny));
        for (int kolonne = Grid()->FixedCols(); kolonne < Grid()->ColCount(); ++kolonne) {
            QColor baggrund = Grid()->Color();
            QColor tekst = Qt::black;
            QFont skrift;
            Grid()->CellColors(kolonne, raekke, Grid()->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
            EXPECT_GE(Kontrast(tekst, baggrund), 4.5)
                << "column " << kolonne << (fokus ? " focused: " : ": ") << tekst.name().toStdString() << " on "
                << baggrund.name().toStdString();
        }
    }
    ASSERT_TRUE(Frame()->VentPaaGemning());
    EXPECT_EQ(Gemte(kBilag), 1);
}

TEST_F(PosteringsGridTest, ALineOnAnAccountOutsideTheChartTurnsRedAndKeepsTheScreen)
{
    Aabn(10001);
    TastLinie(DemoDato(0, 305), kBilag + 1, QStringLiteral("444400"), QStringLiteral("100"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    TEksternposteringStateCO *afvist = MedBilag(kBilag + 1);
    ASSERT_TRUE(afvist);
    const auto *fejl = dynamic_cast<const TMultiError *>(afvist->Error());
    ASSERT_TRUE(fejl);
    ASSERT_GE(fejl->Count(), 1);
    EXPECT_EQ(fejl->GetError(0)->Code(), 1610001);
    const int raekke = int(Grid()->GetObjectList()->IndexOf(afvist));
    EXPECT_EQ(Tekstfarve(raekke), kRoed);
    EXPECT_EQ(Gemte(kBilag + 1), 0);

    // Away from it, the leave check refuses with the count and puts the cursor on it.
    Grid()->GotoCell(0, Grid()->FixedRows());
    EXPECT_EQ(Frame()->AntalFejlramte(true, false, nullptr, nullptr), 1);
    FBeskeder.clear();
    FStile.clear();
    EXPECT_FALSE(Frame()->KanForlade());
    // The warning box of error 1610184, with the count of postings in error.
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FBeskeder.first(),
        QStringLiteral("Der er 1 posteringer med fejl. Ret dem, før du forlader kasseregistreringen."));
    EXPECT_EQ(FStile.first() & 0xF0, 48);
    EXPECT_EQ(Frame()->AktuelPostering(), afvist);
}

// A code the property does not have, typed into a stored line, turns the line red with the refusal the
// server would give when the row is left, and the stored posting keeps its code.
TEST_F(PosteringsGridTest, ACodeThePropertyDoesNotHaveTurnsTheLineRedAndIsNotStored)
{
    Aabn(10001);
    const struct
    {
        const char *Kolonne; // empty: the Be column
        const char *Vaerdi;
        int Code;
    } tilfaelde[] = {
        {"kodeMoms", "9", 1610011},
        {"kodeSted", "39", 1610012},
        {"kodeProduktionsgren", "4459", 1610013},
        {"", "9", 1610010},
    };
    int bilag = kBilag + 10;
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Kolonne);
        TastLinie(DemoDato(0, 305), ++bilag, QStringLiteral("201000"), QStringLiteral("100"));
        ASSERT_TRUE(Frame()->VentPaaGemning());
        TEksternposteringStateCO *linie = MedBilag(bilag);
        ASSERT_TRUE(linie);
        ASSERT_EQ(linie->Error(), nullptr);
        int kolonne = Frame()->BeKolonne();
        if (*t.Kolonne) {
            ASSERT_TRUE(Grid()->FindColumnByProperty(QString::fromLatin1(t.Kolonne), false, kolonne));
        }
        Grid()->GotoCell(kolonne, Grid()->FixedRows() + int(Grid()->GetObjectList()->IndexOf(linie)));
        QApplication::processEvents();
        QWidget *editor = CelleEditor();
        if (auto *felt = qobject_cast<QLineEdit *>(editor); felt && !felt->text().isEmpty())
            QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QString::fromLatin1(t.Vaerdi));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        ASSERT_TRUE(Frame()->VentPaaGemning());
        ASSERT_TRUE(linie->Error());
        EXPECT_EQ(linie->Error()->Code(), t.Code);
        EXPECT_EQ(Tekstfarve(int(Grid()->GetObjectList()->IndexOf(linie))), kRoed);
        EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE bilag = ?1 AND (kode_moms = 9 OR kode_sted = 39 "
                        "OR kode_produktionsgren = 4459 OR kode_betalingsart = 9)",
                      QString::number(bilag)),
            0);
        Frame()->FortrydPostering(linie);
    }
}

TEST_F(PosteringsGridTest, TheFrameClosedWhileASaveAndAPageAreUnderWayLosesNothing)
{
    Aabn(10001);
    TastLinie(DemoDato(0, 306), kBilag + 2, QStringLiteral("201000"), QStringLiteral("75"));
    ASSERT_TRUE(MedBilag(kBilag + 2));
    // Earlier postings are being paged in as well when the frame goes.
    Grid()->SetTopRow(Grid()->FixedRows());
    FVaert.reset();
    EXPECT_TRUE(Vent([this] { return Gemte(kBilag + 2) == 1; }));
    QTest::qWait(200);
    EXPECT_EQ(Gemte(kBilag + 2), 1);
}

TEST_F(PosteringsGridTest, ThePostingSavedWhileTheCursorStaysOnItGetsTheChangeHandlerAfterItsSave)
{
    Aabn(10001);
    TEksternposteringStateCO *postering = Postering(Antal() - 1);
    Grid()->GotoCell(Frame()->TekstKolonne(), Grid()->RowOfObject(postering));
    QTest::keyClicks(CelleEditor(), QStringLiteral("Rettet"));
    // Committed where it stands, as a confirmed question commits it again.
    ASSERT_TRUE(Grid()->UpdateCurrentRow());
    // The save thread may already have taken it; its notice reaches the frame only through the events
    // that the wait below runs.
    int kald = 0;
    TfmPosteringsGrid *frame = Frame();
    frame->pocMain->SetOnKOVChange([frame, postering, &kald](QObject *) {
        if (frame->AktuelPostering() == postering)
            ++kald;
        frame->pocMainKOVChange();
    });
    ASSERT_TRUE(Frame()->VentPaaGemning());
    EXPECT_EQ(kald, 1);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'Rettet'"), 1);
}

TEST_F(PosteringsGridTest, TheQuestionsOfAChangeInAReconciledPeriodAreAskedAndTheirSumKept)
{
    Aabn(10001);
    // Last year's December is reconciled, checked and checked in the statement: four questions.
    TastLinie(DemoDato(1, 1215), kBilag + 3, QStringLiteral("201000"), QStringLiteral("10"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    TEksternposteringStateCO *postering = MedBilag(kBilag + 3);
    ASSERT_TRUE(postering);
    const auto *fejl = dynamic_cast<const TPosteringError *>(postering->Error());
    ASSERT_TRUE(fejl);
    ASSERT_EQ(fejl->Count(), 4);
    struct TTilfaelde
    {
        int Svar;
        bool Accepteret;
        int Bokse;
        int Sum;
    };
    // No to the first ends the round; Yes to all keeps the sum of the four numbers 8, 1, 2 and 4.
    const TTilfaelde tilfaelde[] = {{KOVMessageBox::IDNO, false, 1, 0}, {KOVMessageBox::IDYES, true, 4, 15}};
    for (const TTilfaelde &t : tilfaelde) {
        FSvar = t.Svar;
        FBeskeder.clear();
        FStile.clear();
        EXPECT_EQ(Frame()->BekraeftSpoergsmaal(postering), t.Accepteret) << t.Svar;
        EXPECT_EQ(FBeskeder.size(), t.Bokse) << t.Svar;
        EXPECT_EQ(postering->posteringsTilstandsaendring(), t.Sum) << t.Svar;
        for (int stil : std::as_const(FStile))
            EXPECT_EQ(stil & 0xFF, 36) << stil;
    }
}

TEST_F(PosteringsGridTest, UndoRestoresTheStoredValuesAndDeleteRemovesTheRowOnTheServer)
{
    Aabn(10001);
    const int sidste = Antal() - 1;
    TEksternposteringStateCO *postering = Postering(sidste);
    const QString id = postering->ObjectID();
    const QString gemt = postering->tekstPostering();
    ASSERT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE id = ?1", id), 1);

    // A changed text is undone from the server's values and nothing is saved.
    Grid()->GotoCell(Frame()->TekstKolonne(), sidste + Grid()->FixedRows());
    QTest::keyClick(CelleEditor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Fortrudt"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(postering->tekstPostering(), QStringLiteral("Fortrudt"));
    ASSERT_TRUE(Frame()->mniFortryd->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(postering->tekstPostering(), gemt);
    ASSERT_TRUE(Frame()->VentPaaGemning());
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'Fortrudt'"), 0);

    const int foer = Antal();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Antal(), foer - 1);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE id = ?1", id), 0);
}

TEST_F(PosteringsGridTest, AFailedDeleteKeepsTheRowAndShowsItsError)
{
    Aabn(10001);
    TEksternposteringStateCO *postering = Postering(Antal() - 1);
    const int foer = Antal();
    ASSERT_EQ(FServer->Stop(), 0);
    Frame()->SletPostering(postering);
    EXPECT_EQ(Antal(), foer);
    ASSERT_TRUE(postering->Error());
    EXPECT_TRUE(FVaert->fmErrorPanel->HarFejlkode(postering->Error()->Code()));
    EXPECT_EQ(Tekstfarve(Antal() - 1), kRoed);
}

// The stand-in deletes the posting and loses the answer: the client finds it gone and sends the deletion no
// more, so the row goes without an error, as after an answered deletion.
class PosteringsGridTabtSletningTest : public PosteringsGridTest
{
protected:
    QStringList ServerArgs() const override
    {
        return PosteringsGridTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("KasseregistreringFacade.deletePostering:1");
    }
};

TEST_F(PosteringsGridTabtSletningTest, ADeletionWhoseAnswerIsLostRemovesTheRowOnce)
{
    Aabn(10001);
    const int foer = Antal();
    TEksternposteringStateCO *postering = Postering(foer - 1);
    const QString id = postering->ObjectID();
    Frame()->SletPostering(postering);
    EXPECT_EQ(Antal(), foer - 1);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE id = ?1", id), 0);
    EXPECT_EQ(FServer->Log().count(QLatin1String("deletePostering")), 1);
    EXPECT_FALSE(FVaert->fmErrorPanel->HarFejl());
}

TEST_F(PosteringsGridTest, TheBeAndTekstColumnsAndAnAcceptedWarningFollowTheTypedValues)
{
    Aabn(10001);
    struct TTilfaelde
    {
        const char *Be;
        int Betalingsart;
        QChar Ajour;
        int Moms;
    };
    // A number is the payment type; any other text its first letter, "I" clearing the VAT code too.
    const TTilfaelde tilfaelde[] = {
        {"I", KOVEmptyValue::Integer, u'I', 0},
        {"12", 12, u' ', 3},
        {"", KOVEmptyValue::Integer, u' ', 3},
    };
    for (const TTilfaelde &t : tilfaelde) {
        auto *postering = CreateNew<TEksternposteringStateCO>();
        postering->SetkodeMoms(3);
        TKOVError *fejl = nullptr;
        Grid()->DoSetValue(postering, Frame()->BeKolonne(), QString::fromLatin1(t.Be), fejl);
        EXPECT_EQ(postering->kodeBetalingsart(), t.Betalingsart) << t.Be;
        EXPECT_EQ(postering->kodeAjour(), t.Ajour) << t.Be;
        EXPECT_EQ(postering->kodeMoms(), t.Moms) << t.Be;
        QVariant vist;
        Grid()->OnKOVGetValue()(Grid(), postering, TfmPosteringsGrid::BeKolonneDesign, vist);
        EXPECT_EQ(vist.toString(), QString::fromLatin1(t.Be).trimmed()) << t.Be;
        TKOVForretningsKlasse::Free(postering);
    }

    // Clearing the text shows the chart's text again; an amount withdraws an accepted warning, an account not.
    auto *postering = CreateNew<TEksternposteringStateCO>();
    TKOVError *fejl = nullptr;
    Grid()->DoSetValue(postering, Frame()->TekstKolonne(), QStringLiteral("Egen tekst"), fejl);
    EXPECT_FALSE(postering->tekstFraKontoplan());
    Grid()->DoSetValue(postering, Frame()->TekstKolonne(), QString(), fejl);
    EXPECT_TRUE(postering->tekstFraKontoplan());
    int kontoKolonne = -1;
    int beloebKolonne = -1;
    Grid()->FindColumnByProperty(QStringLiteral("kontonummer"), false, kontoKolonne);
    Grid()->FindColumnByProperty(QStringLiteral("belob"), false, beloebKolonne);
    for (const auto &[kolonne, tilbage] : {std::pair{kontoKolonne, u'A'}, std::pair{beloebKolonne, u' '}}) {
        postering->SetkodeAflusning(QLatin1Char('A'));
        Grid()->DoNewValue(postering, kolonne, fejl);
        EXPECT_EQ(postering->kodeAflusning(), QChar(tilbage)) << kolonne;
    }
    TKOVForretningsKlasse::Free(postering);
}

TEST_F(PosteringsGridTest, ColumnSequenceAndFieldSkippingFollowTheSetup)
{
    Aabn(10001);
    struct TTilfaelde
    {
        int Sekvens;
        int Tekst;
        int Be;
        const char *Efter; // the property of the column after the text
    };
    const TTilfaelde tilfaelde[] = {{2, 1, 2, nullptr}, {1, 7, 5, "kommentarSymbol"}};
    for (const TTilfaelde &t : tilfaelde) {
        TGenerelOpsaetningStateCO *opsaetning = FSystem->opsaetningFacade()->hentGenerelOpsaetning(QLatin1Char('E'));
        ASSERT_TRUE(opsaetning);
        opsaetning->SetkolonneSekvensEjendom(t.Sekvens);
        FSystem->opsaetningFacade()->gemGenerelOpsaetning(QLatin1Char('E'), opsaetning);
        TKOVForretningsKlasse::Free(opsaetning);
        Frame()->IndlaesKolonneRaekkefoelge();
        EXPECT_EQ(Frame()->KolonneSekvens(), t.Sekvens);
        EXPECT_EQ(Frame()->TekstKolonne(), t.Tekst);
        EXPECT_EQ(Frame()->BeKolonne(), t.Be);
        EXPECT_EQ(Grid()->GetColumnByGridCol(t.Tekst)->DesignIndex, TfmPosteringsGrid::TekstKolonneDesign);
        EXPECT_EQ(Grid()->GetColumnByGridCol(t.Be)->DesignIndex, TfmPosteringsGrid::BeKolonneDesign);
        EXPECT_EQ(Grid()->GetColumnByGridCol(0)->PropertyName, QStringLiteral("posteringsDato"));
    }

    // The text skipped: Tab from the account passes over it.
    TKOVObjectList *felter = FSystem->kasseregistreringOverspringsOplysninger();
    ASSERT_TRUE(felter);
    for (int i = 0; i < felter->Count(); ++i) {
        auto *felt = static_cast<TFeltOverspringStateCO *>(felter->Objects(i));
        if (felt->feltNavn() == QLatin1String("tekstPostering")) {
            felt->Setvaerdier(QStringLiteral("J") + felt->vaerdier().mid(1));
            FSystem->opsaetningFacade()->gemOverspringsOplysninger(1, QLatin1Char('E'), felt);
        }
    }
    FSystem->SetkasseregistreringOverspringsOplysninger(nullptr);
    Frame()->IndlaesOverspringsfelter();
    EXPECT_TRUE(Grid()->GetColumnByGridCol(Frame()->TekstKolonne())->Omit);
    const int kontoKolonne = Frame()->TekstKolonne() - 1;
    Grid()->GotoCell(kontoKolonne, Grid()->RowCount() - 1);
    QTest::keyClick(CelleEditor(), Qt::Key_Tab);
    EXPECT_GT(Grid()->Col(), Frame()->TekstKolonne());
}

TEST_F(PosteringsGridTest, APropertyWithoutOpeningBalancesOpensReadOnly)
{
    Aabn(10002);
    EXPECT_FALSE(Frame()->PrimosaldiFindes());
    EXPECT_TRUE(Frame()->Skrivebeskyttet());
    EXPECT_TRUE(FVaert->fmErrorPanel->HarFejlkode(1610132));
    EXPECT_FALSE(Frame()->mniNyPostering->isEnabled());
    EXPECT_FALSE(Frame()->mniSletPostering->isEnabled());
    EXPECT_FALSE(Grid()->KOVMaintainEmptyLine());
    const int antal = Antal();
    QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Antal(), antal);
    // Nothing is searched in read-only mode.
    EXPECT_FALSE(Frame()->mniFind->isEnabled());
}

} // namespace framePosteringsGridTest
} // namespace StandinTest
