#pragma once

// What the first-generation rule dialogs share: the active companies of a company column, the title
// band's buttons with their keys below them, Esc, which closes the dialog as its own reject does, the values
// of a posting rule that carry their level, a goods text's side for the part-text dialog and the number of a
// number field.

#include <span>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "controls/Q27Layout.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"

class QKeyEvent;
class QPushButton;
class QWidget;
class TKonteringsreglStateCO;
class TObjectColumn;
class TQ27NumEdit;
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

// A value of a posting rule that carries the level it was set at: the account and the four codes.
struct TNiveauFelt
{
    const char *Egenskab;
    dataoverforsel::NiveauKode (TKonteringsreglStateCO::*Niveau)() const;
    void (TKonteringsreglStateCO::*SaetNiveau)(dataoverforsel::NiveauKode);
};
std::span<const TNiveauFelt> NiveauFelter();
// The value of that property; null for a property without a level.
const TNiveauFelt *NiveauFelt(const QString &Egenskab);

// A goods text's side as the part-text dialog takes it: "1" purchase, "2" sale, "' '" neither.
QString KSVaerdi(dataoverforsel::KSKode Kode);

// A number field's whole number; the null integer when it holds none.
int FeltTal(const TQ27NumEdit *Felt);
// The number into the field; the null integer empties it.
void SaetFeltTal(TQ27NumEdit *Felt, int Tal);

} // namespace ReglDialoger
