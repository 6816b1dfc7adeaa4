/*
 * Every start-up thread is kept in a function-local static, whose destructor joins them all as the
 * program ends. The mutex lets lanzarArranque be called from several threads at once.
 */
#include "preview/audio/hilos_arranque.h"

#include <mutex>
#include <thread>
#include <vector>

namespace tarvel::motor {
namespace {

class HilosArranque {
public:
    void lanzar(std::function<void()> trabajo) {
        const std::lock_guard<std::mutex> cerrojo(mutex_);
        hilos_.emplace_back(std::move(trabajo));
    }
    ~HilosArranque() {
        for (std::thread& hilo : hilos_) hilo.join();
    }

private:
    std::mutex mutex_;
    std::vector<std::thread> hilos_;
};

}  // namespace

void lanzarArranque(std::function<void()> trabajo) {
    static HilosArranque hilos;
    hilos.lanzar(std::move(trabajo));
}

}  // namespace tarvel::motor
