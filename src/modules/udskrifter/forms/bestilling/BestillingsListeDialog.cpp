/*
 * Builds the parts that the ordering dialogs share and ties their commands to the virtual methods
 * a derived dialog implements. OpretMenulinje has to run first, because the tool bar takes its
 * buttons' actions from the menu items it stores. The derived dialog then places the rows made
 * here in its own layout, and FaerdiggoerOpbygning follows, since it uses controls which that
 * layout creates. VisBestillingsnumre reads the order numbers and puts them in the grid.
 */
#include "modules/udskrifter/forms/bestilling/BestillingsListeDialog.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridFokusController.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/ServerKald.h"
#include "modules/udskrifter/forms/bestilling/BestillingsListe.h"

TfrmBestillingsListeDialog::TfrmBestillingsListeDialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{ }

QMenuBar *TfrmBestillingsListeDialog::OpretMenulinje(const char *BarNavn, int HelpContext)
{
    TBestillingsListeMenuer punkter;
    QMenuBar *bar = OpretBestillingsListeMenuer(this, BarNavn, HelpContext, punkter);
    mniNyLinie = punkter.NyLinie;
    mniSletLinie = punkter.SletLinie;
    mniFortryd = punkter.Fortryd;
    mniVisInitDato = punkter.VisInitDato;
    mniVaerktoejslinie = punkter.Vaerktoejslinie;
    connect(mniNyLinie, &QAction::triggered, this, [this] { NyLinie(); });
    connect(mniSletLinie, &QAction::triggered, this, [this] { SletLinie(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { Fortryd(); });
    connect(mniVisInitDato, &QAction::triggered, this, [this] { VisInitDato(); });
    return bar;
}

QAction *TfrmBestillingsListeDialog::PopupPunkt(QMenu *Menu, const char *Navn, const QString &Caption,
    const QKeySequence &Genvej, void (TfrmBestillingsListeDialog::*Kommando)())
{
    THandling punkt = Handling(this, Navn);
    punkt.Caption(Caption);
    if (!Genvej.isEmpty())
        punkt.Shortcut(Genvej);
    // With a wider context this item and its menu twin would claim the same keys in one window,
    // and Qt then treats the short-cut as ambiguous and runs neither.
    punkt.Menu(Menu).ShortcutContext(Qt::WidgetShortcut);
    // The member pointer is called through this, so a pointer to one of the pure virtual commands
    // reaches the derived dialog's override.
    connect(punkt.Action(), &QAction::triggered, this, [this, Kommando] { (this->*Kommando)(); });
    return punkt;
}

void TfrmBestillingsListeDialog::OpretVaerktoejslinie(const QString &Titel)
{
    using namespace Q27Layout;
    cbarMain = NyControlBar(this, "cbarMain", mniVaerktoejslinie, false);
    Build(cbarMain,
        Row({Q27_CONTROL(lbTitel).Caption(Titel), Spacing(24),
                Vaerktoejsknap(Q27_CONTROL(sbNy), mniNyLinie, QStringLiteral("Ny")),
                Vaerktoejsknap(Q27_CONTROL(sbSlet), mniSletLinie, QStringLiteral("Slet")),
                Vaerktoejsknap(Q27_CONTROL(sbFortryd), mniFortryd, QStringLiteral("Fortryd")), Stretch()})
            .Margins(2)
            .Spacing(4));
}

Q27Layout::TLayout TfrmBestillingsListeDialog::GaaTilRaekke()
{
    using namespace Q27Layout;
    return Row(
        {Field(QString::fromUtf8("&Gå til bestillingsnummer"), Q27_CONTROL(edBestillingsnummer).MinimumWidth(50)),
            Stretch()});
}

Q27Layout::TItem TfrmBestillingsListeDialog::Fejlpanel()
{
    return Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext);
}

Q27Layout::TLayout TfrmBestillingsListeDialog::Knapraekke()
{
    using namespace Q27Layout;
    return Row({Stretch(), Q27_CONTROL(pbOk).Caption("OK").NoAutoDefault(),
        Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault()});
}

void TfrmBestillingsListeDialog::FaerdiggoerOpbygning(const std::function<bool()> &GemRaekker)
{
    fmErrorPanel->SkjulPanel();
    QFont titel = lbTitel->font();
    titel.setBold(true);
    lbTitel->setFont(titel);
    // lbBestillingsnumre and grBestillingsnumre must already be set by the derived dialog when
    // this runs.
    lbBestillingsnumre->setBuddy(grBestillingsnumre);
    gaaTil = OpretGaaTilBestillingsnummer(this, edBestillingsnummer, pocBestillingsnummer, grBestillingsnumre);
    connect(pbOk, &QPushButton::clicked, this, [this, GemRaekker] {
        if (GemRaekker())
            done(Q27ModalResult::mrOk);
    });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
}

void TfrmBestillingsListeDialog::VisBestillingsnumre(const std::function<TKOVObjectList *()> &Laes, bool Fortryd)
{
    TKOVObjectList *liste = nullptr;
    // The guard refers to the variable and not to its present value, so it also frees the list
    // assigned later in the lambda, whichever way the method ends.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                liste = MedGenforsoeg(Laes);
            },
            {.Ryd = true}))
        return;
    // The rollback waits until the new list has been read: a failed read returns above with the
    // typing intact. It comes before ShowList, while the old rows are still in the grid.
    if (Fortryd)
        esBestillingsnummer->Rollback();
    grBestillingsnumre->ShowList(liste);
}

int TfrmBestillingsListeDialog::NyRaekkesPlads(TQ27Grid *Grid, TKOVForretningsKlasse *Aktuel)
{
    const int antal = Grid->GetObjectList()->Count();
    if (antal == 0)
        return 0;
    const int raekke = Grid->GetObjectList()->IndexOf(Aktuel);
    // With five rows, a current row at index 1 gives 2, while index 4 and an unknown row (-1) both
    // give 5, the place after the last.
    return raekke < 0 || raekke == antal - 1 ? antal : raekke + 1;
}
