#pragma once
// Ctrl+C (SIGINT) or a polite kill (SIGTERM) while a clip or a repair is
// written: the work stops at its next step, its hidden file is removed, and
// the exit status says which signal stopped it (130, 143). A second one
// ends the program at once, as it would have without this.

// From now on the two signals are caught rather than ending the program.
void CatchStopSignals();

// 0, or the signal that asked the work to stop.
int StopSignal();

// "dashtrack: stopped by SIGINT: WHAT" on standard error; the exit status:
// 128 + the signal, as a shell reports a program a signal ended.
int SayStopped(const char* what);
