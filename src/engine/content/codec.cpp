/*
 * Reads and writes vectors, rotations, colours, rectangles, bounds and curves. Readers come in two
 * kinds, content and records. Vectors, rotations and colours are written as an object with one
 * letter for each component, a form that is read back only from a record, while content gives them
 * as lists or in shorter forms. Rectangles and bounds are built on the codecs of their parts.
 */
#include "engine/content/codec.h"

#include "engine/content/fields.h"

namespace Engine {
namespace {

constexpr std::string_view Axes = "xyzw";
constexpr std::string_view Channels = "rgba";

/// Whether the member is there.
template <class T>
bool ReadMember(T& value, const Reader& reader, std::string_view key) {
    // A missing member leaves the value as it was, so defaults survive.
    const auto member = reader.Find(key);
    if (member) ReadValue(value, *member);
    return member.has_value();
}

/// Reads a list, or a record's object with one letter for each component.
template <glm::length_t N, class T>
void ReadComponents(glm::vec<N, T>& value, const Reader& reader, std::string_view letters) {
    if (reader.isObject() && !reader.isContent()) {
        size_t found = 0;
        // Reading {"x": 1, "y": 2} into a Vector3 finds two members and leaves z alone.
        for (int i = 0; i < N; ++i) found += ReadMember(value[i], reader, letters.substr(i, 1)) ? 1 : 0;
        // Equal counts mean that no other member is there, which saves the search below.
        if (found == reader.MemberCount()) return;
        for (const Reader& member : reader.Members()) {
            // Only the first N letters count, so a "z" is passed over when a Vector2 is read.
            if (member.key().size() != 1 || letters.substr(0, N).find(member.key()[0]) == std::string_view::npos)
                member.PassOver();
        }
        return;
    }
    const auto elements = reader.Elements(N);
    for (int i = 0; i < N; ++i) ReadValue(value[i], elements[i]);
}

// Writes the first N letters, so a Vector2 gets x and y.
template <glm::length_t N, class T>
void WriteComponents(const glm::vec<N, T>& value, Writer writer, std::string_view letters) {
    for (int i = 0; i < N; ++i) writer.Member(letters.substr(i, 1)).Set(value[i]);
}

} // namespace

template <glm::length_t N, class T>
void Codec<glm::vec<N, T>>::Read(glm::vec<N, T>& value, const Reader& reader) {
    if (reader.isNumber()) {
        // One number fills every component: 2 becomes (2, 2, 2) in a Vector3.
        value = glm::vec<N, T>(ReadAs<T>(reader));
    } else {
        ReadComponents(value, reader, Axes);
    }
}

template <glm::length_t N, class T>
void Codec<glm::vec<N, T>>::Write(const glm::vec<N, T>& value, Writer writer) {
    WriteComponents(value, writer, Axes);
}

// The template bodies are in this source file, so other files can link only to the vector types
// listed here. A new one needs its own line.
template struct Codec<Vector2>;
template struct Codec<Vector3>;
template struct Codec<Vector4>;
template struct Codec<Vector2Int>;
template struct Codec<Vector3Int>;

void Codec<Quaternion>::Read(Quaternion& value, const Reader& reader) {
    // Content gives three Euler angles; a record holds the four components, which restore the
    // rotation without going through angles.
    if (reader.isContent()) {
        value = Math::Euler(ReadAs<Vector3>(reader));
    } else {
        const auto parts = ReadAs<Vector4>(reader);
        // The constructor takes w first, though it is stored last.
        value = {parts.w, parts.x, parts.y, parts.z};
    }
}

void Codec<Quaternion>::Write(const Quaternion& value, Writer writer) {
    // Going through a Vector4 puts w at the end, to match the letters.
    WriteComponents(Vector4(value.x, value.y, value.z, value.w), writer, Axes);
}

void Codec<Color>::Read(Color& value, const Reader& reader) {
    // Text is tried first, in content and records alike; anything else is read as four channels.
    if (reader.isText()) {
        const auto parsed = Color::Parse(reader.Text());
        if (!parsed) reader.Fail("expected a colour such as \"#FFAA00\"");
        value = *parsed;
    } else {
        Vector4 channels;
        ReadComponents(channels, reader, Channels);
        value = {channels.x, channels.y, channels.z, channels.w};
    }
}

void Codec<Color>::Write(const Color& value, Writer writer) {
    WriteComponents(Vector4(value.r, value.g, value.b, value.a), writer, Channels);
}

template <class T>
void Codec<BasicRect<T>>::Read(BasicRect<T>& value, const Reader& reader) {
    // A flat list: [10, 20, 30, 40] is position (10, 20) and size (30, 40). Write must keep this
    // order.
    const auto [x, y, width, height] = ReadAs<std::array<T, 4>>(reader);
    value = {{x, y}, {width, height}};
}

template <class T>
void Codec<BasicRect<T>>::Write(const BasicRect<T>& value, Writer writer) {
    WriteValue(std::array{value.position.x, value.position.y, value.size.x, value.size.y}, writer);
}

// As with the vectors, only these two rectangle types can be linked to.
template struct Codec<Rect>;
template struct Codec<RectInt>;

void Codec<Bounds>::Read(Bounds& value, const Reader& reader) {
    // Other keys are refused, but either of these may be left out and then keeps its present
    // value.
    reader.AllowOnly({"center", "size"});
    ReadMember(value.center, reader, "center");
    ReadMember(value.size, reader, "size");
}

void Codec<Bounds>::Write(const Bounds& value, Writer writer) {
    WriteValue(value.center, writer.Member("center"));
    WriteValue(value.size, writer.Member("size"));
}

void Codec<BoundsInt>::Read(BoundsInt& value, const Reader& reader) {
    // The first key is "position" here, where Bounds has "center", so the two forms cannot be
    // exchanged.
    reader.AllowOnly({"position", "size"});
    ReadMember(value.position, reader, "position");
    ReadMember(value.size, reader, "size");
}

void Codec<BoundsInt>::Write(const BoundsInt& value, Writer writer) {
    WriteValue(value.position, writer.Member("position"));
    WriteValue(value.size, writer.Member("size"));
}

void Codec<Curve>::Read(Curve& value, const Reader& reader) {
    // Keys are gathered apart, so the old curve is replaced whole, and only after each key has
    // been read.
    std::vector<Curve::Key> keys;
    for (const Reader& key : reader.Elements()) {
        auto numbers = ReadAs<std::vector<float>>(key);
        if (numbers.size() != 2 && numbers.size() != 4) key.Fail("expected a list of 2 or 4 numbers");
        // Short keys are filled up with zeros: [0.5, 2] becomes 0.5, 2, 0, 0. Three numbers have
        // been refused above.
        numbers.resize(4);
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    value = Curve(std::move(keys));
}

} // namespace Engine
