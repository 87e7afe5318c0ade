#include "core/atlas/atlas.h"

#include "core/atlas/place_key.h"
#include "core/base/embedded_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>

namespace orbilune {

namespace embedded {
extern const EmbeddedFile kAtlasData[1];
}

namespace {

// A place with its search key and where each later word of the key begins.
struct Entry {
    Place place;
    std::string key;
    std::vector<std::size_t> wordStarts;
};

bool ParseNumber(std::string_view text, double& out)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseNumber(std::string_view text, std::int64_t& out)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// The offsets in the key of every word after the first: a word starts after a space or a
// hyphen of the name.
std::vector<std::size_t> WordStarts(std::string_view name)
{
    std::vector<std::size_t> starts;
    std::size_t from = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ' ' || name[i] == '-') {
            const std::size_t start = PlaceKey(name.substr(0, i)).size();
            if (start > from)
                starts.push_back(start);
            from = start;
        }
    }
    return starts;
}

// One line of the data: name, region, country, latitude, longitude, zone, population, separated
// by tabs. False for a line that does not have that shape; the tests read every line back.
bool ParseLine(std::string_view line, Place& place)
{
    std::array<std::string_view, 7> fields;
    std::size_t count = 0;
    while (count < fields.size()) {
        const std::size_t tab = line.find('\t');
        fields[count++] = line.substr(0, tab);
        if (tab == std::string_view::npos)
            break;
        line.remove_prefix(tab + 1);
    }
    if (count != fields.size() || fields[6].size() != line.size() || fields[0].empty() || fields[5].empty())
        return false;
    place.name = fields[0];
    place.region = fields[1];
    place.country = fields[2];
    place.zone = fields[5];
    return ParseNumber(fields[3], place.latitude) && ParseNumber(fields[4], place.longitude) &&
           ParseNumber(fields[6], place.population);
}

std::vector<Entry> LoadEntries()
{
    const auto bytes = embedded::kAtlasData[0].bytes();
    std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<Entry> entries;
    entries.reserve(8192);
    while (!data.empty()) {
        const std::size_t end = data.find('\n');
        const std::string_view line = data.substr(0, end);
        data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
        Place place;
        if (line.empty() || line.front() == '#' || !ParseLine(line, place))
            continue;
        entries.push_back({place, PlaceKey(place.name), WordStarts(place.name)});
    }
    std::unordered_map<std::string_view, int> uses;
    for (const Entry& entry : entries)
        ++uses[entry.key];
    for (Entry& entry : entries)
        entry.place.sharedName = uses[entry.key] > 1;
    return entries;
}

struct Atlas {
    std::vector<Entry> entries = LoadEntries();
    std::vector<Place> places = [this] {
        std::vector<Place> out;
        out.reserve(entries.size());
        for (const Entry& entry : entries)
            out.push_back(entry.place);
        return out;
    }();
};

const Atlas& TheAtlas()
{
    static const Atlas atlas;
    return atlas;
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool Narrows(const Place& place, std::string_view qualifier)
{
    const std::string key = PlaceKey(qualifier);
    return key.empty() || StartsWith(PlaceKey(place.region), key) || StartsWith(PlaceKey(place.country), key);
}

}  // namespace

std::span<const Place> AtlasPlaces() { return TheAtlas().places; }

std::vector<const Place*> SearchPlaces(std::string_view typed, std::size_t limit)
{
    const std::string key = PlaceKey(typed);
    std::vector<const Place*> found;
    if (key.empty() || limit == 0)
        return found;
    const Atlas& atlas = TheAtlas();
    std::vector<std::size_t> later;
    for (std::size_t i = 0; i < atlas.entries.size(); ++i) {
        const Entry& entry = atlas.entries[i];
        if (StartsWith(entry.key, key)) {
            found.push_back(&atlas.places[i]);
            if (found.size() == limit)
                return found;
        } else if (later.size() < limit) {
            const bool wordMatches = std::any_of(entry.wordStarts.begin(), entry.wordStarts.end(), [&](std::size_t at) {
                return StartsWith(std::string_view(entry.key).substr(at), key);
            });
            if (wordMatches)
                later.push_back(i);
        }
    }
    for (const std::size_t i : later) {
        if (found.size() == limit)
            break;
        found.push_back(&atlas.places[i]);
    }
    return found;
}

PlaceResolution ResolvePlace(std::string_view name)
{
    std::vector<std::string_view> qualifiers;
    const std::size_t comma = name.find(',');
    if (comma != std::string_view::npos) {
        std::string_view rest = name.substr(comma + 1);
        name = name.substr(0, comma);
        while (true) {
            const std::size_t next = rest.find(',');
            qualifiers.push_back(rest.substr(0, next));
            if (next == std::string_view::npos)
                break;
            rest.remove_prefix(next + 1);
        }
    }
    PlaceResolution resolution;
    const std::string key = PlaceKey(name);
    if (key.empty())
        return resolution;
    const Atlas& atlas = TheAtlas();
    for (std::size_t i = 0; i < atlas.entries.size(); ++i) {
        const Place& place = atlas.places[i];
        if (atlas.entries[i].key == key &&
            std::all_of(qualifiers.begin(), qualifiers.end(), [&](std::string_view q) { return Narrows(place, q); }))
            resolution.places.push_back(&place);
    }
    resolution.outcome = resolution.places.empty()       ? PlaceResolution::Outcome::NotFound
                         : resolution.places.size() == 1 ? PlaceResolution::Outcome::Found
                                                         : PlaceResolution::Outcome::Several;
    return resolution;
}

std::string PlaceLabel(const Place& place)
{
    std::string label(place.name);
    if (place.sharedName) {
        label += " (";
        label += place.region.empty() ? place.country : place.region;
        label += ")";
    }
    return label;
}

}  // namespace orbilune
