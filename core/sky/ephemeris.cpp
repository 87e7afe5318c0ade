#include "core/sky/ephemeris.h"

#include <swephexp.h>

#include <cmath>
#include <mutex>
#include <string>

namespace orbilune::ephemeris {

namespace {

// The library and the one lock over it. It is opened (its path set, which also resets its state)
// under the lock on first use, and closed, releasing what it holds, when the program ends.
class Library {
public:
    ~Library()
    {
        const std::lock_guard guard(m_lock);
        if (m_open)
            swe_close();
    }

    std::unique_lock<std::mutex> Use()
    {
        std::unique_lock guard(m_lock);
        if (!m_open) {
            // No folder of data files: the analytical ephemeris needs none.
            swe_set_ephe_path(nullptr);
            m_open = true;
        }
        return guard;
    }

private:
    std::mutex m_lock;
    bool m_open = false;
};

Library& TheLibrary()
{
    static Library library;
    return library;
}

constexpr int32 kPositionFlags = SEFLG_MOSEPH | SEFLG_SPEED;

Failed LibraryFailed(const char* what, const char* message)
{
    std::string reason = std::string("Не удалось рассчитать ") + what + ": библиотека эфемерид ответила ошибкой";
    if (message[0] != '\0')
        reason += std::string(" (") + message + ")";
    return Failed{reason + "."};
}

int32 LibraryNumber(Body body)
{
    switch (body) {
    case Body::Sun: return SE_SUN;
    case Body::Moon: return SE_MOON;
    case Body::Mercury: return SE_MERCURY;
    case Body::Venus: return SE_VENUS;
    case Body::Mars: return SE_MARS;
    case Body::Jupiter: return SE_JUPITER;
    case Body::Saturn: return SE_SATURN;
    case Body::Uranus: return SE_URANUS;
    case Body::Neptune: return SE_NEPTUNE;
    case Body::Pluto: return SE_PLUTO;
    case Body::MeanNode: return SE_MEAN_NODE;
    }
    return SE_SUN;
}

}  // namespace

Result<double> JulianDayUt(int year, int month, int day, int hours, int minutes, double seconds)
{
    double days[2] = {0, 0};
    char message[AS_MAXCH] = "";
    const auto guard = TheLibrary().Use();
    if (swe_utc_to_jd(year, month, day, hours, minutes, seconds, SE_GREG_CAL, days, message) == ERR)
        return LibraryFailed("юлианский день", message);
    return days[1];
}

Result<Position> BodyAt(double julianDayUt, Body body)
{
    double values[6] = {0, 0, 0, 0, 0, 0};
    char message[AS_MAXCH] = "";
    const auto guard = TheLibrary().Use();
    const int32 flags = swe_calc_ut(julianDayUt, LibraryNumber(body), kPositionFlags, values, message);
    // The library may fall back to another ephemeris than the one asked for; that is a failure
    // here, as the positions must not depend on what files it finds.
    if (flags == ERR || (flags & SEFLG_MOSEPH) == 0)
        return LibraryFailed("положение светила", message);
    return Position{values[0], values[1], values[3]};
}

Result<Houses> HousesAt(double julianDayUt, double latitude, double longitude, HouseSystem system)
{
    double cusps[13] = {};
    double angles[10] = {};
    double nutation[6] = {};
    char message[AS_MAXCH] = "";
    const auto guard = TheLibrary().Use();
    if (swe_houses_ex2(
            julianDayUt, 0, latitude, longitude, static_cast<int>(system), cusps, angles, nullptr, nullptr, message) ==
        ERR)
        return LibraryFailed("дома", message);
    // The true obliquity, which the house position of a body needs.
    if (swe_calc_ut(julianDayUt, SE_ECL_NUT, SEFLG_MOSEPH, nutation, message) == ERR)
        return LibraryFailed("наклон эклиптики", message);
    Houses houses;
    for (int house = 0; house < 12; ++house)
        houses.cusps[static_cast<std::size_t>(house)] = cusps[house + 1];
    houses.ascendant = angles[SE_ASC];
    houses.mc = angles[SE_MC];
    houses.armc = angles[SE_ARMC];
    houses.obliquity = nutation[0];
    return houses;
}

Result<int> HouseOf(const Houses& houses, double latitude, HouseSystem system, double bodyLongitude,
                    double bodyLatitude)
{
    double body[2] = {bodyLongitude, bodyLatitude};
    char message[AS_MAXCH] = "";
    const auto guard = TheLibrary().Use();
    const double position =
        swe_house_pos(houses.armc, latitude, houses.obliquity, static_cast<int>(system), body, message);
    const int house = static_cast<int>(std::floor(position));
    if (message[0] != '\0' || house < 1 || house > 12)
        return LibraryFailed("дом светила", message);
    return house;
}

}  // namespace orbilune::ephemeris
