/*
 * Builds the items of the "Vis" menu that the document windows share and carries out their
 * commands. OpretVisPunkter creates the items and writes them into the window's own pointers;
 * AktiverVisPunkter then enables or disables them and must not run earlier. The commands take the
 * task period and the open property from the system object. Choices made in the account, branch
 * and site dialogs are discarded, since the commands only let the user look.
 */
#include "modules/udskrifter/forms/UdskriftVindueKommandoer.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QString>

#include "controls/Q27Form.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "kovtools/KOVDate.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"

namespace UdskriftVindueKommandoer {

void VisKontokort(QWidget *Owner)
{
    const TSystemKlasse *system = SystemKlasse();
    auto *periode = CreateNew<TPeriodeStateCO>();
    // The guard releases the period on every way out, also when the account card throws; the
    // account below is handled alike.
    const auto frigivPeriode = qScopeGuard([periode] { TKOVForretningsKlasse::Free(periode); });
    // Without a system object both ends of the period are set to 0.
    periode->fraDato()->SetAsInteger(system ? system->opgaveValgFradato() : 0);
    periode->tilDato()->SetAsInteger(system ? system->opgaveValgTildato() : 0);
    auto *konto = CreateNew<TKontoStateCO>();
    const auto frigivKonto = qScopeGuard([konto] { TKOVForretningsKlasse::Free(konto); });
    TfrmKontokort::VisKontokort(Owner, nullptr, false, konto, periode, -1, -1, true);
}

void VisNotater(QWidget *Owner, TfmErrorPanel *Panel)
{
    auto *parametre = TNotatKaldParametreCO::ForOpgavevalget(generel::Opgavetyper::FAERDIGGOERELSE);
    // The parameters belong to this function and must live until the notes dialog has returned.
    const auto frigiv = qScopeGuard([parametre] { parametre->Free(); });
    TModulDialoger::VisNotater(Owner, parametre, Panel, -1, -1);
}

void VisKontrolleroversigt(QWidget *Owner)
{
    QString billede;
    // The call writes the chosen picture into billede; if it is still empty afterwards, nothing is
    // opened.
    TfrmKontrolUdfald::VisKontrolleroversigt(Owner, true, QString(), 0, 0, 0, true, billede, nullptr);
    if (!billede.isEmpty())
        TBilledController::AabnBillede(billede);
}

void VaelgKonto()
{
    // The answer is an object the caller owns, so it is deleted unused; deleting null does no
    // harm.
    delete TModulDialoger::Kontoplan().VaelgKontonummer(QString(), false);
}

void VaelgProduktionsgren(const QString &Gren)
{
    // The dialog requires a variable for its changed flag, but the value is not used here.
    bool aendret = false;
    TModulDialoger::VaelgProduktionsgren(Gren, QLatin1Char('E'), false, aendret);
}

void VaelgSted(QWidget *Owner)
{
    // An unset date is passed, and sted and aendret merely receive answers that are dropped.
    const TKOVDate tom;
    int sted = 0;
    bool aendret = false;
    TModulDialoger::VaelgStedKode(Owner, &tom, false, false, QLatin1Char('E'), sted, aendret);
}

// Items are added in the order of the statements, which is also their order in the menu. The
// members of Punkter are references, so assigning through the const struct sets the window's own
// pointers. Handlers run long after this call and therefore capture what they need by value.
void OpretVisPunkter(TfrmQ27 *Vindue, QMenu *Vis, std::function<TfmErrorPanel *()> Panel,
    const QString &Produktionsgren, const TVisPunkter &Punkter)
{
    // Run by its item only while the item is enabled, also when a button triggers it.
    const auto punkt = [Vindue, Vis](
                           const char *Navn, const char *Caption, Qt::Key Tast, std::function<void()> Kommando) {
        QAction *a = Handling(Vindue, Navn).Caption(QString::fromLatin1(Caption)).Shortcut(Qt::CTRL | Tast).Menu(Vis);
        // The item is both sender and context, so the connection ends when the item is destroyed.
        QObject::connect(a, &QAction::triggered, a, [a, Kommando] {
            if (a->isEnabled())
                Kommando();
        });
        return a;
    };
    // This item and the calculator have no enabled check, and AktiverVisPunkter leaves both alone.
    Punkter.Viskontokort = Handling(Vindue, "mniViskontokort")
                               .Dialog()
                               .Caption(QStringLiteral("Vis &kontokort..."))
                               .Shortcut(Qt::Key_F12)
                               .Menu(Vis)
                               .Kald([Vindue] { VisKontokort(Vindue); });
    Punkter.ProdgreneResultat
        = Handling(Vindue, "mniProdgreneResultat").Caption(QStringLiteral("Vis &resultat produktionsgrene")).Menu(Vis);
    // The handler captures this plain pointer rather than Punkter, which may be gone by the time
    // the item is triggered.
    QAction *resultat = Punkter.ProdgreneResultat;
    QObject::connect(resultat, &QAction::triggered, resultat, [Vindue, resultat] {
        if (resultat->isEnabled())
            TModulDialoger::VisProdgreneResultat(Vindue);
    });
    Punkter.Regnemaskine = Handling(Vindue, "mniRegnemaskine")
                               .Caption(QStringLiteral("Re&gnemaskine..."))
                               .Shortcut(Qt::CTRL | Qt::Key_Return)
                               .Menu(Vis)
                               .Kald([] { TQ27Lommeregner::VisLommeregner(); });
    Punkter.Momstilsvar = Handling(Vindue, "mniMomstilsvar")
                              .Caption(QStringLiteral("Momstilsvar (&x)"))
                              .Shortcut(Qt::CTRL | Qt::Key_X)
                              .Menu(Vis);
    QAction *moms = Punkter.Momstilsvar;
    QObject::connect(moms, &QAction::triggered, moms, [Vindue, moms] {
        if (moms->isEnabled())
            TModulDialoger::VisMomsOpgoerelse(Vindue);
    });
    // The panel is asked for when the command runs, not when the menu is built. Panel is moved
    // from here, so it cannot be used further down.
    Punkter.Notater = punkt("mniNotater", "Notater oversigt...", Qt::Key_N,
        [Vindue, Panel = std::move(Panel)] { VisNotater(Vindue, Panel()); });
    Punkter.Kontrolleroversigt = punkt(
        "mniKontrolleroversigt", "Kontroller oversigt...", Qt::Key_Q, [Vindue] { VisKontrolleroversigt(Vindue); });
    Punkter.Konto = punkt("mniKonto", "&Kontoplan...", Qt::Key_K, [] { VaelgKonto(); });
    // The branch is copied when the menu is built, and the item keeps passing that value.
    Punkter.Produktionsgrene = punkt("mniProduktionsgrene", "&Produktionsgrene...", Qt::Key_G,
        [Produktionsgren] { VaelgProduktionsgren(Produktionsgren); });
    Punkter.Steder = punkt("mniSteder", "&Steder...", Qt::Key_S, [Vindue] { VaelgSted(Vindue); });
}

// Call it again whenever a property is opened or closed, as nothing here follows the change. The
// items must all exist, since they are used without a null check; buttons may be null.
void AktiverVisPunkter(const TVisPunkter &Punkter)
{
    const TSystemKlasse *system = SystemKlasse();
    const bool ejendom = system && system->aktueltMedlem();
    // With a property open but the screen not registered, true && false disables both the item and
    // its button.
    const auto aktiver = [ejendom](QAction *Punkt, QPushButton *Knap, bool Registreret) {
        Punkt->setEnabled(ejendom && Registreret);
        if (Knap)
            Knap->setEnabled(Punkt->isEnabled());
    };
    aktiver(Punkter.Notater, Punkter.NotaterKnap, TModulDialoger::ErRegistreret(TModulDialog::Notater));
    // The controls' overview is called directly rather than through a registered dialog, so only
    // the open property matters.
    aktiver(Punkter.Kontrolleroversigt, Punkter.KontrolleroversigtKnap, true);
    aktiver(Punkter.Konto, Punkter.KontoKnap, TModulDialoger::ErRegistreret(TModulDialog::Kontoplan));
    aktiver(Punkter.Produktionsgrene, Punkter.ProduktionsgreneKnap,
        TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene));
    aktiver(Punkter.Momstilsvar, nullptr, TModulDialoger::ErRegistreret(TModulDialog::MomsOpgoerelse));
    aktiver(Punkter.Steder, nullptr, TModulDialoger::ErRegistreret(TModulDialog::Steder));
    // Needs no open property, so it bypasses aktiver and depends on the registration alone.
    Punkter.ProdgreneResultat->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::ProdgreneResultat));
}

} // namespace UdskriftVindueKommandoer
