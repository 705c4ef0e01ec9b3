#pragma once

// One received e-invoice of the Control run as a posting proposal, with the server values of its posting
// lines and an owned list of line objects built from them; only built from server values. The dates and
// the account are typed values the class loads itself, before the members; the character codes start
// blank.

#include <memory>

#include "interfaces/kasseregistrering/co/ControlFakturaStateCO.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TKOVObjectList;
class TQ27KontoNr;

class TControlFakturaStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TControlFakturaStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TControlFakturaStateCO)

public:
    TControlFakturaStateCO();

    TKOVDate *posteringsDato() const;
    void SetposteringsDato(TKOVDate *Value);
    TKOVDate *ajourfoertDato() const;
    void SetajourfoertDato(TKOVDate *Value);
    // The account; kontoGrundkonto and kontoSpecifikation are taken from it when sent.
    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);
    // The server values of the lines, as they came.
    const kasseregistrering::ControlFakturaDetailStateArray &detailListe() const
    {
        return Loaded(QStringLiteral("detailListe"), FDetailListe);
    }
    void SetdetailListe(const kasseregistrering::ControlFakturaDetailStateArray &Value);
    // The comment marker, by the rule of a line.
    QString kommentarSymbol() const;

    // The owned list of line objects; it is replaced at every reload of the invoice, so callers take
    // it anew and neither free it nor keep it past a reload.
    TKOVObjectList *GetDetailLinier() const { return FDetailLinier.get(); }
    // A new list of line objects built from Values; a live line is reloaded and listed, not made twice.
    // The caller owns the list and its references.
    static TKOVObjectList *BuildDetailLinier(const kasseregistrering::ControlFakturaDetailStateArray &Values);

    // From another invoice only: the server properties, then the line list is rebuilt.
    void Assign(TObject *Source) override;
    // From the server the line list is rebuilt from detailListe; towards it the account is split.
    void CopyState(bool Save) override;

protected:
    ~TControlFakturaStateCO() override;

private:
    // An empty list of lines known to the identity map.
    static TKOVObjectList *NewDetailList();
    void RebuildDetailLinier();

    kasseregistrering::ControlFakturaDetailStateArray FDetailListe;
    std::unique_ptr<TKOVObjectList> FDetailLinier;
    std::unique_ptr<TKOVDate> FPosteringsDato;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
