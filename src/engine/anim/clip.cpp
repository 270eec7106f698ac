/*
 * Reads clips from JSON and samples them at a time. ClipSet::FromJson hands each entry to
 * AnimationClip::FromJson, which builds its tracks with ReadTimeline; a value of the wrong shape
 * throws a DataError, and the set puts the file's name in front of it. ReadTimeline refuses keys
 * out of time order, and the binary searches in Interpolate, the picture Sample and OrderAt rely
 * on that. Numbers, vectors and colours are blended along the key's curve, while pictures and draw
 * orders hold until their next key.
 */
#include "engine/anim/clip.h"

#include "engine/anim/data_reading.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

using namespace anim_data;

namespace {

// The end points are fixed at 0 and 1, so the first term of the cubic drops out and the last is
// plain s cubed. With a = 0, b = 1 and s = 0.5 this gives 0.375 + 0.125 = 0.5.
float CubicBezier(float a, float b, float s) {
    // One coordinate of a bezier from 0 through a and b to 1.
    float u = 1 - s;
    return 3 * u * u * s * a + 3 * u * s * s * b + s * s * s;
}

KeyCurve ReadCurve(const Json& v) {
    KeyCurve curve;
    // A null curve counts as linear, the same as a key that has none.
    if (v.is_null() || v == "linear") return curve;
    if (v == "stepped") {
        curve.kind = KeyCurve::Kind::Stepped;
        return curve;
    }
    if (!v.is_array() || v.size() != 4 ||
        !std::all_of(v.begin(), v.end(), [](auto& x) { return x.is_number(); }))
        throw DataError("a curve is linear, stepped or [x1, y1, x2, y2], not " + Describe(v));
    curve.kind = KeyCurve::Kind::Bezier;
    // Only the x values are held to [0, 1], as Evaluate needs x to grow with s. The y values stay
    // free, so the eased progress may go below 0 or above 1 and a movement can overshoot its key.
    curve.x1 = std::clamp(v[0].get<float>(), 0.0f, 1.0f);
    curve.y1 = v[1].get<float>();
    curve.x2 = std::clamp(v[2].get<float>(), 0.0f, 1.0f);
    curve.y2 = v[3].get<float>();
    return curve;
}

template <class V, class ReadValue>
Timeline<V> ReadTimeline(const Json& list, ReadValue readValue) {
    Timeline<V> line;
    // A track that was left out reads as null and gives an empty timeline, not an error.
    if (list.is_null()) return line;
    ExpectList(list, "keys");
    for (size_t i = 0; i < list.size(); ++i) {
        Within("[" + std::to_string(i) + "]", [&] {
            const Json& key = list[i];
            if (!key.is_array() || key.size() < 2 || key.size() > 3 || !key[0].is_number())
                throw DataError("a key is [time, value] or [time, value, curve], not " + Describe(key));
            Keyframe<V> frame;
            frame.time = key[0].get<float>();
            // Equal times are allowed and make a jump: between other keys, two keys at 0.5 lead up
            // to the first one's value, and from 0.5 on the second one's holds.
            if (!line.keys.empty() && frame.time < line.keys.back().time)
                throw DataError("keys must come in order of time");
            frame.value = readValue(key[1]);
            if (key.size() == 3) frame.curve = ReadCurve(key[2]);
            line.keys.push_back(std::move(frame));
        });
    }
    return line;
}

// The two keys around a time and the eased progress between them.
template <class V>
V Interpolate(const Timeline<V>& line, float time, V (*mix)(const V&, const V&, float)) {
    auto& keys = line.keys;
    // Needs at least one key, so callers check empty() first. Times outside the keys hold the
    // first or last value. Past these two lines the time lies strictly between the ends, so the
    // search below has a key on either side.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, auto& k) { return t < k.time; });
    auto& a = *(next - 1);
    auto& b = *next;
    float span = b.time - a.time;
    float t = span > 0 ? (time - a.time) / span : 1;
    // The curve of the earlier key shapes the way to the later one. Linear keys of 0 at 0 s and 40
    // at 0.4 s, sampled at 0.1 s, give t = 0.25 and a value of 10.
    return mix(a.value, b.value, a.curve.Evaluate(t));
}

float MixFloat(const float& a, const float& b, float t) { return a + (b - a) * t; }
glm::vec2 MixVec(const glm::vec2& a, const glm::vec2& b, float t) { return a + (b - a) * t; }
Color MixColor(const Color& a, const Color& b, float t) {
    return {MixFloat(a.r, b.r, t), MixFloat(a.g, b.g, t), MixFloat(a.b, b.b, t), MixFloat(a.a, b.a, t)};
}

// Reads only the last key of each list, which is the latest because the lists are in time order. A
// clip without keys gives 0.
float LastKeyTime(const AnimationClip& clip) {
    float last = 0;
    auto see = [&](auto& line) {
        if (!line.empty()) last = std::max(last, line.keys.back().time);
    };
    for (auto& b : clip.bones) {
        see(b.translate);
        see(b.rotate);
        see(b.scale);
    }
    for (auto& s : clip.slots) {
        see(s.picture);
        see(s.color);
    }
    if (!clip.order.empty()) last = std::max(last, clip.order.back().time);
    if (!clip.events.empty()) last = std::max(last, clip.events.back().time);
    return last;
}

std::vector<std::string> ReadNames(const Json& v) {
    // A null list reads as an empty one, which restores the setup order.
    if (v.is_null()) return {};
    ExpectList(v, "slot names");
    std::vector<std::string> names;
    for (auto& name : v) names.push_back(Text(name));
    return names;
}

}  // namespace

// For a bezier, t is an x on the curve: the loop finds the s whose x is t, and the y at that s is
// the answer. With x1 = 0, y1 = 0, x2 = 0, y2 = 1, x is s cubed, so t = 0.125 leads to s = 0.5 and
// a result of 0.5.
float KeyCurve::Evaluate(float t) const {
    switch (kind) {
        case Kind::Linear: return t;
        // Holds the earlier key's value until t reaches 1.
        case Kind::Stepped: return t >= 1 ? 1.0f : 0.0f;
        case Kind::Bezier: break;
    }
    // x grows with s because x1 and x2 lie in [0, 1], so 24 halvings find s. Every animated bone
    // runs this each frame, so two halvings are taken at a time: the second's point is worked out
    // for either half beside the first's, and the halves are chosen without a jump, as a choice
    // that goes either way at random costs the processor more than the sums.
    float lo = 0, hi = 1;
    // Each pass cuts the interval to a quarter, so 12 passes make the 24 halvings. If t lies
    // between the x at 0.5 and the x at 0.75, the first pass sets lo to 0.5 and then hi to 0.75.
    for (int i = 0; i < 24; i += 2) {
        float mid = (lo + hi) / 2;
        float low = (lo + mid) / 2, high = (mid + hi) / 2;
        float atMid = CubicBezier(x1, x2, mid);
        float atLow = CubicBezier(x1, x2, low), atHigh = CubicBezier(x1, x2, high);
        bool above = atMid < t;
        lo = above ? mid : lo;
        hi = above ? hi : mid;
        // The middle of the half just chosen, whose x was worked out above, so the second halving
        // needs no further sum.
        float next = above ? high : low;
        bool nextAbove = (above ? atHigh : atLow) < t;
        lo = nextAbove ? next : lo;
        hi = nextAbove ? hi : next;
    }
    return CubicBezier(y1, y2, (lo + hi) / 2);
}

float Sample(const Timeline<float>& line, float time) { return Interpolate(line, time, MixFloat); }
glm::vec2 Sample(const Timeline<glm::vec2>& line, float time) { return Interpolate(line, time, MixVec); }
Color Sample(const Timeline<Color>& line, float time) { return Interpolate(line, time, MixColor); }

std::optional<std::string> Sample(const Timeline<std::optional<std::string>>& line, float time) {
    auto& keys = line.keys;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, auto& k) { return t < k.time; });
    return next == keys.begin() ? keys.front().value : (next - 1)->value;
}

// Every part but the map itself may be left out. The length must be read last, since its fallback
// looks through the tracks, orders and events already stored in the clip.
AnimationClip AnimationClip::FromJson(std::string name, const Json& node) {
    ExpectMap(node, "a clip");
    AnimationClip clip;
    clip.name = std::move(name);
    clip.loop = Within("loop", [&] { return Flag(Member(node, "loop"), false); });
    if (auto& bones = Member(node, "bones"); !bones.is_null()) {
        Within("bones", [&] {
            ExpectMap(bones, "bones");
            for (auto& [bone, lines] : bones.items()) {
                if (IsNote(bone)) continue;
                Within(bone, [&] {
                    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyser loses the binding
                    ExpectMap(lines, "a bone's keys");
                    BoneTrack track;
                    track.bone = bone;
                    // Through Vec2, a single number stands for both axes, so a scale key may be
                    // written [0.3, 1.1].
                    auto vec = [](const Json& v) { return Vec2(v, glm::vec2(0)); };
                    track.translate = Within("translate", [&] {
                        return ReadTimeline<glm::vec2>(Member(lines, "translate"), vec);
                    });
                    track.rotate = Within("rotate", [&] {
                        return ReadTimeline<float>(Member(lines, "rotate"),
                                                   [](const Json& v) { return Number(v, 0); });
                    });
                    track.scale =
                        Within("scale", [&] { return ReadTimeline<glm::vec2>(Member(lines, "scale"), vec); });
                    // The track is kept even when some of its timelines are empty, so whoever
                    // samples one must check empty() first.
                    clip.bones.push_back(std::move(track));
                });
            }
        });
    }
    if (auto& slots = Member(node, "slots"); !slots.is_null()) {
        Within("slots", [&] {
            ExpectMap(slots, "slots");
            for (auto& [slot, lines] : slots.items()) {
                if (IsNote(slot)) continue;
                Within(slot, [&] {
                    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyser loses the binding
                    ExpectMap(lines, "a slot's keys");
                    SlotTrack track;
                    track.slot = slot;
                    track.picture = Within("picture", [&] {
                        return ReadTimeline<std::optional<std::string>>(
                            Member(lines, "picture"), [](const Json& v) -> std::optional<std::string> {
                                // A null here is a real key that hides the slot. It is kept as an
                                // empty optional so that it differs from having no key at all.
                                if (v.is_null()) return std::nullopt;
                                return Text(v);
                            });
                    });
                    track.color = Within("color", [&] {
                        return ReadTimeline<Color>(Member(lines, "color"),
                                                   [](const Json& v) { return ColorOf(v, Color::White()); });
                    });
                    clip.slots.push_back(std::move(track));
                });
            }
        });
    }
    Within("order", [&] {
        auto line = ReadTimeline<std::vector<std::string>>(Member(node, "order"), ReadNames);
        // Only the time and the names are kept: an order always steps, so a curve given with the
        // key has no effect.
        for (auto& key : line.keys) clip.order.push_back({key.time, std::move(key.value)});
    });
    Within("events", [&] {
        // A key's value is the method's name, or a map of it and what it is handed.
        auto line = ReadTimeline<ClipEvent>(Member(node, "events"), [](const Json& v) {
            ClipEvent event;
            if (!v.is_object()) {
                event.name = Text(v);
                return event;
            }
            event.name = Within("name", [&] { return Text(Member(v, "name")); });
            event.object = Within("object", [&] { return Text(Member(v, "object")); });
            event.text = Within("text", [&] { return Text(Member(v, "text")); });
            event.integer = Within("int", [&] { return Integer(Member(v, "int"), 0); });
            return event;
        });
        for (auto& key : line.keys) {
            // The time comes from the key, as the event's own map has no entry for it.
            key.value.time = key.time;
            clip.events.push_back(std::move(key.value));
        }
    });
    // A given length wins even when keys lie beyond it. Without one, a clip whose last key is at
    // 0.6 is 0.6 long, and a clip with no keys has length 0, which is accepted.
    clip.length = Within("length", [&] { return Number(Member(node, "length"), LastKeyTime(clip)); });
    if (clip.length < 0) throw DataError("length: must not be negative");
    return clip;
}

// Before the first key there is none in force, unlike Sample, which would use the first key early.
// With keys at 0.5 and 1.0, a time of 0.3 gives null, 0.7 the first and 1.0 the second. The
// pointer leads into `order` and lasts only while that list is unchanged.
const DrawOrderKey* AnimationClip::OrderAt(float time) const {
    auto next =
        std::upper_bound(order.begin(), order.end(), time, [](float t, auto& k) { return t < k.time; });
    return next == order.begin() ? nullptr : &*(next - 1);
}

std::shared_ptr<ClipSet> ClipSet::FromJson(std::string name, const Json& root, std::string file) {
    auto set = std::make_shared<ClipSet>();
    set->name = std::move(name);
    // Uses the set's own name because the parameter was moved from just above. This is the name
    // that errors begin with.
    set->file = file.empty() ? set->name : std::move(file);
    try {
        ExpectMap(root, "a file of clips");
        const Json& clips = Member(root, "clips");
        Within("clips", [&] {
            // Refuses null too, so a file without `clips` is an error, whereas `aliases` may be
            // left out.
            ExpectMap(clips, "clips");
            for (auto& [clipName, node] : clips.items()) {
                if (IsNote(clipName)) continue;
                set->clips.push_back(
                    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyser loses the binding
                    Within(clipName, [&] { return AnimationClip::FromJson(clipName, node); }));
            }
        });
        // Read after the clips, because each alias must name a clip that is already in the set. An
        // alias therefore cannot lead to another alias.
        if (auto& aliases = Member(root, "aliases"); !aliases.is_null()) {
            Within("aliases", [&] {
                ExpectList(aliases, "aliases");
                for (size_t i = 0; i < aliases.size(); ++i) {
                    Within("[" + std::to_string(i) + "]", [&] {
                        Alias alias{Text(Member(aliases[i], "pattern")), Text(Member(aliases[i], "clip"))};
                        if (alias.pattern.empty()) throw DataError("pattern: missing");
                        bool known = std::any_of(set->clips.begin(), set->clips.end(),
                                                 [&](auto& c) { return c.name == alias.clip; });
                        if (!known) throw DataError("clip: no clip named '" + alias.clip + "'");
                        set->aliases.push_back(std::move(alias));
                    });
                }
            });
        }
    } catch (const DataError& e) {
        throw DataError(set->file + ": " + e.what());
    }
    return set;
}

// An exact name wins over any alias. Aliases are tried in file order and the first match decides,
// so a narrow pattern such as "talk_*" must stand before a broad "*". The pointer leads into
// `clips` and goes stale if that list is changed.
const AnimationClip* ClipSet::Find(std::string_view name) const {
    auto byName = [&](std::string_view n) -> const AnimationClip* {
        for (auto& clip : clips) {
            if (clip.name == n) return &clip;
        }
        return nullptr;
    };
    if (auto* clip = byName(name)) return clip;
    for (auto& alias : aliases) {
        if (MatchesPattern(alias.pattern, name)) return byName(alias.clip);
    }
    return nullptr;
}

bool MatchesPattern(std::string_view pattern, std::string_view text) {
    // Greedy matching with one point to return to after the last '*'.
    size_t p = 0, t = 0, starP = std::string_view::npos, starT = 0;
    // Tracing "a*b" over "acbb": the star first takes nothing, then "c" since it is not "b". The
    // first "b" matches but leaves text over, so the star takes that as well and the last "b" ends
    // the pattern.
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star begins by matching nothing; starT marks where the text it covers ends.
            starP = p++;
            starT = t;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last star takes one more character and the rest of the pattern
            // starts over. Earlier stars need no second try, since they took as little as they
            // could and so left the most text for what follows.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The text is used up, so only stars may remain, each matching nothing: "talk_*" matches
    // "talk_".
    return p == pattern.size();
}

}  // namespace engine
