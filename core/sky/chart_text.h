#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/sky/natal_chart.h"

namespace orbilune {

// The Russian names of the chart: "Солнце", …, "Восходящий узел"; "соединение", …, "оппозиция";
// "Плацидус", "Кох", "равные дома", "дома-знаки".
std::string_view SkyBodyName(SkyBody body);
std::string_view AspectName(AspectKind kind);
std::string_view HouseSystemName(HouseSystem system);

// A longitude as degrees and whole minutes in its sign: "24°49′ Рыбы".
std::string FormatSignPlace(const SignPlace& place);

// The lines of the chart as the reports print them:
//   "Солнце: 24°49′ Рыбы, дом 9", "Венера: 22°14′ Овен (R), дом 9" (no ", дом N" without houses);
//   "Асцендент: 15°46′ Лев", "MC: 24°57′ Овен", "Дом 1: 15°46′ Лев" … "Дом 12: …" (none without
//   houses);
//   "Венера – Марс: соединение, орбис 7°57′, расходящийся" (or "сходящийся").
std::vector<std::string> BodyLines(const NatalChart& chart);
std::vector<std::string> AngleLines(const NatalChart& chart);
std::vector<std::string> HouseLines(const NatalChart& chart);
std::vector<std::string> AspectLines(const NatalChart& chart);

// The remarks the chart needs: no birth time (the chart is for noon, without houses), the Moon's
// sign uncertain that day, equal houses taken beyond the polar circle, a time read twice. None for
// a plain chart.
std::vector<std::string> NoteLines(const NatalChart& chart);

// Element and cross counts: "Огонь: 3, Земля: 2, Воздух: 1, Вода: 4" and
// "Кардинальный крест: 4, фиксированный: 3, мутабельный: 3".
std::vector<std::string> BalanceLines(const NatalChart& chart);

}  // namespace orbilune
