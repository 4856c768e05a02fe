#include "dashtrack_signals.h"

#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t received = 0;

void Remember(int signal)
{
    received = signal;
}

}  // namespace

void CatchStopSignals()
{
    struct sigaction action {};
    action.sa_handler = Remember;
    sigemptyset(&action.sa_mask);
    // Reads and writes go on after it; the next one is the default: the end.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignal()
{
    return received;
}

int SayStopped(const char* what)
{
    std::fprintf(stderr, "dashtrack: stopped by %s: %s\n", received == SIGINT ? "SIGINT" : "SIGTERM", what);
    return 128 + received;
}
