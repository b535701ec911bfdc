/*
 * Turns the trace variable into a sink that appends each line to the named file, or into an empty
 * sink when there is no file to write.
 */
#include "link/TraceFile.h"

#include <cstdlib>
#include <fstream>
#include <memory>

namespace mr {

TracingSerialLine::Sink TraceSinkFromEnvironment()
{
    const char* path = std::getenv(kTraceVariable);
    if (!path || !*path)
        return {};
    // The stream is held through a shared_ptr because std::function needs a copyable callable and
    // an ofstream cannot be copied; std::endl flushes each line as it is written.
    auto file = std::make_shared<std::ofstream>(path, std::ios::app);
    if (!*file)
        return {};
    return [file](const std::string& line) { *file << line << std::endl; };
}

}  // namespace mr
