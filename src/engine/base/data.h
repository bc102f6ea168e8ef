#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/assets.h"
#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/base/named_enum.h"

// A value in a JSON data file (comments are allowed). It remembers where it came from, so that a missing key or a
// value of the wrong kind throws a DataError such as "units/caveman.json: stats.health[3]: expected a number".
//
//     const Data file = Data::Load("units/caveman.json");
//     const auto health = file["stats"]["health"].List<float>();
//     const float scale = file.Get("scale", 1.0f);
class Data {
public:
    static Data Load(std::string_view assetPath);
    static Data Parse(std::string_view text, std::string_view fileName);

    bool IsObject() const;
    bool IsList() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsBool() const;

    bool Has(std::string_view key) const;
    Data operator[](std::string_view key) const;
    Data operator[](int index) const;
    int Size() const;
    std::vector<Data> Items() const;
    std::vector<Data> Items(std::string_view key) const;        // None when the key is missing.
    std::vector<std::pair<std::string, Data>> Members() const;  // In the file's order.

    // T is a number, bool, std::string, a named enumeration, Vec2, Vec2i or Vec3 (a list, or one number for all
    // axes), Color ("#RRGGBB") or Curve (a number, or a list of [time, value] or [time, value, inSlope, outSlope]).
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? (*this)[key].As<T>() : fallback;
    }

    template <class T>
    std::vector<T> List() const {
        std::vector<T> values;
        for (const Data& item : Items()) values.push_back(item.As<T>());
        return values;
    }

    // Catches misspelt optional keys, which would otherwise be ignored without a word.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct File;

    Data(std::shared_ptr<const File> file, const nlohmann::ordered_json& value, std::string path);

    void Read(int& out) const;
    void Read(std::int64_t& out) const;
    void Read(float& out) const;
    void Read(double& out) const;
    void Read(bool& out) const;
    void Read(std::string& out) const;
    void Read(Vec2& out) const;
    void Read(Vec2i& out) const;
    void Read(Vec3& out) const;
    void Read(Color& out) const;
    void Read(Curve& out) const;

    template <NamedEnum E>
    void Read(E& out) const {
        const auto member = ParseEnum<E>(As<std::string>());
        if (!member) Fail("unknown name \"" + As<std::string>() + "\"");
        out = *member;
    }

    std::shared_ptr<const File> file;
    const nlohmann::ordered_json* value;
    std::string path;
};
