// The peak heap of reading a bank file, as a multiple of the file's size: reading it whole into raw lines
// and converting those (the set-up screen, which shows both), against converting it line by line with
// the objects kept (the bank-file screen) or only checked (the cash-book transfer). Files of the
// district's layout up to the reader's size limit; the counters are the peak in MiB and per file byte.
//
// Under the sanitizers the peak is the heap's own count, exact to the byte; elsewhere it is the rise of
// the process's resident peak (VmHWM), which also counts pages the allocator keeps.

#include <atomic>
#include <cstdio>
#include <functional>

#include <malloc.h>

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"
#include "modules/kasseregistrering/controlclasses/BankdataController.h"
#include "modules/kasseregistrering/controlclasses/ImportTekstfil.h"
#include "modules/main/EjetObjektListe.h"

extern "C" {
// The sanitizers' allocator interface; absent (null) in a build without them.
int __sanitizer_install_malloc_and_free_hooks(
    void (*Malloc)(const volatile void *, size_t), void (*Free)(const volatile void *)) __attribute__((weak));
size_t __sanitizer_get_allocated_size(const volatile void *Pointer) __attribute__((weak));
}

namespace BankfilHukommelseBench {

std::atomic<long long> gHeap{0};
std::atomic<long long> gHeapPeak{0};
std::atomic<bool> gHooked{false};

void OnMalloc(const volatile void *, size_t Size)
{
    const long long now = gHeap += (long long)Size;
    long long peak = gHeapPeak.load();
    while (now > peak && !gHeapPeak.compare_exchange_weak(peak, now)) { }
}

void OnFree(const volatile void *Pointer)
{
    if (Pointer)
        gHeap -= (long long)__sanitizer_get_allocated_size(Pointer);
}

bool HeapCounted()
{
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks && __sanitizer_get_allocated_size
        && __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    return hooked;
}

long long StatusKiB(const char *Field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(Field))
            return line.mid(qsizetype(qstrlen(Field))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The bytes Work takes at its peak beyond what was in use before it.
long long PeakBytes(const std::function<void()> &Work)
{
    if (HeapCounted()) {
        const long long before = gHeap.load();
        gHeapPeak = before;
        Work();
        return gHeapPeak.load() - before;
    }
    malloc_trim(0);
    // Resets the resident peak to what is resident now.
    if (FILE *refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
    const long long before = StatusKiB("VmRSS:");
    Work();
    return (StatusKiB("VmHWM:") - before) * 1024;
}

struct TFrigivFilter
{
    void operator()(TImportFilterStateCO *Filter) const { TKOVForretningsKlasse::Free(Filter); }
};

// The filter of the district's cash-book layout: date, text and amount in columns 1 to 3 from row 2.
std::unique_ptr<TImportFilterStateCO, TFrigivFilter> Filter()
{
    std::unique_ptr<TImportFilterStateCO, TFrigivFilter> filter(
        static_cast<TImportFilterStateCO *>(TImportFilterStateCO::StaticClass()->CreateNew()));
    filter->SetfeltSeparator(u';');
    filter->Setcitationstegn(u'"');
    filter->SetbegyndRaekke(2);
    filter->SetslutRaekke(1);
    filter->SetdecimalSeparator(u',');
    filter->SettusindtalSeparator(u'.');
    filter->SetdatoFormat(QStringLiteral("DD-MM-YYYY"));
    filter->SetfeltNrDato(1);
    filter->SetfeltNrTekst(2);
    filter->SetfeltNrBelob(3);
    return filter;
}

// A file of Bytes bytes (within a line) of statement lines in Windows-1252.
QString Fil(const QTemporaryDir &Mappe, qint64 Bytes)
{
    const QString sti = Mappe.filePath(QStringLiteral("bank%1.csv").arg(Bytes));
    if (QFile::exists(sti))
        return sti;
    QByteArray indhold = "Dato;Tekst;Bel\xF8"
                         "b\r\n";
    indhold.reserve(Bytes + 64);
    for (int i = 0; indhold.size() < Bytes - 64; ++i)
        indhold += QByteArray::number(1 + i % 28).rightJustified(2, '0') + '-'
            + QByteArray::number(1 + i % 12).rightJustified(2, '0')
            + "-2026;Foder og g\xF8"
              "dning "
            + QByteArray::number(i) + ";-" + QByteArray::number(100 + i % 90000) + ",50\r\n";
    QFile fil(sti);
    if (!fil.open(QIODevice::WriteOnly) || fil.write(indhold) != indhold.size())
        return QString();
    return sti;
}

enum class TVej { HeleFilen, LinjevisBeholdt, LinjevisKontrol };

void Laes(benchmark::State &State, TVej Vej)
{
    static QTemporaryDir mappe;
    const qint64 bytes = State.range(0) * 1024 * 1024;
    const QString sti = Fil(mappe, std::min(bytes, TImportTekstfil::MaksStoerrelse));
    if (sti.isEmpty()) {
        State.SkipWithError("the file could not be written");
        return;
    }
    const auto filter = Filter();
    TKolonneKort kort(true);
    filter->hentKassefelter(kort, 0);
    const qint64 stoerrelse = QFile(sti).size();
    long long peak = 0;
    int objekter = 0;
    for (auto _ : State) {
        peak = std::max(peak, PeakBytes([&] {
            TBankdataController laeser;
            bool markoer = false;
            const TEjetObjektListe poster(new TKOVObjectList);
            if (Vej == TVej::HeleFilen) {
                const TEjetObjektListe linjer(laeser.HentBankdata(filter.get(), sti, markoer, false));
                laeser.UdfoerImport(
                    TBankdataKassepostCO::StaticClass(), filter.get(), poster.get(), linjer.get(), kort);
            } else {
                laeser.KonverterFil(TBankdataKassepostCO::StaticClass(), filter.get(), sti, kort, markoer, false,
                    [&](TEjetForretningsobjekt &Objekt) {
                        if (Vej == TVej::LinjevisBeholdt)
                            poster->Add(Objekt.release());
                    });
            }
            objekter = Vej == TVej::LinjevisKontrol ? laeser.AntalLinjer() - 1 : poster->Count();
        }));
    }
    State.counters["file_MiB"] = double(stoerrelse) / (1024 * 1024);
    State.counters["peak_MiB"] = double(peak) / (1024 * 1024);
    State.counters["peak_per_byte"] = double(peak) / double(stoerrelse);
    State.counters["lines"] = objekter;
}

void BM_BankfilHeleFilen(benchmark::State &State)
{
    Laes(State, TVej::HeleFilen);
}

void BM_BankfilLinjevisObjekterBeholdt(benchmark::State &State)
{
    Laes(State, TVej::LinjevisBeholdt);
}

void BM_BankfilLinjevisKunKontrol(benchmark::State &State)
{
    Laes(State, TVej::LinjevisKontrol);
}

BENCHMARK(BM_BankfilHeleFilen)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BankfilLinjevisObjekterBeholdt)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BankfilLinjevisKunKontrol)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace BankfilHukommelseBench
