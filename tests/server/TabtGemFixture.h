#pragma once

// Declares TGemTilfaelde and TTabtGemTest: a screen test's cases of how the answer of a new object's save goes (it
// comes; it is lost once the server has stored the object; the stand-in ends once it has stored it), and the
// fixture that gives the stand-in the case's option. "Etabler forbindelse" starts an ended stand-in again on its
// port and database first, then opens the session anew.

#include <ostream>
#include <string>
#include <utility>

#include <QStringList>

#include "modules/main/SystemKlasse.h"

namespace StandinTest {

struct TGemTilfaelde
{
    const char *Navn;
    char Niveau; // the level saved at: 'E', 'K' or 'L'
    const char *Tilvalg;
    const char *Vaerdi;
    bool Genstart;
};

inline void PrintTo(const TGemTilfaelde &T, std::ostream *Os)
{
    *Os << T.Navn;
}

template<class TFixture>
class TTabtGemTest : public TFixture, public ::testing::WithParamInterface<TGemTilfaelde>
{
protected:
    QStringList ServerArgs() const override
    {
        QStringList args = TFixture::ServerArgs();
        if (const TGemTilfaelde &t = this->GetParam(); t.Tilvalg)
            args << QString::fromLatin1(t.Tilvalg) << QString::fromLatin1(t.Vaerdi);
        return args;
    }

    void SetUp() override
    {
        TFixture::SetUp();
        if (this->HasFatalFailure())
            return;
        this->FSystem->SetReconnectHandler([this, genstart = this->GetParam().Genstart](TSystemKlasse *System) mutable {
            if (std::exchange(genstart, false)) {
                const int port = this->FServer->Port();
                this->FServer->Stop();
                if (!this->FServer->Start(TFixture::ServerArgs(), port))
                    return false;
            }
            return this->LogOnAgain(System);
        });
    }

    void TearDown() override
    {
        this->FSystem->SetReconnectHandler({});
        TFixture::TearDown();
    }

    // How many calls of the operation the server has carried out, answered or not.
    int Kaldt(const QString &Operation) const { return int(this->FServer->Log().count(Operation)); }

public:
    // A case's test name.
    static std::string Navngiv(const ::testing::TestParamInfo<TGemTilfaelde> &Info) { return Info.param.Navn; }
};

} // namespace StandinTest
