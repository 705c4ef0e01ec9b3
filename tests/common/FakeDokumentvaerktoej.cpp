// A stand-in for the document-composition tool in the tests: started with a document file (its last
// argument), it writes the
// member XML file after a delay (as a user who saves), and when it is asked to end (SIGTERM) the member
// XML once more, the edited document and the edited remark, then ends. Where it writes is told by the
// environment, each file only when its variable is set:
//   Q27_FAKE_TOOL_XML            member XML file; Q27_FAKE_TOOL_XML_DELAY_MS the delay (default 200,
//                                negative: only at the end)
//   Q27_FAKE_TOOL_LIVEOUTPUT     the edited document: "REDIGERET:" followed by the document's bytes
//   Q27_FAKE_TOOL_BEMERKNING     the edited remark: "<bemerkning>" + the document's bytes + "</bemerkning>"
//   Q27_FAKE_TOOL_LOG            a line "start <file>" when it starts and "slut" when it ends
// The XML is UTF-8 with the document's bytes and a Danish text, so that a reader of another code page shows.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

volatile std::sig_atomic_t gSlut = 0;

void VedSlut(int)
{
    gSlut = 1;
}

std::string Miljoe(const char *Navn)
{
    const char *v = std::getenv(Navn);
    return v ? v : "";
}

// Written beside and renamed, so that a reader never sees half a file.
void Skriv(const std::string &Sti, const std::string &Indhold)
{
    if (Sti.empty())
        return;
    const std::string midlertidig = Sti + ".part";
    {
        std::ofstream ud(midlertidig, std::ios::binary | std::ios::trunc);
        ud << Indhold;
    }
    std::rename(midlertidig.c_str(), Sti.c_str());
}

void Log(const std::string &Linie)
{
    const std::string sti = Miljoe("Q27_FAKE_TOOL_LOG");
    if (sti.empty())
        return;
    std::ofstream ud(sti, std::ios::app);
    ud << Linie << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "brug: %s <dokument>\n", argv[0]);
        return 2;
    }
    std::signal(SIGTERM, &VedSlut);
    const std::string fil = argv[argc - 1];
    std::string dokument;
    {
        std::ifstream ind(fil, std::ios::binary);
        dokument.assign(std::istreambuf_iterator<char>(ind), std::istreambuf_iterator<char>());
    }
    Log("start " + fil);
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><medlem>" + dokument
        + "<note>Grøn økonomi på ægte vis</note></medlem>";

    const std::string forsinkelse = Miljoe("Q27_FAKE_TOOL_XML_DELAY_MS");
    const int ventMs = forsinkelse.empty() ? 200 : std::atoi(forsinkelse.c_str());
    const auto start = std::chrono::steady_clock::now();
    bool gemt = ventMs < 0;
    while (!gSlut) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!gemt && std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(ventMs)) {
            Skriv(Miljoe("Q27_FAKE_TOOL_XML"), xml);
            gemt = true;
        }
    }
    Skriv(Miljoe("Q27_FAKE_TOOL_LIVEOUTPUT"), "REDIGERET:" + dokument);
    Skriv(Miljoe("Q27_FAKE_TOOL_BEMERKNING"), "<bemerkning>" + dokument + "</bemerkning>");
    Skriv(Miljoe("Q27_FAKE_TOOL_XML"), xml);
    Log("slut");
    return 0;
}
