#include "data/stored_value.h"

#include "data/saturating.h"
#include "platform/engine/log.h"
#include "platform/prefs/preference_store.h"

namespace bc {

namespace {

// What tells an int key from a float key.
template <class T>
struct StoredType;

template <>
struct StoredType<int> {
    static constexpr PreferenceType type = PreferenceType::Int;
    static int get(const PreferenceStore& store, std::string_view key, int fallback) {
        return store.getInt(key, fallback);
    }
    static void set(PreferenceStore& store, std::string_view key, int value) {
        store.setInt(key, value);
    }
};

template <>
struct StoredType<float> {
    static constexpr PreferenceType type = PreferenceType::Float;
    static float get(const PreferenceStore& store, std::string_view key, float fallback) {
        return store.getFloat(key, fallback);
    }
    static void set(PreferenceStore& store, std::string_view key, float value) {
        store.setFloat(key, value);
    }
};

template <class T, class Spec>
T readStored(PreferenceStore* store, Log& log, const Spec& spec) {
    using Type = StoredType<T>;
    // Written so that a NaN bound or value fails the tests too.
    if (!store || !(spec.min <= spec.max)) return spec.defaultValue;
    const auto held = store->typeOf(spec.key);
    if (!held) return spec.defaultValue;
    if (*held != Type::type) {
        // The stored value itself is not quoted: it may be any text, even bytes that are not
        // UTF-8, and the log must stay readable.
        log.warn(str("profile: stored '", spec.key, "' holds ", preferenceTypeName(*held), ", not ",
                     preferenceTypeName(Type::type), "; repaired to ", spec.defaultValue));
    } else {
        const T stored = Type::get(*store, spec.key, spec.defaultValue);
        if (stored >= spec.min && stored <= spec.max) return stored;
        log.warn(str("profile: stored '", spec.key, "' = ", stored, " is outside ", spec.min,
                     " to ", spec.max, "; repaired to ", spec.defaultValue));
    }
    Type::set(*store, spec.key, spec.defaultValue);
    return spec.defaultValue;
}

}  // namespace

int ReadStoredInt(PreferenceStore* store, Log& log, const StoredInt& spec) {
    return readStored<int>(store, log, spec);
}

float ReadStoredFloat(PreferenceStore* store, Log& log, const StoredFloat& spec) {
    return readStored<float>(store, log, spec);
}

int AddToStoredInt(PreferenceStore* store, Log& log, const StoredInt& spec, int64_t delta) {
    const int current = ReadStoredInt(store, log, spec);
    const int next = ClampToInt(static_cast<int64_t>(current) + delta, spec.min, spec.max);
    if (store) store->setInt(spec.key, next);
    return next;
}

}  // namespace bc
