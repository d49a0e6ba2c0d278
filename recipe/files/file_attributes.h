// SPDX-License-Identifier: MIT
#pragma once

// Gives a new file the extended attributes of the file it replaces, the POSIX access ACL among
// them (it is the attribute system.posix_acl_access).

// Makes the attributes of to exactly those of from: each of from's attributes with its value, and
// none that from lacks. False when one cannot be read, set or removed; to may then be changed in
// part. A file system without attributes on from's side counts as no attributes.
bool CopyExtendedAttributes(int from, int to);
