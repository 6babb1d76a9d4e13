#pragma once

// Flushes stdout. A script that pipes the output into a full disk must not be told it worked: on
// failure this says so on stderr and returns false.
bool FlushOutput();

// The exit code of a command whose output is its last act: kExitOk once flushed, kExitNotWritten
// otherwise.
int FinishOutput();
