#pragma once

// Declares the start values a statement line hands the price-group dialog: TPrisGruppeStartVaerdier (the
// group and formula the line uses), TPrisGruppeStartVaerdiSats (a value for some of the rates) and
// TPrisGruppeStartVaerdiKode (a yes/no code). The caller makes and frees them.

#include <QChar>
#include <QString>

class TPrisgruppeStateCO;

class TPrisGruppeStartVaerdier
{
public:
    explicit TPrisGruppeStartVaerdier(const QString &Undertype = QString())
        : Undertype(Undertype)
    { }
    virtual ~TPrisGruppeStartVaerdier();
    TPrisGruppeStartVaerdier(const TPrisGruppeStartVaerdier &) = default;
    TPrisGruppeStartVaerdier &operator=(const TPrisGruppeStartVaerdier &) = default;

    // Puts the values into the group through its setters; the property name of the first value set, empty
    // when nothing was set.
    virtual QString Anvend(TPrisgruppeStateCO *Prisgruppe) const;

    // The subtype of the calling picture.
    QString Undertype;
    int prisgruppe = 0;
    // Above 0 chooses the formula's column headings.
    int formel = 0;
};

class TPrisGruppeStartVaerdiSats : public TPrisGruppeStartVaerdier
{
public:
    using TPrisGruppeStartVaerdier::TPrisGruppeStartVaerdier;

    // Each rate chosen takes vaerdi, times the group's number of units with gangMedAntal.
    QString Anvend(TPrisgruppeStateCO *Prisgruppe) const override;

    double vaerdi = 0;
    bool gangMedAntal = false;
    bool saetSats1 = false;
    bool saetSats2 = false;
    bool saetSats3 = false;
    bool saetSats4 = false;
};

class TPrisGruppeStartVaerdiKode : public TPrisGruppeStartVaerdier
{
public:
    using TPrisGruppeStartVaerdier::TPrisGruppeStartVaerdier;

    QString Anvend(TPrisgruppeStateCO *Prisgruppe) const override;

    QChar jaNejKode = QLatin1Char(' ');
};
