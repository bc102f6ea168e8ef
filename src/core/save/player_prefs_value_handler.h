#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/ref.h"

enum class SaveResult { NotModified, Saved };

// The alternative that it holds is the preference's type.
using PrefValue = std::variant<bool, int, float, std::string>;

struct PrefDetails {
    std::string prefKey;
    PrefValue value;
};

template <class T>
class ValueHandler;

// One plain preference of the device, outside the saved game. The handler caches the value and writes a change back
// only when asked, which every write of the saved game does.
class PlayerPrefsValueHandler : public RefTarget {
public:
    PlayerPrefsValueHandler(const PlayerPrefsValueHandler&) = delete;
    PlayerPrefsValueHandler& operator=(const PlayerPrefsValueHandler&) = delete;
    ~PlayerPrefsValueHandler() override;

    const std::string& PlayerPrefKey() const { return key; }
    bool IsDirty() const { return dirty; }
    // True when there was a change and it has reached the disk.
    bool Save();
    // Hands a change to the device's store without writing that out.
    SaveResult SaveInternal();

    // What the device holds, and what the game sees; they differ while a change is pending.
    virtual PrefValue GetPrefValue() const = 0;
    virtual PrefValue GetCurrentValue() const = 0;
    std::string GetPrefValueAsString() const;
    std::string GetCurrentValueAsString() const;

    static bool SaveAllDirtyPlayerPrefs();
    // The same without writing the device's store to the disk: answers whether anything changed in it.
    static bool StageAllDirtyPlayerPrefs();
    static std::vector<PrefDetails> GetSavedPlayerPrefs();
    static std::vector<PrefDetails> GetCurrentPlayerPrefsValues();
    static bool HasKey(std::string_view key);

    // Empty when the key has a handler of another type.
    template <class T>
    static Ref<ValueHandler<T>> GetOrAddHandler(std::string_view key, T defaultValue = {}) {
        if (!Find(key)) Adopt(std::make_unique<ValueHandler<T>>(std::string(key), std::move(defaultValue)));
        return Find(key).As<ValueHandler<T>>();
    }
    static bool GetBool(std::string_view key, bool defaultValue);
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, std::string defaultValue);
    static void SetBool(std::string_view key, bool value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);

protected:
    explicit PlayerPrefsValueHandler(std::string key);

    void MarkDirty();
    // The device's value, or the fallback when it has none of that type.
    PrefValue HandlePrefGet(const PrefValue& fallback) const;

private:
    static Ref<PlayerPrefsValueHandler> Find(std::string_view key);
    static void Adopt(std::unique_ptr<PlayerPrefsValueHandler> handler);

    void HandlePrefSet(const PrefValue& value) const;

    std::string key;
    bool dirty = false;
};

template <class T>
class ValueHandler final : public PlayerPrefsValueHandler {
public:
    explicit ValueHandler(std::string key = "", T defaultValue = {})
        : PlayerPrefsValueHandler(std::move(key)), defaultValue(std::move(defaultValue)) {}

    const T& Value() const {
        if (!assignedValue) assignedValue = std::get<T>(HandlePrefGet(defaultValue));
        return *assignedValue;
    }
    operator const T&() const { return Value(); }

    void SetValue(T value) {
        if (value == Value()) return;
        assignedValue = std::move(value);
        MarkDirty();
    }

    PrefValue GetPrefValue() const override { return IsDirty() ? HandlePrefGet(defaultValue) : GetCurrentValue(); }
    PrefValue GetCurrentValue() const override { return Value(); }

    T defaultValue;

private:
    mutable std::optional<T> assignedValue;
};

using PlayerPrefBoolValueHandler = ValueHandler<bool>;
using PlayerPrefIntValueHandler = ValueHandler<int>;
using PlayerPrefFloatValueHandler = ValueHandler<float>;
using PlayerPrefStringValueHandler = ValueHandler<std::string>;
