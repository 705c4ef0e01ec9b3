#pragma once

// The program's file dialog: Qt's own, never the desktop's, on which an Alt with a letter or digit that no
// mnemonic took is dropped instead of typed into the dialog's text fields, as the users' keyboard never
// types it ("Filnavn" got the "e" of an Alt+E meant elsewhere). Every file and folder choice of the
// program goes through it.

#include <QFileDialog>

class TQ27FilDialog : public QFileDialog
{
public:
    explicit TQ27FilDialog(QWidget *Ejer, const QString &Titel = QString(), const QString &Mappe = QString(),
        const QString &Filter = QString());

    // A file to open, a file name to save under and a folder, each chosen in a modal dialog; empty when the
    // user cancelled.
    static QString AabenFil(QWidget *Ejer, const QString &Titel, const QString &Mappe, const QString &Filter);
    static QString GemFil(QWidget *Ejer, const QString &Titel, const QString &Forslag, const QString &Filter);
    static QString VaelgMappe(QWidget *Ejer, const QString &Titel, const QString &Mappe);

    // The dialog, modal: the first file or folder chosen, empty when the user cancelled.
    QString Valgt();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
};
