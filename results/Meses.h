#pragma once
// The months as the result charts label them and the report's monthly
// tables head them, January first.
#include <array>

namespace resultados {

inline constexpr std::array<const char*, 12> kMeses = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                                       "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

}  // namespace resultados
