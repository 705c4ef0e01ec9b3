#pragma once

// Declares TfrmNySkabelon, "Ny Skabelon": the kind of a new print template.

#include <QList>
#include <QPair>
#include <QString>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class QRadioButton;

// Whether Type is one of the eight kinds of template (a UDSKTYPE_ key).
bool ErSkabelontype(const QString &Type);

class TfrmNySkabelon : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7070200;

    Q_INVOKABLE explicit TfrmNySkabelon(QWidget *Owner = nullptr);
    ~TfrmNySkabelon() override;

    // Shows the dialog modally, owned by the main window: the chosen kind (a UDSKTYPE_ key) after OK, else
    // empty.
    static QString Vis();

    // The key of the first ticked kind, empty with none.
    QString ValgtType() const { return FValgtType; }

    void UpdateControlStates() override;

    QLabel *lblVaelg = nullptr;
    QRadioButton *rbFaktura = nullptr;
    QRadioButton *rbGiro = nullptr;
    QRadioButton *rbKontoudtog = nullptr;
    QRadioButton *rbKundeliste = nullptr;
    QRadioButton *rbVareliste = nullptr;
    QRadioButton *rbTilbud = nullptr;
    QRadioButton *rbDebitorliste = nullptr;
    QRadioButton *rbOrdre = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnHjaelp = nullptr;

private:
    void btnOkClick();

    QList<QPair<QRadioButton *, QString>> FTyper;
    QString FValgtType;
};
