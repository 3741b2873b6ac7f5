/*
 * Hands each libFuzzer input to the report check, which aborts on failure.
 */
#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orvandel::fuzz::checkReportReader(data, size);
    return 0;
}
