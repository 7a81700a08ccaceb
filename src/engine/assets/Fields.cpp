/*
 * Reads typed values out of one JSON object and keeps track of which keys were asked for. Lookups
 * that fetch a value go through Find, which records the key; the Read overloads then check the
 * type, and log through Error when it does not fit. Child and Children make further Fields over
 * nested values, each with its own record of read keys and a longer place for messages. UnreadKeys
 * therefore has to be called on each level separately, after its reads are done.
 */
#include "engine/assets/Fields.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {
namespace {
// One lasting null value, because Fields keeps a reference to its JSON and Raw returns one; a
// local null would dangle.
const nlohmann::json& Null() {
    static const nlohmann::json null;
    return null;
}

// The length picks the form before the scan, and alpha stays 255 when only six digits are given:
// "#ff8000" becomes 1, about 0.5, 0 and 1.
bool ParseHexColor(const std::string& s, Color& out) {
    unsigned r = 0, g = 0, b = 0, a = 255;
    if (s.size() == 7 && std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) {
    } else if (s.size() == 9 && std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4) {
    } else {
        return false;
    }
    out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return true;
}

// Wants exactly N numbers, and out must point at N floats in a row, such as the x of a vector.
template <int N>
bool ReadFloats(const nlohmann::json& v, float* out) {
    if (!v.is_array() || v.size() != N) return false;
    for (int i = 0; i < N; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}
}  // namespace

// The JSON is held by reference and the resolver by pointer, so both must outlive this object and
// the children made from it.
Fields::Fields(const nlohmann::json& object, std::string file, std::string place, const ReferenceResolver* resolver)
    : m_json(object), m_file(std::move(file)), m_place(std::move(place)), m_resolver(resolver) {}
Fields::~Fields() = default;

const nlohmann::json* Fields::Find(std::string_view key) const {
    if (!m_json.is_object()) return nullptr;
    auto it = m_json.find(key);
    if (it == m_json.end()) return nullptr;
    // The key is marked before its type is checked, so a value of the wrong type gets its own
    // error and is not reported as unknown too.
    m_read.insert(std::string(key));
    return &*it;
}

// Does not mark the key as read: code that only tests for a key must still read or consume it.
bool Fields::Has(std::string_view key) const {
    return m_json.is_object() && m_json.contains(key);
}

// The dot appears only between two non-empty halves: place "parts[0]" and key "color" give
// "parts[0].color", while an empty place gives just "color".
void Fields::Error(std::string_view key, std::string_view message) const {
    Log::Error("{}: {}{}{}: {}", m_file, m_place, m_place.empty() || key.empty() ? "" : ".", key, message);
}

// `what` is a literal joined to another, so it cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VARROLIN_READ_SCALAR(Type, test, what)                 \
    bool Fields::Read(std::string_view key, Type& out) const { \
        const nlohmann::json* v = Find(key);                   \
        if (!v) return false;                                  \
        if (!v->test()) {                                      \
            Error(key, "expected " what);                      \
            return false;                                      \
        }                                                      \
        out = v->get<Type>();                                  \
        return true;                                           \
    }
// The tests differ on purpose in width: an int refuses 2.0, while float and double also take whole
// numbers such as 2.
VARROLIN_READ_SCALAR(bool, is_boolean, "true or false")
VARROLIN_READ_SCALAR(int, is_number_integer, "a whole number")
VARROLIN_READ_SCALAR(float, is_number, "a number")
VARROLIN_READ_SCALAR(double, is_number, "a number")
VARROLIN_READ_SCALAR(std::string, is_string, "a string")
#undef VARROLIN_READ_SCALAR
// NOLINTEND(bugprone-macro-parentheses)

bool Fields::Read(std::string_view key, Vector2& out) const {
    const nlohmann::json* v = Find(key);
    if (!v) return false;
    if (!ReadFloats<2>(*v, &out.x)) return Error(key, "expected [x, y]"), false;
    return true;
}
bool Fields::Read(std::string_view key, Vector3& out) const {
    const nlohmann::json* v = Find(key);
    if (!v) return false;
    if (!ReadFloats<3>(*v, &out.x)) return Error(key, "expected [x, y, z]"), false;
    return true;
}
bool Fields::Read(std::string_view key, Vector4& out) const {
    const nlohmann::json* v = Find(key);
    if (!v) return false;
    if (!ReadFloats<4>(*v, &out.x)) return Error(key, "expected [x, y, z, w]"), false;
    return true;
}
// Goes through the Vector3 overload, which also logs a wrong type; the local euler keeps out
// unchanged on failure.
bool Fields::Read(std::string_view key, Quaternion& out) const {
    Vector3 euler;
    if (!Read(key, euler)) return false;
    out = QuaternionFromEuler(euler);
    return true;
}
bool Fields::Read(std::string_view key, Color& out) const {
    const nlohmann::json* v = Find(key);
    if (!v) return false;
    // A string that is not a hex colour falls through to the array tests, which refuse it, and so
    // reaches the error at the end.
    if (v->is_string() && ParseHexColor(v->get<std::string>(), out)) return true;
    // Reading into a local leaves out alone on failure, and the fourth value stays 1 when the list
    // has three numbers.
    float c[4] = {1, 1, 1, 1};
    if (ReadFloats<3>(*v, c) || ReadFloats<4>(*v, c)) {
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    Error(key, "expected a colour: \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]");
    return false;
}

// Collects into a local list and moves it out at the end, so one bad element leaves out as it was.
// An empty list is valid and empties out.
template <typename T, typename Test>
static bool ReadList(const Fields& f, const nlohmann::json* v, std::string_view key, std::vector<T>& out, Test test,
                     const char* what) {
    if (!v) return false;
    if (!v->is_array()) return f.Error(key, "expected a list"), false;
    std::vector<T> values;
    for (const auto& e : *v) {
        if (!test(e)) return f.Error(key, what), false;
        values.push_back(e.template get<T>());
    }
    out = std::move(values);
    return true;
}
bool Fields::Read(std::string_view key, std::vector<int>& out) const {
    return ReadList(
        *this, Find(key), key, out, [](const auto& e) { return e.is_number_integer(); },
        "expected a list of whole numbers");
}
bool Fields::Read(std::string_view key, std::vector<float>& out) const {
    return ReadList(
        *this, Find(key), key, out, [](const auto& e) { return e.is_number(); }, "expected a list of numbers");
}
bool Fields::Read(std::string_view key, std::vector<std::string>& out) const {
    return ReadList(
        *this, Find(key), key, out, [](const auto& e) { return e.is_string(); }, "expected a list of strings");
}

bool Fields::ReadEnum(std::string_view key, int& out, const std::vector<std::string_view>& names) const {
    const nlohmann::json* v = Find(key);
    if (!v) return false;
    if (v->is_string()) {
        const auto name = v->get<std::string>();
        // The position in names becomes the value, so the table must follow the order of the
        // enumeration.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) {
                out = int(i);
                return true;
            }
    }
    Error(key, "expected one of the member names");
    return false;
}

GameObject* Fields::Object(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    // An explicit null means "no object" and is as silent as an absent key.
    if (!v || v->is_null()) return nullptr;
    if (!v->is_string()) return Error(key, "expected the path of an object"), nullptr;
    // Without a resolver no path can be found, so a path given here ends in the error below.
    GameObject* o = m_resolver ? m_resolver->ResolveObject(v->get<std::string>()) : nullptr;
    if (!o) Error(key, "no object \"" + v->get<std::string>() + "\" in this file");
    return o;
}

// An absent or wrongly typed key gives a view of the shared null, on which each Read returns
// false, so callers keep their defaults without testing for the key first.
Fields Fields::Child(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    if (v && !v->is_object()) Error(key, "expected an object");
    return Fields(v && v->is_object() ? *v : Null(), m_file,
                  m_place.empty() ? std::string(key) : m_place + "." + std::string(key), m_resolver);
}

std::vector<Fields> Fields::Children(std::string_view key) const {
    std::vector<Fields> out;
    const nlohmann::json* v = Find(key);
    if (!v) return out;
    if (!v->is_array()) return Error(key, "expected a list"), out;
    // Each element's index goes into its place, giving for example "parts[1].shapes[0]". The
    // elements are not checked to be objects here; on one that is not, lookups find nothing.
    for (std::size_t i = 0; i < v->size(); ++i)
        out.emplace_back((*v)[i], m_file, fmt::format("{}{}{}[{}]", m_place, m_place.empty() ? "" : ".", key, i),
                         m_resolver);
    return out;
}

// Absent and explicit null look the same to the caller.
const nlohmann::json& Fields::Raw(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    return v ? *v : Null();
}

std::vector<std::string> Fields::UnreadKeys() const {
    std::vector<std::string> out;
    if (!m_json.is_object()) return out;
    for (auto it = m_json.begin(); it != m_json.end(); ++it)
        if (!m_read.contains(it.key())) out.push_back(it.key());
    return out;
}

}  // namespace Engine
