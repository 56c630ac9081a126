#pragma once
// The fixed texts and pictures of the PDF documents, each named once here:
// the document information of every edition and the logos, which lie in the
// library folder of the installation.  The clock and the random source the
// documents stamp their date and reference with.
#include <cstdint>
#include <functional>
#include <string>

namespace informe {

// Document information.
inline constexpr const char* kAutor = "Vatro";
inline constexpr const char* kCreadorPelmar = "Pelmar";
inline constexpr const char* kCreadorChile = "Dunar-CL";
inline constexpr const char* kTituloTemudaro = "Temudaro";

// Pictures of the general document.
inline constexpr const char* kLogoPortadaPelmar = "PELMAR.jpg";
inline constexpr const char* kLogoPortadaTemudaro = "logoPo.jpg";
inline constexpr const char* kLogoCabeceraPelmar = "logoPELMARCABE.jpg";
inline constexpr const char* kLogoCabeceraTemudaro = "logoCabe.jpg";
inline constexpr const char* kLogoPieTemudaro = "logoPie.jpg";
// Pictures of the project report's page header.
inline constexpr const char* kLogoVatro = "logo.jpg";
inline constexpr const char* kLogoMurvane = "logoMu.jpg";
inline constexpr const char* kLogoChile = "zivoVizle.jpg";

// The moment a document is written, in local time.
struct Momento {
  int dia = 1;
  int mes = 1;
  int anio = 2000;
  int hora = 0;
  int minuto = 0;
};

// The clock and the random source of the documents; tests set their own.
struct Reloj {
  std::function<Momento()> ahora;
  std::function<std::uint32_t()> azar;
};
// The system's clock and a random source seeded from the system.
Reloj relojDelSistema();

// The date in the short date form of the reports: "dd/mm/yyyy".
std::string textoFecha(const Momento& m);

} // namespace informe
