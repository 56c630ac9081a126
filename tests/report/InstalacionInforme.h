#pragma once
// A test installation for the PDF documents: a library folder holding the
// shipped logos, a documents folder and a temporary folder; edition 0,
// Spanish, prompts recorded.  Helpers read written PDFs back with poppler's
// pdftotext and pdfinfo.
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "platform/Avisos.h"
#include "report/PDFGrabado.h"
#include "report/TextosInforme.h"
#include "tests/support/TemporalTest.h"

namespace pruebas {

// What a command prints to its standard output (fixed text of the test,
// its one path argument a file of the test's own folder).
inline std::string salidaDe(const std::string& orden) {
  std::string salida;
  if (FILE* f = popen(orden.c_str(), "r")) {
    std::array<char, 4096> b;
    std::size_t n;
    while ((n = fread(b.data(), 1, b.size(), f)) > 0) salida.append(b.data(), n);
    pclose(f);
  }
  return salida;
}

inline std::string textoPDF(const std::string& ruta) {
  return salidaDe("pdftotext -layout '" + ruta + "' - 2>/dev/null");
}

inline std::string infoPDF(const std::string& ruta) {
  return salidaDe("pdfinfo -f 1 -l 99 '" + ruta + "' 2>/dev/null");
}

// A fixed moment and fixed random numbers.
inline informe::Reloj relojFijo() {
  informe::Reloj r;
  r.ahora = [] { return informe::Momento{5, 3, 2026, 14, 30}; };
  auto n = std::make_shared<std::uint32_t>(0x10);
  r.azar = [n] {
    const std::uint32_t v = *n;
    *n += 0x10;
    return v;
  };
  return r;
}

class InstalacionInforme : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp.escribir("config.ini", "LIB = lib\\\r\nDOC = doc\\\r\nTMP = tmp\\\r\n");
    for (const char* c : {"lib", "doc", "tmp"}) std::filesystem::create_directory(tmp.ruta() / c);
    Directorios::dameInstanciaEn(tmp.ruta().string());
    Version::dameInstancia()->ponVersion(Version::kVatro);
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
  }
  void TearDown() override {
    Directorios::destruirInstancia();
    Version::dameInstancia()->ponVersion(Version::kVatro);
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
  }

  // Lays a shipped logo into the test library.
  void ponerLogo(const std::string& nombre) const {
    std::filesystem::copy_file(
        std::filesystem::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / nombre,
        tmp.ruta() / "lib" / nombre, std::filesystem::copy_options::overwrite_existing);
  }

  // A recording PDF handed to a document, kept for reading.
  template <class Documento>
  std::unique_ptr<Documento> documentoGrabado(PDFGrabado*& grabado) {
    auto pdf = std::make_unique<PDFGrabado>();
    grabado = pdf.get();
    auto d = std::make_unique<Documento>(std::move(pdf));
    d->ponReloj(relojFijo());
    return d;
  }

  CarpetaTemporal tmp;
  plataforma::AvisosGrabados avisos;
};

} // namespace pruebas
