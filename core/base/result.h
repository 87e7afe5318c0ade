#pragma once

#include <string>
#include <utility>
#include <variant>

namespace orbilune {

// Why something could not be done: one message in Russian, whole and ready to show the user
// (it names the file or the thing concerned and the cause).
struct Failed {
    std::string reason;
};

// What a call that can fail gives back at a module's border: the value, or the reason there is
// none. Nothing else crosses: no flag beside a default value, no out-parameter, no exception.
//
//     Result<Bytes> read = ReadFileLimited(path, limit);
//     if (!read)
//         return Failed{read.reason()};
//     Use(*read);
template <typename T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Failed failed) : m_state(std::in_place_index<1>, std::move(failed)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    const T& value() const& { return std::get<0>(m_state); }
    T& value() & { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    // The reason; only when !ok().
    const std::string& reason() const { return std::get<1>(m_state).reason; }

private:
    std::variant<T, Failed> m_state;
};

// A call that gives nothing back but may fail: `Result<>{}` is success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failed failed) : m_failed(true), m_reason(std::move(failed.reason)) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }

    // The reason; only when !ok().
    const std::string& reason() const { return m_reason; }

private:
    bool m_failed = false;
    std::string m_reason;
};

}  // namespace orbilune
