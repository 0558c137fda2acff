// The flush log beside a saved game may be torn by a power cut or damaged on
// the disk; reading it must keep what it can and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/store/FlushLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const engine::FlushLog::Contents contents = engine::FlushLog::decode(bytes);
    if (contents.recordBytes + contents.unreadBytes > size) std::abort();
    std::string again;
    for (const engine::FlushLog::Batch& batch : contents.batches) again += engine::FlushLog::encode(batch);
    if (engine::FlushLog::decode(again).batches != contents.batches) std::abort();
    return 0;
}
