// Any bytes as HTML: the converter must neither crash nor leak, with the
// default options and with wrapping in narrow columns.
#include "mdwriter/mdwriter.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string html(reinterpret_cast<const char *>(data), size);
    mdwriter::convert(html);
    mdwriter::Options narrow;
    narrow.softBreak = 8;
    narrow.hardBreak = 12;
    narrow.maxNesting = 4;
    mdwriter::convert(html, narrow);
    return 0;
}
