#pragma once

// The commands both document windows offer beside their document: the account card of the chosen task's
// period, the task's notes, the controls' overview, the chart, the production branches and the sites. Each
// window's items are made, enabled and run here.

#include <functional>

class QAction;
class QMenu;
class QPushButton;
class QString;
class QWidget;
class TfmErrorPanel;
class TfrmQ27;

namespace UdskriftVindueKommandoer {

void VisKontokort(QWidget *Owner);
// The notes of the finishing task; their errors go to Panel.
void VisNotater(QWidget *Owner, TfmErrorPanel *Panel);
// The controls' overview; a picture chosen there opens.
void VisKontrolleroversigt(QWidget *Owner);
void VaelgKonto();
void VaelgProduktionsgren(const QString &Gren);
void VaelgSted(QWidget *Owner);

// The items of "&Vis" both windows show, at the end of Vis: the account card (F12), the production branches'
// result and the VAT statement (Ctrl+X), each of these two only while its item is enabled, the calculator
// (Ctrl+Return); then, each running its command only while enabled, the notes (errors to the panel Panel
// answers), the controls' overview, the chart, the production branches from Produktionsgren and the sites.
// The window's members that receive the items, in this order, and the buttons that follow four of them.
struct TVisPunkter
{
    QAction *&Viskontokort;
    QAction *&ProdgreneResultat;
    QAction *&Regnemaskine;
    QAction *&Momstilsvar;
    QAction *&Notater;
    QAction *&Kontrolleroversigt;
    QAction *&Konto;
    QAction *&Produktionsgrene;
    QAction *&Steder;
    QPushButton *&NotaterKnap;
    QPushButton *&KontrolleroversigtKnap;
    QPushButton *&KontoKnap;
    QPushButton *&ProduktionsgreneKnap;
};
void OpretVisPunkter(TfrmQ27 *Vindue, QMenu *Vis, std::function<TfmErrorPanel *()> Panel,
    const QString &Produktionsgren, const TVisPunkter &Punkter);
// Enables the items whose screens are registered: the production branches' result always then, the others
// only while a property is open; each button as its item.
void AktiverVisPunkter(const TVisPunkter &Punkter);

} // namespace UdskriftVindueKommandoer
