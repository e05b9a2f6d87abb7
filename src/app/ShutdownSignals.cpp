/*
 * Runs one callback for three Unix signals, through GLib sources that the destructor removes.
 */
#include "app/ShutdownSignals.h"

#include <csignal>
#include <glib-unix.h>

CShutdownSignals::CShutdownSignals(std::function<void()> request) : request_(std::move(request)) {
    const int signals[] = {SIGTERM, SIGHUP, SIGINT};
    for (int i = 0; i < 3; ++i)
        sources_[i] = g_unix_signal_add(signals[i], &CShutdownSignals::OnSignal, this);
}

CShutdownSignals::~CShutdownSignals() {
    for (unsigned source : sources_)
        if (source != 0)
            g_source_remove(source);
}

int CShutdownSignals::OnSignal(void* self) {
    static_cast<CShutdownSignals*>(self)->request_();
    // Continuing keeps the source, so later signals ask again and its id stays valid for the
    // destructor.
    return G_SOURCE_CONTINUE;
}
