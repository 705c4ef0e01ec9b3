#pragma once

// The level selection of the production-branch screens: the level shown (0 national, 1 district, 2
// property), the district and system number that go with it, and whether all branches or only those in
// use are listed. Every change but InitListType runs the criteria's callback, so the screen reads its
// lists again.

#include <QChar>

#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"

class TSelectionController : public TDialogKriterieController
{
public:
    using TDialogKriterieController::TDialogKriterieController;

    // 'L', 'K' or 'E'; '*' for any other level.
    QChar GetNiveauTegn() const;
    // The level with its numbers: -1 and -1 nationally, the current district and -1 for the district, the
    // current district and member for the property. Any other level raises ERangeError once it is set.
    void SetAktueltNiveau(int Niveau);
    // As SetAktueltNiveau; 3 is the best available: the property with a member, else the district with a
    // current district, else the nation.
    void VaelgNiveau(int Niveau);
    // While the screen is built: no callback.
    void InitListType(int Type) { FListType = Type; }
    void SetListType(int Type);

    int AktueltNiveau() const { return FAktueltNiveau; }
    int KredsNummer() const { return FKredsNummer; }
    int SystemNummer() const { return FSystemNummer; }
    // 0 all (VIS_ALLE), 1 only those in use (VIS_ANVENDTE).
    int ListType() const { return FListType; }

private:
    int FAktueltNiveau = 0;
    int FKredsNummer = 0;
    int FSystemNummer = 0;
    int FListType = 0;
};
