#pragma once

// A system object that also answers the master-data operations of the utilities and the web help,
// and an exception named as the session's "the session was re-created".

#include <functional>

#include <QList>
#include <QUrl>

#include "Q27TestSystem.h"
#include "controls/Q27StamoplysningerInterface.h"
#include "controls/WebbrowserController.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "platform/Exception.h"

class EReconnected : public Exception
{
    Q27_EXCEPTION_CLASS(EReconnected)
public:
    using Exception::Exception;
};

class TStamoplysningerTestSystem : public TQ27TestSystem, public IQ27Stamoplysninger
{
public:
    // Each call runs the next step when there is one (it may raise); the address is then Address.
    QList<std::function<void()>> Steps;
    QString Address;
    int DateCalls = 0;
    QList<int> LinkContexts;

    double getCurrentDate() override
    {
        ++DateCalls;
        RunStep();
        return 45000;
    }
    void hentHyperlinkTilHjaelp(int HelpContext, QString &Adresse) override
    {
        LinkContexts.append(HelpContext);
        RunStep();
        Adresse = Address;
    }
    // Code 4711 asks about its parameter, as the server's texts do.
    void GetErrorText(TKOVError *Error) override
    {
        if (Error->Code() == 4711 && Error->AdditionalText() && !Error->AdditionalText()->isEmpty())
            Error->SetText(QStringLiteral("Vil du slette %1?").arg(Error->AdditionalText()->first()));
        TQ27TestSystem::GetErrorText(Error);
    }

protected:
    ~TStamoplysningerTestSystem() override = default;

private:
    void RunStep()
    {
        if (!Steps.isEmpty())
            Steps.takeFirst()();
    }
};

// The system object, the message boxes and the desktop's open for one test: boxes and opened
// addresses are recorded, boxes answered with Answer, opens with OpenResult.
class TUtilTestScope
{
public:
    TUtilTestScope()
        : System(new TStamoplysningerTestSystem)
    {
        SetSystemObject(System);
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            Boxes.append(Request);
            return Answer;
        });
        Q27WebbrowserController::SetOpenUrlHook([this](const QUrl &Url) {
            Opened.append(Url);
            return OpenResult;
        });
    }
    ~TUtilTestScope()
    {
        Q27WebbrowserController::SetOpenUrlHook({});
        SetMessageBoxHook({});
        SetSystemObject(nullptr);
        System->DestroyUnregistered();
    }
    TUtilTestScope(const TUtilTestScope &) = delete;
    TUtilTestScope &operator=(const TUtilTestScope &) = delete;

    TStamoplysningerTestSystem *System;
    QList<TKOVMessageBoxRequest> Boxes;
    QList<QUrl> Opened;
    int Answer = KOVMessageBox::IDOK;
    bool OpenResult = true;
};
