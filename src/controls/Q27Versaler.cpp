/*
 * Turns typed letters into capitals through a line edit's textEdited signal, and hooks a grid's
 * in-cell editors as the application's focus reaches them. A property on the edit marks it as
 * connected, so repeated focus connects it once.
 */
#include "controls/Q27Versaler.h"

#include <QApplication>
#include <QLineEdit>

#include "controls/Q27Grid.h"
#include "kovtools/KOVObjectListCtrlColumns.h"

namespace {

const char *const kVersaler = "q27Versaler";

} // namespace

void SaetVersaler(QLineEdit *Felt)
{
    if (!Felt || Felt->property(kVersaler).toBool())
        return;
    Felt->setProperty(kVersaler, true);
    QObject::connect(Felt, &QLineEdit::textEdited, Felt, [Felt](const QString &Tekst) {
        const QString versaler = Tekst.toUpper();
        if (versaler == Tekst)
            return;
        // setText moves the cursor to the end, so the position is read first. It emits no
        // textEdited, so this handler does not run again.
        const int position = Felt->cursorPosition();
        Felt->setText(versaler);
        Felt->setCursorPosition(position);
    });
}

void SaetVersalKolonner(TQ27Grid *Grid, const QStringList &Egenskaber)
{
    // A column's editor is made when a cell of it is first entered, and entering gives it the focus.
    QObject::connect(qApp, &QApplication::focusChanged, Grid, [Grid, Egenskaber](QWidget *, QWidget *Ny) {
        if (!Ny || Ny != Grid->Editor())
            return;
        const TObjectColumn *kolonne = Grid->GetColumnByGridCol(Grid->Col());
        if (kolonne && Egenskaber.contains(kolonne->PropertyName))
            SaetVersaler(qobject_cast<QLineEdit *>(Ny));
    });
}
