/*
 * Checks decoding through futures against the same work done directly by DecodeLevels. Failures
 * must arrive through the future, and destroying the decoder must leave each future ready, with
 * either a picture or a broken promise.
 */
#include "engine/render/PictureDecoder.h"

#include <gmock/gmock.h>

namespace tuskwatch {
namespace {

/// Every pixel different from its neighbours, so that a level halved wrongly shows.
std::string Picture(Vec2Int size) {
    Bitmap bitmap(size);
    // The product alone would repeat every 256 bytes; the slow quotient shifts each repeat.
    for (size_t i = 0; i < bitmap.bytes.size(); ++i) bitmap.bytes[i] = static_cast<uint8_t>(i * 7 + i / 13);
    return bitmap.EncodePng();
}

TEST(PictureDecoderTest, DecodesAsTheAskingThreadWould) {
    const std::string png = Picture({64, 32});
    PictureDecoder decoder;
    // Of four levels the first is skipped, so 64x32 yields 32x16, 16x8 and 8x4.
    const PictureLevels there = decoder.Decode(png, {64, 32}, 4, 1).get();
    const PictureLevels here = DecodeLevels(png, {64, 32}, 4, 1);
    ASSERT_EQ(there.size(), 3);
    EXPECT_EQ(there[0].size, Vec2Int(32, 16));
    EXPECT_EQ(there[2].size, Vec2Int(8, 4));
    for (size_t level = 0; level < here.size(); ++level) EXPECT_EQ(there[level].bytes, here[level].bytes);
    EXPECT_EQ(here[0].bytes, Bitmap::DecodePng(png).Halved().bytes);
}

TEST(PictureDecoderTest, PassesOnWhyAPictureCannotBeRead) {
    PictureDecoder decoder;
    std::future<PictureLevels> garbled = decoder.Decode("no picture", {64, 32}, 4, 0);
    // The PNG is sound but its size differs from the one asked for, which must also be refused.
    std::future<PictureLevels> misnamed = decoder.Decode(Picture({64, 32}), {64, 64}, 4, 0);
    EXPECT_THROW(garbled.get(), std::invalid_argument);
    EXPECT_THROW(misnamed.get(), std::invalid_argument);
}

TEST(PictureDecoderTest, EndsWithoutTheQueuedPicturesAndLeavesNoFutureWaiting) {
    const std::string png = Picture({1024, 1024});
    std::vector<std::future<PictureLevels>> queued;
    {
        // The inner scope destroys the decoder while the futures live on.
        PictureDecoder decoder;
        for (int i = 0; i < 20; ++i) queued.push_back(decoder.Decode(png, {1024, 1024}, 4, 0));
    }
    int decoded = 0;
    for (std::future<PictureLevels>& picture : queued) {
        // Checked before get(), which would block for ever on a future that was never settled.
        ASSERT_EQ(picture.wait_for(std::chrono::seconds(0)), std::future_status::ready);
        try {
            decoded += picture.get().size() == 4 ? 1 : 0;
        } catch (const std::future_error& error) {
            EXPECT_EQ(error.code(), std::future_errc::broken_promise);
        }
    }
    // Twenty would mean that destruction had waited for the whole queue.
    EXPECT_LT(decoded, 20);
}

}  // namespace
}  // namespace tuskwatch
