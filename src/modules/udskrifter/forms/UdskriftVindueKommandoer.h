#pragma once

// The commands both document windows offer beside their document: the account card of the chosen task's
// period, the task's notes, the controls' overview, the chart, the production branches and the sites. Each
// window keeps its own menu items and their enabling; these run what the items do.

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

} // namespace UdskriftVindueKommandoer
