#pragma once

// One national default of a supplementary item as the master-data screens keep it: its content is one
// 64-bit integer read by its content kind (2 yes/no as 1 or -1, 3 a date ddmmyy, otherwise a number scaled
// by its decimals). No place or production branch is held as the server's empty integer.

#include <memory>

#include "interfaces/supplerendeoplysninger/co/LandSupplerendeOplysningStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TKOVError;

class TLandSupplerendeOplysningStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLandSupplerendeOplysningStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TLandSupplerendeOplysningStateCO)

public:
    static constexpr int ErrUgyldigtTal = 1110009;
    static constexpr int ErrUgyldigtJaNej = 1110012;
    static constexpr int ErrUgyldigDato = 1110013;
    // The open end of validity as the server sends it.
    static constexpr int AabenSlutdato = 99999999;

    TLandSupplerendeOplysningStateCO();

    bool fejlramt() const { return FFejlramt; }
    void Setfejlramt(bool Value) { FFejlramt = Value; }
    TKOVError *fejl() const { return FFejl.get(); }
    // The content as text; an empty text for a date or yes/no the content does not hold.
    QString indholdOversat() const;
    // Takes a typed text into the content; a text that does not convert raises EKOVInvalidValue with its
    // error, which also stays on the object.
    void SetindholdOversat(const QString &Value);
    QString IndholdSomTekst() const { return indholdOversat(); }
    TKOVDate *gyldighedTilDato() const;
    void SetgyldighedTilDato(TKOVDate *Value);

    void CreateNew() override;
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A yes/no content must be 1 or -1.
    bool ValidateProperty(const QString &Name) override;

protected:
    ~TLandSupplerendeOplysningStateCO() override;

private:
    // A content that is no date sets its error on the object.
    QString DatoTekst() const;
    bool SaetDato(const QString &Text);

    TDateField FGyldighedTilDato = NewDate(QStringLiteral("gyldighedTilDato"));
    std::unique_ptr<TKOVError> FFejl;
    bool FFejlramt = false;
};
