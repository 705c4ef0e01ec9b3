#pragma once

// The dialog " Udlæs Fagoplysninger til Kontorløsning ": fetches the professional information of a range
// of the district's properties for a period as one XML text from the server and saves it as a file on the
// PC for the office system.

#include <functional>

#include <QString>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TQ27DateEdit;
class TQ27NumEdit;
class TfmErrorPanel;

class TfrmUdlaesDataOpl : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int IngenData = 1507112;
    static constexpr int UdlaesningIGang = 1507121;

    // Asks where to save, offering Forslag; an empty answer saves nothing. Replaceable for tests.
    using TFilVaelger = std::function<QString(QWidget *Ejer, const QString &Forslag)>;
    static void SetFilVaelger(TFilVaelger Vaelger);

    Q_INVOKABLE explicit TfrmUdlaesDataOpl(QWidget *Owner = nullptr);

    static int Vis(QWidget *Ejer);

    // The text as bytes in the encoding its XML declaration names (UTF-8 without one), without a
    // byte-order mark; empty when that encoding cannot hold every character of the text.
    static QByteArray Indkodet(const QString &Tekst);

    void btnUdlaesTilPCClick();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *laKredsnummer = nullptr;
    QLabel *laKredsnavn = nullptr;
    QLabel *laEjendomme = nullptr;
    QLabel *laTil = nullptr;
    QLabel *laPeriode = nullptr;
    QLabel *laStreg = nullptr;
    TQ27NumEdit *eEjendomFra = nullptr;
    TQ27NumEdit *eEjendomTil = nullptr;
    TQ27DateEdit *edFraDato = nullptr;
    TQ27DateEdit *edTilDato = nullptr;
    QPushButton *btnUdlaesTilPC = nullptr;
    QPushButton *btnAnnuller = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

private:
    // False with the error shown when the file could not be written.
    bool Gem(const QString &Tekst);
};
