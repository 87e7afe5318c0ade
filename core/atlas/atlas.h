#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbilune {

// One place of the atlas. The texts point into the data compiled into the program and live as
// long as it runs.
struct Place {
    std::string_view name;     // as a Russian reader writes it: «Нижний Новгород», «Нью-Йорк»
    std::string_view region;   // «Нижегородская область»; empty outside Russia
    std::string_view country;  // «Россия», «США»
    double latitude = 0;       // degrees, north positive
    double longitude = 0;      // degrees, east positive
    std::string_view zone;     // IANA time zone: «Europe/Moscow»
    std::int64_t population = 0;
    bool sharedName = false;  // another place of the atlas has the same name (as PlaceKey sees it)
};

// Every place, the most populous first. Read from the compiled-in data on first use; the call
// is safe from several threads.
std::span<const Place> AtlasPlaces();

// Places for what has been typed so far, at most `limit` of them: first those whose name starts
// with it, then those with a later word that does (so «новгород» finds «Нижний Новгород» too),
// each group the most populous first. Case, ё/е, hyphens and spaces do not matter (PlaceKey).
// Nothing for an empty text.
std::vector<const Place*> SearchPlaces(std::string_view typed, std::size_t limit = 20);

// What a name given in full stands for: one place, several (the caller lists them with their
// regions and lets the user choose), or none. The name may carry, after commas, words that
// narrow it by region or country: «Киров, Калужская», «Троицк, Москва», «Валенсия, Испания»;
// each must begin the region's or the country's name.
struct PlaceResolution {
    enum class Outcome { Found, Several, NotFound };
    Outcome outcome = Outcome::NotFound;
    std::vector<const Place*> places;  // one when Found; every candidate when Several
};
PlaceResolution ResolvePlace(std::string_view name);

// How a place is shown in a list: its name alone when no other place shares it, otherwise with
// the region (or, outside Russia, the country) that tells them apart: «Киров (Калужская
// область)», «Валенсия (Испания)».
std::string PlaceLabel(const Place& place);

}  // namespace orbilune
