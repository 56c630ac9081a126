#pragma once
// The web addresses of the installation, keys of config.ini: empty by
// default, and a button whose address is empty is not shown.
#include <string>

namespace direcciones {

inline constexpr const char* kProgramasCTE = "WEB-PROGRAMAS";     // the building code's programs
inline constexpr const char* kCertificacion = "WEB-CERTIFICACION"; // recognised certification programs
inline constexpr const char* kFabricante = "WEB-FABRICANTE";       // the makers' page
inline constexpr const char* kForo = "WEB-FORO";                   // the users' support forum

// The value of a key of config.ini (quotes removed); empty when none.
std::string leer(const std::string& clave);
// Opens the key's address with the desktop; false when there is none or
// it could not be opened.
bool abrir(const std::string& clave);

}  // namespace direcciones
