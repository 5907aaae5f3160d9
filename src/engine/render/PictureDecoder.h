#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Bitmap.h"

namespace tuskwatch {

/// A picture at the levels of detail that the GPU keeps of it, sharpest first.
using PictureLevels = std::vector<Bitmap>;

/// Decodes the PNG and halves it into `levels` levels of detail, of which the first `skipped` are left out. Raises
/// `std::invalid_argument` when the bytes are no PNG or not of the size given.
PictureLevels DecodeLevels(std::string_view png, Vec2Int size, int levels, int skipped);

/// Decodes pictures on a thread of its own, in the order asked for, so that a large one holds up no frame. It works on
/// nothing but the bytes that it is handed, and what it makes is taken on the asking thread.
class PictureDecoder {
public:
    PictureDecoder();
    /// Waits for the picture in hand; those not begun are dropped, and their futures left broken.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    /// As `DecodeLevels`; the future holds its exception if it raises.
    std::future<PictureLevels> Decode(std::string png, Vec2Int size, int levels, int skipped);

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::packaged_task<PictureLevels()>> _queue;
    std::jthread _thread;  ///< last, so that it stops before the queue goes
};

}  // namespace tuskwatch
