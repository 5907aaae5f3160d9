#include "lab/Gallery.h"

#include "engine/animation/Rig.h"
#include "engine/flow/Time.h"
#include "engine/scene/Object.h"
#include "lab/ContactSheet.h"
#include "lab/Session.h"

namespace tuskwatch {

namespace {

constexpr int kFramesInARow = 8;
/// A figure reaches beyond its set-up pose when it swings or falls.
constexpr float kRoomRoundARig = 1.8f;
/// Closest together at the start, where most happens.
constexpr float kEffectMoments[] = {0.03f, 0.07f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f,
                                    0.5f,  0.6f,  0.8f, 1,     1.3f, 1.6f,  2,    3};
constexpr Rect kSmallestEffectView{Vec2{-1}, Vec2{1}};

Bitmap RigSheet(Session& session, const std::string& key) {
    const RigData& data = RigData::Load(key);
    const Vec2 reach = data.bounds.Size() * (kRoomRoundARig / 2);
    const int rows = static_cast<int>(data.clips.size());
    ContactSheet sheet({kFramesInARow, std::max(rows, 1)},
                       {data.bounds.Center() - reach, data.bounds.Center() + reach});
    Rig& rig = Object::Create("Rig").AddComponent<Rig>();
    for (int row = 0; row < rows; ++row) {
        const RigClip& clip = data.clips[row];
        for (int column = 0; column < kFramesInARow; ++column) {
            const float time = clip.duration * column / (kFramesInARow - 1);
            rig.SetData(&data);
            rig.SetAnimation(0, clip.name, false).timeScale = time / Time::Delta();
            session.Frame();
            sheet.Capture({column, row}, fmt::format("{} {:.2f}", clip.name, time));
        }
    }
    return sheet.Picture();
}

/// Plays a new instance of the effect, and calls `look` with it and the index of each moment.
void PlayEffect(Session& session, const std::string& key, const std::function<void(Object*, int)>& look) {
    const Ref<Object> effect = &Content::Get().LoadTemplate(key).Instantiate(Vec2{0}, 0);
    if (effect) effect->SetActive(true);
    const double start = Time::RealNow();
    for (int moment = 0; moment < std::ssize(kEffectMoments); ++moment) {
        session.Wait(start + kEffectMoments[moment] - Time::RealNow());
        look(effect, moment);
    }
    if (effect) effect->Destroy();
    session.Frame();
}

Bitmap EffectSheet(Session& session, const std::string& key) {
    Rect view = kSmallestEffectView;
    PlayEffect(session, key, [&view](const Object* effect, int) {
        if (!effect) return;
        for (const Renderer* renderer : effect->GetComponentsInChildren<Renderer>()) {
            const Rect box = renderer->Bounds().value_or(view);
            view = {glm::min(view.min, box.min), glm::max(view.max, box.max)};
        }
    });
    ContactSheet sheet({kFramesInARow, std::size(kEffectMoments) / kFramesInARow}, view);
    PlayEffect(session, key, [&sheet](const Object*, int moment) {
        sheet.Capture({moment % kFramesInARow, moment / kFramesInARow}, fmt::format("{} s", kEffectMoments[moment]));
    });
    return sheet.Picture();
}

/// The content that gets a sheet, and how. Each sheet begins in a new runtime with no scene.
struct Kind {
    std::string_view folder;
    Bitmap (*sheet)(Session&, const std::string& key);
};

constexpr Kind kKinds[] = {{"rigs/", RigSheet}, {"templates/effects/", EffectSheet}};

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
