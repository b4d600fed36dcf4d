#pragma once
// Lengths on a report page. Geometry is kept in millimetres; code that lays
// out columns at run time works in inches; text is measured and painted in
// layout units (1/7200 inch), a fixed resolution no device's DPI changes.
namespace report {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;
constexpr double kLayoutUnitsPerInch = 7200.0;

constexpr double inchesToMm(double in) { return in * kMmPerInch; }
constexpr double mmToInches(double mm) { return mm / kMmPerInch; }
constexpr double pointsToMm(double pt) { return pt * kMmPerInch / kPointsPerInch; }
constexpr double mmToLayoutUnits(double mm) { return mm * kLayoutUnitsPerInch / kMmPerInch; }
constexpr double layoutUnitsToMm(double lu) { return lu * kMmPerInch / kLayoutUnitsPerInch; }

}  // namespace report
