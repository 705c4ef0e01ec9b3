#include "modules/opgoerelse/forms/billeder/FOpgorelseSkabelon5.h"

#include "modules/opgoerelse/forms/billeder/LinievisFunktionskaldere.h"
#include "modules/opgoerelse/forms/supplerende/SupplOplArbejdsblok.h"

namespace {

TSkabelonKolonner Skabelon5Kolonner(bool Tilknyttet)
{
    const bool ret = !Tilknyttet;
    const int cifre = Tilknyttet ? 13 : 9;
    TSkabelonKolonner kolonner = TSkabelonKolonner::Egne({
        TSkabelonKolonner::Tegn("R", "regnskabstype", ret),
        {"T", "tjekKode", 1, 0, ret, false, tyBoolean},
        TSkabelonKolonner::Tegn("G", "lavesteGodkendKode"),
        {"Konto", "kontonummer", 7, 0, ret, false, tyEmbedded},
        {"&Tekst", "kontotekst", 35, 0, ret, false, tyString},
        {"Primo", "primoBelob", 9, 2},
        {"Ultimo", "ultimoBelob", 9, 2, ret, ret},
        {"Kvantum 1", "saldoKvantum1", cifre, Tilknyttet ? 2 : 1, ret},
        {"Beløb", "saldoBelob", cifre, 2, ret},
        TSkabelonKolonner::Tegn("V", "kodeVirksomhed", ret),
        TSkabelonKolonner::Tegn("P", "kodePerson", ret),
        {"St", "kodeSted", 2, 0, ret, false, tyInteger},
        {"Prod", "produktionsgren", 4, 0, ret, false, tyInteger},
    });
    if (Tilknyttet) {
        for (TQ27Kolonne &k : kolonner.Kolonner) {
            if (k.Cifre == 13)
                k.Tusinder = false;
        }
    }
    return kolonner;
}

} // namespace

TfrmSkabelon5::TfrmSkabelon5(QWidget *Owner)
    : TfrmSkabelonBillede(Owner, Skabelon5Kolonner(false), Skabelon5Kolonner(true))
{
    setProperty("HelpContext", 8110000);
    setAnvendSortering(31);
    RegistrerPosteringsfelter<TForeslaaEfterposteringerKalder>(
        {QStringLiteral("saldoKvantum1"), QStringLiteral("saldoBelob")});
    RegistrerPosteringsfelter<TDanSkjultStatusposteringKalder>({QStringLiteral("ultimoBelob")});
}

QRadioButton *TfrmSkabelon5::StandardFane()
{
    return rbKontroller;
}

std::unique_ptr<TSupplOplArbejdsblok> TfrmSkabelon5::Arbejdsblok() const
{
    return std::make_unique<TSOArbejdsblok05>();
}
