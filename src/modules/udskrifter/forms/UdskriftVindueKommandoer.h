#pragma once

// The commands both document windows offer beside their document: the account card of the chosen task's
// period, the task's notes, the controls' overview, the chart, the production branches and the sites. Each
// window keeps the enabling of its items; these make the items they share and run what the items do.

#include <functional>

class QAction;
class QMenu;
class QString;
class QWidget;
class TfmErrorPanel;

namespace UdskriftVindueKommandoer {

void VisKontokort(QWidget *Owner);
// The notes of the finishing task; their errors go to Panel.
void VisNotater(QWidget *Owner, TfmErrorPanel *Panel);
// The controls' overview; a picture chosen there opens.
void VisKontrolleroversigt(QWidget *Owner);
void VaelgKonto();
void VaelgProduktionsgren(const QString &Gren);
void VaelgSted(QWidget *Owner);

// The items of "&Vis" both windows show, at the end of Vis, each running its command only while enabled:
// the notes (errors to the panel Panel answers), the controls' overview, the chart, the production branches
// from Produktionsgren and the sites.
struct TVisPunkter
{
    QAction *Notater = nullptr;
    QAction *Kontrolleroversigt = nullptr;
    QAction *Konto = nullptr;
    QAction *Produktionsgrene = nullptr;
    QAction *Steder = nullptr;
};
TVisPunkter OpretVisPunkter(
    QWidget *Vindue, QMenu *Vis, std::function<TfmErrorPanel *()> Panel, const QString &Produktionsgren);

} // namespace UdskriftVindueKommandoer
