/*
 * Turns PNG bytes into a chain of halved bitmaps, on the spot or on one worker thread. `Decode`
 * wraps the work in a task, queues it under the mutex and hands back its future. `Work` takes
 * tasks from the front, one at a time, and an exception reaches the asker through the future.
 */
#include "engine/render/PictureDecoder.h"

#include <stdexcept>
#include <utility>

namespace tuskwatch {

PictureLevels DecodeLevels(std::string_view png, Vec2Int size, int levels, int skipped) {
    Bitmap bitmap = Bitmap::DecodePng(png);
    if (bitmap.size != size) throw std::invalid_argument("is not the size that its index says");
    PictureLevels kept;
    for (int level = 0; level < levels; ++level) {
        if (level > 0) bitmap = bitmap.Halved();
        // The full size is decoded even when it is skipped, as the halving starts from it:
        // `levels` 3 and `skipped` 1 keep levels 1 and 2.
        if (level >= skipped) kept.push_back(bitmap);
    }
    return kept;
}

PictureDecoder::PictureDecoder() : _thread([this](const std::stop_token& stop) { Work(stop); }) {}

PictureDecoder::~PictureDecoder() {
    _thread.request_stop();
    _thread.join();
}

std::future<PictureLevels> PictureDecoder::Decode(std::string png, Vec2Int size, int levels, int skipped) {
    std::packaged_task<PictureLevels()> task(
        [png = std::move(png), size, levels, skipped] { return DecodeLevels(png, size, levels, skipped); });
    std::future<PictureLevels> result = task.get_future();
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(task));
    }
    _wake.notify_one();
    return result;
}

void PictureDecoder::Work(const std::stop_token& stop) {
    while (true) {
        std::packaged_task<PictureLevels()> task;
        {
            std::unique_lock lock(_mutex);
            if (!_wake.wait(lock, stop, [this] { return !_queue.empty(); }) || stop.stop_requested()) return;
            task = std::move(_queue.front());
            _queue.pop_front();
        }
        // Runs outside the lock, so that `Decode` can queue more meanwhile.
        task();
    }
}

}  // namespace tuskwatch
