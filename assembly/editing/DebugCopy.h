// The debug copy that moving named reads into a new contig leaves behind:
// the new contig as ACE text in the file "pzqtest/" followed by its name.
#pragma once

#include <string>

#include "AceFile.h"

namespace editing {

// The contig name as one path component: '/', '%', control bytes and DEL
// become "%XX" (upper-case hex), and so does every character of "." and "..",
// so that a name from the input cannot leave the folder. Empty for an empty
// name.
std::string DebugCopyComponent(const std::string& contigName);

// Writes the contig with WriteAce to "pzqtest/" + its encoded name, created
// with mode 0664 or truncated. Only a regular file of one link is written:
// a symbolic link, a hard link to another file, a FIFO or a device under that
// name is left alone, without waiting for it. The folder is not created; when
// the file cannot be written nothing is written and nothing is said.
void WriteDebugCopy(Contig& contig);

}  // namespace editing
