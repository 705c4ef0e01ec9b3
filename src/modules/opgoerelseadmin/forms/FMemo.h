#pragma once

// Declares TfmMemo, the plain-text editor of the remarks of printout 685: a memo with "&Gem" and "&Luk".

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

class TfmMemo : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaksLaengde = 10000;

    explicit TfmMemo(QWidget *Owner = nullptr);

    // Shows Tekst under Titel, editable or read-only (a grey memo, "&Gem" disabled); true when the user
    // closed it with "&Gem", and Tekst is then the memo's text.
    static bool RedigerTekst(QWidget *Owner, const QString &Titel, QString &Tekst, bool Redigerbar);

    QPlainTextEdit *meText = nullptr;
    QPushButton *pbGem = nullptr;
    QPushButton *pbLuk = nullptr;
};
