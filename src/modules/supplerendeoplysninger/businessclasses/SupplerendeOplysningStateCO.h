#pragma once

// One supplementary item of a property, district or the country: its typed value (amount, number, yes/no,
// date) shown and typed as text by the item's kind. A text that fails conversion leaves the value as it
// was and is remembered as fejlramt with a copy of its error, which stops the line's save.

#include <memory>

#include "interfaces/supplerendeoplysninger/co/SupplerendeOplysningStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TKOVError;

class TSupplerendeOplysningStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSupplerendeOplysningStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TSupplerendeOplysningStateCO)

public:
    // Conversion errors of a typed text.
    static constexpr int ErrUgyldigtTal = 1110009;
    static constexpr int ErrUgyldigtJaNej = 1110012;
    static constexpr int ErrUgyldigDato = 1110013;

    TSupplerendeOplysningStateCO();

    // The value as shown: empty while the item has none.
    QString display() const;
    // Takes a typed text into the value by the item's kind; the text itself is not kept.
    void Setdisplay(const QString &Value);
    // The value as the user edits it (dates ddmmyy, yes/no "J"/"N").
    QString editString() const;
    bool fejlramt() const { return FFejlramt; }
    void Setfejlramt(bool Value) { FFejlramt = Value; }
    // The last conversion error; empty (code 0) without one.
    TKOVError *fejl() const { return FFejl.get(); }
    TKOVDate *datoOplysning() const;
    void SetdatoOplysning(TKOVDate *Value);

    // A new item has no value, and its value and text stand at no level.
    void CreateNew() override;
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TSupplerendeOplysningStateCO() override;

private:
    void SetTypedDate(const QString &Text);

    TDateField FDatoOplysning = NewDate(QStringLiteral("datoOplysning"));
    std::unique_ptr<TKOVError> FFejl;
    bool FFejlramt = false;
};
