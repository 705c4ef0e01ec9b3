#pragma once

// The client's one way to the setup server facade: the field-skip settings of the cash-book and invoice
// entry screens, the posting default line, the toolbar choice and the general setup, for the current
// district and property.

#include <memory>

#include <QChar>
#include <QStringList>

#include "modules/main/Q27CorbaFacade.h"

namespace opsaetning {
class TOpsaetningFacadeStub;
}

class TKOVObjectList;
class TFeltOverspringStateCO;
class TForvalgStateCO;
class TGenerelOpsaetningStateCO;

// Level: 'E' the current property, any other level (the district, 'K') the district itself; without a
// current member 'E' also means the district. Kind: 1 cash-book entry, 2 invoice entry.
// Results: a list is a new TKOVObjectList the caller owns; a single object carries one reference for
// the caller. While the program is closing a failed call returns the method's empty result.
class TOpsaetningFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TOpsaetningFacadeCO, TQ27CorbaFacade)

public:
    TOpsaetningFacadeCO();

    void CreateNew() override;
    // From another setup facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The settings of one entry field each, in the server's order; KolonneNavne receives the names of
    // the setting columns (empty after a failure). The caller gives the district and system number.
    TKOVObjectList *hentOverspringsOplysninger(int KredsNummer, QStringList &KolonneNavne, int Art, int SystemNummer);
    // Saves the setting at the level and reloads it from the server's answer (re-keyed under a new id).
    void gemOverspringsOplysninger(int Art, QChar Niveau, TFeltOverspringStateCO *Overspring);
    // The default line of the current property; null when it has none or no property is chosen.
    TForvalgStateCO *hentForvalgsLinie();
    // The line is not reloaded. Raises EKOVFrameworkError, sending nothing, when no property is chosen.
    void gemForvalgsLinie(TForvalgStateCO *Forvalg);
    // True without a current member, then without a call.
    bool visToolbar();
    // Sends nothing without a current member. A failure reaches the caller as the transport raised it.
    void gemVisToolbar(bool Vis);
    // Null for an answer without id.
    TGenerelOpsaetningStateCO *hentGenerelOpsaetning(QChar Niveau);
    // The setup is not reloaded.
    void gemGenerelOpsaetning(QChar Niveau, TGenerelOpsaetningStateCO *Opsaetning);

protected:
    ~TOpsaetningFacadeCO() override;

private:
    opsaetning::TOpsaetningFacadeStub &Stub();
    // The system number a setting of the level is stored under: the member's at 'E', else -1.
    static int SystemNummerForNiveau(QChar Niveau);

    std::unique_ptr<opsaetning::TOpsaetningFacadeStub> FStub;
};
