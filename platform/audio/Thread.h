#pragma once
// A worker thread that runs until asked to stop, waiting between its passes, and the
// priority request of the sound system's streaming thread.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace audio {

enum class ThreadPriority { Normal, TimeCritical };

// Asks that the calling thread run at the given priority. Without the privilege a
// time-critical request is refused: false, and the thread goes on at normal priority.
bool SetCurrentThreadPriority(ThreadPriority priority);

class WorkerThread {
public:
    WorkerThread() = default;
    ~WorkerThread() { Stop(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts body on a new thread; false when one runs already or none can be started.
    bool Start(std::function<void()> body);
    // Asks the body to end and waits until the thread has ended.
    void Stop();
    bool Running() const { return thread_.joinable(); }

    // For the body: sleeps up to milliseconds; true, at once, when asked to stop.
    bool WaitForStop(int milliseconds);

private:
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopRequested_ = false;
};

} // namespace audio
