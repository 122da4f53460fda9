#include "Support/Json.h"
#include "Support/JsonElements.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrivalon {

CodingPath CodingPath::appending(std::string_view key) const
{
    CodingPath path = *this;
    if (!path.m_text.empty()) {
        path.m_text += '.';
    }
    path.m_text += key;
    return path;
}

CodingPath CodingPath::appending(std::size_t index) const
{
    CodingPath path = *this;
    path.m_text += '[' + std::to_string(index) + ']';
    return path;
}

std::string CodingPath::text() const
{
    return m_text.empty() ? "<root>" : m_text;
}

DecodingError::DecodingError(const CodingPath& path, std::string description)
    : std::runtime_error(path.text() + ": " + description)
    , m_codingPath(path.text())
    , m_description(std::move(description))
{
}

namespace json {

namespace {

// The innermost `PassedOver` of this thread; none while no one asks.
thread_local PassedOver* innermostPassedOver = nullptr;

} // namespace

PassedOver::PassedOver()
    : m_outer(innermostPassedOver)
{
    innermostPassedOver = this;
}

PassedOver::~PassedOver()
{
    innermostPassedOver = m_outer;
}

void passOver()
{
    PassedOver* const watch = innermostPassedOver;
    // Outside any lenient member there is no field to name.
    if (watch == nullptr || watch->m_depth == 0) {
        return;
    }
    if (std::find(watch->m_members.begin(), watch->m_members.end(), watch->m_reading) == watch->m_members.end()) {
        watch->m_members.push_back(watch->m_reading);
    }
}

LenientMember::LenientMember(std::string_view key)
    : m_watch(innermostPassedOver)
{
    if (m_watch != nullptr && m_watch->m_depth++ == 0) {
        m_watch->m_reading = std::string(key);
    }
}

LenientMember::~LenientMember()
{
    if (m_watch != nullptr) {
        --m_watch->m_depth;
    }
}

std::string typeName(const Json& value)
{
    if (value.is_number()) {
        return "number";
    }
    return value.type_name();
}

void throwTypeMismatch(const Json& value, std::string_view expected, const CodingPath& path)
{
    if (value.is_null()) {
        throw DecodingError(path, "Expected " + std::string(expected) + " value but found null instead.");
    }
    throw DecodingError(path,
        "Expected to decode " + std::string(expected) + " but found " + typeName(value) + " instead.");
}

const Json& requireObject(const Json& value, const CodingPath& path)
{
    if (!value.is_object()) {
        throwTypeMismatch(value, "object", path);
    }
    return value;
}

const Json& requireArray(const Json& value, const CodingPath& path)
{
    if (!value.is_array()) {
        throwTypeMismatch(value, "array", path);
    }
    return value;
}

const Json& requireMember(const Json& object, std::string_view key, const CodingPath& path)
{
    requireObject(object, path);
    const auto found = object.find(key);
    if (found == object.end()) {
        throw DecodingError(path, "No value associated with key \"" + std::string(key) + "\".");
    }
    return *found;
}

std::string readString(const Json& value, const CodingPath& path)
{
    if (!value.is_string()) {
        throwTypeMismatch(value, "string", path);
    }
    return value.get<std::string>();
}

bool readBool(const Json& value, const CodingPath& path)
{
    if (!value.is_boolean()) {
        throwTypeMismatch(value, "bool", path);
    }
    return value.get<bool>();
}

double readDouble(const Json& value, const CodingPath& path)
{
    if (!value.is_number()) {
        throwTypeMismatch(value, "number", path);
    }
    return value.get<double>();
}

Date readDate(const Json& value, const CodingPath& path)
{
    const double seconds = readDouble(value, path);
    if (!std::isfinite(seconds)) {
        throw DecodingError(path, "Date is not a finite number.");
    }
    return Date(seconds);
}

namespace {

// One step from a value to a member or an element, as `findNonFiniteNumber` goes down.
using PathStep = std::variant<std::string_view, std::size_t>;

// Finds the first number JSON cannot hold, depth first. The steps to it are gathered only on the
// way back up from a find, last step first: a search that finds nothing (nearly every one) makes
// no path at all.
std::optional<double> findNonFinite(const Json& value, std::vector<PathStep>& stepsBack)
{
    if (value.is_number_float()) {
        const double number = value.get<double>();
        return std::isfinite(number) ? std::nullopt : std::optional(number);
    }
    if (value.is_object()) {
        for (const auto& [key, member] : value.get_ref<const Json::object_t&>()) {
            if (const auto found = findNonFinite(member, stepsBack)) {
                stepsBack.emplace_back(std::string_view(key));
                return found;
            }
        }
    } else if (value.is_array()) {
        const auto& elements = value.get_ref<const Json::array_t&>();
        for (std::size_t index = 0; index < elements.size(); ++index) {
            if (const auto found = findNonFinite(elements[index], stepsBack)) {
                stepsBack.emplace_back(index);
                return found;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<NonFiniteNumber> findNonFiniteNumber(const Json& value, const CodingPath& path)
{
    std::vector<PathStep> stepsBack;
    const auto nonFinite = findNonFinite(value, stepsBack);
    if (!nonFinite) {
        return std::nullopt;
    }
    CodingPath found = path;
    for (auto step = stepsBack.rbegin(); step != stepsBack.rend(); ++step) {
        found = std::visit([&found](auto part) { return found.appending(part); }, *step);
    }
    return NonFiniteNumber{std::move(found), *nonFinite};
}

bool nestsDeeperThan(const Json& value, std::size_t depth)
{
    if (!value.is_structured()) {
        return false;
    }
    if (depth == 0) {
        return true;
    }
    return std::ranges::any_of(value, [depth](const Json& member) { return nestsDeeperThan(member, depth - 1); });
}

namespace {

// Builds the document from the parser's events, as nlohmann's own builder does, but stops
// at the first array or object nested deeper than `maximumDepth`. The parser itself keeps
// its nesting in a vector, so the refusal comes before anything recursive sees the value.
class DocumentBuilder {
public:
    // Arrays and objects may nest `depthLimit` levels deep in the value built, the value itself
    // being the first.
    explicit DocumentBuilder(std::size_t depthLimit = maximumDepth)
        : m_depthLimit(depthLimit)
    {
    }

    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return place(nullptr); }
    bool boolean(bool value) { return place(value); }
    bool number_integer(number_integer_t value) { return place(value); }
    bool number_unsigned(number_unsigned_t value) { return place(value); }
    bool number_float(number_float_t value, const string_t&) { return place(value); }
    bool string(string_t& value) { return place(std::move(value)); }
    bool binary(binary_t& value) { return place(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return open(Json::object()); }
    bool key(string_t& key)
    {
        // The object's own operator[]: a repeated key gets its new value in its first place.
        m_member = &(*m_open.back())[std::move(key)];
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    bool tooDeep() const { return m_tooDeep; }
    // Whether an array or object begun is still being filled.
    bool isOpen() const { return !m_open.empty(); }
    Json& document() { return m_document; }

private:
    // Puts a value where the parser stands: the document itself, the next element of the
    // innermost array, or the member whose key came last. Gives where it went.
    Json* put(Json&& value)
    {
        if (m_open.empty()) {
            m_document = std::move(value);
            return &m_document;
        }
        Json& container = *m_open.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        *m_member = std::move(value);
        return m_member;
    }

    bool place(Json&& value)
    {
        put(std::move(value));
        return true;
    }

    bool open(Json&& container)
    {
        if (m_open.size() == m_depthLimit) {
            m_tooDeep = true;
            return false;
        }
        m_open.push_back(put(std::move(container)));
        return true;
    }

    bool close()
    {
        m_open.pop_back();
        return true;
    }

    Json m_document;
    // The arrays and objects being filled, outermost first. Only the innermost one grows, so
    // the pointers to the outer ones stay valid.
    std::vector<Json*> m_open;
    Json* m_member = nullptr;
    std::size_t m_depthLimit;
    bool m_tooDeep = false;
};

// Follows a document of the form {"<key>": [element, ...]}, building one element at a time and
// handing it over, and stops at the first event of any other form.
class ElementStreamer {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    ElementStreamer(std::string_view key, const std::function<bool(const Json&, std::size_t)>& element)
        : m_key(key)
        , m_element(element)
    {
    }

    bool null() { return inElement() ? m_builder->null() : scalar(nullptr); }
    bool boolean(bool value) { return inElement() ? m_builder->boolean(value) : scalar(value); }
    bool number_integer(number_integer_t value)
    {
        return inElement() ? m_builder->number_integer(value) : scalar(value);
    }
    bool number_unsigned(number_unsigned_t value)
    {
        return inElement() ? m_builder->number_unsigned(value) : scalar(value);
    }
    bool number_float(number_float_t value, const string_t& text)
    {
        return inElement() ? m_builder->number_float(value, text) : scalar(value);
    }
    bool string(string_t& value) { return inElement() ? m_builder->string(value) : scalar(std::move(value)); }
    bool binary(binary_t&) { return false; }

    bool start_object(std::size_t size)
    {
        if (m_stage == Stage::root) {
            m_stage = Stage::key;
            return true;
        }
        return startElement() && m_builder->start_object(size);
    }
    bool key(string_t& key)
    {
        if (inElement()) {
            return m_builder->key(key);
        }
        if (m_stage != Stage::key || key != m_key) {
            return false;
        }
        m_stage = Stage::array;
        return true;
    }
    bool end_object()
    {
        if (inElement()) {
            return m_builder->end_object() && elementMayBeDone();
        }
        return advance(Stage::afterArray, Stage::done);
    }
    bool start_array(std::size_t size)
    {
        if (m_stage == Stage::array) {
            m_stage = Stage::elements;
            return true;
        }
        return startElement() && m_builder->start_array(size);
    }
    bool end_array()
    {
        if (inElement()) {
            return m_builder->end_array() && elementMayBeDone();
        }
        return advance(Stage::elements, Stage::afterArray);
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    enum class Stage { root, key, array, elements, inElement, afterArray, done };

    bool inElement() const { return m_stage == Stage::inElement; }

    bool advance(Stage from, Stage to)
    {
        if (m_stage != from) {
            return false;
        }
        m_stage = to;
        return true;
    }

    // A plain value among the elements is an element; anywhere else it breaks the form.
    bool scalar(Json&& value) { return m_stage == Stage::elements && handOver(value); }

    // An array or object among the elements begins one; anywhere else it breaks the form.
    bool startElement()
    {
        if (m_stage == Stage::elements) {
            // The element sits two levels down in the document.
            m_builder.emplace(maximumDepth - 2);
            m_stage = Stage::inElement;
            return true;
        }
        return inElement();
    }

    // Hands the element over once its outermost array or object has closed.
    bool elementMayBeDone()
    {
        if (m_builder->isOpen()) {
            return true;
        }
        m_stage = Stage::elements;
        const bool kept = handOver(m_builder->document());
        m_builder.reset();
        return kept;
    }

    bool handOver(const Json& element) { return m_element(element, m_count++); }

    std::string_view m_key;
    const std::function<bool(const Json&, std::size_t)>& m_element;
    Stage m_stage = Stage::root;
    std::optional<DocumentBuilder> m_builder;
    std::size_t m_count = 0;
};

} // namespace

Json parse(std::string_view text)
{
    DocumentBuilder builder;
    if (!Json::sax_parse(text, &builder)) {
        if (builder.tooDeep()) {
            throw DecodingError(CodingPath{},
                "The given data nests deeper than " + std::to_string(maximumDepth) + " levels.");
        }
        throw DecodingError(CodingPath{}, "The given data was not valid JSON.");
    }
    return std::move(builder.document());
}

bool forEachElement(
    std::string_view text, std::string_view key, const std::function<bool(const Json& element, std::size_t index)>& element)
{
    ElementStreamer streamer(key, element);
    return Json::sax_parse(text, &streamer);
}

} // namespace json

} // namespace kestrivalon
