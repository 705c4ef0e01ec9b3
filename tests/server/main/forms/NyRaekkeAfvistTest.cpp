// A new row refused, by the server or by the screen (a number the list shows), on the lists with a new row of their
// own, against the stand-in as DEMO on Østergård (10001): the refusal shows with the cursor on the row, and the row
// goes when it is left by Down, Escape or "Fortryd rettelse" (Ctrl+Z), the list drawn again without it and nothing
// more sent.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/budget/forms/BudgetModule.h"
#include "modules/budget/forms/dialoger/FAlternativ.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/forms/FBetalingsBetingelser.h"
#include "modules/fakturering/forms/FIndbetalMaade.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/kontoplan/forms/dimensioner/FBetalingsArter.h"
#include "modules/kontoplan/forms/dimensioner/FProdGrene.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/kontoplan/forms/dimensioner/frameBetalingsarter.h"
#include "modules/kontoplan/forms/dimensioner/frameProduktionsgrene.h"
#include "modules/kontoplan/forms/dimensioner/frameSteder.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace NyRaekkeAfvistTest {

// What a list shows the user to refuse.
struct TSkaerm
{
    const char *Navn;
    // A row already stored that the new row's key meets; empty where the demo data has one.
    const char *Forbered;
    // The cells of the new row after "Ny" (Ctrl+Y), by property, and the key that leaves it for the refusal.
    std::vector<std::pair<const char *, const char *>> Celler;
    Qt::Key Forlad;
    // The refusal keeps what was typed, so that leaving the row again saves it again; else it undoes the row.
    bool Beholder;
    // Counts the rows stored of the list.
    const char *Raekker;
    // Opens the list and runs Trin in it with its grid and error panel, its rows read.
    std::function<void(class NyRaekkeAfvistTest *, std::function<void(TQ27Grid *, TfmErrorPanel *)>)> Aabn;
};

class NyRaekkeAfvistTest : public DimensionDialogTest
{
protected:
    void SetUp() override
    {
        RegisterBudgetModule();
        RegisterFaktureringModule();
        DimensionDialogTest::SetUp();
    }

public:
    // Runs Trin in the first modal dialog of class T, given its grid and panel, while Vis shows it; Forbered first
    // takes the steps the user takes in the dialog before its list takes a new row.
    template<class T>
    void IDialog(std::function<TQ27Grid *(T *)> Grid, std::function<TfmErrorPanel *(T *)> Panel,
        std::function<void(TQ27Grid *, TfmErrorPanel *)> Trin, const std::function<void()> &Vis,
        std::function<void(T *)> Forbered = {})
    {
        auto venter = std::make_shared<TModalDialogVenter<T>>();
        FVenter = venter;
        venter->Ved([Grid, Panel, Trin, Forbered](T *D) {
            TQ27Grid *grid = Grid(D);
            EXPECT_TRUE(VentPaa([grid] { return grid->GetObjectList() && grid->GetObjectList()->Count() > 0; }))
                << "the list is read";
            if (Forbered)
                Forbered(D);
            Trin(grid, Panel(D));
            // A row a failed step left behind would hold the dialog open.
            if (D->isVisible()) {
                grid->CancelCellEdit();
                D->QDialog::done(2);
            }
        });
        Vis();
        FVenter.reset();
    }
};

const TSkaerm kSkaerme[] = {
    {"Alternativer", "", {{"alternativNr", "2"}, {"alternativTekst", "Rdobbelt"}}, Qt::Key_Down, false,
        "SELECT count(*) FROM budget_alternativ",
        [](NyRaekkeAfvistTest *T, std::function<void(TQ27Grid *, TfmErrorPanel *)> Trin) {
            T->IDialog<TfrmAlternativ>([](TfrmAlternativ *D) { return D->grid; },
                [](TfrmAlternativ *D) { return D->fmErrorPanel; }, Trin, [] { TfrmAlternativ::Vis(); });
        }},
    {"Indbetalingsmåde", "", {{"nr", "1"}, {"supplerendeTekst", "Igen"}}, Qt::Key_Up, true,
        "SELECT count(*) FROM faktura_indbetalmaade",
        [](NyRaekkeAfvistTest *T, std::function<void(TQ27Grid *, TfmErrorPanel *)> Trin) {
            T->IDialog<TfrmIndbetalMaade>([](TfrmIndbetalMaade *D) { return D->grid; },
                [](TfrmIndbetalMaade *D) { return D->fmErrorPanel; }, Trin,
                [] {
                    TIndbetalMaadeStateCO *valgt = nullptr;
                    TfrmIndbetalMaade::Vaelg(nullptr, valgt, true);
                });
        }},
    {"Betalingsbetingelse", "", {{"nr", "1"}, {"navn", "Igen"}}, Qt::Key_Up, true,
        "SELECT count(*) FROM faktura_betalbeting",
        [](NyRaekkeAfvistTest *T, std::function<void(TQ27Grid *, TfmErrorPanel *)> Trin) {
            T->IDialog<TfrmBetalingsBetingelser>([](TfrmBetalingsBetingelser *D) { return D->grid; },
                [](TfrmBetalingsBetingelser *D) { return D->fmErrorPanel; }, Trin,
                [] {
                    TBetalBetingStateCO *valgt = nullptr;
                    TfrmBetalingsBetingelser::Vaelg(nullptr, valgt, true);
                });
        }},
    {"Steder",
        "INSERT INTO sted (kreds_nr, system_nummer, kode, dato_fra, tekst, ajour_dato, ajour_init) VALUES (4, 5001, 5, "
        "20260101, 'Maskinhus', 20260101, 'TST')",
        {{"kodeSted", "5"}, {"tekstSted", "Lade"}, {"datoFra", "010126"}}, Qt::Key_Up, true,
        "SELECT count(*) FROM sted",
        [](NyRaekkeAfvistTest *T, std::function<void(TQ27Grid *, TfmErrorPanel *)> Trin) {
            T->IDialog<TfrmSteder>([](TfrmSteder *D) { return D->fmSteder->grSteder; },
                [](TfrmSteder *D) { return D->fmSteder->fmErrorPanel; }, Trin,
                [] {
                    TKOVDate dato;
                    dato.SetAsInteger(20260601);
                    TKOVForretningsKlasse *sted = nullptr;
                    bool aendret = false;
                    TModulDialoger::VaelgSted(nullptr, &dato, true, false, QLatin1Char('E'), sted, aendret);
                    TKOVForretningsKlasse::Free(sted);
                });
        }},
    {"Betalingsarter", "", {{"betalingsArtNummer", "2"}, {"kontonummer", "601000"}}, Qt::Key_Up, true,
        "SELECT count(*) FROM betalingsart",
        [](NyRaekkeAfvistTest *T, std::function<void(TQ27Grid *, TfmErrorPanel *)> Trin) {
            T->IDialog<TfrmBetalingsarter>([](TfrmBetalingsarter *D) { return D->fmBetalingsarter->grBetalingsarter; },
                [](TfrmBetalingsarter *D) { return D->fmBetalingsarter->fmErrorPanel; }, Trin,
                [] {
                    QString kode;
                    TModulDialoger::VaelgBetalingsart(nullptr, true, kode);
                });
        }},
    {"Produktionsgrene", "", {{"produktionsGrensNummer", "0010"}, {"produktionsGrensTekst", "Korn igen"}}, Qt::Key_Up,
        true, "SELECT count(*) FROM produktionsgren",
        [](NyRaekkeAfvistTest *T, std::function<void(TQ27Grid *, TfmErrorPanel *)> Trin) {
            T->IDialog<TfrmProdgrene>([](TfrmProdgrene *D) { return D->frameProdgrene->grProduktionsgrene; },
                [](TfrmProdgrene *D) { return D->frameProdgrene->errPanel; }, Trin,
                [] {
                    bool aendret = false;
                    TModulDialoger::VaelgProduktionsgren(QStringLiteral("0"), QLatin1Char('E'), true, aendret);
                },
                // "Ejendom" (Alt+N) reads the property level's list, where "Opret p-gren" takes a new branch.
                [](TfrmProdgrene *D) {
                    TfrmProduktionsgrene *ramme = D->frameProdgrene;
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
                    ASSERT_TRUE(VentPaa([ramme] {
                        return !ramme->Hentning()->henter() && ramme->grProduktionsgrene->tasterAktive()
                            && ramme->mniOpretPgren->isEnabled();
                    })) << "the property level's list";
                });
        }},
};

// The texts a row of the grid shows.
QStringList Tekster(TQ27Grid *Grid, int Row)
{
    QStringList tekster;
    for (int c = 0; c < Grid->ColCount(); ++c)
        tekster << Grid->Cells(c, Row);
    return tekster;
}

TEST_F(NyRaekkeAfvistTest, ARefusedNewRowGoesWhenLeftAndTheListShowsItsRowsOnce)
{
    const struct
    {
        const char *Navn;
        Qt::Key Tast;
        Qt::KeyboardModifiers Med;
    } forlad[]
        = {{"Down", Qt::Key_Down, {}}, {"Escape", Qt::Key_Escape, {}}, {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier}};
    for (const TSkaerm &s : kSkaerme) {
        if (*s.Forbered)
            Execute(s.Forbered);
        for (const auto &f : forlad) {
            SCOPED_TRACE(std::string(s.Navn) + ", " + f.Navn);
            const qint64 gemte = Count(s.Raekker);
            s.Aabn(this, [&](TQ27Grid *G, TfmErrorPanel *Panel) {
                const auto tast = [](Qt::Key Tast, Qt::KeyboardModifiers Med = {}) {
                    QTest::keyClick(QApplication::focusWidget(), Tast, Med);
                };
                G->setFocus();
                ASSERT_TRUE(VentPaa([G] { return G->hasFocus() || G->EditorHasFocus(); }));
                const int linier = G->GetObjectList()->Count();
                const int raekker = G->RowCount();
                tast(Qt::Key_Y, Qt::ControlModifier);
                ASSERT_TRUE(VentPaa([G] {
                    return TKOVCorbaObject::IsNewID(G->GetCurrentObject()) && G->tasterAktive();
                })) << "no new row";
                for (const auto &[egenskab, tekst] : s.Celler) {
                    int kolonne = -1;
                    ASSERT_NE(G->FindColumnByProperty(QLatin1String(egenskab), false, kolonne), nullptr) << egenskab;
                    for (int i = 0; i < G->ColCount() && G->Col() != kolonne; ++i)
                        tast(Qt::Key_Tab);
                    ASSERT_EQ(G->Col(), kolonne) << egenskab;
                    if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                        editor->selectAll();
                    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(tekst));
                }
                tast(s.Forlad);
                ASSERT_TRUE(VentPaa([Panel] { return Panel->HarFejl(); })) << "refused";
                QTest::qWait(50);
                EXPECT_TRUE(Panel->HarFejl()) << "the refusal stays while the row does";
                EXPECT_TRUE(TKOVCorbaObject::IsNewID(G->GetCurrentObject())) << "the cursor stays on the refused row";
                EXPECT_EQ(G->GetObjectList()->Count(), linier + 1);
                tast(f.Tast, f.Med);
                if (s.Beholder && f.Tast != Qt::Key_Z) {
                    // Saved again and refused again: the typed row stays with its refusal.
                    QTest::qWait(200);
                    EXPECT_TRUE(Panel->HarFejl());
                    EXPECT_EQ(G->GetObjectList()->Count(), linier + 1);
                    EXPECT_TRUE(TKOVCorbaObject::IsNewID(G->GetCurrentObject()));
                    tast(Qt::Key_Z, Qt::ControlModifier);
                }
                EXPECT_TRUE(VentPaa([&] { return G->GetObjectList()->Count() == linier; })) << "the row stays";
                for (int i = 0; i < G->GetObjectList()->Count(); ++i)
                    EXPECT_FALSE(TKOVCorbaObject::IsNewID(G->GetObjectList()->Objects(i))) << "row " << i;
                EXPECT_EQ(G->RowCount(), raekker) << "the rows as before Ctrl+Y";
                const int sidste = G->FixedRows() + linier - 1;
                EXPECT_NE(Tekster(G, sidste + 1), Tekster(G, sidste)) << "the last row shown twice";
            });
            EXPECT_EQ(Count(s.Raekker), gemte) << "nothing stored";
        }
    }
}

} // namespace NyRaekkeAfvistTest
} // namespace StandinTest
