#include "platform/audio/Thread.h"

#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <system_error>

namespace audio {

bool SetCurrentThreadPriority(ThreadPriority priority)
{
    sched_param param{};
    if (priority == ThreadPriority::Normal)
        return pthread_setschedparam(pthread_self(), SCHED_OTHER, &param) == 0;
    // Round-robin at the lowest real-time level: ahead of every ordinary thread, and never
    // starving another thread of the same kind. Refused without the privilege.
    param.sched_priority = sched_get_priority_min(SCHED_RR);
    return pthread_setschedparam(pthread_self(), SCHED_RR, &param) == 0;
}

bool WorkerThread::Start(std::function<void()> body)
{
    if (thread_.joinable())
        return false;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        stopRequested_ = false;
    }
    try {
        thread_ = std::thread(std::move(body));
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void WorkerThread::Stop()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        stopRequested_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

bool WorkerThread::WaitForStop(int milliseconds)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return wake_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopRequested_; });
}

} // namespace audio
