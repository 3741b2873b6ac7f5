#pragma once

namespace orvandel {

// Gives the file open at `to` the extended attributes of the one open at
// `from`, and so its access control lists (system.posix_acl_access), as a
// file whose content is replaced in place keeps them; attributes `to` has
// and `from` has not go. What the user may not set or remove (another
// namespace than user. without privilege) is left as it is, and so are the
// file capabilities (security.capability), which any write to a file
// clears. 0, or the error number of another failure.
int copyExtendedAttributes(int from, int to);

} // namespace orvandel
