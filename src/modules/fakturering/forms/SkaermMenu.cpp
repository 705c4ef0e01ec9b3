/*
 * Builds the menus, common menu items and tool bar that several screens share, on the screen
 * passed in. Punkt is the base for items with a key, and VisKontokort and Regnemaskine go through
 * it. The action from VisVaerktoejslinie is meant for Vaerktoejslinie, which ties the bar to it.
 */
#include "modules/fakturering/forms/SkaermMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "controls/Q27ControlBar.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Lommeregner.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"

QMenu *TSkaermMenu::Hovedmenu(QMenuBar *Linje, const char *Navn, const QString &Caption)
{
    QMenu *m = Linje->addMenu(Caption);
    m->menuAction()->setObjectName(QString::fromLatin1(Navn));
    return m;
}

QMenuBar *TSkaermMenu::Menulinje(QWidget *Skaerm)
{
    auto *linje = new QMenuBar(Skaerm);
    linje->setObjectName(QStringLiteral("mainMenu"));
    return linje;
}

THandling TSkaermMenu::Punkt(QWidget *Skaerm, QMenu *Menu, const char *Navn, const QString &Caption,
    const QKeySequence &Tast, std::function<void()> Kald)
{
    return Handling(Skaerm, Navn).Caption(Caption).Shortcut(Tast).Menu(Menu).IFormen().Kald(std::move(Kald));
}

THandling TSkaermMenu::VisKontokort(QWidget *Skaerm, QMenu *Vis, const char *Navn, std::function<void()> Kald)
{
    return Punkt(Skaerm, Vis, Navn, QStringLiteral("Vis &kontokort"), QKeySequence(Qt::Key_F12), std::move(Kald));
}

QAction *TSkaermMenu::VisVaerktoejslinie(QWidget *Skaerm, QMenu *Vis)
{
    // Made without Punkt, as it has no key and no call of its own: its tick is what counts.
    QAction *valg = Handling(Skaerm, "mniVisToolbar").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(Vis);
    valg->setCheckable(true);
    valg->setChecked(true);
    return valg;
}

THandling TSkaermMenu::Regnemaskine(QWidget *Skaerm, QMenu *Funktioner, std::function<void()> Kald)
{
    // An empty Kald is replaced by the standard calculator, so the item does something either way.
    return Punkt(Skaerm, Funktioner, "mniRegnemaskine", QStringLiteral("Re&gnemaskine..."),
        QKeySequence(Qt::CTRL | Qt::Key_Return),
        Kald ? std::move(Kald) : std::function<void()>([] { TQ27Lommeregner::VisLommeregner(); }));
}

TQ27ControlBar *TSkaermMenu::Vaerktoejslinie(QWidget *Skaerm, const char *Navn, QAction *Valg)
{
    auto *linie = new TQ27ControlBar(Skaerm);
    linie->setObjectName(QString::fromLatin1(Navn));
    linie->SetKOVautoSkjul(true);
    // Valg must exist by now, so the menu item is made before the bar.
    linie->SetKOVtoggleMenu(Valg);
    return linie;
}

void TSkaermMenu::SaetKontokortKonto(TKontoStateCO *Konto, int KontoGrund, int KontoSpec)
{
    if (KontoGrund <= 0)
        return;
    Konto->SetkontoGrundkonto(KontoGrund);
    Konto->SetkontoSpecifikation(KontoSpec);
    // The specification fills the last two digits, so it must lie in 0 to 99: 2110 and 5 give
    // 211005, while 100 would run into the next account.
    Konto->kontonummer()->SetAsInteger(KontoGrund * 100 + KontoSpec);
}
