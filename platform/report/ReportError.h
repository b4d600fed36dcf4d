#pragma once
#include <stdexcept>

namespace report {

// Failures of the report engine's own (an unwritable file, a damaged archive).
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace report
