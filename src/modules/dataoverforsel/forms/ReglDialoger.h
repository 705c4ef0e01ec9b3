#pragma once

// What the first-generation rule dialogs share: the active companies of a company column, the title
// band's buttons with their keys below them, and Esc, which closes the dialog as its own reject does.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "controls/Q27Layout.h"

class QKeyEvent;
class QPushButton;
class QWidget;
class TObjectColumn;
class TfrmQ27Dialog;

namespace ReglDialoger {

// The active data-transfer companies sorted by name, each shown by its name and stored by its id.
class TVirksomheder
{
public:
    // Read from the server, once more after a lost connection.
    static TVirksomheder HentAktive();

    // The id of the company of these numbers; empty when it is not among them.
    QString Id(int ProjNr, int VirkNr) const;
    // The column becomes a drop-down of the companies.
    void SaetKolonne(TObjectColumn *Kolonne) const;

    QStringList Navne;
    QStringList Ider;

private:
    QList<QPair<int, int>> FNumre;
};

// A button of the title band with the text of its key below it.
Q27Layout::TLayout TitelKnap(Q27Layout::TControl<QPushButton> Knap, const char *Tekst, const char *Genvej);

// Esc in Dialog, also in a grid's cell: Dialog's reject runs once the key is handled, and true is
// answered; any other key answers false.
bool EscLukker(TfrmQ27Dialog *Dialog, QWidget *Sender, QKeyEvent *Event);

} // namespace ReglDialoger
