/*
 * Holds the helpers shared by the ordering windows: a guarded server read, the confirmation of
 * warnings, a go-to field, a change hint, a size calculation and a menu bar. They keep no state of
 * their own and work on the dialog, grid or panel passed in. Failures of the read are turned into
 * messages in the panel, so its callers need only test for null.
 */
#include "modules/udskrifter/forms/bestilling/BestillingsListe.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolTip>

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridFokusController.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27StandardMenuer.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

TKOVObjectList *LaesBestillingsmodulListe(
    TfmErrorPanel *Panel, const QString &Fejltekst, const QString &Kald, const std::function<TKOVObjectList *()> &Laes)
{
    TKOVObjectList *liste = nullptr;
    try {
        const auto laes = [&] {
            // The hourglass lives only inside this lambda, so it is gone before an error is shown,
            // yet it covers the repeated call too.
            const TTimeglas timeglas;
            liste = MedGenforsoeg(Laes);
        };
        // False means the error is already in the panel, so nothing more is reported.
        if (!TfrmQ27::KaldOgVisFejl(Panel, laes, {.Ryd = true, .KastUdenFejl = false}))
            return nullptr;
    } catch (const std::exception &) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, Fejltekst));
        TfrmQ27::VisFejl(Panel, fejl.get());
        return nullptr;
    }
    if (!liste) {
        // A call that succeeds but answers null gets its own message, with Kald as the method name
        // in place of %1; null is still returned.
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(
            QString(), 0, QStringLiteral("Fejl. bestillingsModulFacade.%1 returnerer nil").arg(Kald)));
        TfrmQ27::VisFejl(Panel, fejl.get());
    }
    return liste;
}

bool BekraeftBestillingsAdvarsler(TMultiError *Advarsler, TQ27Grid *Grid)
{
    // With no warnings the loop is skipped and the answer is true, without any question.
    for (int i = 0; i < Advarsler->Count(); ++i) {
        TKOVError *advarsel = Advarsler->GetError(i);
        // The text has to be fetched first, because the line-break replacement and the box below
        // work on it.
        SystemKlasse()->GetErrorText(advarsel);
        if (Grid) {
            for (TObject *o : *Grid->GetObjectList()) {
                auto *raekke = static_cast<TKOVForretningsKlasse *>(o);
                // The first match in list order wins: with rows 3, 5 and 8, a question about 6
                // moves the cursor to 8, while one about 9 leaves it where it is.
                if (raekke->ObjectID() >= advarsel->ErrObjectID()) {
                    Grid->GotoCell(Grid->Col(), Grid->RowOfObject(raekke));
                    break;
                }
            }
        }
        QString tekst = advarsel->Text();
        // "A\rB" becomes "A\r\nB".
        tekst.replace(QStringLiteral("\r"), QStringLiteral("\r\n"));
        advarsel->SetText(tekst);
        advarsel->SetStyle(TKOVError::QuestionStyle);
        advarsel->SetTitle(QString::fromUtf8("Bekræft"));
        // Anything but Yes stops at once, and the remaining warnings are not asked.
        if (SystemKlasse()->ShowError(advarsel, Grid) != KOVMessageBox::IDYES)
            return false;
    }
    return true;
}

TQ27GridFokusController *OpretGaaTilBestillingsnummer(
    QWidget *Dialog, TQ27ObjectNumEdit *Edit, TKOVPersistentObjectController *Poc, TQ27Grid *Grid)
{
    Edit->SetKOVCifre(3);
    Edit->SetKOVThousandSeparator(false);
    Edit->SetKOVObjectController(Poc);
    Edit->SetKOVObjectProperty(QStringLiteral("bestillingsNummer"));
    Edit->SetKOVSearchField(true);
    // The dialog is the parent and deletes the controller, so callers must not delete the returned
    // pointer.
    auto *gaaTil = new TQ27GridFokusController(Dialog);
    gaaTil->setObjectName(QStringLiteral("gaaTil"));
    gaaTil->SetKOVObjectController(Poc);
    gaaTil->SetKOVGrid(Grid);
    // Loaded comes last, once the object controller and the grid are both set.
    gaaTil->Loaded();
    return gaaTil;
}

void VisAjourfoert(TQ27Grid *Grid, const QString &Init, const TKOVDate *Dato)
{
    const QRect celle = Grid->CellRect(Grid->Col(), Grid->Row());
    // The tooltip needs screen coordinates, hence mapToGlobal: a cell at left 50, top 100 puts it
    // at (60, 64) within the grid. A null Dato leaves just the initials.
    QToolTip::showText(Grid->mapToGlobal(QPoint(celle.left() + 10, celle.top() - 36)),
        QStringLiteral("Ajourført af:\r\n") + Init + QLatin1Char(' ') + (Dato ? Dato->AsString() : QString()), Grid);
}

// Columns totalling 300, one title row of 20 and 5 rows of 18 make 300 x 110. With a frame of 1
// and a scroll bar of 17, kant is 2 + 17 + 8 = 27, so the result is 327 x 137.
QSize GridRum(const TQ27Grid *Grid, int Raekker)
{
    int bredde = 0;
    for (int c = 0; c < Grid->ColCount(); ++c)
        bredde += Grid->ColWidths(c);
    int hoejde = 0;
    for (int r = 0; r < Grid->FixedRows(); ++r)
        hoejde += Grid->RowHeights(r);
    // Data rows count at the default height, so rows made taller are not allowed for.
    hoejde += Raekker * Grid->DefaultRowHeight();
    const int kant = 2 * Grid->frameWidth() + Grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    return {bredde + kant, hoejde + kant};
}

QMenuBar *OpretBestillingsListeMenuer(
    TfrmQ27 *Dialog, const char *BarNavn, int HelpContext, TBestillingsListeMenuer &Punkter)
{
    // The bar is a child of the dialog, which deletes it; placing it in the layout is left to the
    // caller.
    auto *bar = new QMenuBar(Dialog);
    bar->setObjectName(QLatin1String(BarNavn));
    const auto menu = [bar](const char *Navn, const QString &Titel) {
        QMenu *m = bar->addMenu(Titel);
        // The menu and its action get the same name, so either can be found by it.
        m->setObjectName(QLatin1String(Navn));
        m->menuAction()->setObjectName(QLatin1String(Navn));
        return m;
    };
    const auto punkt = [Dialog](QMenu *Menu, const char *Navn, const QString &Tekst, const QKeySequence &Genvej = {}) {
        QAction *a = Handling(Dialog, Navn).Caption(Tekst).Shortcut(Genvej).Menu(Menu);
        a->setShortcutContext(Qt::WindowShortcut);
        // Adding the item to the dialog as well lets its key work there without the menu being
        // open.
        Dialog->addAction(a);
        return a;
    };
    menu("mniMenu", QStringLiteral("&Menu"))->setEnabled(false);
    QMenu *rediger = menu("mniRediger", QStringLiteral("&Rediger"));
    Punkter.NyLinie = punkt(rediger, "mniNyLinie", QStringLiteral("Ny linie"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    Punkter.SletLinie
        = punkt(rediger, "mniSletLinie", QStringLiteral("Slet linie"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Punkter.Fortryd = punkt(rediger, "mniFortryd", QStringLiteral("Fortryd"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QMenu *vis = menu("mniVis", QStringLiteral("&Vis"));
    Punkter.VisInitDato = punkt(vis, "mniVisInitDato", QStringLiteral("Vis i&nit/dato"));
    Punkter.Vaerktoejslinie = punkt(vis, "mniVaerktoejslinie", QString::fromUtf8("&Værktøjslinie"));
    Punkter.Vaerktoejslinie->setCheckable(true);
    Punkter.Vaerktoejslinie->setChecked(true);
    QMenu *opsaetning = menu("mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = menu("mniHjaelp", QString::fromUtf8("&Hjælp"));
    // The standard items are not put into Punkter, which receives just the five the dialogs handle
    // themselves.
    const TStandardMenuPunkter standard = StandardMenuer(Dialog, opsaetning, hjaelp,
        {.OverspringKasseregistrering = {},
            .OverspringFakturering = {},
            .HjaelpOmraade = {"mniHjaelpOmraade"},
            .HjaelpSkaerm = {"mniHjaelpBestillingsnumre", QString::fromUtf8("H&jælp til Bestillingsnumre")},
            .HelpContext = HelpContext});
    // F1 is shown only: the dialog's own help action has the key.
    standard.HjaelpOmraade->setShortcutContext(Qt::WidgetShortcut);
    return bar;
}
