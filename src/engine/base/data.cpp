/*
 * Wraps a parsed JSON tree in small handles, each made of the shared file, a pointer to one value
 * and the path that led there. Indexing checks the kind of value and returns a handle with a
 * longer path. As and List end in the Read overloads, which check before they convert. Problems
 * found in a handle go through Fail, which puts the file name and path in front of the message.
 */
#include "engine/base/data.h"

#include <nlohmann/json.hpp>

#include "engine/base/lists.h"

using Json = nlohmann::ordered_json;

// Owns the tree that the handles point into. Each handle shares it, so a nested Data stays valid
// after the one it came from is gone. It must not change after parsing, or those pointers could
// dangle.
struct Data::File {
    std::string name;
    Json root;
};

namespace {

template <class V>
V ReadVector(const Data& data) {
    using Element = typename V::value_type;
    // A single number fills all axes: 2 becomes (2, 2, 2) for a Vec3. Reading by element type lets
    // Vec2i refuse 1.5.
    if (data.IsNumber()) return V(data.As<Element>());
    if (!data.IsList() || data.Size() != V::length()) data.Fail(fmt::format("expected {} numbers", V::length()));
    V vector;
    for (int axis = 0; axis < V::length(); ++axis) vector[axis] = data[axis].As<Element>();
    return vector;
}

}  // namespace

Data::Data(std::shared_ptr<const File> file, const Json& value, std::string path)
    : file(std::move(file)), value(&value), path(std::move(path)) {}

Data Data::Load(std::string_view assetPath) { return Parse(Assets::ReadText(assetPath), assetPath); }

Data Data::Parse(std::string_view text, std::string_view fileName) {
    try {
        constexpr bool allowExceptions = true, ignoreComments = true;
        const auto file = std::make_shared<const File>(
            File{std::string(fileName), Json::parse(text, nullptr, allowExceptions, ignoreComments)});
        // Points at the root inside the shared file; a reference to a local tree would dangle.
        return {file, file->root, ""};
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        // The library's messages open with a bracketed identifier, which is cut off up to the
        // first space. Without a space, npos + 1 wraps to 0 and the message stays whole.
        throw DataError(fmt::format("{}: {}", fileName, reason.substr(reason.find(' ') + 1)));
    }
}

bool Data::IsObject() const { return value->is_object(); }
bool Data::IsList() const { return value->is_array(); }
bool Data::IsText() const { return value->is_string(); }
bool Data::IsNumber() const { return value->is_number(); }
bool Data::IsBool() const { return value->is_boolean(); }
// False for anything but an object, so Get falls back there instead of failing. A key set to null
// counts as present, so Get then reports the wrong kind.
bool Data::Has(std::string_view key) const { return IsObject() && value->contains(key); }

Data Data::operator[](std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto found = value->find(key);
    if (found == value->end()) Fail(fmt::format("the key \"{}\" is missing", key));
    // The path grows with each step: "stats", then "stats.health", then "stats.health[3]".
    return {file, *found, path.empty() ? std::string(key) : fmt::format("{}.{}", path, key)};
}

Data Data::operator[](int index) const {
    // Size also makes sure that this is a list.
    if (index < 0 || index >= Size()) Fail(fmt::format("expected at least {} entries", index + 1));
    return {file, (*value)[index], fmt::format("{}[{}]", path, index)};
}

int Data::Size() const {
    if (!IsList()) Fail("expected a list");
    return Count(*value);
}

std::vector<Data> Data::Items() const {
    std::vector<Data> items;
    items.reserve(Size());
    for (int index = 0; index < Size(); ++index) items.push_back((*this)[index]);
    return items;
}

std::vector<Data> Data::Items(std::string_view key) const {
    return Has(key) ? (*this)[key].Items() : std::vector<Data>();
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, Data>> members;
    // Goes through the operator so that each member carries its own path.
    for (const auto& member : value->items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    if (!IsObject()) Fail("expected an object");
    for (const auto& member : value->items()) {
        if (!Includes(keys, member.key())) Fail(fmt::format("unknown key \"{}\"", member.key()));
    }
}

void Data::Fail(std::string_view problem) const {
    // The root has an empty path, so its message is just the file name and the problem.
    throw DataError(fmt::format("{}: {}{}{}", file->name, path, path.empty() ? "" : ": ", problem));
}

void Data::Read(int& out) const {
    out = IsNumber() ? TruncToInt(value->get<double>()) : 0;
    // Comparing with the original accepts 3.0 but refuses 2.5, which no int equals.
    if (!IsNumber() || out != value->get<double>()) Fail("expected a whole number");
}

void Data::Read(float& out) const {
    // Compared as a double, before narrowing: 1e39 is a valid double but too large for a float.
    if (!IsNumber() || std::abs(value->get<double>()) > std::numeric_limits<float>::max()) Fail("expected a number");
    out = value->get<float>();
}

void Data::Read(std::int64_t& out) const {
    // Stricter than the int overload: 3.0 is refused. The value does not pass through a double,
    // which cannot hold every whole number above 2^53.
    if (!value->is_number_integer()) Fail("expected a whole number");
    out = value->get<std::int64_t>();
}

void Data::Read(double& out) const {
    if (!IsNumber()) Fail("expected a number");
    out = value->get<double>();
}

void Data::Read(bool& out) const {
    if (!IsBool()) Fail("expected true or false");
    out = value->get<bool>();
}

void Data::Read(std::string& out) const {
    if (!IsText()) Fail("expected a text");
    out = value->get<std::string>();
}

void Data::Read(Vec2& out) const { out = ReadVector<Vec2>(*this); }
void Data::Read(Vec2i& out) const { out = ReadVector<Vec2i>(*this); }
void Data::Read(Vec3& out) const { out = ReadVector<Vec3>(*this); }

void Data::Read(Color& out) const {
    const auto color = Color::Parse(As<std::string>());
    if (!color) Fail("expected a colour such as \"#FFC531\"");
    out = *color;
}

void Data::Read(Curve& out) const {
    if (IsNumber()) {
        out = Curve::Constant(As<float>());
        return;
    }
    // An empty list leaves no keys, and so a curve that is zero everywhere.
    std::vector<Curve::Key> keys;
    for (const Data& item : Items()) {
        auto numbers = item.List<float>();
        // Fails on the item, so that the message names the index of the faulty key.
        if (numbers.size() != 2 && numbers.size() != 4) item.Fail("expected [time, value] or [time, value, in, out]");
        // Fills missing slopes with zeros: [1, 5] becomes 1, 5, 0, 0, a key where the curve runs
        // flat.
        numbers.resize(4);
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    out = Curve(std::move(keys));
}
