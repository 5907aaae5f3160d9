#include "lab/Gallery.h"

#include "engine/animation/Rig.h"
#include "engine/base/Random.h"
#include "engine/flow/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "lab/ContactSheet.h"
#include "lab/OverlaySheet.h"
#include "lab/Session.h"

namespace tuskwatch {

namespace {

constexpr int kFramesInARow = 8;
/// Closest together at the start, where most happens.
constexpr float kEffectMoments[] = {0.03f, 0.07f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f,
                                    0.5f,  0.6f,  0.8f, 1,     1.3f, 1.6f,  2,    3};
constexpr Rect kEffectStage{Vec2{-10}, Vec2{10}};

/// Called at each moment that gets a cell, with its caption.
using Look = std::function<void(Vec2Int cell, std::string caption)>;

/// Runs the performance twice: once to find out how much room it takes, and once for the pictures.
Bitmap SheetOf(int rows, const Rect& stage, const std::function<void(const Look&)>& perform) {
    const Random chance = Random::Cosmetic();
    Framing framing(stage);
    perform([&framing](Vec2Int, std::string) { framing.TakeIn(); });
    ContactSheet sheet({kFramesInARow, std::max(rows, 1)}, framing.View());
    Random::Cosmetic() = chance;
    perform(std::bind_front(&ContactSheet::Capture, &sheet));
    return sheet.Picture();
}

Bitmap RigSheet(Session& session, const std::string& key) {
    const RigData& data = RigData::Load(key);
    Rig& rig = Object::Create("Rig").AddComponent<Rig>();
    rig.SetData(&data);
    return SheetOf(std::ssize(data.clips), *rig.Bounds(), [&](const Look& look) {
        for (int row = 0; row < std::ssize(data.clips); ++row) {
            const RigClip& clip = data.clips[row];
            for (int column = 0; column < kFramesInARow; ++column) {
                const float time = clip.duration * column / (kFramesInARow - 1);
                rig.SetData(&data);
                rig.SetAnimation(0, clip.name, false).timeScale = time / Time::Delta();
                session.Frame();
                look({column, row}, fmt::format("{} {:.2f}", clip.name, time));
            }
        }
    });
}

Bitmap EffectSheet(Session& session, const std::string& key) {
    return SheetOf(std::size(kEffectMoments) / kFramesInARow, kEffectStage, [&](const Look& look) {
        const Ref<Object> effect = &Content::Get().LoadTemplate(key).Instantiate(Vec2{0}, 0);
        effect->SetActive(true);
        // One that belongs on a canvas is scaled up to its units, and waits to be played.
        effect->GetTransform().SetLocalScale(1);
        if (auto* particles = effect->GetComponent<ParticleSystem>()) particles->Play();
        const double start = Time::RealNow();
        for (int i = 0; i < std::ssize(kEffectMoments); ++i) {
            session.Wait(start + kEffectMoments[i] - Time::RealNow());
            look({i % kFramesInARow, i / kFramesInARow}, fmt::format("{} s", kEffectMoments[i]));
        }
        if (effect) effect->Destroy();
        session.Frame();
    });
}

/// The content that gets a sheet, and how. Each sheet begins in a new runtime with no scene.
struct Kind {
    std::string_view folder;
    Bitmap (*sheet)(Session&, const std::string& key);
};

constexpr Kind kKinds[] = {
    {"rigs/", RigSheet}, {"templates/effects/", EffectSheet}, {"templates/main/overlays", OverlaySheet}};

}  // namespace

void WriteGallery(LabOptions options, const std::filesystem::path& folder, std::string_view only) {
    options.startsGame = false;
    Session session(std::move(options));
    int written = 0;
    for (const Kind& kind : kKinds) {
        for (const std::string& key : Content::Source().Keys(kind.folder)) {
            if (key.find(only) == std::string::npos || Content::Get().Document(key).Find("abstract")) continue;
            const std::filesystem::path file = folder / (key + ".png");
            std::filesystem::create_directories(file.parent_path());
            session.EnableDrawing();
            kind.sheet(session, key).SavePng(file);
            session.Restart();
            ++written;
        }
    }
    session.Finish();
    if (written == 0) throw LabFailure(fmt::format("No key contains \"{}\".", only));
}

}  // namespace tuskwatch
