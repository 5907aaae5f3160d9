#include "lab/Gallery.h"

#include "engine/animation/Rig.h"
#include "engine/flow/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "lab/ContactSheet.h"
#include "lab/Session.h"

namespace tuskwatch {

namespace {

constexpr int kFramesInARow = 8;
/// Closest together at the start, where most happens.
constexpr float kEffectMoments[] = {0.03f, 0.07f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f,
                                    0.5f,  0.6f,  0.8f, 1,     1.3f, 1.6f,  2,    3};
constexpr Rect kSmallestEffectView{Vec2{-1}, Vec2{1}};

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Rect PosedBounds(const Rig& rig) {
    const RigData& data = *rig.Data();
    Rect bounds = data.bounds;
    for (const RigData::Part& part : data.parts) {
        const BonePose& bone = rig.Pose()[part.bone];
        const Affine onBone{.origin = part.sprite->SheetPosition() - data.bones[part.bone].joint};
        if (bone.alpha > 0) bounds = Union(bounds, BoxAround(bone.toRig * onBone, part.sprite->WorldRect()));
    }
    return bounds;
}

/// Poses the rig at even steps through each clip, and calls `look` with the cell and the caption of each pose.
void PoseRig(Session& session, Rig& rig, const std::function<void(Vec2Int, std::string)>& look) {
    const RigData& data = *rig.Data();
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
}

Bitmap RigSheet(Session& session, const std::string& key) {
    const RigData& data = RigData::Load(key);
    Rig& rig = Object::Create("Rig").AddComponent<Rig>();
    rig.SetData(&data);
    Rect view = data.bounds;
    PoseRig(session, rig, [&](Vec2Int, std::string) { view = Union(view, PosedBounds(rig)); });
    ContactSheet sheet({kFramesInARow, std::max<int>(data.clips.size(), 1)}, view);
    PoseRig(session, rig, std::bind_front(&ContactSheet::Capture, &sheet));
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
            view = Union(view, renderer->Bounds().value_or(view));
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
