#pragma once
// The pages of a written PDF as a reader sees them: each page rendered by
// poppler's pdftoppm (grey, 36 dpi) and the words placed on it by pdftotext,
// with their boxes in points from the page's top left corner.  The checks
// of the page layout look at ink and at the headings' places.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/report/InstalacionInforme.h"

namespace pruebas {

struct PalabraPDF {
  std::string texto;
  float x0, y0, x1, y1;  // points, from the page's top left corner
  float alto() const { return y1 - y0; }
};

struct PaginaPDF {
  int ancho = 0, alto = 0;  // pixels
  std::vector<unsigned char> grises;
  std::vector<PalabraPDF> palabras;
  float escala = 0;  // pixels a point

  // Dark pixels in the band of the page between the points given (from the
  // top and from the left).
  int tinta(float arriba, float abajo, float izquierda, float derecha) const {
    int n = 0;
    const int f0 = std::max(0, static_cast<int>(arriba * escala)),
              f1 = std::min(alto, static_cast<int>(abajo * escala));
    const int c0 = std::max(0, static_cast<int>(izquierda * escala)),
              c1 = std::min(ancho, static_cast<int>(derecha * escala));
    for (int f = f0; f < f1; ++f)
      for (int c = c0; c < c1; ++c)
        if (grises[static_cast<std::size_t>(f * ancho + c)] < 160) ++n;
    return n;
  }
};

// A binary grey map ("P5"), as pdftoppm -gray writes it.
inline bool leerPGM(const std::filesystem::path& ruta, PaginaPDF& p) {
  FILE* f = std::fopen(ruta.string().c_str(), "rb");
  if (!f) return false;
  int maximo = 0;
  const bool cabecera = std::fscanf(f, "P5 %d %d %d", &p.ancho, &p.alto, &maximo) == 3 && maximo == 255;
  std::fgetc(f);
  p.grises.resize(static_cast<std::size_t>(p.ancho) * static_cast<std::size_t>(p.alto));
  const bool leido = cabecera && std::fread(p.grises.data(), 1, p.grises.size(), f) == p.grises.size();
  std::fclose(f);
  return leido;
}

// Every page of the file; none when poppler is missing or cannot read it.
inline std::vector<PaginaPDF> paginasPDF(const std::string& pdf, const std::filesystem::path& carpeta) {
  namespace fs = std::filesystem;
  constexpr float kPuntosPagina = 842;
  fs::create_directories(carpeta);
  salidaDe("pdftoppm -gray -r 36 '" + pdf + "' '" + (carpeta / "p").string() + "' 2>/dev/null");
  std::vector<fs::path> imagenes;
  for (const auto& e : fs::directory_iterator(carpeta))
    if (e.path().extension() == ".pgm") imagenes.push_back(e.path());
  std::sort(imagenes.begin(), imagenes.end());  // p-01.pgm, p-02.pgm ... (one width of number)
  std::vector<PaginaPDF> paginas;
  for (const fs::path& i : imagenes) {
    PaginaPDF p;
    if (!leerPGM(i, p)) return {};
    p.escala = static_cast<float>(p.alto) / kPuntosPagina;
    paginas.push_back(std::move(p));
  }
  // The words, page by page.
  const std::string html = salidaDe("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
  const std::regex palabra(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  std::size_t k = 0;
  std::size_t desde = html.find("<page ");
  while (desde != std::string::npos && k < paginas.size()) {
    const std::size_t hasta = html.find("<page ", desde + 1);
    const std::string trozo = html.substr(desde, hasta == std::string::npos ? std::string::npos : hasta - desde);
    for (std::sregex_iterator w(trozo.begin(), trozo.end(), palabra), fin; w != fin; ++w)
      paginas[k].palabras.push_back({(*w)[5].str(), std::stof((*w)[1].str()), std::stof((*w)[2].str()),
                                     std::stof((*w)[3].str()), std::stof((*w)[4].str())});
    ++k;
    desde = hasta;
  }
  return paginas;
}

}  // namespace pruebas
