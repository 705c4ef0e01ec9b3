// The cash book's answer path: an answer of 10,000 postings, as the server writes it, read by the cash-book
// facade into posting objects (the transport's check, the stub's decoding, the identity map and the objects'
// own loading), against the bare parse of the same text into a Boost.JSON document; and the heap that each
// posting object holds while the list lives. The transport is a canned one, so the figure holds no network
// or server time.

#include <malloc.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <QDate>

#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include "../common/BareParse.h"
#include "../common/CannedAnswer.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "interfaces/runtime/JsonReader.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/businessclasses/ListEksternposteringSoegeParamStateCO.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"

namespace PosteringDecodeBench {

using kasseregistrering::EksternposteringStateArray;

const TWireOperation &ListPosteringer()
{
    const TWireOperation *op
        = Wire::FindOperation(kasseregistrering::KasseregistreringFacade::WireInterface, "listPosteringer");
    if (!op)
        throw std::logic_error("the cash-book interface has no listPosteringer");
    return *op;
}

// Farm postings as the cash book shows them: a voucher per two postings, a handful of accounts and texts.
std::string AnswerText(int Count)
{
    EksternposteringStateArray postings;
    postings.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        auto p = std::make_shared<kasseregistrering::TEksternposteringState>();
        p->setId(QStringLiteral("EP%1").arg(100000 + i));
        p->setSystemNummer(5001);
        const QDate dato = QDate(2024, 1, 1).addDays(i / 14);
        p->setPosteringsDato(dato.year() * 10000 + dato.month() * 100 + dato.day());
        p->setGammelPosteringsDato(p->posteringsDato());
        p->setPosteringsType(QChar(i % 5 == 0 ? u'K' : u'E'));
        p->setIndberetterKode(QChar(u' '));
        p->setLobenummerPostering(i + 1);
        p->setBilagPostering(i / 2 + 1);
        p->setKontoGrundkonto(1010 + (i % 12) * 100);
        p->setKontoSpecifikation(i % 3);
        p->setTekstPostering(QStringLiteral("Foderstof fra Ærø Grovvare, følgeseddel %1").arg(i * 7));
        p->setBelob((i % 2 ? -1 : 1) * (1250.0 + i % 997));
        p->setBelobMoms(p->belob() * 0.2);
        p->setKodeMoms(1);
        p->setKodeSted(-1);
        p->setKodeProduktionsgren(i % 7);
        p->setKodeBetalingsart(1 + i % 3);
        p->setKodeAjour(QChar(u' '));
        p->setKodeGodkend(QChar(u'K'));
        p->setKodeGodkendO(QChar(u' '));
        p->setKodeAflusning(QChar(u' '));
        p->setKodePerson(QChar(u'1'));
        p->setKodeVirkprivat(QChar(u'V'));
        p->setUrlOprindelse(QChar(u' '));
        p->setAjourfoertDato(20240301);
        p->setAjourfoertInitialer(QStringLiteral("KOV"));
        postings.push_back(std::move(p));
    }
    kasseregistrering::ListEksternposteringSoegeParamState param;
    void *const args[] = {&param};
    boost::json::object answer;
    Wire::WriteAnswer(answer, ListPosteringer(), args, &postings);
    return Wire::CompactText(answer);
}

// Heap bytes in use, as the allocator counts them (its chunk headers included).
std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_ListPosteringerAnswerToObjects(benchmark::State &State)
{
    RegisterGenerelClasses();
    RegisterKasseregistreringClasses();
    TSystemKlasse *system = new TSystemKlasse;
    SetSystemKlasse(system);
    const std::string text = AnswerText(int(State.range(0)));
    BenchMeasure::TCannedAnswer transport(text);
    TJson_Controller::SetCurrent(&transport);
    auto *facade = CreateNew<TKasseregistreringFacadeCO>();
    auto *param = CreateNew<TListEksternposteringSoegeParamStateCO>();
    param->SetsystemNummer(5001);
    param->SetantalPosteringer(int(State.range(0)));

    double heapPerPosting = 0;
    BenchMeasure::CompareWithBareParse(State, text, [&] {
        const std::size_t before = HeapInUse();
        TKOVObjectList *postings = facade->listPosteringer(param);
        if (postings->Count() != State.range(0))
            State.SkipWithError("the list does not hold every posting");
        heapPerPosting = (double(HeapInUse()) - double(before)) / double(State.range(0));
        // The objects go with the list, so every round builds them anew.
        FreeAndNilObjectList(postings);
    });
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.counters["heap_bytes_per_posting"] = heapPerPosting;

    param->Free();
    facade->Free();
    TJson_Controller::SetCurrent(nullptr);
    SetSystemKlasse(nullptr);
    system->Free();
}
BENCHMARK(BM_ListPosteringerAnswerToObjects)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace PosteringDecodeBench
