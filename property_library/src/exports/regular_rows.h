// The export rows whose entry follows from the catalog row's codes: each
// shape says which rows it reads (the calling form, the argument code, and
// codes that name a property and a qualifier of the library) and the entry
// of such a row. Every catalog row of a shape gets its export row here;
// the others are written in export_rows.h. A row that a shape reads and a
// hand-written row besides would give its ordinal twice, which the export
// table does not compile with.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "exports/catalog_codes.h"
#include "exports/catalog_rows.h"
#include "exports/export_row.h"
#include "water/derivative_set_entries.h"
#include "water/expansion_entries.h"
#include "water/line_entries.h"
#include "water/pair_entries.h"
#include "water/property_entries.h"

namespace tulkvr6 {

namespace regular_rows {

using water::Property;

consteval bool is(const char* code, std::string_view value) { return code == value; }

// A row of the form and argument code that reads one water property, with
// no given code.
consteval bool property_row(const CatalogRow& row, Form form, std::string_view arguments) {
  return row.form == form && is(row.arguments, arguments) && is(row.given, "") &&
         property_of_code(row.property).has_value();
}

// The qualifiers of the (h, s) entries: the region found, or region 1, 2, 3
// or 5 (the (h, s) entries name no subregions).
consteval bool is_hs_qualifier(std::string_view q) {
  return q == "" || q == "1" || q == "2" || q == "3" || q == "5";
}

consteval Property property_of(Function function) {
  return *property_of_code(catalog_row(function).property);
}

// (p, t), by the region found or by the qualifier's equation.
struct ByPt {
  static consteval bool reads(const CatalogRow& row) {
    return property_row(row, Form::d_dd, "PT") && equation_of_code(row.qualifier).has_value();
  }
  template <Function R>
  static constexpr auto kEntry =
      &water::by_pt<property_of(R), *equation_of_code(catalog_row(R).qualifier)>;
};

// (p, h) and (p, s), by the region found or by the qualifier's (sub)region.
struct ByPressureGiven {
  static consteval bool reads(const CatalogRow& row) {
    return (property_row(row, Form::d_dd, "PH") || property_row(row, Form::d_dd, "PS")) &&
           region_of_code(row.qualifier).has_value();
  }
  template <Function R>
  static constexpr auto kEntry =
      &water::by_p_given<property_of(R),
                         is(catalog_row(R).arguments, "PH") ? water::Quantity::h
                                                            : water::Quantity::s,
                         *region_of_code(catalog_row(R).qualifier)>;
};

// (h, s), by the region found or by the qualifier's region (no subregions).
struct ByHs {
  static consteval bool reads(const CatalogRow& row) {
    return property_row(row, Form::d_dd, "HS") && is_hs_qualifier(row.qualifier);
  }
  template <Function R>
  static constexpr auto kEntry =
      &water::by_hs<property_of(R), *region_of_code(catalog_row(R).qualifier)>;
};

// (rho, t) by the equation of region 3.
struct ByRhoT3 {
  static consteval bool reads(const CatalogRow& row) {
    return property_row(row, Form::d_dd, "RT") && is(row.qualifier, "3");
  }
  template <Function R>
  static constexpr auto kEntry = &water::by_rho_t<property_of(R)>;
};

// Two-phase at (t, x).
struct ByStx {
  static consteval bool reads(const CatalogRow& row) {
    return property_row(row, Form::d_dd, "STX") && is(row.qualifier, "");
  }
  template <Function R>
  static constexpr auto kEntry = &water::by_stx<property_of(R)>;
};

// The vapour fraction at t whose two-phase value of the given property is
// the second argument.
struct XBySt {
  static consteval bool reads(const CatalogRow& row) {
    return row.form == Form::d_dd && is(row.arguments, "XST") && is(row.property, "X") &&
           is(row.qualifier, "") && property_of_code(row.given).has_value();
  }
  template <Function R>
  static constexpr auto kEntry = &water::x_by_st<*property_of_code(catalog_row(R).given)>;
};

// Saturated steam (SST) or water (SWT) at t.
struct Saturated {
  static consteval bool reads(const CatalogRow& row) {
    return (property_row(row, Form::d_d, "SST") || property_row(row, Form::d_d, "SWT")) &&
           is(row.qualifier, "");
  }
  template <Function R>
  static constexpr auto kEntry =
      &water::saturated<property_of(R), is(catalog_row(R).arguments, "SST")
                                            ? water::Phase::vapour
                                            : water::Phase::liquid>;
};

// (p, t, x), two-phase where (p, t) lies on the saturation line.
struct ByPtx {
  static consteval bool reads(const CatalogRow& row) {
    return property_row(row, Form::d_ddd, "PTX") && is(row.qualifier, "");
  }
  template <Function R>
  static constexpr auto kEntry = &water::by_ptx<property_of(R)>;
};

// A property of the end state of an expansion or compression from (p, t0),
// or from (p, t0, x0).
struct ExpansionPt {
  static consteval bool reads(const CatalogRow& row) {
    return property_row(row, Form::d_dddd, "EXPANSIONPTPEFF") && is(row.qualifier, "");
  }
  template <Function R>
  static constexpr auto kEntry = &water::expansion_pt<&water::property_of<property_of(R)>>;
};
struct ExpansionPtx {
  static consteval bool reads(const CatalogRow& row) {
    return property_row(row, Form::d_ddddd, "EXPANSIONPTXPEFF") && is(row.qualifier, "");
  }
  template <Function R>
  static constexpr auto kEntry = &water::expansion_ptx<&water::property_of<property_of(R)>>;
};

// The property set with derivatives of (p, t), by the region found or by
// the qualifier's equation.
struct PropertySetPt {
  static consteval bool reads(const CatalogRow& row) {
    return row.form == Form::d_ddp14 && is(row.property, "VUSHCVWDERPT") &&
           is(row.arguments, "PT") && is(row.given, "") &&
           equation_of_code(row.qualifier).has_value();
  }
  template <Function R>
  static constexpr auto kEntry =
      &water::property_set_pt<*equation_of_code(catalog_row(R).qualifier)>;
};

// p and t of (h, s), by the region found or by the qualifier's region.
struct PressureTemperatureHs {
  static consteval bool reads(const CatalogRow& row) {
    return row.form == Form::d_ddpp && is(row.property, "PT") && is(row.arguments, "HS") &&
           is(row.given, "") && is_hs_qualifier(row.qualifier);
  }
  template <Function R>
  static constexpr auto kEntry =
      &water::pressure_temperature_hs<*region_of_code(catalog_row(R).qualifier)>;
};

template <class Shape>
consteval std::size_t count_of() {
  std::size_t count = 0;
  for (const CatalogRow& row : kCatalogRows) {
    if (Shape::reads(row)) ++count;
  }
  return count;
}

template <class Shape>
consteval std::array<Function, count_of<Shape>()> functions_of() {
  std::array<Function, count_of<Shape>()> functions{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < std::size(kCatalogRows); ++i) {
    if (Shape::reads(kCatalogRows[i])) functions[count++] = static_cast<Function>(i);
  }
  return functions;
}

template <class Shape>
inline constexpr auto kFunctionsOf = functions_of<Shape>();

template <class Shape, std::size_t... I>
consteval std::array<ExportRow, sizeof...(I)> rows_of(std::index_sequence<I...>) {
  return {entry<kFunctionsOf<Shape>[I], Shape::template kEntry<kFunctionsOf<Shape>[I]>>()...};
}

template <class... Shapes>
consteval auto rows_of_shapes() {
  std::array<ExportRow, (count_of<Shapes>() + ...)> rows{};
  std::size_t count = 0;
  const auto append = [&](const auto& part) {
    for (const ExportRow& row : part) rows[count++] = row;
  };
  (append(rows_of<Shapes>(std::make_index_sequence<count_of<Shapes>()>{})), ...);
  return rows;
}

}  // namespace regular_rows

inline constexpr auto kRegularRows =
    regular_rows::rows_of_shapes<regular_rows::ByPt, regular_rows::ByPressureGiven,
                                 regular_rows::ByHs, regular_rows::ByRhoT3, regular_rows::ByStx,
                                 regular_rows::XBySt, regular_rows::Saturated,
                                 regular_rows::ByPtx, regular_rows::ExpansionPt,
                                 regular_rows::ExpansionPtx, regular_rows::PropertySetPt,
                                 regular_rows::PressureTemperatureHs>();

}  // namespace tulkvr6
