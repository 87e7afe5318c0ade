#pragma once

#include <optional>
#include <string>

#include "cli/report_request.h"
#include "core/base/result.h"
#include "core/people/person.h"
#include "core/report/moon_report.h"
#include "core/report/natal_section.h"

namespace orbilune {

// The birth orbilune-report charts: its time and place from the options, and where they are
// silent from the person of the book (`person`, null without --person). None when no place is
// known. The place of --place comes from the atlas: several matches or none fail, the matches
// listed one a line. A zone the system does not know, a time the clocks skipped (both readings
// named) and a chart that cannot be built fail too; every reason is in Russian and is a fault of
// the arguments. A time read twice takes the earlier reading and says so in `notice`.
Result<std::optional<NatalBirth>> SettleNatalBirth(const ReportRequest& request, const CivilDate& birth,
                                                   const Person* person, std::string& notice);

// The place of the Moon calendar: the atlas's place of --place, or the coordinates, with the zone or
// the offset of the options over the place's own clock. Fails, in Russian, as the natal place does.
Result<MoonReportPlace> SettleMoonPlace(const ReportRequest& request);

}  // namespace orbilune
