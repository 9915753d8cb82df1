#pragma once
// Runtime errors of the program: a number and a description, as every error box prints them.
// Every platform operation raises vb::Error; handlers catch it and show it in their own shape.
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>

namespace vb {

class Error : public std::exception {
public:
    Error(int32_t number, QString description, QString source = QString());
    int32_t Number() const noexcept { return number_; }
    const QString& Description() const noexcept { return description_; }
    const QString& Source() const noexcept { return source_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    int32_t number_;
    QString description_;
    QString source_;
    std::string what_;
};

// The standard description of a runtime or database error number ("Type mismatch" for 13,
// "No current record." for 3021 ...); an empty text for a number the program never raises.
QString ErrorText(int32_t number);
// The description of a number whose text names a file, field or expression ("Could not find file
// '<path>'." for 3024): the placeholder in angle brackets replaced by `fill`.
QString ErrorText(int32_t number, const QString& fill);

// Raises error `number` with its standard description (or `description` when given).
[[noreturn]] void Raise(int32_t number, const QString& description = QString());

// Runs one step and swallows only the listed error numbers (a per-statement "Resume Next").
// Returns the swallowed number, or 0 when the step succeeded.
int32_t ResumeNext(std::initializer_list<int32_t> numbers, const std::function<void()>& step);
// Runs one step and swallows every runtime error (an unconditional "On Error Resume Next").
int32_t ResumeNext(const std::function<void()>& step);

} // namespace vb
