#pragma once

// One posting line of a received e-invoice, as the Control screens edit it and the cash-book facade saves,
// deletes and links it. The dates and the account are typed values the class loads itself, before the
// members; the character codes start blank.

#include <memory>

#include <QChar>
#include <QString>

#include "interfaces/kasseregistrering/co/ControlFakturaDetailStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TQ27KontoNr;

class TControlFakturaDetailStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TControlFakturaDetailStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TControlFakturaDetailStateCO)

public:
    // The posting-state change of a new line: none.
    static constexpr int IngenTilstandAendring = 0;

    TControlFakturaDetailStateCO();

    TKOVDate *posteringsDato() const;
    void SetposteringsDato(TKOVDate *Value);
    TKOVDate *ajourfoertDato() const;
    void SetajourfoertDato(TKOVDate *Value);
    TKOVDate *gammelPosteringsDato() const;
    void SetgammelPosteringsDato(TKOVDate *Value);
    // Stored upper-cased.
    void SetkodeAjour(QChar Value);
    // The null is stored as 0, also in kvantum2Postering.
    void Setkvantum1Postering(double Value);
    void Setkvantum2Postering(double Value);
    // The account; its setter also updates kontoChanged.
    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);
    // Client only: the account was changed from the proposal; sent as an argument of its own on a save.
    bool kontoChanged() const { return FKontoChanged; }
    void SetkontoChanged(bool Value) { FKontoChanged = Value; }
    // Client only: the voucher number the line had when it was loaded.
    int linkToBilagsNr() const { return FLinkToBilagsNr; }
    void SetlinkToBilagsNr(int Value) { FLinkToBilagsNr = Value; }
    // kodePerson and kodeVirkprivat as a digit: the integer null for a blank.
    int kodePersonNumerisk() const;
    void SetkodePersonNumerisk(int Value);
    int kodeVirkprivatNumerisk() const;
    void SetkodeVirkprivatNumerisk(int Value);
    // belobPostering - momsPostering; the floating-point null when there is no VAT.
    double belobUdenMoms() const;
    // "3" in the symbol font for a line with a comment or note when a linked line has an origin or an
    // unlinked one has none; else empty.
    QString kommentarSymbol() const;

    // The comment marker of a line and of an invoice alike.
    static QString KommentarSymbol(
        const QString &ArkivKommentar, const QString &EFakturaNote, QChar UrlOprindelse, int BilagPostering);
    // Basic account and sub-account of an account number; -1 and -1 for an empty one.
    static void SplitKonto(const TQ27KontoNr &Konto, int &Grundkonto, int &Specifikation);

    // The defaults of a new line: codes blank but kodeAjour 'O', kodeGodkend 'K' and posteringsType 'E',
    // amounts 0, and the voucher, the VAT, branch and place codes null.
    void CreateNew() override;

    // From another line only: the server properties, none of the client-only ones.
    void Assign(TObject *Source) override;
    // Towards the server the account is split into its pair and idfelt2, kodeBetalingsart and
    // bilagPostering give up their null in the line itself; null VAT, branch and place codes go as the
    // server's "none". From it 0 in those three and -1 in kodeMoms become null, linkToBilagsNr takes
    // the voucher, and an empty gammelPosteringsDato the posting date.
    void CopyState(bool Save) override;

protected:
    ~TControlFakturaDetailStateCO() override;

private:
    // Digit n of a code as the character n + 48; the integer null as a blank.
    static int CodeDigit(QChar Code);
    static QChar DigitCode(int Digit);

    bool FKontoChanged = false;
    int FLinkToBilagsNr = 0;
    std::unique_ptr<TKOVDate> FPosteringsDato;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    std::unique_ptr<TKOVDate> FGammelPosteringsDato;
    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
