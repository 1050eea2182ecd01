/*
 * Turns the parts of a model's description into one flat list of solids, each with its own matrix
 * and finish. A part goes through fixed steps: its body is read, its colours are replaced, it is
 * scaled and turned, and then it is copied to its places and painted. A body may itself be a list
 * of parts, so the reading is recursive, and an outer part treats the solids of inner ones like
 * any others. Mistakes are reported through the reader of the value at fault.
 */
#include "engine/graphics/part_reader.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/graphics/shape_reader.h"

namespace Engine {
namespace {

constexpr std::string_view CommonKeys[] = {"scale",  "turn",  "at",     "on",    "repeat", "step",   "ring",
                                           "mirror", "color", "colors", "gloss", "glow",   "shadow", "material"};
// Bounds the copies of one part as well as the solids of one list. The list of a nested "parts" is
// counted by itself, and then again as part of the list around it.
constexpr size_t MostSolids = 20'000;
/// Shadows are blurred, so their curves may be this many times rougher.
constexpr float ShadowRoughness = 4;

/// One place for a part. Its number picks from a list of colours.
struct Copy {
    Matrix4 matrix;
    // Numbers add up when copies are multiplied, and are taken modulo the count of colours, so any
    // number is valid.
    size_t number = 0;
};

template <class T>
std::optional<T> Optional(const Reader& part, std::string_view key) {
    const auto value = part.Find(key);
    return value ? std::optional(ReadAs<T>(*value)) : std::nullopt;
}

Matrix4 Moved(const Vector3& offset) { return Math::Compose(offset, {}, Vector3(1)); }

int Count(const Reader& value, int least, int most) {
    const int count = value.Integer<int>();
    if (count < least || count > most) value.Fail(fmt::format("expected {} to {}", least, most));
    return count;
}

// As `ReadBody` settles on the first key that names a body, this also rejects a second one: a part
// with both "use" and "parts" fails on whichever comes later.
void AllowKeys(const Reader& part, std::string_view own, const std::vector<std::string_view>& options) {
    for (const Reader& member : part.Members()) {
        const std::string_view key = member.key();
        if (key != own && !std::ranges::count(options, key) && !std::ranges::count(CommonKeys, key)) {
            member.Fail(fmt::format("unknown field for a part with \"{}\"", own));
        }
    }
}

Solid ReadShape(const ShapeKind& kind, const Reader& value, const Reader& part) {
    const Vector3 scale = glm::abs(Optional<Vector3>(part, "scale").value_or(Vector3(1)));
    Shapes::Detail detail;
    // The shape is made before it is scaled, so the tolerance shrinks by the largest factor: at a
    // scale of 4 it is a quarter. The lower limit keeps a scale of zero from dividing by zero, and
    // a mirroring scale counts by its size.
    detail.tolerance /= std::max({scale.x, scale.y, scale.z, 0.01f});
    if (const auto sides = part.Find("sides")) detail.sides = Count(*sides, 3, 128);

    auto shape = std::make_shared<Mesh>();
    shape->geometry = kind.read(value, part, detail);
    shape->shadow = kind.read(value, part, {detail.tolerance * ShadowRoughness, detail.sides, true});
    shape->bounds = shape->geometry.bounds();
    return {shape};
}

const std::vector<Solid>& SolidsOf(const Model& model, const std::optional<Reader>& name) {
    if (!name) return model.whole().solids();
    const ModelPiece* piece = model.FindPiece(name->Text());
    if (!piece) name->Fail(fmt::format("there is no piece \"{}\" (a piece comes before its uses)", name->Text()));
    return piece->solids();
}

/// What a part is, before it is placed and painted.
std::vector<Solid> ReadBody(const Reader& part, const Model& model) {
    for (const Reader& member : part.Members()) {
        if (const ShapeKind* kind = FindShapeKind(member.key())) {
            AllowKeys(part, kind->key, kind->options);
            return {ReadShape(*kind, member, part)};
        }
        if (member.key() == "parts" || member.key() == "use") {
            AllowKeys(part, member.key(), {});
            return member.key() == "use" ? SolidsOf(model, member) : ReadParts(member, model);
        }
        if (member.key() == "model") {
            AllowKeys(part, "model", {"piece"});
            const auto included = ReadAs<Ref<Model>>(member);
            if (!included) member.Fail("expected the path of a model");
            if (!included->isComplete()) member.Fail("the model contains itself");
            return SolidsOf(*included, part.Find("piece"));
        }
    }
    part.Fail("a part needs a shape such as \"box\", or \"parts\", \"use\" or \"model\"");
}

void Recolor(std::vector<Solid>& solids, const Reader& colors, const Model& model) {
    // Names are compared with this copy, not with what the loop has already changed, so that two
    // colours can be swapped: with red to blue and blue to red, a solid that has just become blue
    // is not turned back.
    const std::vector<Solid> before = solids;
    for (const Reader& entry : colors.Members()) {
        const Paint paint = ReadPaint(entry, model);
        bool isUsed = false;
        for (size_t i = 0; i < solids.size(); ++i) {
            const auto& old = before[i].finish.paint;
            if (!old || old->name != entry.key()) continue;
            // Shades multiply: an entry with "*0.5" on a solid of shade 0.8 gives 0.4.
            solids[i].finish.paint = Paint{paint.name, paint.color, paint.shade * old->shade};
            isUsed = true;
        }
        if (!isUsed) entry.Fail("nothing in the part has a colour of this name");
    }
}

/// Replaces the copies by one set of them for each of `places`.
void Multiply(std::vector<Copy>& copies, const std::vector<Copy>& places, const Reader& part) {
    if (copies.size() * places.size() > MostSolids) part.Fail("it makes too many copies");
    std::vector<Copy> result;
    for (const Copy& place : places) {
        // The place's matrix is on the left, so each later step moves what the earlier ones made
        // as a whole. Three copies at four places give twelve, and copy 2 at place 3 gets number
        // 5.
        for (const Copy& copy : copies) result.push_back({place.matrix * copy.matrix, place.number + copy.number});
    }
    copies = std::move(result);
}

std::vector<Copy> ReadPositions(const Reader& value, float lift) {
    // A list that begins with a list is many points; anything else is read as a single one.
    const bool isMany = value.isList() && !value.Elements().empty() && value.Elements().front().isList();
    std::vector<Copy> places;
    for (const Vector3& point : isMany ? ReadAs<std::vector<Vector3>>(value) : std::vector{ReadAs<Vector3>(value)}) {
        places.push_back({Moved(point + Axis::Up * lift), places.size()});
    }
    return places;
}

// A plain number repeats along the step as a line. Three counts make a grid, in which each axis
// has its own component of the step. With counts of 2, 3 and 1, index 3 is cell (1, 1, 0) and gets
// number 2; as neighbouring cells differ by one, two colours make a chequered pattern.
std::vector<Copy> ReadRepeats(const Reader& repeat, const Vector3& step) {
    Vector3Int counts(1);
    if (repeat.isNumber()) {
        counts.x = Count(repeat, 1, 1000);
    } else {
        for (int axis = 0; axis < 3; ++axis) counts[axis] = Count(repeat.Elements(3)[axis], 1, 100);
    }
    std::vector<Copy> places;
    for (int i = 0; i < counts.x * counts.y * counts.z; ++i) {
        const Vector3Int cell(i % counts.x, i / counts.x % counts.y, i / counts.x / counts.y);
        places.push_back(
            {Moved(step * (repeat.isNumber() ? Vector3(i) : Vector3(cell))), size_t(cell.x + cell.y + cell.z)});
    }
    return places;
}

// The order is fixed, whatever the order of the keys: positions, repeats, ring, mirror. The solids
// must already be scaled and turned, because "on" measures their lowest point: if that is at -0.5,
// the part is lifted by 0.5 to rest on the given height.
std::vector<Copy> ReadCopies(const Reader& part, const std::vector<Solid>& solids) {
    std::vector<Copy> copies{{Matrix4(1)}};
    if (part.Find("at") && part.Find("on")) part.Fail("give \"at\" or \"on\", not both");
    if (const auto at = part.Find("at")) Multiply(copies, ReadPositions(*at, 0), part);
    if (const auto on = part.Find("on")) Multiply(copies, ReadPositions(*on, -BoundsOf(solids).min().y), part);
    if (part.Find("repeat") || part.Find("step")) {
        Multiply(copies, ReadRepeats(part.Require("repeat"), ReadAs<Vector3>(part.Require("step"))), part);
    }
    if (const auto ring = part.Find("ring")) {
        std::vector<Copy> turns;
        // Turns about the vertical axis through the origin, by 0, 90, 180 and 270 degrees for a
        // count of 4. Only copies already moved off that axis form a ring; others turn on the
        // spot.
        for (int i = 0, count = Count(*ring, 1, 360); i < count; ++i) {
            turns.push_back(
                {Math::Compose({}, Math::Euler({0, 360.0f * float(i) / float(count), 0}), Vector3(1)), size_t(i)});
        }
        Multiply(copies, turns, part);
    }
    if (const auto mirror = part.Find("mirror")) {
        for (const char axis : mirror->Text()) {
            if (axis < 'x' || axis > 'z') mirror->Fail("expected axes, such as \"x\" or \"xz\"");
            Matrix4 flip(1);
            // Negating one column mirrors that axis. The mirrored copy has number 0 like the
            // unmirrored one, so both keep the colour of what they copy. Each letter doubles the
            // copies: "xz" gives four.
            flip[axis - 'x'] *= -1;
            Multiply(copies, {{Matrix4(1)}, {flip}}, part);
        }
    }
    return copies;
}

std::vector<Paint> ReadPaints(const Reader& part, const Model& model) {
    const auto color = part.Find("color");
    if (!color) return {};
    std::vector<Paint> paints;
    for (const Reader& each : color->isList() ? color->Elements() : std::vector{*color})
        paints.push_back(ReadPaint(each, model));
    return paints;
}

void ReadPart(const Reader& part, const Model& model, std::vector<Solid>& result) {
    std::vector<Solid> solids = ReadBody(part, model);
    if (const auto colors = part.Find("colors")) Recolor(solids, *colors, model);
    const Matrix4 pose = Math::Compose({}, Optional<Quaternion>(part, "turn").value_or(Quaternion()),
                                       Optional<Vector3>(part, "scale").value_or(Vector3(1)));
    // The pose goes on before the copies are read, so scale and turn act about the part's own
    // origin and do not affect the distances between places.
    for (Solid& solid : solids) solid.matrix = pose * solid.matrix;

    const std::vector<Paint> paints = ReadPaints(part, model);
    Finish finish{std::nullopt, Optional<float>(part, "gloss"), Optional<float>(part, "glow"),
                  Optional<bool>(part, "shadow"), Optional<Ref<Material>>(part, "material").value_or(nullptr)};
    for (const Copy& copy : ReadCopies(part, solids)) {
        // Tested before each copy is added, so the list never grows past the limit.
        if (result.size() + solids.size() > MostSolids) part.Fail("the model has too many parts");
        // Without colours the paint of the finish stays unset, which also avoids a modulo by zero
        // for an empty list.
        if (!paints.empty()) finish.paint = paints[copy.number % paints.size()];
        for (Solid solid : solids) {
            solid.matrix = copy.matrix * solid.matrix;
            solid.finish.Inherit(finish);
            result.push_back(std::move(solid));
        }
    }
}

} // namespace

std::vector<Solid> ReadParts(const Reader& list, const Model& model) {
    std::vector<Solid> solids;
    for (const Reader& part : list.Elements()) ReadPart(part, model, solids);
    return solids;
}

// Splits "wood*0.5" into the name "wood" and the shade 0.5; without a star the whole text is the
// name. The model's names are tried before "#rrggbb".
Paint ReadPaint(const Reader& value, const Model& model) {
    const std::string& text = value.Text();
    const size_t star = text.find('*');
    Paint paint{text.substr(0, star)};
    if (star != std::string::npos) {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data() + star + 1, end, paint.shade);
        // Anything left after the number, as in "0.5x", is an error. The range is tested in the
        // negated form so that NaN, which fails every comparison, is rejected too.
        if (stop != end || error != std::errc() || !(paint.shade >= 0 && paint.shade <= 2)) {
            value.Fail("expected a shade from 0 to 2 after the \"*\"");
        }
    }
    if (const auto named = model.colors().find(paint.name); named != model.colors().end()) {
        paint.color = named->second;
    } else if (const auto color = Color::Parse(paint.name)) {
        // A colour given by value gets an empty name, so that `Recolor` does not find it under its
        // "#rrggbb" text.
        paint = {"", *color, paint.shade};
    } else {
        value.Fail(fmt::format("\"{}\" is neither \"#rrggbb\" nor one of the model's colours", paint.name));
    }
    return paint;
}

} // namespace Engine
