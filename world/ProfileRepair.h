#pragma once
// A profile image read from disk holds whatever the disk held. This makes it safe for the
// code that indexes slots with currentPlayer and draws names as C strings.
#include "world/ProfileFile.h"

// Brings every field that is used as an index, a range or a C string back into its range.
// Each repair is described in repairs (for the log); returns the number of repairs.
int RepairProfileFile(ProfileFile& file, std::vector<std::string>* repairs);
