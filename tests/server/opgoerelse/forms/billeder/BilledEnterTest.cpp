// Working down a column of a statement picture with Enter, as DEMO on Østergård (property 10001) with the calls
// waiting on the event loop as in the program: each kind of editable cell (an amount, a quantity with a decimal, a
// whole number, a lifetime, a percentage) typed in the user's form (a comma, thousands points, a minus after the
// figure, a fraction where only whole numbers go), then Enter, with the stand-in answering at once and slow to make the
// status posting: the figure the cell shows, the postings stored and the cell the cursor stands in, the next line's
// first editable column after a stored line; a figure typed while the line is saved is stored nowhere, and keys typed
// before "Slut postering" has been seen post nothing in it. Then columns typed by a fast typist who never waits for
// the screen, against a stand-in answering at several speeds: every cell holds its own figure whole or the one it
// held, and each key refused beeps; and every refusal of a line or a cell met by the typist: the keys typed on drop
// with a beep, the refused figure kept.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "common/Maskinskriver.h"
#include "common/VedDialog.h"
#include "common/VentPaa.h"

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVBip.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVNumEdit.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVTasterEfterVisning.h"
#include "modules/opgoerelse/controlclasses/PosteringsGruppeFunktioner.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBilleder.h"
#include "modules/opgoerelse/forms/billeder/FStatusEfterposteringerLilleDialog.h"
#include "modules/opgoerelse/forms/billeder/GenerelOpgoerelsesBilledeFunktioner.h"
#include "modules/opgoerelse/forms/billeder/LinievisFunktionskaldere.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "server/opgoerelse/forms/OpgoerelseBilledeFixture.h"

// Qt's class names of screens in a named namespace would carry it: the Qt class stays anonymous.
namespace {

// The prepayments' picture with the strict proposal's caller on the unit price, a field outside the amount table:
// its change alone asks for a proposal of no changed group.
class TfrmStrengtForslag : public TfrmSkabelonBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "FP")

public:
    Q_INVOKABLE explicit TfrmStrengtForslag(QWidget *Owner = nullptr)
        : TfrmSkabelonBillede(Owner,
            TSkabelonKolonner(TSkabelonKolonner::Standard, {{"Pris", "ultimoDiverseSuppl", 6, 2, true}}),
            TSkabelonKolonner(TSkabelonKolonner::Tilknyttet, {{"Ultimo", "ultimoBelob", 13, 2}}))
    {
        RegistrerPosteringsfelter<TForeslaaEfterposteringerTrueKalder>({QStringLiteral("ultimoDiverseSuppl")});
    }
};

} // namespace

namespace StandinTest {
namespace BilledEnterTest {

constexpr int kHeleTal = KOVInvalidValueCode::HeleTal;
constexpr int kIngenEnhedspris = TGenerelOpgoerelsesBilledeFunktioner::FejlIngenEnhedspris;

// A figure typed into a kind of cell of a line, ended with Enter: what the line then shows in the cell, whether
// one status posting of the closing more is stored, and the cell the cursor stands in; then the next figure
// typed where the cursor stands.
const struct TCelle
{
    const char *Navn;
    const char *Kode;
    int Konto;
    const char *Egenskab;
    const char *Tekst;
    double Vist;
    int Afvist; // 0: stored; else the code of its refusal in the panel, the cell showing the figure it held
    int Naeste; // the account of the line the cursor stands on afterwards
    const char *NaesteEgenskab;
    const char *NaesteTekst; // typed next: at once after Enter, or during a slow save
    double NaesteVist; // shown after the next Enter, answered at once, in another cell than the first
    int Videre = 0; // typed during a slow save: the line its Enter, kept, takes the cursor on to; 0: the next line
} kCeller[] = {
    {"an amount with thousands points and a minus after it", "KK", 101000, "ultimoBelob", "4.955.603,47-", -4955603.47,
        0, 101005, "ultimoKvantum1", "-1190587,00", -1190587},
    // The picture's last line: the cursor stays in the cell.
    {"a quantity with a decimal", "KK", 101005, "ultimoKvantum1", "-1.190.587,5", -1190587.5, 0, 101005,
        "ultimoKvantum1", "7", 7},
    {"an amount before a cell of whole numbers", "EJ", 690000, "ultimoBelob", "1300,00", 1300, 0, 701000,
        "ultimoKvantum2", "-1829350", -1829350, 711000},
    {"a whole number with a zero fraction", "EJ", 711000, "ultimoKvantum2", "-3,00", -3, 0, 711000, "ultimoKvantum2",
        "7", 7},
    {"a whole number with a fraction", "EJ", 690000, "ultimoKvantum2", "4,5", 0, kHeleTal, 690000, "ultimoKvantum2",
        nullptr, 0},
    {"a lifetime with a fraction", "AOS", 641001, "levetid", "4,5", 0, kHeleTal, 641001, "levetid", nullptr, 0},
    // The demo's percentages belong to price groups: on a line that uses no unit price they are refused.
    {"a percentage on a line without a unit price", "KK", 101005, "ultimoDiverseSuppl", "12,5", 0, kIngenEnhedspris,
        101005, "ultimoDiverseSuppl", nullptr, 0},
};

// A figure whose change the user finishes in "Slut postering", then keys typed at once after Enter that the program
// gives the dialog before the user has seen it: kept through the server's answer that opens it (IVentet), or met
// as it comes on the screen. The figure is the line's value moved by Aendring.
const struct TDialogCelle
{
    const char *Navn;
    const char *Kode;
    int Konto;
    const char *Egenskab;
    double Aendring;
    const char *Taster;
    bool IVentet;
} kDialogCeller[] = {
    {"a lifetime, posted beside the line against the account the server proposes", "AOD", 641001, "levetid", 2, "abc",
        true},
    {"an income, posted on the line against an account the user types", "BS", 111000, "saldoBelob", -300, "123", false},
};

class BilledEnterTest : public OpgoerelseBilledeSkaermTest<TfrmSkabelonBillede>
{
protected:
    bool VentSomProgrammet() const override { return true; }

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

    // The property of the cell the cursor stands in.
    QString Egenskab() const
    {
        const TObjectColumn *kolonne = FForm->grPrimaerKonti->GetCurrentColumn();
        return kolonne ? kolonne->PropertyName : QString();
    }

    static std::string Status(int Konto)
    {
        return "FROM postering WHERE system_nummer = 5001 AND posterings_type = 'U' AND dato = "
            + std::to_string(DemoDato(0, 1231)) + " AND konto = " + std::to_string(Konto);
    }

    // The account of the grid's row; -1 off the lines.
    int KontoPaa(int Raekke) const
    {
        TKOVObjectList *linier = FForm->grPrimaerKonti->GetObjectList();
        const int i = Raekke - FForm->grPrimaerKonti->FixedRows();
        if (i < 0 || i >= linier->Count())
            return -1;
        auto *l = static_cast<TOpgoerelseStateCO *>(linier->Objects(i));
        return l->kontoGrund() * 100 + l->kontoSpecifikation();
    }

    TOpgoerelseStateCO *Linie(int Konto) const
    {
        const int raekke = Raekke(Konto);
        return raekke < 0 ? nullptr
                          : static_cast<TOpgoerelseStateCO *>(FForm->grPrimaerKonti->GetObjectList()->Objects(
                              raekke - FForm->grPrimaerKonti->FixedRows()));
    }

    // What the line of the account holds in the property; NaN without the line.
    double Vaerdi(int Konto, const char *Egenskab) const
    {
        TOpgoerelseStateCO *linie = Linie(Konto);
        return linie ? linie->GetPropertyByName(QString::fromLatin1(Egenskab)).toDouble() : std::nan("");
    }

    // The cursor in the cell of the account's line and the property, its editor taking the keys of the window
    // system, its text marked to be typed over.
    void TilCellen(int Konto, const char *Egenskab)
    {
        TQ27Grid *grid = FForm->grPrimaerKonti;
        int kolonne = -1;
        grid->FindColumnByProperty(QString::fromLatin1(Egenskab), false, kolonne);
        ASSERT_GE(Raekke(Konto), 0) << Konto;
        // The wait window of a slow load may have had the activation last.
        QApplication::setActiveWindow(FForm.get());
        grid->setFocus();
        grid->FocusCell(kolonne, Raekke(Konto), true);
        ASSERT_TRUE(VentPaa([this, grid] {
            return grid->Editor() && QApplication::focusWidget() == grid->Editor()
                && QGuiApplication::focusWindow() == FForm->windowHandle();
        }));
        if (auto *felt = qobject_cast<QLineEdit *>(grid->Editor()))
            felt->selectAll();
    }

    // Types the text over the cell of the account's line and the property, then Enter; Undervejs runs while the
    // line is saved, EfterMs into it.
    void SkrivOgEnter(int Konto, const char *Egenskab, const QString &Tekst, const std::function<void()> &Undervejs,
        int EfterMs = 200)
    {
        TQ27Grid *grid = FForm->grPrimaerKonti;
        int kolonne = -1;
        grid->FindColumnByProperty(QString::fromLatin1(Egenskab), false, kolonne);
        ASSERT_GE(Raekke(Konto), 0) << Konto;
        grid->setFocus();
        grid->FocusCell(kolonne, Raekke(Konto), true);
        ASSERT_TRUE(VentPaa([grid] { return grid->Editor() != nullptr; }));
        if (auto *felt = qobject_cast<QLineEdit *>(grid->Editor()))
            felt->selectAll();
        QTest::keyClicks(grid->Editor(), Tekst);
        if (Undervejs)
            QTimer::singleShot(EfterMs, Undervejs);
        QTest::keyClick(grid->Editor(), Qt::Key_Return);
    }

    // The figure typed where the focus is, then Enter, as a user working on down the column.
    static void SkrivVidere(const QString &Tekst)
    {
        QWidget *modtager = QApplication::focusWidget();
        if (!modtager)
            return;
        QTest::keyClicks(modtager, Tekst);
        QTest::keyClick(modtager, Qt::Key_Return);
    }

    // The cell's figure typed and Enter, then (answered at once) the next figure where the cursor went, or (slow)
    // the next figure typed while the line is saved, which nothing stores.
    void Trin(const TCelle &C, bool Langsom)
    {
        ASSERT_NE(AabnBillede(QString::fromLatin1(C.Kode), QSize(1400, 800)), nullptr);
        TQ27Grid *grid = FForm->grPrimaerKonti;
        const double vist = !C.Afvist ? C.Vist : Vaerdi(C.Konto, C.Egenskab);
        const double naesteFoer = Vaerdi(C.Naeste, C.NaesteEgenskab);
        const qint64 posteringer = Count("SELECT count(*) FROM postering");
        const qint64 status = Count("SELECT count(*) " + Status(C.Konto));
        const qint64 nye = C.Afvist ? 0 : 1;
        std::function<void()> undervejs;
        if (Langsom && C.NaesteTekst)
            undervejs = [&C] { SkrivVidere(QString::fromLatin1(C.NaesteTekst)); };
        SkrivOgEnter(C.Konto, C.Egenskab, QString::fromLatin1(C.Tekst), undervejs);
        ASSERT_TRUE(
            VentPaa([&] { return grid->tasterAktive() && std::abs(Vaerdi(C.Konto, C.Egenskab) - vist) < 1e-6; }));
        Koer();
        EXPECT_DOUBLE_EQ(Vaerdi(C.Konto, C.Egenskab), vist);
        if (C.Afvist)
            EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(C.Afvist));
        else
            EXPECT_EQ(FForm->frameErrorPanel->LinjeAntal(), 0);
        EXPECT_EQ(Count("SELECT count(*) " + Status(C.Konto)), status + nye);
        EXPECT_EQ(Count("SELECT count(*) FROM postering"), posteringer + nye);
        // The Enter that ended a figure typed during the save is kept: the figure after it lands on the line after.
        EXPECT_EQ(KontoPaa(grid->Row()), Langsom && C.NaesteTekst && C.Videre ? C.Videre : C.Naeste);
        EXPECT_EQ(Egenskab().toStdString(), C.NaesteEgenskab);
        EXPECT_DOUBLE_EQ(Vaerdi(C.Naeste, C.NaesteEgenskab), C.Naeste == C.Konto ? vist : naesteFoer);
        if (!C.NaesteTekst || Langsom || C.Naeste == C.Konto)
            return;
        SkrivVidere(QString::fromLatin1(C.NaesteTekst));
        ASSERT_TRUE(VentPaa([&] {
            return grid->tasterAktive() && std::abs(Vaerdi(C.Naeste, C.NaesteEgenskab) - C.NaesteVist) < 1e-6;
        }));
        EXPECT_EQ(Count("SELECT count(*) FROM postering"), posteringer + 2);
        EXPECT_DOUBLE_EQ(Vaerdi(C.Konto, C.Egenskab), vist);
    }

    // The cell's figure and Enter, the keys typed at once: "Slut postering" opens as though nothing had been typed,
    // with its texts empty and the focus in the counter-account, and waits; cancelled, it has posted nothing.
    // Keys kept through the answer are typed EfterMs into the line's save.
    void SlutUdenTasterFoer(const TDialogCelle &C, int EfterMs)
    {
        ASSERT_NE(AabnBillede(QString::fromLatin1(C.Kode), QSize(1400, 800)), nullptr);
        const QString tekst = QString::number(Vaerdi(C.Konto, C.Egenskab) + C.Aendring, 'f', 2).replace(u'.', u',');
        const QString taster = QString::fromLatin1(C.Taster);
        const qint64 posteringer = Count("SELECT count(*) FROM postering");
        bool vist = false;
        QString egenTekst = QStringLiteral("?");
        QString modTekst = QStringLiteral("?");
        bool modkontoFokus = false;
        int fejl = -1;
        {
            QObject kontekst;
            if (!C.IVentet) {
                auto *straks = new QTimer(&kontekst);
                QObject::connect(straks, &QTimer::timeout, straks, [straks, taster] {
                    auto *d = qobject_cast<TfrmStatusEfterPosteringLilleDialog *>(QApplication::activeModalWidget());
                    if (!d || !d->windowHandle() || !d->windowHandle()->isExposed())
                        return;
                    straks->stop();
                    QWidget *modtager = d->focusWidget() ? d->focusWidget() : d;
                    QTest::keyClicks(modtager, taster);
                    QTest::keyClick(modtager, Qt::Key_Return);
                });
                straks->start(1);
            }
            VedDialog<TfrmStatusEfterPosteringLilleDialog>(&kontekst, [&](TfrmStatusEfterPosteringLilleDialog *D) {
                vist = true;
                egenTekst = D->edPosteringstekst->text();
                modTekst = D->edPosteringstekstModkonto->text();
                modkontoFokus = D->kneModKonto->hasFocus();
                fejl = D->fmErrorPanel->LinjeAntal();
                D->btnAnnuller->click();
            });
            std::function<void()> undervejs;
            if (C.IVentet)
                undervejs = [taster] { SkrivVidere(taster); };
            SkrivOgEnter(C.Konto, C.Egenskab, tekst, undervejs, EfterMs);
            // The dialog runs inside Enter: it has gone when Enter has been handled.
            ASSERT_TRUE(VentPaa([&] { return FForm->grPrimaerKonti->tasterAktive(); }));
            Koer();
        }
        EXPECT_TRUE(vist) << "the dialog waited for the user";
        EXPECT_EQ(egenTekst, QString());
        EXPECT_EQ(modTekst, QString());
        EXPECT_TRUE(modkontoFokus);
        EXPECT_EQ(fejl, 0);
        EXPECT_EQ(Count("SELECT count(*) FROM postering"), posteringer);
    }
};

// Answered at once.
TEST_F(BilledEnterTest, EnterStoresTheFigureAndGoesOnToTheNextLinesFirstEditableColumn)
{
    for (const TCelle &c : kCeller) {
        SCOPED_TRACE(c.Navn);
        Trin(c, false);
    }
}

TEST_F(BilledEnterTest, KeysTypedBeforeSlutPosteringShowsPostNothingInIt)
{
    for (const TDialogCelle &c : kDialogCeller) {
        SCOPED_TRACE(c.Navn);
        SlutUdenTasterFoer(c, 0);
    }
}

// The status posting answered after 1,5 s.
class BilledEnterLangsomTest : public BilledEnterTest
{
protected:
    QStringList ServerArgs() const override
    {
        return BilledEnterTest::ServerArgs()
            << QStringLiteral("--slow-answers") << QStringLiteral("PosteringerFacade.autoGenererStatuspostering:1500");
    }
};

TEST_F(BilledEnterLangsomTest, AFigureTypedWhileTheLineIsSavedIsStoredNowhere)
{
    for (const TCelle &c : kCeller) {
        SCOPED_TRACE(c.Navn);
        Trin(c, true);
    }
}

// The user who answers "Slut postering" once the typist is done and it has been seen on the screen (its window
// exposed), still, for 300 ms: the dialog runs inside the key that opened it, so the user is a timer of its loop. A
// window the user does not meet so, or one still open a second after the answer, is cancelled, so that the case ends.
class TBruger
{
public:
    using TSvar = std::function<void(TfrmStatusEfterPosteringLilleDialog *)>;

    TBruger(const TMaskinskriver &Skriver, TSvar Svar)
    {
        auto *timer = new QTimer(&FKontekst);
        QObject::connect(timer, &QTimer::timeout, timer, [this, &Skriver, Svar] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            auto *d = qobject_cast<TfrmStatusEfterPosteringLilleDialog *>(modal);
            if (d != FDialog) {
                FDialog = d;
                FVist.invalidate();
            }
            if (d && !FVist.isValid() && d->windowHandle() && d->windowHandle()->isExposed())
                FVist.start();
            if (!Skriver.Faerdig() || !FStille.isValid()) {
                FStille.start();
                return;
            }
            if (!FSvaret.isValid() && d && QGuiApplication::focusWindow() == d->windowHandle()
                && FStille.elapsed() >= 300 && FVist.isValid() && FVist.elapsed() >= 300) {
                FSvaret.start();
                Svar(d);
            } else if (modal && (FSvaret.isValid() ? FSvaret.elapsed() : FStille.elapsed()) > 1000) {
                FLukket = true;
                modal->reject();
            }
        });
        timer->start(10);
    }

    bool Svaret() const { return FSvaret.isValid(); }
    bool Lukket() const { return FLukket; }
    // The typist is done and the screen has been still for Ms.
    bool Stille(int Ms) const { return FStille.isValid() && FStille.elapsed() > Ms; }

private:
    QElapsedTimer FStille;
    // Since the dialog open now was seen on the screen.
    QPointer<QWidget> FDialog;
    QElapsedTimer FVist;
    QElapsedTimer FSvaret;
    bool FLukket = false;
    QObject FKontekst;
};

// A lifetime of "Afskrivninger oversigt drift" typed with Enter, and at once the typist's keys run on: the Enter opens
// "Slut postering" while they come. It takes none of them, each beeps, nothing is posted; an Enter after a pause,
// the dialog seen, posts the change against the account the server proposed.
const struct TSlutLoeb
{
    const char *Taster;
    int MsPrTast;
} kSlutLoeb[] = {{"xyz", 40}, {"xyz", 80}, {"123", 40}, {"123", 80}, {"xyz", 150}};

TEST_F(BilledEnterTest, SlutPosteringTakesNoKeyOfTheRunItOpensInAndTakesTheOneAfterAPause)
{
    constexpr int konto = 641001;
    int bip = 0;
    SetKOVBipHook([&bip] { ++bip; });
    const auto udenBip = qScopeGuard([] { SetKOVBipHook(nullptr); });
    for (const TSlutLoeb &l : kSlutLoeb) {
        SCOPED_TRACE(std::string(l.Taster) + " at " + std::to_string(l.MsPrTast) + " ms a key");
        ASSERT_NE(AabnBillede(QStringLiteral("AOD"), QSize(1400, 800)), nullptr);
        const double levetid = Vaerdi(konto, "levetid") + 3;
        const QByteArray tekst = QByteArray::number(levetid, 'f', 2).replace('.', ',');
        const std::string nye = "SELECT count(*) FROM postering WHERE id > "
            + std::to_string(Count("SELECT COALESCE(MAX(id), 0) FROM postering"));
        TilCellen(konto, "levetid");
        if (HasFatalFailure())
            return;
        bip = 0;
        qint64 foerSvar = -1;
        int bipFoerSvar = -1;
        bool holdt = true;
        bool svaret = false;
        bool lukket = false;
        {
            TMaskinskriver skriver;
            TBruger bruger(skriver, [&](TfrmStatusEfterPosteringLilleDialog *) {
                foerSvar = Count(nye);
                bipFoerSvar = bip;
                holdt = TKOVTasterEfterVisning::Holder();
                TMaskinskriver::Tast({Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")});
            });
            skriver.Start({tekst.constData(), l.Taster}, Qt::Key_Return, l.MsPrTast, 0);
            // Done once the user has answered, or a while after the last key with no dialog left to answer.
            ASSERT_TRUE(VentPaa([&] {
                return !QApplication::activeModalWidget() && FForm->grPrimaerKonti->tasterAktive()
                    && (bruger.Svaret() || bruger.Stille(1000));
            }));
            Koer();
            svaret = bruger.Svaret();
            lukket = bruger.Lukket();
        }
        EXPECT_TRUE(svaret) << "Slut postering waited for the user";
        EXPECT_FALSE(lukket) << "a window stayed open that the user's Enter did not close";
        EXPECT_EQ(foerSvar, 0) << "nothing posted before the user answers";
        EXPECT_EQ(bipFoerSvar, int(std::strlen(l.Taster)) + 1);
        EXPECT_FALSE(holdt);
        EXPECT_EQ(Count(nye
                      + " AND posterings_type = 'E' AND ((konto = 641101 AND belob_oere = 300) OR (konto = 644901 "
                        "AND belob_oere = -300))"),
            2);
        EXPECT_EQ(Count(nye), 2);
        EXPECT_DOUBLE_EQ(Vaerdi(konto, "levetid"), levetid);
        EXPECT_EQ(bip, int(std::strlen(l.Taster)) + 1);
    }
}

// A column typed by the typist: the cell each figure is typed for (the first where the cursor starts, the others
// where the key ending the one before takes it; on the picture's last line it stays in the cell), the speed of the
// keys and of the stand-in.
struct TFart
{
    std::string Navn;
    const char *Kode;
    Qt::Key Slut;
    int MsPrTast;
    int SvarMs; // each call of the save and the reload waits this long
    int PauseMs; // before the second figure
    int Afvist; // 0: each figure is stored or its keys dropped; else the code the program refuses every figure with
    struct TCelle
    {
        int Konto;
        const char *Egenskab;
        const char *Tal;
    } Celler[3];
    // The first figure opens "Slut postering", which takes none of the keys typed on; the user who has seen it
    // types this counter-account (empty: the one proposed is kept) and Enter. Null: no dialog opens.
    const char *Modkonto = nullptr;
};

void PrintTo(const TFart &F, std::ostream *Os)
{
    *Os << F.Navn;
}

// A column of each picture typed with Down, each figure a change of its cell. Korn has two lines: its third
// figure is typed where Down on the last line leaves the cursor. A changed lifetime of Afskrivninger oversigt
// drift opens "Slut postering" every time, which waits for the user (rows of their own below); its "Pct." column is
// typed here, which the program refuses on the demo's lines, as they use no unit price.
const struct TKolonne
{
    const char *Kode;
    int Afvist;
    TFart::TCelle Celler[3];
} kKolonner[] = {
    {"VM", 0,
        {{301000, "ultimoBelob", "2325568,74"}, {311000, "ultimoBelob", "1614743,03"},
            {321000, "ultimoBelob", "1266914,51"}}},
    {"KK", 0,
        {{101000, "ultimoBelob", "4955603,47-"}, {101005, "ultimoBelob", "1190487,00-"},
            {101005, "ultimoBelob", "1190587,50-"}}},
    {"AOD", kIngenEnhedspris,
        {{641001, "afskrivningsPct", "5"}, {641002, "afskrivningsPct", "6"}, {641003, "afskrivningsPct", "7"}}},
    {"EJ", 0,
        {{690000, "ultimoBelob", "1100,00"}, {701000, "ultimoBelob", "-1829350,00"},
            {711000, "ultimoBelob", "422345,36"}}},
};

std::string SvarNavn(int SvarMs)
{
    if (SvarMs == 0)
        return "answered at once";
    if (SvarMs % 1000 == 0)
        return "answered in " + std::to_string(SvarMs / 1000) + " s";
    if (SvarMs > 1000)
        return "answered in " + std::to_string(SvarMs / 1000) + "," + std::to_string(SvarMs % 1000 / 100) + " s";
    return "answered in " + std::to_string(SvarMs) + " ms";
}

// Each column at each speed of the stand-in and of the keys, and the rows that end figures with Enter. The speed of
// the stand-in varies slowest: a program's shards take every so many cases in turn, so the slow rows go to shards
// of their own.
std::vector<TFart> Farter()
{
    std::vector<TFart> farter;
    for (const int svarMs : {0, 60, 300, 1500}) {
        for (const int msPrTast : {40, 60, 80}) {
            for (const TKolonne &k : kKolonner) {
                TFart f{
                    std::string(k.Kode) + " down, " + SvarNavn(svarMs) + ", " + std::to_string(msPrTast) + " ms a key",
                    k.Kode, Qt::Key_Down, msPrTast, svarMs, 0, k.Afvist, {}};
                std::copy(std::begin(k.Celler), std::end(k.Celler), std::begin(f.Celler));
                farter.push_back(f);
            }
        }
    }
    farter.push_back({"VM enter, answered at once, 40 ms a key", "VM", Qt::Key_Return, 40, 0, 0, 0,
        {{301000, "ultimoBelob", "2325568,74"}, {311000, "ultimoKvantum1", "4600,0"},
            {321000, "ultimoKvantum1", "120,5"}}});
    farter.push_back({"EJ enter, answered at once, 40 ms a key, the property values", "EJ", Qt::Key_Return, 40, 0, 0, 0,
        {{690000, "ultimoBelob", "1100,00"}, {701000, "ultimoKvantum2", "-1829350"},
            {711000, "ultimoKvantum2", "-3"}}});
    // The second figure typed while the picture reloads after the first one's save; Enter on the last line leaves
    // the cursor in the cell for the third.
    farter.push_back({"KK a figure during the reload, answered in 1,5 s", "KK", Qt::Key_Return, 40, 1500, 2200, 0,
        {{101000, "ultimoBelob", "4955603,47-"}, {101005, "ultimoKvantum1", "1190487,0-"},
            {101005, "ultimoKvantum1", "1190587,5-"}}});
    // Figures whose change the user finishes in "Slut postering": the first one's key opens it while the typist
    // goes on. The movements of a template-18 picture, whose one editable column Tab works down.
    farter.push_back({"AOD lifetime enter, answered at once, 40 ms a key", "AOD", Qt::Key_Return, 40, 0, 0, 0,
        {{641001, "levetid", "9,00"}, {641002, "levetid", "8"}, {641003, "levetid", "7"}}, ""});
    // The Enters typed while the line is saved are kept for after the save, which opens the dialog instead.
    farter.push_back({"AOD lifetime enter, answered in 300 ms, 40 ms a key", "AOD", Qt::Key_Return, 40, 300, 0, 0,
        {{641001, "levetid", "9,00"}, {641002, "levetid", "8"}, {641003, "levetid", "7"}}, ""});
    farter.push_back({"DA movements tab, answered in 60 ms, 60 ms a key", "DA", Qt::Key_Tab, 60, 60, 0, 0,
        {{301000, "efterposteringExclBsbBelob", "1500,00"}, {311000, "efterposteringExclBsbBelob", "2500,00"},
            {321000, "efterposteringExclBsbBelob", "3500,00"}},
        "611000"});
    return farter;
}

// The figure as typed, a minus after it as the user types it.
double Tastet(const char *Tal)
{
    QString tekst = QString::fromLatin1(Tal).remove(u'.').replace(u',', u'.');
    if (tekst.endsWith(u'-'))
        tekst = u'-' + tekst.chopped(1);
    return tekst.toDouble();
}

// The column of a status posting that holds the change of the property.
const char *PosteringsKolonne(const char *Egenskab)
{
    const QLatin1String egenskab(Egenskab);
    return egenskab == QLatin1String("ultimoKvantum1") ? "kvantum1_hundrededele"
        : egenskab == QLatin1String("ultimoKvantum2")  ? "kvantum2_hundrededele"
                                                       : "belob_oere";
}

class BilledFartTest : public BilledEnterTest, public ::testing::WithParamInterface<TFart>
{
protected:
    QStringList ServerArgs() const override
    {
        QStringList args = BilledEnterTest::ServerArgs();
        if (const int ms = GetParam().SvarMs) {
            for (const char *kald :
                {"PosteringerFacade.autoGenererStatuspostering", "PosteringerFacade.autoGenererEfterpostering",
                    "OpgoerelseBillederFacade.beregnOpgoerelse", "OpgoerelseBillederFacade.DoBundledCalls"})
                args << QStringLiteral("--slow-answers") << QStringLiteral("%1:%2").arg(QLatin1String(kald)).arg(ms);
        }
        return args;
    }

    // The postings that make the cell's figure, the period's together: the closing's status postings of the last day;
    // the adjusting postings of the line's account, or for the lifetime, of the account beside it.
    static std::string Posteringer(int Konto, const char *Egenskab)
    {
        const QLatin1String egenskab(Egenskab);
        if (egenskab != QLatin1String("levetid") && egenskab != QLatin1String("efterposteringExclBsbBelob"))
            return Status(Konto);
        return "FROM postering WHERE system_nummer = 5001 AND posterings_type = 'E' AND dato BETWEEN "
            + std::to_string(DemoDato(0, 101)) + " AND " + std::to_string(DemoDato(0, 1231))
            + " AND konto = " + std::to_string(egenskab == QLatin1String("levetid") ? Konto + 100 : Konto);
    }

    void SetUp() override
    {
        BilledEnterTest::SetUp();
        if (HasFatalFailure() || qstrcmp(GetParam().Kode, "DA") != 0)
            return;
        // The demo holds no picture of template 18: one over the lines the picture "VM" shows.
        Execute("INSERT INTO opgoerelsesbillede (kontoplan_nr, billed_kode, raekkefoelge, navn, omraader) VALUES (1, "
                "'DA', (SELECT COUNT(*) + 1 FROM opgoerelsesbillede WHERE kontoplan_nr = 1), 'DA', 'SDL')");
        Execute("INSERT INTO opgoerelsesbillede_interval (kontoplan_nr, billed_kode, primaer, konto_fra, konto_til) "
                "VALUES (1, 'DA', 1, 301000, 341000)");
    }
};

// Each cell's postings, in the order stored, take it through figures typed for it, each whole, in the order typed:
// those are the figures kept, and the cell holds the last of them, or what it held. Each key of a figure not kept
// has beeped, and no other key. A figure the program refuses stores nothing and drops no key.
TEST_P(BilledFartTest, EachCellHoldsItsOwnFigureWholeOrTheOneItHeldAndEachRefusedKeyBeeps)
{
    const TFart &f = GetParam();
    int bip = 0;
    SetKOVBipHook([&bip] { ++bip; });
    const auto udenBip = qScopeGuard([] { SetKOVBipHook(nullptr); });
    ASSERT_NE(AabnBillede(QString::fromLatin1(f.Kode), QSize(1400, 800)), nullptr);
    TQ27Grid *grid = FForm->grPrimaerKonti;
    QList<const char *> tal;
    // The cells typed, each once, with what they held and their status postings before.
    struct TFoer
    {
        int Konto;
        const char *Egenskab;
        double Vaerdi;
        qint64 Status;
        QList<int> Tal; // the figures typed for the cell
    };
    QList<TFoer> celler;
    for (int i = 0; i < 3; ++i) {
        const auto &c = f.Celler[i];
        ASSERT_GE(Raekke(c.Konto), 0) << c.Konto;
        if (i > 0) {
            const int forrige = Raekke(f.Celler[i - 1].Konto);
            const bool sidste = forrige == grid->RowCount() - 1;
            ASSERT_EQ(Raekke(c.Konto), sidste ? forrige : forrige + 1) << c.Konto;
        }
        if (celler.isEmpty() || celler.last().Konto != c.Konto || qstrcmp(celler.last().Egenskab, c.Egenskab) != 0)
            celler.append({c.Konto, c.Egenskab, Vaerdi(c.Konto, c.Egenskab),
                Count("SELECT count(*) " + Posteringer(c.Konto, c.Egenskab)), {}});
        ASSERT_GT(std::abs(Tastet(c.Tal) - celler.last().Vaerdi), 1e-6) << "the figure typed is to be a change";
        celler.last().Tal.append(i);
        tal.append(c.Tal);
    }
    const qint64 posteringer = Count("SELECT count(*) FROM postering");
    TilCellen(f.Celler[0].Konto, f.Celler[0].Egenskab);
    if (HasFatalFailure())
        return;

    TMaskinskriver skriver;
    std::optional<TBruger> bruger;
    if (f.Modkonto) {
        bruger.emplace(skriver, [&f](TfrmStatusEfterPosteringLilleDialog *) {
            for (const char c : std::string(f.Modkonto))
                TMaskinskriver::Tast({c, Qt::NoModifier, QString(QLatin1Char(c))});
            TMaskinskriver::Tast({Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")});
        });
    }
    skriver.Start(tal, f.Slut, f.MsPrTast, f.PauseMs);
    // Done once the last figure is typed and the screen has been still, taking keys, for a while.
    QElapsedTimer stille;
    QString sidst;
    const int stilleMs = 3 * f.SvarMs + 800;
    ASSERT_TRUE(VentPaa([&] {
        const QString nu = QStringLiteral("%1 %2 %3 %4")
                               .arg(Count("SELECT count(*) FROM postering"))
                               .arg(grid->Row())
                               .arg(grid->Col())
                               .arg(grid->tasterAktive());
        if (nu != sidst || !skriver.Faerdig() || !grid->tasterAktive()) {
            sidst = nu;
            stille.start();
        }
        return stille.elapsed() > stilleMs;
    }));

    bool beholdt[3] = {};
    qint64 nye = 0;
    for (const TFoer &c : celler) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Konto).arg(c.Egenskab).toStdString());
        const qint64 status = Count("SELECT count(*) " + Posteringer(c.Konto, c.Egenskab)) - c.Status;
        nye += status;
        double vaerdi = c.Vaerdi;
        int naeste = 0;
        for (qint64 p = 0; p < status; ++p) {
            // The day's status postings together are the closing.
            const std::string kolonne = PosteringsKolonne(c.Egenskab);
            vaerdi = double(Count("SELECT SUM(" + kolonne + ") FROM (SELECT " + kolonne + " "
                         + Posteringer(c.Konto, c.Egenskab) + " ORDER BY id LIMIT " + std::to_string(c.Status + p + 1)
                         + ")"))
                / 100;
            while (naeste < c.Tal.size() && std::abs(Tastet(f.Celler[c.Tal[naeste]].Tal) - vaerdi) > 1e-6)
                ++naeste;
            ASSERT_LT(naeste, c.Tal.size())
                << "a status posting takes the cell to " << vaerdi << ", which is no figure typed for it whole";
            beholdt[c.Tal[naeste++]] = true;
        }
        EXPECT_NEAR(Vaerdi(c.Konto, c.Egenskab), vaerdi, 1e-6);
    }

    int afvisteTaster = 0;
    QStringList udfald;
    for (int i = 0; i < tal.size(); ++i) {
        // At "Slut postering" the key that ends a figure beeps too.
        if (!beholdt[i] && !f.Afvist)
            afvisteTaster += int(std::strlen(tal[i])) + (f.Modkonto ? 1 : 0);
        udfald << QStringLiteral("%1 %2").arg(QLatin1String(tal[i]),
            beholdt[i]     ? QStringLiteral("kept")
                : f.Afvist ? QStringLiteral("refused")
                           : QStringLiteral("dropped"));
    }
    std::cout << f.Navn << ": " << udfald.join(QStringLiteral(", ")).toStdString() << std::endl;
    if (f.Afvist) {
        EXPECT_EQ(nye, 0);
        EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(f.Afvist));
    }
    if (bruger) {
        EXPECT_TRUE(bruger->Svaret()) << "Slut postering waited for the user";
        EXPECT_FALSE(bruger->Lukket()) << "a window stayed open that the user's Enter did not close";
    }
    // A figure finished in "Slut postering" has its counter-posting.
    EXPECT_EQ(Count("SELECT count(*) FROM postering"), posteringer + nye * (f.Modkonto ? 2 : 1));
    EXPECT_EQ(bip, afvisteTaster);
    EXPECT_FALSE(FForm->LinieAendret());
}

INSTANTIATE_TEST_SUITE_P(
    Farter, BilledFartTest, ::testing::ValuesIn(Farter()), [](const ::testing::TestParamInfo<TFart> &Info) {
        std::string navn;
        for (const char c : Info.param.Navn) {
            if (std::isalnum(static_cast<unsigned char>(c)))
                navn += c;
            else if (!navn.empty() && navn.back() != '_')
                navn += '_';
        }
        while (!navn.empty() && navn.back() == '_')
            navn.pop_back();
        return navn;
    });

// Every refusal of a line's commit and of its cells, met by a typist who types on at 60 ms a key: the refused figure
// stays as it was refused for the user to see, the keys typed on before the refusal could be seen are dropped with a
// beep, and a key typed after a pause goes into the cell. A figure is a text, or the line's value moved by Aendring.
struct TTal
{
    const char *Egenskab; // null: the key that ends the figure only moves on
    const char *Tekst = nullptr;
    double Aendring = 0;
    int Decimaler = 2;
};

const struct TAfvisning
{
    const char *Navn;
    const char *Kode; // the picture; "SF" the strict proposal's above
    int Konto; // 0: a new line
    Qt::Key Slut;
    std::vector<TTal> Tal; // from the cell the cursor starts in; the last one's key meets the refusal
    int Fejl;
    bool Beholder; // the refused cell keeps the figure typed; else it shows the one it held (a fraction of whole
                   // numbers)
    const char *Videre = "-5"; // typed on at once, ended with Slut
    bool KontoFjernes = false; // the account leaves the chart once the picture shows it
    bool Fyldt = false; // the refused figure fills its cell, which moves on by itself: its key comes after the refusal
    int SvarMs = 0; // the status posting's answer: the keys typed on come while the save waits for it
} kAfvisninger[] = {
    {"Svin_two_groups", "BS", 111000, Qt::Key_Tab,
        {{"ultimoKvantum1", nullptr, 1, 1}, {nullptr}, {nullptr}, {"saldoBelob", nullptr, -100}},
        TPosteringsGruppeFunktioner::FlereGrupper, true},
    {"Korn_two_groups", "KK", 101005, Qt::Key_Tab,
        {{"ultimoKvantum1", nullptr, 1, 1}, {nullptr}, {nullptr}, {nullptr}, {"saldoBelob", nullptr, -100}},
        TPosteringsGruppeFunktioner::FlereGrupper, true},
    {"Korn_too_large", "KK", 101000, Qt::Key_Down, {{"saldoBelob", "999999999,00"}},
        TGenerelOpgoerelsesBilledeFunktioner::FejlForStortBeloeb, true},
    {"strict_proposal_without_a_group", "SF", 631000, Qt::Key_Down, {{"ultimoDiverseSuppl", nullptr, 1}}, 0, true},
    {"server_refuses_the_status_posting", "EJ", 690000, Qt::Key_Down, {{"ultimoBelob", nullptr, 100}},
        TfrmOpgorelseBillede::FejlKontoUkendt, true, "-5", true},
    {"server_refuses_the_status_posting_slowly", "EJ", 690000, Qt::Key_Down, {{"ultimoBelob", nullptr, 100}},
        TfrmOpgorelseBillede::FejlKontoUkendt, true, "-5", true, false, 300},
    {"accounting_type", "KK", 0, Qt::Key_Tab, {{"regnskabstype", "X"}}, TfrmOpgorelseBillede::FejlRegnskabstype, true,
        "1010", false, true},
    {"unknown_account", "KK", 0, Qt::Key_Tab, {{"kontonummer", "999900"}}, TfrmOpgorelseBillede::FejlKontoUkendt, true,
        "5"},
    {"yes_no_code", "AOS", 641001, Qt::Key_Tab, {{"jaNejKode", "X"}}, TfrmOpgorelseBillede::FejlJaNejKode, true, "5"},
    {"BBR_whole_number", "EJ", 701000, Qt::Key_Down, {{"ultimoKvantum2", "3,5"}}, kHeleTal, false, "7"},
    {"lifetime_whole_number", "AOS", 641001, Qt::Key_Down, {{"levetid", "12,5"}}, kHeleTal, false, "-3"},
};

void PrintTo(const TAfvisning &A, std::ostream *Os)
{
    *Os << A.Navn;
}

class BilledAfvisningTest : public BilledEnterTest, public ::testing::WithParamInterface<TAfvisning>
{
protected:
    QStringList ServerArgs() const override
    {
        QStringList args = BilledEnterTest::ServerArgs();
        if (const int ms = GetParam().SvarMs)
            args << QStringLiteral("--slow-answers")
                 << QStringLiteral("PosteringerFacade.autoGenererStatuspostering:%1").arg(ms);
        return args;
    }

    void SetUp() override
    {
        BilledEnterTest::SetUp();
        if (HasFatalFailure() || qstrcmp(GetParam().Kode, "SF") != 0)
            return;
        // The demo holds no picture of template 3: the strict proposal's picture over its lines.
        Execute("INSERT INTO opgoerelsesbillede (kontoplan_nr, billed_kode, raekkefoelge, navn, omraader) VALUES (1, "
                "'FP', (SELECT COUNT(*) + 1 FROM opgoerelsesbillede WHERE kontoplan_nr = 1), 'FP', 'SDL')");
        Execute("INSERT INTO opgoerelsesbillede_interval (kontoplan_nr, billed_kode, primaer, konto_fra, konto_til) "
                "VALUES (1, 'FP', 1, 631000, 631099)");
    }

    // The figure the editor of the cell the cursor stands in shows: a number's value, else the text.
    QString IEditoren() const
    {
        QWidget *editor = FForm->grPrimaerKonti->Editor();
        if (auto *tal = qobject_cast<TKOVNumEdit *>(editor))
            return QString::number(tal->GetKOVValue(), 'f', 2);
        if (auto *felt = qobject_cast<QLineEdit *>(editor))
            return felt->text().trimmed();
        return QString();
    }
};

TEST_P(BilledAfvisningTest, KeysTypedOnAfterTheRefusalAreDroppedWithABeepAndChangeNoFigureKept)
{
    const TAfvisning &r = GetParam();
    int bip = 0;
    SetKOVBipHook([&bip] { ++bip; });
    const auto udenBip = qScopeGuard([] { SetKOVBipHook(nullptr); });
    if (qstrcmp(r.Kode, "SF") == 0) {
        FForm.reset(new TfrmStrengtForslag);
        FForm->resize(1400, 800);
        FForm->show();
        Koer();
    } else {
        ASSERT_NE(AabnBillede(QString::fromLatin1(r.Kode), QSize(1400, 800)), nullptr);
    }
    TQ27Grid *grid = FForm->grPrimaerKonti;
    if (!r.Konto) {
        FForm->mniNy->trigger();
        Koer();
    }
    if (r.KontoFjernes) {
        // The server then refuses the status posting.
        Execute("DELETE FROM konto_niveau WHERE konto_nummer = " + std::to_string(r.Konto));
    }
    // The figures as typed, with the line's figures before.
    QList<QByteArray> tekster;
    std::vector<double> foer;
    for (const TTal &t : r.Tal) {
        if (!t.Egenskab) {
            tekster.append(QByteArray());
            continue;
        }
        const double vaerdi = Vaerdi(r.Konto, t.Egenskab);
        foer.push_back(vaerdi);
        tekster.append(t.Tekst ? QByteArray(t.Tekst)
                               : QByteArray::number(vaerdi + t.Aendring, 'f', t.Decimaler).replace('.', ','));
    }
    const TTal &sidste = r.Tal.back();
    const qint64 posteringer = Count("SELECT count(*) FROM postering");
    // The keys come through the window system, as typed: the picture's window has its focus.
    FForm->activateWindow();
    TilCellen(r.Konto, r.Tal.front().Egenskab);
    if (HasFatalFailure())
        return;
    const int raekke = grid->Row();
    bool dialog = false;
    QObject kontekst;
    VedDialog<QDialog>(&kontekst, [&dialog](QDialog *D) {
        dialog = true;
        D->reject();
    });
    QList<const char *> tal;
    for (const QByteArray &t : tekster)
        tal.append(t.constData());
    tal.append(r.Videre);
    TMaskinskriver skriver;
    skriver.Start(tal, r.Slut, 60, 0);
    ASSERT_TRUE(
        VentPaa([&] { return skriver.Faerdig() && grid->tasterAktive() && !QApplication::activeModalWidget(); }));
    const int videre = int(std::strlen(r.Videre)) + 1 + (r.Fyldt ? 1 : 0);
    EXPECT_FALSE(QTest::qWaitFor([&bip, videre] { return bip > videre; }, 300));
    EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(r.Fejl));
    EXPECT_FALSE(dialog);
    EXPECT_EQ(Egenskab().toStdString(), sidste.Egenskab);
    EXPECT_EQ(grid->Row(), raekke) << "on the refused line";
    // The refused figure as the editor shows it: typed, or the one the cell held.
    const QByteArray vist = r.Beholder ? tekster.back() : QByteArray::number(foer.back(), 'f', 2).replace('.', ',');
    if (qobject_cast<TKOVNumEdit *>(grid->Editor())) {
        EXPECT_EQ(IEditoren().toStdString(), QString::number(Tastet(vist.constData()), 'f', 2).toStdString());
        EXPECT_DOUBLE_EQ(Vaerdi(r.Konto, sidste.Egenskab), r.Beholder ? Tastet(vist.constData()) : foer.back());
    } else {
        EXPECT_EQ(IEditoren().toStdString(), vist.toStdString());
    }
    // The other figures typed on the line, which the commit refused with it.
    for (std::size_t i = 0; i + 1 < r.Tal.size(); ++i) {
        if (!r.Tal[i].Egenskab)
            continue;
        EXPECT_DOUBLE_EQ(Vaerdi(r.Konto, r.Tal[i].Egenskab), Tastet(tekster[int(i)].constData())) << r.Tal[i].Egenskab;
    }
    EXPECT_EQ(bip, videre) << "each key typed on";
    EXPECT_EQ(Count("SELECT count(*) FROM postering"), posteringer);
    // After a pause the key goes into the cell.
    auto *felt = qobject_cast<QLineEdit *>(grid->Editor());
    ASSERT_NE(felt, nullptr);
    const QString foerTast = felt->text();
    felt->end(false);
    TMaskinskriver::Tast({Qt::Key_Backspace, Qt::NoModifier, QString()});
    EXPECT_TRUE(VentPaa([&] { return felt->text() == foerTast.chopped(1); })) << felt->text().toStdString();
    EXPECT_EQ(bip, videre);
}

INSTANTIATE_TEST_SUITE_P(Afvisninger, BilledAfvisningTest, ::testing::ValuesIn(kAfvisninger),
    [](const ::testing::TestParamInfo<TAfvisning> &Info) { return std::string(Info.param.Navn); });

// The server's proposal of the posting answered after 1,5 s.
class BilledEnterLangsomForslagTest : public BilledEnterTest
{
protected:
    QStringList ServerArgs() const override
    {
        return BilledEnterTest::ServerArgs()
            << QStringLiteral("--slow-answers") << QStringLiteral("PosteringerFacade.autoGenererEfterpostering:1500");
    }
};

TEST_F(BilledEnterLangsomForslagTest, KeysTypedWhileTheLineIsSavedPostNothingInSlutPostering)
{
    for (const TDialogCelle &c : kDialogCeller) {
        SCOPED_TRACE(c.Navn);
        SlutUdenTasterFoer(c, 200);
    }
}

} // namespace BilledEnterTest
} // namespace StandinTest

#include "BilledEnterTest.moc"
