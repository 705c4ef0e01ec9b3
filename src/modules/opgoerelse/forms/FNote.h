#pragma once

// A plain text viewer: a read-only text with an optional word wrap and "Luk".

#include <QDialog>

class QAction;
class QPushButton;
class QTextEdit;

class TfmNote : public QDialog
{
    Q_OBJECT

public:
    explicit TfmNote(QWidget *Parent = nullptr);

    // Shows Tekst under Caption modally.
    static void VisNote(const QString &Caption, const QString &Tekst);

    void SaetTekstombrydning(bool Ombryd);

    QTextEdit *reText;
    QAction *Tekstombrydning1;
    QPushButton *btnLuk;
};
