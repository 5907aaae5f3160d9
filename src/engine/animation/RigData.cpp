/*
 * Turns a rig's document into bones, parts and clips, and samples the clips' tracks.
 * `RigData::Load` looks in a cache first and otherwise builds a `RigReader`, whose constructor
 * does the whole reading and leaves the result in `rig`. Names in the document become indices into
 * `rig.bones`, so bones are read before the parts and tracks that refer to them. Positions and
 * angles are converted while reading, so the finished data is in world units with y upwards.
 * `Sample` in turn relies on the key lists being non-empty and in time order, which `ReadKeys`
 * enforces.
 */
#include "engine/animation/RigData.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Content.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

/// Reads a rig's file, which speaks its sheet's units with y downwards and angles clockwise.
class RigReader {
public:
    explicit RigReader(const Field& file) {
        Fields fields(file);
        fields.Required("art", _art);
        const Field bones = Section(file, fields, "bones");
        const Field parts = Section(file, fields, "parts");
        const Field clips = Section(file, fields, "clips");
        fields.Finish();

        rig.key = file.name;
        if (parts.List().empty()) parts.Fail("is empty");
        // Must be known before any bone or clip is read, because `ToWorld` divides by it. The
        // first part's sprite sets the scale for the whole rig.
        rig.pixelsPerUnit = SpriteOf(parts.Element(0)).PixelsPerUnit();
        // The number of bones limits how deep a chain of parents can go. If two bones name each
        // other, the calls run with 2, 1 and 0 left, and the last one fails.
        for (const auto& [name, bone] : bones.Members()) AddBone(bones, name, bones.Members().size());
        for (size_t i = 0; i < parts.List().size(); ++i) AddPart(parts.Element(i));
        for (const auto& [name, clip] : clips.Members()) AddClip(clips.Member(name, clip));
    }

    RigData rig;

private:
    static Field Section(const Field& record, Fields& fields, std::string_view name) {
        const Value* member = fields.Take(name);
        // The record's own value only stands in here so that the failure can carry the missing
        // member's name.
        if (!member) record.Member(name, record.value).Fail("is missing");
        return record.Member(name, *member);
    }

    // At 100 pixels per unit, (50, -200) on the sheet becomes (0.5, 2).
    Vec2 ToWorld(Vec2 sheet) const { return Vec2{sheet.x, -sheet.y} / rig.pixelsPerUnit; }

    int BoneNamed(const Field& field, std::string_view name) const {
        const int bone = rig.FindBone(name);
        if (bone < 0) field.Fail(fmt::format("there is no bone \"{}\"", name));
        return bone;
    }

    // A part is either a bare sprite name or an object with a "sprite" member; both are looked up
    // under the rig's art path.
    const Sprite& SpriteOf(const Field& part) const {
        const Value* named = part.value.Find("sprite");
        const std::string key = _art + "/" + (named ? part.Member("sprite", *named) : part).Text();
        const Sprite* sprite = Sprite::Find(key);
        if (!sprite) part.Fail(fmt::format("there is no sprite \"{}\"", key));
        return *sprite;
    }

    /// Parents first, whatever the order in the file: a variant may hang inherited bones on a new one.
    int AddBone(const Field& bones, const std::string& name, size_t depthLeft) {
        // The bone may already be there as the parent of an earlier one; adding it again would
        // break the indices by name.
        if (const int known = rig.FindBone(name); known >= 0) return known;
        const Value* value = bones.value.Find(name);
        if (!value) bones.Fail(fmt::format("there is no bone \"{}\"", name));
        const Field field = bones.Member(name, *value);
        if (depthLeft == 0) field.Fail("is its own ancestor");

        RigData::Bone bone{name};
        std::string parent;
        Fields fields(field);
        fields("parent", parent);
        fields("at", bone.joint);
        fields("alpha", bone.alpha);
        fields.Finish();
        bone.joint = ToWorld(bone.joint);
        // The parent is added before this bone is, so a parent's index is always lower than its
        // child's, and one pass from the front meets parents first. The new bone stays a local
        // until then because the recursion appends to the same list.
        if (!parent.empty()) bone.parent = AddBone(bones, parent, depthLeft - 1);
        rig.bones.push_back(std::move(bone));
        return static_cast<int>(rig.bones.size()) - 1;
    }

    void AddPart(const Field& field) {
        std::string bone;
        if (field.value.IsObject()) {
            Fields fields(field);
            // The sprite's name doubles as the default bone: `{"sprite": "hand"}` hangs on the
            // bone "hand" unless a "bone" member overwrites it.
            fields.Required("sprite", bone);
            fields("bone", bone);
            fields.Finish();
        } else {
            bone = field.Text();
        }
        const RigData::Part& part = rig.parts.emplace_back(RigData::Part{&SpriteOf(field), BoneNamed(field, bone)});
        // A part on a bone that starts out invisible is still kept, but does not widen the bounds.
        // Only the bone's own alpha counts here, not its parents'.
        if (rig.bones[part.bone].alpha == 0) return;
        rig.bounds.min = glm::min(rig.bounds.min, part.sprite->SheetPosition() + part.sprite->WorldRect().min);
        rig.bounds.max = glm::max(rig.bounds.max, part.sprite->SheetPosition() + part.sprite->WorldRect().max);
    }

    void AddClip(const Field& field) {
        RigClip clip{std::string(field.name)};
        Fields fields(field);
        // Read ahead of the events, which are checked against it.
        fields.Required("duration", clip.duration);
        if (clip.duration <= 0) field.Fail("must have a duration above 0");
        if (const Value* events = fields.Take("events")) AddEvents(field.Member("events", *events), clip);
        const Field tracks = Section(field, fields, "tracks");
        fields.Finish();
        for (const auto& [bone, channels] : tracks.Members()) AddTracks(tracks.Member(bone, channels), clip);
        rig.clips.push_back(std::move(clip));
    }

    static void AddEvents(const Field& events, RigClip& clip) {
        for (size_t i = 0; i < events.List().size(); ++i) {
            const Field field = events.Element(i);
            if (field.List().size() != 2) field.Fail("must be [time, name]");
            RigClip::Event& event = clip.events.emplace_back();
            ReadField(field.Element(0), event.time);
            ReadField(field.Element(1), event.name);
            if (event.time < 0 || event.time > clip.duration) field.Fail("lies outside the clip");
        }
        // Events may be written in any order. Those at the same time keep their order from the
        // file.
        std::ranges::stable_sort(clip.events, {}, &RigClip::Event::time);
    }

    void AddTracks(const Field& channels, RigClip& clip) const {
        using enum RigClip::Channel;
        const int bone = BoneNamed(channels, channels.name);
        Fields fields(channels);
        // Tracks are added in this fixed order for each bone, whatever the order in the file. A
        // channel that is not given gets no track.
        for (const auto& [name, channel] :
             {std::pair{"rotate", Rotate}, {"move", Move}, {"scale", Scale}, {"alpha", Alpha}}) {
            if (const Value* keys = fields.Take(name)) {
                clip.tracks.push_back({bone, channel, ReadKeys(channels.Member(name, *keys), channel)});
            }
        }
        fields.Finish();
    }

    std::vector<RigClip::Key> ReadKeys(const Field& list, RigClip::Channel channel) const {
        using enum RigClip::Channel;
        // The count includes the time: move and scale take x and y, rotate and alpha a single
        // value. So `[0.5, 10, 20]` is a full move key, but for a rotation its third element would
        // be read as the ease.
        const size_t numbers = channel == Move || channel == Scale ? 3 : 2;
        std::vector<RigClip::Key> keys(list.List().size());
        if (keys.empty()) list.Fail("is empty");
        for (size_t i = 0; i < keys.size(); ++i) {
            const Field field = list.Element(i);
            const size_t given = field.List().size();
            if (given != numbers && given != numbers + 1)
                field.Fail(fmt::format("must be {} numbers and an optional ease", numbers));
            RigClip::Key& key = keys[i];
            ReadField(field.Element(0), key.time);
            ReadField(field.Element(1), key.value.x);
            if (numbers == 3) ReadField(field.Element(2), key.value.y);
            if (given > numbers) ReadField(field.Element(numbers), key.ease);
            // Equal times are allowed and make the value jump at that moment.
            if (i > 0 && key.time < keys[i - 1].time) field.Fail("comes before the key ahead of it");
            if (channel == Move) key.value = ToWorld(key.value);
            // Clockwise angles with y downwards become counter-clockwise ones with y upwards.
            if (channel == Rotate) key.value = -key.value;
        }
        return keys;
    }

    std::string _art;
};

}  // namespace

// The two early returns leave only times between two keys, so there is a second key to start from
// and the search always ends at a later one. That also keeps the gap in the division above zero.
// Linear keys of 4 at 1 and 8 at 3 give a share of 0.25 and the value 5 at time 1.5.
Vec2 RigClip::Track::Sample(float time) const {
    if (time < keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const Key* next = &keys[1];
    while (next->time <= time) ++next;
    const Key& last = next[-1];
    const float share = (time - last.time) / (next->time - last.time);
    return last.value + (next->value - last.value) * (last.ease == Ease::Linear ? share : Eased(last.ease, share));
}

bool RigClip::HasEvent(std::string_view eventName) const {
    return std::ranges::count(events, eventName, &Event::name) > 0;
}

const RigData& RigData::Load(std::string_view key) {
    // A `std::map` keeps its elements in place, so references returned earlier stay valid as more
    // rigs are loaded.
    auto& loaded = Runtime::Local<std::map<std::string, RigData, std::less<>>>();
    if (const auto cached = loaded.find(key); cached != loaded.end()) return cached->second;
    // The reader finishes before anything is inserted, so a document that raises an error leaves
    // no half-read rig in the cache.
    return loaded.emplace(key, RigReader(Field{Content::Get().Document(key), key}).rig).first->second;
}

// Returns null for an unknown name. The pointer leads into `clips` and lasts only as long as that
// list is unchanged.
const RigClip* RigData::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &RigClip::name);
    return found == clips.end() ? nullptr : &*found;
}

// Gives -1 for an unknown name, which `AddBone` takes as not yet added and `BoneNamed` as an
// error.
int RigData::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

}  // namespace tuskwatch
