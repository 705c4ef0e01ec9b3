/*
 * Offers three static choosers that each build a dialog on the stack, set its modes and run it
 * modally through Valgt. For as long as it lives, the dialog also filters key presses of the whole
 * application, so the filter has to pick out those aimed at its own widgets.
 */
#include "controls/Q27FilDialog.h"

#include <QCoreApplication>
#include <QKeyEvent>

TQ27FilDialog::TQ27FilDialog(QWidget *Ejer, const QString &Titel, const QString &Mappe, const QString &Filter)
    : QFileDialog(Ejer, Titel, Mappe, Filter)
{
    // The filter recognises its targets with isAncestorOf, which needs the text fields to be Qt
    // child widgets; a native dialog has none.
    setOption(QFileDialog::DontUseNativeDialog);
    // A key reaches the application's filters only after the shortcuts (the mnemonics) have passed it over.
    QCoreApplication::instance()->installEventFilter(this);
}

bool TQ27FilDialog::eventFilter(QObject *Watched, QEvent *Event)
{
    // The type checks come first because they make both static casts below valid.
    if (Event->type() != QEvent::KeyPress || !Watched->isWidgetType())
        return false;
    // Alt+E carries the text "e" and is dropped; Alt+Left carries no text and passes.
    const auto *tast = static_cast<const QKeyEvent *>(Event);
    const auto *widget = static_cast<const QWidget *>(Watched);
    // Ctrl+Alt is AltGr on some keyboards, which does type its character.
    return (tast->modifiers() & Qt::AltModifier) && !(tast->modifiers() & Qt::ControlModifier)
        && !tast->text().isEmpty() && tast->text().at(0).isLetterOrNumber() && isAncestorOf(widget);
}

QString TQ27FilDialog::AabenFil(QWidget *Ejer, const QString &Titel, const QString &Mappe, const QString &Filter)
{
    TQ27FilDialog dialog(Ejer, Titel, Mappe, Filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.Valgt();
}

QString TQ27FilDialog::GemFil(QWidget *Ejer, const QString &Titel, const QString &Forslag, const QString &Filter)
{
    TQ27FilDialog dialog(Ejer, Titel, Forslag, Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Accepts a name that does not exist yet, which ExistingFile would refuse.
    dialog.setFileMode(QFileDialog::AnyFile);
    return dialog.Valgt();
}

QString TQ27FilDialog::VaelgMappe(QWidget *Ejer, const QString &Titel, const QString &Mappe)
{
    TQ27FilDialog dialog(Ejer, Titel, Mappe);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return dialog.Valgt();
}

QString TQ27FilDialog::Valgt()
{
    // value(0) gives an empty string instead of failing should the list be empty.
    return exec() == QDialog::Accepted ? selectedFiles().value(0) : QString();
}
