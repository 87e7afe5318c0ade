#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/numerology/name_record.h"

namespace orbilune {

// One of the three parts of the name dictionary: keys beginning with а..е, ж..м and н..я.
struct NameShard {
    std::span<const embedded::NameRecord> records;  // sorted by key
};

// Shard 1..3; any other number gives an empty shard.
NameShard NameShardAt(int number);

inline constexpr std::string_view kNameNotFound = "Имя не найдено в базе данных";

// The form in which keys are stored: only the Russian letters А..я and Ё/ё are kept, capitals
// turned into small letters (Ё into ё); blanks, hyphens, digits, Latin letters and everything
// else are removed. "  Иван " gives "иван", "Анна-Мария" gives "аннамария", "Фёдор" "фёдор",
// "Ivan" "".
std::string NormaliseNameKey(std::string_view text);

// The entry of the shard's key that equals the normalised text; "" when there is none.
std::string_view FindInShard(const NameShard& shard, std::string_view text);

// Asks shard 1, 2 and 3 in turn; "" when no shard holds the name.
std::string_view FindNameEntry(std::string_view text);

// The entry, or "Имя не найдено в базе данных". Callers ask only for a non-empty text.
std::string DescribeName(std::string_view text);

}  // namespace orbilune
