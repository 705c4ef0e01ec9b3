// The master-data facade's error-text areas, help, server settings, logging and notices.

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/FejltekstDelopgaveStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpesammenhaengStateCO.h"
#include "modules/hovedmodul/businessclasses/ListModtagetKassebogParamStateCO.h"
#include "modules/hovedmodul/businessclasses/ModtagetKasseStatusStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/FacadeCalls.h"

using namespace FacadeCalls;

namespace {

// The server's null integer, as an integer date.
constexpr int NullInteger = -2147483647;

void ClearErrorTexts()
{
    if (TSystemKlasse *system = SystemKlasse())
        system->ClearErrorTextCache();
}

} // namespace

TKOVObjectList *TStamoplysningerFacadeCO::listFejltekster(int DelopgaveNummer)
{
    return ReadList<TFejlTekstStateCO>([&] { return Stub().listFejltekster(DelopgaveNummer); });
}

TFejlTekstStateCO *TStamoplysningerFacadeCO::saveFejltekst(int DelopgaveNummer, TFejlTekstStateCO *Obj)
{
    ClearErrorTexts();
    return SaveOne(Obj, [&](const auto &Value) { return Stub().saveFejltekst(DelopgaveNummer, Value); });
}

void TStamoplysningerFacadeCO::deleteFejltekst(TFejlTekstStateCO *Obj)
{
    try {
        try {
            if (Obj->Stored())
                Stub().deleteFejltekst(Obj->ObjectID());
        } catch (...) {
            // The server may have deleted the line before the call failed.
            ClearErrorTexts();
            throw;
        }
        ClearErrorTexts();
        Obj->DeleteObject(nullptr);
    } catch (const std::exception &E) {
        HandleSaveError(E, Obj);
    }
}

TKOVObjectList *TStamoplysningerFacadeCO::listFejltekstDelopgaver()
{
    return ReadList<TFejltekstDelopgaveStateCO>([&] { return Stub().listFejltekstDelopgaver(); });
}

void TStamoplysningerFacadeCO::saveFejltekstDelopgave(TFejltekstDelopgaveStateCO *Obj)
{
    try {
        Stub().saveFejltekstDelopgave(IsNewID(Obj), Obj->GetState());
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, Obj);
    }
}

void TStamoplysningerFacadeCO::deleteFejltekstDelopgave(TFejltekstDelopgaveStateCO *Obj)
{
    DeleteOne(Obj, false, [&] { Stub().deleteFejltekstDelopgave(Obj->delopgaveNummer()); });
}

TKOVObjectList *TStamoplysningerFacadeCO::listHjaelpeOmraade()
{
    return ReadList<THjaelpeOmraadeStateCO>([&] { return Stub().listHjaelpeOmraade(); });
}

THjaelpeOmraadeStateCO *TStamoplysningerFacadeCO::saveHjaelpeOmraade(THjaelpeOmraadeStateCO *Obj)
{
    return SaveOne(Obj, [&](const auto &Value) { return Stub().saveHjaelpeOmraade(Value); });
}

void TStamoplysningerFacadeCO::deleteHjaelpeOmraade(THjaelpeOmraadeStateCO *Obj)
{
    DeleteOne(Obj, false, [&] { Stub().deleteHjaelpeOmraade(Obj->ObjectID()); });
}

TKOVObjectList *TStamoplysningerFacadeCO::listHjaelpeSammenhaeng(int OmraadeNr)
{
    return ReadList<THjaelpesammenhaengStateCO>([&] { return Stub().listHjaelpeSammenhaeng(OmraadeNr); });
}

THjaelpesammenhaengStateCO *TStamoplysningerFacadeCO::saveHjaelpeSammenhaeng(THjaelpesammenhaengStateCO *Obj)
{
    return SaveOne(Obj, [&](const auto &Value) { return Stub().saveHjaelpeSammenhaeng(Value); });
}

void TStamoplysningerFacadeCO::deleteHjaelpeSammenhaeng(THjaelpesammenhaengStateCO *Obj)
{
    DeleteOne(Obj, false, [&] { Stub().deleteHjaelpeSammenhaeng(Obj->ObjectID()); });
}

void TStamoplysningerFacadeCO::hentHyperlinkTilHjaelp(int HelpContext, QString &Link)
{
    Link.clear();
    try {
        Link = Stub().hentHyperlinkTilHjaelp(HelpContext);
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
}

void TStamoplysningerFacadeCO::getApplicationContext(const QString &Key, QString &Value)
{
    try {
        Value = Stub().getApplicationContext(Key);
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
}

int TStamoplysningerFacadeCO::getCurrentDate()
{
    try {
        return Stub().getCurrentDate();
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
    return NullInteger;
}

void TStamoplysningerFacadeCO::hentVersionsnumre(QString &First, QString &Second)
{
    try {
        QString serverVersion;
        QString kraevetVersion;
        Stub().hentVersionsnumre(serverVersion, kraevetVersion);
        First = kraevetVersion;
        Second = serverVersion;
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
}

void TStamoplysningerFacadeCO::notice(const QString &Text)
{
    try {
        Stub().notice(Text);
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, nullptr);
    }
}

void TStamoplysningerFacadeCO::GetUserConfigProperties(QString &Text)
{
    notice(QStringLiteral("test fra getuserconfig"));
    try {
        Text = Stub().getUserConfigProperties();
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
}

void TStamoplysningerFacadeCO::saveUserConfig(const QString &UserName, const QString &ConfigText)
{
    try {
        Stub().saveUserConfig(UserName, ConfigText);
    } catch (const std::exception &E) {
        HandleObjectSaveError(E, nullptr);
    }
}

void TStamoplysningerFacadeCO::logKlientFejl(const QString &Text)
{
    Stub().logKlientFejl(Text.isEmpty() ? QStringLiteral("fejl='' ") : Text);
}

void TStamoplysningerFacadeCO::logMirtaKlientFejl(const QString &Text)
{
    Stub().logMirtaKlientFejl(Text.isEmpty() ? QStringLiteral("mirtaFejl='' ") : Text);
}

bool TStamoplysningerFacadeCO::isClientLoggingEnabled(QString &A, QString &B, QString &C)
{
    A.clear();
    B.clear();
    C.clear();
    try {
        Stub().isClientLoggingEnabled(A, B, C);
        return true;
    } catch (const std::exception &E) {
        HandleCallError(E, true);
    }
    return false;
}

TKOVObjectList *TStamoplysningerFacadeCO::listModtagetKassebog(TListModtagetKassebogParamStateCO *Param)
{
    return ReadList<TModtagetKasseStatusStateCO>([&] { return Stub().listModtagetKassebog(Param->GetState()); });
}

TModtagetKasseStatusStateCO *TStamoplysningerFacadeCO::saveModtagetKassebog(TModtagetKasseStatusStateCO *Obj)
{
    return SaveOne(Obj, [&](const auto &Value) { return Stub().saveModtagetKassebog(Value); });
}
