#pragma once

// A program started from cron, a service or a launcher may find standard input, output or error
// closed. The next file it opens would then get that number, and whatever is written to the
// stream would land in the file: a report written into the user's channel file. Both programs
// call this before they open anything.

// Opens /dev/null on each of descriptors 0 to 2 that is closed. False when that fails; the
// program must then stop without opening a file.
bool OpenClosedStandardStreams();
