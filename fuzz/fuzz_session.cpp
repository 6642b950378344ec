// Any bytes into the session loader: it must return a session or a
// problem, never crash, hang or read out of bounds. A session it returns
// must pass the program's own round trip and restore.
#include "experiment.h"
#include "sessionfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const sessionio::Loaded loaded = sessionio::fromJson(bytes);
    if (loaded.session.has_value() == !loaded.problem.isEmpty())
        std::abort();  // exactly one of them
    if (!loaded.session)
        return 0;
    // What opened saves and opens again as the same session.
    const sessionio::Loaded again = sessionio::fromJson(sessionio::toJson(*loaded.session));
    if (!again.session || !(*again.session == *loaded.session))
        std::abort();
    static lab::Experiment experiment;
    if (!experiment.restore(*loaded.session))
        std::abort();
    (void)experiment.analysis();
    return 0;
}
