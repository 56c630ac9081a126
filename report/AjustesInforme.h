#pragma once
// Texts of the Chilean report that belong to the installation, keys of
// config.ini: the customer ministry's name on the cover ("MINISTERIO-CHILE")
// and the caption of the official certification box ("CERTIFICACION-CHILE").
// Empty when the installation names none.
#include <string>

namespace informe {

inline constexpr const char* kClaveMinisterioChile = "MINISTERIO-CHILE";
inline constexpr const char* kClaveCertificacionChile = "CERTIFICACION-CHILE";

std::string ministerioChile();
std::string certificacionChile();

}  // namespace informe
