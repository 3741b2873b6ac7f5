/*
 * Serves a report's bytes from memory in successive chunks, shrinking a view.
 */
#include "reader/parse/report_input.h"

#include <algorithm>

namespace orvandel::reader {

InputRead MemoryInput::read(char* into, std::size_t size)
{
    // Zero once the view is empty, which signals the report's end.
    const std::size_t taken = std::min(size, unread_.size());
    unread_.copy(into, taken);
    unread_.remove_prefix(taken);
    return { taken, std::nullopt };
}

} // namespace orvandel::reader
