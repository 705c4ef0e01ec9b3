#pragma once

// The dialog "Vælg kontoforslag": the text-to-account rules that match one bank line of "Konter
// bankdata", one of which the user chooses as the line's account; the arrows step to the lines before
// and after it that still match more than one rule.

#include <QString>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TBankdataKassepostCO;
class TBankdataTekstTilKontoStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TQ27Grid;

class TfrmBankdataVaelgKontoforslag : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 70112400;
    // The line's error while it matches several rules.
    static constexpr int ErrFlereForslag = 1613023;
    // The design index of the unbound "Vælg" column.
    static constexpr int VaelgKolonne = 0;

    Q_INVOKABLE explicit TfrmBankdataVaelgKontoforslag(QWidget *Owner = nullptr);
    ~TfrmBankdataVaelgKontoforslag() override;

    // Shows the proposals of Linie modally; Linier are all lines of the posting dialog (neither is
    // counted: the caller keeps them alive).
    static void VaelgKontoforslag(QWidget *Owner, TBankdataKassepostCO *Linie, TKOVObjectList *Linier);

    // The line's account becomes the rule's, the line has one match and no longer the error of several.
    static void AnvendForslag(TBankdataKassepostCO *Linie, TBankdataTekstTilKontoStateCO *Regel);

    void VisLinie(TBankdataKassepostCO *Linie);
    TBankdataKassepostCO *Linie() const { return FLinie; }
    TBankdataTekstTilKontoStateCO *Valgt() const { return FValgt; }

    TQ27Grid *grMain = nullptr;
    QLabel *lblTekst = nullptr;
    QPushButton *btnNavForrige = nullptr;
    QPushButton *btnNavNaeste = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnHjaelp = nullptr;
    TKOVEditSession *esMain = nullptr;
    TKOVObjectController *pocMain = nullptr;

private:
    // The nearest line of the list before (Retning -1) or after (1) the shown one with more than one
    // match; null when there is none.
    TBankdataKassepostCO *NaboLinie(int Retning) const;
    void Naviger(int Retning);
    void Overfoer();

    TBankdataKassepostCO *FLinie = nullptr;
    TBankdataTekstTilKontoStateCO *FValgt = nullptr;
    TKOVObjectList *FLinier = nullptr;
};
