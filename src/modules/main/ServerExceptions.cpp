#include "modules/main/ServerExceptions.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "platform/Win1252.h"

EServerException::EServerException()
    : Exception(QStringLiteral("EServerException"))
{ }

EServerException::EServerException(const QString &Message)
    : Exception(Message)
{ }

EInvalidStateException::EInvalidStateException()
    : EServerException(QStringLiteral("EInvalidStateException"))
{ }

EInvalidStateException::EInvalidStateException(const QString &cName, const QString &objectID,
    const QString &propertyName, int errorCode, const QString &errorText, const QStringList &additionalText,
    generel::ErrorType errorOfType)
    : EServerException(QStringLiteral("EInvalidStateException"))
    , FcName(cName)
    , FobjectID(objectID)
    , FpropertyName(propertyName)
    , FerrorCode(errorCode)
    , FerrorText(errorText)
    , FadditionalText(additionalText)
    , FerrorOfType(errorOfType)
{ }

EHomeNotFoundException::EHomeNotFoundException()
    : EServerException(QStringLiteral("EHomeNotFoundException"))
{ }

EHomeNotFoundException::EHomeNotFoundException(const QString &homeClassname)
    : EServerException(QStringLiteral("EHomeNotFoundException"))
    , FhomeClassname(homeClassname)
{ }

EPosteringInvalidStateException::EPosteringInvalidStateException()
    : EServerException(QStringLiteral("EPosteringInvalidStateException"))
{ }

EPosteringInvalidStateException::EPosteringInvalidStateException(const QString &cName,
    const posteringer::KontoNummer14CifretState &kontoNr14CifretState, const QStringList &additionalText,
    const QString &errorText, int errorCode, const QString &propertyName, const QString &objectID)
    : EServerException(QStringLiteral("EPosteringInvalidStateException"))
    , FcName(cName)
    , FobjectID(objectID)
    , FpropertyName(propertyName)
    , FerrorCode(errorCode)
    , FerrorText(errorText)
    , FadditionalText(additionalText)
    , FkontoNr14CifretState(kontoNr14CifretState)
{ }

ETooManySessionsException::ETooManySessionsException()
    : EServerException(QStringLiteral("ETooManySessionsException"))
{ }

ETooManySessionsException::ETooManySessionsException(const QString &errorText)
    : EServerException(QStringLiteral("ETooManySessionsException"))
    , FerrorText(errorText)
{ }

EApplicationExceptionState::EApplicationExceptionState()
    : EServerException(QStringLiteral("EApplicationExceptionState"))
{ }

EApplicationExceptionState::EApplicationExceptionState(const QString &errorText)
    : EServerException(QStringLiteral("EApplicationExceptionState"))
    , FerrorText(errorText)
{ }

EInvalidStateExceptionListState::EInvalidStateExceptionListState()
    : EServerException(QStringLiteral("EInvalidStateExceptionListState"))
{ }

EInvalidStateExceptionListState::EInvalidStateExceptionListState(
    const QList<generel::InvalidStateState> &invalidStateExceptions)
    : EServerException(QStringLiteral("EInvalidStateExceptionListState"))
    , FinvalidStateExceptions(invalidStateExceptions)
{ }

EUnknownServerException::EUnknownServerException(const QString &cName, const QString &errorText)
    : EServerException(errorText.isEmpty() ? cName : cName + QStringLiteral(": ") + errorText)
    , FcName(cName)
    , FerrorText(errorText)
{ }

namespace {

using boost::json::object;
using boost::json::value;

// Members of the exception object, read leniently: a missing member or one of another kind reads as
// empty, 0 or no texts. Texts are held in the code page.
QString Text(const object &o, std::string_view key)
{
    const value *v = o.if_contains(key);
    if (!v || !v->is_string())
        return QString();
    const boost::json::string &s = v->get_string();
    return Win1252::NarrowUtf8(std::string_view(s.data(), s.size()));
}

int Number(const value *v)
{
    if (!v)
        return 0;
    if (v->is_int64())
        return int(v->get_int64());
    if (v->is_uint64())
        return int(v->get_uint64());
    if (v->is_double())
        return int(v->get_double());
    if (v->is_string())
        return QString::fromUtf8(v->get_string().data(), qsizetype(v->get_string().size())).trimmed().toInt();
    return 0;
}

int Number(const object &o, std::string_view key)
{
    return Number(o.if_contains(key));
}

QChar FirstChar(const object &o, std::string_view key)
{
    const QString text = Text(o, key);
    return text.isEmpty() ? QChar() : text.front();
}

QStringList Texts(const object &o, std::string_view key)
{
    QStringList texts;
    const value *v = o.if_contains(key);
    if (!v || !v->is_array())
        return texts;
    for (const value &item : v->get_array()) {
        if (item.is_string())
            texts.append(Win1252::NarrowUtf8(std::string_view(item.get_string().data(), item.get_string().size())));
        else
            texts.append(QString());
    }
    return texts;
}

// "errorOfType": {"value": n}; 0 when missing.
generel::ErrorType ErrorOfType(const object &o)
{
    const value *v = o.if_contains("errorOfType");
    if (!v || !v->is_object())
        return generel::ErrorType(0);
    return generel::ErrorType(Number(v->get_object().if_contains("value")));
}

generel::InvalidStateState InvalidState(const object &o)
{
    auto state = std::make_shared<generel::TInvalidStateState>();
    state->setCName(Text(o, "cName"));
    state->setObjectID(Text(o, "objectID"));
    state->setPropertyName(Text(o, "propertyName"));
    state->setErrorCode(Number(o, "errorCode"));
    state->setErrorText(Text(o, "errorText"));
    state->setAdditionalText(Texts(o, "additionalText"));
    state->setErrorOfType(ErrorOfType(o));
    return state;
}

posteringer::KontoNummer14CifretState KontoNummer(const object &o)
{
    auto state = std::make_shared<posteringer::TKontoNummer14CifretState>();
    const value *v = o.if_contains("kontoNr14CifretState");
    if (!v || !v->is_object())
        return state;
    const object &k = v->get_object();
    state->setId(Text(k, "id"));
    state->setKontoGrundkonto(Number(k, "kontoGrundkonto"));
    state->setKontoSpecifikation(Number(k, "kontoSpecifikation"));
    state->setKodeSted(Number(k, "kodeSted"));
    state->setKodePerson(FirstChar(k, "kodePerson"));
    state->setKodeVirkprivat(FirstChar(k, "kodeVirkprivat"));
    state->setKodeProduktionsgren(Number(k, "kodeProduktionsgren"));
    return state;
}

} // namespace

void RaiseServerException(const object &E)
{
    const QString cName = Text(E, "cName");
    if (cName.isEmpty())
        return;
    if (cName == QLatin1String("InvalidStateException"))
        throw EInvalidStateException(cName, Text(E, "objectID"), Text(E, "propertyName"), Number(E, "errorCode"),
            Text(E, "errorText"), Texts(E, "additionalText"), ErrorOfType(E));
    if (cName == QLatin1String("HomeNotFoundException"))
        throw EHomeNotFoundException(Text(E, "homeClassname"));
    if (cName == QLatin1String("PosteringInvalidStateException"))
        throw EPosteringInvalidStateException(cName, KontoNummer(E), Texts(E, "additionalText"), Text(E, "errorText"),
            Number(E, "errorCode"), Text(E, "propertyName"), Text(E, "objectID"));
    if (cName == QLatin1String("TooManySessionsException"))
        throw ETooManySessionsException(Text(E, "errorText"));
    if (cName == QLatin1String("ApplicationExceptionState"))
        throw EApplicationExceptionState(Text(E, "errorText"));
    if (cName == QLatin1String("InvalidStateExceptionListState")) {
        QList<generel::InvalidStateState> states;
        if (const value *list = E.if_contains("invalidStateExceptions"); list && list->is_array()) {
            for (const value &item : list->get_array())
                states.append(InvalidState(item.is_object() ? item.get_object() : object()));
        }
        throw EInvalidStateExceptionListState(states);
    }
    throw EUnknownServerException(cName, Text(E, "errorText"));
}
