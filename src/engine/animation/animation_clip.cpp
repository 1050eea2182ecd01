/*
 * Reads clips from content and prepares them for playing. The codecs produce tracks with raw keys,
 * and cues; OnLoad then joins the keys into smooth curves, sorts the cues and fills in missing
 * tracks from another clip. Joining waits until then because the spacing and the tangents depend
 * on the loop flag, which the codec does not see. For playback, TimeAfter turns a count of passes
 * into a place in the clip, and CollectCues finds the cues within a span of passes.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/content/fields.h"

namespace Engine {
namespace {

using Channel = AnimationClip::Channel;
using Key = Curve::Key;

constexpr std::array<std::string_view, AnimationClip::ChannelCount> ChannelNames{"x",  "y",  "z",  "rx", "ry",
                                                                                 "rz", "sx", "sy", "sz"};
/// Marks the keys of a list, which are spread out once it is known whether the clip loops.
constexpr float Untimed = -1;

// A single number gives one key at time 0, a list gives keys without times, and an object gives
// keys whose names are their times.
std::vector<Key> ReadKeys(const Reader& reader) {
    std::vector<Key> keys;
    if (reader.isNumber()) {
        keys.push_back({0, reader.Float()});
    } else if (reader.isList()) {
        for (const Reader& value : reader.Elements()) keys.push_back({Untimed, value.Float()});
    } else {
        for (const Reader& value : reader.Members()) {
            const std::string& text = value.key();
            float time = Untimed;
            const bool isNumber =
                std::from_chars(text.data(), text.data() + text.size(), time).ptr == text.data() + text.size();
            // The negated range test also refuses NaN. An empty name counts as fully read but
            // leaves the time at -1, and so fails as well. Times must rise strictly, because
            // Tangent divides by their differences.
            if (!isNumber || !(time >= 0 && time <= 1) || (!keys.empty() && time <= keys.back().time)) {
                value.Fail("expected rising times from 0 to 1");
            }
            keys.push_back({time, value.Float()});
        }
    }
    if (keys.empty()) reader.Fail("expected at least one key");
    return keys;
}

/// Flat at a peak, so that the motion never overshoots its keys.
float Tangent(const Key& before, const Key& key, const Key& after) {
    const float in = (key.value - before.value) / (key.time - before.time);
    const float out = (after.value - key.value) / (after.time - key.time);
    // The harmonic mean leans to the flatter side: slopes of 1 and 3 give 1.5. Slopes of opposite
    // sign, or a level one, give 0.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

Key Shifted(const Key& key, float by) { return {key.time + by, key.value}; }

/// A loop runs on from its last key into its first, unless it has keys at both of its ends.
Curve Join(std::vector<Key> keys, bool isLooping) {
    const size_t count = keys.size();
    if (count == 1) return Curve({{0, keys.front().value}});
    if (keys.front().time == Untimed) {
        // Four keys lie at 0, 0.25, 0.5 and 0.75 in a loop, which leaves the last quarter for the
        // way back, and at 0, 1/3, 2/3 and 1 otherwise.
        for (size_t i = 0; i < count; ++i)
            keys[i].time = static_cast<float>(i) / static_cast<float>(isLooping ? count : count - 1);
    }
    const bool wraps = isLooping && keys.back().time - keys.front().time < 1;
    if (wraps) {
        // On each side, one copy closes the stretch across the seam and a second gives the first
        // its tangent. Keys at 0.2 and 0.8 become -0.8, -0.2, 0.2, 0.8, 1.2 and 1.8.
        keys.insert(keys.end(), {Shifted(keys[0], 1), Shifted(keys[1], 1)});
        // The keys added at the end have not moved the first ones, so count still leads to the
        // last two originals.
        keys.insert(keys.begin(), {Shifted(keys[count - 2], -1), Shifted(keys[count - 1], -1)});
    }
    // The outermost keys are left out, having a neighbour on one side only.
    for (size_t i = 1; i + 1 < keys.size(); ++i)
        keys[i].inTangent = keys[i].outTangent = Tangent(keys[i - 1], keys[i], keys[i + 1]);
    if (isLooping && !wraps) {
        // Such a loop is a spin, which must not pause at the seam.
        for (const auto& [end, inner] :
             {std::pair(&keys[0], &keys[1]), std::pair(&keys[count - 1], &keys[count - 2])}) {
            // A turn with just the keys 0 and 360 gets the slope 360 at both ends and so runs at
            // an even speed.
            end->inTangent = end->outTangent = (inner->value - end->value) / (inner->time - end->time);
        }
    }
    return Curve(std::move(keys));
}

} // namespace

void Codec<AnimationClip::Keys>::Read(AnimationClip::Keys& keys, const Reader& reader) {
    for (const Reader& target : reader.Members()) {
        for (const Reader& channel : target.Members()) {
            // Only carries the keys as they were read; OnLoad takes them out again to build the
            // final curve.
            const Curve curve(ReadKeys(channel));
            const auto named = std::ranges::find(ChannelNames, channel.key());
            if (named != ChannelNames.end()) {
                keys.tracks.push_back({target.key(), static_cast<Channel>(named - ChannelNames.begin()), curve});
            } else if (channel.key() == "scale") {
                for (const Channel axis : {Channel::ScaleX, Channel::ScaleY, Channel::ScaleZ}) {
                    keys.tracks.push_back({target.key(), axis, curve});
                }
            } else {
                channel.Fail("expected one of x y z rx ry rz sx sy sz scale");
            }
        }
    }
}

void Codec<AnimationClip::Cue>::Read(AnimationClip::Cue& cue, const Reader& reader) {
    reader.AllowOnly({"time", "method", "argument"});
    cue.time = reader.Require("time").Float();
    if (cue.time < 0 || cue.time > 1) reader.Require("time").Fail("expected a time from 0 to 1");
    cue.method = reader.Require("method").Text();
    const auto argument = reader.Find("argument");
    if (!argument) return;
    if (argument->isText()) {
        cue.argument = argument->Text();
    } else if (argument->isBool()) {
        cue.argument = argument->Bool();
    } else if (const int whole = Math::ToInt(argument->Number()); whole == argument->Number()) {
        // Both 3 and 3.0 are stored as an int, while 3.5 goes on to the float case.
        cue.argument = whole;
    } else {
        cue.argument = argument->Float();
    }
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::_length);
    fields.Add("loop", &AnimationClip::_isLooping);
    fields.Add("like", &AnimationClip::_like);
    fields.Add("tracks", &AnimationClip::_keys);
    fields.Add("events", &AnimationClip::_cues);
}

void AnimationClip::OnLoad() {
    // Written as a negation so that NaN is refused too.
    if (!(_length > 0)) throw std::invalid_argument("a clip's length must be above zero");
    std::vector<Track>& tracks = _keys.tracks;
    // Joins only the clip's own tracks; those borrowed below keep the curves they have.
    for (Track& track : tracks) track.curve = Join(track.curve.keys(), _isLooping);
    // Stable, so that cues at the same time keep the order they were written in.
    std::ranges::stable_sort(_cues, {}, &Cue::time);
    if (!_like) return;
    for (const Track& borrowed : _like->tracks()) {
        const auto isSame = [&](const Track& own) {
            return own.target == borrowed.target && own.channel == borrowed.channel;
        };
        // An own track wins over a borrowed one for the same target and channel. Cues are not
        // borrowed.
        if (std::ranges::none_of(tracks, isSame)) tracks.push_back(borrowed);
    }
}

float AnimationClip::TimeAfter(double passes) const {
    // After 2.25 passes a loop is at 0.25, and any other clip rests at its end, 1.
    return static_cast<float>(_isLooping ? passes - std::floor(passes) : Math::Clamp(passes, 0.0, 1.0));
}

// The span includes its start but not its end, so two spans that meet at a cue's time collect it
// once.
void AnimationClip::CollectCues(double from, double to, std::vector<const Cue*>& cues) const {
    if (_cues.empty()) return;
    // However short the clip, one frame replays only so much of it.
    constexpr int MaxPasses = 8;
    for (int i = 0; i < (_isLooping ? MaxPasses : 1); ++i) {
        // Begins a pass early when from is whole, because a cue at time 1 falls on the start of
        // the next pass: from 3 begins at pass 2, where 2 + 1 is still due.
        const double pass = _isLooping ? std::max(std::ceil(from) - 1, 0.0) + i : 0;
        if (pass >= to) break;
        for (const Cue& cue : _cues) {
            if (pass + cue.time >= from && pass + cue.time < to) cues.push_back(&cue);
        }
    }
}

} // namespace Engine
