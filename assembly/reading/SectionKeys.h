// Section-aware forms of the record-key finders, for the contig chain: a
// search for one section's key gives up at a line that begins a later
// section, so a section a contig lacks is left empty instead of being taken
// from what follows.
#pragma once

#include <istream>
#include <string>
#include <vector>

// True when line is a record line of one of laterKeys whose key stands
// before any occurrence of key: the line begins a later section even when a
// name in it holds key.
bool BeginsLaterSection(const std::string& line, const std::string& key,
                        const std::vector<std::string>& laterKeys);

// FindTokenPlusWS that gives up, false, at a line that begins a later
// section, which it leaves in line.
bool FindSectionKey(std::istream& is, const std::string& key, std::string& line,
                    const std::vector<std::string>& laterKeys);
