#pragma once

// The dialog "Accepter samtykke": a company's consent text, which the user accepts or declines before a
// consent with that company is given.

#include <QString>

#include "controls/Q27Dialog.h"

class QPushButton;
class QTextBrowser;

class TFrmTilladelserEjendomAccepterSamtykke : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TFrmTilladelserEjendomAccepterSamtykke(QWidget *Owner = nullptr);
    ~TFrmTilladelserEjendomAccepterSamtykke() override;

    // Shows the HTML text modally; true only when the user chose "Accepter samtykke".
    static bool VisAccepterSamtykke(QWidget *Owner, const QString &Html);

    void VisTekst(const QString &Html);

    QTextBrowser *wbSamtykke = nullptr;
    QPushButton *btnAccepter = nullptr;
    QPushButton *btnAfvis = nullptr;
};
