/*
 * Start turns the named atlases and fonts into a queue of small steps, and LateUpdate runs them
 * from the front until the frame's time is spent. An atlas step also records its pages, which
 * LateUpdate touches in each later frame before it takes new steps.
 */
#include "engine/canvas/Prewarm.h"

#include <chrono>

#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Content.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void Prewarm::Describe(Fields& fields) {
    fields("atlases", atlases);
    fields("fonts", fonts);
    fields("millisecondsPerFrame", millisecondsPerFrame);
}

void Prewarm::Check(Checker& checker) const {
    for (size_t i = 0; i < atlases.size(); ++i) {
        checker.Require(Content::Source().Contains(SpriteAtlas::KeyOf(atlases[i])), fmt::format("atlases[{}]", i),
                        "names no atlas");
    }
    for (size_t i = 0; i < fonts.size(); ++i) {
        checker.Require(Content::Source().Contains(fonts[i]), fmt::format("fonts[{}]", i), "names no font");
    }
    checker.Require(millisecondsPerFrame > 0, "millisecondsPerFrame", "must be above 0");
}

void Prewarm::Start() {
    // The queue then stays empty, and LateUpdate returns without work.
    if (!RenderSystem::Get().IsAttached()) return;
    for (const std::string& name : atlases) {
        if (const SpriteAtlas* atlas = SpriteAtlas::Find(name)) {
            _steps.emplace_back([this, atlas] {
                atlas->Prepare();
                // The pages are counted only when the step runs, after Prepare, not when it is
                // queued.
                for (size_t page = 0; page < atlas->Pages().size(); ++page) _uploaded.push_back({atlas, page});
            });
        }
    }
    for (const std::string& key : fonts) {
        const Font* font = &Font::Load(key);
        for (char32_t code = ' '; code <= '~'; ++code) {
            // One step for each of 95 characters, so the time limit can fall between two glyphs.
            // The lookup is made for its effect; its result is dropped.
            _steps.emplace_back([font, code] { GlyphAtlas::Get().Find(font->GlyphOf(code)); });
        }
    }
}

void Prewarm::LateUpdate() {
    for (const auto& [atlas, page] : _uploaded) {
        if (atlas->Pages()[page].place) atlas->Preload(page);  // only a touch, once it is there
    }
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<float, std::milli>(millisecondsPerFrame));
    do {
        if (_steps.empty()) return;
        // Moved out before the pop, which would otherwise destroy the function before it is
        // called.
        const std::function<void()> step = std::move(_steps.front());
        _steps.pop_front();
        step();
    } while (Clock::now() < end);
}

}  // namespace tuskwatch
