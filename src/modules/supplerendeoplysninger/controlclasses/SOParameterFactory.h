#pragma once

// Makes the parameters of a supplementary-information request for a dialog designation from the task
// selection: the period (the task's, or last year's for the designations of last year's figures), the
// district and the current property, the level worked on, every item shown and place 0.

#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"

class TSupplerendeOplysningerParamStateCO;

class TSOParameterFactory
{
public:
    using TBetegnelse = supplerendeoplysninger::SupplOplDialogbetegnelse;

    // Neither the task's nor last year's period is complete.
    static constexpr int ErrIngenOpgaveperiode = 1110021;

    // Each answers a new object with one reference for the caller; an incomplete task period raises
    // EKOVSaveException with error 1110021 and no object.
    static TSupplerendeOplysningerParamStateCO *ForDialogbetegnelse(TBetegnelse Betegnelse);
    static TSupplerendeOplysningerParamStateCO *ForAktuelPeriode(TBetegnelse Betegnelse);
    static TSupplerendeOplysningerParamStateCO *ForSidsteAarsPeriode(TBetegnelse Betegnelse);
    static TSupplerendeOplysningerParamStateCO *GrundParametre(TBetegnelse Betegnelse);
    static TSupplerendeOplysningerParamStateCO *MedGennemlaesning();
};
