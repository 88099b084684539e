// libFuzzer entry for the host-report parsers; built and run by scripts/fuzz-host.
#include "fuzz/HostFuzzBody.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hexpop::fuzz::HostReports(data, size);
    return 0;
}
