#include "core/sky/ephemeris.h"

#include <dlfcn.h>
#include <swephexp.h>

#include <cmath>
#include <mutex>
#include <optional>
#include <string>

namespace orbilune::ephemeris {

namespace {

// The library's functions this module calls.
struct Calls {
    decltype(&swe_close) close = nullptr;
    decltype(&swe_set_ephe_path) setEphePath = nullptr;
    decltype(&swe_utc_to_jd) utcToJd = nullptr;
    decltype(&swe_calc_ut) calcUt = nullptr;
    decltype(&swe_houses_ex2) housesEx2 = nullptr;
    decltype(&swe_house_pos) housePos = nullptr;
    decltype(&swe_rise_trans) riseTrans = nullptr;
    decltype(&swe_pheno_ut) phenoUt = nullptr;
    decltype(&swe_sol_eclipse_when_glob) solarEclipseWhen = nullptr;
    decltype(&swe_lun_eclipse_when) lunarEclipseWhen = nullptr;
};

// A call into the library: the lock held for its length, and the functions.
struct Session {
    std::unique_lock<std::mutex> guard;
    const Calls* calls;
};

// The library and the one lock over it. The library is loaded on the first chart, not at start:
// the window and most reports never need it, and a program that does not load it starts sooner
// and holds less. Loaded, its path is set (which also resets its state) under the lock; it is
// closed, releasing what it holds, when the program ends.
class Library {
public:
    ~Library()
    {
        const std::lock_guard guard(m_lock);
        if (m_loaded)
            m_calls.close();
    }

    Result<Session> Use()
    {
        std::unique_lock guard(m_lock);
        if (!m_loaded && !Load())
            return Failed{"Расчет неба недоступен: не загружается библиотека эфемерид " ORBILUNE_SWE_SONAME
                          " (пакет Debian libswe2.0)."};
        return Session{std::move(guard), &m_calls};
    }

private:
    bool Load()
    {
        // Tried once per call until it succeeds; the handle is kept for the life of the program.
        void* handle = ::dlopen(ORBILUNE_SWE_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            return false;
        Calls calls;
        const bool found =
            Bind(handle, "swe_close", calls.close) && Bind(handle, "swe_set_ephe_path", calls.setEphePath) &&
            Bind(handle, "swe_utc_to_jd", calls.utcToJd) && Bind(handle, "swe_calc_ut", calls.calcUt) &&
            Bind(handle, "swe_houses_ex2", calls.housesEx2) && Bind(handle, "swe_house_pos", calls.housePos) &&
            Bind(handle, "swe_rise_trans", calls.riseTrans) && Bind(handle, "swe_pheno_ut", calls.phenoUt) &&
            Bind(handle, "swe_sol_eclipse_when_glob", calls.solarEclipseWhen) &&
            Bind(handle, "swe_lun_eclipse_when", calls.lunarEclipseWhen);
        if (!found) {
            ::dlclose(handle);
            return false;
        }
        m_calls = calls;
        // No folder of data files: the analytical ephemeris needs none.
        m_calls.setEphePath(nullptr);
        m_loaded = true;
        return true;
    }

    template <typename Function>
    static bool Bind(void* handle, const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(::dlsym(handle, name));
        return function != nullptr;
    }

    std::mutex m_lock;
    Calls m_calls;
    bool m_loaded = false;
};

Library& TheLibrary()
{
    static Library library;
    return library;
}

constexpr int32 kPositionFlags = SEFLG_MOSEPH | SEFLG_SPEED;

// The standard atmosphere (sea level) the refraction at the horizon is reckoned for: hPa, °C.
constexpr double kStandardPressure = 1013.25;
constexpr double kStandardTemperature = 15;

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
    const Result<Session> library = TheLibrary().Use();
    if (!library)
        return Failed{library.reason()};
    if (library->calls->utcToJd(year, month, day, hours, minutes, seconds, SE_GREG_CAL, days, message) == ERR)
        return LibraryFailed("юлианский день", message);
    return days[1];
}

Result<Position> BodyAt(double julianDayUt, Body body)
{
    double values[6] = {0, 0, 0, 0, 0, 0};
    char message[AS_MAXCH] = "";
    const Result<Session> library = TheLibrary().Use();
    if (!library)
        return Failed{library.reason()};
    const int32 flags = library->calls->calcUt(julianDayUt, LibraryNumber(body), kPositionFlags, values, message);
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
    const Result<Session> library = TheLibrary().Use();
    if (!library)
        return Failed{library.reason()};
    if (library->calls->housesEx2(
            julianDayUt, 0, latitude, longitude, static_cast<int>(system), cusps, angles, nullptr, nullptr, message) ==
        ERR)
        return LibraryFailed("дома", message);
    // The true obliquity, which the house position of a body needs.
    if (library->calls->calcUt(julianDayUt, SE_ECL_NUT, SEFLG_MOSEPH, nutation, message) == ERR)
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
    const Result<Session> library = TheLibrary().Use();
    if (!library)
        return Failed{library.reason()};
    const double position =
        library->calls->housePos(houses.armc, latitude, houses.obliquity, static_cast<int>(system), body, message);
    const int house = static_cast<int>(std::floor(position));
    if (message[0] != '\0' || house < 1 || house > 12)
        return LibraryFailed("дом светила", message);
    return house;
}

Result<std::optional<double>> RisingAt(double julianDayUt, Body body, double latitude, double longitude, bool rising)
{
    double place[3] = {longitude, latitude, 0};
    double moment = 0;
    char message[AS_MAXCH] = "";
    const Result<Session> library = TheLibrary().Use();
    if (!library)
        return Failed{library.reason()};
    // The upper limb on the horizon, the refraction of the standard atmosphere at sea level.
    const int32 found = library->calls->riseTrans(julianDayUt,
                                                  LibraryNumber(body),
                                                  nullptr,
                                                  SEFLG_MOSEPH,
                                                  rising ? SE_CALC_RISE : SE_CALC_SET,
                                                  place,
                                                  kStandardPressure,
                                                  kStandardTemperature,
                                                  &moment,
                                                  message);
    if (found == ERR)
        return LibraryFailed(rising ? "восход светила" : "заход светила", message);
    // -2: the body stays above or below the horizon for the whole search.
    if (found == -2)
        return std::optional<double>{};
    return std::optional<double>{moment};
}

Result<double> IlluminatedFraction(double julianDayUt, Body body)
{
    double values[20] = {};
    char message[AS_MAXCH] = "";
    const Result<Session> library = TheLibrary().Use();
    if (!library)
        return Failed{library.reason()};
    if (library->calls->phenoUt(julianDayUt, LibraryNumber(body), SEFLG_MOSEPH, values, message) == ERR)
        return LibraryFailed("освещенность светила", message);
    return values[1];
}

namespace {

EclipseKind KindOf(int32 type)
{
    if ((type & SE_ECL_ANNULAR_TOTAL) != 0)
        return EclipseKind::Hybrid;
    if ((type & SE_ECL_TOTAL) != 0)
        return EclipseKind::Total;
    if ((type & SE_ECL_ANNULAR) != 0)
        return EclipseKind::Annular;
    if ((type & SE_ECL_PARTIAL) != 0)
        return EclipseKind::Partial;
    return EclipseKind::Penumbral;
}

}  // namespace

Result<Eclipse> NextEclipse(double julianDayUt, bool solar)
{
    double moments[10] = {};
    char message[AS_MAXCH] = "";
    const Result<Session> library = TheLibrary().Use();
    if (!library)
        return Failed{library.reason()};
    const int32 type = solar ? library->calls->solarEclipseWhen(julianDayUt, SEFLG_MOSEPH, 0, moments, 0, message)
                             : library->calls->lunarEclipseWhen(julianDayUt, SEFLG_MOSEPH, 0, moments, 0, message);
    if (type == ERR || type == 0)
        return LibraryFailed(solar ? "солнечное затмение" : "лунное затмение", message);
    return Eclipse{moments[0], KindOf(type)};
}

}  // namespace orbilune::ephemeris
